#pragma once
// Electric current: 13 units through the ampere, the electromagnetic and electrostatic units among
// them.

#include "Qel.Conversion.Globals.h"
#include "Qel.Conversion.h"

class TQelElectricCurrentConversion : public TQelMeasurementConversion<TQelElectricCurrent> {
public:
    TQelElectricCurrentConversion();

    void SetElectricCurrent(double Value, TQelElectricCurrent ElectricCurrentType) { Set(Value, ElectricCurrentType); }
    double GetElectricCurrent(TQelElectricCurrent ElectricCurrentType) const { return Get(ElectricCurrentType); }
};

using TQelElectricCurrentEvent = TQelElectricCurrentConversion::TUnitEvent;
