/*
 * Holds the velocity unit table. Each row pairs a unit with a formula into metres per second and
 * one back out. The constructor hands the table and the velocity names to the generic measurement
 * converter, which runs every Set and Get through it. For example, 60 mph becomes 60 × (1/3600) ×
 * 1609.344 = 26.8224 m/s and returns as 26.8224 × 3600 / 1609.344.
 */
#include "Qel.Conversion.Velocity.h"

#include "Qel.Resources.Conversion.Velocity.h"

namespace {
// Constants written as a product or quotient, each computed once in extended precision.
constexpr Extended PerMinute = Extended(1) / 60;
// Dividing once keeps every per-minute and per-hour row on the same extended value. For kilometres
// per hour, 36 × PerHour × 1000 gives 10 m/s, and 10 × 3600 × 0.001 returns 36. The KPH row
// repeats this pair exactly, as MPH repeats miles per hour.
constexpr Extended PerHour = Extended(1) / 3600;
// 1229 / 3.6 is about 341.389 m/s. The speed-of-sound and Mach rows both use it, so one of either
// gives the same number of metres per second.
constexpr Extended SpeedOfSound = Extended(1229) / 3.6L;

// One row per unit, as in the unit table.
// clang-format off
const TQelUnitRow<TQelVelocity> VelocityUnits[] = {
    {evtMetresPerSec, Same, Same},
    {evtMetresPerMin, QEL_TIMES(PerMinute), QEL_TIMES(60.0L)},
    {evtMetresPerHr, QEL_TIMES(PerHour), QEL_TIMES(3600.0L)},
    {evtCentimetresPerSec, QEL_TIMES(0.01L), QEL_TIMES(100.0L)},
    {evtCentimetresPerMin, [](Extended V) { return V * PerMinute * 0.01L; }, [](Extended base) { return base * 60 * 100; }},
    {evtCentimetresPerHr, [](Extended V) { return V * PerHour * 0.01L; }, [](Extended base) { return base * 3600 * 100; }},
    {evtMillimetresPerSec, QEL_TIMES(0.001L), QEL_TIMES(1000.0L)},
    {evtMillimetresPerMin, [](Extended V) { return V * PerMinute * 0.001L; }, [](Extended base) { return base * 60 * 1000; }},
    {evtMillimetresPerHr, [](Extended V) { return V * PerHour * 0.001L; }, [](Extended base) { return base * 3600 * 1000; }},
    {evtMicronsPerSec, QEL_TIMES(0.000001L), QEL_TIMES(1000000.0L)},
    {evtMicronsPerMicrosecond, Same, Same},
    {evtKilometresPerSec, QEL_TIMES(1000.0L), QEL_TIMES(0.001L)},
    {evtKilometresPerMin, [](Extended V) { return V * PerMinute * 1000; }, [](Extended base) { return base * 60 * 0.001L; }},
    {evtKilometresPerHr, [](Extended V) { return V * PerHour * 1000; }, [](Extended base) { return base * 3600 * 0.001L; }},
    {evtKPH, [](Extended V) { return V * PerHour * 1000; }, [](Extended base) { return base * 3600 * 0.001L; }},
    {evtFeetPerSec, QEL_TIMES(0.3048L), QEL_OVER(0.3048L)},
    {evtFeetPerMin, [](Extended V) { return V * PerMinute * 0.3048L; }, [](Extended base) { return base * 60 / 0.3048L; }},
    {evtFeetPerHr, [](Extended V) { return V * PerHour * 0.3048L; }, [](Extended base) { return base * 3600 / 0.3048L; }},
    {evtInchesPerSec, QEL_TIMES(0.0254L), QEL_OVER(0.0254L)},
    {evtInchesPerMin, [](Extended V) { return V * PerMinute * 0.0254L; }, [](Extended base) { return base * 60 / 0.0254L; }},
    {evtInchesPerHr, [](Extended V) { return V * PerHour * 0.0254L; }, [](Extended base) { return base * 3600 / 0.0254L; }},
    {evtMilesPerSec, QEL_TIMES(1609.344L), QEL_OVER(1609.344L)},
    {evtMilesPerMin, [](Extended V) { return V * PerMinute * 1609.344L; }, [](Extended base) { return base * 60 / 1609.344L; }},
    {evtMilesPerHr, [](Extended V) { return V * PerHour * 1609.344L; }, [](Extended base) { return base * 3600 / 1609.344L; }},
    {evtMPH, [](Extended V) { return V * PerHour * 1609.344L; }, [](Extended base) { return base * 3600 / 1609.344L; }},
    {evtKnotsUK, [](Extended V) { return V * PerHour * 1853.7936L; }, [](Extended base) { return base * 3600 / 1853.7936L; }},
    {evtKnotsUS, [](Extended V) { return V * PerHour * 1852; }, [](Extended base) { return base * 3600 / 1852; }},
    {evtSpeedOfLight, QEL_TIMES(299792458.0L), QEL_OVER(299792458.0L)},
    {evtSpeedOfSound, QEL_TIMES(SpeedOfSound), QEL_OVER(SpeedOfSound)},
    {evtMach, QEL_TIMES(SpeedOfSound), QEL_OVER(SpeedOfSound)},
};
// clang-format on
}  // namespace

// The resources are moved into the base, which owns them and reads unit names and abbreviations
// from them; the row table is static, so it outlives every converter.
TQelVelocityConversion::TQelVelocityConversion()
    : TQelMeasurementConversion(std::make_unique<TQelVelocityResources>(), VelocityUnits)
{
}
