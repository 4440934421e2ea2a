#pragma once
// The names and abbreviations of the mass flow units in each display language.

#include "Qel.Resources.h"

class TQelFlowMassResources : public TQelUnitResources {
public:
    TQelFlowMassResources();
};
