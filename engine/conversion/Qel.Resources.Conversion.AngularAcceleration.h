#pragma once
// The names and abbreviations of the angular acceleration units in each display language.

#include "Qel.Resources.h"

class TQelAngularAccelerationResources : public TQelUnitResources {
public:
    TQelAngularAccelerationResources();
};
