#pragma once
// The names and abbreviations of the velocity units in each display language.

#include "Qel.Resources.h"

class TQelVelocityResources : public TQelUnitResources {
public:
    TQelVelocityResources();
};
