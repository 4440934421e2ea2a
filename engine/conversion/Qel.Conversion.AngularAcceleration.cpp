#include "Qel.Conversion.AngularAcceleration.h"

#include "Qel.Resources.Conversion.AngularAcceleration.h"

namespace {
constexpr Extended RadiansPerDegree = 0.017453292519943295769L;  // pi / 180
constexpr Extended DegreesPerRadian = 57.29577951308232088L;     // 180 / pi
constexpr Extended TwoPi = 6.2831853071795864766L;
constexpr Extended Sixtieth = 0.016666666666666666667L;

// One row per unit, left to right in extended precision; a is in radians per second squared.
// clang-format off
const TQelUnitRow<TQelAngularAcceleration> AngularAccelerationUnits[] = {
    {eatRadiansPerSec2, Same, Same},
    {eatDegreesPerSec2, QEL_TIMES(RadiansPerDegree), QEL_TIMES(DegreesPerRadian)},
    {eatRevPerSec2, QEL_TIMES(TwoPi), QEL_OVER(TwoPi)},
    {eatRPMPerSec, [](Extended V) { return V * TwoPi * Sixtieth; }, [](Extended a) { return a * 60 / TwoPi; }},
};
// clang-format on
}  // namespace

TQelAngularAccelerationConversion::TQelAngularAccelerationConversion()
    : TQelMeasurementConversion(std::make_unique<TQelAngularAccelerationResources>(), AngularAccelerationUnits)
{
}
