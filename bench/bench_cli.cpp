// The `mesurio batch` mode in one process over 100,000 mixed conversions (the same mix the
// side-by-side comparison with `units` feeds the program): reading the lines, resolving names,
// converting and formatting the results.

#include "MesurioCli.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// measurement, from, to: distance and temperature units by name, abbreviation and number.
const char* const Pairs[][3] = {
    {"distance", "m", "ft"},   {"distance", "km", "mi"},        {"distance", "in", "cm"},
    {"distance", "yd", "m"},   {"distance", "ftm", "m"},        {"distance", "fur", "km"},
    {"distance", "mm", "in"},  {"distance", "a.u.", "km"},      {"distance", "pc", "Light Years"},
    {"distance", "nm", "Å"},   {"temperature", "C", "F"},       {"temperature", "F", "C"},
    {"temperature", "K", "C"}, {"temperature", "Celsius", "K"}, {"1", "Feet", "9"},
    {"0", "2", "1"},
};

std::string MixedInput(int Count)
{
    std::string Input;
    const int N = int(sizeof Pairs / sizeof Pairs[0]);
    for (int i = 0; i < Count; ++i) {
        const auto& P = Pairs[i % N];
        Input += P[0];
        Input += '\t';
        Input += P[1];
        Input += '\t';
        Input += P[2];
        Input += '\t';
        Input += std::to_string(1 + (i % 1000) * 0.37);
        Input += '\n';
    }
    return Input;
}

void BM_BatchMixed100k(benchmark::State& State)
{
    const std::string Input = MixedInput(100000);
    const bool Raw = State.range(0) != 0;
    std::string Output, Notes;
    for (auto _ : State) {
        TMesurioCli Cli;  // a fresh run each time: name resolution included
        Output.clear();
        Notes.clear();
        const int Failures = Cli.BatchLines(Input, Raw, Output, Notes);
        if (Failures != 0) State.SkipWithError("conversions failed");
        benchmark::DoNotOptimize(Output.data());
    }
    State.SetItemsProcessed(State.iterations() * 100000);
    State.counters["ns_per_conversion"] = benchmark::Counter(double(State.iterations()) * 100000,
                                                             benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BatchMixed100k)->Arg(0)->Arg(1)->ArgName("raw")->Unit(benchmark::kMillisecond);

}  // namespace
