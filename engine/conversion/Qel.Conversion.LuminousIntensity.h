/*
 * Declares the luminous intensity conversion class, its typed setter and getter, and an alias for
 * its unit event.
 */
#pragma once
// Luminous intensity: 9 units through the candela, historical candles among them.

#include "Qel.Conversion.Globals.h"
#include "Qel.Conversion.h"

class TQelLuminousIntensityConversion : public TQelMeasurementConversion<TQelLuminousIntensity> {
public:
    TQelLuminousIntensityConversion();

    // Nothing is converted here; the call goes on to the base's Set.
    void SetLuminousIntensity(double Value, TQelLuminousIntensity LuminousIntensityType)
    {
        Set(Value, LuminousIntensityType);
    }
    double GetLuminousIntensity(TQelLuminousIntensity LuminousIntensityType) const
    {
        return Get(LuminousIntensityType);
    }
};

using TQelLuminousIntensityEvent = TQelLuminousIntensityConversion::TUnitEvent;
