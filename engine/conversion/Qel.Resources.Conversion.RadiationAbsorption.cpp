#include "Qel.Resources.Conversion.RadiationAbsorption.h"

#include "Qel.Conversion.Globals.h"

namespace {
// Names by unit; no unit has a US spelling of its own.
const TQelTextOf<TQelRadiationAbsorption> RadiationAbsorptionNames[] = {
    {ertGrays, elEnglishInt, "Grays"},
    {ertMilligrays, elEnglishInt, "Milligrays"},
    {ertMicrograys, elEnglishInt, "Micrograys"},
    {ertRads, elEnglishInt, "Rads"},
    {ertMillirads, elEnglishInt, "Millirads"},
    {ertMicrorads, elEnglishInt, "Microrads"},

    {ertGrays, elChineseSimplified, "戈瑞"},
    {ertMilligrays, elChineseSimplified, "毫戈瑞"},
    {ertMicrograys, elChineseSimplified, "微戈瑞"},
    {ertRads, elChineseSimplified, "拉德"},
    {ertMillirads, elChineseSimplified, "毫拉德"},
    {ertMicrorads, elChineseSimplified, "微拉德"},

    {ertMicrograys, elGerman, "Mikrogray"},
    {ertMicrorads, elGerman, "Mikrorad"},
};

// Abbreviations stand under international English only; an empty one is a unit without.
const TQelTextOf<TQelRadiationAbsorption> RadiationAbsorptionAbbrevs[] = {
    {ertGrays, elEnglishInt, "Gy"}, {ertMilligrays, elEnglishInt, "mGy"}, {ertMicrograys, elEnglishInt, "μGy"},
    {ertRads, elEnglishInt, "rad"}, {ertMillirads, elEnglishInt, "mrad"}, {ertMicrorads, elEnglishInt, "μrad"},
};
}  // namespace

TQelRadiationAbsorptionResources::TQelRadiationAbsorptionResources()
    : TQelUnitResources(RadiationAbsorptionNames, RadiationAbsorptionAbbrevs)
{
}
