#pragma once
// Mass flow: 15 units through the kilogram per second: kilograms, grams, pounds, ounces and slugs
// per second, minute and hour.

#include "Qel.Conversion.Globals.h"
#include "Qel.Conversion.h"

class TQelFlowMassConversion : public TQelMeasurementConversion<TQelFlowMass> {
public:
    TQelFlowMassConversion();

    void SetFlowMass(double Value, TQelFlowMass FlowMassType) { Set(Value, FlowMassType); }
    double GetFlowMass(TQelFlowMass FlowMassType) const { return Get(FlowMassType); }
};

using TQelFlowMassEvent = TQelFlowMassConversion::TUnitEvent;
