/*
 * SetRadiationDose and GetRadiationDose just forward to the base template's Set and Get; the
 * sievert table passed by the constructor fixes what each unit converts to.
 */
#pragma once
// Radiation dose (equivalent dose): 6 units through the sievert.

#include "Qel.Conversion.Globals.h"
#include "Qel.Conversion.h"

class TQelRadiationDoseConversion : public TQelMeasurementConversion<TQelRadiationDose> {
public:
    TQelRadiationDoseConversion();

    void SetRadiationDose(double Value, TQelRadiationDose RadiationDoseType) { Set(Value, RadiationDoseType); }
    double GetRadiationDose(TQelRadiationDose RadiationDoseType) const { return Get(RadiationDoseType); }
};

using TQelRadiationDoseEvent = TQelRadiationDoseConversion::TUnitEvent;
