// Conversions typed the ways people write them, each with its value worked out from the published
// definitions (inch 0.0254 m, pound 0.45359237 kg, US gallon 231 in³, imperial gallon 4.54609 L,
// standard gravity 9.80665 m/s², IEC binary prefixes, IAU light year), not from the unit tables.
// A word with regional readings is checked in each region; an entry that cannot be read says why.
// Values agree to a millionth: mercury and water columns have older and newer definitions that
// differ in the seventh digit.

#include "Qel.Conversion.Components.h"
#include "Qel.Conversion.Query.h"
#include "Qel.Conversion.Resolver.h"
#include "Qel.VCL.Calculators.h"
#include "TestLocale.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

enum TRegionCase { rgAny, rgUS, rgImperial, rgMetric };

struct TTypedCase {
    const char* Text;
    TRegionCase Region;
    double Expected;
    const char* Unreadable;  // why the text gives no number; nullptr when it converts
};

const TTypedCase TypedCases[] = {
#include "TypedConversionsTable.inc"
};

class TypedConversions : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetQelSystemFormatSettings(TestEnglishSettings());
        Converter.SetFormatter(&Formatter);
        Calculator.SetFormatter(&Formatter);
    }
    void TearDown() override
    {
        Converter.SetFormatter(nullptr);
        Calculator.SetFormatter(nullptr);
    }
    TQelFormatter Formatter;
    TQelUnitConversion Converter;
    TQelCalculator Calculator;
    TQelUnitResolver Resolver{Converter};
    TQelQueryReader Reader{Converter, Resolver, Calculator};
};

TEST_F(TypedConversions, EveryEntryGivesThePublishedValueOrSaysWhyNot)
{
    EXPECT_GE(std::size(TypedCases), 300u);
    for (const TTypedCase& C : TypedCases) {
        const TQelRegion Regions[] = {TQelRegion::erUS, TQelRegion::erImperial, TQelRegion::erMetric};
        for (TQelRegion Region : Regions) {
            if (C.Region != rgAny && int(C.Region) - 1 != int(Region)) continue;
            SCOPED_TRACE(std::string(C.Text) + " in region " + std::to_string(int(Region)));
            Resolver.SetRegion(Region);
            const TQelConversionQuery Q = Reader.Read(QString::fromUtf8(C.Text));
            if (C.Unreadable) {
                EXPECT_FALSE(Q.Ok) << C.Unreadable << ", yet it gave " << Q.Result;
                EXPECT_FALSE(Q.Error.isEmpty());
                continue;
            }
            EXPECT_TRUE(Q.Ok) << Q.Error.toStdString();
            if (Q.Ok) EXPECT_NEAR(Q.Result, C.Expected, std::abs(C.Expected) * 1e-6 + 1e-12);
        }
    }
}

TEST_F(TypedConversions, ARegionalReadingIsAlwaysNamedWithTheAnswer)
{
    struct {
        TQelRegion Region;
        const char* Text;
        const char* Note;
    } const Cases[] = {
        {TQelRegion::erUS, "2 cups to ml", "\"cups\" is taken as Cups (US) (48), the reading in the United States"},
        {TQelRegion::erImperial, "2 cups to ml",
         "\"cups\" is taken as Cups (UK) (51), the reading in the United Kingdom"},
        {TQelRegion::erMetric, "2 cups to ml", "\"cups\" is taken as Cups (Metric) (47), the metric reading"},
        {TQelRegion::erUS, "30 mpg to L/100km", "the reading in the United States"},
        {TQelRegion::erMetric, "1 gal to L", "\"gal\" is taken as Gallons (US) (26), the reading in the United States"},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Text);
        Resolver.SetRegion(C.Region);
        const TQelConversionQuery Q = Reader.Read(QString::fromUtf8(C.Text));
        ASSERT_TRUE(Q.Ok);
        ASSERT_FALSE(Q.Notes.isEmpty());
        EXPECT_TRUE(Q.Notes.front().contains(QString::fromUtf8(C.Note))) << Q.Notes.front().toStdString();
    }
    // A qualifier says which one: nothing to note.
    EXPECT_TRUE(Reader.Read(QStringLiteral("2 US cups to ml")).Notes.isEmpty());
}

TEST(TypedConversionsRegion, TheDefaultRegionFollowsTheLanguageThenTheLocale)
{
    EXPECT_EQ(QelDefaultRegion(elEnglishUS, QLocale(QLocale::English, QLocale::UnitedKingdom)), TQelRegion::erUS);
    EXPECT_EQ(QelDefaultRegion(elEnglishInt, QLocale(QLocale::English, QLocale::UnitedStates)), TQelRegion::erUS);
    EXPECT_EQ(QelDefaultRegion(elEnglishInt, QLocale(QLocale::English, QLocale::UnitedKingdom)),
              TQelRegion::erImperial);
    EXPECT_EQ(QelDefaultRegion(elEnglishInt, QLocale(QLocale::English, QLocale::Ireland)), TQelRegion::erImperial);
    EXPECT_EQ(QelDefaultRegion(elGerman, QLocale(QLocale::German, QLocale::Germany)), TQelRegion::erMetric);
    EXPECT_EQ(QelDefaultRegion(elEnglishInt, QLocale(QLocale::English, QLocale::Australia)), TQelRegion::erMetric);
}

}  // namespace
