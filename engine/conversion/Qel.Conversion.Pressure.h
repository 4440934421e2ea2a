#pragma once
// Pressure: 41 units through the pascal: metric multiples, bars, atmospheres, columns of
// mercury and water, and force per area in metric and imperial units.

#include "Qel.Conversion.Globals.h"
#include "Qel.Conversion.h"

class TQelPressureConversion : public TQelMeasurementConversion<TQelPressure> {
public:
    TQelPressureConversion();

    void SetPressure(double Value, TQelPressure PressureType) { Set(Value, PressureType); }
    double GetPressure(TQelPressure PressureType) const { return Get(PressureType); }
};

using TQelPressureEvent = TQelPressureConversion::TUnitEvent;
