/*
 * Supplies the names and abbreviations of five kinematic viscosity units to the resource base
 * class. International English and simplified Chinese name all five, and US English has a single
 * row, Square Meters per Second. Brazilian Portuguese and German name only the three
 * square-measure units, leaving out Stokes and Centistokes. Each unit has one abbreviation.
 */
#include "Qel.Resources.Conversion.ViscosityKinematic.h"

#include "Qel.Conversion.Globals.h"

namespace {
// clang-format off
const TQelTextOf<TQelViscosityKinematic> ViscosityKinematicNames[] = {
    {evtSqMetresPerSec, elEnglishInt, "Square Metres per Second"},
    {evtSqCentimetresPerSec, elEnglishInt, "Square Centimetres per Second"},
    {evtStokes, elEnglishInt, "Stokes"},
    {evtCentistokes, elEnglishInt, "Centistokes"},
    {evtSqFeetPerSec, elEnglishInt, "Square Feet per Second"},

    {evtSqMetresPerSec, elEnglishUS, "Square Meters per Second"},

    {evtSqMetresPerSec, elBrazPort, "Metros Quadrados por Segundo"},
    {evtSqCentimetresPerSec, elBrazPort, "Centímetros Quadrados por Segundo"},
    {evtSqFeetPerSec, elBrazPort, "Pés Quadrados por Segundo"},

    {evtSqMetresPerSec, elChineseSimplified, "平方米每秒"},
    {evtSqCentimetresPerSec, elChineseSimplified, "平方厘米每秒"},
    {evtStokes, elChineseSimplified, "斯托克斯"},
    {evtCentistokes, elChineseSimplified, "厘斯托克斯"},
    {evtSqFeetPerSec, elChineseSimplified, "平方英尺每秒"},

    {evtSqMetresPerSec, elGerman, "Quadratmeter pro Sekunde"},
    {evtSqCentimetresPerSec, elGerman, "Quadratzentimeter pro Sekunde"},
    {evtSqFeetPerSec, elGerman, "Quadratfuß pro Sekunde"},
};

// Abbreviations stand under international English only; a unit without one has no entry.
const TQelTextOf<TQelViscosityKinematic> ViscosityKinematicAbbrevs[] = {
    {evtSqMetresPerSec, elEnglishInt, "m²/s"},
    {evtSqCentimetresPerSec, elEnglishInt, "cm²/s"},
    {evtStokes, elEnglishInt, "St"},
    {evtCentistokes, elEnglishInt, "cSt"},
    {evtSqFeetPerSec, elEnglishInt, "ft²/s"},
};
// clang-format on
}  // namespace

// Passes the names table first and the abbreviation table second to TQelUnitResources.
TQelViscosityKinematicResources::TQelViscosityKinematicResources()
    : TQelUnitResources(ViscosityKinematicNames, ViscosityKinematicAbbrevs)
{
}
