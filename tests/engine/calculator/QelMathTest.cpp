/*
 * Tests rounding, logarithms, integer and general powers, cube roots, trigonometry in radians and
 * angle modes, and the angle conversions. Exact expectations use EXPECT_EQ, and the others use
 * CloseTo with a relative bound or EXPECT_DOUBLE_EQ. Many cases probe the tolerance within which
 * the library snaps a near-whole value or a near-one base to the whole number. Faults are checked
 * by exception type, while domain errors are checked by message through MathErrorOf. In the
 * angle-mode tests, right angles must give exact values and odd right angles make the tangent a
 * division by zero.
 */
#include "MathTestSupport.h"
#include "Qel.Math.Convert.h"
#include "Qel.Math.h"

#include <cfloat>

namespace {
// Pi given to more digits than a long double holds.
constexpr long double Pi = 3.14159265358979323846264338327950288L;
}  // namespace

// --- Rounding -----------------------------------------------------------------------------------

TEST(MathRounding, FloorAndCeilingSnapToWholeNumbersWithinTheTolerance)
{
    // Floor and Ceiling are 64-bit, so the ±1e15 and -9.2e18 rows test large values near the
    // limits of that type.
    const struct {
        long double X;
        std::int64_t Floor, Ceiling;
    } Cases[] = {
        {2.9999999999999996L, 3, 3},  // within 1e-15 of 3
        {3.0000000000000004L, 3, 3},
        {-2.9999999999999996L, -3, -3},
        {2.5L, 2, 3},
        {-2.5L, -3, -2},
        {2.1L, 2, 3},
        {2.0000000000000004L, 2, 2},
        {2.999999999999L, 2, 3},  // a true fraction, far outside the tolerance
        {0, 0, 0},
        {-1e-20L, -1, 0},  // a change from zero always counts
        {1e-20L, 0, 1},
        {-7, -7, -7},
        // From 1e15 on the tolerance spans a whole unit: whole numbers still stay themselves.
        {1e15L, 1000000000000000, 1000000000000000},
        {-1e15L, -1000000000000000, -1000000000000000},
        {4.5e15L, 4500000000000000, 4500000000000000},
        {-9.2e18L, -9200000000000000000, -9200000000000000000},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(static_cast<double>(C.X));
        // Both functions see the same input, so rows within the tolerance must give the same whole
        // number from each.
        EXPECT_EQ(MathFloor(C.X), C.Floor);
        EXPECT_EQ(MathCeiling(C.X), C.Ceiling);
    }
}

TEST(MathRounding, DoubleFloorUsesTheWiderTolerance)
{
    EXPECT_EQ(MathFloorDouble(2.99999999999999), 3);  // 3e-15 relative: whole for doubles ...
    EXPECT_EQ(MathFloor(2.99999999999999L), 2);       // ... but not for extended values
    // -2.5 is far from any whole number, so the double floor rounds down as usual.
    EXPECT_EQ(MathFloorDouble(-2.5), -3);
    // 1e-10 below 3 is outside even the double tolerance.
    EXPECT_EQ(MathFloorDouble(2.9999999999), 2);
}

TEST(MathRounding, ValuesOutsideTheIntegerRangeAreAnInvalidOperation)
{
    // 1e19 exceeds the int64 maximum of about 9.22e18.
    EXPECT_THROW(MathFloor(1e19L), EInvalidOp);
    EXPECT_THROW(MathCeiling(-1e300L), EInvalidOp);
    EXPECT_THROW(MathFloorDouble(NAN), EInvalidOp);
    // 9.2e18 is just inside the int64 range and must still convert.
    EXPECT_EQ(MathFloor(9.2e18L), 9200000000000000000);
    EXPECT_EQ(MathFloorDouble(-4e18), -4000000000000000000);
}

// --- Logarithms ---------------------------------------------------------------------------------

TEST(MathLogarithm, MainValues)
{
    // The first argument is the smallest accepted argument; QelTinyExtended is used for extended
    // values and QelTinyDouble for doubles.
    EXPECT_TRUE(CloseTo(MathLog10(QelTinyExtended, 1000), 3, 1e-18L));
    EXPECT_TRUE(CloseTo(MathLog10(QelTinyExtended, 2), 0.30102999566398119521L, 1e-18L));
    EXPECT_TRUE(CloseTo(MathLog2(QelTinyExtended, 1024), 10, 1e-18L));
    // 1e-3000 lies outside the double range, so log2 must work on the extended value:
    // -3000·log2(10) ≈ -9965.78.
    EXPECT_TRUE(CloseTo(MathLog2(QelTinyExtended, 1e-3000L), -9965.7842846620870436L, 1e-17L));
    // The log of 1 must be exactly 0.
    EXPECT_EQ(MathLog10(QelTinyExtended, 1), 0);
    EXPECT_DOUBLE_EQ(MathLog10Double(QelTinyDouble, 5), 0.69897000433601880479);
    EXPECT_DOUBLE_EQ(MathLog2Double(QelTinyDouble, 0.125), -3);
}

TEST(MathLogarithm, ArgumentsBelowEpsilonAreRejected)
{
    EXPECT_EQ(MathErrorOf([] { MathLog10(QelTinyExtended, 0); }), "Value must be > 0");
    EXPECT_EQ(MathErrorOf([] { MathLog2(QelTinyExtended, -4); }), "Value must be > 0");
    // 1e-300 is a positive double but falls below QelTinyDouble, so it is rejected like zero.
    EXPECT_EQ(MathErrorOf([] { MathLog2Double(QelTinyDouble, 1e-300); }), "Value must be > 0");
    // NaN gets the same domain message as a nonpositive value, not a fault.
    EXPECT_EQ(MathErrorOf([] { MathLog10Double(QelTinyDouble, NAN); }), "Value must be > 0");
    // The epsilon counts by its magnitude.
    EXPECT_EQ(MathErrorOf([] { MathLog10(-0.5L, 0.25L); }), "Value must be > 0");
    // With epsilon -0.5 the bound is 0.5: 0.25 is rejected while 0.5 itself passes.
    EXPECT_NO_THROW(MathLog10(-0.5L, 0.5L));
}

// --- Integer and general powers -----------------------------------------------------------------

TEST(MathPower, IntegerPowersComeOutExact)
{
    // Each row runs through both the extended and the double version, with the inputs and
    // expectation cast to double for the second.
    const struct {
        std::int32_t N;
        long double Base, Expected;
    } Cases[] = {
        {3, 2, 8},
        {-3, 2, 0.125L},
        {3, -2, -8},
        {4, -2, 16},
        {0, 5, 1},
        {0, 0, 1},
        {5, 0, 0},
        {63, 2, 9223372036854775808.0L},
        {20, 10, 1e20L},
        {-2, 0.5L, 4},
        {1000001, 1.0000000000000000001L, 1},  // within tolerance of one: exactly one
        {7, -0.9999999999999999999L, -1},
        {8, -0.9999999999999999999L, 1},
        {-2147483647 - 1, 2, 0},  // the reciprocal of an overflowing product underflows
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(testing::Message() << C.N << " " << static_cast<double>(C.Base));
        EXPECT_EQ(MathIntPower(C.N, C.Base), C.Expected);
        // EXPECT_EQ leaves no tolerance, and the double forms of 2^63 and 1e20 are exact, so the
        // double results must be exact too.
        EXPECT_EQ(MathIntPowerDouble(C.N, double(C.Base)), double(C.Expected));
    }
    // 10^22 is the largest power of ten a double holds exactly, so the products must lose no bit.
    EXPECT_EQ(MathIntPowerDouble(22, 10), 1e22);
    // 10^-400 underflows the double range to 0 rather than raising.
    EXPECT_EQ(MathIntPowerDouble(-400, 10), 0);
}

TEST(MathPower, IntegerPowerFaults)
{
    EXPECT_EQ(MathErrorOf([] { MathIntPower(-1, 0); }), "Cannot Raise 0 to a Negative Power");
    // 1e-3300 is nonzero in extended precision but is treated as zero, so a negative power is
    // refused and a positive one gives 0.
    EXPECT_EQ(MathErrorOf([] { MathIntPower(-2, 1e-3300L); }), "Cannot Raise 0 to a Negative Power");
    EXPECT_EQ(MathErrorOf([] { MathIntPowerDouble(-2, 1e-260); }), "Cannot Raise 0 to a Negative Power");
    EXPECT_EQ(MathIntPower(2, 1e-3300L), 0);
    // 10^5000 overflows the extended range.
    EXPECT_THROW(MathIntPower(5000, 10), EOverflow);
    EXPECT_THROW(MathIntPowerDouble(400, 10), EOverflow);
    EXPECT_THROW(MathIntPower(-6000, 0.1L), EZeroDivide);  // the product underflows to zero
}

TEST(MathPower, GeneralPowerInDoublePrecision)
{
    EXPECT_EQ(MathPowerDouble(-2, 3), -8);
    EXPECT_EQ(MathPowerDouble(-2, 3.0000000000000004), -8);  // whole within the tolerance
    EXPECT_EQ(MathPowerDouble(2, 10), 1024);
    // 0^0 gives 1, as in MathIntPower.
    EXPECT_EQ(MathPowerDouble(0, 0), 1);
    EXPECT_EQ(MathPowerDouble(0, 2.5), 0);
    EXPECT_EQ(MathPowerDouble(1.00000000000001, 1e6), 1);  // base one within tolerance
    // An exponent this small makes the result exactly 1.
    EXPECT_EQ(MathPowerDouble(5, 1e-260), 1);
    EXPECT_DOUBLE_EQ(MathPowerDouble(2, 0.5), 1.4142135623730951);
    // 8^(1/3) must reach 2 within a few ulps although 1/3 is inexact.
    EXPECT_DOUBLE_EQ(MathPowerDouble(8, 1.0 / 3), 2);
    EXPECT_DOUBLE_EQ(MathPowerDouble(10, -2.5), 0.0031622776601683794);

    // A negative base needs a whole exponent, and 1/3 is not one.
    EXPECT_EQ(MathErrorOf([] { MathPowerDouble(-8, 1.0 / 3); }), "Invalid XtoY");
    EXPECT_EQ(MathErrorOf([] { MathPowerDouble(-8, 1e10); }), "Invalid XtoY");  // whole but past 32 bits
    EXPECT_EQ(MathErrorOf([] { MathPowerDouble(0, -1); }), "Cannot Raise 0 to a Negative Power");
    // Whole and fractional exponents must both reach the overflow check.
    EXPECT_THROW(MathPowerDouble(10, 400), EOverflow);
    EXPECT_THROW(MathPowerDouble(10, 400.5), EOverflow);
}

TEST(MathPower, GeneralPowerInExtendedPrecision)
{
    EXPECT_EQ(MathPower(10, 3), 1000);
    EXPECT_EQ(MathPower(-3, 3), -27);
    // 10^1000 lies beyond the double range, so the general power must work in extended precision
    // and match the integer power exactly.
    EXPECT_EQ(MathPower(10, 1000), MathIntPower(1000, 10));  // beyond the double range
    EXPECT_TRUE(CloseTo(MathPower(2, 0.5L), 1.41421356237309504880L, 1e-18L));
    EXPECT_TRUE(CloseTo(MathPower(10, -0.5L), 0.31622776601683793320L, 1e-18L));

    // As in the double version, a negative base with a fractional exponent is refused.
    EXPECT_EQ(MathErrorOf([] { MathPower(-2, 0.5L); }), "Invalid XtoY");
    EXPECT_EQ(MathErrorOf([] { MathPower(0, -0.5L); }), "Cannot Raise 0 to a Negative Power");
    EXPECT_THROW(MathPower(10, 5000), EOverflow);
    EXPECT_THROW(MathPower(10, 5000.5L), EOverflow);
}

TEST(MathPower, TwoToX)
{
    EXPECT_EQ(MathTwoToX(10), 1024);
    EXPECT_EQ(MathTwoToX(-1), 0.5L);
    EXPECT_EQ(MathTwoToX(2000), std::ldexp(1.0L, 2000));  // whole powers stay exact past the double range
    // A tiny exponent gives exactly 1.
    EXPECT_EQ(MathTwoToX(1e-3300L), 1);
    EXPECT_TRUE(CloseTo(MathTwoToX(0.5L), 1.41421356237309504880L, 1e-18L));

    // 2^52 is exact in double.
    EXPECT_EQ(MathTwoToXDouble(52), 4503599627370496.0);
    EXPECT_DOUBLE_EQ(MathTwoToXDouble(-0.5), 0.70710678118654752440);
    // 2^1024 is one doubling past the largest double.
    EXPECT_THROW(MathTwoToXDouble(1024), EOverflow);
    // 2^20000.5 overflows the extended type as well.
    EXPECT_THROW(MathTwoToX(20000.5L), EOverflow);
}

TEST(MathPower, CubeRoots)
{
    EXPECT_DOUBLE_EQ(MathSignedCubeRoot(-27), -3);
    EXPECT_DOUBLE_EQ(MathSignedCubeRoot(27), 3);
    EXPECT_DOUBLE_EQ(MathSignedCubeRoot(1000), 10);
    EXPECT_DOUBLE_EQ(MathSignedCubeRoot(0.001), 0.1);
    EXPECT_DOUBLE_EQ(MathCubeRoot(-8), 2);  // of the magnitude
    EXPECT_EQ(MathSignedCubeRoot(0), 0);
    // The cube root of -1e-300 is about -1e-100, yet the result is exactly 0.
    EXPECT_EQ(MathSignedCubeRoot(-1e-300), 0);
    EXPECT_EQ(MathCubeRoot(1e-300), 0);  // too small for the logarithm: zero
    // An infinite argument is a domain error, not a fault.
    EXPECT_EQ(MathErrorOf([] { MathCubeRoot(INFINITY); }), "Invalid XtoY");
}

// --- Trigonometry in radians --------------------------------------------------------------------

TEST(MathTrigonometry, TangentRaisesWhereTheCosineVanishes)
{
    // QelHalfPi is rounded, so the cosine there is tiny but not zero; the tangent must still
    // report a division by zero.
    EXPECT_EQ(MathErrorOf([] { MathTan(QelHalfPi); }), "Division by Zero");
    EXPECT_EQ(MathErrorOf([] { MathTan(-3 * QelHalfPi); }), "Division by Zero");
    // The double half pi has a different rounding error and is checked separately.
    EXPECT_EQ(MathErrorOf([] { MathTanDouble(1.5707963267948966); }), "Division by Zero");
    EXPECT_EQ(MathTan(0), 0);
    EXPECT_TRUE(CloseTo(MathTan(Pi / 4), 1, 1e-18L));
    EXPECT_TRUE(CloseTo(MathTan(1), 1.55740772465490223051L, 1e-18L));
    EXPECT_DOUBLE_EQ(MathTanDouble(-1), -1.5574077246549022);
    // Close to the pole but clearly off it: a large finite tangent.
    EXPECT_TRUE(CloseTo(MathTan(QelHalfPi - 1e-10L), 1e10L, 1e-8L));
}

TEST(MathTrigonometry, ArcTan2CoversEveryQuadrantAndAxis)
{
    // Pi rounded to double, since MathArcTan2 works in double.
    const double P = 3.141592653589793;
    // X comes first: MathArcTan2(X, Y) is the angle of the point (X, Y), so (-1, 1) gives 3·pi/4.
    // This order is the reverse of std::atan2. The origin gives 0, and (1e-300, 1e300) must reach
    // pi/2 without the ratio overflowing.
    const struct {
        double X, Y, Expected;
    } Cases[] = {
        {1, 1, P / 4}, {-1, 1, 3 * P / 4}, {-1, -1, -3 * P / 4}, {1, -1, -P / 4}, {2, 0, 0},
        {-2, 0, P},    {0, 3, P / 2},      {0, -3, -P / 2},      {0, 0, 0},       {1e-300, 1e300, P / 2},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(testing::Message() << C.X << ", " << C.Y);
        EXPECT_DOUBLE_EQ(MathArcTan2(C.X, C.Y), C.Expected);
    }
}

TEST(MathTrigonometry, ArcSineAndArcCosine)
{
    EXPECT_EQ(MathArcSin(1), QelHalfPi);  // exact, no square root of a rounding error
    EXPECT_EQ(MathArcSin(-1), -QelHalfPi);
    // This value is within the tolerance of 1 and snaps to the exact half pi.
    EXPECT_EQ(MathArcSin(0.99999999999999999L), QelHalfPi);
    EXPECT_EQ(MathArcSin(0), 0);
    EXPECT_EQ(MathArcCos(-1), QelPi);
    EXPECT_EQ(MathArcCos(1), 0);
    EXPECT_EQ(MathArcCos(0), QelHalfPi);
    // Compared as doubles to allow last-digit differences in the extended result.
    EXPECT_DOUBLE_EQ(double(MathArcSin(0.5L)), Pi / 6);
    EXPECT_DOUBLE_EQ(double(MathArcSin(-0.5L)), -Pi / 6);
    EXPECT_DOUBLE_EQ(double(MathArcCos(0.5L)), Pi / 3);
    EXPECT_DOUBLE_EQ(double(MathArcCos(-0.5L)), 2 * Pi / 3);

    EXPECT_EQ(MathErrorOf([] { MathArcSin(1.5L); }), "Invalid Value");
    // Even 1e-7 beyond -1 is rejected.
    EXPECT_EQ(MathErrorOf([] { MathArcCos(-1.0000001L); }), "Invalid Value");
    // NaN gives the domain message rather than a fault.
    EXPECT_EQ(MathErrorOf([] { MathArcSin(NAN); }), "Invalid Value");
}

// --- Trigonometry in an angle mode --------------------------------------------------------------

TEST(MathAngleModes, RightAnglesGiveExactValues)
{
    // 3600090 degrees is 10000 turns plus 90; with 400 gradians per turn, -300 lands on 100.
    const struct {
        TQelAngleMode Mode;
        long double X, Sin, Cos;
    } Cases[] = {
        {amDegrees, 0, 0, 1},     {amDegrees, 90, 1, 0},     {amDegrees, 180, 0, -1},   {amDegrees, 270, -1, 0},
        {amDegrees, 360, 0, 1},   {amDegrees, -90, -1, 0},   {amDegrees, 540, 0, -1},   {amDegrees, 3600090, 1, 0},
        {amGradiants, 100, 1, 0}, {amGradiants, 200, 0, -1}, {amGradiants, -300, 1, 0},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(testing::Message() << int(C.Mode) << " " << double(C.X));
        // No rounding error is allowed at right angles.
        EXPECT_EQ(MathSin(C.X, C.Mode), C.Sin);
        EXPECT_EQ(MathCos(C.X, C.Mode), C.Cos);
    }
    // 150 gradians is 135 degrees, and -225 degrees has the same tangent as 135, so both give
    // exactly -1.
    EXPECT_EQ(MathTan(45, amDegrees), 1);
    EXPECT_EQ(MathTan(-225, amDegrees), -1);
    EXPECT_EQ(MathTan(180, amDegrees), 0);
    EXPECT_EQ(MathTan(150, amGradiants), -1);
}

TEST(MathAngleModes, OtherAnglesGoThroughRadians)
{
    // Angles that are not right angles go through radians, so their results are only close.
    EXPECT_TRUE(CloseTo(MathSin(30, amDegrees), 0.5L, 1e-18L));
    EXPECT_TRUE(CloseTo(MathCos(60, amDegrees), 0.5L, 1e-18L));
    EXPECT_TRUE(CloseTo(MathTan(60, amDegrees), 1.73205080756887729353L, 1e-18L));
    EXPECT_TRUE(CloseTo(MathSin(50, amGradiants), 0.70710678118654752440L, 1e-15L));  // gradians pass through a double
    // In radians the value passes unchanged, so the result equals std::sin exactly.
    EXPECT_EQ(MathSin(Pi / 6, amRadians), std::sin(Pi / 6));
    EXPECT_EQ(MathTan(1, amRadians), MathTan(1));
    // Near a right angle but not on it.
    EXPECT_TRUE(CloseTo(MathSin(-1e-30L, amDegrees), -1.74532925199432957692e-32L, 1e-18L));
    // A millionth of a degree past 180 gives about -1e-6·pi/180.
    EXPECT_TRUE(CloseTo(MathSin(180.000001L, amDegrees), -1.74532925199e-8L, 1e-9L));
}

TEST(MathAngleModes, TangentOfAnOddRightAngleIsADivisionByZero)
{
    EXPECT_EQ(MathErrorOf([] { MathTan(90, amDegrees); }), "Division by Zero");
    // -270 degrees is congruent to 90.
    EXPECT_EQ(MathErrorOf([] { MathTan(-270, amDegrees); }), "Division by Zero");
    // 100 gradians is a right angle.
    EXPECT_EQ(MathErrorOf([] { MathTan(100, amGradiants); }), "Division by Zero");
    // Radians go through the same check as MathTan(QelHalfPi).
    EXPECT_EQ(MathErrorOf([] { MathTan(QelHalfPi, amRadians); }), "Division by Zero");
}

TEST(MathAngleModes, InverseFunctionsAnswerInTheMode)
{
    EXPECT_TRUE(CloseTo(MathArcSin(0.5L, amDegrees), 30, 1e-15L));
    EXPECT_TRUE(CloseTo(MathArcCos(0.5L, amDegrees), 60, 1e-15L));
    EXPECT_TRUE(CloseTo(MathArcCos(-1, amDegrees), 180, 1e-18L));
    EXPECT_TRUE(CloseTo(MathArcTan(1, amDegrees), 45, 1e-18L));
    EXPECT_TRUE(CloseTo(MathArcTan(1, amGradiants), 50, 1e-15L));
    EXPECT_TRUE(CloseTo(MathArcSin(1, amGradiants), 100, 1e-15L));
    // In radians the result equals the exact QelHalfPi.
    EXPECT_EQ(MathArcSin(1, amRadians), QelHalfPi);
    EXPECT_EQ(MathErrorOf([] { MathArcCos(2, amDegrees); }), "Invalid Value");
}

// --- Angle conversions --------------------------------------------------------------------------

TEST(MathConvert, AngleConversionsAgreeOnAHalfTurn)
{
    // Each unit with its half turn: 180 degrees, 200 gradians, 128 binary degrees, 16 points.
    const struct {
        const char* Name;
        double (*ToRad)(double);
        double (*FromRad)(double);
        double HalfTurn;
    } Cases[] = {
        {"degrees", DegToRad, RadToDeg, 180},
        {"gradians", GradToRad, RadToGrad, 200},
        {"binary degrees", BinDegToRad, RadToBinDeg, 128},
        {"points", PointsToRad, RadToPoints, 16},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Name);
        EXPECT_DOUBLE_EQ(C.ToRad(C.HalfTurn), Pi);
        // Pi is rounded to double because these conversions take doubles.
        EXPECT_DOUBLE_EQ(C.FromRad(double(Pi)), C.HalfTurn);
        // A round trip at -0.3 of a half turn checks that sign and scale survive both directions.
        EXPECT_DOUBLE_EQ(C.FromRad(C.ToRad(-0.3 * C.HalfTurn)), -0.3 * C.HalfTurn);
    }
    // DBL_MAX scaled up by 180/pi exceeds the double range.
    EXPECT_THROW(RadToDeg(DBL_MAX), EOverflow);
}

TEST(MathConvert, AngleModeConversions)
{
    EXPECT_EQ(AngleToRadians(1.25L, amRadians), 1.25L);
    // The degree product stays in extended precision and must match exactly.
    EXPECT_EQ(AngleToRadians(180, amDegrees), 180 * 0.017453292519943295769L);
    // The gradian product is rounded to double; the degree product is not.
    EXPECT_EQ(AngleToRadians(200, amGradiants), static_cast<double>(200 * 0.015707963267948966192L));
    EXPECT_TRUE(CloseTo(RadiansToAngle(Pi, amDegrees), 180, 1e-18L));
    // Conversion to gradians is rounded to double as well.
    EXPECT_EQ(RadiansToAngle(Pi, amGradiants), static_cast<double>(Pi * 63.66197723675813431L));
}
