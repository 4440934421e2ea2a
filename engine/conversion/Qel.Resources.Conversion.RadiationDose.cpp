#include "Qel.Resources.Conversion.RadiationDose.h"

#include "Qel.Conversion.Globals.h"

namespace {
// Names by unit; no unit has a US spelling of its own.
const TQelTextOf<TQelRadiationDose> RadiationDoseNames[] = {
    {ertSieverts, elEnglishInt, "Sieverts"},
    {ertMillisieverts, elEnglishInt, "Millisieverts"},
    {ertMicrosieverts, elEnglishInt, "Microsieverts"},
    {ertRems, elEnglishInt, "Rems"},
    {ertMillirems, elEnglishInt, "Millirems"},
    {ertMicrorems, elEnglishInt, "Microrems"},

    {ertSieverts, elChineseSimplified, "希沃特"},
    {ertMillisieverts, elChineseSimplified, "毫希沃特"},
    {ertMicrosieverts, elChineseSimplified, "微希沃特"},
    {ertRems, elChineseSimplified, "雷姆"},
    {ertMillirems, elChineseSimplified, "毫雷姆"},
    {ertMicrorems, elChineseSimplified, "微雷姆"},

    {ertMicrorems, elGerman, "Mikrorem"},
};

// Abbreviations stand under international English only; an empty one is a unit without.
const TQelTextOf<TQelRadiationDose> RadiationDoseAbbrevs[] = {
    {ertSieverts, elEnglishInt, "Sv"}, {ertMillisieverts, elEnglishInt, "mSv"}, {ertMicrosieverts, elEnglishInt, "μSv"},
    {ertRems, elEnglishInt, "rem"},    {ertMillirems, elEnglishInt, "mrem"},    {ertMicrorems, elEnglishInt, "μrem"},
};
}  // namespace

TQelRadiationDoseResources::TQelRadiationDoseResources() : TQelUnitResources(RadiationDoseNames, RadiationDoseAbbrevs)
{
}
