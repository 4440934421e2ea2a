#pragma once
// Quantity: 26 counting units through the single item (pairs, dozens, gross, lakh, crore, ...).
// Counts stay real numbers: nothing is rounded to whole items.

#include "Qel.Conversion.Globals.h"
#include "Qel.Conversion.h"

class TQelQuantityConversion : public TQelMeasurementConversion<TQelQuantity> {
public:
    TQelQuantityConversion();

    void SetQuantity(double Value, TQelQuantity QuantityType) { Set(Value, QuantityType); }
    double GetQuantity(TQelQuantity QuantityType) const { return Get(QuantityType); }
};

using TQelQuantityEvent = TQelQuantityConversion::TUnitEvent;
