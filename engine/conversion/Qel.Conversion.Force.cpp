#include "Qel.Conversion.Force.h"

#include "Qel.Resources.Conversion.Force.h"

namespace {
// Constants written as a product or quotient, each computed once in extended precision.
constexpr Extended OunceForce = 0.028349523125L * 9.80665L;
constexpr Extended ShortTonForce = 2000 * 4.4482216152605L;

// One row per unit, as in the unit table.
// clang-format off
const TQelUnitRow<TQelForce> ForceUnits[] = {
    {eftNewtons, Same, Same},
    {eftMillinewtons, Times<0.001L>, Times<1000.0L>},
    {eftMicronewtons, Times<0.000001L>, Times<1000000.0L>},
    {eftNanonewtons, Times<1e-9L>, Times<1e9L>},
    {eftKilonewtons, Times<1000.0L>, Times<0.001L>},
    {eftMeganewtons, Times<1000000.0L>, Times<0.000001L>},
    {eftGiganewtons, Times<1e9L>, Times<1e-9L>},
    {eftDynes, Times<0.00001L>, Times<100000.0L>},
    {eftPoundals, Times<0.138254954376L>, Over<0.138254954376L>},
    {eftKilogramsForce, Times<9.80665L>, Over<9.80665L>},
    {eftKiloponds, Times<9.80665L>, Over<9.80665L>},
    {eftGramsForce, [](Extended V) { return V * 9.80665L * 0.001L; }, [](Extended base) { return base * 1000 / 9.80665L; }},
    {eftTonnesForce, [](Extended V) { return V * 9.80665L * 1000; }, [](Extended base) { return base * 0.001L / 9.80665L; }},
    {eftPoundsForce, Times<4.4482216152605L>, Over<4.4482216152605L>},
    {eftOuncesForce, Times<OunceForce>, Over<OunceForce>},
    {eftTonsForce, Times<9964.01641818352L>, Over<9964.01641818352L>},
    {eftShortTonsForce, Times<ShortTonForce>, Over<ShortTonForce>},
    {eftKilopoundsForce, [](Extended V) { return V * 4.4482216152605L * 1000; }, [](Extended base) { return base * 0.001L / 4.4482216152605L; }},
    {eftKipsForce, [](Extended V) { return V * 4.4482216152605L * 1000; }, [](Extended base) { return base * 0.001L / 4.4482216152605L; }},
    {eftJoulesPerMetre, Same, Same},
    {eftCrinals, Times<0.1L>, Times<10.0L>},
    {eftAUForce, Times<8.2387225e-8L>, Over<8.2387225e-8L>},
    {eftFunals, Times<1000.0L>, Times<0.001L>},
    {eftSthenes, Times<1000.0L>, Times<0.001L>},
    {eftPiconewtons, Times<1e-12L>, Times<1e12L>},
    {eftPonds, [](Extended V) { return V * 9.80665L * 0.001L; }, [](Extended base) { return base * 1000 / 9.80665L; }},
};
// clang-format on
}  // namespace

TQelForceConversion::TQelForceConversion()
    : TQelMeasurementConversion(std::make_unique<TQelForceResources>(), ForceUnits)
{
}
