#pragma once
// The names and abbreviations of the temperature scales in each display language.

#include "Qel.Resources.h"

class TQelTemperatureResources : public TQelUnitResources {
public:
    TQelTemperatureResources();
};
