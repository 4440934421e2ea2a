/*
 * Torque converter built on the generic measurement converter, where SetTorque and GetTorque pass
 * straight to its Set and Get.
 */
#pragma once
// Torque: 15 units through the newton metre.

#include "Qel.Conversion.Globals.h"
#include "Qel.Conversion.h"

class TQelTorqueConversion : public TQelMeasurementConversion<TQelTorque> {
public:
    TQelTorqueConversion();

    void SetTorque(double Value, TQelTorque TorqueType) { Set(Value, TorqueType); }
    double GetTorque(TQelTorque TorqueType) const { return Get(TorqueType); }
};
