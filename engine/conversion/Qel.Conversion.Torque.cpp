/*
 * Converts torque between 15 units through the newton metre. Each table row pairs a function from
 * its unit into newton metres with one back. Several rows multiply two factors on the way in and
 * divide by a single constant on the way out, and the named constants are folded at compile time
 * in Extended. For example, 2 kilogram metres become 2 × 9.80665 = 19.6133 newton metres.
 */
#include "Qel.Conversion.Torque.h"

#include "Qel.Resources.Conversion.Torque.h"

namespace {
// Constants written as a product or quotient, each computed once in extended precision.
constexpr Extended OunceForce = 0.028349523125L * 9.80665L;
// These products are used as single divisors by the rows whose way out of newton metres needs more
// than one factor.
constexpr Extended OunceInch = 4.4482216152605L * 0.0254L / 16;
constexpr Extended LongTonFoot = 2240 * 4.4482216152605L * 0.3048L;
constexpr Extended ShortTonForce = 2000 * 4.4482216152605L;
constexpr Extended ShortTonFoot = 2000 * 1.3558179483314004L;

// One row per unit, as in the unit table.
// clang-format off
const TQelUnitRow<TQelTorque> TorqueUnits[] = {
    {ettNewtonMetres, Same, Same},
    {ettNewtonCentimetres, QEL_TIMES(0.01L), QEL_TIMES(100.0L)},
    {ettNewtonMicrons, QEL_TIMES(0.000001L), QEL_TIMES(1000000.0L)},
    {ettNanonewtonMetres, QEL_TIMES(1e-9L), QEL_TIMES(1e9L)},
    {ettNanonewtonMicrons, QEL_TIMES(1e-15L), QEL_TIMES(1e15L)},
    {ettDyneCentimetres, QEL_TIMES(0.0000001L), QEL_TIMES(1e7L)},
    {ettKilogramMetres, QEL_TIMES(9.80665L), QEL_OVER(9.80665L)},
    {ettGramCentimetres, [](Extended V) { return V * 9.80665L * 0.00001L; }, [](Extended base) { return base * 100000 / 9.80665L; }},
    {ettTonneMetres, [](Extended V) { return V * 9.80665L * 1000; }, [](Extended base) { return base * 0.001L / 9.80665L; }},
    {ettPoundFeet, [](Extended V) { return V * 4.4482216152605L * 0.3048L; }, [](Extended base) { return base / 1.3558179483314004L; }},
    {ettPoundInches, [](Extended V) { return V * 4.4482216152605L * 0.0254L; }, [](Extended base) { return base / 0.1129848290276167L; }},
    {ettOunceInches, [](Extended V) { return V * OunceForce * 0.0254L; }, [](Extended base) { return base / OunceInch; }},
    {ettPoundalFeet, [](Extended V) { return V * 0.138254954376L * 0.3048L; }, [](Extended base) { return base / 0.0421401100938048L; }},
    {ettTonFeet, [](Extended V) { return V * 9964.01641818352L * 0.3048L; }, [](Extended base) { return base / LongTonFoot; }},
    {ettShortTonFeet, [](Extended V) { return V * ShortTonForce * 0.3048L; }, [](Extended base) { return base / ShortTonFoot; }},
};
// clang-format on
}  // namespace

// Only the resources and the unit table go to the base class; torque has no composite units.
TQelTorqueConversion::TQelTorqueConversion()
    : TQelMeasurementConversion(std::make_unique<TQelTorqueResources>(), TorqueUnits)
{
}
