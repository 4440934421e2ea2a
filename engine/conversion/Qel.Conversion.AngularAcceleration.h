/*
 * Exposes angular acceleration conversion as typed calls: a value set in one unit is held by the
 * base class and read back in any of the four units through radians per second squared.
 */
#pragma once
// Angular acceleration: 4 units through the radian per second squared.

#include "Qel.Conversion.Globals.h"
#include "Qel.Conversion.h"

class TQelAngularAccelerationConversion : public TQelMeasurementConversion<TQelAngularAcceleration> {
public:
    TQelAngularAccelerationConversion();

    void SetAngularAcceleration(double Value, TQelAngularAcceleration AccelerationType)
    {
        Set(Value, AccelerationType);
    }
    double GetAngularAcceleration(TQelAngularAcceleration AccelerationType) const { return Get(AccelerationType); }
};

using TQelAngularAccelerationEvent = TQelAngularAccelerationConversion::TUnitEvent;
