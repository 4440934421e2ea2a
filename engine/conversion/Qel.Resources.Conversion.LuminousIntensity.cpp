#include "Qel.Resources.Conversion.LuminousIntensity.h"

#include "Qel.Conversion.Globals.h"

namespace {
// Names by unit; no unit has a US spelling of its own.
const TQelText LuminousIntensityNames[] = {
    {eltCandelas, elEnglishInt, "Candelas"},
    {eltMillicandelas, elEnglishInt, "Millicandelas"},
    {eltKilocandelas, elEnglishInt, "Kilocandelas"},
    {eltCandles, elEnglishInt, "Candles (International)"},
    {eltHefnerUnits, elEnglishInt, "Hefner Units"},
    {eltViolle, elEnglishInt, "Violle"},
    {eltLumensPerSteradian, elEnglishInt, "Lumens per Steradian"},
    {eltBougies, elEnglishInt, "Bougies (Decimal)"},
    {eltCarcels, elEnglishInt, "Carcels"},
};

// Abbreviations stand under international English only; an empty one is a unit without.
const TQelText LuminousIntensityAbbrevs[] = {
    {eltCandelas, elEnglishInt, "cd"},
    {eltMillicandelas, elEnglishInt, "mcd"},
    {eltKilocandelas, elEnglishInt, "kcd"},
    {eltCandles, elEnglishInt, "c"},
    {eltHefnerUnits, elEnglishInt, "HK"},
    {eltViolle, elEnglishInt, ""},
    {eltLumensPerSteradian, elEnglishInt, "lm/sr"},
    {eltBougies, elEnglishInt, ""},
    {eltCarcels, elEnglishInt, ""},
};
}  // namespace

TQelLuminousIntensityResources::TQelLuminousIntensityResources()
    : TQelUnitResources(LuminousIntensityNames, LuminousIntensityAbbrevs)
{
}
