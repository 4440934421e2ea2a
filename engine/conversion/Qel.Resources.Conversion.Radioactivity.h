#pragma once
// The names and abbreviations of the radioactivity units in each display language.

#include "Qel.Resources.h"

class TQelRadioactivityResources : public TQelUnitResources {
public:
    TQelRadioactivityResources();
};
