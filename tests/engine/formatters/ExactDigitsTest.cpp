// Decimal digits of doubles by exact arithmetic must be the platform conversion's digits, to the
// last one and in the rounding of halves, wherever they are used instead of it.

#include "Qel.Formatters.Digits.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

// The digits and exponent of the platform's scientific conversion with Count digits.
bool PlatformDigits(double V, int Count, std::string& Digits, int& Exponent)
{
    char Buf[64];
    const auto End = std::to_chars(Buf, Buf + sizeof Buf, V, std::chars_format::scientific, Count - 1).ptr;
    Digits.clear();
    const char* P = Buf;
    for (; P != End && *P != 'e'; ++P)
        if (*P != '.') Digits += *P;
    return std::from_chars(P + 1 + (P[1] == '+'), End, Exponent).ec == std::errc();
}

std::string PlatformG17(double V)
{
    char Buf[64];
    return std::string(Buf, std::to_chars(Buf, Buf + sizeof Buf, V, std::chars_format::general, 17).ptr);
}

std::string OwnG17(double V)
{
    char Buf[64];
    return std::string(Buf, FormatG17(Buf, V));
}

// Values of every kind: any bit pattern, whole numbers scaled by powers of two, quotients,
// products like converted values, and exact halves of the last digit.
std::vector<double> Sample()
{
    std::mt19937_64 Random(23);
    std::vector<double> V;
    for (int i = 0; i < 200000; ++i) {
        switch (i % 4) {
            case 0:
                V.push_back(std::bit_cast<double>(Random()));
                break;
            case 1:
                V.push_back(std::ldexp(double(Random() >> 11), int(Random() % 140) - 110));
                break;
            case 2:
                V.push_back(double(Random() % 100000) / double(1 + Random() % 10000));
                break;
            default:
                V.push_back((1 + Random() % 1000) * 0.37 * 3.28083989501312);
                break;
        }
    }
    for (int i = 1; i < 2000; ++i) {
        V.push_back(i + 0.5);
        V.push_back(std::ldexp(double(i), 60));
        V.push_back(std::ldexp(2 * i + 1, -1));
    }
    for (int e = -330; e <= 310; ++e) {
        const double P = std::pow(10.0, e);
        V.push_back(P);
        V.push_back(std::nextafter(P, 0.0));
        V.push_back(std::nextafter(P, std::numeric_limits<double>::infinity()));
    }
    for (double S : {0.0, 5e-324, 2.2250738585072014e-308, 1.7976931348623157e308, 0.1, 3.2808398950131235, 1e16, 1e17})
        V.push_back(S);
    return V;
}

TEST(ExactDigits, SameDigitsAsThePlatformConversion)
{
    int Exact = 0;
    for (double V : Sample()) {
        V = std::fabs(V);
        if (!std::isfinite(V) || V == 0) continue;
        for (int Count : {1, 2, 15, 17, 18, 19}) {
            std::uint64_t N = 0;
            int E = 0;
            if (!ExactLeadingDigits(V, Count, N, E)) continue;
            ++Exact;
            std::string Digits;
            int Exponent = 0;
            ASSERT_TRUE(PlatformDigits(V, Count, Digits, Exponent));
            ASSERT_EQ(std::to_string(N), Digits) << V << " with " << Count << " digits";
            ASSERT_EQ(E, Exponent) << V << " with " << Count << " digits";
        }
    }
    EXPECT_GT(Exact, 500000);  // the exact path carries the usual magnitudes
}

TEST(ExactDigits, G17TextIsThePlatformsText)
{
    for (double V : Sample()) {
        if (std::isnan(V)) continue;
        ASSERT_EQ(OwnG17(V), PlatformG17(V)) << V;
        ASSERT_EQ(OwnG17(-V), PlatformG17(-V)) << V;
    }
    const double Inf = std::numeric_limits<double>::infinity();
    for (double V : {0.0, -0.0, Inf, -Inf, 1e-4, 1e-5, 9.9999999999999991e-5, 123456789012345680.0})
        EXPECT_EQ(OwnG17(V), PlatformG17(V)) << V;
}

}  // namespace
