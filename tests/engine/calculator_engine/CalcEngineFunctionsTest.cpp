// The function keys in prefix and postfix mode with the Inv and Hyp toggles, the constants, the
// memory keys, the angle modes and the attached formatter.

#include "CalcEngineKeys.h"
#include "TestLocale.h"

#include <memory>

namespace {

class CalcEngineFunctionsTest : public ::testing::Test {
protected:
    TQelCalcEngine E;

    QString Run(const char* Keys)
    {
        E.AllClear();
        PressKeys(E, QString::fromLatin1(Keys));
        return E.GetDisplayStr();
    }
};

enum TMode { Prefix, Postfix };

}  // namespace

TEST_F(CalcEngineFunctionsTest, FunctionKeys)
{
    const struct {
        const char* Keys;
        TMode Mode;
        TQelAngleMode Angle;
        const char* Display;
    } Cases[] = {
        // Prefix: the function waits for its argument and is reduced by what follows.
        {"sin 3 0 + 1 =", Prefix, amDegrees, "1.5000"},
        {"2 * sin 3 0 =", Prefix, amDegrees, "1.0000"},
        {"sin ( 3 0 + 6 0 ) =", Prefix, amDegrees, "1.0000"},
        {"inv cos 0 . 5 =", Prefix, amDegrees, "60.0000"},
        {"3 0 sin", Prefix, amDegrees, "0"},  // the 30 typed first is lost
        {"5 + 3 0 sin 9 0 =", Prefix, amDegrees, "6.0000"},
        {"sqrt 1 6 + 9 =", Prefix, amRadians, "13.0000"},
        {"inv sqrt 3 =", Prefix, amRadians, "9.0000"},
        {"ln inv ln 2 =", Prefix, amRadians, "2.0000"},  // nested: innermost first
        {"inv log 3 =", Prefix, amRadians, "1000.0000"},
        {"inv lg2 1 0 =", Prefix, amRadians, "1024.0000"},
        {"hyp sin 1 =", Prefix, amDegrees, "1.1752"},  // hyperbolics ignore the angle mode
        {"abs 3 +/- =", Prefix, amRadians, "3.0000"},
        {"2 pi =", Prefix, amRadians, "3.1416"},  // the constant discards the typed 2
        {"2 * pi =", Prefix, amRadians, "6.2832"},
        {"e", Prefix, amRadians, "2.7183"},
        // The key-driven engine keeps its toggles: a plain code reduced while Inv is on is
        // computed as its inverse.
        {"0 . 5 = sin inv =", Prefix, amDegrees, "30.0000"},
        // Postfix: the function acts at once.
        {"3 0 sin", Postfix, amDegrees, "0.5000"},
        {"1 0 0 sin", Postfix, amGradiants, "1.0000"},
        {"1 inv sin", Postfix, amGradiants, "100.0000"},
        {"1 inv tan", Postfix, amDegrees, "45.0000"},
        {"cos", Postfix, amDegrees, "1.0000"},  // no argument: the cosine of 0
        {"log", Postfix, amDegrees, "0.0000"},
        {"1 hyp sin", Postfix, amRadians, "1.1752"},
        {"1 hyp cos", Postfix, amRadians, "1.5431"},
        {"1 hyp tan", Postfix, amRadians, "0.7616"},
        {"1 inv hyp sin", Postfix, amRadians, "0.8814"},
        {"2 inv hyp cos", Postfix, amRadians, "1.3170"},
        {"0 . 5 inv hyp tan", Postfix, amRadians, "0.5493"},
        {"1 0 0 log", Postfix, amRadians, "2.0000"},
        {"8 lg2", Postfix, amRadians, "3.0000"},
        {"1 inv ln", Postfix, amRadians, "2.7183"},
        {"1 6 sqrt + 9 =", Postfix, amRadians, "13.0000"},
        {"4 +/- sqrt", Postfix, amRadians, "0.0000"},  // errors off: no error
        {"0 1/x", Postfix, amRadians, "0.0000"},
        {"4 1/x", Postfix, amRadians, "0.2500"},
        {"2 + 3 = 1/x", Postfix, amRadians, "0.2000"},
        {"5 gamma", Postfix, amRadians, "24.0000"},
        {"0 . 5 gamma", Postfix, amRadians, "1.7725"},
        {"3 lngamma", Postfix, amRadians, "0.6931"},
        {"2 . 5 +/- floor", Postfix, amRadians, "-3.0000"},
        {"2 . 5 ceil", Postfix, amRadians, "3.0000"},
        {"3 +/- sign", Postfix, amRadians, "-1.0000"},
        {"3 +/- abs", Postfix, amRadians, "3.0000"},
        {"2 + 3 x2 =", Postfix, amRadians, "11.0000"},  // the entry is squared
        {"2 + 3 = x2", Postfix, amRadians, "25.0000"},  // the result is replaced
        {"3 inv x2", Postfix, amRadians, "1.7321"},
        {"3 inv sqrt", Postfix, amRadians, "9.0000"},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(testing::Message() << C.Keys << (C.Mode == Prefix ? " (prefix)" : " (postfix)"));
        E.SetPrefixFunctions(C.Mode == Prefix);
        E.SetAngleMode(C.Angle);
        EXPECT_EQ(Run(C.Keys), QString::fromLatin1(C.Display));
        EXPECT_EQ(E.LastError(), "");
    }
}

TEST_F(CalcEngineFunctionsTest, FunctionErrors)
{
    const struct {
        const char* Keys;
        TMode Mode;
        bool IgnoreError;
        const char* LastError;
    } Cases[] = {
        {"tan 9 0 =", Prefix, false, "Division by Zero"},
        {"9 0 tan", Postfix, false, "Division by Zero"},
        {"4 +/- sqrt", Postfix, true, "Square Root of Negative"},
        {"sqrt 4 +/- =", Prefix, true, "Square Root of Negative"},
        {"0 1/x", Postfix, true, "Division by Zero"},
        {"1/x", Postfix, true, "Division by Zero"},
        {"0 gamma", Postfix, false, "Not Defined for that Value"},
        {"2 +/- gamma", Postfix, false, "Not Defined for that Value"},
        {"0 . 5 inv hyp cos", Postfix, false, "Not Defined for that Value"},
        {"1 inv hyp tan", Postfix, false, "Not Defined for that Value"},
        {"2 inv sin", Postfix, false, "Invalid Value"},
        {"0 log", Postfix, false, "Value must be > 0"},
        {"0 lg2", Postfix, false, "Value must be > 0"},
        {"0 ln", Postfix, false, "Floating point division by zero"},
        {"1 +/- ln", Postfix, false, "Invalid floating point operation"},
        {"2 0 0 0 0 inv ln", Postfix, false, "Floating point overflow"},
        {"2 0 0 0 0 hyp sin", Postfix, false, "Floating point overflow"},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(testing::Message() << C.Keys << (C.Mode == Prefix ? " (prefix)" : " (postfix)"));
        E.SetPrefixFunctions(C.Mode == Prefix);
        E.SetAngleMode(amDegrees);
        E.SetIgnoreError(C.IgnoreError);
        EXPECT_EQ(Run(C.Keys), "Error!");
        EXPECT_EQ(E.LastError(), QString::fromLatin1(C.LastError));
    }
}

TEST_F(CalcEngineFunctionsTest, FunctionKeysOnThePaper)
{
    const struct {
        const char* Keys;
        TMode Mode;
        QStringList Lines;
    } Cases[] = {
        {"inv hyp sin 1 =", Prefix, {"arsinh", "1.0000", "=", "0.8814"}},
        {"inv log 2 =", Prefix, {"10^x", "2.0000", "=", "100.0000"}},
        {"inv sqrt 3 =", Prefix, {"x^2", "3.0000", "=", "9.0000"}},
        {"3 0 sin", Postfix, {"30.0000", "sin"}},
        {"4 gamma", Postfix, {"4.0000", "gamma"}},
        {"0 gamma", Postfix, {"- - - - ERROR - - - -", "gamma"}},  // the text follows the error
        {"4 +/- sqrt", Postfix, {"-4.0000", "sqrt"}},
        {"3 x2", Postfix, {"3.0000", "x^2"}},
        {"4 1/x", Postfix, {"4.0000", "1/x"}},
        {"pi", Postfix, {"3.1416"}},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Keys);
        E.SetPrefixFunctions(C.Mode == Prefix);
        Run(C.Keys);
        EXPECT_EQ(E.HistoryLines(), C.Lines);
    }
    E.SetPrefixFunctions(false);
    E.SetIgnoreError(true);
    Run("4 +/- sqrt");
    EXPECT_EQ(E.HistoryLines(), QStringList({"sqrt", "- - - - ERROR - - - -"}));  // text first
}

TEST_F(CalcEngineFunctionsTest, TogglesInPrefixMode)
{
    // The trigonometric and logarithmic keys leave the toggles on; the others clear them.
    PressKeys(E, "inv sin");
    EXPECT_TRUE(E.IsInv());
    PressKeys(E, "AC inv hyp cos");
    EXPECT_TRUE(E.IsInv() && E.IsHyp());
    PressKeys(E, "AC inv ln");
    EXPECT_TRUE(E.IsInv());
    PressKeys(E, "AC inv sqrt");
    EXPECT_FALSE(E.IsInv());
    PressKeys(E, "AC inv gamma");
    EXPECT_FALSE(E.IsInv());
    PressKeys(E, "AC inv ( pi");
    EXPECT_TRUE(E.IsInv());  // brackets and constants do not clear them
    PressKeys(E, "1");
    EXPECT_FALSE(E.IsInv());
    PressKeys(E, "AC inv 2 ^ 3 =");  // the digit cleared Inv before the power key
    EXPECT_EQ(E.GetDisplayStr(), "8.0000");
    PressKeys(E, "AC 8 inv ^ 3 =");
    EXPECT_EQ(E.GetDisplayStr(), "2.0000");
    EXPECT_FALSE(E.IsInv());
}

TEST_F(CalcEngineFunctionsTest, RandomValuesLieInTheUnitInterval)
{
    for (int i = 0; i < 20; ++i) {
        Run("rnd");
        EXPECT_GE(E.AsFloat(), 0);
        EXPECT_LT(E.AsFloat(), 1);
    }
}

TEST_F(CalcEngineFunctionsTest, Memory)
{
    int Changes = 0;
    E.OnMemoryChange = [&](TQelBaseClass*) { ++Changes; };
    EXPECT_EQ(Run("5 M+ 3 M+ MR"), "8.0000");
    EXPECT_EQ(Changes, 2);
    EXPECT_EQ(E.GetMemoryContents(), "8.0000");
    EXPECT_EQ(Run("2 + 3 M-"), "5.0000");  // the sum is completed first
    EXPECT_EQ(E.Memory(), 3);
    EXPECT_EQ(E.HistoryLines(), QStringList({"2.0000", "+", "3.0000", "M-"}));

    E.SetMemoryHistory(true);
    Run("MC 4 M+ MR");
    EXPECT_EQ(E.HistoryLines(),
              QStringList({"MC", "[M: 0.0000 ]", "4.0000", "M+", "[M: 4.0000 ]", "MR", "[M: 4.0000 ]"}));
    EXPECT_EQ(Run("MR * 2 ="), "8.0000");
    EXPECT_EQ(Run("7 MR"), "4.0000");  // the typed 7 is dropped
    EXPECT_EQ(E.OperandCount(), 1);

    Changes = 0;
    E.SetMemory(4);
    EXPECT_EQ(Changes, 1);  // every write tells
    Run("M+");              // nothing to add: the register stays
    EXPECT_EQ(E.Memory(), 4);
}

TEST_F(CalcEngineFunctionsTest, AngleModes)
{
    int Changes = 0;
    E.OnAngleModeChange = [&](TQelBaseClass*) { ++Changes; };
    EXPECT_EQ(E.GetAngleModeStr(), "rad");
    E.ToggleAngleMode();
    EXPECT_EQ(E.AngleMode(), amDegrees);
    EXPECT_EQ(E.GetAngleModeStr(), "deg");
    E.ToggleAngleMode();
    EXPECT_EQ(E.AngleMode(), amRadians);
    E.SetGradMode(true);
    E.ToggleAngleMode();
    EXPECT_EQ(E.AngleMode(), amGradiants);
    EXPECT_EQ(E.GetAngleModeStr(), "gra");
    E.ToggleAngleMode();
    EXPECT_EQ(E.AngleMode(), amDegrees);
    EXPECT_EQ(Changes, 4);
    EXPECT_EQ(E.HistoryLines(), QStringList({"deg", "rad", "gra", "deg"}));
}

TEST_F(CalcEngineFunctionsTest, AttachedFormatterWritesTheDisplayAndThePaper)
{
    auto F = std::make_unique<TQelFloatFormatter>();
    F->SetTrimTrailingZeroes(true);
    E.SetFormatter(F.get());
    EXPECT_EQ(Run("1 2 + 3 . 5 ="), "15.5");

    // Thousands grouping applies to typed entries too.
    F->SetShowThousands(true);
    EXPECT_EQ(Run("1 2 3 4 5 6 7"), "1,234,567");
    EXPECT_EQ(Run("1 2 3 4 5 6 7 . 2 5"), "1,234,567.25");
    EXPECT_EQ(Run("1 2 3 4 5 exp 1 2"), "12,345E12");
    EXPECT_EQ(Run("1 2 3 4 5 6 7 ="), "1,234,567");
    F->SetLakhFormatting(true);
    EXPECT_EQ(Run("1 2 3 4 5 6 7"), "12,34,567");
    F->SetLakhFormatting(false);
    F->SetShowThousands(false);

    // A record of its own: the entry is typed and read with its separators.
    F->Settings()->SetFormatSettings(TestGermanSettings());
    EXPECT_EQ(Run("1 . 5"), "1,5");
    EXPECT_EQ(E.AsFloat(), 1.5L);
    EXPECT_EQ(Run("1 . 5 * 2 ="), "3");
    F->SetShowThousands(true);
    EXPECT_EQ(Run("1 2 3 4 . 5"), "1.234,5");

    // Numbers still to be formatted keep the formatter they were set under.
    F->SetShowThousands(false);
    Run("1 2 + 3 =");
    E.SetFormatter(nullptr);
    EXPECT_EQ(E.GetDisplayStr(), "15");
    EXPECT_EQ(E.HistoryLines(), QStringList({"12", "+", "3", "=", "15"}));
    EXPECT_EQ(Run("1 2 + 3 ="), "15.0000");
}

// The typed entry is grouped when the display is read: a reader on every key sees each step
// grouped, and typing goes on from the entry, not from the grouped text.
TEST_F(CalcEngineFunctionsTest, EntryReadOnEveryKeyIsGrouped)
{
    TQelFloatFormatter F;
    F.SetShowThousands(true);
    E.SetFormatter(&F);
    QStringList Seen;
    E.OnDisplayChange = [&](TQelBaseClass*) { Seen << E.GetDisplayStr(); };
    EXPECT_EQ(Run("1 2 3 4 . 5 bs 7"), "1,234.7");
    EXPECT_EQ(Seen, QStringList({"0", "1", "12", "123", "1,234", "1,234.", "1,234.5", "1,234.", "1,234.7"}));
    EXPECT_EQ(E.Entry(), "1234.7");
    E.OnDisplayChange = nullptr;
    E.SetFormatter(nullptr);
}

TEST_F(CalcEngineFunctionsTest, AFreedFormatterIsDropped)
{
    auto F = std::make_unique<TQelFloatFormatter>();
    E.SetFormatter(F.get());
    F.reset();
    EXPECT_EQ(E.Formatter(), nullptr);
    EXPECT_EQ(Run("2 + 3 ="), "5.0000");
}

TEST_F(CalcEngineFunctionsTest, AnEngineGoingFirstLeavesTheFormatterClean)
{
    TQelFloatFormatter F;
    {
        TQelCalcEngine Other;
        Other.SetFormatter(&F);
        EXPECT_EQ(F.NotificationList().size(), 1);
    }
    EXPECT_TRUE(F.NotificationList().isEmpty());
}
