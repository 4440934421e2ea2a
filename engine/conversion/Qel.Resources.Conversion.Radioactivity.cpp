/*
 * Supplies the display names and abbreviations of the radioactivity units to the resource base
 * class as two tables of unit, language and text rows. International English and simplified
 * Chinese name all eight units. Czech and Polish name six, Brazilian Portuguese five and Spanish
 * three. Danish, German, Norwegian and Russian name five each, and none of these four has a
 * Becquerels row. Danish, German and Norwegian use identical strings, but each still needs its own
 * rows because every row names its language. The abbreviation table has one international English
 * row for each of the eight units.
 */
#include "Qel.Resources.Conversion.Radioactivity.h"

#include "Qel.Conversion.Globals.h"

namespace {
// Names by unit; no unit has a US spelling of its own.
const TQelTextOf<TQelRadioActivity> RadioactivityNames[] = {
    {ertBecquerels, elEnglishInt, "Becquerels"},
    {ertKilobecquerels, elEnglishInt, "Kilobecquerels"},
    {ertMegabecquerels, elEnglishInt, "Megabecquerels"},
    {ertGigabecquerels, elEnglishInt, "Gigabecquerels"},
    {ertCuries, elEnglishInt, "Curies"},
    {ertMillicuries, elEnglishInt, "Millicuries"},
    {ertMicrocuries, elEnglishInt, "Microcuries"},
    {ertRutherfords, elEnglishInt, "Rutherfords"},

    {ertBecquerels, elBrazPort, "Becquerels"},
    {ertKilobecquerels, elBrazPort, "Quilobecquerels"},
    {ertMegabecquerels, elBrazPort, "Megabecquerels"},
    {ertGigabecquerels, elBrazPort, "Gigabecquerels"},
    {ertMillicuries, elBrazPort, "Milicuries"},

    {ertBecquerels, elChineseSimplified, "贝可勒尔"},
    {ertKilobecquerels, elChineseSimplified, "千贝可勒尔"},
    {ertMegabecquerels, elChineseSimplified, "兆贝可勒尔"},
    {ertGigabecquerels, elChineseSimplified, "吉贝可勒尔"},
    {ertCuries, elChineseSimplified, "居里"},
    {ertMillicuries, elChineseSimplified, "毫居里"},
    {ertMicrocuries, elChineseSimplified, "微居里"},
    {ertRutherfords, elChineseSimplified, "卢瑟福"},

    {ertBecquerels, elCzech, "Becquerely"},
    {ertKilobecquerels, elCzech, "Kilobecquerely"},
    {ertMegabecquerels, elCzech, "Megabecquerely"},
    {ertGigabecquerels, elCzech, "Gigabecquerely"},
    {ertCuries, elCzech, "Curie"},
    {ertMillicuries, elCzech, "Milicurie"},

    {ertBecquerels, elPolish, "Bekerele"},
    {ertKilobecquerels, elPolish, "Kilobekerele"},
    {ertMegabecquerels, elPolish, "Megabekerele"},
    {ertGigabecquerels, elPolish, "Gigabekerele"},
    {ertCuries, elPolish, "Kiury"},
    {ertMillicuries, elPolish, "Milikiury"},

    {ertBecquerels, elSpanish, "Becquerelios"},
    {ertKilobecquerels, elSpanish, "Kilobecquerelios"},
    {ertCuries, elSpanish, "Curios"},

    {ertKilobecquerels, elDanish, "Kilobecquerel"},
    {ertMegabecquerels, elDanish, "Megabecquerel"},
    {ertGigabecquerels, elDanish, "Gigabecquerel"},
    {ertCuries, elDanish, "Curie"},
    {ertMillicuries, elDanish, "Millicurie"},

    {ertKilobecquerels, elGerman, "Kilobecquerel"},
    {ertMegabecquerels, elGerman, "Megabecquerel"},
    {ertGigabecquerels, elGerman, "Gigabecquerel"},
    {ertCuries, elGerman, "Curie"},
    {ertMillicuries, elGerman, "Millicurie"},

    {ertKilobecquerels, elNorwegian, "Kilobecquerel"},
    {ertMegabecquerels, elNorwegian, "Megabecquerel"},
    {ertGigabecquerels, elNorwegian, "Gigabecquerel"},
    {ertCuries, elNorwegian, "Curie"},
    {ertMillicuries, elNorwegian, "Millicurie"},

    {ertKilobecquerels, elRussian, "Килобеккерели"},
    {ertMegabecquerels, elRussian, "Мегабеккерели"},
    {ertGigabecquerels, elRussian, "Гигабеккерели"},
    {ertCuries, elRussian, "Кюри"},
    {ertMillicuries, elRussian, "Милликюри"},
};

// Abbreviations stand under international English only; an empty one is a unit without.
const TQelTextOf<TQelRadioActivity> RadioactivityAbbrevs[] = {
    {ertBecquerels, elEnglishInt, "Bq"},      {ertKilobecquerels, elEnglishInt, "kBq"},
    {ertMegabecquerels, elEnglishInt, "MBq"}, {ertGigabecquerels, elEnglishInt, "GBq"},
    {ertCuries, elEnglishInt, "Ci"},          {ertMillicuries, elEnglishInt, "mCi"},
    {ertMicrocuries, elEnglishInt, "μCi"},    {ertRutherfords, elEnglishInt, "Rd"},
};
}  // namespace

// Both tables have static storage duration, so whatever the base keeps of them stays valid while
// the object lives. A unit with no row in a language, such as Rutherfords in Czech, has no text of
// its own there; which text is shown instead is decided by TQelUnitResources.
TQelRadioactivityResources::TQelRadioactivityResources() : TQelUnitResources(RadioactivityNames, RadioactivityAbbrevs)
{
}
