/*
 * Puts volume-named Set and Get calls over a double on the generic measurement converter; the unit
 * table lives in the source file.
 */
#pragma once
// Volume: 85 units through the cubic metre.

#include "Qel.Conversion.Globals.h"
#include "Qel.Conversion.h"

class TQelVolumeConversion : public TQelMeasurementConversion<TQelVolume> {
public:
    TQelVolumeConversion();

    void SetVolume(double Value, TQelVolume VolumeType) { Set(Value, VolumeType); }
    double GetVolume(TQelVolume VolumeType) const { return Get(VolumeType); }
};
