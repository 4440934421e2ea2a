/*
 * Puts kinematic-viscosity-named Set and Get calls over a double on the generic measurement
 * converter, and gives its TUnitEvent a name for this measurement; the unit table lives in the
 * source file.
 */
#pragma once
// Kinematic viscosity: 5 units through the square metre per second.

#include "Qel.Conversion.Globals.h"
#include "Qel.Conversion.h"

class TQelViscosityKinematicConversion : public TQelMeasurementConversion<TQelViscosityKinematic> {
public:
    TQelViscosityKinematicConversion();

    void SetViscosityKinematic(double Value, TQelViscosityKinematic ViscosityType) { Set(Value, ViscosityType); }
    double GetViscosityKinematic(TQelViscosityKinematic ViscosityType) const { return Get(ViscosityType); }
};

using TQelViscosityKinematicEvent = TQelViscosityKinematicConversion::TUnitEvent;
