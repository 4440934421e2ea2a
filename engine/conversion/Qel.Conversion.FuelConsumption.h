#pragma once
// Fuel consumption: 8 units through the kilometre per litre. Litres per 100 kilometres are the
// reciprocal of the base unit: a zero (or a magnitude below 5e-250) on either side of that
// conversion raises EMathError "Division by Zero" in the object's language.

#include "Qel.Conversion.Globals.h"
#include "Qel.Conversion.h"

class TQelFuelConsumptionConversion : public TQelMeasurementConversion<TQelFuelConsumption> {
public:
    TQelFuelConsumptionConversion();

    void SetFuelConsumption(double Value, TQelFuelConsumption FuelConsumptionType) { Set(Value, FuelConsumptionType); }
    double GetFuelConsumption(TQelFuelConsumption FuelConsumptionType) const { return Get(FuelConsumptionType); }

protected:
    Extended ToBase(int Type, Extended Value) const override;
    Extended FromBase(int Type, Extended Base) const override;
};

using TQelFuelConsumptionEvent = TQelFuelConsumptionConversion::TUnitEvent;
