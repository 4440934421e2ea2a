/*
 * Declares the force converter, whose SetForce and GetForce forward TQelForce units to the base's
 * Set and Get.
 */
#pragma once
// Force: 26 units through the newton.

#include "Qel.Conversion.Globals.h"
#include "Qel.Conversion.h"

class TQelForceConversion : public TQelMeasurementConversion<TQelForce> {
public:
    TQelForceConversion();

    void SetForce(double Value, TQelForce ForceType) { Set(Value, ForceType); }
    double GetForce(TQelForce ForceType) const { return Get(ForceType); }
};
