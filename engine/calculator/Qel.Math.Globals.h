#pragma once
// Shared pieces of the math library: the angle mode, the constants its formulas use and the
// math error with its translated message.

#include "Qel.Resources.Math.h"

#include <cstdint>
#include <optional>

enum TQelAngleMode : std::uint8_t {
    amDegrees = 0,
    amRadians = 1,
    amGradiants = 2,
};

// The language a math error is reported in. Without one, the library default language at the
// moment of the error.
using TQelMathLanguage = std::optional<TQelLanguage>;

// Constants as the formulas write them (80-bit values).
constexpr Extended QelPi = 3.1415926535897932383L;
constexpr Extended QelHalfPi = 1.5707963267948966192L;
constexpr Extended QelLn2 = 0.69314718055994530943L;
constexpr Extended QelLn10 = 2.302585092994045684L;

// The text of a math message in Language, or in the library default language.
QString MathErrorText(TQelResMath Item, TQelMathLanguage Language = std::nullopt);

// Raises EMathError carrying that text.
[[noreturn]] void RaiseMathError(TQelResMath Item, TQelMathLanguage Language = std::nullopt);
