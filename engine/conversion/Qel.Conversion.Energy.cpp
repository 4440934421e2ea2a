#include "Qel.Conversion.Energy.h"

#include "Qel.Resources.Conversion.Energy.h"

namespace {
// Constants written as a product or quotient, each computed once in extended precision.
// Per minute and per hour, as reciprocals of 60 and 3600 seconds.
constexpr Extended Sixtieth = Extended(1) / 60;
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
    {eetJoules, [](Extended V) { return V; }, [](Extended J) { return J; }},
    {eetMillijoules, [](Extended V) { return V * 0.001L; }, [](Extended J) { return J * 1000; }},
    {eetMicrojoules, [](Extended V) { return V * 0.000001L; }, [](Extended J) { return J * 1000000; }},
    {eetNanojoules, [](Extended V) { return V * 1e-9L; }, [](Extended J) { return J * 1e9L; }},
    {eetKilojoules, [](Extended V) { return V * 1000; }, [](Extended J) { return J * 0.001L; }},
    {eetMegajoules, [](Extended V) { return V * 1000000; }, [](Extended J) { return J * 0.000001L; }},
    {eetGigajoules, [](Extended V) { return V * 1e9L; }, [](Extended J) { return J * 1e-9L; }},
    {eetTerajoules, [](Extended V) { return V * 1e12L; }, [](Extended J) { return J * 1e-12L; }},
    {eetErgs, [](Extended V) { return V * 0.0000001L; }, [](Extended J) { return J * 1e7L; }},
    {eetFootPounds, [](Extended V) { return V * 1.3558179483314004L; },
     [](Extended J) { return J / 1.3558179483314004L; }},
    {eetFootPoundals, [](Extended V) { return V * 0.0421401100938048L; },
     [](Extended J) { return J / 0.0421401100938048L; }},
    {eetNewtonMetresEnergy, [](Extended V) { return V; }, [](Extended J) { return J; }},
    {eetKilogramMetresEnergy, [](Extended V) { return V * 9.80665L; }, [](Extended J) { return J / 9.80665L; }},
    {eetCaloriesTh, [](Extended V) { return V * 4.184L; }, [](Extended J) { return J / 4.184L; }},
    {eetCaloriesIT, [](Extended V) { return V * 4.1868L; }, [](Extended J) { return J / 4.1868L; }},
    {eetCaloriesMean, [](Extended V) { return V * 4.19002L; }, [](Extended J) { return J / 4.19002L; }},
    {eetCalories15C, [](Extended V) { return V * 4.1855L; }, [](Extended J) { return J / 4.1855L; }},
    {eetCalories20C, [](Extended V) { return V * 4.1819L; }, [](Extended J) { return J / 4.1819L; }},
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
    {eetBritishThermalUnitsMean, [](Extended V) { return V * 1055.87L; }, [](Extended J) { return J / 1055.87L; }},
    {eetBritishThermalUnits39F, [](Extended V) { return V * 1059.67L; }, [](Extended J) { return J / 1059.67L; }},
    {eetBritishThermalUnits59F, [](Extended V) { return V * 1054.804L; }, [](Extended J) { return J / 1054.804L; }},
    {eetBritishThermalUnits60F, [](Extended V) { return V * 1054.68L; }, [](Extended J) { return J / 1054.68L; }},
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
    {eetWattSeconds, [](Extended V) { return V; }, [](Extended J) { return J; }},
    {eetWattMinutes, [](Extended V) { return V * 60; }, [](Extended J) { return J * Sixtieth; }},
    {eetWattHours, [](Extended V) { return V * 3600; }, [](Extended J) { return J * ThirtySixHundredth; }},
    {eetWattYears, [](Extended V) { return V * 86400 * 365.2425L; },
     [](Extended J) { return J * EightySixThousandFourHundredth / 365.2425L; }},
    {eetKilowattSeconds, [](Extended V) { return V * 1000; }, [](Extended J) { return J * 0.001L; }},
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
    {eetRydbergs, [](Extended V) { return V * Rydberg; }, [](Extended J) { return J / Rydberg; }},
};
}  // namespace

TQelEnergyConversion::TQelEnergyConversion()
    : TQelMeasurementConversion(std::make_unique<TQelEnergyResources>(), EnergyUnits)
{
}
