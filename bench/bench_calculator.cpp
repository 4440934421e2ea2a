// The key-driven calculator engine on a typical key sequence: 2 x ( 3 + 4 ) / sqrt 9 =.
// The display and the paper numbers are formatted when read; the variants show what reading them
// costs (the calculator window reads the display after every key, the evaluator only at the end).

#include "Qel.Calculator.Engine.h"

#include <benchmark/benchmark.h>

namespace {

void PressSequence(TQelCalcEngine& E)
{
    E.AllClear();
    E.InputDigit(2);
    E.DoMultiply();
    E.InputLeftBracket();
    E.InputDigit(3);
    E.DoAdd();
    E.InputDigit(4);
    E.InputRightBracket();
    E.DoDivide();
    E.DoSqRoot();
    E.InputDigit(9);
    E.DoEquals();
}

// Nobody reads the display until the result.
void BM_KeySequence(benchmark::State& State)
{
    TQelCalcEngine E;
    for (auto _ : State) {
        PressSequence(E);
        benchmark::DoNotOptimize(E.AsFloat());
    }
}
BENCHMARK(BM_KeySequence);

// The result's display text is read at the end.
void BM_KeySequenceReadDisplay(benchmark::State& State)
{
    TQelCalcEngine E;
    for (auto _ : State) {
        PressSequence(E);
        benchmark::DoNotOptimize(E.GetDisplayStr());
    }
}
BENCHMARK(BM_KeySequenceReadDisplay);

// A window that shows every display change, and the paper read line by line at the end.
void BM_KeySequenceShownEveryKey(benchmark::State& State)
{
    TQelCalcEngine E;
    QString Shown;
    E.OnDisplayChange = [&](TQelBaseClass*) { Shown = E.GetDisplayStr(); };
    for (auto _ : State) {
        PressSequence(E);
        benchmark::DoNotOptimize(E.HistoryLines());
    }
}
BENCHMARK(BM_KeySequenceShownEveryKey);

// The same keys through an attached formatter.
void BM_KeySequenceWithFormatter(benchmark::State& State)
{
    TQelFloatFormatter F;
    TQelCalcEngine E;
    E.SetFormatter(&F);
    for (auto _ : State) {
        PressSequence(E);
        benchmark::DoNotOptimize(E.GetDisplayStr());
    }
}
BENCHMARK(BM_KeySequenceWithFormatter);

}  // namespace
