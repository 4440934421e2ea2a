/*
 * Declares the luminous flux conversion class, its typed setter and getter, and an alias for its
 * unit event.
 */
#pragma once
// Luminous flux: 5 units through the lumen.

#include "Qel.Conversion.Globals.h"
#include "Qel.Conversion.h"

class TQelLuminousFluxConversion : public TQelMeasurementConversion<TQelLuminousFlux> {
public:
    TQelLuminousFluxConversion();

    // Each forwards straight to the base's Set or Get.
    void SetLuminousFlux(double Value, TQelLuminousFlux LuminousFluxType) { Set(Value, LuminousFluxType); }
    double GetLuminousFlux(TQelLuminousFlux LuminousFluxType) const { return Get(LuminousFluxType); }
};

using TQelLuminousFluxEvent = TQelLuminousFluxConversion::TUnitEvent;
