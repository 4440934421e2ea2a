/*
 * Declares the acceleration converter, a typed front over the generic measurement conversion.
 */
#pragma once
// Acceleration: 9 units through the metre per second squared.

#include "Qel.Conversion.Globals.h"
#include "Qel.Conversion.h"

class TQelAccelerationConversion : public TQelMeasurementConversion<TQelAcceleration> {
public:
    TQelAccelerationConversion();

    // Thin wrappers over the base's Set and Get, fixed to the acceleration unit type.
    void SetAcceleration(double Value, TQelAcceleration AccelerationType) { Set(Value, AccelerationType); }
    double GetAcceleration(TQelAcceleration AccelerationType) const { return Get(AccelerationType); }
};
