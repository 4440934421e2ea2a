#pragma once
// The names and abbreviations of the liquid flow units in each display language.

#include "Qel.Resources.h"

class TQelFlowResources : public TQelUnitResources {
public:
    TQelFlowResources();
};
