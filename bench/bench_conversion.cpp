// One conversion through the facade: a value from one distance unit to another is two
// multiplications through the metre, plus the facade's dispatch and the object's change checks.

#include "Qel.Conversion.Components.h"

#include <benchmark/benchmark.h>

namespace {

void BM_DoConversionDistance(benchmark::State& State)
{
    TQelUnitConversion C;
    double V = 1.0;
    for (auto _ : State) {
        benchmark::DoNotOptimize(C.DoConversion(ectDistance, edtMetres, edtFeet, V));
        V += 1.0;
    }
    State.SetItemsProcessed(State.iterations());
}
BENCHMARK(BM_DoConversionDistance);

void BM_DoConversionFeetInchesToMiles(benchmark::State& State)
{
    TQelUnitConversion C;
    double V = 1.0;
    for (auto _ : State) {
        benchmark::DoNotOptimize(C.DoConversion(ectDistance, 78, edtMiles, V));
        V += 1.0;
    }
    State.SetItemsProcessed(State.iterations());
}
BENCHMARK(BM_DoConversionFeetInchesToMiles);

void BM_DoConversionTemperature(benchmark::State& State)
{
    TQelUnitConversion C;
    double V = 1.0;
    for (auto _ : State) {
        benchmark::DoNotOptimize(C.DoConversion(ectTemperature, ettCelsius, ettFahrenheit, V));
        V += 1.0;
    }
    State.SetItemsProcessed(State.iterations());
}
BENCHMARK(BM_DoConversionTemperature);

}  // namespace

namespace {
// What every run of the command pays before its first conversion.
void BM_FacadeCreation(benchmark::State& State)
{
    for (auto _ : State) {
        TQelUnitConversion C;
        benchmark::DoNotOptimize(&C);
    }
}
BENCHMARK(BM_FacadeCreation)->Unit(benchmark::kMicrosecond);
}  // namespace
