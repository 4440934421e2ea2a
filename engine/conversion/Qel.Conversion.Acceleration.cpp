/*
 * Lists the acceleration units with a pair of factors each: the first takes a value to metres per
 * second squared and the second brings it back. For example, 2 Gal × 0.01 = 0.02 m/s², and 0.02 ×
 * 100 = 2 Gal.
 */
#include "Qel.Conversion.Acceleration.h"

#include "Qel.Resources.Conversion.Acceleration.h"

namespace {
// One row per unit, as in the unit table.
// clang-format off
const TQelUnitRow<TQelAcceleration> AccelerationUnits[] = {
    {eatMetresPerSec2, Same, Same},
    {eatCentimetresPerSec2, QEL_TIMES(0.01L), QEL_TIMES(100.0L)},
    {eatMillimetresPerSec2, QEL_TIMES(0.001L), QEL_TIMES(1000.0L)},
    {eatFeetPerSec2, QEL_TIMES(0.3048L), QEL_OVER(0.3048L)},
    {eatInchesPerSec2, QEL_TIMES(0.0254L), QEL_OVER(0.0254L)},
    {eatGravity, QEL_TIMES(9.80665L), QEL_OVER(9.80665L)},
    {eatGalileos, QEL_TIMES(0.01L), QEL_TIMES(100.0L)},
    {eatMilligals, QEL_TIMES(0.00001L), QEL_TIMES(100000.0L)},
    {eatMicrogals, QEL_TIMES(1e-8L), QEL_TIMES(1e8L)},
};
// clang-format on
}  // namespace

// The resources object is handed to the base by unique_ptr, so the base owns it.
TQelAccelerationConversion::TQelAccelerationConversion()
    : TQelMeasurementConversion(std::make_unique<TQelAccelerationResources>(), AccelerationUnits)
{
}
