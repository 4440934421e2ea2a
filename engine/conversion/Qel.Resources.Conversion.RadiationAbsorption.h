#pragma once
// The names and abbreviations of the radiation absorption units in each display language.

#include "Qel.Resources.h"

class TQelRadiationAbsorptionResources : public TQelUnitResources {
public:
    TQelRadiationAbsorptionResources();
};
