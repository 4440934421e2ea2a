/*
 * Supplies display names and abbreviations for the 9 magnetic flux units to TQelUnitResources.
 * International English and Chinese name all 9, Brazilian Portuguese names 5, and German names
 * only joules per ampere. The abbreviation entries are packed two to a row, but each is still a
 * separate entry of unit, language and text: 9 in all, none empty.
 */
#include "Qel.Resources.Conversion.MagneticFlux.h"

#include "Qel.Conversion.Globals.h"

namespace {
// Names by unit; no unit has a US spelling of its own.
const TQelTextOf<TQelMagneticFlux> MagneticFluxNames[] = {
    {emtWebers, elEnglishInt, "Webers"},
    {emtMilliwebers, elEnglishInt, "Milliwebers"},
    {emtMicrowebers, elEnglishInt, "Microwebers"},
    {emtMaxwells, elEnglishInt, "Maxwells"},
    {emtLines, elEnglishInt, "Lines"},
    {emtKilolines, elEnglishInt, "Kilolines"},
    {emtMegalines, elEnglishInt, "Megalines"},
    {emtJoulesPerAmp, elEnglishInt, "Joules Per Ampere"},
    {emtVoltSeconds, elEnglishInt, "Volt Seconds"},

    {emtWebers, elChineseSimplified, "韦伯"},
    {emtMilliwebers, elChineseSimplified, "毫韦伯"},
    {emtMicrowebers, elChineseSimplified, "微韦伯"},
    {emtMaxwells, elChineseSimplified, "麦克斯韦"},
    {emtLines, elChineseSimplified, "线"},
    {emtKilolines, elChineseSimplified, "千线"},
    {emtMegalines, elChineseSimplified, "兆线"},
    {emtJoulesPerAmp, elChineseSimplified, "焦耳每安培"},
    {emtVoltSeconds, elChineseSimplified, "伏特秒"},

    {emtLines, elBrazPort, "Linhas"},
    {emtKilolines, elBrazPort, "Quilolinhas"},
    {emtMegalines, elBrazPort, "Megalinhas"},
    {emtJoulesPerAmp, elBrazPort, "Joules por Ampère"},
    {emtVoltSeconds, elBrazPort, "Volt-Segundos"},

    {emtJoulesPerAmp, elGerman, "Joule pro Ampere"},
};

// Abbreviations stand under international English only; an empty one is a unit without.
const TQelTextOf<TQelMagneticFlux> MagneticFluxAbbrevs[] = {
    {emtWebers, elEnglishInt, "Wb"},       {emtMilliwebers, elEnglishInt, "mWb"},
    {emtMicrowebers, elEnglishInt, "µWb"}, {emtMaxwells, elEnglishInt, "Mx"},
    {emtLines, elEnglishInt, "li"},        {emtKilolines, elEnglishInt, "kli"},
    {emtMegalines, elEnglishInt, "Mli"},   {emtJoulesPerAmp, elEnglishInt, "J/amp"},
    {emtVoltSeconds, elEnglishInt, "v-s"},
};
}  // namespace

// Passes both tables to the base. The enumerators here share the emt prefix with those of magnetic
// flux density, but each table's element type names its own unit type, TQelMagneticFlux in this
// file.
TQelMagneticFluxResources::TQelMagneticFluxResources() : TQelUnitResources(MagneticFluxNames, MagneticFluxAbbrevs) {}
