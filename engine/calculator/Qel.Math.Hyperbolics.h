#pragma once
// Hyperbolic functions and their inverses, in extended precision. The inverses outside their
// domain raise "Not Defined for that Value".

#include "Qel.Math.Globals.h"

Extended MathSinh(Extended X);
Extended MathCosh(Extended X);
Extended MathTanh(Extended X);
Extended MathArsinh(Extended X);
Extended MathArcosh(Extended X, TQelMathLanguage Language = std::nullopt);  // X >= 1
Extended MathArtanh(Extended X, TQelMathLanguage Language = std::nullopt);  // |X| < 1
