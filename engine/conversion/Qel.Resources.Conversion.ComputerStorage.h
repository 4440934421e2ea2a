#pragma once
// The names and abbreviations of the computer storage units in each display language.

#include "Qel.Resources.h"

class TQelComputerStorageResources : public TQelUnitResources {
public:
    TQelComputerStorageResources();
};
