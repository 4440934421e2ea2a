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
    {evtPoise, Times<0.1L>, Times<10.0L>},
    {evtCentipoise, Times<0.001L>, Times<1000.0L>},
    {evtKGSecsPerSqM, Times<9.80665L>, Over<9.80665L>},
    {evtGSecsPerSqCM, [](Extended V) { return V * 9.80665L * 10; }, [](Extended b) { return b * 0.1L / 9.80665L; }},
    {evtDyneSecsPerSqCm, Times<0.1L>, Times<10.0L>},
    {evtLbSecsPerSqFt, Times<PoundForceSecondPerSqFoot>, Over<PoundForceSecondPerSqFoot>},
    {evtLbSecsPerSqInch, Times<PoundForceSecondPerSqInch>, Over<PoundForceSecondPerSqInch>},
    {evtPSISecs, Times<PoundForceSecondPerSqInch>, Over<PoundForceSecondPerSqInch>},
    {evtReynolds, Times<PoundForceSecondPerSqInch>, Over<PoundForceSecondPerSqInch>},
};
// clang-format on
}  // namespace

TQelViscosityDynamicConversion::TQelViscosityDynamicConversion()
    : TQelMeasurementConversion(std::make_unique<TQelViscosityDynamicResources>(), ViscosityDynamicUnits)
{
}
