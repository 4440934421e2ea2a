#pragma once
// Angular velocity: 14 units through the radian per second: radians, degrees and revolutions per
// second, minute and hour, and radians and degrees per millisecond and microsecond.

#include "Qel.Conversion.Globals.h"
#include "Qel.Conversion.h"

class TQelAngularVelocityConversion : public TQelMeasurementConversion<TQelAngularVelocity> {
public:
    TQelAngularVelocityConversion();

    void SetAngularVelocity(double Value, TQelAngularVelocity VelocityType) { Set(Value, VelocityType); }
    double GetAngularVelocity(TQelAngularVelocity VelocityType) const { return Get(VelocityType); }
};

using TQelAngularVelocityEvent = TQelAngularVelocityConversion::TUnitEvent;
