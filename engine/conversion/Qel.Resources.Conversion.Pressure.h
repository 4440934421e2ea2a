#pragma once
// The names and abbreviations of the pressure units in each display language.

#include "Qel.Resources.h"

class TQelPressureResources : public TQelUnitResources {
public:
    TQelPressureResources();
};
