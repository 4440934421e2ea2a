// Area and volume: anchor values and the texts that are easy to get wrong.

#include "TableAnchors.h"
#include "Qel.Conversion.Area.h"
#include "Qel.Conversion.Volume.h"
#include "TestLocale.h"

#include <gtest/gtest.h>

namespace {

TEST(Area, AnchorValues)
{
    // Each row gives a label, the units to convert from and to, the input and the expected result.
    // The circular mil row expects π/4, the area of a circle one mil across measured in square
    // mils.
    const TAnchor Anchors[] = {
        {"1 acre in square metres", eatAcres, eatSqMetres, 1, 4046.8564224, true},
        {"640 acres in square miles", eatAcres, eatSqMiles, 640, 1, true},
        {"1 square mile in acres", eatSqMiles, eatAcres, 1, 640, true},
        {"1 township in square miles", eatTownships, eatSqMiles, 1, 36, true},
        {"1 square yard in square feet", eatSqYards, eatSqFeet, 1, 9, true},
        {"1 rai in ngan", eatRai, eatNgan, 1, 4, true},
        {"1 acre in roods", eatAcres, eatRoods, 1, 4, false},
        {"1 hectare in ares", eatHectares, eatAres, 1, 100, false},
        {"1 MCM in circular mils", eatMCM, eatCircularMils, 1, 1000, false},
        {"1 circular mil in square mils", eatCircularMils, eatSqMils, 1, 0.78539816339744831, false},
        {"1 US survey acre in US survey square feet", eatAcresUSSurvey, eatSqFeetUSSurvey, 1, 43560, false},
        {"1 barn in square femtometres", eatBarns, eatSqFemtometres, 1, 100, false},
    };
    TQelAreaConversion C;
    // CheckAnchors converts every row with this one conversion object.
    CheckAnchors(C, Anchors);
}

TEST(Area, NamesAndAbbreviationsAreTheStoredTexts)
{
    TQelAreaConversion C;
    EXPECT_EQ(C.GetUnit(eatSqMicrometres), QStringLiteral("Square Micrometres"));
    // Ares has no abbreviation, so the stored abbreviation is empty.
    EXPECT_EQ(C.GetAbbrev(eatAres), QString());
    // Two different micro signs, as stored: the Greek mu and the micro sign.
    EXPECT_EQ(C.GetAbbrev(eatSqMicrons), QString::fromUtf8("\u03BC\u00B2"));
    EXPECT_EQ(C.GetAbbrev(eatSqMicrometres), QString::fromUtf8("\u00B5m\u00B2"));

    // The list has 47 entries, indexed by unit. For Ares, which has no abbreviation, the entry
    // holds the name "Ares" together with its index.
    const TQelUnitList Abbrevs = C.AbbrevList(true, true);
    ASSERT_EQ(Abbrevs.size(), 47);
    EXPECT_EQ(Abbrevs[eatAres], (TQelListItem{QStringLiteral("Ares"), eatAres}));

    // In US English the spellings change ("Meters"). The stored name "SquareMicrometers" has no
    // space, and the test checks it exactly as stored.
    C.SetLanguage(elEnglishUS);
    EXPECT_EQ(C.GetUnit(eatSqMicrometres), QStringLiteral("SquareMicrometers"));
    EXPECT_EQ(C.GetUnit(eatSqMetres), QStringLiteral("Square Meters"));
    EXPECT_EQ(C.GetUnit(eatHectares), QStringLiteral("Hectares"));
    EXPECT_EQ(C.GetAbbrev(eatSqNanometres), QStringLiteral("nm²"));
}

TEST(Volume, AnchorValues)
{
    // The acre-foot row is 43560 cubic feet at 0.028316846592 m³ each, which is 1233.48183754752
    // m³.
    const TAnchor Anchors[] = {
        {"1 UK gallon in UK pints", evtGallonsUK, evtPintsUK, 1, 8, true},
        {"1 oil barrel in US gallons", evtBarrelsOil, evtGallonsUS, 1, 42, true},
        {"1 amphora in sextarii", evtAmphorae, evtSextarii, 1, 48, true},
        {"1 hogshead of beer in firkins", evtHogsheadsBeer, evtFirkinsBeer, 1, 6, true},
        {"1 US tablespoon in US teaspoons", evtTablespoonsUS, evtTeaspoonsUS, 1, 3, true},
        {"1 cubic yard in cubic feet", evtCubicYards, evtCubicFeet, 1, 27, true},
        {"1 litre in drops of water", evtLitres, evtDropsWater, 1, 24000, true},
        {"1 US gallon in cubic inches", evtGallonsUS, evtCubicInches, 1, 231, false},
        {"1 US bushel in US dry pints", evtBushelsUS, evtPintsUSDry, 1, 64, false},
        {"1 acre-foot in cubic metres", evtAcreFeet, evtCubicMetres, 1, 1233.48183754752, false},
        {"1 kilolitre in cubic metres", evtKilolitres, evtCubicMetres, 1, 1, true},
        {"1 US fluid ounce in US fluid drams", evtFluidOuncesUS, evtFluidDramsUS, 1, 8, false},
    };
    TQelVolumeConversion C;
    CheckAnchors(C, Anchors);
}

TEST(Volume, NamesAndAbbreviationsAreTheStoredTexts)
{
    TQelVolumeConversion C;
    EXPECT_EQ(C.GetUnit(evtMegaGallonsUK), QStringLiteral("MegaGallons (UK)"));
    EXPECT_EQ(C.GetAbbrev(evtMicrolitres), QString::fromUtf8("\u03BCl"));
    EXPECT_EQ(C.GetAbbrev(evtCubicMicrons), QString::fromUtf8("\u00B5\u00B3"));
    // The US-English names are checked as stored, including "Peck" in the singular.
    C.SetLanguage(elEnglishUS);
    EXPECT_EQ(C.GetUnit(evtPecksUS), QStringLiteral("Peck (US)"));
    EXPECT_EQ(C.GetUnit(evtKegs25), QStringLiteral("Kegs (25 Liter)"));
    EXPECT_EQ(C.GetUnit(evtCubicFeet), QStringLiteral("Cubic Feet"));
}

TEST(AreaAndVolume, IndicesPastTheTableLeaveTheValueAlone)
{
    TQelVolumeConversion C;
    // 2 litres are held as 0.002 in the base unit.
    C.SetVolume(2, evtLitres);
    // Index 85 is past the volume table, so the value 5 is ignored, and GetIn at that index
    // returns the held base quantity.
    C.SetIn(5, 85);
    EXPECT_DOUBLE_EQ(C.GetValue(), 0.002);
    EXPECT_DOUBLE_EQ(C.GetIn(85), 0.002);  // the base-unit quantity
}

}  // namespace
