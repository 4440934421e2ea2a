// Time: anchor values through the day, and the four composites read from text, written as text
// and carried through the facade.

#include "TableAnchors.h"
#include "Qel.Conversion.Components.h"
#include "Qel.Conversion.Time.h"
#include "TestLocale.h"

#include <gtest/gtest.h>

namespace {

// CheckAnchors tests each row in both directions. The forward result must equal Expected, bit for
// bit when Exact is set. Expected converted back must come within a few units in the last place of
// Value.
TEST(Time, AnchorValues)
{
    // The exact rows use whole factors, such as 1.5 days times 24 giving 36 hours. The other rows
    // pass through factors whose products need not land on the written double.
    const TAnchor Anchors[] = {
        {"1 hour in seconds", ettHours, ettSeconds, 1, 3600, true},
        {"90 minutes in hours", ettMinutes, ettHours, 90, 1.5, true},
        {"1.5 days in hours", ettDays, ettHours, 1.5, 36, true},
        {"1 day in milliseconds", ettDays, ettMilliseconds, 1, 86400000, true},
        {"1 fortnight in weeks", ettFortnights, ettWeeks, 1, 2, false},
        {"1 Julian century in Julian years", ettCenturiesJulian, ettYearsJulian, 1, 100, false},
        {"1 Gregorian decade in days", ettDecadesGregorian, ettDays, 1, 3652.425, false},
        {"1 sidereal month in days", ettSiderealMonths, ettDays, 1, 27.321527777777778, false},
        {"1 sidereal day in seconds", ettSiderealDays, ettSeconds, 1, 86164.0907, false},
        {"1 sol in seconds", ettMarsSolarDays, ettSeconds, 1, 88775.244, false},
        {"1 gigasecond in years of 365 days", ettGigaseconds, ettYears365, 1, 31.709791983764585, false},
    };
    TQelTimeConversion C;
    CheckAnchors(C, Anchors);
}

// A unit with no stored abbreviation, such as decades here, gives an empty QString and not its
// name. Composite units store both their name and their abbreviation with " / " between the parts.
TEST(Time, NamesAndAbbreviationsAreTheStoredTexts)
{
    TQelTimeConversion C;
    EXPECT_EQ(C.GetUnit(ettFemtoseconds), QStringLiteral("Femtoseconds"));
    EXPECT_EQ(C.GetAbbrev(ettMarsSolarDays), QStringLiteral("Sols"));
    EXPECT_EQ(C.GetAbbrev(ettDecades), QString());
    EXPECT_EQ(C.GetUnit(ettDaysHoursMinutesSeconds), QStringLiteral("Days / Hours / Minutes / Seconds"));
    EXPECT_EQ(C.GetAbbrev(ettMinutesSeconds), QStringLiteral("min / s"));
}

// Major and Minor are the two parts a two-part reader writes back, here hours and minutes.
struct TTwoPartCase {
    const char* Text;
    double Major, Minor;
};

TEST(Time, HoursAndMinutesReadFromText)
{
    // A minor part that overflows carries into the major one, so "0 90" gives 1 and 30. A single
    // number is split by its fraction, so "1.5" gives 1 and 30. A lone "90min" is carried the same
    // way. Spacing and the spelling of each mark may vary freely.
    const TTwoPartCase Cases[] = {
        {"1h 30m", 1, 30},     {"1 hr 30 mins", 1, 30}, {"1hrs 30min", 1, 30},
        {"1 30", 1, 30},       {"0 90", 1, 30},         {"1 Hours 30 Minutes", 1, 30},
        {"1.5", 1, 30},        {"90min", 1, 30},        {"1:30", 0, 0},  // a colon is no separator
        {"  1h  30m ", 1, 30},
    };
    TQelTimeConversion C;
    for (const TTwoPartCase& K : Cases) {
        SCOPED_TRACE(K.Text);
        // Both outputs start at -1, so a reader that wrote nothing fails the check instead of
        // passing on a leftover zero.
        double H = -1, M = -1;
        C.ParseHoursAndMinutes(QString::fromUtf8(K.Text), H, M);
        EXPECT_EQ(H, K.Major);
        // Minutes are compared within 1e-12 because they may come from a fraction times 60, such
        // as 0.5 * 60.
        EXPECT_NEAR(M, K.Minor, 1e-12);
    }
}

TEST(Time, ThreeAndFourPartsReadAndCarry)
{
    TQelTimeConversion C;
    // The same outputs are reused across calls, so each later check also proves that every call
    // overwrites every part it owns.
    double D = -1, H = -1, M = -1, S = -1;
    C.ParseHoursMinutesAndSeconds(QStringLiteral("0 90 0"), H, M, S);
    EXPECT_EQ(H, 1);
    EXPECT_EQ(M, 30);
    EXPECT_NEAR(S, 0, 1e-9);
    // 90 seconds carry as 1 minute and 30 seconds, so 30m becomes 31 and S becomes 30.
    C.ParseHoursMinutesAndSeconds(QStringLiteral("1h 30m 90s"), H, M, S);
    EXPECT_EQ(H, 1);
    EXPECT_EQ(M, 31);
    EXPECT_NEAR(S, 30, 1e-9);
    C.ParseHoursMinutesAndSeconds(QStringLiteral("2 hrs 5 mins 7 secs"), H, M, S);
    EXPECT_EQ(H, 2);
    EXPECT_EQ(M, 5);
    EXPECT_NEAR(S, 7, 1e-9);

    C.ParseDaysHoursMinutesAndSeconds(QStringLiteral("2d 3h 4m 5s"), D, H, M, S);
    EXPECT_EQ(D, 2);
    EXPECT_EQ(H, 3);
    EXPECT_EQ(M, 4);
    EXPECT_NEAR(S, 5, 1e-9);
    // The carry runs through every part in turn. 60 secs make a minute, 59 + 1 minutes make an
    // hour, and 23 + 1 hours make a day, leaving 2 days and zeros below.
    C.ParseDaysHoursMinutesAndSeconds(QStringLiteral("1 days 23 hrs 59 mins 60 secs"), D, H, M, S);
    EXPECT_EQ(D, 2);
    EXPECT_EQ(H, 0);
    EXPECT_EQ(M, 0);
    EXPECT_NEAR(S, 0, 1e-9);
    // The one-letter abbreviations also mark the ends of "days", "hrs" and "mins": each part is
    // still read at the mark that follows its number.
    C.ParseDaysHoursMinutesAndSeconds(QStringLiteral("2 days 3 hrs 4 mins 5 secs"), D, H, M, S);
    EXPECT_EQ(D, 2);
    EXPECT_EQ(H, 3);
    EXPECT_EQ(M, 4);
    EXPECT_NEAR(S, 5, 1e-9);
    // Bare numbers with no marks are taken as days, hours, minutes and seconds in that order.
    C.ParseDaysHoursMinutesAndSeconds(QStringLiteral("1 2 3 4"), D, H, M, S);
    EXPECT_EQ(D, 1);
    EXPECT_EQ(H, 2);
    EXPECT_EQ(M, 3);
    EXPECT_NEAR(S, 4, 1e-9);

    // 75 seconds carry one minute into the minutes: 2 + 1 = 3 minutes and 15 seconds.
    C.ParseMinutesAndSeconds(QStringLiteral("2 mins 75 secs"), M, S);
    EXPECT_EQ(M, 3);
    EXPECT_NEAR(S, 15, 1e-12);
}

TEST(Time, CompositesWrittenAsText)
{
    TQelTimeConversion C;
    // Until a formatter is set, seconds are written with four decimals. 1.5125 hours is 1 h and
    // 0.5125 * 60 = 30.75 min, and 0.75 * 60 = 45 s.
    EXPECT_EQ(C.DoubleToDaysHoursMinutesSecondsStr(1.5), QStringLiteral("1d 12h 0min 0.0000s"));
    EXPECT_EQ(C.DoubleToHoursMinutesSecondsStr(1.5125), QStringLiteral("1h 30min 45.0000s"));
    EXPECT_EQ(C.DoubleToMinutesSecondsStr(2.25), QStringLiteral("2min 15.0000s"));

    TQelFloatFormatter F;
    // With two decimal places, the last part of each composite is written to two places.
    F.SetDecimalPlaces(2);
    C.SetFormatter(&F);
    // The minutes round to 60.00, which carries into the hours.
    EXPECT_EQ(C.DoubleToHoursMinutesStr(1.999999), QStringLiteral("2h 0.00min"));
}

TEST(Time, FacadeCarriesCompositesInTheirLargestPart)
{
    TQelUnitConversion U;
    // Unit 42 takes its value in days, so 1.5 of it is 36 hours. Unit 43 takes it in minutes, so
    // 90 of it is 1.5 hours.
    EXPECT_EQ(U.DoConversion(ectTime, 42, ettHours, 1.5), 36);
    EXPECT_EQ(U.DoConversion(ectTime, 43, ettHours, 90), 1.5);
    // Going from 40 to 43, 1.5 becomes 90, so 40 holds its value in hours.
    EXPECT_DOUBLE_EQ(U.DoConversion(ectTime, 40, 43, 1.5), 90);

    // One and a half days as hours, minutes and seconds, and back.
    const double Hours = U.DoConversion(ectTime, ettDays, 41, 1.5);
    QString Text;
    // ASSERT stops the test on failure, so the text check never reads an unwritten Text.
    ASSERT_TRUE(U.CompositeValueToStr(ectTime, 41, Hours, Text));
    EXPECT_EQ(Text, QStringLiteral("36h 0min 0.0000s"));
    double Value = 0;
    ASSERT_TRUE(U.CompositeStrToValue(ectTime, 42, QStringLiteral("1d 12h 30min 36s"), Value));
    // Each part is turned into days and summed: 1 + 0.5 + 30/1440 + 36/86400.
    EXPECT_DOUBLE_EQ(Value, 1 + 12 / 24.0 + 30 / 1440.0 + 36 / 86400.0);
    ASSERT_TRUE(U.CompositeValueToStr(ectTime, 42, Value, Text));
    EXPECT_EQ(Text, QStringLiteral("1d 12h 30min 36.0000s"));

    // The typed operations reach the time object, with the facade's formatter.
    TQelFormatter F;
    F.GetFloatFormatter()->SetDecimalPlaces(1);
    // The facade passes its formatter on to the time object, so the seconds below show the one
    // decimal place set on F's float formatter.
    U.SetFormatter(&F);
    EXPECT_EQ(U.DoubleToMinutesSecondsStr(2.25), QStringLiteral("2min 15.0s"));
    double H = 0, M = 0;
    // 90 minutes carry one hour: 1h 90m becomes 2 hours 30 minutes.
    U.ParseHoursAndMinutes(QStringLiteral("1h 90m"), H, M);
    EXPECT_EQ(H, 2);
    EXPECT_NEAR(M, 30, 1e-12);
}

}  // namespace
