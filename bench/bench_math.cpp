// Cost of the guarded math functions next to the platform's own routines.
#include "Qel.Math.Gamma.h"
#include "Qel.Math.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>

namespace {
// A spread of ordinary arguments, walked in turn so nothing folds to a constant.
template <typename F, std::size_t N>
std::array<F, N> Spread(F From, F Step)
{
    std::array<F, N> A{};
    for (std::size_t I = 0; I < N; ++I) A[I] = From + F(I) * Step;
    return A;
}

const auto Degrees = Spread<Extended, 64>(1.5L, 5.31L);  // 1.5 to 336, no multiple of 45
const auto Bases = Spread<double, 64>(0.75, 0.41);       // positive bases
const auto Exponents = Spread<double, 64>(-3.3, 0.173);  // mostly fractional exponents
const auto GammaArgs = Spread<double, 64>(0.35, 0.77);   // 0.35 to 48.9

void BM_MathSinDegrees(benchmark::State& State)
{
    std::size_t I = 0;
    // I++ & 63 wraps the index over the 64 arguments; the mask relies on every spread holding
    // exactly 64 values.
    for (auto _ : State) benchmark::DoNotOptimize(MathSin(Degrees[I++ & 63], amDegrees));
}
BENCHMARK(BM_MathSinDegrees);

void BM_PlatformSinDegrees(benchmark::State& State)
{
    std::size_t I = 0;
    // The constant is pi/180, so the degrees are turned into radians in long double before the
    // platform's sine runs.
    for (auto _ : State) benchmark::DoNotOptimize(std::sin(Degrees[I++ & 63] * 0.017453292519943295769L));
}
BENCHMARK(BM_PlatformSinDegrees);

void BM_MathTanDegrees(benchmark::State& State)
{
    std::size_t I = 0;
    for (auto _ : State) benchmark::DoNotOptimize(MathTan(Degrees[I++ & 63], amDegrees));
}
BENCHMARK(BM_MathTanDegrees);

void BM_PlatformTanDegrees(benchmark::State& State)
{
    std::size_t I = 0;
    for (auto _ : State) benchmark::DoNotOptimize(std::tan(Degrees[I++ & 63] * 0.017453292519943295769L));
}
BENCHMARK(BM_PlatformTanDegrees);

void BM_MathPowerDouble(benchmark::State& State)
{
    std::size_t I = 0;
    for (auto _ : State) {
        // (K × 7) & 63 pairs each base with an exponent seven places on; since 7 is odd and 64 a
        // power of two, all 64 exponents come up before a pairing repeats.
        const std::size_t K = I++;
        benchmark::DoNotOptimize(MathPowerDouble(Bases[K & 63], Exponents[(K * 7) & 63]));
    }
}
BENCHMARK(BM_MathPowerDouble);

void BM_MathPowerDoubleWholeExponent(benchmark::State& State)
{
    std::size_t I = 0;
    // Every base is raised to the same whole exponent, 7, so this times the whole-exponent case
    // beside the fractional one above.
    for (auto _ : State) benchmark::DoNotOptimize(MathPowerDouble(Bases[I++ & 63], 7.0));
}
BENCHMARK(BM_MathPowerDoubleWholeExponent);

void BM_PlatformPow(benchmark::State& State)
{
    std::size_t I = 0;
    for (auto _ : State) {
        const std::size_t K = I++;
        benchmark::DoNotOptimize(std::pow(Bases[K & 63], Exponents[(K * 7) & 63]));
    }
}
BENCHMARK(BM_PlatformPow);

// The formula the double power evaluates (extended e^(y ln x)), without its guards.
void BM_PlatformExpLogToDouble(benchmark::State& State)
{
    std::size_t I = 0;
    for (auto _ : State) {
        const std::size_t K = I++;
        // The base is widened to Extended before the logarithm, and the product is exponentiated
        // in Extended and only then narrowed to double.
        benchmark::DoNotOptimize(double(std::exp(Exponents[(K * 7) & 63] * std::log(Extended(Bases[K & 63])))));
    }
}
BENCHMARK(BM_PlatformExpLogToDouble);

void BM_MathPowerExtended(benchmark::State& State)
{
    std::size_t I = 0;
    for (auto _ : State) {
        const std::size_t K = I++;
        // Same base and exponent pairing as the double benchmark, so the two results cover the
        // same arguments.
        benchmark::DoNotOptimize(MathPower(Bases[K & 63], Exponents[(K * 7) & 63]));
    }
}
BENCHMARK(BM_MathPowerExtended);

void BM_PlatformPowExtended(benchmark::State& State)
{
    std::size_t I = 0;
    for (auto _ : State) {
        const std::size_t K = I++;
        benchmark::DoNotOptimize(std::pow(Extended(Bases[K & 63]), Extended(Exponents[(K * 7) & 63])));
    }
}
BENCHMARK(BM_PlatformPowExtended);

void BM_MathGamma(benchmark::State& State)
{
    std::size_t I = 0;
    for (auto _ : State) benchmark::DoNotOptimize(MathGamma(GammaArgs[I++ & 63]));
}
BENCHMARK(BM_MathGamma);

void BM_MathGammaNegative(benchmark::State& State)
{
    std::size_t I = 0;
    // Negated and divided by 4, the arguments run from -0.0875 down to about -12.2, so negative
    // non-whole arguments are timed.
    for (auto _ : State) benchmark::DoNotOptimize(MathGamma(-GammaArgs[I++ & 63] / 4));
}
BENCHMARK(BM_MathGammaNegative);

void BM_PlatformTgamma(benchmark::State& State)
{
    std::size_t I = 0;
    for (auto _ : State) benchmark::DoNotOptimize(std::tgamma(GammaArgs[I++ & 63]));
}
BENCHMARK(BM_PlatformTgamma);

void BM_MathLog10(benchmark::State& State)
{
    std::size_t I = 0;
    for (auto _ : State) benchmark::DoNotOptimize(MathLog10(QelTinyExtended, Degrees[I++ & 63]));
}
BENCHMARK(BM_MathLog10);

void BM_PlatformLog10(benchmark::State& State)
{
    std::size_t I = 0;
    for (auto _ : State) benchmark::DoNotOptimize(std::log10(Degrees[I++ & 63]));
}
BENCHMARK(BM_PlatformLog10);

void BM_MathFloor(benchmark::State& State)
{
    std::size_t I = 0;
    for (auto _ : State) benchmark::DoNotOptimize(MathFloor(Degrees[I++ & 63]));
}
BENCHMARK(BM_MathFloor);
}  // namespace
