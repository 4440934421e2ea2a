#pragma once
// The names and abbreviations of the luminous intensity units in each display language.

#include "Qel.Resources.h"

class TQelLuminousIntensityResources : public TQelUnitResources {
public:
    TQelLuminousIntensityResources();
};
