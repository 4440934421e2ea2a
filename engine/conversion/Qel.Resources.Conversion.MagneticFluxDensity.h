#pragma once
// The names and abbreviations of the magnetic flux density units in each display language.

#include "Qel.Resources.h"

class TQelMagneticFluxDensityResources : public TQelUnitResources {
public:
    TQelMagneticFluxDensityResources();
};
