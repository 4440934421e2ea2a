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
    {evtPascalSecs, [](Extended V) { return V; }, [](Extended b) { return b; }},
    {evtPoiseuille, [](Extended V) { return V; }, [](Extended b) { return b; }},
    {evtPoise, [](Extended V) { return V * 0.1L; }, [](Extended b) { return b * 10; }},
    {evtCentipoise, [](Extended V) { return V * 0.001L; }, [](Extended b) { return b * 1000; }},
    {evtKGSecsPerSqM, [](Extended V) { return V * 9.80665L; }, [](Extended b) { return b / 9.80665L; }},
    {evtGSecsPerSqCM, [](Extended V) { return V * 9.80665L * 10; }, [](Extended b) { return b * 0.1L / 9.80665L; }},
    {evtDyneSecsPerSqCm, [](Extended V) { return V * 0.1L; }, [](Extended b) { return b * 10; }},
    {evtLbSecsPerSqFt, [](Extended V) { return V * PoundForceSecondPerSqFoot; }, [](Extended b) { return b / PoundForceSecondPerSqFoot; }},
    {evtLbSecsPerSqInch, [](Extended V) { return V * PoundForceSecondPerSqInch; }, [](Extended b) { return b / PoundForceSecondPerSqInch; }},
    {evtPSISecs, [](Extended V) { return V * PoundForceSecondPerSqInch; }, [](Extended b) { return b / PoundForceSecondPerSqInch; }},
    {evtReynolds, [](Extended V) { return V * PoundForceSecondPerSqInch; }, [](Extended b) { return b / PoundForceSecondPerSqInch; }},
};
// clang-format on
}  // namespace

TQelViscosityDynamicConversion::TQelViscosityDynamicConversion()
    : TQelMeasurementConversion(std::make_unique<TQelViscosityDynamicResources>(), ViscosityDynamicUnits)
{
}
