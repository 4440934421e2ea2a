#include "Qel.Resources.Conversion.LuminousFlux.h"

#include "Qel.Conversion.Globals.h"

namespace {
// Names by unit; no unit has a US spelling of its own.
const TQelText LuminousFluxNames[] = {
    {eltLumens, elEnglishInt, "Lumens"},
    {eltMillilumens, elEnglishInt, "Millilumens"},
    {eltKilolumens, elEnglishInt, "Kilolumens"},
    {eltCandelaSteradians, elEnglishInt, "Candela Steradians"},
    {eltCandlepowerSpherical, elEnglishInt, "Candle Power (Spherical)"},
};

// Abbreviations stand under international English only; an empty one is a unit without.
const TQelText LuminousFluxAbbrevs[] = {
    {eltLumens, elEnglishInt, "lm"},
    {eltMillilumens, elEnglishInt, "mlm"},
    {eltKilolumens, elEnglishInt, "klm"},
    {eltCandelaSteradians, elEnglishInt, "cd sr"},
    {eltCandlepowerSpherical, elEnglishInt, "cp"},
};
}  // namespace

TQelLuminousFluxResources::TQelLuminousFluxResources() : TQelUnitResources(LuminousFluxNames, LuminousFluxAbbrevs) {}
