/*
 * Declares the illumination conversion class and a short alias for its unit event type.
 */
#pragma once
// Illumination: 12 units through the lux.

#include "Qel.Conversion.Globals.h"
#include "Qel.Conversion.h"

class TQelIlluminationConversion : public TQelMeasurementConversion<TQelIllumination> {
public:
    TQelIlluminationConversion();

    // Typed forwarders: the value and unit go unchanged to the base's Set and Get.
    void SetIllumination(double Value, TQelIllumination IlluminationType) { Set(Value, IlluminationType); }
    double GetIllumination(TQelIllumination IlluminationType) const { return Get(IlluminationType); }
};

using TQelIlluminationEvent = TQelIlluminationConversion::TUnitEvent;
