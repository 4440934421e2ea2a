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
    {evtMetresPerSec, Same, Same},
    {evtMetresPerMin, Times<PerMinute>, Times<60.0L>},
    {evtMetresPerHr, Times<PerHour>, Times<3600.0L>},
    {evtCentimetresPerSec, Times<0.01L>, Times<100.0L>},
    {evtCentimetresPerMin, [](Extended V) { return V * PerMinute * 0.01L; }, [](Extended base) { return base * 60 * 100; }},
    {evtCentimetresPerHr, [](Extended V) { return V * PerHour * 0.01L; }, [](Extended base) { return base * 3600 * 100; }},
    {evtMillimetresPerSec, Times<0.001L>, Times<1000.0L>},
    {evtMillimetresPerMin, [](Extended V) { return V * PerMinute * 0.001L; }, [](Extended base) { return base * 60 * 1000; }},
    {evtMillimetresPerHr, [](Extended V) { return V * PerHour * 0.001L; }, [](Extended base) { return base * 3600 * 1000; }},
    {evtMicronsPerSec, Times<0.000001L>, Times<1000000.0L>},
    {evtMicronsPerMicrosecond, Same, Same},
    {evtKilometresPerSec, Times<1000.0L>, Times<0.001L>},
    {evtKilometresPerMin, [](Extended V) { return V * PerMinute * 1000; }, [](Extended base) { return base * 60 * 0.001L; }},
    {evtKilometresPerHr, [](Extended V) { return V * PerHour * 1000; }, [](Extended base) { return base * 3600 * 0.001L; }},
    {evtKPH, [](Extended V) { return V * PerHour * 1000; }, [](Extended base) { return base * 3600 * 0.001L; }},
    {evtFeetPerSec, Times<0.3048L>, Over<0.3048L>},
    {evtFeetPerMin, [](Extended V) { return V * PerMinute * 0.3048L; }, [](Extended base) { return base * 60 / 0.3048L; }},
    {evtFeetPerHr, [](Extended V) { return V * PerHour * 0.3048L; }, [](Extended base) { return base * 3600 / 0.3048L; }},
    {evtInchesPerSec, Times<0.0254L>, Over<0.0254L>},
    {evtInchesPerMin, [](Extended V) { return V * PerMinute * 0.0254L; }, [](Extended base) { return base * 60 / 0.0254L; }},
    {evtInchesPerHr, [](Extended V) { return V * PerHour * 0.0254L; }, [](Extended base) { return base * 3600 / 0.0254L; }},
    {evtMilesPerSec, Times<1609.344L>, Over<1609.344L>},
    {evtMilesPerMin, [](Extended V) { return V * PerMinute * 1609.344L; }, [](Extended base) { return base * 60 / 1609.344L; }},
    {evtMilesPerHr, [](Extended V) { return V * PerHour * 1609.344L; }, [](Extended base) { return base * 3600 / 1609.344L; }},
    {evtMPH, [](Extended V) { return V * PerHour * 1609.344L; }, [](Extended base) { return base * 3600 / 1609.344L; }},
    {evtKnotsUK, [](Extended V) { return V * PerHour * 1853.7936L; }, [](Extended base) { return base * 3600 / 1853.7936L; }},
    {evtKnotsUS, [](Extended V) { return V * PerHour * 1852; }, [](Extended base) { return base * 3600 / 1852; }},
    {evtSpeedOfLight, Times<299792458.0L>, Over<299792458.0L>},
    {evtSpeedOfSound, Times<SpeedOfSound>, Over<SpeedOfSound>},
    {evtMach, Times<SpeedOfSound>, Over<SpeedOfSound>},
};
// clang-format on
}  // namespace

TQelVelocityConversion::TQelVelocityConversion()
    : TQelMeasurementConversion(std::make_unique<TQelVelocityResources>(), VelocityUnits)
{
}
