#include "Qel.Conversion.ViscosityKinematic.h"

#include "Qel.Resources.Conversion.ViscosityKinematic.h"

namespace {
// One row per unit, as in the unit table, left to right in extended precision; b is the base in square metres per
// second.
// clang-format off
const TQelUnitRow<TQelViscosityKinematic> ViscosityKinematicUnits[] = {
    {evtSqMetresPerSec, [](Extended V) { return V; }, [](Extended b) { return b; }},
    {evtSqCentimetresPerSec, [](Extended V) { return V * 0.0001L; }, [](Extended b) { return b * 10000; }},
    {evtStokes, [](Extended V) { return V * 0.0001L; }, [](Extended b) { return b * 10000; }},
    {evtCentistokes, [](Extended V) { return V * 0.000001L; }, [](Extended b) { return b * 1000000; }},
    {evtSqFeetPerSec, [](Extended V) { return V * 0.09290304L; }, [](Extended b) { return b / 0.09290304L; }},
};
// clang-format on
}  // namespace

TQelViscosityKinematicConversion::TQelViscosityKinematicConversion()
    : TQelMeasurementConversion(std::make_unique<TQelViscosityKinematicResources>(), ViscosityKinematicUnits)
{
}
