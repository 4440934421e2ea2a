#pragma once
// The names and abbreviations of the electric current units in each display language.

#include "Qel.Resources.h"

class TQelElectricCurrentResources : public TQelUnitResources {
public:
    TQelElectricCurrentResources();
};
