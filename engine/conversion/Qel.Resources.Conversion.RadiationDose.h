#pragma once
// The names and abbreviations of the radiation dose units in each display language.

#include "Qel.Resources.h"

class TQelRadiationDoseResources : public TQelUnitResources {
public:
    TQelRadiationDoseResources();
};
