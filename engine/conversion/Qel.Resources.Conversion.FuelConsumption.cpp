/*
 * Supplies display names and abbreviations for fuel consumption units to TQelUnitResources through
 * its constructor. Both tables hold TQelTextOf<TQelFuelConsumption> entries of unit, language and
 * text. Each entry names its unit outright, so names are grouped by language and need not follow
 * unit order; the Chinese group, for example, opens with litres per 100 kilometres. Coverage
 * differs by language: international English and Czech name all 8 units, Chinese 7, Polish 6 and
 * Danish only 2. The short forms eftKPL, eftMPGUK and eftMPGUS are units in their own right with
 * their own names, yet they share abbreviations with their long forms.
 */
#include "Qel.Resources.Conversion.FuelConsumption.h"

#include "Qel.Conversion.Globals.h"

namespace {
// clang-format off
const TQelTextOf<TQelFuelConsumption> FuelConsumptionNames[] = {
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
    {eftKilometresPerLitre, elChineseSimplified, "公里/升"},
    {eftMilesPerLitre, elChineseSimplified, "英里/升"},
    {eftMilesPerGallonUK, elChineseSimplified, "英里/英制加仑"},
    {eftMilesPerGallonUS, elChineseSimplified, "英里/美制加仑"},
    {eftMPGUK, elChineseSimplified, "英里/加仑 (英制)"},
    {eftMPGUS, elChineseSimplified, "英里/加仑 (美制)"},
    {eftLitresPer100Kilometres, elGerman, "Liter / 100 Kilometer"},
    {eftKilometresPerLitre, elGerman, "Kilometer / Liter"},
    {eftMilesPerLitre, elGerman, "Meilen / Liter"},
    {eftMilesPerGallonUK, elGerman, "Meilen / Gallone (UK)"},
    {eftMilesPerGallonUS, elGerman, "Meilen / Gallone (US)"},

    {eftKilometresPerLitre, elBrazPort, "Quilômetros por Litro"},
    {eftLitresPer100Kilometres, elBrazPort, "Litros por 100 Quilômetros"},
    {eftMilesPerLitre, elBrazPort, "Milhas por Litro"},
    {eftMilesPerGallonUK, elBrazPort, "Milhas por Galão (Reino Unido)"},
    {eftMilesPerGallonUS, elBrazPort, "Milhas por Galão (EUA)"},

    {eftKilometresPerLitre, elCzech, "Kilometry na litr"},
    {eftKPL, elCzech, "Km/l"},
    {eftLitresPer100Kilometres, elCzech, "Litry na 100 kilometrů"},
    {eftMilesPerLitre, elCzech, "Míle na litr"},
    {eftMilesPerGallonUK, elCzech, "Míle na galon (UK)"},
    {eftMilesPerGallonUS, elCzech, "Míle na galon (US)"},
    {eftMPGUK, elCzech, "Mpg (UK)"},
    {eftMPGUS, elCzech, "Mpg (US)"},

    {eftKilometresPerLitre, elDanish, "Kilometer pr. liter"},
    {eftLitresPer100Kilometres, elDanish, "Liter pr. 100 kilometer"},

    {eftKilometresPerLitre, elFrench, "Kilomètres par litre"},
    {eftLitresPer100Kilometres, elFrench, "Litres aux 100 kilomètres"},
    {eftMilesPerLitre, elFrench, "Milles par litre"},
    {eftMilesPerGallonUK, elFrench, "Milles par gallon (R.-U.)"},
    {eftMilesPerGallonUS, elFrench, "Milles par gallon (É.-U.)"},

    {eftKilometresPerLitre, elNorwegian, "Kilometer per liter"},
    {eftLitresPer100Kilometres, elNorwegian, "Liter per 100 kilometer"},
    {eftMilesPerLitre, elNorwegian, "Mil per liter"},

    {eftKilometresPerLitre, elPolish, "Kilometry na litr"},
    {eftLitresPer100Kilometres, elPolish, "Litry na 100 kilometrów"},
    {eftMilesPerGallonUK, elPolish, "Mile na galon (UK)"},
    {eftMilesPerGallonUS, elPolish, "Mile na galon (US)"},
    {eftMPGUK, elPolish, "Mpg (UK)"},
    {eftMPGUS, elPolish, "Mpg (US)"},

    {eftKilometresPerLitre, elRussian, "Километры на литр"},
    {eftLitresPer100Kilometres, elRussian, "Литры на 100 километров"},
    {eftMilesPerGallonUK, elRussian, "Мили на галлон (британский)"},
    {eftMilesPerGallonUS, elRussian, "Мили на галлон (американский)"},

    {eftKilometresPerLitre, elSpanish, "Kilómetros por litro"},
    {eftLitresPer100Kilometres, elSpanish, "Litros por 100 kilómetros"},
    {eftMilesPerLitre, elSpanish, "Millas por litro"},
    {eftMilesPerGallonUK, elSpanish, "Millas por galón (RU)"},
    {eftMilesPerGallonUS, elSpanish, "Millas por galón (EE. UU.)"},
};

// Abbreviations stand under international English only; a unit without one has no entry.
const TQelTextOf<TQelFuelConsumption> FuelConsumptionAbbrevs[] = {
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

TQelFuelConsumptionResources::TQelFuelConsumptionResources()
    : TQelUnitResources(FuelConsumptionNames, FuelConsumptionAbbrevs)
{
}
