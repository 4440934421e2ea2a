#pragma once
// Electric charge: 18 units through the coulomb, from the elementary charge to the faraday.

#include "Qel.Conversion.Globals.h"
#include "Qel.Conversion.h"

class TQelElectricChargeConversion : public TQelMeasurementConversion<TQelElectricCharge> {
public:
    TQelElectricChargeConversion();

    void SetElectricCharge(double Value, TQelElectricCharge ElectricChargeType) { Set(Value, ElectricChargeType); }
    double GetElectricCharge(TQelElectricCharge ElectricChargeType) const { return Get(ElectricChargeType); }
};

using TQelElectricChargeEvent = TQelElectricChargeConversion::TUnitEvent;
