#pragma once
// The names and abbreviations of the kinematic viscosity units in each display language.

#include "Qel.Resources.h"

class TQelViscosityKinematicResources : public TQelUnitResources {
public:
    TQelViscosityKinematicResources();
};
