#pragma once
// Power: 51 units through the watt: metric multiples, horsepowers, and energy per second,
// minute and hour in joules, calories and British thermal units of several kinds.

#include "Qel.Conversion.Globals.h"
#include "Qel.Conversion.h"

class TQelPowerConversion : public TQelMeasurementConversion<TQelPower> {
public:
    TQelPowerConversion();

    void SetPower(double Value, TQelPower PowerType) { Set(Value, PowerType); }
    double GetPower(TQelPower PowerType) const { return Get(PowerType); }
};

using TQelPowerEvent = TQelPowerConversion::TUnitEvent;
