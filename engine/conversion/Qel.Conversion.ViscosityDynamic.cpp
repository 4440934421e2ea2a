#include "Qel.Conversion.ViscosityDynamic.h"

#include "Qel.Resources.Conversion.ViscosityDynamic.h"

namespace {
// Constants written as a product or quotient, each computed once in extended precision.
// The pound-force second per square foot (the foot-pound over the cubic foot) and per square
// inch, in pascal seconds.
constexpr Extended PoundForceSecondPerSqFoot = 1.3558179483314004L / 0.028316846592L;
constexpr Extended PoundForceSecondPerSqInch = 4.4482216152605L / 0.00064516L;

// One row per unit, as in the unit table, left to right in extended precision; b is the base in pascal seconds.
// clang-format off
const TQelUnitRow<TQelViscosityDynamic> ViscosityDynamicUnits[] = {
    {evtPascalSecs, Same, Same},
    {evtPoiseuille, Same, Same},
    {evtPoise, QEL_TIMES(0.1L), QEL_TIMES(10.0L)},
    {evtCentipoise, QEL_TIMES(0.001L), QEL_TIMES(1000.0L)},
    {evtKGSecsPerSqM, QEL_TIMES(9.80665L), QEL_OVER(9.80665L)},
    {evtGSecsPerSqCM, [](Extended V) { return V * 9.80665L * 10; }, [](Extended b) { return b * 0.1L / 9.80665L; }},
    {evtDyneSecsPerSqCm, QEL_TIMES(0.1L), QEL_TIMES(10.0L)},
    {evtLbSecsPerSqFt, QEL_TIMES(PoundForceSecondPerSqFoot), QEL_OVER(PoundForceSecondPerSqFoot)},
    {evtLbSecsPerSqInch, QEL_TIMES(PoundForceSecondPerSqInch), QEL_OVER(PoundForceSecondPerSqInch)},
    {evtPSISecs, QEL_TIMES(PoundForceSecondPerSqInch), QEL_OVER(PoundForceSecondPerSqInch)},
    {evtReynolds, QEL_TIMES(PoundForceSecondPerSqInch), QEL_OVER(PoundForceSecondPerSqInch)},
};
// clang-format on
}  // namespace

TQelViscosityDynamicConversion::TQelViscosityDynamicConversion()
    : TQelMeasurementConversion(std::make_unique<TQelViscosityDynamicResources>(), ViscosityDynamicUnits)
{
}
