#pragma once
// The names and abbreviations of the mass units in each display language.

#include "Qel.Resources.h"

class TQelMassResources : public TQelUnitResources {
public:
    TQelMassResources();
};
