/*
 * Converts energy values between units by way of the joule. Each row of EnergyUnits pairs a unit
 * with two formulas: the first takes a value in that unit to joules, the second takes joules back
 * to that unit. The constructor hands this table and a resources object to
 * TQelMeasurementConversion. Composite units such as kilocalories, therms, kilowatt hours and
 * kilo-electronvolts keep their factors as separate terms instead of one folded constant, so each
 * row reads as the product its unit is defined by. Divisions by 60, 3600 and 86400 seconds appear
 * as multiplications by reciprocals computed once in extended precision.
 */
#include "Qel.Conversion.Energy.h"

#include "Qel.Resources.Conversion.Energy.h"

namespace {
// Constants written as a product or quotient, each computed once in extended precision.
// Per minute and per hour, as reciprocals of 60 and 3600 seconds.
constexpr Extended Sixtieth = Extended(1) / 60;
// The joules-to-unit direction of every hour-based row (watt, kilowatt and horsepower hours)
// multiplies by this reciprocal, while the unit-to-joules direction multiplies by 3600 itself. For
// 2 kilowatt hours: 2 × 3600 × 1000 = 7,200,000 J, and back, 7,200,000 × 0.001 ×
// ThirtySixHundredth gives 2 up to rounding. The round trip is not guaranteed to be bit-exact,
// because 1/3600 has no exact binary form.
constexpr Extended ThirtySixHundredth = Extended(1) / 3600;
// Per day (86400 seconds); a watt year is a mean Gregorian year of 365.2425 days.
constexpr Extended EightySixThousandFourHundredth = Extended(1) / 86400;
// A horsepower second: 550 foot-pounds.
constexpr Extended HorsepowerSecond = Extended(550) * 1.3558179483314004L;
// The Rydberg constant times Planck's constant times the speed of light.
constexpr Extended Rydberg = 10973731.568539L * 6.62606957e-34L * 299792458;

// Each unit's formulas as written, left to right, in extended precision; J is the value in
// joules.
const TQelUnitRow<TQelEnergy> EnergyUnits[] = {
    {eetJoules, Same, Same},
    {eetMillijoules, QEL_TIMES(0.001L), QEL_TIMES(1000.0L)},
    {eetMicrojoules, QEL_TIMES(0.000001L), QEL_TIMES(1000000.0L)},
    {eetNanojoules, QEL_TIMES(1e-9L), QEL_TIMES(1e9L)},
    {eetKilojoules, QEL_TIMES(1000.0L), QEL_TIMES(0.001L)},
    {eetMegajoules, QEL_TIMES(1000000.0L), QEL_TIMES(0.000001L)},
    {eetGigajoules, QEL_TIMES(1e9L), QEL_TIMES(1e-9L)},
    {eetTerajoules, QEL_TIMES(1e12L), QEL_TIMES(1e-12L)},
    {eetErgs, QEL_TIMES(0.0000001L), QEL_TIMES(1e7L)},
    {eetFootPounds, [](Extended V) { return V * 1.3558179483314004L; },
     [](Extended J) { return J / 1.3558179483314004L; }},
    {eetFootPoundals, [](Extended V) { return V * 0.0421401100938048L; },
     [](Extended J) { return J / 0.0421401100938048L; }},
    {eetNewtonMetresEnergy, Same, Same},
    {eetKilogramMetresEnergy, QEL_TIMES(9.80665L), QEL_OVER(9.80665L)},
    {eetCaloriesTh, QEL_TIMES(4.184L), QEL_OVER(4.184L)},
    {eetCaloriesIT, QEL_TIMES(4.1868L), QEL_OVER(4.1868L)},
    {eetCaloriesMean, QEL_TIMES(4.19002L), QEL_OVER(4.19002L)},
    {eetCalories15C, QEL_TIMES(4.1855L), QEL_OVER(4.1855L)},
    {eetCalories20C, QEL_TIMES(4.1819L), QEL_OVER(4.1819L)},
    {eetKilocaloriesTh, [](Extended V) { return V * 4.184L * 1000; }, [](Extended J) { return J * 0.001L / 4.184L; }},
    {eetKilocaloriesIT, [](Extended V) { return V * 4.1868L * 1000; }, [](Extended J) { return J * 0.001L / 4.1868L; }},
    {eetKilocaloriesMean, [](Extended V) { return V * 4.19002L * 1000; },
     [](Extended J) { return J * 0.001L / 4.19002L; }},
    {eetKilocalories15C, [](Extended V) { return V * 4.1855L * 1000; },
     [](Extended J) { return J * 0.001L / 4.1855L; }},
    {eetKilocalories20C, [](Extended V) { return V * 4.1819L * 1000; },
     [](Extended J) { return J * 0.001L / 4.1819L; }},
    {eetBritishThermalUnitsTh, [](Extended V) { return V * 1054.35026444L; },
     [](Extended J) { return J / 1054.35026444L; }},
    {eetBritishThermalUnitsIT, [](Extended V) { return V * 1055.05585262L; },
     [](Extended J) { return J / 1055.05585262L; }},
    {eetBritishThermalUnitsMean, QEL_TIMES(1055.87L), QEL_OVER(1055.87L)},
    {eetBritishThermalUnits39F, QEL_TIMES(1059.67L), QEL_OVER(1059.67L)},
    {eetBritishThermalUnits59F, QEL_TIMES(1054.804L), QEL_OVER(1054.804L)},
    {eetBritishThermalUnits60F, QEL_TIMES(1054.68L), QEL_OVER(1054.68L)},
    {eetThermsTh, [](Extended V) { return V * 1054.35026444L * 100000; },
     [](Extended J) { return J * 0.00001L / 1054.35026444L; }},
    {eetThermsIT, [](Extended V) { return V * 1055.05585262L * 100000; },
     [](Extended J) { return J * 0.00001L / 1055.05585262L; }},
    {eetThermsMean, [](Extended V) { return V * 1055.87L * 100000; },
     [](Extended J) { return J * 0.00001L / 1055.87L; }},
    {eetTherms39F, [](Extended V) { return V * 1059.67L * 100000; },
     [](Extended J) { return J * 0.00001L / 1059.67L; }},
    {eetTherms59F, [](Extended V) { return V * 1054.804L * 100000; },
     [](Extended J) { return J * 0.00001L / 1054.804L; }},
    {eetTherms60F, [](Extended V) { return V * 1054.68L * 100000; },
     [](Extended J) { return J * 0.00001L / 1054.68L; }},
    {eetThermies, [](Extended V) { return V * 4.1855L * 1000000; }, [](Extended J) { return J * 0.000001L / 4.1855L; }},
    {eetWattSeconds, Same, Same},
    {eetWattMinutes, QEL_TIMES(60.0L), QEL_TIMES(Sixtieth)},
    {eetWattHours, QEL_TIMES(3600.0L), QEL_TIMES(ThirtySixHundredth)},
    {eetWattYears, [](Extended V) { return V * 86400 * 365.2425L; },
     [](Extended J) { return J * EightySixThousandFourHundredth / 365.2425L; }},
    {eetKilowattSeconds, QEL_TIMES(1000.0L), QEL_TIMES(0.001L)},
    {eetKilowattMinutes, [](Extended V) { return V * 60 * 1000; }, [](Extended J) { return J * 0.001L * Sixtieth; }},
    {eetKilowattHours, [](Extended V) { return V * 3600 * 1000; },
     [](Extended J) { return J * 0.001L * ThirtySixHundredth; }},
    {eetElectronVolts, [](Extended V) { return V * 1.602176565e-19L; },
     [](Extended J) { return J / 1.602176565e-19L; }},
    {eetKiloElectronVolts, [](Extended V) { return V * 1.602176565e-19L * 1000; },
     [](Extended J) { return J * 0.001L / 1.602176565e-19L; }},
    {eetMegaElectronVolts, [](Extended V) { return V * 1.602176565e-19L * 1000000; },
     [](Extended J) { return J * 0.000001L / 1.602176565e-19L; }},
    {eetGigaElectronVolts, [](Extended V) { return V * 1.602176565e-19L * 1e9L; },
     [](Extended J) { return J * 1e-9L / 1.602176565e-19L; }},
    {eetHorsepowerSeconds, [](Extended V) { return V * HorsepowerSecond; },
     [](Extended J) { return J / HorsepowerSecond; }},
    {eetHorsepowerMinutes, [](Extended V) { return V * 60 * HorsepowerSecond; },
     [](Extended J) { return J * Sixtieth / HorsepowerSecond; }},
    {eetHorsepowerHours, [](Extended V) { return V * 3600 * HorsepowerSecond; },
     [](Extended J) { return J * ThirtySixHundredth / HorsepowerSecond; }},
    {eetRydbergs, QEL_TIMES(Rydberg), QEL_OVER(Rydberg)},
};
}  // namespace

// Passes the unit table and a newly made resources object to the base. The unique_ptr moves
// ownership of the resources into the base. EnergyUnits has static storage, so the table stays
// valid for as long as any instance exists. The body is empty because each unit's behaviour is
// carried entirely by its row.
TQelEnergyConversion::TQelEnergyConversion()
    : TQelMeasurementConversion(std::make_unique<TQelEnergyResources>(), EnergyUnits)
{
}
