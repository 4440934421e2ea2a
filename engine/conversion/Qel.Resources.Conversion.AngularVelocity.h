#pragma once
// The names and abbreviations of the angular velocity units in each display language.

#include "Qel.Resources.h"

class TQelAngularVelocityResources : public TQelUnitResources {
public:
    TQelAngularVelocityResources();
};
