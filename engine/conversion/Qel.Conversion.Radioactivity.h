/*
 * SetRadioactivity and GetRadioactivity only forward to the base template's Set and Get; the
 * becquerel rows the constructor hands over decide what each of the eight units reads.
 */
#pragma once
// Radioactivity: 8 units through the becquerel (curies and rutherfords among them).

#include "Qel.Conversion.Globals.h"
#include "Qel.Conversion.h"

class TQelRadioactivityConversion : public TQelMeasurementConversion<TQelRadioActivity> {
public:
    TQelRadioactivityConversion();

    void SetRadioactivity(double Value, TQelRadioActivity RadioactivityType) { Set(Value, RadioactivityType); }
    double GetRadioactivity(TQelRadioActivity RadioactivityType) const { return Get(RadioactivityType); }
};

using TQelRadioactivityEvent = TQelRadioactivityConversion::TUnitEvent;
