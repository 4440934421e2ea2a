#include "Qel.Conversion.Acceleration.h"

#include "Qel.Resources.Conversion.Acceleration.h"

namespace {
// One row per unit, as in the unit table.
// clang-format off
const TQelUnitRow<TQelAcceleration> AccelerationUnits[] = {
    {eatMetresPerSec2, Same, Same},
    {eatCentimetresPerSec2, Times<0.01L>, Times<100.0L>},
    {eatMillimetresPerSec2, Times<0.001L>, Times<1000.0L>},
    {eatFeetPerSec2, Times<0.3048L>, Over<0.3048L>},
    {eatInchesPerSec2, Times<0.0254L>, Over<0.0254L>},
    {eatGravity, Times<9.80665L>, Over<9.80665L>},
    {eatGalileos, Times<0.01L>, Times<100.0L>},
    {eatMilligals, Times<0.00001L>, Times<100000.0L>},
    {eatMicrogals, Times<1e-8L>, Times<1e8L>},
};
// clang-format on
}  // namespace

TQelAccelerationConversion::TQelAccelerationConversion()
    : TQelMeasurementConversion(std::make_unique<TQelAccelerationResources>(), AccelerationUnits)
{
}
