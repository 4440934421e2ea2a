/*
 * Supplies display names and abbreviations for the 9 luminance units to TQelUnitResources.
 * International English and Chinese each name all 9. US English respells only the two units that
 * contain metre, German names 6 units, Brazilian Portuguese and Spanish 5 each, Danish 3 and
 * French 2. Every unit has a non-empty abbreviation. Lamberts and millilamberts are L and mL, and
 * foot-lamberts are ft-L, so letter case is part of the stored text.
 */
#include "Qel.Resources.Conversion.Luminance.h"

#include "Qel.Conversion.Globals.h"

namespace {
// Names by unit (US English only where the spelling differs).
const TQelTextOf<TQelLuminance> LuminanceNames[] = {
    {eltCandelasPerSqM, elEnglishInt, "Candelas per Sq Metre"},
    {eltCandelasPerSqCm, elEnglishInt, "Candelas per Sq Centimetre"},
    {eltCandelasPerSqFt, elEnglishInt, "Candelas per Sq Foot"},
    {eltLamberts, elEnglishInt, "Lamberts"},
    {eltMillilamberts, elEnglishInt, "Millilamberts"},
    {eltFootLamberts, elEnglishInt, "Foot-Lamberts"},
    {eltNits, elEnglishInt, "Nits"},
    {eltStilbs, elEnglishInt, "Stilbs"},
    {eltApostilbs, elEnglishInt, "Apostilbs"},

    {eltCandelasPerSqM, elEnglishUS, "Candelas per Sq Meter"},
    {eltCandelasPerSqCm, elEnglishUS, "Candelas per Sq Centimeter"},

    {eltCandelasPerSqM, elBrazPort, "Candelas por Metro Quadrado"},
    {eltCandelasPerSqCm, elBrazPort, "Candelas por Centímetro Quadrado"},
    {eltCandelasPerSqFt, elBrazPort, "Candelas por Pé Quadrado"},
    {eltMillilamberts, elBrazPort, "Mililamberts"},
    {eltFootLamberts, elBrazPort, "Pé-Lamberts"},

    {eltCandelasPerSqM, elChineseSimplified, "坎德拉每平方米"},
    {eltCandelasPerSqCm, elChineseSimplified, "坎德拉每平方厘米"},
    {eltCandelasPerSqFt, elChineseSimplified, "坎德拉每平方英尺"},
    {eltLamberts, elChineseSimplified, "朗伯"},
    {eltMillilamberts, elChineseSimplified, "毫朗伯"},
    {eltFootLamberts, elChineseSimplified, "英尺朗伯"},
    {eltNits, elChineseSimplified, "尼特"},
    {eltStilbs, elChineseSimplified, "熙提"},
    {eltApostilbs, elChineseSimplified, "阿熙提"},

    {eltCandelasPerSqM, elDanish, "Candela pr. kvadratmeter"},
    {eltCandelasPerSqCm, elDanish, "Candela pr. kvadratcentimeter"},
    {eltCandelasPerSqFt, elDanish, "Candela pr. kvadratfod"},

    {eltCandelasPerSqM, elFrench, "Candelas par mètre carré"},
    {eltCandelasPerSqCm, elFrench, "Candelas par centimètre carré"},

    {eltCandelasPerSqM, elGerman, "Candela pro Quadratmeter"},
    {eltCandelasPerSqCm, elGerman, "Candela pro Quadratzentimeter"},
    {eltCandelasPerSqFt, elGerman, "Candela pro Quadratfuß"},
    {eltLamberts, elGerman, "Lambert"},
    {eltMillilamberts, elGerman, "Millilambert"},
    {eltFootLamberts, elGerman, "Foot-Lambert"},

    {eltCandelasPerSqM, elSpanish, "Candelas por metro cuadrado"},
    {eltCandelasPerSqCm, elSpanish, "Candelas por centímetro cuadrado"},
    {eltCandelasPerSqFt, elSpanish, "Candelas por pie cuadrado"},
    {eltMillilamberts, elSpanish, "Mililamberts"},
    {eltFootLamberts, elSpanish, "Pie-lamberts"},
};

// Abbreviations stand under international English only; an empty one is a unit without.
const TQelTextOf<TQelLuminance> LuminanceAbbrevs[] = {
    {eltCandelasPerSqM, elEnglishInt, "cd/m²"},
    {eltCandelasPerSqCm, elEnglishInt, "cd/cm²"},
    {eltCandelasPerSqFt, elEnglishInt, "cd/ft²"},
    {eltLamberts, elEnglishInt, "L"},
    {eltMillilamberts, elEnglishInt, "mL"},
    {eltFootLamberts, elEnglishInt, "ft-L"},
    {eltNits, elEnglishInt, "nit"},
    {eltStilbs, elEnglishInt, "sb"},
    {eltApostilbs, elEnglishInt, "asb"},
};
}  // namespace

// Hands both file-local tables to the base. As const arrays with static storage duration in an
// anonymous namespace, they last for the whole run and no other file names them. A language group
// lists only the units it translates: Danish, for example, gives the three candela-per-area units
// and nothing for lamberts, nits, stilbs or apostilbs.
TQelLuminanceResources::TQelLuminanceResources() : TQelUnitResources(LuminanceNames, LuminanceAbbrevs) {}
