#include "Qel.Resources.Conversion.Radioactivity.h"

#include "Qel.Conversion.Globals.h"

namespace {
// Names by unit; no unit has a US spelling of its own.
const TQelText RadioactivityNames[] = {
    {ertBecquerels, elEnglishInt, "Becquerels"},
    {ertKilobecquerels, elEnglishInt, "Kilobecquerels"},
    {ertMegabecquerels, elEnglishInt, "Megabecquerels"},
    {ertGigabecquerels, elEnglishInt, "Gigabecquerels"},
    {ertCuries, elEnglishInt, "Curies"},
    {ertMillicuries, elEnglishInt, "Millicuries"},
    {ertMicrocuries, elEnglishInt, "Microcuries"},
    {ertRutherfords, elEnglishInt, "Rutherfords"},
};

// Abbreviations stand under international English only; an empty one is a unit without.
const TQelText RadioactivityAbbrevs[] = {
    {ertBecquerels, elEnglishInt, "Bq"},
    {ertKilobecquerels, elEnglishInt, "kBq"},
    {ertMegabecquerels, elEnglishInt, "MBq"},
    {ertGigabecquerels, elEnglishInt, "GBq"},
    {ertCuries, elEnglishInt, "Ci"},
    {ertMillicuries, elEnglishInt, "mCi"},
    {ertMicrocuries, elEnglishInt, "μCi"},
    {ertRutherfords, elEnglishInt, "Rd"},
};
}  // namespace

TQelRadioactivityResources::TQelRadioactivityResources()
    : TQelUnitResources(RadioactivityNames, RadioactivityAbbrevs)
{
}
