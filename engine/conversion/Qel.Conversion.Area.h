/*
 * Exposes area conversion as typed Set and Get calls over the square-metre rows.
 */
#pragma once
// Area: 47 units through the square metre.

#include "Qel.Conversion.Globals.h"
#include "Qel.Conversion.h"

class TQelAreaConversion : public TQelMeasurementConversion<TQelArea> {
public:
    TQelAreaConversion();

    void SetArea(double Value, TQelArea AreaType) { Set(Value, AreaType); }
    double GetArea(TQelArea AreaType) const { return Get(AreaType); }
};
