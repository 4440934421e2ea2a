/*
 * Converts force through the newton. A table of 26 rows, one per TQelForce unit in enum order,
 * pairs a function taking a value into newtons with one taking newtons back. Row 0, the newton
 * itself, uses Same both ways. Factors built from two numbers are folded into extended-precision
 * constants or written as two-step lambdas. The constructor hands the table, with a new resources
 * object, to TQelMeasurementConversion.
 */
#include "Qel.Conversion.Force.h"

#include "Qel.Resources.Conversion.Force.h"

namespace {
// Constants written as a product or quotient, each computed once in extended precision.
constexpr Extended OunceForce = 0.028349523125L * 9.80665L;
// 2000 pounds-force at 4.4482216152605 N each, folded once: about 8896.443 N per short ton-force.
// This one constant serves both directions of the eftShortTonsForce row.
constexpr Extended ShortTonForce = 2000 * 4.4482216152605L;

// One row per unit, as in the unit table.
// clang-format off
const TQelUnitRow<TQelForce> ForceUnits[] = {
    {eftNewtons, Same, Same},
    {eftMillinewtons, QEL_TIMES(0.001L), QEL_TIMES(1000.0L)},
    {eftMicronewtons, QEL_TIMES(0.000001L), QEL_TIMES(1000000.0L)},
    {eftNanonewtons, QEL_TIMES(1e-9L), QEL_TIMES(1e9L)},
    {eftKilonewtons, QEL_TIMES(1000.0L), QEL_TIMES(0.001L)},
    {eftMeganewtons, QEL_TIMES(1000000.0L), QEL_TIMES(0.000001L)},
    {eftGiganewtons, QEL_TIMES(1e9L), QEL_TIMES(1e-9L)},
    {eftDynes, QEL_TIMES(0.00001L), QEL_TIMES(100000.0L)},
    {eftPoundals, QEL_TIMES(0.138254954376L), QEL_OVER(0.138254954376L)},
    {eftKilogramsForce, QEL_TIMES(9.80665L), QEL_OVER(9.80665L)},
    {eftKiloponds, QEL_TIMES(9.80665L), QEL_OVER(9.80665L)},
    {eftGramsForce, [](Extended V) { return V * 9.80665L * 0.001L; }, [](Extended base) { return base * 1000 / 9.80665L; }},
    {eftTonnesForce, [](Extended V) { return V * 9.80665L * 1000; }, [](Extended base) { return base * 0.001L / 9.80665L; }},
    {eftPoundsForce, QEL_TIMES(4.4482216152605L), QEL_OVER(4.4482216152605L)},
    {eftOuncesForce, QEL_TIMES(OunceForce), QEL_OVER(OunceForce)},
    {eftTonsForce, QEL_TIMES(9964.01641818352L), QEL_OVER(9964.01641818352L)},
    {eftShortTonsForce, QEL_TIMES(ShortTonForce), QEL_OVER(ShortTonForce)},
    {eftKilopoundsForce, [](Extended V) { return V * 4.4482216152605L * 1000; }, [](Extended base) { return base * 0.001L / 4.4482216152605L; }},
    {eftKipsForce, [](Extended V) { return V * 4.4482216152605L * 1000; }, [](Extended base) { return base * 0.001L / 4.4482216152605L; }},
    {eftJoulesPerMetre, Same, Same},
    {eftCrinals, QEL_TIMES(0.1L), QEL_TIMES(10.0L)},
    {eftAUForce, QEL_TIMES(8.2387225e-8L), QEL_OVER(8.2387225e-8L)},
    {eftFunals, QEL_TIMES(1000.0L), QEL_TIMES(0.001L)},
    {eftSthenes, QEL_TIMES(1000.0L), QEL_TIMES(0.001L)},
    {eftPiconewtons, QEL_TIMES(1e-12L), QEL_TIMES(1e12L)},
    {eftPonds, [](Extended V) { return V * 9.80665L * 0.001L; }, [](Extended base) { return base * 1000 / 9.80665L; }},
};
// clang-format on
}  // namespace

// Ownership of the new resources object moves into the base through the unique_ptr. The table is a
// namespace-scope array, so it lasts for the whole program.
TQelForceConversion::TQelForceConversion()
    : TQelMeasurementConversion(std::make_unique<TQelForceResources>(), ForceUnits)
{
}
