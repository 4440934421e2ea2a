#include "Qel.Resources.Conversion.MagneticFlux.h"

#include "Qel.Conversion.Globals.h"

namespace {
// Names by unit; no unit has a US spelling of its own.
const TQelText MagneticFluxNames[] = {
    {emtWebers, elEnglishInt, "Webers"},
    {emtMilliwebers, elEnglishInt, "Milliwebers"},
    {emtMicrowebers, elEnglishInt, "Microwebers"},
    {emtMaxwells, elEnglishInt, "Maxwells"},
    {emtLines, elEnglishInt, "Lines"},
    {emtKilolines, elEnglishInt, "Kilolines"},
    {emtMegalines, elEnglishInt, "Megalines"},
    {emtJoulesPerAmp, elEnglishInt, "Joules Per Ampere"},
    {emtVoltSeconds, elEnglishInt, "Volt Seconds"},
};

// Abbreviations stand under international English only; an empty one is a unit without.
const TQelText MagneticFluxAbbrevs[] = {
    {emtWebers, elEnglishInt, "Wb"},
    {emtMilliwebers, elEnglishInt, "mWb"},
    {emtMicrowebers, elEnglishInt, "µWb"},
    {emtMaxwells, elEnglishInt, "Mx"},
    {emtLines, elEnglishInt, "li"},
    {emtKilolines, elEnglishInt, "kli"},
    {emtMegalines, elEnglishInt, "Mli"},
    {emtJoulesPerAmp, elEnglishInt, "j/amp"},
    {emtVoltSeconds, elEnglishInt, "v-s"},
};
}  // namespace

TQelMagneticFluxResources::TQelMagneticFluxResources() : TQelUnitResources(MagneticFluxNames, MagneticFluxAbbrevs) {}
