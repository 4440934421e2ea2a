#include "Qel.Conversion.ViscosityKinematic.h"

#include "Qel.Resources.Conversion.ViscosityKinematic.h"

namespace {
// One row per unit, as in the unit table, left to right in extended precision; b is the base in square metres per
// second.
// clang-format off
const TQelUnitRow<TQelViscosityKinematic> ViscosityKinematicUnits[] = {
    {evtSqMetresPerSec, Same, Same},
    {evtSqCentimetresPerSec, Times<0.0001L>, Times<10000.0L>},
    {evtStokes, Times<0.0001L>, Times<10000.0L>},
    {evtCentistokes, Times<0.000001L>, Times<1000000.0L>},
    {evtSqFeetPerSec, Times<0.09290304L>, Over<0.09290304L>},
};
// clang-format on
}  // namespace

TQelViscosityKinematicConversion::TQelViscosityKinematicConversion()
    : TQelMeasurementConversion(std::make_unique<TQelViscosityKinematicResources>(), ViscosityKinematicUnits)
{
}
