// The expression evaluator on the calculator component, set up as the desktop program's value
// fields use it (default formatter with thousands grouped and the scientific range): one typical
// expression, the same with its display text read, and 100,000 mixed expressions in a row (the
// work `mesurio eval` does per line, without the reading and writing).

#include "Qel.VCL.Calculators.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace {

struct ProgramCalculator {
    ProgramCalculator()
    {
        Formatter.FloatSettings().SetShowThousands(true);
        Formatter.FloatSettings().SetSciRange(true);
        Calc.SetFormatter(&Formatter);
    }
    ~ProgramCalculator() { Calc.SetFormatter(nullptr); }
    TQelFormatter Formatter;
    TQelCalculator Calc;
};

void BM_EvaluateStr(benchmark::State& State)
{
    ProgramCalculator P;
    const QString Expression = QStringLiteral("2 x (3 + 4) / sqrt 9");
    for (auto _ : State) benchmark::DoNotOptimize(P.Calc.EvaluateStr(Expression));
    if (!P.Calc.CalcEngine()->LastError().isEmpty()) State.SkipWithError("evaluation failed");
}
BENCHMARK(BM_EvaluateStr);

void BM_EvaluateStrAndDisplay(benchmark::State& State)
{
    ProgramCalculator P;
    const QString Expression = QStringLiteral("2 x (3 + 4) / sqrt 9");
    for (auto _ : State) {
        P.Calc.EvaluateStr(Expression);
        benchmark::DoNotOptimize(P.Calc.ValueDisplayed());
    }
}
BENCHMARK(BM_EvaluateStrAndDisplay);

// The same on an engine whose float formatter stands alone (no formatter component, so no
// custom-formatting hook to run when the engine asks for the separators).
void BM_EvaluateStrStandaloneFormatter(benchmark::State& State)
{
    TQelFloatFormatter Float;
    Float.SetShowThousands(true);
    Float.SetSciRange(true);
    TQelCalcEngine Engine;
    Engine.SetFormatter(&Float);
    const QString Expression = QStringLiteral("2 x (3 + 4) / sqrt 9");
    for (auto _ : State) {
        Engine.EvaluateStr(Expression);
        benchmark::DoNotOptimize(Engine.GetDisplayStr());
    }
    Engine.SetFormatter(nullptr);
}
BENCHMARK(BM_EvaluateStrStandaloneFormatter);

void BM_EvaluateStrWords(benchmark::State& State)
{
    ProgramCalculator P;
    const QString Expression = QStringLiteral("exp(pi)^2 + arcsin(0.5) x 1,000 - ln 2");
    for (auto _ : State) benchmark::DoNotOptimize(P.Calc.EvaluateStr(Expression));
}
BENCHMARK(BM_EvaluateStrWords);

void BM_Evaluate100kMixed(benchmark::State& State)
{
    std::mt19937 Random(11);
    std::uniform_int_distribution<int> N(1, 200);
    std::vector<QString> Lines;
    for (int i = 0; i < 100000; ++i)
        Lines.push_back(
            QStringLiteral("%1 * (%2 + %3) / sqrt(%4)").arg(N(Random)).arg(N(Random)).arg(N(Random)).arg(N(Random)));
    ProgramCalculator P;
    for (auto _ : State) {
        for (const QString& L : Lines) {
            P.Calc.EvaluateStr(L);
            benchmark::DoNotOptimize(P.Calc.ValueDisplayed());
        }
    }
    State.SetItemsProcessed(State.iterations() * 100000);
    State.counters["ns_per_expression"] = benchmark::Counter(double(State.iterations()) * 100000,
                                                             benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Evaluate100kMixed)->Unit(benchmark::kMillisecond);

}  // namespace
