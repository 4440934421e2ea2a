// The unit finder's list, one keystroke at a time: each prefix of a typed word searched over all
// 902 units (names in the display language and international English, abbreviations). A list
// must appear in well under 5 ms. The resolution of a whole typed conversion is measured beside it.

#include "Qel.Conversion.Components.h"
#include "Qel.Conversion.Query.h"
#include "Qel.Conversion.Resolver.h"
#include "Qel.VCL.Calculators.h"

#include <benchmark/benchmark.h>

namespace {

// Every keystroke of a few words people type, so short (long lists) and long texts both count.
const char* const Typed[] = {"p",
                             "ps",
                             "psi",
                             "k",
                             "kn",
                             "kno",
                             "knot",
                             "a",
                             "an",
                             "ang",
                             "angs",
                             "angstrom",
                             "g",
                             "ga",
                             "gal",
                             "mmHg",
                             "millimetres of mercury"};

void FinderKeystrokes(benchmark::State& State, TQelLanguage Language)
{
    TQelUnitConversion C;
    C.SetLanguage(Language);
    TQelUnitResolver R(C);
    R.Search(QStringLiteral("x"));  // the keys of the list are made once, when the finder opens
    std::vector<QString> Texts;
    for (const char* T : Typed) Texts.push_back(QString::fromUtf8(T));
    size_t i = 0;
    for (auto _ : State) {
        benchmark::DoNotOptimize(R.Search(Texts[i]));
        i = (i + 1) % Texts.size();
    }
    State.SetItemsProcessed(State.iterations());
}

void BM_FinderKeystrokeEnglish(benchmark::State& State) { FinderKeystrokes(State, elEnglishInt); }
BENCHMARK(BM_FinderKeystrokeEnglish)->Unit(benchmark::kMicrosecond);

// Another display language searches its names and the international ones.
void BM_FinderKeystrokeGerman(benchmark::State& State) { FinderKeystrokes(State, elGerman); }
BENCHMARK(BM_FinderKeystrokeGerman)->Unit(benchmark::kMicrosecond);

// The first list after opening: the keys of all units are made then.
void BM_FinderFirstList(benchmark::State& State)
{
    TQelUnitConversion C;
    for (auto _ : State) {
        TQelUnitResolver R(C);
        benchmark::DoNotOptimize(R.Search(QStringLiteral("p")));
    }
}
BENCHMARK(BM_FinderFirstList)->Unit(benchmark::kMicrosecond);

// A whole conversion, as the finder reads it on each keystroke once it has a separator.
void BM_QueryRead(benchmark::State& State)
{
    TQelUnitConversion C;
    TQelCalculator Calc;
    TQelUnitResolver R(C);
    TQelQueryReader Reader(C, R, Calc);
    const QString Texts[] = {QStringLiteral("5 ft to m"), QStringLiteral("100 km/h -> mph"),
                             QStringLiteral("2 x (3 + 4) lb in kg"), QStringLiteral("5' 6\" to cm")};
    size_t i = 0;
    for (auto _ : State) {
        benchmark::DoNotOptimize(Reader.Read(Texts[i]));
        i = (i + 1) % std::size(Texts);
    }
    State.SetItemsProcessed(State.iterations());
}
BENCHMARK(BM_QueryRead)->Unit(benchmark::kMicrosecond);

}  // namespace
