#pragma once
// The names and abbreviations of the power units in each display language.

#include "Qel.Resources.h"

class TQelPowerResources : public TQelUnitResources {
public:
    TQelPowerResources();
};
