#pragma once
// The names of the 37 measurements in each display language.

#include "Qel.Conversion.Globals.h"
#include "Qel.Resources.h"

class TQelMeasurementResources : public TQelUnitResources {
public:
    TQelMeasurementResources();
    QString GetName(TQelLanguage Language, TQelMeasurement Measurement) const
    {
        return TQelUnitResources::GetName(Language, int(Measurement));
    }
};
