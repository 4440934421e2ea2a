/*
 * Supplies display names and abbreviations for the 12 illumination units to TQelUnitResources.
 * International English names every unit, with 3 US respellings. Chinese has a full set of 12, and
 * the other languages have partial sets: French names only lumens per square metre, Danish and
 * German 2, Norwegian 4, and Brazilian Portuguese and Spanish 6 each. The abbreviation table lists
 * all 12 units under international English and gives noon-day sun and nox an empty string. The
 * force table, by contrast, simply leaves out a unit that has no abbreviation.
 */
#include "Qel.Resources.Conversion.Illumination.h"

#include "Qel.Conversion.Globals.h"

namespace {
// Names by unit (US English only where the spelling differs).
const TQelTextOf<TQelIllumination> IlluminationNames[] = {
    {eitLux, elEnglishInt, "Lux"},
    {eitMillilux, elEnglishInt, "Millilux"},
    {eitKilolux, elEnglishInt, "Kilolux"},
    {eitLumensPerSqM, elEnglishInt, "Lumens per Sq Metre"},
    {eitLumensPerSqCm, elEnglishInt, "Lumens per Sq Centimetre"},
    {eitMetreCandles, elEnglishInt, "Metre-Candles"},
    {eitFootCandles, elEnglishInt, "Foot-Candles"},
    {eitPhots, elEnglishInt, "Phots"},
    {eitMilliPhots, elEnglishInt, "MilliPhots"},
    {eitNoonSun, elEnglishInt, "Noon-Day Sun Brightness"},
    {eitLumensPerSqFt, elEnglishInt, "Lumens per Sq Foot"},
    {eitNox, elEnglishInt, "Nox"},

    {eitLumensPerSqM, elEnglishUS, "Lumens per Sq Meter"},
    {eitLumensPerSqCm, elEnglishUS, "Lumens per Square Centimeter"},
    {eitMetreCandles, elEnglishUS, "Meter-Candles"},

    {eitLux, elChineseSimplified, "勒克斯"},
    {eitMillilux, elChineseSimplified, "毫勒克斯"},
    {eitKilolux, elChineseSimplified, "千勒克斯"},
    {eitLumensPerSqM, elChineseSimplified, "流明每平方米"},
    {eitLumensPerSqCm, elChineseSimplified, "流明每平方厘米"},
    {eitMetreCandles, elChineseSimplified, "米烛光"},
    {eitFootCandles, elChineseSimplified, "英尺烛光"},
    {eitPhots, elChineseSimplified, "辐透"},
    {eitMilliPhots, elChineseSimplified, "毫辐透"},
    {eitNoonSun, elChineseSimplified, "正午阳光亮度"},
    {eitLumensPerSqFt, elChineseSimplified, "流明每平方英尺"},
    {eitNox, elChineseSimplified, "诺克斯"},

    {eitLumensPerSqM, elBrazPort, "Lúmens por Metro Quadrado"},
    {eitMetreCandles, elBrazPort, "Velas-Metro"},
    {eitFootCandles, elBrazPort, "Velas-Pé"},
    {eitMilliPhots, elBrazPort, "Milifots"},
    {eitNoonSun, elBrazPort, "Brilho do Sol ao Meio-Dia"},
    {eitLumensPerSqFt, elBrazPort, "Lúmens por Pé Quadrado"},

    {eitLumensPerSqM, elDanish, "Lumen pr. kvadratmeter"},
    {eitLumensPerSqFt, elDanish, "Lumen pr. kvadratfod"},

    {eitLumensPerSqM, elFrench, "Lumens par mètre carré"},

    {eitLumensPerSqM, elGerman, "Lumen pro Quadratmeter"},
    {eitLumensPerSqFt, elGerman, "Lumen pro Quadratfuß"},

    {eitLumensPerSqM, elNorwegian, "Lumen per kvadratmeter"},
    {eitMetreCandles, elNorwegian, "Meterlys"},
    {eitFootCandles, elNorwegian, "Fotlys"},
    {eitNoonSun, elNorwegian, "Middagssolens lysstyrke"},

    {eitLumensPerSqM, elSpanish, "Lúmenes por metro cuadrado"},
    {eitMetreCandles, elSpanish, "Bujías-metro"},
    {eitFootCandles, elSpanish, "Bujías-pie"},
    {eitPhots, elSpanish, "Fotios"},
    {eitMilliPhots, elSpanish, "Milifotios"},
    {eitLumensPerSqFt, elSpanish, "Lúmenes por pie cuadrado"},
};

// Abbreviations stand under international English only; an empty one is a unit without.
const TQelTextOf<TQelIllumination> IlluminationAbbrevs[] = {
    {eitLux, elEnglishInt, "lx"},
    {eitMillilux, elEnglishInt, "mlx"},
    {eitKilolux, elEnglishInt, "klx"},
    {eitLumensPerSqM, elEnglishInt, "lm/m²"},
    {eitLumensPerSqCm, elEnglishInt, "lm/cm²"},
    {eitMetreCandles, elEnglishInt, "mc"},
    {eitFootCandles, elEnglishInt, "ftc"},
    {eitPhots, elEnglishInt, "ph"},
    {eitMilliPhots, elEnglishInt, "mph"},
    {eitNoonSun, elEnglishInt, ""},
    {eitLumensPerSqFt, elEnglishInt, "lm/ft²"},
    {eitNox, elEnglishInt, ""},
};
}  // namespace

// Passes both tables to the base. Every entry is keyed by its TQelIllumination value, so a
// language group may list any subset of units in any order. The US group changes metre to meter,
// and for lumens per square centimetre it also writes Square in full where the international name
// uses Sq. Abbreviations contain the superscript two character, and many names are in Chinese or
// carry accents, so whatever displays this text must handle characters beyond ASCII.
TQelIlluminationResources::TQelIlluminationResources() : TQelUnitResources(IlluminationNames, IlluminationAbbrevs) {}
