#pragma once
// Shared pieces of the fuzzing harnesses. A harness states what its code promises with
// FUZZ_REQUIRE; a broken promise prints the input and aborts, which libFuzzer reports as a crash
// and saves as a reproducer. No harness catches exceptions: one that escapes is a finding too.

#include "Qel.Formatters.h"

#include <QString>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace fuzz {

// The input written so that every character is visible: printable ASCII as it is, the rest as
// \u{XXXX}.
inline std::string Visible(const QString& Text)
{
    std::string Out;
    for (QChar C : Text) {
        const char16_t U = C.unicode();
        if (U >= 0x20 && U < 0x7F && U != u'\\') {
            Out += char(U);
        } else {
            char Buffer[16];
            std::snprintf(Buffer, sizeof Buffer, "\\u{%04X}", unsigned(U));
            Out += Buffer;
        }
    }
    return Out;
}

[[noreturn]] inline void Broken(const char* Promise, const char* File, int Line, const QString& Input,
                                const std::string& Detail)
{
    std::fprintf(stderr, "\n%s:%d: broken promise: %s\n  input: \"%s\"\n  %s\n", File, Line, Promise,
                 Visible(Input).c_str(), Detail.c_str());
    std::abort();
}

inline std::string Number(long double Value)
{
    char Buffer[64];
    std::snprintf(Buffer, sizeof Buffer, "%.21Lg", Value);
    return Buffer;
}

// Bit-for-bit the same value (so 0 and -0 differ, and a NaN equals itself).
inline bool SameBits(double A, double B) { return std::memcmp(&A, &B, sizeof A) == 0; }
inline bool SameBits(long double A, long double B)
{
    return std::isnan(A) ? std::isnan(B) : (A == B && std::signbit(A) == std::signbit(B));
}

// Input bytes as the program receives typed text: UTF-8, damaged sequences replaced.
inline QString TextOf(const std::uint8_t* Data, std::size_t Size)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(Data), qsizetype(Size));
}

// Decimal and thousands separators as real locales have them; one input byte picks a pair.
inline TFormatSettings SettingsFor(std::uint8_t Pick)
{
    struct TPair {
        char16_t Decimal, Thousands;
    };
    static constexpr std::array<TPair, 8> Pairs{{
        {u'.', u','},       // English
        {u',', u'.'},       // German
        {u',', u' '},       // a blank between groups
        {u',', u'\u00A0'},  // French: no-break space
        {u',', u'\u202F'},  // narrow no-break space
        {u'.', u'\''},      // Swiss
        {u'.', u' '},
        {u'.', u'\u066C'},  // Arabic thousands mark with a period
    }};
    const TPair& P = Pairs[Pick % Pairs.size()];
    TFormatSettings S;
    S.DecimalSeparator = QChar(P.Decimal);
    S.ThousandSeparator = QChar(P.Thousands);
    S.CurrencyString = QStringLiteral("$");
    S.ListSeparator = QLatin1Char(';');
    return S;
}

}  // namespace fuzz

#define FUZZ_REQUIRE(Condition, Input, Detail)                                               \
    do {                                                                                     \
        if (!(Condition)) ::fuzz::Broken(#Condition, __FILE__, __LINE__, (Input), (Detail)); \
    } while (false)
