/*
 * Supplies display names and abbreviations for the 10 magnetic flux density units to
 * TQelUnitResources. International English and Chinese name all 10. Brazilian Portuguese and
 * German give only the 4 per-area units: webers per square metre, webers per square centimetre,
 * maxwells per square inch and lines per square inch. Every unit has a non-empty abbreviation.
 */
#include "Qel.Resources.Conversion.MagneticFluxDensity.h"

#include "Qel.Conversion.Globals.h"

namespace {
// Names by unit; no unit has a US spelling of its own.
const TQelTextOf<TQelMagneticFluxDensity> MagneticFluxDensityNames[] = {
    {emtTeslas, elEnglishInt, "Teslas"},
    {emtMilliteslas, elEnglishInt, "Milliteslas"},
    {emtMicroteslas, elEnglishInt, "Microteslas"},
    {emtNanoteslas, elEnglishInt, "Nanoteslas"},
    {emtGauss, elEnglishInt, "Gauss"},
    {emtGammas, elEnglishInt, "Gammas"},
    {emtWebersPerSqM, elEnglishInt, "Webers Per Square Metre"},
    {emtWebersPerSqCm, elEnglishInt, "Webers Per Square Centimetre"},
    {emtMaxwellsPerSqIn, elEnglishInt, "Maxwells Per Square Inch"},
    {emtLinesPerSqIn, elEnglishInt, "Lines Per Square Inch"},

    {emtTeslas, elChineseSimplified, "特斯拉"},
    {emtMilliteslas, elChineseSimplified, "毫特斯拉"},
    {emtMicroteslas, elChineseSimplified, "微特斯拉"},
    {emtNanoteslas, elChineseSimplified, "纳特斯拉"},
    {emtGauss, elChineseSimplified, "高斯"},
    {emtGammas, elChineseSimplified, "伽马"},
    {emtWebersPerSqM, elChineseSimplified, "韦伯每平方米"},
    {emtWebersPerSqCm, elChineseSimplified, "韦伯每平方厘米"},
    {emtMaxwellsPerSqIn, elChineseSimplified, "麦克斯韦每平方英寸"},
    {emtLinesPerSqIn, elChineseSimplified, "线每平方英寸"},

    {emtWebersPerSqM, elBrazPort, "Webers por Metro Quadrado"},
    {emtWebersPerSqCm, elBrazPort, "Webers por Centímetro Quadrado"},
    {emtMaxwellsPerSqIn, elBrazPort, "Maxwells por Polegada Quadrada"},
    {emtLinesPerSqIn, elBrazPort, "Linhas por Polegada Quadrada"},

    {emtWebersPerSqM, elGerman, "Weber pro Quadratmeter"},
    {emtWebersPerSqCm, elGerman, "Weber pro Quadratzentimeter"},
    {emtMaxwellsPerSqIn, elGerman, "Maxwell pro Quadratzoll"},
    {emtLinesPerSqIn, elGerman, "Linien pro Quadratzoll"},
};

// Abbreviations stand under international English only; an empty one is a unit without.
const TQelTextOf<TQelMagneticFluxDensity> MagneticFluxDensityAbbrevs[] = {
    {emtTeslas, elEnglishInt, "T"},
    {emtMilliteslas, elEnglishInt, "mT"},
    {emtMicroteslas, elEnglishInt, "µT"},
    {emtNanoteslas, elEnglishInt, "nT"},
    {emtGauss, elEnglishInt, "G"},
    {emtGammas, elEnglishInt, "γ"},
    {emtWebersPerSqM, elEnglishInt, "Wb/m²"},
    {emtWebersPerSqCm, elEnglishInt, "Wb/cm²"},
    {emtMaxwellsPerSqIn, elEnglishInt, "Mx/in²"},
    {emtLinesPerSqIn, elEnglishInt, "li/in²"},
};
}  // namespace

// Hands both file-local tables to the base. Their element type names TQelMagneticFluxDensity,
// while the magnetic flux tables name TQelMagneticFlux, even though both sets of enumerators use
// the emt prefix. The abbreviations mix the Greek gamma, the micro sign and the superscript two,
// so they are not plain ASCII.
TQelMagneticFluxDensityResources::TQelMagneticFluxDensityResources()
    : TQelUnitResources(MagneticFluxDensityNames, MagneticFluxDensityAbbrevs)
{
}
