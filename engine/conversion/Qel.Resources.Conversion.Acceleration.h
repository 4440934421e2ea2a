#pragma once
// The names and abbreviations of the acceleration units in each display language.

#include "Qel.Resources.h"

class TQelAccelerationResources : public TQelUnitResources {
public:
    TQelAccelerationResources();
};
