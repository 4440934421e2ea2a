/*
 * Declares the luminance conversion class and an alias for its unit event type.
 */
#pragma once
// Luminance: 9 units through the candela per square metre.

#include "Qel.Conversion.Globals.h"
#include "Qel.Conversion.h"

class TQelLuminanceConversion : public TQelMeasurementConversion<TQelLuminance> {
public:
    TQelLuminanceConversion();

    // Both members only pass the value and luminance unit through to Set or Get.
    void SetLuminance(double Value, TQelLuminance LuminanceType) { Set(Value, LuminanceType); }
    double GetLuminance(TQelLuminance LuminanceType) const { return Get(LuminanceType); }
};

using TQelLuminanceEvent = TQelLuminanceConversion::TUnitEvent;
