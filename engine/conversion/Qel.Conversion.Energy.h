#pragma once
// Energy: 51 units through the joule: metric multiples, calories, British thermal units and
// therms of several kinds, watt and horsepower times, electronvolts and the Rydberg.

#include "Qel.Conversion.Globals.h"
#include "Qel.Conversion.h"

class TQelEnergyConversion : public TQelMeasurementConversion<TQelEnergy> {
public:
    TQelEnergyConversion();

    void SetEnergy(double Value, TQelEnergy EnergyType) { Set(Value, EnergyType); }
    double GetEnergy(TQelEnergy EnergyType) const { return Get(EnergyType); }
};

using TQelEnergyEvent = TQelEnergyConversion::TUnitEvent;
