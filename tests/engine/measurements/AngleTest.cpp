// Angles, angular velocity and angular acceleration: anchor values, the slope units and their
// errors, the degrees-minutes(-seconds) composites, and the per-millisecond and per-microsecond
// rates against the per-second ones.

#include "FactoryAnchors.h"
#include "Qel.Conversion.AngleSize.h"
#include "Qel.Conversion.AngularAcceleration.h"
#include "Qel.Conversion.AngularVelocity.h"
#include "Qel.Conversion.Components.h"

#include <gtest/gtest.h>

#include <functional>
#include <numbers>

namespace {

using namespace Anchors;

constexpr double Pi = std::numbers::pi;

TEST(AngleSize, AnchorValues)
{
    // Each row gives a category, a value, the unit to convert from and the unit to convert to, the
    // expected result and the comparison to use. The slope rows go through a tangent: 100% grade
    // and 1000 per mil are both 45°, a rise ratio of 1 is 45°, a rise ratio of 2 is a 50% grade,
    // and 60° is a grade of 100·√3, since tan 60° = √3.
    Check({
        {ectAngleSize, 180, eatDegrees, eatRadians, Pi, Exact},
        {ectAngleSize, Pi, eatRadians, eatDegrees, 180, Near},
        {ectAngleSize, 1000, eatMilliradians, eatRadians, 1, Exact},
        {ectAngleSize, 100, eatGrads, eatDegrees, 90, Near},
        {ectAngleSize, 90, eatArcMinutes, eatDegrees, 1.5, Near},
        {ectAngleSize, 5400, eatArcSeconds, eatArcMinutes, 90, Near},
        {ectAngleSize, 1, eatDegrees, eatMicrodegrees, 1e6, Near},
        {ectAngleSize, 64, eatBinaryDegrees, eatDegrees, 90, Near},
        {ectAngleSize, 8, eatPointsAngle, eatDegrees, 90, Near},
        {ectAngleSize, 100, eatGrade, eatDegrees, 45, About},
        {ectAngleSize, 1000, eatGradePerMil, eatDegrees, 45, About},
        {ectAngleSize, 1, eatRiseRatio, eatDegrees, 45, About},
        {ectAngleSize, 2, eatRiseRatio, eatGrade, 50, About},
        {ectAngleSize, 60, eatDegrees, eatGrade, 100 * std::sqrt(3.0), About},
    });
    // Binary degrees and binary radians must convert with the same factor.
    CheckSameFactor(ectAngleSize, {eatBinaryDegrees, eatBinaryRadians});
}

// How a call fails: the message of the math error, or "" when it does not raise one.
QString MathErrorOf(const std::function<void()>& Call)
{
    // Only EMathError is caught; any other exception propagates to the test.
    try {
        Call();
    } catch (const EMathError& E) {
        return E.Message();
    }
    // An empty string means the call returned normally.
    return {};
}

TEST(AngleSize, SlopesAtARightAngleOrFlatRaiseDivisionByZeroAndKeepTheValue)
{
    struct TCase {
        const char* Name;
        double Value;
        TQelAngleSize From, To;
    };
    // The tangent is infinite at 90° and at -270°. Going by the anchor rows, a rise ratio goes as
    // the reciprocal of the tangent, so a rise ratio of 0, a flat angle and a 0% grade all divide
    // by zero.
    const TCase Cases[] = {
        {"90 degrees as grade", 90, eatDegrees, eatGrade},
        {"90 degrees as grade per mil", 90, eatDegrees, eatGradePerMil},
        {"-270 degrees as grade", -270, eatDegrees, eatGrade},
        {"90 degrees as rise ratio", 90, eatDegrees, eatRiseRatio},
        {"a rise ratio of 0", 0, eatRiseRatio, eatDegrees},
        {"a flat angle as rise ratio", 0, eatDegrees, eatRiseRatio},
        {"a half turn as rise ratio", 0, eatGrade, eatRiseRatio},
    };
    for (const TCase& K : Cases) {
        SCOPED_TRACE(K.Name);
        TQelAngleSizeConversion C;
        // 30° is loaded first so the test can check that the failed conversion leaves the held
        // value untouched.
        C.SetAngleSize(30, eatDegrees);
        const double Held = C.GetValue();
        EXPECT_EQ(MathErrorOf([&] { C.Convert(K.Value, K.From, K.To); }), QStringLiteral("Division by Zero"));
        EXPECT_EQ(C.GetValue(), Held);
        // The message is in the object's language.
        C.SetLanguage(elGerman);
        EXPECT_EQ(MathErrorOf([&] { C.Convert(K.Value, K.From, K.To); }), QStringLiteral("Division durch Null"));
    }
}

TEST(AngleSize, ZeroSlopesAreExactlyFlat)
{
    TQelAngleSizeConversion C;
    for (TQelAngleSize Slope : {eatGrade, eatGradePerMil}) {
        // EXPECT_EQ, not EXPECT_NEAR: a zero slope must come out as exactly 0 in both directions.
        EXPECT_EQ(C.Convert(0, eatDegrees, Slope), 0);
        EXPECT_EQ(C.Convert(0, Slope, eatDegrees), 0);
    }
    // A half turn is not snapped: its tangent is the residue of pi in a double.
    EXPECT_NEAR(C.Convert(180, eatDegrees, eatGrade), 0, 1e-13);
    // Just short of a right angle the slopes are steep but finite.
    EXPECT_NEAR(C.Convert(89.9, eatDegrees, eatGrade), 57295.72133543, 1e-6);
}

TEST(AngleSize, CompositesReadFromText)
{
    struct TCase {
        const char* Text;
        double Degrees, Minutes, Seconds;
    };
    const TCase TwoParts[] = {
        {"45° 30'", 45, 30, 0}, {"45d 30m", 45, 30, 0},       {"45 deg 30 min", 45, 30, 0},
        {"45 30", 45, 30, 0},   {"10 90", 11, 30, 0},         {"45 Degrees 30 Minutes", 45, 30, 0},
        {"45.5", 45, 30, 0},    {"45DEGS 30MINS", 45, 30, 0},
    };
    const TCase ThreeParts[] = {
        {"10° 30' 36\"", 10, 30, 36}, {"10d 30m 36s", 10, 30, 36}, {"10 deg 30 mins 36 secs", 10, 30, 36},
        {"10 30 36", 10, 30, 36},     {"10° 59' 60\"", 11, 0, 0},  {"10 Degrees 30 Minutes 36 Seconds", 10, 30, 36},
    };
    TQelAngleSizeConversion C;
    for (const TCase& K : TwoParts) {
        SCOPED_TRACE(K.Text);
        // The outputs start at -1, so a parse that never writes them fails the check.
        double D = -1, M = -1;
        C.ParseDegreesAndMinutes(QString::fromUtf8(K.Text), D, M);
        EXPECT_EQ(D, K.Degrees);
        EXPECT_NEAR(M, K.Minutes, 1e-9);
    }
    for (const TCase& K : ThreeParts) {
        SCOPED_TRACE(K.Text);
        double D = -1, M = -1, S = -1;
        C.ParseDegreesMinutesAndSeconds(QString::fromUtf8(K.Text), D, M, S);
        EXPECT_EQ(D, K.Degrees);
        EXPECT_EQ(M, K.Minutes);
        EXPECT_NEAR(S, K.Seconds, 1e-9);
    }
}

TEST(AngleSize, CompositesWrittenAsTextAndCarriedAsDegrees)
{
    TQelUnitConversion U;
    EXPECT_EQ(U.DoubleToDegreesMinutesSecondsStr(45.5), QStringLiteral("45° 30' 0.0000\""));
    // 0.51° × 60 = 30.6', so 10.51 is written as "10° 30.6000'".
    EXPECT_EQ(U.DoubleToDegreesMinutesStr(10.51), QStringLiteral("10° 30.6000'"));
    // Unit index 17 is the degrees-minutes-seconds composite in the angle category.
    EXPECT_EQ(U.ConversionClass(ectAngleSize)->UnitName(17), QStringLiteral("Degrees / Minutes / Seconds"));

    // A composite value is carried in degrees, so 180 converts to π radians.
    EXPECT_EQ(U.DoConversion(ectAngleSize, 17, eatRadians, 180), Pi);
    double Degrees = 0;
    ASSERT_TRUE(U.CompositeStrToValue(ectAngleSize, 17, QStringLiteral("10° 30' 36\""), Degrees));
    // 10 + 30/60 + 36/3600 = 10.51.
    EXPECT_DOUBLE_EQ(Degrees, 10.51);
    EXPECT_DOUBLE_EQ(U.DoConversion(ectAngleSize, 17, eatDegrees, Degrees), 10.51);
    // A value round the circle in degrees-minutes-seconds and back to text, with a carry.
    QString Text;
    ASSERT_TRUE(
        U.CompositeValueToStr(ectAngleSize, 17, U.DoConversion(ectAngleSize, eatArcSeconds, 17, 3600 * 2.75), Text));
    EXPECT_EQ(Text, QStringLiteral("2° 45' 0.0000\""));
    ASSERT_TRUE(U.CompositeStrToValue(ectAngleSize, 16, QStringLiteral("1° 90'"), Degrees));
    // Unit 16 is degrees and minutes: 1° plus 90' is 1 + 1.5 = 2.5°, which is written back with
    // the carry as 2° 30'.
    EXPECT_DOUBLE_EQ(Degrees, 2.5);
    ASSERT_TRUE(U.CompositeValueToStr(ectAngleSize, 16, Degrees, Text));
    EXPECT_EQ(Text, QStringLiteral("2° 30.0000'"));
}

TEST(AngularVelocity, AnchorValues)
{
    // One revolution is 2π radians, so 1 rev/min is 2π/60 rad/s.
    Check({
        {ectAngularVelocity, 1, eatRevPerMin, eatRadiansPerSec, 2 * Pi / 60, Near},
        {ectAngularVelocity, 1, eatRPM, eatRadiansPerSec, 2 * Pi / 60, Near},
        {ectAngularVelocity, 1, eatRevPerSec, eatDegreesPerSec, 360, Near},
        {ectAngularVelocity, 1, eatRevPerHr, eatRevPerMin, 1.0 / 60, Near},
        {ectAngularVelocity, 1, eatRadiansPerSec, eatRadiansPerHr, 3600, Exact},
        {ectAngularVelocity, 1, eatDegreesPerMin, eatDegreesPerHr, 60, Near},
        {ectAngularVelocity, 180, eatDegreesPerSec, eatRadiansPerSec, Pi, Near},
    });
    CheckSameFactor(ectAngularVelocity, {eatRevPerMin, eatRPM});
}

// A rate per millisecond turns a thousand times as far in a second, per microsecond a million times.
TEST(AngularVelocity, PerMillisecondAndPerMicrosecondAgainstPerSecond)
{
    // 0.006 rev/min is 2.16°/min, which is 0.036°/s, which is 0.000036° per millisecond.
    Check({
        {ectAngularVelocity, 1, eatRadiansPerMillisecond, eatRadiansPerSec, 1000, Exact},
        {ectAngularVelocity, 1, eatRadiansPerMicrosecond, eatRadiansPerSec, 1e6, Exact},
        {ectAngularVelocity, 1, eatDegreesPerMillisecond, eatDegreesPerSec, 1000, Near},
        {ectAngularVelocity, 1, eatDegreesPerMicrosecond, eatDegreesPerSec, 1e6, Near},
        {ectAngularVelocity, 1, eatRadiansPerMicrosecond, eatRadiansPerMillisecond, 1000, Near},
        {ectAngularVelocity, 1, eatDegreesPerMillisecond, eatRadiansPerMillisecond, Pi / 180, Near},
        {ectAngularVelocity, 0.006, eatRevPerMin, eatDegreesPerMillisecond, 0.000036, Near},
    });
}

TEST(AngularAcceleration, AnchorValues)
{
    // 60 rpm gained each second is 1 rev/s².
    Check({
        {ectAngularAcceleration, 1, eatRevPerSec2, eatDegreesPerSec2, 360, Near},
        {ectAngularAcceleration, 1, eatRevPerSec2, eatRadiansPerSec2, 2 * Pi, Near},
        {ectAngularAcceleration, 60, eatRPMPerSec, eatRevPerSec2, 1, Near},
        {ectAngularAcceleration, 180, eatDegreesPerSec2, eatRadiansPerSec2, Pi, Near},
    });
}

TEST(AngularAcceleration, IndicesPastTheTableLeaveTheValue)
{
    TQelAngularAccelerationConversion C;
    C.SetAngularAcceleration(2, eatRadiansPerSec2);
    // Index 4 is past this table, so the value 5 is ignored and the held 2 rad/s² stays. GetIn at
    // that index returns the held quantity unchanged.
    C.SetIn(5, 4);
    EXPECT_EQ(C.GetValue(), 2);
    EXPECT_EQ(C.GetIn(4), 2);
}

}  // namespace
