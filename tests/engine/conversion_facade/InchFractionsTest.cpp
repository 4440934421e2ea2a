// Inches as fractions in the feet-and-inches composite: read whatever the setting, written to the
// nearest fraction (reduced, carried into the feet) when it is on, and exactly as before when off.

#include "Qel.Conversion.Components.h"
#include "Qel.Conversion.Distance.h"
#include "TestLocale.h"

#include <gtest/gtest.h>

namespace {

// A fixture holding one distance object across all the rows of a test, so each row must set the
// fraction denominator it needs.
class InchFractions : public ::testing::Test {
protected:
    // English settings fix the decimal and thousands separators that the expected texts are
    // written with.
    void SetUp() override { SetQelSystemFormatSettings(TestEnglishSettings()); }
    TQelDistanceConversion Distance;
};

TEST_F(InchFractions, WrittenToTheNearestReducedFractionAndCarried)
{
    // Each row gives a length in feet, the denominator to round the inches to, and the exact text
    // expected. For example, 11.99 inches in sixteenths is 191.84/16, which rounds to 192/16 = 12
    // inches, so it carries into the feet and gives "6' 0\"".
    struct {
        const char* Behaviour;
        double Feet;
        int Denominator;
        const char* Text;
    } const Cases[] = {
        {"eighths", 7.375 / 12, 8, "0' 7 3/8\""},
        {"feet and eighths", 5 + 7.375 / 12, 8, "5' 7 3/8\""},
        {"four eighths reduce to a half", 5 + 7.5 / 12, 8, "5' 7 1/2\""},
        {"rounded to the nearest sixteenth", 5 + 7.37 / 12, 16, "5' 7 3/8\""},
        {"11.99 inches carry to the next foot", 5 + 11.99 / 12, 16, "6' 0\""},
        {"whole inches", 5.5, 64, "5' 6\""},
        {"fraction alone", 0.5 / 12, 2, "0' 1/2\""},
        {"negative: sign before the feet", -(5 + 7.5 / 12), 4, "-5' 7 1/2\""},
        {"negative below a foot", -0.25 / 12, 4, "-0' 1/4\""},
        {"a negative that rounds to zero has no sign", -0.001 / 12, 2, "0' 0\""},
        {"sixty-fourths", 1.0 / 64 / 12, 64, "0' 1/64\""},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Behaviour);
        // The setting stays on the fixture's object, so it is set again for every row.
        Distance.SetInchFractions(C.Denominator);
        EXPECT_EQ(Distance.DoubleToFeetInchesStr(C.Feet), QString::fromUtf8(C.Text));
        // What is written reads back to the rounded value.
        double Feet = 0, Inches = 0;
        // Written text read back must land within half a fraction step of the input. For example,
        // 7.37 inches in sixteenths is 117.92/16, which rounds to 118/16 = 7.375 (3/8). That is
        // off by 0.005, well inside 1/32.
        Distance.ParseFeetAndInches(Distance.DoubleToFeetInchesStr(C.Feet), Feet, Inches);
        EXPECT_NEAR(Feet * 12 + Inches, C.Feet * 12, 0.5 / C.Denominator + 1e-9);
    }
}

TEST_F(InchFractions, OffOrAnUnknownDenominatorWritesDecimalsAsBefore)
{
    // A fresh object has fractions off, which reads back as denominator 0.
    EXPECT_EQ(Distance.InchFractions(), 0);
    EXPECT_EQ(Distance.DoubleToFeetInchesStr(-5.5), QStringLiteral("-5ft 6.0000in"));
    // Denominators the writer does not take, whether odd, too fine or negative, are not kept: the
    // setting reads back as 0, so the decimal text is written.
    for (int Unknown : {3, 10, 128, -8}) {
        Distance.SetInchFractions(Unknown);
        EXPECT_EQ(Distance.InchFractions(), 0);
        EXPECT_EQ(Distance.DoubleToFeetInchesStr(5.5), QStringLiteral("5ft 6.0000in"));
    }
    // Too large for a fraction of an inch to mean anything: the decimal text.
    Distance.SetInchFractions(8);
    // At 1e300 feet the text ends in the decimal form's "in", not in the inch mark a fraction
    // would end with.
    EXPECT_EQ(Distance.DoubleToFeetInchesStr(1e300).endsWith(QStringLiteral("in")), true);
}

TEST_F(InchFractions, FractionsAreReadWhateverTheSetting)
{
    // Fractions are read here with the setting left off. For example, "5' 11 16/16\"" is 11 + 1 =
    // 12 inches, which carries to 6 feet 0 inches, and "5.5" is decimal feet, read as 5 feet 6
    // inches.
    struct {
        const char* Text;
        double Feet, Inches;
    } const Cases[] = {
        {"5' 7 3/8\"", 5, 7.375},
        {"5ft 7-3/8in", 5, 7.375},
        {"7 3/8\"", 0, 7.375},
        {"3/8\"", 0, 0.375},
        {"5 7 3/8", 5, 7.375},
        {"5 feet 7 3/8 inches", 5, 7.375},
        {"-5' 7 1/2\"", -5, -7.5},
        {"5' 11 16/16\"", 6, 0},
        {"5 6", 5, 6},
        {"5.5", 5, 6},
        {"5' 18\"", 6, 6},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Text);
        // The outputs start at -1, so a reader that left them untouched would fail every row.
        double Feet = -1, Inches = -1;
        QString Error;
        EXPECT_TRUE(Distance.TryParseFeetAndInches(QString::fromUtf8(C.Text), Feet, Inches, Error));
        // On success the error text is left empty, not filled with a message.
        EXPECT_EQ(Error, QString());
        EXPECT_DOUBLE_EQ(Feet, C.Feet);
        EXPECT_NEAR(Inches, C.Inches, 1e-12);
    }
}

TEST_F(InchFractions, AZeroDenominatorIsRefusedNeverInfinite)
{
    double Feet = -1, Inches = -1;
    QString Error;
    EXPECT_FALSE(Distance.TryParseFeetAndInches(QStringLiteral("5' 3/0\""), Feet, Inches, Error));
    EXPECT_EQ(Error, QStringLiteral("the fraction 3/0 has a zero denominator"));
    // Without the error channel the fraction reads as nothing.
    Distance.ParseFeetAndInches(QStringLiteral("5' 3/0\""), Feet, Inches);
    EXPECT_EQ(Feet, 5);
    EXPECT_EQ(Inches, 0);

    TQelUnitConversion Converter;
    double Value = 0;
    // The facade's composite reader at distance index 78 refuses the same zero denominator, and it
    // reports a reason.
    EXPECT_FALSE(Converter.CompositeStrToValue(ectDistance, 78, QStringLiteral("1/0\""), Value, Error));
    EXPECT_FALSE(Error.isEmpty());
    EXPECT_TRUE(Converter.CompositeStrToValue(ectDistance, 78, QStringLiteral("5' 7 3/8\""), Value, Error));
    // 7 3/8 inches is 7.375/12 of a foot, added to the 5 feet.
    EXPECT_DOUBLE_EQ(Value, 5 + 7.375 / 12);
}

TEST_F(InchFractions, TheFacadeHandsTheSettingToTheDistanceObject)
{
    TQelUnitConversion Converter;
    // The facade keeps the denominator and passes it to its distance object, which writes index
    // 78's text.
    Converter.SetInchFractions(16);
    EXPECT_EQ(Converter.InchFractions(), 16);
    QString Text;
    ASSERT_TRUE(Converter.CompositeValueToStr(ectDistance, 78, 5 + 7.375 / 12, Text));
    // 7.375 inches is exactly 118/16, which the writer reduces to 3/8.
    EXPECT_EQ(Text, QStringLiteral("5' 7 3/8\""));
    Converter.SetInchFractions(0);
    // Turning fractions off at the facade brings back the decimal feet-and-inches text.
    EXPECT_EQ(Converter.DoubleToFeetInchesStr(5.5), QStringLiteral("5ft 6.0000in"));
}

TEST_F(InchFractions, ReadWithTheFormattersDecimalSeparator)
{
    TQelFloatFormatter German;
    German.Settings()->SetFormatSettings(TestGermanSettings());
    // The distance object reads numbers with this formatter's German separators, where the decimal
    // separator is a comma. The fraction slash still reads as a fraction.
    Distance.SetFormatter(&German);
    double Feet = 0, Inches = 0;
    Distance.ParseFeetAndInches(QStringLiteral("5' 7 3/8\""), Feet, Inches);
    EXPECT_EQ(Feet, 5);
    EXPECT_DOUBLE_EQ(Inches, 7.375);
    // Detached before German goes out of scope, so Distance keeps no pointer to the destroyed
    // formatter.
    Distance.SetFormatter(nullptr);
}

}  // namespace
