#pragma once
// The names and abbreviations of the density units in each display language.

#include "Qel.Resources.h"

class TQelDensityResources : public TQelUnitResources {
public:
    TQelDensityResources();
};
