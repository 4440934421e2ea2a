#pragma once
// The names and abbreviations of the illumination units in each display language.

#include "Qel.Resources.h"

class TQelIlluminationResources : public TQelUnitResources {
public:
    TQelIlluminationResources();
};
