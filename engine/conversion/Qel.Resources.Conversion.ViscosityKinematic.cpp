#include "Qel.Resources.Conversion.ViscosityKinematic.h"

#include "Qel.Conversion.Globals.h"

namespace {
// clang-format off
const TQelText ViscosityKinematicNames[] = {
    {evtSqMetresPerSec, elEnglishInt, "Square Metres per Second"},
    {evtSqCentimetresPerSec, elEnglishInt, "Square Centimetres per Second"},
    {evtStokes, elEnglishInt, "Stokes"},
    {evtCentistokes, elEnglishInt, "Centistokes"},
    {evtSqFeetPerSec, elEnglishInt, "Square Feet per Second"},

    {evtSqMetresPerSec, elEnglishUS, "Square Meters per Second"},
};

// Abbreviations stand under international English only; a unit without one has no entry.
const TQelText ViscosityKinematicAbbrevs[] = {
    {evtSqMetresPerSec, elEnglishInt, "m²/s"},
    {evtSqCentimetresPerSec, elEnglishInt, "cm²/s"},
    {evtStokes, elEnglishInt, "St"},
    {evtCentistokes, elEnglishInt, "cSt"},
    {evtSqFeetPerSec, elEnglishInt, "ft²/s"},
};
// clang-format on
}  // namespace

TQelViscosityKinematicResources::TQelViscosityKinematicResources() : TQelUnitResources(ViscosityKinematicNames, ViscosityKinematicAbbrevs) {}
