#include "Qel.Resources.Conversion.Illumination.h"

#include "Qel.Conversion.Globals.h"

namespace {
// Names by unit (US English only where the spelling differs).
const TQelText IlluminationNames[] = {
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
};

// Abbreviations stand under international English only; an empty one is a unit without.
const TQelText IlluminationAbbrevs[] = {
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

TQelIlluminationResources::TQelIlluminationResources() : TQelUnitResources(IlluminationNames, IlluminationAbbrevs) {}
