#include "Qel.Formatters.Digits.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>

namespace {

using UInt128 = unsigned __int128;

constexpr std::uint64_t Pow10U64[] = {1ull,
                                      10ull,
                                      100ull,
                                      1000ull,
                                      10000ull,
                                      100000ull,
                                      1000000ull,
                                      10000000ull,
                                      100000000ull,
                                      1000000000ull,
                                      10000000000ull,
                                      100000000000ull,
                                      1000000000000ull,
                                      10000000000000ull,
                                      100000000000000ull,
                                      1000000000000000ull,
                                      10000000000000000ull,
                                      100000000000000000ull,
                                      1000000000000000000ull,
                                      10000000000000000000ull};

// 10^K for K from 0 to 38 (below 2^128).
UInt128 Pow10(int K)
{
    UInt128 P = 1;
    if (K > 19) {
        P = Pow10U64[19];
        K -= 19;
    }
    return P * Pow10U64[K];
}

}  // namespace

bool ExactLeadingDigits(double Value, int Count, std::uint64_t& Digits, int& Exponent)
{
    if (Count < 1 || Count > 19 || !(Value > 0) || !std::isfinite(Value)) return false;
    // Value = M x 2^Q exactly.
    const auto Bits = std::bit_cast<std::uint64_t>(Value);
    const int BiasedExponent = int(Bits >> 52) & 0x7ff;
    std::uint64_t M = Bits & ((std::uint64_t(1) << 52) - 1);
    int Q = -1074;
    if (BiasedExponent != 0) {
        M |= std::uint64_t(1) << 52;
        Q = BiasedExponent - 1075;
    }
    // 2^B <= Value < 2^(B+1), so the first digit's power of ten is floor(B log10 2) or one more;
    // 78913 / 2^18 is just below log10 2. The exact whole part below settles it.
    const int B = Q + int(std::bit_width(M)) - 1;
    int E = (B * 78913) >> 18;
    for (int Attempt = 0; Attempt < 4; ++Attempt) {
        // Value x 10^K has Count digits before the point; split it into whole part and remainder
        // Rem / Div, all exact.
        const int K = Count - 1 - E;
        UInt128 Whole, Rem, Div;
        if (K >= 0) {
            if (K > 22) return false;  // M x 10^K must stay below 2^128
            const UInt128 X = UInt128(M) * Pow10(K);
            if (Q >= 0) {
                if (Q > 0 && (X >> (127 - Q)) != 0) return false;
                Whole = X << Q;
                Rem = 0;
                Div = 1;
            } else {
                if (-Q > 126) return false;
                Div = UInt128(1) << -Q;
                Whole = X >> -Q;
                Rem = X & (Div - 1);
            }
        } else {
            if (-K > 38 || Q < 0 || Q > 127 - 53) return false;
            const UInt128 X = UInt128(M) << Q;
            Div = Pow10(-K);
            Whole = X / Div;
            Rem = X % Div;
        }
        if (Whole >= Pow10U64[Count]) {
            ++E;
            continue;
        }
        if (Whole < Pow10U64[Count - 1]) {
            --E;
            continue;
        }
        auto R = std::uint64_t(Whole);
        const UInt128 Twice = Rem * 2;
        if (Twice > Div || (Twice == Div && (R & 1) != 0)) ++R;
        if (R == Pow10U64[Count]) {
            R = Pow10U64[Count - 1];
            ++E;
        }
        Digits = R;
        Exponent = E;
        return true;
    }
    return false;
}

char* FormatG17(char* First, double Value)
{
    std::uint64_t N = 0;
    int E = 0;
    if (!ExactLeadingDigits(std::fabs(Value), 17, N, E))
        return std::to_chars(First, First + 32, Value, std::chars_format::general, 17).ptr;
    // The 17 digits, two at a time from a table, in 32-bit halves: a division of the whole
    // 64-bit number per digit costs more than the rest of the formatting.
    static constexpr auto Pairs = [] {
        std::array<char, 200> P{};
        for (int i = 0; i < 100; ++i) {
            P[size_t(2 * i)] = char('0' + i / 10);
            P[size_t(2 * i + 1)] = char('0' + i % 10);
        }
        return P;
    }();
    char D[17];
    auto PutPairs = [&](std::uint32_t V, int End, int Count) {  // Count pairs ending before End
        for (int k = 0; k < Count; ++k) {
            const std::uint32_t Two = V % 100;
            V /= 100;
            D[End - 2 * k - 2] = Pairs[2 * Two];
            D[End - 2 * k - 1] = Pairs[2 * Two + 1];
        }
        return V;
    };
    const auto High = std::uint32_t(N / 100000000);  // the first 9 digits
    PutPairs(std::uint32_t(N % 100000000), 17, 4);
    D[0] = char('0' + PutPairs(High, 9, 4));
    int Len = 17;  // without the trailing zeros, which "%g" drops
    while (Len > 1 && D[Len - 1] == '0') --Len;
    char* P = First;
    if (Value < 0) *P++ = '-';
    // Fixed notation for first-digit exponents from -4 to 16, else the exponent form.
    if (E >= -4 && E < 17) {
        if (E >= 0) {
            for (int i = 0; i <= E; ++i) *P++ = D[i];
            if (Len > E + 1) {
                *P++ = '.';
                for (int i = E + 1; i < Len; ++i) *P++ = D[i];
            }
        } else {
            *P++ = '0';
            *P++ = '.';
            for (int i = -1; i > E; --i) *P++ = '0';
            for (int i = 0; i < Len; ++i) *P++ = D[i];
        }
        return P;
    }
    *P++ = D[0];
    if (Len > 1) {
        *P++ = '.';
        for (int i = 1; i < Len; ++i) *P++ = D[i];
    }
    *P++ = 'e';
    *P++ = E < 0 ? '-' : '+';
    const int X = E < 0 ? -E : E;
    if (X >= 100) *P++ = char('0' + X / 100);
    *P++ = char('0' + X / 10 % 10);
    *P++ = char('0' + X % 10);
    return P;
}
