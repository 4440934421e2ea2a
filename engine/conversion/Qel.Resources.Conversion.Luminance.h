#pragma once
// The names and abbreviations of the luminance units in each display language.

#include "Qel.Resources.h"

class TQelLuminanceResources : public TQelUnitResources {
public:
    TQelLuminanceResources();
};
