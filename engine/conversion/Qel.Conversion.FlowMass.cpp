#include "Qel.Conversion.FlowMass.h"

#include "Qel.Resources.Conversion.FlowMass.h"

namespace {
// Constants written as a product or quotient, each computed once in extended precision.
// Per minute, hour and day, as reciprocals of 60, 3600 and 86400 seconds.
constexpr Extended Sixtieth = Extended(1) / 60;
constexpr Extended ThirtySixHundredth = Extended(1) / 3600;
// The slug: one pound-force second squared per foot, in kilograms.
constexpr Extended Slug = 4.4482216152605L / 0.3048L;

// One row per unit, as in the unit table, left to right in extended precision; b is the base in kilograms per second.
// clang-format off
const TQelUnitRow<TQelFlowMass> FlowMassUnits[] = {
    {eftKilogramsPerSecond, Same, Same},
    {eftKilogramsPerMinute, QEL_TIMES(Sixtieth), QEL_TIMES(60.0L)},
    {eftKilogramsPerHour, QEL_TIMES(ThirtySixHundredth), QEL_TIMES(3600.0L)},
    {eftGramsPerSecond, QEL_TIMES(0.001L), QEL_TIMES(1000.0L)},
    {eftGramsPerMinute, [](Extended V) { return V * 0.001L * Sixtieth; }, [](Extended b) { return b * 1000 * 60; }},
    {eftGramsPerHour, [](Extended V) { return V * 0.001L * ThirtySixHundredth; }, [](Extended b) { return b * 1000 * 3600; }},
    {eftPoundsPerSecond, QEL_TIMES(0.45359237L), QEL_OVER(0.45359237L)},
    {eftPoundsPerMinute, [](Extended V) { return V * 0.45359237L * Sixtieth; }, [](Extended b) { return b * 60 / 0.45359237L; }},
    {eftPoundsPerHour, [](Extended V) { return V * 0.45359237L * ThirtySixHundredth; }, [](Extended b) { return b * 3600 / 0.45359237L; }},
    {eftOuncesPerSecond, QEL_TIMES(0.028349523125L), QEL_OVER(0.028349523125L)},
    {eftOuncesPerMinute, [](Extended V) { return V * 0.028349523125L * Sixtieth; }, [](Extended b) { return b * 60 / 0.028349523125L; }},
    {eftOuncesPerHour, [](Extended V) { return V * 0.028349523125L * ThirtySixHundredth; }, [](Extended b) { return b * 3600 / 0.028349523125L; }},
    {eftSlugsPerSecond, QEL_TIMES(Slug), QEL_OVER(Slug)},
    {eftSlugsPerMinute, [](Extended V) { return V * Slug * Sixtieth; }, [](Extended b) { return b * 60 / Slug; }},
    {eftSlugsPerHour, [](Extended V) { return V * Slug * ThirtySixHundredth; }, [](Extended b) { return b * 3600 / Slug; }},
};
// clang-format on
}  // namespace

TQelFlowMassConversion::TQelFlowMassConversion()
    : TQelMeasurementConversion(std::make_unique<TQelFlowMassResources>(), FlowMassUnits)
{
}
