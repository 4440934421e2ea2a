#pragma once
// Helpers shared by the math library tests.

#include "Qel.Globals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <typeinfo>

// The message of the math error F raises, or a note that it raised none (or another kind).
// Domain errors are plain EMathError; the processor-fault subclasses do not count here.
inline std::string MathErrorOf(const std::function<void()>& F)
{
    try {
        F();
    } catch (const EMathError& E) {
        if (typeid(E) != typeid(EMathError)) return std::string("(fault) ") + E.what();
        return E.Message().toStdString();
    } catch (...) {
        return "(other exception)";
    }
    return "(no error)";
}

// Relative closeness for expected values given to more digits than the result carries.
inline ::testing::AssertionResult CloseTo(long double Actual, long double Expected, long double Relative)
{
    const long double Diff = std::fabs(Actual - Expected);
    if (Diff <= Relative * std::fabs(Expected) || (Expected == 0 && Diff <= Relative))
        return ::testing::AssertionSuccess();
    char Buffer[160];
    std::snprintf(Buffer, sizeof Buffer, "%.21Lg differs from %.21Lg by %.3Lg (relative %.3Lg)", Actual, Expected, Diff,
                  Expected != 0 ? Diff / std::fabs(Expected) : Diff);
    return ::testing::AssertionFailure() << Buffer;
}

// Leaves the library default language as it found it.
class MathLanguageFixture : public ::testing::Test {
protected:
    void TearDown() override { SetQelDefaultLanguage(FSaved); }

private:
    TQelLanguage FSaved = QelDefaultLanguage();
};
