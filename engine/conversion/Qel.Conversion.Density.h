#pragma once
// Density: 19 units through the kilogram per cubic metre.

#include "Qel.Conversion.Globals.h"
#include "Qel.Conversion.h"

class TQelDensityConversion : public TQelMeasurementConversion<TQelDensity> {
public:
    TQelDensityConversion();

    void SetDensity(double Value, TQelDensity DensityType) { Set(Value, DensityType); }
    double GetDensity(TQelDensity DensityType) const { return Get(DensityType); }
};
