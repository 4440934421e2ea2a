/*
 * Declares the magnetic flux conversion class and an alias naming its unit event type.
 */
#pragma once
// Magnetic flux: 9 units through the weber.

#include "Qel.Conversion.Globals.h"
#include "Qel.Conversion.h"

class TQelMagneticFluxConversion : public TQelMeasurementConversion<TQelMagneticFlux> {
public:
    TQelMagneticFluxConversion();

    // Typed entry points that hand value and unit straight to Set and Get.
    void SetMagneticFlux(double Value, TQelMagneticFlux MagneticFluxType) { Set(Value, MagneticFluxType); }
    double GetMagneticFlux(TQelMagneticFlux MagneticFluxType) const { return Get(MagneticFluxType); }
};

using TQelMagneticFluxEvent = TQelMagneticFluxConversion::TUnitEvent;
