/*
 * Supplies display names and abbreviations for the 9 luminous intensity units to
 * TQelUnitResources. International English and Chinese name all 9, Brazilian Portuguese names 4
 * and Spanish 3, and Norwegian, Danish and German name one each. Violle, bougies and carcels have
 * an empty abbreviation, so only 6 of the 9 units have a short form.
 */
#include "Qel.Resources.Conversion.LuminousIntensity.h"

#include "Qel.Conversion.Globals.h"

namespace {
// Names by unit; no unit has a US spelling of its own.
const TQelTextOf<TQelLuminousIntensity> LuminousIntensityNames[] = {
    {eltCandelas, elEnglishInt, "Candelas"},
    {eltMillicandelas, elEnglishInt, "Millicandelas"},
    {eltKilocandelas, elEnglishInt, "Kilocandelas"},
    {eltCandles, elEnglishInt, "Candles (International)"},
    {eltHefnerUnits, elEnglishInt, "Hefner Units"},
    {eltViolle, elEnglishInt, "Violle"},
    {eltLumensPerSteradian, elEnglishInt, "Lumens per Steradian"},
    {eltBougies, elEnglishInt, "Bougies (Decimal)"},
    {eltCarcels, elEnglishInt, "Carcels"},

    {eltCandelas, elChineseSimplified, "坎德拉"},
    {eltMillicandelas, elChineseSimplified, "毫坎德拉"},
    {eltKilocandelas, elChineseSimplified, "千坎德拉"},
    {eltCandles, elChineseSimplified, "国际烛光"},
    {eltHefnerUnits, elChineseSimplified, "赫夫纳烛光"},
    {eltViolle, elChineseSimplified, "维奥尔"},
    {eltLumensPerSteradian, elChineseSimplified, "流明每球面度"},
    {eltBougies, elChineseSimplified, "十进烛光"},
    {eltCarcels, elChineseSimplified, "卡索"},

    {eltCandles, elBrazPort, "Velas (Internacionais)"},
    {eltHefnerUnits, elBrazPort, "Unidades Hefner"},
    {eltViolle, elBrazPort, "Violles"},
    {eltLumensPerSteradian, elBrazPort, "Lúmens por Esterradiano"},

    {eltCandles, elSpanish, "Bujías (internacionales)"},
    {eltHefnerUnits, elSpanish, "Unidades Hefner"},
    {eltLumensPerSteradian, elSpanish, "Lúmenes por estereorradián"},

    {eltHefnerUnits, elNorwegian, "Hefnerlys"},

    {eltLumensPerSteradian, elDanish, "Lumen pr. steradian"},

    {eltLumensPerSteradian, elGerman, "Lumen pro Steradiant"},
};

// Abbreviations stand under international English only; an empty one is a unit without.
const TQelTextOf<TQelLuminousIntensity> LuminousIntensityAbbrevs[] = {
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

// Hands both file-local tables to the base. The English names of candles and bougies include a
// qualifier in parentheses, International and Decimal, and that qualifier is part of the stored
// text. The Brazilian Portuguese and Spanish names for candles carry the same qualifier in their
// own words.
TQelLuminousIntensityResources::TQelLuminousIntensityResources()
    : TQelUnitResources(LuminousIntensityNames, LuminousIntensityAbbrevs)
{
}
