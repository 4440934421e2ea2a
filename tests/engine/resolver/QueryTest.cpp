// A whole conversion typed as one line: each shape people type, the measurement found from the
// two units, the unit taken for a shared abbreviation, and the errors that name what failed.

#include "Qel.Conversion.Components.h"
#include "Qel.Conversion.Query.h"
#include "Qel.Conversion.Resolver.h"
#include "Qel.VCL.Calculators.h"
#include "TestLocale.h"

#include <gtest/gtest.h>

namespace {

class Query : public ::testing::Test {
protected:
    // The converter and the calculator share one formatter, so values are read and results written
    // in the same format.
    void SetUp() override
    {
        SetQelSystemFormatSettings(TestEnglishSettings());
        Converter.SetFormatter(&Formatter);
        Calculator.SetFormatter(&Formatter);
        // Regional words ("mpg", "gal") read the imperial way here, whatever the machine's locale.
        Resolver.SetRegion(TQelRegion::erImperial);
    }
    void TearDown() override
    {
        // The pointers are cleared so that neither object keeps a pointer to Formatter once the
        // fixture is torn down.
        Converter.SetFormatter(nullptr);
        Calculator.SetFormatter(nullptr);
    }
    TQelFormatter Formatter;
    TQelUnitConversion Converter;
    TQelCalculator Calculator;
    // Resolver and Reader are declared after the objects they take, because members are built in
    // declaration order. Moving them up would hand them objects that are not yet constructed.
    TQelUnitResolver Resolver{Converter};
    TQelQueryReader Reader{Converter, Resolver, Calculator};
};

struct TQueryCase {
    const char* Text;
    TQelMeasurement Measurement;
    int From, To;
    // Result is the converted value, which is accepted within a relative 1e-7.
    double Result;
};

TEST_F(Query, ReadsEveryShapeOfAConversion)
{
    // The rows vary the separator (to, in, into, ->, TO), the spacing, values written as
    // expressions ("2 x (3 + 4)" is 14 lb) and mixed fractions. They also cover the
    // feet-and-inches composite 78 as From or To, and "in in", where the first "in" is the unit.
    const TQueryCase Cases[] = {
        {"5 ft to m", ectDistance, edtFeet, edtMetres, 1.524},
        {"5.5 feet in metres", ectDistance, edtFeet, edtMetres, 1.6764},
        // "MPH" is the name of a unit: a name wins over the abbreviation "mph" of another.
        {"100 km/h -> mph", ectVelocity, evtKilometresPerHr, evtMPH, 62.137119223733397},
        {"100km/h->mph", ectVelocity, evtKilometresPerHr, evtMPH, 62.137119223733397},
        {"98.6 °F to C", ectTemperature, ettFahrenheit, ettCelsius, 37},
        {"98.6°F into °C", ectTemperature, ettFahrenheit, ettCelsius, 37},
        {"-40 C to F", ectTemperature, ettCelsius, ettFahrenheit, -40},
        {"2 x (3 + 4) lb in kg", ectMass, emtPounds, emtKilograms, 6.35029318},
        {"5' 6\" to cm", ectDistance, 78, edtCentimetres, 167.64},
        {"5ft 7-3/8in to in", ectDistance, 78, edtInches, 67.375},
        {"5' 7 3/8\" to in", ectDistance, 78, edtInches, 67.375},
        {"30 mpg in L/100km", ectFuelConsumption, eftMilesPerGallonUK, eftLitresPer100Kilometres, 9.4160312},
        {"5 in in cm", ectDistance, edtInches, edtCentimetres, 12.7},
        {"7 3/8 in to mm", ectDistance, edtInches, edtMillimetres, 187.325},
        {"1 sq ft to sq m", ectArea, eatSqFeet, eatSqMetres, 0.09290304},
        {"1.7 m to feet and inches", ectDistance, edtMetres, 78, 1.7 / 0.3048},
        {"3 angstrom TO nm", ectDistance, edtAngstroms, edtNanometres, 0.3},
    };
    for (const TQueryCase& C : Cases) {
        SCOPED_TRACE(C.Text);
        const TQelConversionQuery Q = Reader.Read(QString::fromUtf8(C.Text));
        ASSERT_TRUE(Q.Ok) << Q.Error.toStdString();
        EXPECT_TRUE(Q.IsConversion);
        EXPECT_EQ(Q.Measurement, C.Measurement);
        EXPECT_EQ(Q.From, C.From);
        EXPECT_EQ(Q.To, C.To);
        // The tolerance scales with the result, so -40 is allowed 4e-6 and 167.64 about 1.7e-5.
        EXPECT_NEAR(Q.Result, C.Result, std::abs(C.Result) * 1e-7);
    }
}

TEST_F(Query, SaysWhichUnitASharedAbbreviationWasTakenAs)
{
    const TQelConversionQuery Q = Reader.Read(QStringLiteral("5 ft to m"));
    // A shared abbreviation yields one note. It names the unit taken and each other unit sharing
    // the text, with their numbers in parentheses. A full name such as "feet" yields no note.
    ASSERT_EQ(Q.Notes.size(), 1);
    EXPECT_EQ(Q.Notes.front(), QStringLiteral("\"ft\" is taken as Feet (10); it is shared by Feet (US Survey) (40) "
                                              "and Roman Feet (46)"));
    EXPECT_TRUE(Reader.Read(QStringLiteral("5 feet to metres")).Notes.isEmpty());
}

TEST_F(Query, ResultLineShowsBothSidesInTheFormattersFormat)
{
    // The left side repeats the value and unit as typed. The result is written with the
    // formatter's four decimals, and as parts when To is a composite. A line that cannot be read
    // gives an empty string.
    EXPECT_EQ(Reader.ResultLine(Reader.Read(QStringLiteral("5 ft to m"))), QStringLiteral("5 ft = 1.5240 m"));
    EXPECT_EQ(Reader.ResultLine(Reader.Read(QStringLiteral("5' 6\" to cm"))), QStringLiteral("5' 6\" = 167.6400 cm"));
    EXPECT_EQ(Reader.ResultLine(Reader.Read(QStringLiteral("66 in to ft / in"))),
              QStringLiteral("66 in = 5ft 6.0000in"));
    EXPECT_EQ(Reader.ResultLine(Reader.Read(QStringLiteral("nonsense"))), QString());
}

// Each case checks that the reader and the static LooksLikeConversion agree on whether the line
// has the shape of a conversion. The error only has to contain the given text, so it may carry
// more detail.
TEST_F(Query, ErrorsNameThePartThatFailed)
{
    struct {
        const char* Text;
        bool IsConversion;
        const char* Error;
    } const Cases[] = {
        {"5 ft to kg", true, "feet is a distance, kilograms a mass"},
        {"1 kg in °C", true, "kilograms is a mass, celsius a temperature"},
        {"5 ft to blah", true, "unknown unit \"blah\""},
        {"2 x foo ft to m", true, "cannot read \"2 x foo\" as a number: Unknown Function - foo"},
        {"1/0 ft to m", true, "the fraction 1/0 has a zero denominator"},
        {"5' 3/0\" to cm", true, "the fraction 3/0 has a zero denominator"},
        {"sqrt -4 m to ft", true, "cannot read \"sqrt -4\" as a number: Square Root of Negative"},
        {"5 to m", true, "no unit follows the value in \"5\""},
        {"feet", false, "a conversion reads"},
        {"to m", false, "a conversion reads"},
        {"0 L/100km to mpg", true, "Division by Zero"},
        {"1 Pa to mPa", true, "unknown unit \"mPa\" (letter case is meaning: there is \"MPa\")"},
        {"1 Mm to m", true, "unknown unit \"Mm\" (letter case is meaning: there is \"mm\")"},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Text);
        const TQelConversionQuery Q = Reader.Read(QString::fromUtf8(C.Text));
        EXPECT_FALSE(Q.Ok);
        EXPECT_EQ(Q.IsConversion, C.IsConversion);
        EXPECT_EQ(TQelQueryReader::LooksLikeConversion(QString::fromUtf8(C.Text)), C.IsConversion);
        EXPECT_TRUE(Q.Error.contains(QString::fromUtf8(C.Error))) << Q.Error.toStdString();
    }
}

// QelReadFraction returns whether the text has the shape of a fraction or a mixed number. A zero
// denominator still counts as that shape but fills Error and leaves V at 0. "7.5", "2 x 3/4" and
// "1/2/3" are not fractions.
TEST(QueryFractions, MixedNumbersAndZeroDenominators)
{
    struct {
        const char* Text;
        bool IsFraction;
        long double Value;
        bool Refused;
    } const Cases[] = {
        {"7 3/8", true, 7.375L, false}, {"7-3/8", true, 7.375L, false},  {"3/8", true, 0.375L, false},
        {"-1 1/2", true, -1.5L, false}, {" 3 / 4 ", true, 0.75L, false}, {"3/0", true, 0, true},
        {"7.5", false, 0, false},       {"2 x 3/4", false, 0, false},    {"1/2/3", false, 0, false},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Text);
        // V starts at -99, so a fraction read that never writes V fails its value check.
        Extended V = -99;
        QString Error;
        EXPECT_EQ(QelReadFraction(QString::fromUtf8(C.Text), V, Error), C.IsFraction);
        if (!C.IsFraction) continue;
        // Exact comparison works because every expected value here is a sum of powers of two, such
        // as 3/8 and 3/4.
        EXPECT_EQ(V, C.Value);
        EXPECT_EQ(!Error.isEmpty(), C.Refused);
    }
}

}  // namespace
