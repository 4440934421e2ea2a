/*
 * Gives each pressure unit a pair of formulas, from a value in the unit to pascals and from
 * pascals back, and hands the table to the shared measurement conversion so any two units convert
 * through the pascal. The formulas apply their factors left to right in extended precision.
 * Factors made of several figures are constants built from the standard atmosphere, standard
 * gravity 9.80665 and the pound-force in newtons. Some units share a factor, such as the torr and
 * the millimetre of mercury, or kilograms per square metre and millimetres of water.
 */
#include "Qel.Conversion.Pressure.h"

#include "Qel.Resources.Conversion.Pressure.h"

namespace {
// Constants written as a product or quotient, each computed once in extended precision.
// A 760th of the standard atmosphere, also the millimetre of mercury.
constexpr Extended Torr = Extended(101325) / 760;
// 25.4 millimetres of mercury.
constexpr Extended InchOfMercury = Extended(101325) / 760 * 25.4L;
// Water columns: 9806.65 pascals per metre.
constexpr Extended InchOfWater = 9806.65L * 0.0254L;
// Each water column is 9806.65 Pa per metre times its height in metres: an inch is ≈ 249.089 Pa
// and a foot ≈ 2989.067 Pa.
constexpr Extended FootOfWater = 9806.65L * 0.3048L;
// Written as 9.80665 × 1000 rather than the literal 9806.65 above; both are 9806.65 Pa up to
// rounding in the last bits.
constexpr Extended MetreOfWater = 9.80665L * 1000;
// Sea water is 1.025 times as dense.
constexpr Extended FootOfSeaWater = 9806.65L * 1.025L * 0.3048L;
// 9806.65 × 1.025 = 10051.81625 Pa per metre of sea water; the foot above is the same product
// times 0.3048, ≈ 3063.79 Pa.
constexpr Extended MetreOfSeaWater = 9806.65L * 1.025L;
// Pound-force (4.4482216152605 N) per square inch and yard; per square foot as the foot-pound per
// cubic foot.
constexpr Extended PoundPerSqInch = 4.4482216152605L / 0.00064516L;
// The foot-pound over the cubic foot equals the pound-force over the square foot:
// 1.3558179483314004 / 0.028316846592 ≈ 47.880 Pa.
constexpr Extended PoundPerSqFoot = 1.3558179483314004L / 0.028316846592L;
// ≈ 5.320 Pa; the square inch above gives ≈ 6894.757 Pa.
constexpr Extended PoundPerSqYard = 4.4482216152605L / 0.83612736L;
// Short (2000) and long (2240) tons-force per square foot or inch.
constexpr Extended ShortTonPerSqFoot = Extended(2000) * 4.4482216152605L / 0.09290304L;
// 2000 × 6894.757 ≈ 13.79 MPa, 144 times the square-foot figure of ≈ 95760.5 Pa.
constexpr Extended ShortTonPerSqInch = Extended(2000) * 4.4482216152605L / 0.00064516L;
constexpr Extended LongTonPerSqFoot = Extended(2240) * 4.4482216152605L / 0.09290304L;
// ≈ 15.44 MPa; the eptTons rows use these long-ton constants.
constexpr Extended LongTonPerSqInch = Extended(2240) * 4.4482216152605L / 0.00064516L;
// Ounce-force per square foot or yard.
constexpr Extended OuncePerSqFoot = 4.4482216152605L / 16 / 0.09290304L;
// A sixteenth of the pound figures: ≈ 2.9925 Pa per square foot and ≈ 0.3325 Pa per square yard.
constexpr Extended OuncePerSqYard = 4.4482216152605L / 16 / 0.83612736L;

// Each unit's formulas as written, left to right, in extended precision; Pa is the value in
// pascals.
const TQelUnitRow<TQelPressure> PressureUnits[] = {
    {eptPascals, Same, Same},
    {eptHectopascals, QEL_TIMES(100.0L), QEL_TIMES(0.01L)},
    {eptKilopascals, QEL_TIMES(1000.0L), QEL_TIMES(0.001L)},
    {eptMegapascals, QEL_TIMES(1000000.0L), QEL_TIMES(0.000001L)},
    {eptGigapascals, QEL_TIMES(1e9L), QEL_TIMES(1e-9L)},
    {eptBars, QEL_TIMES(100000.0L), QEL_TIMES(0.00001L)},
    {eptMillibars, QEL_TIMES(100.0L), QEL_TIMES(0.01L)},
    {eptHectobars, QEL_TIMES(1e7L), QEL_TIMES(0.0000001L)},
    {eptAtmospheres, QEL_TIMES(101325.0L), QEL_OVER(101325.0L)},
    {eptTorrs, QEL_TIMES(Torr), QEL_OVER(Torr)},
    {eptMillimetresOfMercury0C, QEL_TIMES(Torr), QEL_OVER(Torr)},
    {eptCentimetresOfMercury0C, [](Extended V) { return V * Torr * 10; }, [](Extended Pa) { return Pa * 0.1L / Torr; }},
    {eptInchesOfMercury0C, [](Extended V) { return V * InchOfMercury; },
     [](Extended Pa) { return Pa / InchOfMercury; }},
    {eptInchesOfWater4C, QEL_TIMES(InchOfWater), QEL_OVER(InchOfWater)},
    {eptFeetOfWater4C, QEL_TIMES(FootOfWater), QEL_OVER(FootOfWater)},
    {eptMillimetresOfWater4C, QEL_TIMES(9.80665L), QEL_OVER(9.80665L)},
    {eptCentimetresOfWater4C, QEL_TIMES(98.0665L), QEL_OVER(98.0665L)},
    {eptMetresOfWater4C, QEL_TIMES(MetreOfWater), QEL_OVER(MetreOfWater)},
    {eptFeetOfSeaWater, QEL_TIMES(FootOfSeaWater), QEL_OVER(FootOfSeaWater)},
    {eptMetresOfSeaWater, [](Extended V) { return V * MetreOfSeaWater; },
     [](Extended Pa) { return Pa / MetreOfSeaWater; }},
    {eptKilogramsPerSqMetre, QEL_TIMES(9.80665L), QEL_OVER(9.80665L)},
    {eptKilogramsPerSqCentimetre, [](Extended V) { return V * 9.80665L * 10000; },
     [](Extended Pa) { return Pa * 0.0001L / 9.80665L; }},
    {eptGramsPerSqMetre, [](Extended V) { return V * 9.80665L * 0.001L; },
     [](Extended Pa) { return Pa * 1000 / 9.80665L; }},
    {eptGramsPerSqCentimetre, [](Extended V) { return V * 9.80665L * 10; },
     [](Extended Pa) { return Pa * 0.1L / 9.80665L; }},
    {eptTonnesPerSqMetre, [](Extended V) { return V * 9.80665L * 1000; },
     [](Extended Pa) { return Pa * 0.001L / 9.80665L; }},
    {eptTonnesPerSqCentimetre, [](Extended V) { return V * 9.80665L * 1e7L; },
     [](Extended Pa) { return Pa * 0.0000001L / 9.80665L; }},
    {eptNewtonsPerSqMetre, Same, Same},
    {eptNanonewtonsPerSqMicron, QEL_TIMES(1000.0L), QEL_TIMES(0.001L)},
    {eptBaryes, QEL_TIMES(0.1L), QEL_TIMES(10.0L)},
    {eptDynesPerSqCentimetre, QEL_TIMES(0.1L), QEL_TIMES(10.0L)},
    {eptDynesPerSqMetre, QEL_TIMES(0.00001L), QEL_TIMES(100000.0L)},
    {eptPoundsPerSqInch, [](Extended V) { return V * PoundPerSqInch; },
     [](Extended Pa) { return Pa / PoundPerSqInch; }},
    {eptPSI, QEL_TIMES(PoundPerSqInch), QEL_OVER(PoundPerSqInch)},
    {eptPoundsPerSqFoot, [](Extended V) { return V * PoundPerSqFoot; },
     [](Extended Pa) { return Pa / PoundPerSqFoot; }},
    {eptPoundsPerSqYard, [](Extended V) { return V * PoundPerSqYard; },
     [](Extended Pa) { return Pa / PoundPerSqYard; }},
    {eptShortTonsPerSqFoot, [](Extended V) { return V * ShortTonPerSqFoot; },
     [](Extended Pa) { return Pa / ShortTonPerSqFoot; }},
    {eptShortTonsPerSqInch, [](Extended V) { return V * ShortTonPerSqInch; },
     [](Extended Pa) { return Pa / ShortTonPerSqInch; }},
    {eptTonsPerSqFoot, [](Extended V) { return V * LongTonPerSqFoot; },
     [](Extended Pa) { return Pa / LongTonPerSqFoot; }},
    {eptTonsPerSqInch, [](Extended V) { return V * LongTonPerSqInch; },
     [](Extended Pa) { return Pa / LongTonPerSqInch; }},
    {eptOuncesPerSqFoot, [](Extended V) { return V * OuncePerSqFoot; },
     [](Extended Pa) { return Pa / OuncePerSqFoot; }},
    {eptOuncesPerSqYard, [](Extended V) { return V * OuncePerSqYard; },
     [](Extended Pa) { return Pa / OuncePerSqYard; }},
};
}  // namespace

// Passes the base the pressure resources, as a unique_ptr it takes over, and the PressureUnits
// table. Traced through the rows, one torr is 101325 / 760 ≈ 133.3224 Pa, so an atmosphere is 760
// torr. One bar, 100000 Pa, is about 14.504 psi.
TQelPressureConversion::TQelPressureConversion()
    : TQelMeasurementConversion(std::make_unique<TQelPressureResources>(), PressureUnits)
{
}
