#include "Qel.Conversion.Acceleration.h"

#include "Qel.Resources.Conversion.Acceleration.h"

namespace {
// One row per unit, as in the unit table.
// clang-format off
const TQelUnitRow<TQelAcceleration> AccelerationUnits[] = {
    {eatMetresPerSec2, [](Extended V) { return V; }, [](Extended base) { return base; }},
    {eatCentimetresPerSec2, [](Extended V) { return V * 0.01L; }, [](Extended base) { return base * 100; }},
    {eatMillimetresPerSec2, [](Extended V) { return V * 0.001L; }, [](Extended base) { return base * 1000; }},
    {eatFeetPerSec2, [](Extended V) { return V * 0.3048L; }, [](Extended base) { return base / 0.3048L; }},
    {eatInchesPerSec2, [](Extended V) { return V * 0.0254L; }, [](Extended base) { return base / 0.0254L; }},
    {eatGravity, [](Extended V) { return V * 9.80665L; }, [](Extended base) { return base / 9.80665L; }},
    {eatGalileos, [](Extended V) { return V * 0.01L; }, [](Extended base) { return base * 100; }},
    {eatMilligals, [](Extended V) { return V * 0.00001L; }, [](Extended base) { return base * 100000; }},
    {eatMicrogals, [](Extended V) { return V * 1e-8L; }, [](Extended base) { return base * 1e8L; }},
};
// clang-format on
}  // namespace

TQelAccelerationConversion::TQelAccelerationConversion()
    : TQelMeasurementConversion(std::make_unique<TQelAccelerationResources>(), AccelerationUnits)
{
}
