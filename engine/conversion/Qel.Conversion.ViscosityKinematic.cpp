#include "Qel.Conversion.ViscosityKinematic.h"

#include "Qel.Resources.Conversion.ViscosityKinematic.h"

namespace {
// One row per unit, as in the unit table, left to right in extended precision; b is the base in square metres per
// second.
// clang-format off
const TQelUnitRow<TQelViscosityKinematic> ViscosityKinematicUnits[] = {
    {evtSqMetresPerSec, Same, Same},
    {evtSqCentimetresPerSec, QEL_TIMES(0.0001L), QEL_TIMES(10000.0L)},
    {evtStokes, QEL_TIMES(0.0001L), QEL_TIMES(10000.0L)},
    {evtCentistokes, QEL_TIMES(0.000001L), QEL_TIMES(1000000.0L)},
    {evtSqFeetPerSec, QEL_TIMES(0.09290304L), QEL_OVER(0.09290304L)},
};
// clang-format on
}  // namespace

TQelViscosityKinematicConversion::TQelViscosityKinematicConversion()
    : TQelMeasurementConversion(std::make_unique<TQelViscosityKinematicResources>(), ViscosityKinematicUnits)
{
}
