#pragma once
// Typed composite and fractional values with their values worked out by hand, and texts that
// must be refused whole, shared by the tests of every reader: the engine's composite reader,
// `mesurio`, the typed-conversion reader and the conversions window's From field.

#include "Qel.Conversion.Globals.h"

struct TCompositeCase {
    const char* Text;  // UTF-8
    TQelMeasurement Measurement;
    int Composite;  // composite ordinal
    double Value;   // in the composite's largest part
};

// clang-format off
inline const TCompositeCase CompositeCases[] = {
    {"2 lb 3 1/2 oz", ectMass, emtPoundsOunces, 2 + 3.5 / 16},
    {"2lb 1/2oz", ectMass, emtPoundsOunces, 2 + 0.5 / 16},
    {"1 \u00BD lb", ectMass, emtPoundsOunces, 1.5},
    {"10st 7 1/2lb", ectMass, emtStonesPounds, 10 + 7.5 / 14},
    {"1/2 st 3 lb", ectMass, emtStonesPounds, 0.5 + 3.0 / 14},
    {"1st 2lb 8oz", ectMass, emtStonesPoundsOunces, 1 + 2.5 / 14},
    {"10\u00B0 30' 36\"", ectAngleSize, eatDegreesMinutesSeconds, 10 + 30.0 / 60 + 36.0 / 3600},
    {"10\u00B0 30\u2032 36\u2033", ectAngleSize, eatDegreesMinutesSeconds, 10.51},
    {"45\u00B0", ectAngleSize, eatDegreesMinutesSeconds, 45},
    {"12\u00B0 7 1/2'", ectAngleSize, eatDegreesMinutes, 12.125},
    {"5\u2032 6\u2033", ectDistance, edtFeetInches, 5.5},
    {"5\u2019 6\u201D", ectDistance, edtFeetInches, 5.5},
    {"5 ft 6\u00BC in", ectDistance, edtFeetInches, 5 + 6.25 / 12},
    {"5 1/2 ft 3 in", ectDistance, edtFeetInches, 5.75},
    {"1 h 59 min 59.5 s", ectTime, ettHoursMinutesSeconds, 1 + 59.0 / 60 + 59.5 / 3600},
    {"2 h 7 1/2 min", ectTime, ettHoursMinutes, 2.125},
    {"1d 12h", ectTime, ettDaysHoursMinutesSeconds, 1.5},
    {"3 1/2 min 15 s", ectTime, ettMinutesSeconds, 3.75},
};

// Texts refused whole, with a word of the reason each.
struct TRefusedCase {
    const char* Text;
    TQelMeasurement Measurement;
    int Composite;
    const char* Reason;
};

inline const TRefusedCase RefusedCases[] = {
    {"2 lb 3 1/0 oz", ectMass, emtPoundsOunces, "zero denominator"},
    {"5 ft 1/2/2 in", ectDistance, edtFeetInches, "fraction"},
    {"2 lb 3 oz extra", ectMass, emtPoundsOunces, "extra"},
    {"2 lb 3 lb", ectMass, emtPoundsOunces, "twice"},
    {"5 ft 6 in 7", ectDistance, edtFeetInches, "no unit"},
    {"1 st 2 3", ectMass, emtStonesPounds, "no unit"},
    {"10\u00B0 30' 1/0\"", ectAngleSize, eatDegreesMinutesSeconds, "zero denominator"},
};
// clang-format on
