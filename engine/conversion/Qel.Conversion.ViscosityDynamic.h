/*
 * Puts dynamic-viscosity-named Set and Get calls over a double on the generic measurement
 * converter, and gives its TUnitEvent a name for this measurement; the unit table lives in the
 * source file.
 */
#pragma once
// Dynamic viscosity: 11 units through the pascal second.

#include "Qel.Conversion.Globals.h"
#include "Qel.Conversion.h"

class TQelViscosityDynamicConversion : public TQelMeasurementConversion<TQelViscosityDynamic> {
public:
    TQelViscosityDynamicConversion();

    void SetViscosityDynamic(double Value, TQelViscosityDynamic ViscosityType) { Set(Value, ViscosityType); }
    double GetViscosityDynamic(TQelViscosityDynamic ViscosityType) const { return Get(ViscosityType); }
};

using TQelViscosityDynamicEvent = TQelViscosityDynamicConversion::TUnitEvent;
