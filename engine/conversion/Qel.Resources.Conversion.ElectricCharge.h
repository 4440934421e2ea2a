#pragma once
// The names and abbreviations of the electric charge units in each display language.

#include "Qel.Resources.h"

class TQelElectricChargeResources : public TQelUnitResources {
public:
    TQelElectricChargeResources();
};
