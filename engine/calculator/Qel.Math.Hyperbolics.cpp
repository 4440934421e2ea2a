#include "Qel.Math.Hyperbolics.h"

#include <cmath>

namespace {
// Beyond this magnitude tanh rounds to +-1 in extended precision (1 - 2e^-2x is within half an
// ulp of 1 long before), while e^x itself overflows past about 11356.
constexpr Extended TanhSaturation = 64;
}  // namespace

// All three build on a = e^x; an overflowing e^x is the processor's overflow, and its
// reciprocal for a very negative x a division by zero.
Extended MathSinh(Extended X)
{
    const Extended A = CheckFloat(std::exp(X));
    return CheckFloat((A - CheckedDivide(1, A)) * 0.5L);
}

Extended MathCosh(Extended X)
{
    const Extended A = CheckFloat(std::exp(X));
    return CheckFloat((A + CheckedDivide(1, A)) * 0.5L);
}

Extended MathTanh(Extended X)
{
    if (std::fabs(X) > TanhSaturation) return X > 0 ? 1 : -1;
    const Extended A = CheckFloat(std::exp(X));
    const Extended R = CheckedDivide(1, A);
    return CheckFloat((A - R) / (A + R));
}

Extended MathArsinh(Extended X)
{
    // Odd function: a negative argument is taken through its magnitude, since x + sqrt(x^2 + 1)
    // cancels to nothing for large negative x.
    if (X < 0) return -MathArsinh(-X);
    return CheckFloat(std::log(X + std::sqrt(X * X + 1)));
}

Extended MathArcosh(Extended X, TQelMathLanguage Language)
{
    if (!(X >= 1)) RaiseMathError(emtNotDefinedForValue, Language);
    return CheckFloat(std::log(X + std::sqrt(X * X - 1)));
}

Extended MathArtanh(Extended X, TQelMathLanguage Language)
{
    if (!(std::fabs(X) < 1)) RaiseMathError(emtNotDefinedForValue, Language);
    return CheckFloat(0.5L * std::log((X + 1) / (1 - X)));
}
