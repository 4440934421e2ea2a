// Typed expressions run through the calculator engine: the words, numbers and separators of the
// text, the key-driven calculator's own quirks, the toggles of nested function words, unknown
// words and arithmetic errors under both error policies.

#include "Qel.Calculator.Engine.h"
#include "TestLocale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

namespace {

constexpr long double Pi = std::numbers::pi_v<long double>;
constexpr long double E = std::numbers::e_v<long double>;

class EvaluateStr : public ::testing::Test {
protected:
    void SetUp() override { SetQelSystemFormatSettings(TestEnglishSettings()); }

    // Evaluates and checks that no error was reported.
    void ExpectValue(const char* Text, long double Expected)
    {
        SCOPED_TRACE(Text);
        const Extended V = Engine.EvaluateStr(QString::fromUtf8(Text));
        EXPECT_NEAR(double(V), double(Expected), 1e-12 * std::max(1.0L, std::fabs(Expected)));
        EXPECT_EQ(Engine.LastError().toStdString(), "");
    }

    TQelCalcEngine Engine;
};

struct ValueCase {
    const char* Text;
    long double Expected;
};

TEST_F(EvaluateStr, WordsNumbersAndOperators)
{
    const ValueCase Cases[] = {
        {"2 + 3 x 4", 14},
        {"2x3", 6},
        {"(2+3) x 4", 20},
        {"2 x (3 + 4) / sqrt 9", 14.0L / 3},
        {"8 / 4 / 2", 1},
        {"2 * 3 - 10", -4},
        {"9 @ 2", 3},  // x to the power 1/y
        {"2 x pi", 2 * Pi},
        {"2xpi", 2 * Pi},
        {"1.5e3", 1500},
        {"2e-3", 0.002L},
        {"2e+3", 2000},
        {"2 e 3", 2000},
        {"sin(pi/2)", 1},
        {"SQRT 16 + 9", 13},  // words in any letter case
        {"sqrt(16) + 9", 13},
        {"exp 1", E},
        {"ln exp 2", 2},
        {"log 1000", 3},
        {"lg2 8", 3},
        {"arcsin 1", Pi / 2},
        {"invcos 1", 0},
        {"arctan 1", Pi / 4},
        {"cosh 0", 1},
        {"hypsin 0", 0},
        {"tanh 0", 0},
        {"arsinh 0", 0},
        {"hypinvcos 1", 0},
        {"artanh 0", 0},
        {"abs -3", 3},
        {"floor 2.7", 2},
        {"ceil 2.1", 3},
        {"ceiling -2.1", -2},
        {"sgn -2", -1},
        {"sign 5", 1},
        {"gamma 5", 24},
        {"lngamma 1", 0},
        {"-2^2", 4},  // the leading minus belongs to the number
        {"2^-1", 0.5L},
        {"2 x -3", -6},
        {"--5", 5},
        {"sin3", std::sin(3.0L)},
        {"sin 30", std::sin(30.0L)},
        {"12 34", 1234},  // blanks end words but do not split numbers
        {"12 + 34", 46},
        {"1,234.5", 1234.5L},
        {"$12 + 3", 15},  // the currency text is ignored
        {"  7\t", 7},
        {"", 0},
    };
    for (const ValueCase& C : Cases) ExpectValue(C.Text, C.Expected);
}

// The key-driven calculator's behaviour shows through: these are not accidents of the evaluator.
TEST_F(EvaluateStr, KeyDrivenQuirksShowThrough)
{
    const ValueCase Cases[] = {
        {"2pi", Pi},                     // the constant key discards the typed 2
        {"sin pi/2", std::sin(Pi) / 2},  // the division reduces the pending sine first
        {"2^3^2", 64},                   // powers of equal level go left to right
        {"4 (2 + 3)", 5},                // a number before a bracket is lost
        {"200 + 10 %", 220},
        {"100 x 5 %", 500},
        {"5 %", 0},
    };
    for (const ValueCase& C : Cases) ExpectValue(C.Text, C.Expected);
}

// Each word acts with the toggles it names: a toggle left on by one word must not turn the next
// word or operator into its inverse.
TEST_F(EvaluateStr, NestedFunctionWordsUseOnlyTheirOwnToggles)
{
    const ValueCase Cases[] = {
        {"exp(exp(1))", std::exp(E)},
        {"exp(pi)^2", std::exp(2 * Pi)},
        {"exp(pi) @ 2", std::exp(Pi / 2)},
        {"arcsin(arcsin(0.1))", std::asin(std::asin(0.1L))},
        {"arccos(cos(1))", 1},
        {"sinh(cos(1))", std::sinh(std::cos(1.0L))},
        {"cosh(tanh(pi))", std::cosh(std::tanh(Pi))},
        {"arsinh(sin(pi))", std::asinh(std::sin(Pi))},
        {"exp(ln(pi))", Pi},
        {"exp(pi) + log(pi)", std::exp(Pi) + std::log10(Pi)},
    };
    for (const ValueCase& C : Cases) ExpectValue(C.Text, C.Expected);
    EXPECT_FALSE(Engine.IsInv());
    EXPECT_FALSE(Engine.IsHyp());
}

TEST_F(EvaluateStr, PostfixFunctionsActOnTheNumberBeforeThem)
{
    Engine.SetPrefixFunctions(false);
    const ValueCase Cases[] = {
        {"16 sqrt + 9", 13},
        {"1 exp exp", std::exp(E)},
        {"pi exp x 2", 2 * std::exp(Pi)},
        {"0.1 arcsin arcsin", std::asin(std::asin(0.1L))},
    };
    for (const ValueCase& C : Cases) ExpectValue(C.Text, C.Expected);
}

TEST_F(EvaluateStr, AngleModeAppliesToTrigonometricWords)
{
    Engine.SetAngleMode(amDegrees);
    ExpectValue("sin 30 + 1", 1.5L);
    ExpectValue("2 x sin 30", 1);
    ExpectValue("arccos 0.5", 60);
    ExpectValue("sinh 1", std::sinh(1.0L));  // hyperbolic functions ignore the angle mode
}

TEST_F(EvaluateStr, VariablesAreSubstitutedByNumber)
{
    Engine.SetVariable(1, 3.5L);
    Engine.SetVariable(2, -2);
    ExpectValue("var1 x 2", 7);
    ExpectValue("var1 - var2", 5.5L);
    ExpectValue("VAR0 + 1", 1);
}

TEST_F(EvaluateStr, MemoryWordsKeepTheRegisterBetweenEvaluations)
{
    ExpectValue("2 + 3 madd", 5);
    ExpectValue("mr x 2", 10);
    ExpectValue("1 msub", 1);
    EXPECT_EQ(double(Engine.Memory()), 4.0);
    ExpectValue("mc mr", 0);
    EXPECT_EQ(double(Engine.Memory()), 0.0);
}

struct UnknownCase {
    const char* Text;
    const char* Word;
};

TEST_F(EvaluateStr, UnknownWordsAreReportedByName)
{
    const UnknownCase Cases[] = {
        {"foo + 1", "foo"},   {"FOO", "foo"},  // reported lower-cased
        {"sin30", "sin3"},                     // only one trailing digit is split off a word
        {"2x30", "x3"},       {"2 # 3", "#"},  // a stray symbol is a word
        {"varx + 1", "varx"}, {"5 €", "€"},    // not the currency text of the format settings
    };
    for (const UnknownCase& C : Cases) {
        SCOPED_TRACE(C.Text);
        Engine.SetIgnoreError(false);
        EXPECT_EQ(double(Engine.EvaluateStr(QString::fromUtf8(C.Text))), 0.0);
        EXPECT_EQ(Engine.LastError(), QStringLiteral("Unknown Function - ") + QString::fromUtf8(C.Word));
        EXPECT_EQ(Engine.GetDisplayStr(), QStringLiteral("Error!"));
        EXPECT_EQ(Engine.HistoryLines(), QStringList{QStringLiteral("- - - - ERROR - - - -")});

        EXPECT_EQ(Engine.UnknownWord(), QString::fromUtf8(C.Word));

        Engine.SetIgnoreError(true);
        EXPECT_EQ(double(Engine.EvaluateStr(QString::fromUtf8(C.Text))), 0.0);
        EXPECT_EQ(Engine.LastError(), QString());
        EXPECT_NE(Engine.GetDisplayStr(), QStringLiteral("Error!"));
        EXPECT_EQ(Engine.UnknownWord(), QString::fromUtf8(C.Word));  // said even when errors are ignored

        EXPECT_EQ(double(Engine.EvaluateStr(QStringLiteral("1/0"))), 0.0);
        EXPECT_EQ(Engine.UnknownWord(), QString());
    }
}

// Every function word is known, in any letter case, alone and before a bracket.
TEST_F(EvaluateStr, EveryFunctionWordIsKnown)
{
    for (const char* Word :
         {"abs",       "arccos", "arcosh",  "arcsin", "arctan",    "arsinh",    "artanh",    "ceil",      "ceiling",
          "cos",       "cosh",   "e",       "exp",    "floor",     "gamma",     "hypcos",    "hypinvcos", "hypinvsin",
          "hypinvtan", "hypsin", "hyptan",  "invcos", "invhypcos", "invhypsin", "invhyptan", "invsin",    "invtan",
          "lg2",       "ln",     "lngamma", "log",    "madd",      "mc",        "mr",        "msub",      "pi",
          "rnd",       "sgn",    "sign",    "sin",    "sinh",      "sqrt",      "tan",       "tanh",      "x"}) {
        const QString W = QString::fromLatin1(Word);
        for (const QString& Text : {W + QStringLiteral(" 0.5"), W.toUpper() + QStringLiteral("(0.5)")}) {
            SCOPED_TRACE(Text.toStdString());
            Engine.EvaluateStr(Text);
            EXPECT_EQ(Engine.UnknownWord(), QString());
            EXPECT_FALSE(Engine.LastError().startsWith(QStringLiteral("Unknown Function")));
        }
    }
    for (const char* Word : {"a", "abz", "zeta", "y", "sins", "co"}) {
        SCOPED_TRACE(Word);
        Engine.EvaluateStr(QString::fromLatin1(Word) + QStringLiteral(" 2"));
        EXPECT_EQ(Engine.UnknownWord(), QString::fromLatin1(Word));
    }
}

TEST_F(EvaluateStr, UnknownWordFiresOnErrorOnlyWhenErrorsAreReported)
{
    int Errors = 0;
    Engine.OnError = [&](TQelBaseClass*) { ++Errors; };
    Engine.EvaluateStr(QStringLiteral("foo"));
    EXPECT_EQ(Errors, 1);
    Engine.SetIgnoreError(true);
    Engine.EvaluateStr(QStringLiteral("foo"));
    EXPECT_EQ(Errors, 1);
}

TEST_F(EvaluateStr, ArithmeticErrorsFollowTheErrorPolicy)
{
    EXPECT_EQ(double(Engine.EvaluateStr(QStringLiteral("5/0"))), 0.0);
    EXPECT_EQ(Engine.LastError(), QStringLiteral("Division by Zero"));
    EXPECT_EQ(Engine.GetDisplayStr(), QStringLiteral("Error!"));

    // The division error empties the engine and the remaining keys run on: the pending "+" lacks
    // an operand, which is dropped with errors ignored and an error of its own otherwise.
    Engine.SetIgnoreError(true);
    EXPECT_EQ(double(Engine.EvaluateStr(QStringLiteral("1/0+5"))), 5.0);
    Engine.SetIgnoreError(false);
    EXPECT_EQ(double(Engine.EvaluateStr(QStringLiteral("1/0+5"))), 0.0);
    EXPECT_EQ(Engine.GetDisplayStr(), QStringLiteral("Error!"));
    EXPECT_FALSE(Engine.LastError().isEmpty());

    // A success after a failure clears the last error.
    EXPECT_EQ(double(Engine.EvaluateStr(QStringLiteral("1+1"))), 2.0);
    EXPECT_EQ(Engine.LastError(), QString());
}

TEST_F(EvaluateStr, StartsFromAClearedEngineAndLeavesTheResultShown)
{
    Engine.InputDigit(9);
    Engine.DoAdd();
    EXPECT_EQ(double(Engine.EvaluateStr(QStringLiteral("2 + 3 x 4"))), 14.0);
    EXPECT_EQ(Engine.GetDisplayStr(), QStringLiteral("14.0000"));
    const QStringList Paper = Engine.HistoryLines();
    ASSERT_FALSE(Paper.isEmpty());
    EXPECT_EQ(Paper.front(), QStringLiteral("2.0000"));
    EXPECT_EQ(Paper.back(), QStringLiteral("14.0000"));

    EXPECT_EQ(double(Engine.EvaluateStr(QString())), 0.0);
    EXPECT_EQ(Engine.GetDisplayStr(), QStringLiteral("0"));
}

TEST_F(EvaluateStr, SeparatorsAndCurrencyComeFromTheAttachedFormatter)
{
    SetQelSystemFormatSettings(TestGermanSettings());
    TQelFloatFormatter Formatter;
    Formatter.Settings()->SetUseRegional(false);
    TFormatSettings German = TestGermanSettings();
    German.CurrencyString = QStringLiteral("EUR");
    Formatter.Settings()->SetFormatSettings(German);
    Engine.SetFormatter(&Formatter);

    ExpectValue("1.234,5 x 2", 2469);
    ExpectValue("eur 5 + Eur 1", 6);  // the formatter's currency text, in any letter case
    ExpectValue("2,5e2", 250);
    Engine.EvaluateStr(QStringLiteral("$5"));  // the system's currency text is not the formatter's
    EXPECT_EQ(Engine.LastError(), QStringLiteral("Unknown Function - $"));

    Engine.SetFormatter(nullptr);
    ExpectValue("$5 + 1", 6);  // back to the system's record
}

// A variable is written into the text with the separators the text is read with, also when the
// formatter's decimal separator is not the system's.
TEST_F(EvaluateStr, VariablesFollowTheFormattersSeparators)
{
    TQelFloatFormatter Formatter;
    Formatter.Settings()->SetUseRegional(false);
    Formatter.Settings()->SetFormatSettings(TestGermanSettings());
    Engine.SetFormatter(&Formatter);
    Engine.SetVariable(1, 3.5L);
    ExpectValue("var1 x 2", 7);
    ExpectValue("var1 + 0,5", 4);
    Engine.SetFormatter(nullptr);
}

// A plain number's value is found without typing it. It must be exactly the value the keys give,
// and every text the keys would read otherwise is left to them.
TEST_F(EvaluateStr, PlainNumbersGiveTheValueTheKeysGive)
{
    struct PlainCase {
        const char* Text;
        bool Plain;
    };
    auto Check = [&](const PlainCase& C) {
        SCOPED_TRACE(C.Text);
        const QString Text = QString::fromUtf8(C.Text);
        Extended Fast = -99;
        ASSERT_EQ(Engine.PlainNumberValue(Text, Fast), C.Plain);
        if (!C.Plain) return;
        const Extended Keys = Engine.EvaluateStr(Text);
        EXPECT_EQ(Fast, Keys);
        EXPECT_EQ(std::signbit(Fast), std::signbit(Keys));
    };
    Engine.SetIgnoreError(true);  // as the value fields read
    const std::string Huge = "1" + std::string(400, '0');
    const std::string TooLong = "1" + std::string(5000, '0');  // beyond every range: the keys give 0
    const PlainCase English[] = {
        {"1.37", true},
        {"  -40 ", true},
        {"+5", true},
        {"007", true},
        {"-007.50", true},
        {".5", true},
        {"-.5", true},
        {"5.", true},
        {"-0", true},
        {"0.1", true},
        {"3.14159265358979323846264338327950288", true},
        {Huge.c_str(), true},
        {TooLong.c_str(), true},
        {"1e3", false},
        {"1,234.5", false},
        {"(5)", false},
        {"5%", false},
        {"5-", false},
        {"--5", false},
        {"-", false},
        {".", false},
        {"1.2.3", false},
        {"1 2", false},
        {"$5", false},
        {"2 x 3", false},
        {"pi", false},
        {"", false},
        {"1,5", false},
    };
    for (const auto& C : English) Check(C);

    TQelFloatFormatter Formatter;
    TFormatSettings German = TestGermanSettings();
    Formatter.Settings()->SetFormatSettings(German);
    Engine.SetFormatter(&Formatter);
    for (const PlainCase& C :
         {PlainCase{"1,5", true}, PlainCase{"-1234,25", true}, PlainCase{"1.234,5", false}, PlainCase{"1.5", false}})
        Check(C);
    // A currency text made of digits is taken out of the number by the keys ("1002" reads 12).
    German.CurrencyString = QStringLiteral("00");
    Formatter.Settings()->SetFormatSettings(German);
    Check({"1002", false});
    EXPECT_EQ(double(Engine.EvaluateStr(QStringLiteral("1002"))), 12.0);
    Engine.SetFormatter(nullptr);
}

TEST_F(EvaluateStr, DigitsOfOtherScriptsAreIgnored)
{
    ExpectValue("1\u0663 + 1", 2);  // ARABIC-INDIC DIGIT THREE goes through as a number, then is dropped
}

}  // namespace
