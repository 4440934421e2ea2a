#pragma once
// The names and abbreviations of the volume units in each display language.

#include "Qel.Resources.h"

class TQelVolumeResources : public TQelUnitResources {
public:
    TQelVolumeResources();
};
