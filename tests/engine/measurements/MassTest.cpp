// Mass: anchor values, the Russian units, and the three composites read from text, written as
// text and carried through the facade.

#include "TableAnchors.h"
#include "Qel.Conversion.Components.h"
#include "Qel.Conversion.Mass.h"
#include "TestLocale.h"

#include <gtest/gtest.h>

namespace {

TEST(Mass, AnchorValues)
{
    const TAnchor Anchors[] = {
        {"1 pound in kilograms", emtPounds, emtKilograms, 1, 0.45359237, true},
        {"1 stone in pounds", emtStones, emtPounds, 1, 14, false},
        {"1 pound in ounces", emtPounds, emtOunces, 1, 16, false},
        {"1 kip in kilograms", emtKips, emtKilograms, 1, 453.59237, false},
        {"1 short ton in pounds", emtShortTons, emtPounds, 1, 2000, false},
        {"1 long ton in pounds", emtTons, emtPounds, 1, 2240, false},
        {"1 troy pound in troy ounces", emtTroyPounds, emtTroyOunces, 1, 12, false},
        {"1 slug in kilograms", emtSlugs, emtKilograms, 1, 14.593902937206364, false},
        {"1 carat in grams", emtCarats, emtGrams, 1, 0.2, false},
        {"1 kilogram in femtograms", emtKilograms, emtFemtograms, 1, 1e18, false},
        {"1 pood in funts", emtPood, emtFunt, 1, 40, false},
        {"1 funt in zolotniks", emtFunt, emtZolotnik, 1, 96, false},
    };
    TQelMassConversion C;
    CheckAnchors(C, Anchors);
}

// The lot is three zolotniks, so 32 of them make a funt.
TEST(Mass, TheRussianLotIsAThirtySecondOfTheFunt)
{
    TQelMassConversion C;
    EXPECT_DOUBLE_EQ(C.Convert(1, emtFunt, emtLot), 32);
    EXPECT_DOUBLE_EQ(C.Convert(1, emtLot, emtZolotnik), 3);
    EXPECT_DOUBLE_EQ(C.Convert(1, emtLot, emtGrams), 12.79725);
    EXPECT_DOUBLE_EQ(C.Convert(1, emtLot, emtDolya), 288);
}

TEST(Mass, NamesAndAbbreviationsAreTheStoredTexts)
{
    TQelMassConversion C;
    EXPECT_EQ(C.GetAbbrev(emtNanograms), QStringLiteral("ng"));
    EXPECT_EQ(C.GetAbbrev(emtMicrograms), QStringLiteral("µg"));
    EXPECT_EQ(C.GetAbbrev(emtKilotonnes), QString());
    EXPECT_EQ(C.GetUnit(emtLot), QStringLiteral("Lot (Russian)"));
    EXPECT_EQ(C.GetUnit(emtStonesPoundsOunces), QStringLiteral("Stones / Pounds / Ounces"));
    EXPECT_EQ(C.GetAbbrev(emtStonesPoundsOunces), QStringLiteral("st / lb / oz"));
    EXPECT_EQ(C.GetAbbrev(emtPoundsOunces), QStringLiteral("lb / oz"));
    C.SetLanguage(elEnglishUS);
    EXPECT_EQ(C.GetUnit(emtKilograms), QStringLiteral("Kilograms"));
}

struct TParseCase {
    const char* Text;
    double Stones, Pounds, Ounces;
};

TEST(Mass, StonesPoundsAndOuncesReadFromText)
{
    const TParseCase Cases[] = {
        {"10st 3lb 4oz", 10, 3, 4},
        {"10 stones 3 pounds 4 ounces", 10, 3, 4},
        {"10 Stones 3 Pounds 4 Ounces", 10, 3, 4},
        {"10 3 4", 10, 3, 4},
        {"1 21 0", 2, 7, 0},         // pounds of 14 or more carry into stones
        {"1st 13lb 20oz", 2, 0, 4},  // ounces carry twice
        {"10st 4", 10, 0, 4},        // a bare number after the stones is ounces
        {"1,000st", 1000, 0, 0},     // thousands separators are dropped
        {"no digits", 0, 0, 0},
    };
    TQelMassConversion C;
    for (const TParseCase& K : Cases) {
        SCOPED_TRACE(K.Text);
        double St = -1, Lb = -1, Oz = -1;
        C.ParseStonesPoundsAndOunces(QString::fromUtf8(K.Text), St, Lb, Oz);
        EXPECT_EQ(St, K.Stones);
        EXPECT_EQ(Lb, K.Pounds);
        EXPECT_NEAR(Oz, K.Ounces, 1e-9);  // parts recombine through one decimal number of stones
    }
}

TEST(Mass, TwoPartCompositesReadAndCarry)
{
    TQelMassConversion C;
    double A = 0, B = 0;
    C.ParsePoundsAndOunces(QStringLiteral("2lb 20oz"), A, B);
    EXPECT_EQ(A, 3);
    EXPECT_NEAR(B, 4, 1e-12);
    C.ParsePoundsAndOunces(QStringLiteral("10 pounds 4 ounces"), A, B);
    EXPECT_EQ(A, 10);
    EXPECT_NEAR(B, 4, 1e-12);
    C.ParsePoundsAndOunces(QStringLiteral("2.5"), A, B);  // decimal pounds
    EXPECT_EQ(A, 2);
    EXPECT_NEAR(B, 8, 1e-12);
    C.ParseStonesAndPounds(QStringLiteral("12st 16lb"), A, B);
    EXPECT_EQ(A, 13);
    EXPECT_NEAR(B, 2, 1e-12);
    // The minus before the first part covers the lower parts, as the writer means it ("-2st 7lb").
    C.ParseStonesAndPounds(QStringLiteral("-1 7"), A, B);
    EXPECT_EQ(A, -1);
    EXPECT_NEAR(B, -7, 1e-12);
    C.ParseStonesAndPounds(QStringLiteral("1 -21"), A,
                           B);  // a minus on a lower part: signs follow truncation toward zero
    EXPECT_EQ(A, 0);
    EXPECT_NEAR(B, -7, 1e-12);
}

TEST(Mass, CompositesWrittenAsText)
{
    TQelMassConversion C;
    EXPECT_EQ(C.DoubleToStonesPoundsOuncesStr(1.5), QStringLiteral("1st 7lb 0.0000oz"));
    EXPECT_EQ(C.DoubleToPoundsOuncesStr(10.25), QStringLiteral("10lb 4.0000oz"));
    EXPECT_EQ(C.DoubleToStonesPoundsStr(-2.5), QStringLiteral("-2st 7.0000lb"));

    TQelFloatFormatter F;
    F.SetDecimalPlaces(2);
    C.SetFormatter(&F);
    // The ounces round to 16.00, which carries into the pounds.
    EXPECT_EQ(C.DoubleToPoundsOuncesStr(1.999999), QStringLiteral("2lb 0.00oz"));
}

TEST(Mass, FacadeCarriesCompositesInTheirLargestPart)
{
    TQelUnitConversion U;
    EXPECT_NEAR(U.DoConversion(ectMass, emtStonesPoundsOunces + 54, emtPounds, 1), 14, 14 * 1e-15);
    EXPECT_DOUBLE_EQ(U.DoConversion(ectMass, 54, emtKilograms, 10.25), 10.25 * 0.45359237);
    EXPECT_DOUBLE_EQ(U.DoConversion(ectMass, emtKilograms, 55, 6.35029318 * 1.5), 1.5);

    // Text to a value in the carrier unit and back to text.
    double Value = 0;
    ASSERT_TRUE(U.CompositeStrToValue(ectMass, 54, QStringLiteral("10 lb 4 oz"), Value));
    EXPECT_EQ(Value, 10.25);
    QString Text;
    ASSERT_TRUE(U.CompositeValueToStr(ectMass, 56, U.DoConversion(ectMass, 54, 56, Value), Text));
    EXPECT_EQ(Text, QStringLiteral("0st 10lb 4.0000oz"));
    ASSERT_TRUE(U.CompositeStrToValue(ectMass, 56, Text, Value));
    EXPECT_DOUBLE_EQ(Value, 10.25 / 14);
    EXPECT_FALSE(U.CompositeStrToValue(ectMass, 57, QStringLiteral("1"), Value));

    // The typed operations reach the mass object.
    double St = 0, Lb = 0, Oz = 0;
    U.ParseStonesPoundsAndOunces(QStringLiteral("10st 3lb 4oz"), St, Lb, Oz);
    EXPECT_EQ(St, 10);
    EXPECT_EQ(Lb, 3);
    EXPECT_NEAR(Oz, 4, 1e-9);
    EXPECT_EQ(U.DoubleToStonesPoundsStr(1.5), QStringLiteral("1st 7.0000lb"));
}

}  // namespace
