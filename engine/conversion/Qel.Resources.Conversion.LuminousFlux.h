#pragma once
// The names and abbreviations of the luminous flux units in each display language.

#include "Qel.Resources.h"

class TQelLuminousFluxResources : public TQelUnitResources {
public:
    TQelLuminousFluxResources();
};
