#pragma once
// The names and abbreviations of the dynamic viscosity units in each display language.

#include "Qel.Resources.h"

class TQelViscosityDynamicResources : public TQelUnitResources {
public:
    TQelViscosityDynamicResources();
};
