/*
 * Declares the magnetic flux density conversion class, with typed access to the base's Set and Get
 * and an alias for its unit event.
 */
#pragma once
// Magnetic flux density: 10 units through the tesla.

#include "Qel.Conversion.Globals.h"
#include "Qel.Conversion.h"

class TQelMagneticFluxDensityConversion : public TQelMeasurementConversion<TQelMagneticFluxDensity> {
public:
    TQelMagneticFluxDensityConversion();

    void SetMagneticFluxDensity(double Value, TQelMagneticFluxDensity MagneticFluxDensityType)
    {
        Set(Value, MagneticFluxDensityType);
    }
    // Const, like the base's Get it calls, so it can be used on a const conversion.
    double GetMagneticFluxDensity(TQelMagneticFluxDensity MagneticFluxDensityType) const
    {
        return Get(MagneticFluxDensityType);
    }
};

using TQelMagneticFluxDensityEvent = TQelMagneticFluxDensityConversion::TUnitEvent;
