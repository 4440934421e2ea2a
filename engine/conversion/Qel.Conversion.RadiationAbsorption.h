/*
 * Gives absorbed-dose conversion named entry points: SetRadiationAbsorption and
 * GetRadiationAbsorption only forward to the base template's Set and Get, so the gray-based unit
 * table the constructor passes decides every result.
 */
#pragma once
// Radiation absorption (absorbed dose): 6 units through the gray.

#include "Qel.Conversion.Globals.h"
#include "Qel.Conversion.h"

class TQelRadiationAbsorptionConversion : public TQelMeasurementConversion<TQelRadiationAbsorption> {
public:
    TQelRadiationAbsorptionConversion();

    void SetRadiationAbsorption(double Value, TQelRadiationAbsorption RadiationAbsorptionType)
    {
        Set(Value, RadiationAbsorptionType);
    }
    double GetRadiationAbsorption(TQelRadiationAbsorption RadiationAbsorptionType) const
    {
        return Get(RadiationAbsorptionType);
    }
};

using TQelRadiationAbsorptionEvent = TQelRadiationAbsorptionConversion::TUnitEvent;
