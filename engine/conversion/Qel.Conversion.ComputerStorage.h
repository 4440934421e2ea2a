#pragma once
// Computer storage: 42 units through the byte. Units named "(2)" and the kibi- to exbi- units
// are powers of 1024, units named "(10)" powers of 1000; bits are eighths of a byte. Fractional
// bytes stay fractional.

#include "Qel.Conversion.Globals.h"
#include "Qel.Conversion.h"

class TQelComputerStorageConversion : public TQelMeasurementConversion<TQelComputerStorage> {
public:
    TQelComputerStorageConversion();

    void SetComputerStorage(double Value, TQelComputerStorage ComputerStorageType) { Set(Value, ComputerStorageType); }
    double GetComputerStorage(TQelComputerStorage ComputerStorageType) const { return Get(ComputerStorageType); }
};

using TQelComputerStorageEvent = TQelComputerStorageConversion::TUnitEvent;
