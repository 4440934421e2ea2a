#include "Qel.Resources.Conversion.Acceleration.h"

#include "Qel.Conversion.Globals.h"

namespace {
const TQelText AccelerationNames[] = {
    {eatMetresPerSec2, elEnglishInt, "Metres per Second Squared"},
    {eatCentimetresPerSec2, elEnglishInt, "Centimetres per Second Squared"},
    {eatMillimetresPerSec2, elEnglishInt, "Millimetres per Second Squared"},
    {eatFeetPerSec2, elEnglishInt, "Feet per Second Squared"},
    {eatInchesPerSec2, elEnglishInt, "Inches per Second Squared"},
    {eatGravity, elEnglishInt, "Gravity"},
    {eatGalileos, elEnglishInt, "Galileos"},
    {eatMilligals, elEnglishInt, "Milligals"},
    {eatMicrogals, elEnglishInt, "Microgals"},

    // US English holds only the spellings that differ.
    {eatMetresPerSec2, elEnglishUS, "Meters per Second Squared"},
    {eatCentimetresPerSec2, elEnglishUS, "Centimeters per Second Squared"},
};

// Abbreviations stand under international English only; a unit without one has no entry.
const TQelText AccelerationAbbrevs[] = {
    {eatMetresPerSec2, elEnglishInt, "m/s²"},
    {eatCentimetresPerSec2, elEnglishInt, "cm/s²"},
    {eatMillimetresPerSec2, elEnglishInt, "mm/s²"},
    {eatFeetPerSec2, elEnglishInt, "ft/s²"},
    {eatInchesPerSec2, elEnglishInt, "in/s²"},
    {eatGravity, elEnglishInt, "g"},
    {eatGalileos, elEnglishInt, "Gal"},
    {eatMilligals, elEnglishInt, "mGal"},
    {eatMicrogals, elEnglishInt, "µGal"},
};
}  // namespace

TQelAccelerationResources::TQelAccelerationResources() : TQelUnitResources(AccelerationNames, AccelerationAbbrevs) {}
