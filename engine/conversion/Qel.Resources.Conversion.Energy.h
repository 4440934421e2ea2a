#pragma once
// The names and abbreviations of the energy units in each display language.

#include "Qel.Resources.h"

class TQelEnergyResources : public TQelUnitResources {
public:
    TQelEnergyResources();
};
