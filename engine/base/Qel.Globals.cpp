/*
 * Implements the global helpers: the library default language, relative comparisons in double and
 * Extended, checked arithmetic that raises on NaN, infinity and zero divisors, and the lookup of
 * the global texts. Each comparison shares one tolerance, so Same and Differs are exact opposites.
 */
#include "Qel.Globals.h"

#include "Qel.Resources.h"

#include <cfloat>
#include <cmath>

namespace {
TQelLanguage DefaultLanguage = elEnglishInt;

template <typename F>
F Tolerance(F A, F B, F Epsilon)
{
    // Example: A=100, B=200, Epsilon=1e-13 gives 1e-11; A=0.5, B=0 gives 0.05, whatever Epsilon
    // is.
    if (A != 0 && B != 0) return std::fabs(Epsilon) * std::min(std::fabs(A), std::fabs(B));
    if (A != 0) return F(0.1) * std::fabs(A);
    if (B != 0) return F(0.1) * std::fabs(B);
    return std::fabs(Epsilon);
}

// German has no Null row, so its lookup falls back to the English "Null".
const TQelText GlobalTexts[] = {
    {egtEmpty, elEnglishInt, "<empty>"},
    {egtTrue, elEnglishInt, "True"},
    {egtFalse, elEnglishInt, "False"},
    {egtNull, elEnglishInt, "Null"},
    {egtFieldIsNull, elEnglishInt, "Field is Null"},
    {egtEmpty, elGerman, "<leer>"},
    {egtTrue, elGerman, "Wahr"},
    {egtFalse, elGerman, "Falsch"},
    {egtFieldIsNull, elGerman, "Feld ist leer"},
};
}  // namespace

TQelLanguage QelDefaultLanguage() { return DefaultLanguage; }
void SetQelDefaultLanguage(TQelLanguage Language) { DefaultLanguage = Language; }

double ToleranceOf(double A, double B, double Epsilon) { return Tolerance(A, B, Epsilon); }
// Example: A=1, B=1+1e-14, Epsilon=1e-13: tolerance 1e-13 exceeds the difference, so the values
// are the same.
bool SameWithin(double A, double B, double Epsilon) { return std::fabs(A - B) <= ToleranceOf(A, B, Epsilon); }
bool DiffersWithin(double A, double B, double Epsilon) { return std::fabs(A - B) > ToleranceOf(A, B, Epsilon); }
bool GreaterWithin(double A, double B, double Epsilon) { return A - B > ToleranceOf(A, B, Epsilon); }
// Values within the tolerance are neither greater nor less.
bool LessWithin(double A, double B, double Epsilon) { return A - B < -ToleranceOf(A, B, Epsilon); }

Extended ToleranceOf(Extended A, Extended B, Extended Epsilon) { return Tolerance(A, B, Epsilon); }
bool SameWithin(Extended A, Extended B, Extended Epsilon) { return std::fabs(A - B) <= ToleranceOf(A, B, Epsilon); }
bool DiffersWithin(Extended A, Extended B, Extended Epsilon) { return std::fabs(A - B) > ToleranceOf(A, B, Epsilon); }
bool GreaterWithin(Extended A, Extended B, Extended Epsilon) { return A - B > ToleranceOf(A, B, Epsilon); }
bool LessWithin(Extended A, Extended B, Extended Epsilon) { return A - B < -ToleranceOf(A, B, Epsilon); }

Extended CheckFloat(Extended Value)
{
    if (std::isnan(Value)) throw EInvalidOp();
    if (std::isinf(Value)) throw EOverflow();
    return Value;
}

double CheckDouble(Extended Value)
{
    CheckFloat(Value);
    // A finite Extended such as 1e400L still lies beyond the double range.
    if (std::fabs(Value) > Extended(DBL_MAX)) throw EOverflow();
    return static_cast<double>(Value);
}

Extended CheckedDivide(Extended A, Extended B)
{
    if (B == 0) {
        // A NaN divisor is not zero: the NaN quotient then raises EInvalidOp through CheckFloat.
        if (A == 0 || std::isnan(A)) throw EInvalidOp();
        throw EZeroDivide();
    }
    return CheckFloat(A / B);
}

QString QelGlobalText(TQelGlobalText Index, TQelLanguage Language)
{
    // Immutable after first use, shared by the whole library.
    static const TQelStringResources Table{GlobalTexts};
    return Table.GetName(Language, Index);
}
