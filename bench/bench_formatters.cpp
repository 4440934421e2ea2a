// Cost of the number-text conversions every displayed value goes through.

#include "Qel.Formatters.Numeric.h"

#include <benchmark/benchmark.h>

namespace {

// Fixes the separators at a point and a comma, so the grouped output and the texts parsed below
// read the same on any machine's locale.
TFormatSettings EnglishSettings()
{
    TFormatSettings S;
    S.DecimalSeparator = QLatin1Char('.');
    S.ThousandSeparator = QLatin1Char(',');
    return S;
}

void BM_DoubleToStrGrouped(benchmark::State& State)
{
    // The process-wide settings are set before the formatter is built; the next benchmark does the
    // same instead of relying on this one having run.
    SetQelSystemFormatSettings(EnglishSettings());
    TQelFloatFormatter F;
    F.SetShowThousands(true);
    double V = 1234567.891;
    for (auto _ : State) {
        benchmark::DoNotOptimize(F.DoubleToStr(V));
        // Adding 0.37 each pass changes the digits, so each call formats a different value instead
        // of the same one again.
        V += 0.37;
    }
}
BENCHMARK(BM_DoubleToStrGrouped);

void BM_ExtendedToStr(benchmark::State& State)
{
    SetQelSystemFormatSettings(EnglishSettings());
    TQelFloatFormatter F;
    F.SetDecimalPlaces(10);
    Extended V = 3.14159265358979323846L;
    for (auto _ : State) {
        benchmark::DoNotOptimize(F.ExtendedToStr(V));
        V += 0.37L;
    }
}
BENCHMARK(BM_ExtendedToStr);

void BM_TextToNumber(benchmark::State& State)
{
    const TFormatSettings S = EnglishSettings();
    const QString Texts[] = {QStringLiteral("1,234,567.8912"), QStringLiteral("(42.5)"), QStringLiteral("3.5e-7"),
                             QStringLiteral("17")};
    size_t i = 0;
    for (auto _ : State) {
        // i++ & 3 walks the texts 0, 1, 2, 3, 0, ...; the mask works only because the array holds
        // exactly four texts.
        benchmark::DoNotOptimize(TextToNumber(Texts[i++ & 3], S));
    }
}
BENCHMARK(BM_TextToNumber);

}  // namespace
