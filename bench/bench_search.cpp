// The desktop search service's answers: the desktops drop a provider that is slow to answer, so a
// query must be answered in well under 20 ms once the service runs, and the service must be ready
// soon after the bus starts it.

#include "SearchMatcher.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// What people type into the search field, letter by letter and whole.
const char* const Typed[] = {
    "5", "5 f", "5 ft", "5 ft t", "5 ft to", "5 ft to m", "98.6 °F in C", "30 mpg in L/100km",
    "p", "ps",  "psi",  "kno",    "knot",    "firefox",   "terminal",     "2 x (3 + 4) lb to kg"};

void SearchQueries(benchmark::State& State)
{
    const TSearchMatcher M;
    std::vector<QString> Texts;
    for (const char* T : Typed) Texts.push_back(QString::fromUtf8(T));
    size_t I = 0;
    for (auto _ : State) {
        benchmark::DoNotOptimize(M.Match(Texts[I]));
        I = (I + 1) % Texts.size();
    }
}
BENCHMARK(SearchQueries)->Unit(benchmark::kMicrosecond);

void SearchConversion(benchmark::State& State)
{
    const TSearchMatcher M;
    const QString Text = QStringLiteral("5 ft to m");
    for (auto _ : State) benchmark::DoNotOptimize(M.Match(Text));
}
BENCHMARK(SearchConversion)->Unit(benchmark::kMicrosecond);

// A result shown again from its identifier, as GNOME Shell asks for what it shows.
void SearchResultMetas(benchmark::State& State)
{
    const TSearchMatcher M;
    QStringList Ids;
    for (const char* T : {"5 ft to m", "psi"})
        for (const TSearchResult& R : M.Match(QString::fromUtf8(T))) Ids << R.Id;
    for (auto _ : State)
        for (const QString& Id : Ids) benchmark::DoNotOptimize(M.Result(Id));
}
BENCHMARK(SearchResultMetas)->Unit(benchmark::kMicrosecond);

// The service's start-up work before it answers the first query.
void SearchStart(benchmark::State& State)
{
    for (auto _ : State) {
        const TSearchMatcher M;
        benchmark::DoNotOptimize(M.Match(QStringLiteral("5 ft to m")));
    }
}
BENCHMARK(SearchStart)->Unit(benchmark::kMillisecond);

}  // namespace
