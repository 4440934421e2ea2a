#pragma once
// The names and abbreviations of the area units in each display language.

#include "Qel.Resources.h"

class TQelAreaResources : public TQelUnitResources {
public:
    TQelAreaResources();
};
