#include "Qel.Conversion.ElectricCharge.h"

#include "Qel.Resources.Conversion.ElectricCharge.h"

namespace {
// Constants written as a product or quotient, each computed once in extended precision.
// Per minute and per hour, as reciprocals of 60 and 3600 seconds.
constexpr Extended Sixtieth = Extended(1) / 60;
constexpr Extended ThirtySixHundredth = Extended(1) / 3600;
// The elementary charge times the Avogadro constant.
constexpr Extended Faraday = 1.602176565e-19L * 6.02214129e23L;

// Each unit's formulas as written, left to right, in extended precision; C is the value in
// coulombs.
const TQelUnitRow<TQelElectricCharge> ElectricChargeUnits[] = {
    {eetCoulombs, Same, Same},
    {eetKilocoulombs, QEL_TIMES(1000.0L), QEL_TIMES(0.001L)},
    {eetMegacoulombs, QEL_TIMES(1000000.0L), QEL_TIMES(0.000001L)},
    {eetMillicoulombs, QEL_TIMES(0.001L), QEL_TIMES(1000.0L)},
    {eetMicrocoulombs, QEL_TIMES(0.000001L), QEL_TIMES(1000000.0L)},
    {eetAbcoulombs, QEL_TIMES(10.0L), QEL_TIMES(0.1L)},
    {eetEMUCharge, QEL_TIMES(10.0L), QEL_TIMES(0.1L)},
    {eetStatcoulombs, QEL_OVER(2997924580.0L), QEL_TIMES(2997924580.0L)},
    {eetESUCharge, QEL_OVER(2997924580.0L), QEL_TIMES(2997924580.0L)},
    {eetFranklins, QEL_OVER(2997924580.0L), QEL_TIMES(2997924580.0L)},
    {eetAmpSeconds, Same, Same},
    {eetAmpMinutes, QEL_TIMES(60.0L), QEL_TIMES(Sixtieth)},
    {eetAmpHours, QEL_TIMES(3600.0L), QEL_TIMES(ThirtySixHundredth)},
    {eetMilliampSeconds, QEL_TIMES(0.001L), QEL_TIMES(1000.0L)},
    {eetMilliampHours, [](Extended V) { return V * 0.001L * 3600; },
     [](Extended C) { return C * 1000 * ThirtySixHundredth; }},
    {eetElementaryCharges, [](Extended V) { return V * 1.602176565e-19L; },
     [](Extended C) { return C / 1.602176565e-19L; }},
    {eetFaradays, QEL_TIMES(Faraday), QEL_OVER(Faraday)},
    {eetFaradVolts, Same, Same},
};
}  // namespace

TQelElectricChargeConversion::TQelElectricChargeConversion()
    : TQelMeasurementConversion(std::make_unique<TQelElectricChargeResources>(), ElectricChargeUnits)
{
}
