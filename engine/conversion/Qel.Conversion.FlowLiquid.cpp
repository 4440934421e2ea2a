/*
 * Converts liquid flow rates between units by way of cubic metres per second. Each row of
 * FlowUnits pairs a unit with a formula into the base and one back out. Timed rows go in by
 * multiplying a volume factor by the reciprocal of the period in seconds. They come out by
 * multiplying by the seconds and then dividing by the volume factor. For 10 US gallons per minute:
 * 10 × 0.003785411784 × Sixtieth ≈ 0.000630902 m³/s, and 0.000630902 × 60 / 0.003785411784 returns
 * 10. Some units share factors: kilolitres per second uses Same like cubic metres per second, the
 * cusec repeats the cubic foot's factor, and millilitre rows match cubic centimetre rows.
 */
#include "Qel.Conversion.FlowLiquid.h"

#include "Qel.Resources.Conversion.FlowLiquid.h"

namespace {
// Constants written as a product or quotient, each computed once in extended precision.
// Per minute, hour and day, as reciprocals of 60, 3600 and 86400 seconds.
constexpr Extended Sixtieth = Extended(1) / 60;
// Every per-hour row uses this on the way into the base. For 3600 litres per hour: 3600 × 0.001 ×
// ThirtySixHundredth = 0.001 m³/s. The reverse direction multiplies by 1000 and 3600 instead of by
// a reciprocal: 0.001 × 1000 × 3600 = 3600.
constexpr Extended ThirtySixHundredth = Extended(1) / 3600;
constexpr Extended EightySixThousandFourHundredth = Extended(1) / 86400;
// The cubic yard in cubic metres.
constexpr Extended CubicYard = 0.9144L * 0.9144L * 0.9144L;

// One row per unit, as in the unit table, left to right in extended precision; b is the base in cubic metres per
// second; a year is 365 days of 86400 seconds.
// clang-format off
const TQelUnitRow<TQelFlow> FlowUnits[] = {
    {eftCubicMetresPerSecond, Same, Same},
    {eftCubicMetresPerMinute, QEL_TIMES(Sixtieth), QEL_TIMES(60.0L)},
    {eftCubicMetresPerHour, QEL_TIMES(ThirtySixHundredth), QEL_TIMES(3600.0L)},
    {eftCubicMetresPerDay, QEL_TIMES(EightySixThousandFourHundredth), QEL_TIMES(86400.0L)},
    {eftCubicCentimetresPerSecond, QEL_TIMES(0.000001L), QEL_TIMES(1000000.0L)},
    {eftCubicCentimetresPerMinute, [](Extended V) { return V * 0.000001L * Sixtieth; }, [](Extended b) { return b * 1000000 * 60; }},
    {eftCubicCentimetresPerHour, [](Extended V) { return V * 0.000001L * ThirtySixHundredth; }, [](Extended b) { return b * 1000000 * 3600; }},
    {eftCubicMillimetresPerSecond, QEL_TIMES(1e-9L), QEL_TIMES(1e9L)},
    {eftCubicMillimetresPerMinute, [](Extended V) { return V * 1e-9L * Sixtieth; }, [](Extended b) { return b * 1e9L * 60; }},
    {eftCubicMillimetresPerHour, [](Extended V) { return V * 1e-9L * ThirtySixHundredth; }, [](Extended b) { return b * 1e9L * 3600; }},
    {eftLitresPerSecond, QEL_TIMES(0.001L), QEL_TIMES(1000.0L)},
    {eftLitresPerMinute, [](Extended V) { return V * 0.001L * Sixtieth; }, [](Extended b) { return b * 1000 * 60; }},
    {eftLitresPerHour, [](Extended V) { return V * 0.001L * ThirtySixHundredth; }, [](Extended b) { return b * 1000 * 3600; }},
    {eftLitresPerDay, [](Extended V) { return V * 0.001L * EightySixThousandFourHundredth; }, [](Extended b) { return b * 1000 * 86400; }},
    {eftMillilitresPerSecond, QEL_TIMES(0.000001L), QEL_TIMES(1000000.0L)},
    {eftMillilitresPerMinute, [](Extended V) { return V * 0.000001L * Sixtieth; }, [](Extended b) { return b * 1000000 * 60; }},
    {eftMillilitresPerHour, [](Extended V) { return V * 0.000001L * ThirtySixHundredth; }, [](Extended b) { return b * 1000000 * 3600; }},
    {eftKilolitresPerSecond, Same, Same},
    {eftKilolitresPerMinute, QEL_TIMES(Sixtieth), QEL_TIMES(60.0L)},
    {eftKilolitresPerHour, QEL_TIMES(ThirtySixHundredth), QEL_TIMES(3600.0L)},
    {eftKilolitresPerDay, QEL_TIMES(EightySixThousandFourHundredth), QEL_TIMES(86400.0L)},
    {eftGallonsUKPerSecond, QEL_TIMES(0.00454609L), QEL_OVER(0.00454609L)},
    {eftGallonsUKPerMinute, [](Extended V) { return V * 0.00454609L * Sixtieth; }, [](Extended b) { return b * 60 / 0.00454609L; }},
    {eftGallonsUKPerHour, [](Extended V) { return V * 0.00454609L * ThirtySixHundredth; }, [](Extended b) { return b * 3600 / 0.00454609L; }},
    {eftGallonsUKPerDay, [](Extended V) { return V * 0.00454609L * EightySixThousandFourHundredth; }, [](Extended b) { return b * 86400 / 0.00454609L; }},
    {eftGallonsUSPerSecond, QEL_TIMES(0.003785411784L), QEL_OVER(0.003785411784L)},
    {eftGallonsUSPerMinute, [](Extended V) { return V * 0.003785411784L * Sixtieth; }, [](Extended b) { return b * 60 / 0.003785411784L; }},
    {eftGallonsUSPerHour, [](Extended V) { return V * 0.003785411784L * ThirtySixHundredth; }, [](Extended b) { return b * 3600 / 0.003785411784L; }},
    {eftGallonsUSPerDay, [](Extended V) { return V * 0.003785411784L * EightySixThousandFourHundredth; }, [](Extended b) { return b * 86400 / 0.003785411784L; }},
    {eftMegaGallonsUKPerYear, [](Extended V) { return V * 4546.09L * EightySixThousandFourHundredth / 365; }, [](Extended b) { return b * 86400 * 365 / 4546.09L; }},
    {eftMegaGallonsUSPerYear, [](Extended V) { return V * 3785.411784L * EightySixThousandFourHundredth / 365; }, [](Extended b) { return b * 86400 * 365 / 3785.411784L; }},
    {eftFluidOuncesUKPerSecond, QEL_TIMES(0.0000284130625L), QEL_OVER(0.0000284130625L)},
    {eftFluidOuncesUKPerMinute, [](Extended V) { return V * 0.0000284130625L * Sixtieth; }, [](Extended b) { return b * 60 / 0.0000284130625L; }},
    {eftFluidOuncesUKPerHour, [](Extended V) { return V * 0.0000284130625L * ThirtySixHundredth; }, [](Extended b) { return b * 3600 / 0.0000284130625L; }},
    {eftFluidOuncesUSPerSecond, QEL_TIMES(0.0000295735295625L), QEL_OVER(0.0000295735295625L)},
    {eftFluidOuncesUSPerMinute, [](Extended V) { return V * 0.0000295735295625L * Sixtieth; }, [](Extended b) { return b * 60 / 0.0000295735295625L; }},
    {eftFluidOuncesUSPerHour, [](Extended V) { return V * 0.0000295735295625L * ThirtySixHundredth; }, [](Extended b) { return b * 3600 / 0.0000295735295625L; }},
    {eftCubicInchesPerSecond, QEL_TIMES(0.000016387064L), QEL_OVER(0.000016387064L)},
    {eftCubicInchesPerMinute, [](Extended V) { return V * 0.000016387064L * Sixtieth; }, [](Extended b) { return b * 60 / 0.000016387064L; }},
    {eftCubicInchesPerHour, [](Extended V) { return V * 0.000016387064L * ThirtySixHundredth; }, [](Extended b) { return b * 3600 / 0.000016387064L; }},
    {eftCubicFeetPerSecond, QEL_TIMES(0.028316846592L), QEL_OVER(0.028316846592L)},
    {eftCubicFeetPerMinute, [](Extended V) { return V * 0.028316846592L * Sixtieth; }, [](Extended b) { return b * 60 / 0.028316846592L; }},
    {eftCubicFeetPerHour, [](Extended V) { return V * 0.028316846592L * ThirtySixHundredth; }, [](Extended b) { return b * 3600 / 0.028316846592L; }},
    {eftCusec, QEL_TIMES(0.028316846592L), QEL_OVER(0.028316846592L)},
    {eftCubicYardsPerSecond, QEL_TIMES(CubicYard), QEL_OVER(CubicYard)},
    {eftCubicYardsPerMinute, [](Extended V) { return V * CubicYard * Sixtieth; }, [](Extended b) { return b * 60 / CubicYard; }},
    {eftCubicYardsPerHour, [](Extended V) { return V * CubicYard * ThirtySixHundredth; }, [](Extended b) { return b * 3600 / CubicYard; }},
    {eftAcreFeetPerDay, [](Extended V) { return V * 1233.48183754752L * EightySixThousandFourHundredth; }, [](Extended b) { return b * 86400 / 1233.48183754752L; }},
    {eftAcreFeetPerYear, [](Extended V) { return V * 1233.48183754752L * EightySixThousandFourHundredth / 365; }, [](Extended b) { return b * 86400 * 365 / 1233.48183754752L; }},
    {eftAcreInchesPerDay, [](Extended V) { return V * 102.79015312896L * EightySixThousandFourHundredth; }, [](Extended b) { return b * 86400 / 102.79015312896L; }},
    {eftBarrelsOilPerDay, [](Extended V) { return V * 0.158987294928L * EightySixThousandFourHundredth; }, [](Extended b) { return b * 86400 / 0.158987294928L; }},
};
// clang-format on
}  // namespace

// Passes FlowUnits and a new TQelFlowResources to the base, which takes ownership of the resources
// through the unique_ptr. The table has static storage and so outlives every instance. Mass flow
// is converted by a separate class with its own table based in kilograms per second.
TQelFlowConversion::TQelFlowConversion() : TQelMeasurementConversion(std::make_unique<TQelFlowResources>(), FlowUnits)
{
}
