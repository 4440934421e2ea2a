#include "Qel.Conversion.ElectricCurrent.h"

#include "Qel.Resources.Conversion.ElectricCurrent.h"

namespace {
// Constants written as a product or quotient, each computed once in extended precision.
// Per minute and per hour, as reciprocals of 60 and 3600 seconds.
constexpr Extended Sixtieth = Extended(1) / 60;
constexpr Extended ThirtySixHundredth = Extended(1) / 3600;

// Each unit's formulas as written, left to right, in extended precision; A is the value in
// amperes.
const TQelUnitRow<TQelElectricCurrent> ElectricCurrentUnits[] = {
    {ectAmps, [](Extended V) { return V; }, [](Extended A) { return A; }},
    {ectKiloamps, [](Extended V) { return V * 1000; }, [](Extended A) { return A * 0.001L; }},
    {ectMegaamps, [](Extended V) { return V * 1000000; }, [](Extended A) { return A * 0.000001L; }},
    {ectMilliamps, [](Extended V) { return V * 0.001L; }, [](Extended A) { return A * 1000; }},
    {ectMicroamps, [](Extended V) { return V * 0.000001L; }, [](Extended A) { return A * 1000000; }},
    {ectAbamps, [](Extended V) { return V * 10; }, [](Extended A) { return A * 0.1L; }},
    {ectBiots, [](Extended V) { return V * 10; }, [](Extended A) { return A * 0.1L; }},
    {ectEMUCurrent, [](Extended V) { return V * 10; }, [](Extended A) { return A * 0.1L; }},
    {ectStatamps, [](Extended V) { return V / 2997924580.0L; }, [](Extended A) { return A * 2997924580.0L; }},
    {ectESUCurrent, [](Extended V) { return V / 2997924580.0L; }, [](Extended A) { return A * 2997924580.0L; }},
    {ectCoulombsPerSecond, [](Extended V) { return V; }, [](Extended A) { return A; }},
    {ectCoulombsperMinute, [](Extended V) { return V * Sixtieth; }, [](Extended A) { return A * 60; }},
    {ectCoulombsperHour, [](Extended V) { return V * ThirtySixHundredth; }, [](Extended A) { return A * 3600; }},
};
}  // namespace

TQelElectricCurrentConversion::TQelElectricCurrentConversion()
    : TQelMeasurementConversion(std::make_unique<TQelElectricCurrentResources>(), ElectricCurrentUnits)
{
}
