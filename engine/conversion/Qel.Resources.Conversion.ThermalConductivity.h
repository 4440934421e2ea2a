#pragma once
// The names and abbreviations of the thermal conductivity units in each display language.

#include "Qel.Resources.h"

class TQelThermalConductivityResources : public TQelUnitResources {
public:
    TQelThermalConductivityResources();
};
