#pragma once
// The names and abbreviations of the time units in each display language.

#include "Qel.Resources.h"

class TQelTimeResources : public TQelUnitResources {
public:
    TQelTimeResources();
};
