#pragma once
// The names and abbreviations of the distance units in each display language.

#include "Qel.Resources.h"

class TQelDistanceResources : public TQelUnitResources {
public:
    TQelDistanceResources();
};
