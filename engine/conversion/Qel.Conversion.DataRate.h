#pragma once
// Data rate: 31 units through the bit per second. The kilo- to tera- prefixes here are binary
// (powers of 1024); a byte is 8 bits, a baud one bit per second.

#include "Qel.Conversion.Globals.h"
#include "Qel.Conversion.h"

class TQelDataRateConversion : public TQelMeasurementConversion<TQelDataRate> {
public:
    TQelDataRateConversion();

    void SetDataRate(double Value, TQelDataRate DataRateType) { Set(Value, DataRateType); }
    double GetDataRate(TQelDataRate DataRateType) const { return Get(DataRateType); }
};

using TQelDataRateEvent = TQelDataRateConversion::TUnitEvent;
