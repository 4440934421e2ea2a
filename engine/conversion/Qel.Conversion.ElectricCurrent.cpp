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
    {ectKiloamps, Times<1000.0L>, Times<0.001L>},
    {ectMegaamps, Times<1000000.0L>, Times<0.000001L>},
    {ectMilliamps, Times<0.001L>, Times<1000.0L>},
    {ectMicroamps, Times<0.000001L>, Times<1000000.0L>},
    {ectAbamps, Times<10.0L>, Times<0.1L>},
    {ectBiots, Times<10.0L>, Times<0.1L>},
    {ectEMUCurrent, Times<10.0L>, Times<0.1L>},
    {ectStatamps, Over<2997924580.0L>, Times<2997924580.0L>},
    {ectESUCurrent, Over<2997924580.0L>, Times<2997924580.0L>},
    {ectCoulombsPerSecond, Same, Same},
    {ectCoulombsperMinute, Times<Sixtieth>, Times<60.0L>},
    {ectCoulombsperHour, Times<ThirtySixHundredth>, Times<3600.0L>},
};
}  // namespace

TQelElectricCurrentConversion::TQelElectricCurrentConversion()
    : TQelMeasurementConversion(std::make_unique<TQelElectricCurrentResources>(), ElectricCurrentUnits)
{
}
