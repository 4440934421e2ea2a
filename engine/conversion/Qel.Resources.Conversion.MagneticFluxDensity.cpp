#include "Qel.Resources.Conversion.MagneticFluxDensity.h"

#include "Qel.Conversion.Globals.h"

namespace {
// Names by unit; no unit has a US spelling of its own.
const TQelText MagneticFluxDensityNames[] = {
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
};

// Abbreviations stand under international English only; an empty one is a unit without.
const TQelText MagneticFluxDensityAbbrevs[] = {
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

TQelMagneticFluxDensityResources::TQelMagneticFluxDensityResources()
    : TQelUnitResources(MagneticFluxDensityNames, MagneticFluxDensityAbbrevs)
{
}
