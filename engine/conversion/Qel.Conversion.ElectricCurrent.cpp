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
    {ectAmps, Same, Same},
    {ectKiloamps, QEL_TIMES(1000.0L), QEL_TIMES(0.001L)},
    {ectMegaamps, QEL_TIMES(1000000.0L), QEL_TIMES(0.000001L)},
    {ectMilliamps, QEL_TIMES(0.001L), QEL_TIMES(1000.0L)},
    {ectMicroamps, QEL_TIMES(0.000001L), QEL_TIMES(1000000.0L)},
    {ectAbamps, QEL_TIMES(10.0L), QEL_TIMES(0.1L)},
    {ectBiots, QEL_TIMES(10.0L), QEL_TIMES(0.1L)},
    {ectEMUCurrent, QEL_TIMES(10.0L), QEL_TIMES(0.1L)},
    {ectStatamps, QEL_OVER(2997924580.0L), QEL_TIMES(2997924580.0L)},
    {ectESUCurrent, QEL_OVER(2997924580.0L), QEL_TIMES(2997924580.0L)},
    {ectCoulombsPerSecond, Same, Same},
    {ectCoulombsperMinute, QEL_TIMES(Sixtieth), QEL_TIMES(60.0L)},
    {ectCoulombsperHour, QEL_TIMES(ThirtySixHundredth), QEL_TIMES(3600.0L)},
};
}  // namespace

TQelElectricCurrentConversion::TQelElectricCurrentConversion()
    : TQelMeasurementConversion(std::make_unique<TQelElectricCurrentResources>(), ElectricCurrentUnits)
{
}
