/*
 * Puts velocity-named Set and Get calls over a double on the generic measurement converter; the
 * unit table and its formulas live in the source file.
 */
#pragma once
// Velocity: 30 units through the metre per second.

#include "Qel.Conversion.Globals.h"
#include "Qel.Conversion.h"

class TQelVelocityConversion : public TQelMeasurementConversion<TQelVelocity> {
public:
    TQelVelocityConversion();

    void SetVelocity(double Value, TQelVelocity VelocityType) { Set(Value, VelocityType); }
    double GetVelocity(TQelVelocity VelocityType) const { return Get(VelocityType); }
};
