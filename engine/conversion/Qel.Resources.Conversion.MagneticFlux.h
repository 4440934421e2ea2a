#pragma once
// The names and abbreviations of the magnetic flux units in each display language.

#include "Qel.Resources.h"

class TQelMagneticFluxResources : public TQelUnitResources {
public:
    TQelMagneticFluxResources();
};
