#pragma once
// The gamma family, in double precision (extended intermediates, results rounded to double).
// Zero and the negative whole numbers raise "Not Defined for that Value".

#include "Qel.Math.Globals.h"

// ln gamma(x). For negative x with gamma(x) < 0 the logarithm of the negative reflection term is
// an invalid floating-point operation (EInvalidOp).
double MathLnGamma(double X, TQelMathLanguage Language = std::nullopt);
// 1 / gamma(x), without domain check: 0 for tiny |x|.
double MathRecipGamma(double X, TQelMathLanguage Language = std::nullopt);
double MathGamma(double X, TQelMathLanguage Language = std::nullopt);
