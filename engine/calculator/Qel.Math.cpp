#include "Qel.Math.h"

#include "Qel.Math.Convert.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double PiDouble = 3.141592653589793;
constexpr Extended Int32Min = -2147483648.0L;
constexpr Extended Int32Max = 2147483647.0L;

// Truncation toward zero into a 64-bit integer; a value outside its range (or a NaN) is an
// invalid operation, as the processor reports it.
std::int64_t TruncInt64(Extended X)
{
    if (!(std::fabs(X) < 9223372036854775808.0L)) throw EInvalidOp();
    return static_cast<std::int64_t>(X);
}

bool Tiny(Extended X) { return std::fabs(X) < QelTinyExtended; }
bool Tiny(double X) { return std::fabs(X) < QelTinyDouble; }

// Square-and-multiply on |N|, in the arithmetic of F. For a negative N the reciprocal of the
// product is taken: a product that overflowed stands for a result that underflows (0), one that
// underflowed to zero is the processor's division by zero.
template <typename F>
F SquareAndMultiply(std::int32_t N, F Base)
{
    std::uint32_t Count = N < 0 ? 0u - std::uint32_t(N) : std::uint32_t(N);
    F Result = 1;
    while (Count > 0) {
        while (Count % 2 == 0) {
            Count /= 2;
            Base = Base * Base;
        }
        Result = Result * Base;
        --Count;
    }
    if (N > 0) return Result;
    if (std::isinf(Result)) return 0;
    if (Result == 0) throw EZeroDivide();
    return F(1) / Result;
}

// The whole-number test of the power functions: X is within the tolerance of its truncation.
template <typename F>
bool WholeInt32(F X, F Epsilon)
{
    return Extended(X) >= Int32Min && Extended(X) <= Int32Max && SameWithin(std::trunc(X), X, Epsilon);
}
}  // namespace

// --- Rounding -----------------------------------------------------------------------------------

// The tolerant floor and ceiling nudge x by its relative tolerance before truncating. From 1e15
// on that nudge reaches a whole unit and would carry the result past the neighbouring whole
// numbers (the floor of 1e15 would come out as 1e15 + 1), so there the result is kept between
// them. Direction is -1 for the floor, +1 for the ceiling.
namespace {
template <typename F>
std::int64_t TolerantRound(F X, F Epsilon, int Direction)
{
    const auto PastX = [&](F T) { return Direction < 0 ? GreaterWithin(T, X, Epsilon) : LessWithin(T, X, Epsilon); };
    if (std::fabs(X) < F(1e15)) {
        std::int64_t T = static_cast<std::int64_t>(X + X * Epsilon);  // truncation; below 1e15 + 1
        if (PastX(F(T))) T += Direction;
        return T;
    }
    Extended T = std::trunc(Extended(X) + Extended(X) * Epsilon);
    if (PastX(F(T))) T += Direction;
    return TruncInt64(std::clamp(T, std::floor(Extended(X)), std::ceil(Extended(X))));
}
}  // namespace

std::int64_t MathFloor(Extended X) { return TolerantRound(X, QelEpsilonExt, -1); }
std::int64_t MathFloorDouble(double X) { return TolerantRound(X, QelEpsilon, -1); }
std::int64_t MathCeiling(Extended X) { return TolerantRound(X, QelEpsilonExt, +1); }

// --- Logarithms ---------------------------------------------------------------------------------

Extended MathLog2(Extended Epsilon, Extended X, TQelMathLanguage Language)
{
    if (X < std::fabs(Epsilon)) RaiseMathError(emtValueGZero, Language);
    return CheckFloat(std::log(X) / QelLn2);
}

double MathLog2Double(double Epsilon, double X, TQelMathLanguage Language)
{
    if (!(X >= std::fabs(Epsilon))) RaiseMathError(emtValueGZero, Language);
    return CheckDouble(std::log(Extended(X)) / QelLn2);
}

Extended MathLog10(Extended Epsilon, Extended X, TQelMathLanguage Language)
{
    if (X < std::fabs(Epsilon)) RaiseMathError(emtValueGZero, Language);
    return CheckFloat(std::log(X) / QelLn10);
}

double MathLog10Double(double Epsilon, double X, TQelMathLanguage Language)
{
    if (!(X >= std::fabs(Epsilon))) RaiseMathError(emtValueGZero, Language);
    return CheckDouble(std::log(Extended(X)) / QelLn10);
}

// --- Powers and roots ---------------------------------------------------------------------------

Extended MathIntPower(std::int32_t N, Extended Base, TQelMathLanguage Language)
{
    if (N == 0) return 1;
    if (Tiny(Base)) {
        if (N < 0) RaiseMathError(emtZeroToNegPower, Language);
        return 0;
    }
    if (SameWithin(1.0L, Base, QelEpsilonExt)) return 1;
    if (SameWithin(-1.0L, Base, QelEpsilonExt)) return N % 2 != 0 ? -1 : 1;
    return CheckFloat(SquareAndMultiply<Extended>(N, Base));
}

double MathIntPowerDouble(std::int32_t N, double Base, TQelMathLanguage Language)
{
    if (N == 0) return 1;
    if (Tiny(Base)) {
        if (N < 0) RaiseMathError(emtZeroToNegPower, Language);
        return 0;
    }
    if (SameWithin(1.0, Base, QelEpsilon)) return 1;
    if (SameWithin(-1.0, Base, QelEpsilon)) return N % 2 != 0 ? -1 : 1;
    return CheckDouble(SquareAndMultiply<double>(N, Base));
}

Extended MathPower(Extended Base, Extended Exponent, TQelMathLanguage Language)
{
    if (Tiny(Exponent)) return 1;
    if (Tiny(Base)) {
        if (Exponent < 0) RaiseMathError(emtZeroToNegPower, Language);
        return 0;
    }
    if (SameWithin(1.0L, Base, QelEpsilonExt)) return 1;
    if (WholeInt32(Exponent, QelEpsilonExt)) return MathIntPower(std::int32_t(std::llround(Exponent)), Base, Language);
    if (Base > 0) return CheckFloat(std::exp(Exponent * std::log(Base)));
    RaiseMathError(emtInvalidXtoY, Language);
}

double MathPowerDouble(double Base, double Exponent, TQelMathLanguage Language)
{
    if (Tiny(Exponent)) return 1;
    if (Tiny(Base)) {
        if (Exponent < 0) RaiseMathError(emtZeroToNegPower, Language);
        return 0;
    }
    if (SameWithin(1.0, Base, QelEpsilon)) return 1;
    if (WholeInt32(Exponent, QelEpsilon))
        return MathIntPowerDouble(std::int32_t(std::llround(Exponent)), Base, Language);
    if (!(Base > 0)) RaiseMathError(emtInvalidXtoY, Language);
    return CheckDouble(std::exp(Exponent * std::log(Extended(Base))));
}

Extended MathTwoToX(Extended X, TQelMathLanguage Language)
{
    if (Tiny(X)) return 1;
    // Whole powers go through the extended integer power, so they stay exact over the whole
    // extended range (a double power would overflow beyond 2^1023).
    if (WholeInt32(X, QelEpsilonExt)) return MathIntPower(std::int32_t(std::llround(X)), 2.0L, Language);
    return CheckFloat(std::exp(X * QelLn2));
}

double MathTwoToXDouble(double X, TQelMathLanguage Language)
{
    if (Tiny(X)) return 1;
    if (WholeInt32(X, QelEpsilon)) return MathIntPowerDouble(std::int32_t(std::llround(X)), 2.0, Language);
    return CheckDouble(std::exp(X * QelLn2));
}

double MathCubeRoot(double X, TQelMathLanguage Language)
{
    double L;
    try {
        L = MathLog2Double(QelTinyDouble, std::fabs(X), Language);
    } catch (const EMathError&) {
        if (std::fabs(X) <= 1) return 0;
        RaiseMathError(emtInvalidXtoY, Language);
    }
    return MathTwoToXDouble(L / 3, Language);
}

double MathSignedCubeRoot(double X, TQelMathLanguage Language)
{
    if (Tiny(X)) return 0;
    if (X <= 0) return -MathCubeRoot(std::fabs(X), Language);
    return MathCubeRoot(X, Language);
}

// --- Trigonometry in radians --------------------------------------------------------------------

Extended MathTan(Extended X, TQelMathLanguage Language)
{
    const Extended C = std::cos(X);
    const Extended S = std::sin(X);
    const bool CosineIsZero = X != 0 ? std::fabs(C) < std::fabs(X * QelEpsilonExt) : Tiny(C);
    if (CosineIsZero) RaiseMathError(emtDivideByZero, Language);
    return CheckFloat(S / C);
}

double MathTanDouble(double X, TQelMathLanguage Language)
{
    const double C = std::cos(X);
    const double S = std::sin(X);
    const bool CosineIsZero = X != 0 ? std::fabs(C) < std::fabs(X * QelEpsilon) : Tiny(C);
    if (CosineIsZero) RaiseMathError(emtDivideByZero, Language);
    return CheckDouble(S / C);
}

double MathArcTan2(double X, double Y)
{
    const double T = ToleranceOf(Y, X, QelEpsilon);
    const bool XNonZero = std::fabs(X) >= T;
    const bool YNonZero = std::fabs(Y) >= T;
    if (XNonZero && YNonZero) {
        const Extended H = std::atan(std::fabs(Extended(Y) / X));
        if (X > 0) return CheckDouble(Y > 0 ? H : -H);
        return CheckDouble(Y > 0 ? PiDouble - H : H - PiDouble);
    }
    if (!YNonZero) return X < 0 ? PiDouble : 0;
    return Y > 0 ? PiDouble / 2 : -PiDouble / 2;
}

Extended MathArcSin(Extended X, TQelMathLanguage Language)
{
    if (!(std::fabs(X) <= 1)) RaiseMathError(emtInvalidValue, Language);
    if (X == 0) return 0;
    if (SameWithin(1.0L, X, X * QelEpsilonExt)) return QelHalfPi;
    if (SameWithin(-1.0L, X, X * QelEpsilonExt)) return -QelHalfPi;
    return MathArcTan2(double(std::sqrt(1 - X * X)), double(X));
}

Extended MathArcCos(Extended X, TQelMathLanguage Language)
{
    if (!(std::fabs(X) <= 1)) RaiseMathError(emtInvalidValue, Language);
    if (X == 0) return QelHalfPi;
    if (SameWithin(1.0L, X, X * QelEpsilonExt)) return 0;
    if (SameWithin(-1.0L, X, X * QelEpsilonExt)) return QelPi;
    return MathArcTan2(double(X), double(std::sqrt(1 - X * X)));
}

// --- Trigonometry in an angle mode --------------------------------------------------------------

// Degrees and gradians name the right angles exactly, but their conversion to radians does not
// (pi is rounded): sin 180 degrees would come out as -5e-20 and tan 90 degrees as a huge number.
// Whole multiples of an eighth turn are therefore answered from the turn itself.
namespace {
// The eighth turn (0 to 7) that X is an exact multiple of, or -1.
int EighthTurn(Extended X, TQelAngleMode Mode)
{
    if (Mode == amRadians) return -1;
    const int Eighth = Mode == amDegrees ? 45 : 50;
    if (std::fabs(X) < 4e18L) {
        const std::int64_t N = static_cast<std::int64_t>(X);
        if (Extended(N) != X || N % Eighth != 0) return -1;
        return int((N / Eighth % 8 + 8) % 8);
    }
    if (!std::isfinite(X)) return -1;
    // Beyond the integer range every value is whole; reduce to one turn first (fmod is exact).
    const Extended R = std::fmod(X, 8 * Eighth);
    const Extended K = std::nearbyint(R / Eighth);
    if (K * Eighth != R) return -1;
    return (int(K) % 8 + 8) % 8;
}
}  // namespace

Extended MathSin(Extended X, TQelAngleMode Mode)
{
    switch (EighthTurn(X, Mode)) {
        case 0:
        case 4:
            return 0;
        case 2:
            return 1;
        case 6:
            return -1;
        default:
            return CheckFloat(std::sin(AngleToRadians(X, Mode)));
    }
}

Extended MathCos(Extended X, TQelAngleMode Mode)
{
    switch (EighthTurn(X, Mode)) {
        case 0:
            return 1;
        case 2:
        case 6:
            return 0;
        case 4:
            return -1;
        default:
            return CheckFloat(std::cos(AngleToRadians(X, Mode)));
    }
}

Extended MathTan(Extended X, TQelAngleMode Mode, TQelMathLanguage Language)
{
    switch (EighthTurn(X, Mode)) {
        case 0:
        case 4:
            return 0;
        case 1:
        case 5:
            return 1;
        case 3:
        case 7:
            return -1;
        case 2:
        case 6:
            RaiseMathError(emtDivideByZero, Language);
        default:
            return MathTan(AngleToRadians(X, Mode), Language);
    }
}

Extended MathArcSin(Extended X, TQelAngleMode Mode, TQelMathLanguage Language)
{
    return RadiansToAngle(MathArcSin(X, Language), Mode);
}

Extended MathArcCos(Extended X, TQelAngleMode Mode, TQelMathLanguage Language)
{
    return RadiansToAngle(MathArcCos(X, Language), Mode);
}

Extended MathArcTan(Extended X, TQelAngleMode Mode) { return RadiansToAngle(CheckFloat(std::atan(X)), Mode); }
