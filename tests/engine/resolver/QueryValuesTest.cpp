// The value side of a conversion typed as one line, the reader `mesurio`, the search service and
// the desktop program's --convert share: composite and fractional values read whole or refused
// with their reason, and numbers read the same whatever the locale's separators.

#include "../../support/CompositeCases.h"
#include "Qel.Conversion.Components.h"
#include "Qel.Conversion.Query.h"
#include "Qel.Conversion.Resolver.h"
#include "Qel.VCL.Calculators.h"
#include "TestLocale.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A reader over a formatter made in the given "system" format.
struct TReader {
    // The settings are installed before the formatter is made, which is why Formatter is created
    // in the body through make_unique. As a plain member it would be built before this line runs.
    explicit TReader(const TFormatSettings& Settings)
    {
        SetQelSystemFormatSettings(Settings);
        Formatter = std::make_unique<TQelFormatter>();
        Converter.SetFormatter(Formatter.get());
        Calculator.SetFormatter(Formatter.get());
    }
    ~TReader()
    {
        // Clearing the formatter pointers and restoring the English settings means the next
        // TReader, or the next test, starts from English.
        Converter.SetFormatter(nullptr);
        Calculator.SetFormatter(nullptr);
        SetQelSystemFormatSettings(TestEnglishSettings());
    }
    std::unique_ptr<TQelFormatter> Formatter;
    TQelUnitConversion Converter;
    TQelCalculator Calculator;
    TQelUnitResolver Resolver{Converter};
    TQelQueryReader Reader{Converter, Resolver, Calculator};
};

// The largest part of each composite unit, as a To unit.
const char* LargestPart(TQelMeasurement M, int Composite)
{
    // Distance composites convert to feet. Mass converts to pounds for pounds-and-ounces and to
    // stones otherwise. Angles convert to degrees. Every other measurement falls to the time
    // branch, which picks days, minutes or hours by the composite.
    switch (M) {
        case ectDistance:
            return "ft";
        case ectMass:
            return Composite == emtPoundsOunces ? "lb" : "st";
        case ectAngleSize:
            return "deg";
        default:
            return Composite == ettDaysHoursMinutesSeconds ? "days" : Composite == ettMinutesSeconds ? "min" : "hours";
    }
}

TEST(QueryValues, CompositeAndFractionalValuesReadWhole)
{
    TReader R(TestEnglishSettings());
    for (const TCompositeCase& C : CompositeCases) {
        // " to " and the largest part are appended, so each composite value converts to its own
        // largest unit.
        const QString Line = QString::fromUtf8(C.Text) + QStringLiteral(" to ") +
                             QString::fromLatin1(LargestPart(C.Measurement, C.Composite));
        SCOPED_TRACE(Line.toStdString());
        const TQelConversionQuery Q = R.Reader.Read(Line);
        ASSERT_TRUE(Q.Ok) << Q.Error.toStdString();
        EXPECT_EQ(Q.Measurement, C.Measurement);
        // std::max(1.0, C.Value) keeps the tolerance at 1e-12 or more, so values below 1 are
        // compared absolutely rather than against a vanishing bound.
        EXPECT_NEAR(Q.Result, C.Value, 1e-12 * std::max(1.0, C.Value));
    }
    // The lines as people type them, worked out by hand.
    const struct {
        const char* Line;
        double Result;
    } Lines[] = {
        {"2 lb 3 1/2 oz to g", 2.21875 * 453.59237},
        {"2lb 1/2oz to oz", 32.5},
        {"10st 7 1/2lb to kg", 147.5 * 0.45359237},
        {"10\u00B0 30' 36\" to deg", 10.51},
        {"5\u2032 6\u2033 to in", 66},
        {"5 ft 6\u00BC in to in", 66.25},
        {"1 \u00BE in to mm", 44.45},
        {"\u00BD in to mm", 12.7},
        {"1\u00BEin to mm", 44.45},
        {"1 h 59 min 59.5 s to s", 7199.5},
    };
    // Worked values: 2 lb 3 1/2 oz is 2 + 3.5/16 = 2.21875 lb. 10° 30' 36" is 10 + 0.5 + 0.01 =
    // 10.51. The vulgar-fraction characters ¼, ½ and ¾ and the prime marks ′ and ″ read like their
    // ASCII forms.
    for (const auto& L : Lines) {
        SCOPED_TRACE(L.Line);
        const TQelConversionQuery Q = R.Reader.Read(QString::fromUtf8(L.Line));
        ASSERT_TRUE(Q.Ok) << Q.Error.toStdString();
        EXPECT_NEAR(Q.Result, L.Result, 1e-9 * L.Result);
    }
}

TEST(QueryValues, AValueNotAllReadIsRefusedWithItsReason)
{
    TReader R(TestEnglishSettings());
    for (const TRefusedCase& C : RefusedCases) {
        const QString Line = QString::fromUtf8(C.Text) + QStringLiteral(" to ") +
                             QString::fromLatin1(LargestPart(C.Measurement, C.Composite));
        SCOPED_TRACE(Line.toStdString());
        const TQelConversionQuery Q = R.Reader.Read(Line);
        EXPECT_FALSE(Q.Ok);
        // The error must contain the case's own reason, not merely report a failure.
        EXPECT_TRUE(Q.Error.contains(QString::fromUtf8(C.Reason))) << Q.Error.toStdString();
    }
}

TEST(QueryValues, NumbersReadTheSameInEveryLocaleOrAreRefused)
{
    TFormatSettings French = TestGermanSettings();
    // The French settings copy the German ones and change only the thousands separator to a narrow
    // no-break space.
    French.ThousandSeparator = QChar(0x202F);
    const struct {
        const char* Name;
        TFormatSettings Settings;
    } Locales[] = {
        {"de_DE", TestGermanSettings()},
        {"fr_FR", French},
        {"en_US", TestEnglishSettings()},
        {"C", TestEnglishSettings()},
    };
    // -1 marks a line the locale must refuse; no expected result in the table is -1.
    constexpr double Refused = -1;
    // A point decimal reads in every locale. A comma decimal reads only in the two comma locales.
    // "1.234,5" reads only with German grouping, because French groups with a different character.
    // "1,234.5" reads only in the English locales.
    const struct {
        const char* Line;
        double Result[4];  // in the order of Locales
    } Cases[] = {
        {"1.5 km to m", {1500, 1500, 1500, 1500}},
        {"1,5 km to m", {1500, 1500, Refused, Refused}},
        {"1.234,5 m to km", {1.2345, Refused, Refused, Refused}},
        {"1,234.5 m to km", {Refused, Refused, 1.2345, 1.2345}},
        {"1234.5 m to km", {1.2345, 1.2345, 1.2345, 1.2345}},
        {"5' 6.5\" to in", {66.5, 66.5, 66.5, 66.5}},
        {"2 lb 3 1/2 oz to g", {1006.408071, 1006.408071, 1006.408071, 1006.408071}},
        {"2 x 1.5 ft to in", {36, 36, 36, 36}},
    };
    // L indexes both Locales and each case's Result, so the two tables must keep the same order.
    for (size_t L = 0; L < std::size(Locales); ++L) {
        SCOPED_TRACE(Locales[L].Name);
        // A fresh TReader per locale installs its settings. Its destructor restores the English
        // settings before the next locale's reader is built.
        TReader R(Locales[L].Settings);
        for (const auto& C : Cases) {
            SCOPED_TRACE(C.Line);
            const TQelConversionQuery Q = R.Reader.Read(QString::fromUtf8(C.Line));
            if (C.Result[L] == Refused) {
                EXPECT_FALSE(Q.Ok);
                // A refused number is named in the error, which starts its quote with "the
                // number".
                EXPECT_TRUE(Q.Error.contains(QStringLiteral("the number \""))) << Q.Error.toStdString();
            } else {
                ASSERT_TRUE(Q.Ok) << Q.Error.toStdString();
                EXPECT_NEAR(Q.Result, C.Result[L], 1e-6 * C.Result[L]);
            }
        }
    }
}

}  // namespace
