#pragma once
// Liquid flow: 51 units through the cubic metre per second: metric volumes, gallons, fluid ounces,
// cubic inches, feet and yards, acre-feet and oil barrels per second, minute, hour, day or year.

#include "Qel.Conversion.Globals.h"
#include "Qel.Conversion.h"

class TQelFlowConversion : public TQelMeasurementConversion<TQelFlow> {
public:
    TQelFlowConversion();

    void SetFlow(double Value, TQelFlow FlowType) { Set(Value, FlowType); }
    double GetFlow(TQelFlow FlowType) const { return Get(FlowType); }
};

using TQelFlowEvent = TQelFlowConversion::TUnitEvent;
