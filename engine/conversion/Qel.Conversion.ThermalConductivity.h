/*
 * Typed setter and getter over the shared measurement conversion, which does the converting
 * through the constructor's unit table.
 */
#pragma once
// Thermal conductivity: 10 units through the watt per metre kelvin.

#include "Qel.Conversion.Globals.h"
#include "Qel.Conversion.h"

class TQelThermalConductivityConversion : public TQelMeasurementConversion<TQelThermalConductivity> {
public:
    TQelThermalConductivityConversion();

    // Both forward to the base Set and Get unchanged, with no range check here.
    void SetThermalConductivity(double Value, TQelThermalConductivity ThermalConductivityType)
    {
        Set(Value, ThermalConductivityType);
    }
    double GetThermalConductivity(TQelThermalConductivity ThermalConductivityType) const
    {
        return Get(ThermalConductivityType);
    }
};

using TQelThermalConductivityEvent = TQelThermalConductivityConversion::TUnitEvent;
