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
    {eetCoulombs, [](Extended V) { return V; }, [](Extended C) { return C; }},
    {eetKilocoulombs, [](Extended V) { return V * 1000; }, [](Extended C) { return C * 0.001L; }},
    {eetMegacoulombs, [](Extended V) { return V * 1000000; }, [](Extended C) { return C * 0.000001L; }},
    {eetMillicoulombs, [](Extended V) { return V * 0.001L; }, [](Extended C) { return C * 1000; }},
    {eetMicrocoulombs, [](Extended V) { return V * 0.000001L; }, [](Extended C) { return C * 1000000; }},
    {eetAbcoulombs, [](Extended V) { return V * 10; }, [](Extended C) { return C * 0.1L; }},
    {eetEMUCharge, [](Extended V) { return V * 10; }, [](Extended C) { return C * 0.1L; }},
    {eetStatcoulombs, [](Extended V) { return V / 2997924580.0L; }, [](Extended C) { return C * 2997924580.0L; }},
    {eetESUCharge, [](Extended V) { return V / 2997924580.0L; }, [](Extended C) { return C * 2997924580.0L; }},
    {eetFranklins, [](Extended V) { return V / 2997924580.0L; }, [](Extended C) { return C * 2997924580.0L; }},
    {eetAmpSeconds, [](Extended V) { return V; }, [](Extended C) { return C; }},
    {eetAmpMinutes, [](Extended V) { return V * 60; }, [](Extended C) { return C * Sixtieth; }},
    {eetAmpHours, [](Extended V) { return V * 3600; }, [](Extended C) { return C * ThirtySixHundredth; }},
    {eetMilliampSeconds, [](Extended V) { return V * 0.001L; }, [](Extended C) { return C * 1000; }},
    {eetMilliampHours, [](Extended V) { return V * 0.001L * 3600; },
     [](Extended C) { return C * 1000 * ThirtySixHundredth; }},
    {eetElementaryCharges, [](Extended V) { return V * 1.602176565e-19L; },
     [](Extended C) { return C / 1.602176565e-19L; }},
    {eetFaradays, [](Extended V) { return V * Faraday; }, [](Extended C) { return C / Faraday; }},
    {eetFaradVolts, [](Extended V) { return V; }, [](Extended C) { return C; }},
};
}  // namespace

TQelElectricChargeConversion::TQelElectricChargeConversion()
    : TQelMeasurementConversion(std::make_unique<TQelElectricChargeResources>(), ElectricChargeUnits)
{
}
