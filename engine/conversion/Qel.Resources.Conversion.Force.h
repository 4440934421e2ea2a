#pragma once
// The names and abbreviations of the force units in each display language.

#include "Qel.Resources.h"

class TQelForceResources : public TQelUnitResources {
public:
    TQelForceResources();
};
