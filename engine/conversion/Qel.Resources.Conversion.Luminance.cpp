#include "Qel.Resources.Conversion.Luminance.h"

#include "Qel.Conversion.Globals.h"

namespace {
// Names by unit (US English only where the spelling differs).
const TQelText LuminanceNames[] = {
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
};

// Abbreviations stand under international English only; an empty one is a unit without.
const TQelText LuminanceAbbrevs[] = {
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

TQelLuminanceResources::TQelLuminanceResources() : TQelUnitResources(LuminanceNames, LuminanceAbbrevs) {}
