#include "Qel.Conversion.Force.h"

#include "Qel.Resources.Conversion.Force.h"

namespace {
// Constants written as a product or quotient, each computed once in extended precision.
constexpr Extended OunceForce = 0.028349523125L * 9.80665L;
constexpr Extended ShortTonForce = 2000 * 4.4482216152605L;

// One row per unit, as in the unit table.
// clang-format off
const TQelUnitRow<TQelForce> ForceUnits[] = {
    {eftNewtons, [](Extended V) { return V; }, [](Extended base) { return base; }},
    {eftMillinewtons, [](Extended V) { return V * 0.001L; }, [](Extended base) { return base * 1000; }},
    {eftMicronewtons, [](Extended V) { return V * 0.000001L; }, [](Extended base) { return base * 1000000; }},
    {eftNanonewtons, [](Extended V) { return V * 1e-9L; }, [](Extended base) { return base * 1e9L; }},
    {eftKilonewtons, [](Extended V) { return V * 1000; }, [](Extended base) { return base * 0.001L; }},
    {eftMeganewtons, [](Extended V) { return V * 1000000; }, [](Extended base) { return base * 0.000001L; }},
    {eftGiganewtons, [](Extended V) { return V * 1e9L; }, [](Extended base) { return base * 1e-9L; }},
    {eftDynes, [](Extended V) { return V * 0.00001L; }, [](Extended base) { return base * 100000; }},
    {eftPoundals, [](Extended V) { return V * 0.138254954376L; }, [](Extended base) { return base / 0.138254954376L; }},
    {eftKilogramsForce, [](Extended V) { return V * 9.80665L; }, [](Extended base) { return base / 9.80665L; }},
    {eftKiloponds, [](Extended V) { return V * 9.80665L; }, [](Extended base) { return base / 9.80665L; }},
    {eftGramsForce, [](Extended V) { return V * 9.80665L * 0.001L; }, [](Extended base) { return base * 1000 / 9.80665L; }},
    {eftTonnesForce, [](Extended V) { return V * 9.80665L * 1000; }, [](Extended base) { return base * 0.001L / 9.80665L; }},
    {eftPoundsForce, [](Extended V) { return V * 4.4482216152605L; }, [](Extended base) { return base / 4.4482216152605L; }},
    {eftOuncesForce, [](Extended V) { return V * OunceForce; }, [](Extended base) { return base / OunceForce; }},
    {eftTonsForce, [](Extended V) { return V * 9964.01641818352L; }, [](Extended base) { return base / 9964.01641818352L; }},
    {eftShortTonsForce, [](Extended V) { return V * ShortTonForce; }, [](Extended base) { return base / ShortTonForce; }},
    {eftKilopoundsForce, [](Extended V) { return V * 4.4482216152605L * 1000; }, [](Extended base) { return base * 0.001L / 4.4482216152605L; }},
    {eftKipsForce, [](Extended V) { return V * 4.4482216152605L * 1000; }, [](Extended base) { return base * 0.001L / 4.4482216152605L; }},
    {eftJoulesPerMetre, [](Extended V) { return V; }, [](Extended base) { return base; }},
    {eftCrinals, [](Extended V) { return V * 0.1L; }, [](Extended base) { return base * 10; }},
    {eftAUForce, [](Extended V) { return V * 8.2387225e-8L; }, [](Extended base) { return base / 8.2387225e-8L; }},
    {eftFunals, [](Extended V) { return V * 1000; }, [](Extended base) { return base * 0.001L; }},
    {eftSthenes, [](Extended V) { return V * 1000; }, [](Extended base) { return base * 0.001L; }},
    {eftPiconewtons, [](Extended V) { return V * 1e-12L; }, [](Extended base) { return base * 1e12L; }},
    {eftPonds, [](Extended V) { return V * 9.80665L * 0.001L; }, [](Extended base) { return base * 1000 / 9.80665L; }},
};
// clang-format on
}  // namespace

TQelForceConversion::TQelForceConversion()
    : TQelMeasurementConversion(std::make_unique<TQelForceResources>(), ForceUnits)
{
}
