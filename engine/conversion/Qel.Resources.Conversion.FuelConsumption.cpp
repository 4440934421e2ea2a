#include "Qel.Resources.Conversion.FuelConsumption.h"

#include "Qel.Conversion.Globals.h"

namespace {
// clang-format off
const TQelText FuelConsumptionNames[] = {
    {eftKilometresPerLitre, elEnglishInt, "Kilometres per Litre"},
    {eftKPL, elEnglishInt, "KPL"},
    {eftLitresPer100Kilometres, elEnglishInt, "Litres per 100 Kilometres"},
    {eftMilesPerLitre, elEnglishInt, "Miles per Litre"},
    {eftMilesPerGallonUK, elEnglishInt, "Miles per Gallon (UK)"},
    {eftMilesPerGallonUS, elEnglishInt, "Miles per Gallon (US)"},
    {eftMPGUK, elEnglishInt, "MPG (UK)"},
    {eftMPGUS, elEnglishInt, "MPG (US)"},

    {eftKilometresPerLitre, elEnglishUS, "Kilometers per Liter"},
    {eftLitresPer100Kilometres, elEnglishUS, "Liters per 100 Kilometers"},
    {eftMilesPerLitre, elEnglishUS, "Miles per Liter"},

    {eftLitresPer100Kilometres, elChineseSimplified, "升/100公里"},
    {eftLitresPer100Kilometres, elGerman, "Liter / 100 Kilometer"},
};

// Abbreviations stand under international English only; a unit without one has no entry.
const TQelText FuelConsumptionAbbrevs[] = {
    {eftKilometresPerLitre, elEnglishInt, "kpl"},
    {eftKPL, elEnglishInt, "kpl"},
    {eftLitresPer100Kilometres, elEnglishInt, "lp100k"},
    {eftMilesPerLitre, elEnglishInt, "mpl"},
    {eftMilesPerGallonUK, elEnglishInt, "mpg"},
    {eftMilesPerGallonUS, elEnglishInt, "mpg"},
    {eftMPGUK, elEnglishInt, "mpg"},
    {eftMPGUS, elEnglishInt, "mpg"},
};
// clang-format on
}  // namespace

TQelFuelConsumptionResources::TQelFuelConsumptionResources() : TQelUnitResources(FuelConsumptionNames, FuelConsumptionAbbrevs) {}
