#pragma once
// The names and abbreviations of the fuel consumption units in each display language.

#include "Qel.Resources.h"

class TQelFuelConsumptionResources : public TQelUnitResources {
public:
    TQelFuelConsumptionResources();
};
