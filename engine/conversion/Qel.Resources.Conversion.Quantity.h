#pragma once
// The names and abbreviations of the quantity units in each display language.

#include "Qel.Resources.h"

class TQelQuantityResources : public TQelUnitResources {
public:
    TQelQuantityResources();
};
