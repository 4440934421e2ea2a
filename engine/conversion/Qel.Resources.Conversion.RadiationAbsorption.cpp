#include "Qel.Resources.Conversion.RadiationAbsorption.h"

#include "Qel.Conversion.Globals.h"

namespace {
// Names by unit; no unit has a US spelling of its own.
const TQelText RadiationAbsorptionNames[] = {
    {ertGrays, elEnglishInt, "Grays"},
    {ertMilligrays, elEnglishInt, "Milligrays"},
    {ertMicrograys, elEnglishInt, "Micrograys"},
    {ertRads, elEnglishInt, "Rads"},
    {ertMillirads, elEnglishInt, "Millirads"},
    {ertMicrorads, elEnglishInt, "Microrads"},
};

// Abbreviations stand under international English only; an empty one is a unit without.
const TQelText RadiationAbsorptionAbbrevs[] = {
    {ertGrays, elEnglishInt, "Gy"},
    {ertMilligrays, elEnglishInt, "mGy"},
    {ertMicrograys, elEnglishInt, "μGy"},
    {ertRads, elEnglishInt, "rad"},
    {ertMillirads, elEnglishInt, "mrad"},
    {ertMicrorads, elEnglishInt, "μrad"},
};
}  // namespace

TQelRadiationAbsorptionResources::TQelRadiationAbsorptionResources()
    : TQelUnitResources(RadiationAbsorptionNames, RadiationAbsorptionAbbrevs)
{
}
