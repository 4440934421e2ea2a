#pragma once
// The names and abbreviations of the torque units in each display language.

#include "Qel.Resources.h"

class TQelTorqueResources : public TQelUnitResources {
public:
    TQelTorqueResources();
};
