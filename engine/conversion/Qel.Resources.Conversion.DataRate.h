#pragma once
// The names and abbreviations of the data rate units in each display language.

#include "Qel.Resources.h"

class TQelDataRateResources : public TQelUnitResources {
public:
    TQelDataRateResources();
};
