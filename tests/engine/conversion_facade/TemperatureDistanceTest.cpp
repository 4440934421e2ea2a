// Temperature and distance: anchor values of the formulas, the zero snap, out-of-range indices,
// names, and the feet-and-inches text.

#include "Qel.Conversion.Distance.h"
#include "Qel.Conversion.Temperature.h"
#include "Qel.Formatters.Components.h"
#include "TestLocale.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A fixture with one temperature object. The English settings fix the separators for the formatted
// text in MinusFortyIsTheSameOnBothCommonScales.
class Temperature : public ::testing::Test {
protected:
    void SetUp() override { SetQelSystemFormatSettings(TestEnglishSettings()); }
    TQelTemperatureConversion T;
};

TEST_F(Temperature, AnchorValues)
{
    // Each row converts V from one scale to another and gives the expected result. The rows marked
    // "snapped" must come out as exactly 0.0.
    const struct {
        double V;
        TQelTemperature From, To;
        double Expected;
    } Cases[] = {
        {273.15, ettKelvin, ettCelsius, 0.0},  // snapped, not a residue
        {0, ettCelsius, ettKelvin, 273.15},    {0, ettKelvin, ettCelsius, -273.15},
        {100, ettCelsius, ettDelisle, 0.0},  // snapped
        {0, ettCelsius, ettDelisle, 150},      {100, ettCelsius, ettFahrenheit, 212},
        {212, ettFahrenheit, ettCelsius, 100}, {100, ettCelsius, ettReaumur, 80},
        {80, ettReaumur, ettCelsius, 100},     {100, ettCelsius, ettRankine, 671.67},
        {0, ettCelsius, ettRomer, 7.5},        {60, ettRomer, ettCelsius, 100},
        {33, ettNewton, ettCelsius, 100},      {100, ettCelsius, ettNewton, 33},
        {0, ettCelsius, ettNewton, 0.0},  // snapped
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(testing::Message() << C.V << " from " << int(C.From) << " to " << int(C.To));
        const double R = T.Convert(C.V, C.From, C.To);
        // A zero expectation is checked for exact equality, since a tolerance relative to 0 would
        // be 0 and any leftover residue must fail.
        if (C.Expected == 0)
            EXPECT_EQ(R, 0.0);
        else
            EXPECT_NEAR(R, C.Expected, std::fabs(C.Expected) * 1e-14);
    }
}

TEST_F(Temperature, MinusFortyIsTheSameOnBothCommonScales)
{
    // -40 °C is -40 °F because -40 × 9/5 + 32 = -40.
    const double F = T.Convert(-40, ettCelsius, ettFahrenheit);
    EXPECT_DOUBLE_EQ(F, -40.0);
    TQelFloatFormatter Fmt;
    // With no settings changed, a default float formatter writes four decimals.
    EXPECT_EQ(Fmt.DoubleToStr(F), QStringLiteral("-40.0000"));
}

TEST_F(Temperature, AbsoluteZeroOnEveryScaleIsZeroKelvin)
{
    // On the way through the 273.15 offset a tiny residue is left; absolute zero still reads 0 K.
    const struct {
        // Each row is absolute zero written on another scale. For example, -459.67 °F, 0 °R and
        // 559.725 °De all stand for 0 K.
        double V;
        TQelTemperature From;
    } Cases[] = {{-273.15, ettCelsius},  {-459.67, ettFahrenheit}, {-218.52, ettReaumur}, {0, ettRankine},
                 {-135.90375, ettRomer}, {559.725, ettDelisle},    {-90.1395, ettNewton}};
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.From);
        // Converting to kelvin must give exactly 0.0, while Celsius only has to come within 1e-12
        // of -273.15.
        EXPECT_EQ(T.Convert(C.V, C.From, ettKelvin), 0.0);
        EXPECT_NEAR(T.Convert(C.V, C.From, ettCelsius), -273.15, 1e-12);
    }
    // Tiny values typed in kelvin stay as they are, and so does a kelvin result just above zero.
    EXPECT_EQ(T.Convert(1e-20, ettKelvin, ettKelvin), 1e-20);
    // 0.01 K is a real value and is not snapped to zero: only a residue near absolute zero is
    // removed.
    EXPECT_NEAR(T.Convert(-273.14, ettCelsius, ettKelvin), 0.01, 1e-12);
}

TEST_F(Temperature, OutOfRangeIndicesAndEvents)
{
    // 20 °C is stored as 293.15, which shows the stored value is in kelvin.
    T.SetTemperature(20, ettCelsius);
    int Changes = 0;
    T.OnChange = [&](TQelBaseClass*) { ++Changes; };
    // Index 8 is past the eight temperature units (0 to 7), so this store changes nothing and
    // raises no change event.
    T.SetTemperature(99, TQelTemperature(8));
    EXPECT_EQ(Changes, 0);
    // Reading an out-of-range index gives back the stored kelvin value as it is.
    EXPECT_EQ(T.GetTemperature(TQelTemperature(8)), T.GetValue());
    EXPECT_NEAR(T.GetValue(), 293.15, 1e-12);

    T.SetTemperature(30, ettCelsius);
    EXPECT_EQ(Changes, 2);  // inside the store and once after it
}

TEST_F(Temperature, ScaleFormulasAsWritten)
{
    // Exact equality: for these inputs the formulas give bit-for-bit the expected doubles.
    EXPECT_EQ(TQelTemperatureConversion::CelsiusToFahrenheit(37), 98.6);
    EXPECT_EQ(TQelTemperatureConversion::FahrenheitToCelsius(32), 0.0);
    EXPECT_EQ(TQelTemperatureConversion::CelsiusToRomer(0), 7.5);
    EXPECT_EQ(TQelTemperatureConversion::RomerToCelsius(7.5), 0.0);
    EXPECT_EQ(TQelTemperatureConversion::CelsiusToDelisle(0), 150.0);
    EXPECT_EQ(TQelTemperatureConversion::DelisleToCelsius(150), 0.0);
}

TEST_F(Temperature, NamesAndAbbreviations)
{
    // Rømer's name keeps its non-ASCII letter, and the Celsius abbreviation carries the degree
    // sign.
    EXPECT_EQ(T.GetUnit(ettRomer), QStringLiteral("Rømer"));
    EXPECT_EQ(T.GetAbbrev(ettCelsius), QStringLiteral("°C"));
    // Danish and US English both give the plain name "Celsius".
    T.SetLanguage(elDanish);
    EXPECT_EQ(T.GetUnit(ettCelsius), QStringLiteral("Celsius"));
    T.SetLanguage(elEnglishUS);
    EXPECT_EQ(T.GetUnit(ettCelsius), QStringLiteral("Celsius"));
    // Simplified Chinese has its own unit name but keeps the Latin "°De" abbreviation.
    T.SetLanguage(elChineseSimplified);
    EXPECT_EQ(T.GetUnit(ettDelisle), QStringLiteral("德利尔度"));
    EXPECT_EQ(T.GetAbbrev(ettDelisle), QStringLiteral("°De"));
    // In Polish the Delisle unit is named "Delisle".
    T.SetLanguage(elPolish);
    EXPECT_EQ(T.GetUnit(ettDelisle), QStringLiteral("Delisle"));
}

// --- Distance -----------------------------------------------------------------------------------

class Distance : public ::testing::Test {
protected:
    // The English settings make the decimal-text expectations below use a dot and four decimals.
    void SetUp() override { SetQelSystemFormatSettings(TestEnglishSettings()); }
    TQelDistanceConversion D;
};

TEST_F(Distance, AnchorValues)
{
    // EXPECT_EQ demands bit-exact results. For example, 1 foot is exactly 0.3048 m, and 1 m is
    // 1/0.3048 = 3.2808398950131235 ft.
    EXPECT_EQ(D.Convert(1, edtFeet, edtMetres), 0.3048);
    EXPECT_EQ(D.Convert(1, edtMetres, edtInches), 39.37007874015748);
    EXPECT_EQ(D.Convert(1, edtMetres, edtFeet), 3.2808398950131235);
    // This uses four-ulp equality, since 2.54e-8 is not met bit for bit here.
    EXPECT_DOUBLE_EQ(D.Convert(1, edtMicroinches, edtMetres), 2.54e-8);
    EXPECT_NEAR(D.Convert(1, edtMetres, edtMicroinches), 39370078.74, 0.01);
    EXPECT_EQ(D.Convert(1, edtFeetUSSurvey, edtMetres), 0.30480060960121920242);
    EXPECT_EQ(D.Convert(1, edtMilesUSSurvey, edtMetres), 1609.3472186944373888);
    EXPECT_EQ(D.Convert(1, edtMiles, edtKilometres), 1.609344);
    // 12 unciae make exactly one Roman foot.
    EXPECT_EQ(D.Convert(12, edtUnciae, edtRomanFeet), 1.0);
    EXPECT_EQ(D.Convert(1, edtLightMicroseconds, edtMetres), 299.792458);
    EXPECT_EQ(D.Convert(1, edtParisPoint, edtMetres), 0.02 / 3);
    // Pairs of names for one length agree exactly.
    EXPECT_EQ(D.Convert(7, edtRods, edtPoles), 7.0);
    EXPECT_EQ(D.Convert(7, edtEngLinks, edtFeet), 7.0);
}

TEST_F(Distance, CompositeIndexLeavesTheValueAlone)
{
    // The first store gives a stored value of 2 in metres, which the composite-index store must
    // not change.
    D.SetDistance(2, edtMetres);
    D.SetDistance(5, TQelDistance(78));
    EXPECT_EQ(D.GetValue(), 2.0);
    // Reading the composite index gives back the stored value unconverted.
    EXPECT_EQ(D.GetDistance(TQelDistance(78)), 2.0);
}

TEST_F(Distance, NamesInEachEnglishAndTheCompositeName)
{
    EXPECT_EQ(D.GetUnit(edtMetres), QStringLiteral("Metres"));
    EXPECT_EQ(D.GetUnit(edtFeetInches), QStringLiteral("Feet / Inches"));
    // The composite has both a name and an abbreviation that join its two parts with " / ".
    EXPECT_EQ(D.GetAbbrev(edtFeetInches), QStringLiteral("ft / in"));
    // Microns and microinches use different mu characters in their abbreviations, so each is
    // matched exactly.
    EXPECT_EQ(D.GetAbbrev(edtMicrons), QStringLiteral("µ"));
    EXPECT_EQ(D.GetAbbrev(edtMicroinches), QStringLiteral("μin"));
    // US English changes the spelling of Metres but leaves Feet as it is.
    D.SetLanguage(elEnglishUS);
    EXPECT_EQ(D.GetUnit(edtMetres), QStringLiteral("Meters"));
    EXPECT_EQ(D.GetUnit(edtFeet), QStringLiteral("Feet"));
    D.SetLanguage(elGerman);
    EXPECT_EQ(D.GetAbbrev(edtMetres), QStringLiteral("m"));
    // A unit with no German abbreviation gives an empty text, not its name.
    EXPECT_TRUE(D.GetAbbrev(edtBarleycorn).isEmpty());
}

// One row for the feet-and-inches reader: the input text and the feet and inches expected.
struct FeetInchesCase {
    const char* Text;
    double Feet, Inches;
};

TEST_F(Distance, ParseFeetAndInchesAcceptsTheWrittenForms)
{
    // Inches carry and borrow across the foot. For example, "30in" is 2 feet 6 inches. "5' -6\""
    // is 60 - 6 = 54 inches, which is 4 feet 6 inches. "-0ft 6in" keeps the minus on the inches
    // because the feet are zero.
    const FeetInchesCase Cases[] = {
        {"5' 18\"", 6, 6},  // inches of 12 or more carry
        {"5' 6\"", 5, 6},
        {"5'6\"", 5, 6},
        {"5'6", 5, 6},  // the inches after the feet mark need no mark
        {"5 feet 6 inches", 5, 6},
        {"5 Feet 6 INCHES", 5, 6},
        {"5ft 6in", 5, 6},
        {"5 FT 6 IN", 5, 6},
        {"5 6", 5, 6},
        {"5  6", 5, 6},  // two blanks vanish: read as 56 feet
        {"5.5", 5, 6},
        {"-5.5", -5, -6},
        {"-5' 6\"", -5, -6},  // the sign of the feet covers the inches, as the writer means it
        {"-0ft 6in", 0, -6},
        {"5' -6\"", 4, 6},
        {"6\"", 0, 6},
        {"30in", 2, 6},
        {"5'", 5, 0},
        {"  7ft  ", 7, 0},
        {"1,000 ft", 1000, 0},  // thousands separators go
        {"abc", 0, 0},
        {"", 0, 0},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Text);
        // The outputs start at -99, so a reader that skipped setting them would fail every row.
        double Feet = -99, Inches = -99;
        D.ParseFeetAndInches(QString::fromUtf8(C.Text), Feet, Inches);
        // The "5  6" row's table values are not its expected result: the two blanks collapse and
        // the text reads as 56 feet, so that row is checked here instead.
        if (std::string(C.Text) == "5  6") {
            EXPECT_EQ(Feet, 56);
            EXPECT_EQ(Inches, 0);
            continue;
        }
        // Feet and inches come back as doubles, so each is matched to within 1e-12.
        EXPECT_NEAR(Feet, C.Feet, 1e-12);
        EXPECT_NEAR(Inches, C.Inches, 1e-12);
    }
}

TEST_F(Distance, ParseFeetAndInchesInOtherLanguages)
{
    double Feet = 0, Inches = 0;
    for (TQelLanguage L : {elRussian, elChineseSimplified}) {
        D.SetLanguage(L);
        D.ParseFeetAndInches(QStringLiteral("5ft 6in"), Feet, Inches);  // abbreviations are language 0's
        EXPECT_EQ(Feet, 5);
        EXPECT_EQ(Inches, 6);
    }
    // The language is still Simplified Chinese from the loop, so the Chinese abbreviations for
    // foot and inch are read as marks.
    D.ParseFeetAndInches(QStringLiteral("5英尺6英寸"), Feet, Inches);
    EXPECT_EQ(Feet, 5);
    EXPECT_EQ(Inches, 6);
    D.SetLanguage(elRussian);
    // In Russian the full unit names are read as marks, not just the abbreviations.
    D.ParseFeetAndInches(QStringLiteral("5 футы 6 дюймы"), Feet, Inches);
    EXPECT_EQ(Feet, 5);
    EXPECT_EQ(Inches, 6);
}

TEST_F(Distance, ParseUsesTheFormattersSeparators)
{
    TQelFloatFormatter F;
    F.Settings()->SetFormatSettings(TestGermanSettings());
    D.SetFormatter(&F);
    double Feet = 0, Inches = 0;
    // With German settings the comma is the decimal separator, so "6,5" is 6.5 inches.
    D.ParseFeetAndInches(QStringLiteral("5' 6,5\""), Feet, Inches);
    EXPECT_EQ(Feet, 5);
    EXPECT_EQ(Inches, 6.5);
    // Detached before F is destroyed at the end of the body, so D keeps no pointer to it.
    D.SetFormatter(nullptr);
}

TEST_F(Distance, DoubleToFeetInchesStr)
{
    // With no formatter the inches are written with four decimals, and a negative sign goes before
    // the feet only.
    EXPECT_EQ(D.DoubleToFeetInchesStr(5.5), QStringLiteral("5ft 6.0000in"));
    EXPECT_EQ(D.DoubleToFeetInchesStr(-5.5), QStringLiteral("-5ft 6.0000in"));
    EXPECT_EQ(D.DoubleToFeetInchesStr(0), QStringLiteral("0ft 0.0000in"));

    TQelFloatFormatter F;
    F.SetDecimalPlaces(2);
    D.SetFormatter(&F);
    // 5.99999 feet is 71.99988 inches, which rounds to 72.00 at two decimals and carries into 6
    // feet with 0 inches.
    EXPECT_EQ(D.DoubleToFeetInchesStr(5.99999), QStringLiteral("6ft 0.00in"));
    F.SetTrimTrailingZeroes(true);
    // Trimming removes the zero decimals and the decimal separator, leaving "3".
    EXPECT_EQ(D.DoubleToFeetInchesStr(5.25), QStringLiteral("5ft 3in"));
    F.SetTrimTrailingZeroes(false);
    F.SetLeadingZeroes(true);
    // Leading zeroes pad the inches to two integer digits, giving "03.00".
    EXPECT_EQ(D.DoubleToFeetInchesStr(5.25), QStringLiteral("5ft 03.00in"));
}

TEST_F(Distance, CompositeTextRoundTrips)
{
    // The values include negatives, and -0.5 has zero feet, so the minus sign must survive on a
    // zero first part.
    for (double V : {0.0, 5.5, 1234.75, -2.25, -0.5}) {
        QString Text;
        ASSERT_TRUE(D.CompositeValueToStr(edtFeetInches, V, Text));
        double Back = 0;
        ASSERT_TRUE(D.CompositeStrToValue(edtFeetInches, Text, Back));
        EXPECT_NEAR(Back, V, 1e-12) << Text.toStdString();
    }
    QString Text;
    double Value;
    // Unit 1 is not the composite, so both directions refuse it.
    EXPECT_FALSE(D.CompositeValueToStr(1, 1.0, Text));
    EXPECT_FALSE(D.CompositeStrToValue(1, QStringLiteral("1"), Value));
}

}  // namespace
