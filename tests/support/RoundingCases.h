#pragma once
// Values that sit on a rounding boundary at the shown decimals, with the text every path must show
// for them: the conversions window's To field, its log and copies, and `mesurio`. A composite text
// rounds its last part as the value in that part's unit rounds, so 7199.5 s shows as 7,200 s and
// as 2 h 0 min 0 s, never as 1 h 59 min 59 s.

#include "Qel.Conversion.Globals.h"

struct TRoundingCase {
    const char* Line;  // the conversion as typed to mesurio
    TQelMeasurement Measurement;
    int From, To;       // unit indexes, a composite after its measurement's units
    const char* Typed;  // the From field's text in the window
    int Decimals;
    const char* Shown;  // the result, in the C locale's format
};

// clang-format off
inline const TRoundingCase RoundingCases[] = {
    {"1 h 59 min 59.5 s to s", ectTime, TimeUnitCount + ettHoursMinutesSeconds, ettSeconds, "1 h 59 min 59.5 s", 0, "7,200"},
    {"7199.5 s to h / min / s", ectTime, ettSeconds, TimeUnitCount + ettHoursMinutesSeconds, "7199.5", 0, "2h 0min 0s"},
    {"1 h 59 min 59.5 s to h / min / s", ectTime, TimeUnitCount + ettHoursMinutesSeconds, TimeUnitCount + ettHoursMinutesSeconds, "1 h 59 min 59.5 s", 0, "2h 0min 0s"},
    {"7199.96 s to min / s", ectTime, ettSeconds, TimeUnitCount + ettMinutesSeconds, "7199.96", 1, "120min 0.0s"},
    {"32.5 oz to lb / oz", ectMass, emtOunces, MassUnitCount + emtPoundsOunces, "32.5", 0, "2lb 1oz"},
    {"17.5 in to ft / in", ectDistance, edtInches, FeetInchesIndex, "17.5", 0, "1ft 6in"},
    {"10\u00B0 30' 59.5\" to deg", ectAngleSize, AngleSizeUnitCount + eatDegreesMinutesSeconds, eatDegrees, "10\u00B0 30' 59.5\"", 4, "10.5165"},
    {"37859.5 \" to \u00B0 / ' / \"", ectAngleSize, eatArcSeconds, AngleSizeUnitCount + eatDegreesMinutesSeconds, "37859.5", 0, "10\u00B0 31' 0\""},
};
// clang-format on
