#pragma once
// The math library: rounding, logarithms, powers and roots, trigonometry. Every function guards
// its domain and raises EMathError with a translated message (in the language given, else the
// library default language); floating-point faults raise EInvalidOp, EZeroDivide or EOverflow,
// so no function hands back an infinity or a NaN.
//
// Comparisons against zero, one and whole numbers are relative: the extended functions use a
// tolerance of 1e-15 and treat magnitudes below 5e-3240 as zero, the double ones 1e-13 and 5e-250.

#include "Qel.Math.Globals.h"

#include <cstdint>

// --- Rounding: values within the tolerance of a whole number snap to it -------------------------

std::int64_t MathFloor(Extended X);
std::int64_t MathFloorDouble(double X);
std::int64_t MathCeiling(Extended X);

// --- Logarithms: X below |Epsilon| raises "Value must be > 0" -----------------------------------

Extended MathLog2(Extended Epsilon, Extended X, TQelMathLanguage Language = std::nullopt);
double MathLog2Double(double Epsilon, double X, TQelMathLanguage Language = std::nullopt);
Extended MathLog10(Extended Epsilon, Extended X, TQelMathLanguage Language = std::nullopt);
double MathLog10Double(double Epsilon, double X, TQelMathLanguage Language = std::nullopt);

// --- Powers and roots ---------------------------------------------------------------------------

// Base to a whole power by square-and-multiply; bases of magnitude one come out exact.
Extended MathIntPower(std::int32_t N, Extended Base, TQelMathLanguage Language = std::nullopt);
double MathIntPowerDouble(std::int32_t N, double Base, TQelMathLanguage Language = std::nullopt);

// Whole exponents (within the tolerance, in the 32-bit range) go through the integer power, so
// negative bases work for them; any other exponent needs a positive base.
Extended MathPower(Extended Base, Extended Exponent, TQelMathLanguage Language = std::nullopt);
double MathPowerDouble(double Base, double Exponent, TQelMathLanguage Language = std::nullopt);

Extended MathTwoToX(Extended X, TQelMathLanguage Language = std::nullopt);
double MathTwoToXDouble(double X, TQelMathLanguage Language = std::nullopt);

// Cube root of |X|, and the cube root keeping the sign of X.
double MathCubeRoot(double X, TQelMathLanguage Language = std::nullopt);
double MathSignedCubeRoot(double X, TQelMathLanguage Language = std::nullopt);

// --- Trigonometry in radians --------------------------------------------------------------------

// Raises "Division by Zero" where the cosine vanishes (relative to the argument).
Extended MathTan(Extended X, TQelMathLanguage Language = std::nullopt);
double MathTanDouble(double X, TQelMathLanguage Language = std::nullopt);

// The angle of the point (X, Y), in (-pi, pi].
double MathArcTan2(double X, double Y);

// |X| > 1 raises "Invalid Value"; arguments of magnitude one give the exact quarter and half turns.
Extended MathArcSin(Extended X, TQelMathLanguage Language = std::nullopt);
Extended MathArcCos(Extended X, TQelMathLanguage Language = std::nullopt);

// --- Trigonometry in an angle mode --------------------------------------------------------------

// The argument (or, for the inverse functions, the result) is in degrees, radians or gradians.
Extended MathSin(Extended X, TQelAngleMode Mode);
Extended MathCos(Extended X, TQelAngleMode Mode);
Extended MathTan(Extended X, TQelAngleMode Mode, TQelMathLanguage Language = std::nullopt);
Extended MathArcSin(Extended X, TQelAngleMode Mode, TQelMathLanguage Language = std::nullopt);
Extended MathArcCos(Extended X, TQelAngleMode Mode, TQelMathLanguage Language = std::nullopt);
Extended MathArcTan(Extended X, TQelAngleMode Mode);
