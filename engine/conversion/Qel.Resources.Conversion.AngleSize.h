#pragma once
// The names and abbreviations of the angle units in each display language.

#include "Qel.Resources.h"

class TQelAngleSizeResources : public TQelUnitResources {
public:
    TQelAngleSizeResources();
};
