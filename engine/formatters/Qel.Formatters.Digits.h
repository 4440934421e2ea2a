#pragma once
// Decimal digits of a double by exact whole-number arithmetic. The platform's conversions with a
// fixed number of digits are general (they must handle any precision) and cost several times
// more than the few multiplications and shifts the usual magnitudes need here.

#include <cstdint>

// The Count (1 to 19) leading significant digits of a positive finite Value, correctly rounded
// (halves to even, as the platform's conversions round), as a whole number Digits with
// 10^(Count-1) <= Digits < 10^Count, and Exponent, the power of ten of the first digit. False
// where the exact arithmetic would need more than 128 bits (very large and very small magnitudes,
// and values below about 1e-3 for 19 digits); the caller then uses the platform's conversion.
bool ExactLeadingDigits(double Value, int Count, std::uint64_t& Digits, int& Exponent);

// Value as printf's "%.17g" writes it in the C locale; First must have room for 32 characters.
// Returns the end of the text.
char* FormatG17(char* First, double Value);
