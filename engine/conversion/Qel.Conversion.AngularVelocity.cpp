#include "Qel.Conversion.AngularVelocity.h"

#include "Qel.Resources.Conversion.AngularVelocity.h"

namespace {
constexpr Extended RadiansPerDegree = 0.017453292519943295769L;  // pi / 180
constexpr Extended DegreesPerRadian = 57.29577951308232088L;     // 180 / pi
constexpr Extended TwoPi = 6.2831853071795864766L;
constexpr Extended Sixtieth = 0.016666666666666666667L;
constexpr Extended ThirtySixHundredth = 0.00027777777777777777778L;

// One row per unit, left to right in extended precision; w is the rate in radians per second.
// A unit per millisecond turns a thousand times as far in a second as the same unit per second
// (a million times for per microsecond): the factors of those four rows are the per-second ones
// times 1000 or 1000000 on the way in, and divided by them on the way out.
// clang-format off
const TQelUnitRow<TQelAngularVelocity> AngularVelocityUnits[] = {
    {eatRadiansPerSec, Same, Same},
    {eatRadiansPerMin, QEL_TIMES(Sixtieth), QEL_TIMES(60.0L)},
    {eatRadiansPerHr, QEL_TIMES(ThirtySixHundredth), QEL_TIMES(3600.0L)},
    {eatDegreesPerSec, QEL_TIMES(RadiansPerDegree), QEL_TIMES(DegreesPerRadian)},
    {eatDegreesPerMin, [](Extended V) { return V * RadiansPerDegree * Sixtieth; }, [](Extended w) { return w * DegreesPerRadian * 60; }},
    {eatDegreesPerHr, [](Extended V) { return V * RadiansPerDegree * ThirtySixHundredth; }, [](Extended w) { return w * DegreesPerRadian * 3600; }},
    {eatRevPerSec, QEL_TIMES(TwoPi), QEL_OVER(TwoPi)},
    {eatRevPerMin, [](Extended V) { return V * TwoPi * Sixtieth; }, [](Extended w) { return w * 60 / TwoPi; }},
    {eatRevPerHr, [](Extended V) { return V * TwoPi * ThirtySixHundredth; }, [](Extended w) { return w * 3600 / TwoPi; }},
    {eatRPM, [](Extended V) { return V * TwoPi * Sixtieth; }, [](Extended w) { return w * 60 / TwoPi; }},
    {eatRadiansPerMillisecond, QEL_TIMES(1000.0L), QEL_TIMES(0.001L)},
    {eatRadiansPerMicrosecond, QEL_TIMES(1000000.0L), QEL_TIMES(0.000001L)},
    {eatDegreesPerMillisecond, [](Extended V) { return V * RadiansPerDegree * 1000; }, [](Extended w) { return w * DegreesPerRadian * 0.001L; }},
    {eatDegreesPerMicrosecond, [](Extended V) { return V * RadiansPerDegree * 1000000; }, [](Extended w) { return w * DegreesPerRadian * 0.000001L; }},
};
// clang-format on
}  // namespace

TQelAngularVelocityConversion::TQelAngularVelocityConversion()
    : TQelMeasurementConversion(std::make_unique<TQelAngularVelocityResources>(), AngularVelocityUnits)
{
}
