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
    {eetKilocoulombs, Times<1000.0L>, Times<0.001L>},
    {eetMegacoulombs, Times<1000000.0L>, Times<0.000001L>},
    {eetMillicoulombs, Times<0.001L>, Times<1000.0L>},
    {eetMicrocoulombs, Times<0.000001L>, Times<1000000.0L>},
    {eetAbcoulombs, Times<10.0L>, Times<0.1L>},
    {eetEMUCharge, Times<10.0L>, Times<0.1L>},
    {eetStatcoulombs, Over<2997924580.0L>, Times<2997924580.0L>},
    {eetESUCharge, Over<2997924580.0L>, Times<2997924580.0L>},
    {eetFranklins, Over<2997924580.0L>, Times<2997924580.0L>},
    {eetAmpSeconds, Same, Same},
    {eetAmpMinutes, Times<60.0L>, Times<Sixtieth>},
    {eetAmpHours, Times<3600.0L>, Times<ThirtySixHundredth>},
    {eetMilliampSeconds, Times<0.001L>, Times<1000.0L>},
    {eetMilliampHours, [](Extended V) { return V * 0.001L * 3600; },
     [](Extended C) { return C * 1000 * ThirtySixHundredth; }},
    {eetElementaryCharges, [](Extended V) { return V * 1.602176565e-19L; },
     [](Extended C) { return C / 1.602176565e-19L; }},
    {eetFaradays, Times<Faraday>, Over<Faraday>},
    {eetFaradVolts, Same, Same},
};
}  // namespace

TQelElectricChargeConversion::TQelElectricChargeConversion()
    : TQelMeasurementConversion(std::make_unique<TQelElectricChargeResources>(), ElectricChargeUnits)
{
}
