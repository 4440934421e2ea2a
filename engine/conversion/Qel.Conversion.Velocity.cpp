#include "Qel.Conversion.Velocity.h"

#include "Qel.Resources.Conversion.Velocity.h"

namespace {
// Constants written as a product or quotient, each computed once in extended precision.
constexpr Extended PerMinute = Extended(1) / 60;
constexpr Extended PerHour = Extended(1) / 3600;
constexpr Extended SpeedOfSound = Extended(1229) / 3.6L;

// One row per unit, as in the unit table.
// clang-format off
const TQelUnitRow<TQelVelocity> VelocityUnits[] = {
    {evtMetresPerSec, [](Extended V) { return V; }, [](Extended base) { return base; }},
    {evtMetresPerMin, [](Extended V) { return V * PerMinute; }, [](Extended base) { return base * 60; }},
    {evtMetresPerHr, [](Extended V) { return V * PerHour; }, [](Extended base) { return base * 3600; }},
    {evtCentimetresPerSec, [](Extended V) { return V * 0.01L; }, [](Extended base) { return base * 100; }},
    {evtCentimetresPerMin, [](Extended V) { return V * PerMinute * 0.01L; }, [](Extended base) { return base * 60 * 100; }},
    {evtCentimetresPerHr, [](Extended V) { return V * PerHour * 0.01L; }, [](Extended base) { return base * 3600 * 100; }},
    {evtMillimetresPerSec, [](Extended V) { return V * 0.001L; }, [](Extended base) { return base * 1000; }},
    {evtMillimetresPerMin, [](Extended V) { return V * PerMinute * 0.001L; }, [](Extended base) { return base * 60 * 1000; }},
    {evtMillimetresPerHr, [](Extended V) { return V * PerHour * 0.001L; }, [](Extended base) { return base * 3600 * 1000; }},
    {evtMicronsPerSec, [](Extended V) { return V * 0.000001L; }, [](Extended base) { return base * 1000000; }},
    {evtMicronsPerMicrosecond, [](Extended V) { return V; }, [](Extended base) { return base; }},
    {evtKilometresPerSec, [](Extended V) { return V * 1000; }, [](Extended base) { return base * 0.001L; }},
    {evtKilometresPerMin, [](Extended V) { return V * PerMinute * 1000; }, [](Extended base) { return base * 60 * 0.001L; }},
    {evtKilometresPerHr, [](Extended V) { return V * PerHour * 1000; }, [](Extended base) { return base * 3600 * 0.001L; }},
    {evtKPH, [](Extended V) { return V * PerHour * 1000; }, [](Extended base) { return base * 3600 * 0.001L; }},
    {evtFeetPerSec, [](Extended V) { return V * 0.3048L; }, [](Extended base) { return base / 0.3048L; }},
    {evtFeetPerMin, [](Extended V) { return V * PerMinute * 0.3048L; }, [](Extended base) { return base * 60 / 0.3048L; }},
    {evtFeetPerHr, [](Extended V) { return V * PerHour * 0.3048L; }, [](Extended base) { return base * 3600 / 0.3048L; }},
    {evtInchesPerSec, [](Extended V) { return V * 0.0254L; }, [](Extended base) { return base / 0.0254L; }},
    {evtInchesPerMin, [](Extended V) { return V * PerMinute * 0.0254L; }, [](Extended base) { return base * 60 / 0.0254L; }},
    {evtInchesPerHr, [](Extended V) { return V * PerHour * 0.0254L; }, [](Extended base) { return base * 3600 / 0.0254L; }},
    {evtMilesPerSec, [](Extended V) { return V * 1609.344L; }, [](Extended base) { return base / 1609.344L; }},
    {evtMilesPerMin, [](Extended V) { return V * PerMinute * 1609.344L; }, [](Extended base) { return base * 60 / 1609.344L; }},
    {evtMilesPerHr, [](Extended V) { return V * PerHour * 1609.344L; }, [](Extended base) { return base * 3600 / 1609.344L; }},
    {evtMPH, [](Extended V) { return V * PerHour * 1609.344L; }, [](Extended base) { return base * 3600 / 1609.344L; }},
    {evtKnotsUK, [](Extended V) { return V * PerHour * 1853.7936L; }, [](Extended base) { return base * 3600 / 1853.7936L; }},
    {evtKnotsUS, [](Extended V) { return V * PerHour * 1852; }, [](Extended base) { return base * 3600 / 1852; }},
    {evtSpeedOfLight, [](Extended V) { return V * 299792458; }, [](Extended base) { return base / 299792458; }},
    {evtSpeedOfSound, [](Extended V) { return V * SpeedOfSound; }, [](Extended base) { return base / SpeedOfSound; }},
    {evtMach, [](Extended V) { return V * SpeedOfSound; }, [](Extended base) { return base / SpeedOfSound; }},
};
// clang-format on
}  // namespace

TQelVelocityConversion::TQelVelocityConversion()
    : TQelMeasurementConversion(std::make_unique<TQelVelocityResources>(), VelocityUnits)
{
}
