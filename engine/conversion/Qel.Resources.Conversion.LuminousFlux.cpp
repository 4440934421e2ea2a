/*
 * Supplies display names and abbreviations for the 5 luminous flux units to TQelUnitResources.
 * International English and Chinese name all 5 units, Spanish names 3 and Brazilian Portuguese 2,
 * and Danish and German name only candle power (spherical). Each unit has a non-empty
 * abbreviation, and cd sr keeps a space inside it.
 */
#include "Qel.Resources.Conversion.LuminousFlux.h"

#include "Qel.Conversion.Globals.h"

namespace {
// Names by unit; no unit has a US spelling of its own.
const TQelTextOf<TQelLuminousFlux> LuminousFluxNames[] = {
    {eltLumens, elEnglishInt, "Lumens"},
    {eltMillilumens, elEnglishInt, "Millilumens"},
    {eltKilolumens, elEnglishInt, "Kilolumens"},
    {eltCandelaSteradians, elEnglishInt, "Candela Steradians"},
    {eltCandlepowerSpherical, elEnglishInt, "Candle Power (Spherical)"},

    {eltLumens, elChineseSimplified, "流明"},
    {eltMillilumens, elChineseSimplified, "毫流明"},
    {eltKilolumens, elChineseSimplified, "千流明"},
    {eltCandelaSteradians, elChineseSimplified, "坎德拉球面度"},
    {eltCandlepowerSpherical, elChineseSimplified, "烛光功率 (球面)"},

    {eltLumens, elSpanish, "Lúmenes"},
    {eltCandelaSteradians, elSpanish, "Candela-estereorradianes"},
    {eltCandlepowerSpherical, elSpanish, "Potencia luminosa (esférica)"},

    {eltCandelaSteradians, elBrazPort, "Candela-Esterradianos"},
    {eltCandlepowerSpherical, elBrazPort, "Potência Luminosa (Esférica)"},

    {eltCandlepowerSpherical, elDanish, "Lysstyrke (sfærisk)"},

    {eltCandlepowerSpherical, elGerman, "Kerzenstärke (sphärisch)"},
};

// Abbreviations stand under international English only; an empty one is a unit without.
const TQelTextOf<TQelLuminousFlux> LuminousFluxAbbrevs[] = {
    {eltLumens, elEnglishInt, "lm"},
    {eltMillilumens, elEnglishInt, "mlm"},
    {eltKilolumens, elEnglishInt, "klm"},
    {eltCandelaSteradians, elEnglishInt, "cd sr"},
    {eltCandlepowerSpherical, elEnglishInt, "cp"},
};
}  // namespace

// Passes both tables to the base; they are const, file-local and live for the whole run. Unlike
// most unit files here, there is no US English group at all.
TQelLuminousFluxResources::TQelLuminousFluxResources() : TQelUnitResources(LuminousFluxNames, LuminousFluxAbbrevs) {}
