// The key-driven engine: typing numbers, operators with precedence and brackets, percent, results,
// the two error policies and the paper tape.

#include "CalcEngineKeys.h"
#include "TestLocale.h"

#include <limits>

namespace {

struct TKeyCase {
    const char* Keys;
    const char* Display;
};

class CalcEngineTest : public ::testing::Test {
protected:
    TQelCalcEngine E;

    QString Run(const char* Keys)
    {
        E.AllClear();
        PressKeys(E, QString::fromLatin1(Keys));
        return E.GetDisplayStr();
    }
};

}  // namespace

TEST_F(CalcEngineTest, StartsClearedWithItsDefaults)
{
    EXPECT_EQ(E.GetDisplayStr(), "0");
    EXPECT_EQ(E.AsFloat(), 0);
    EXPECT_EQ(E.HistoryLength(), 0);
    EXPECT_EQ(E.HistoryPosition(), -1);
    EXPECT_EQ(E.DecimalPlaces(), 4);
    EXPECT_EQ(E.AngleMode(), amRadians);
    EXPECT_EQ(E.MaxDisplayLength(), 26);
    EXPECT_TRUE(E.Precedence());
    EXPECT_TRUE(E.PrefixFunctions());
    EXPECT_FALSE(E.BinaryPercent() || E.GradMode() || E.MemoryHistory() || E.OperatorSameLine() || E.IgnoreError());
    EXPECT_EQ(E.Formatter(), nullptr);
    EXPECT_EQ(E.Language(), QelDefaultLanguage());
    EXPECT_EQ(E.FunctionStr(), "LNWSCTDRUQlnwsctdruqafigGA%");
    EXPECT_EQ(E.OperatorStr(), "+-*/^@E(");
}

TEST_F(CalcEngineTest, TypingBuildsTheEntryShownOnTheDisplay)
{
    const struct {
        const char* Keys;
        const char* Display;
        Extended Value;
    } Cases[] = {
        {"0 0 7", "7", 7},  // no leading zeros
        {"- 0", "-0", 0},
        {"- 0 0", "-0", 0},
        {"1 . 5 . 2", "1.52", 1.52L},  // a second separator is ignored
        {". 5", "0.5", 0.5L},
        {"1 2 .", "12.", 12},
        {"1 2 bs bs", "", 0},  // backspacing everything leaves an empty text
        {"- -", "", 0},        // minus twice removes the sign
        {"-", "-", 0},
        {"exp", "E", 0},
        {"2 exp", "2E", 2},
        {"2 exp exp 3", "2E3", 2000},  // a second exponent key is ignored
        {"2 exp - 3", "2E-3", 0.002L},
        {"1 exp 2 +/-", "1E-2", 0.01L},
        {"1 exp 2 +/- +/-", "1E2", 100},
        {"1 exp +/-", "1E-", 1},  // a sign without exponent digits is 1E-0, not -1
        {"2 exp -", "2E-", 2},
        {"- 2 exp -", "-2E-", -2},
        {"5 +/-", "-5", -5},
        {"5 +/- +/-", "5", 5},
        {"0 +/-", "-", 0},
        {"1 , 2 3 4 . 5", "1,234.5", 1234.5L},
        {", 1", "1", 1},  // no separator on an empty entry
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Keys);
        EXPECT_EQ(Run(C.Keys), QString::fromLatin1(C.Display));
        EXPECT_EQ(E.Entry(), QString::fromLatin1(C.Display));
        EXPECT_NEAR(double(E.AsFloat()), double(C.Value), 1e-15);
    }
}

TEST_F(CalcEngineTest, OperatorsPrecedenceBracketsAndPercent)
{
    const TKeyCase Cases[] = {
        {"2 + 3 * 4 =", "14.0000"},
        {"2 ^ 3 ^ 2 =", "64.0000"},  // equal levels run left to right
        {"8 / 4 / 2 =", "1.0000"},
        {"2 - 3 - 4 =", "-5.0000"},
        {"2 + 3 * 4 ^ 2 =", "50.0000"},
        {"2 * 3 + 4 =", "10.0000"},
        {"( 2 + 3 ) * 4 =", "20.0000"},
        {"1 + ( 2 * ( 3 + 4 ) ) =", "15.0000"},
        {"2 + 3 ) * 4 =", "20.0000"},  // an unmatched right bracket evaluates what is pending
        {"4 ( 2 + 3 ) =", "5.0000"},   // the 4 before the bracket is discarded
        {"- ( 2 + 3 ) =", "-5.0000"},
        {"- 5 =", "-5.0000"},
        {"- - 5 =", "5.0000"},
        {"3 * - 2 =", "-6.0000"},
        {"2 ^ - 1 =", "0.5000"},
        {"- 2 ^ 2 =", "4.0000"},      // the minus belongs to the number
        {"2 7 inv ^ 3 =", "3.0000"},  // x ^ 1/y
        {"1 . 5 exp 3 =", "1500.0000"},
        {"2 exp - 3 =", "0.0020"},
        {"3 exp +/- =", "3.0000"},
        {"2 + 3 = + 1 =", "6.0000"},    // an operator continues from the result
        {"2 + 3 = 7 + 1 =", "8.0000"},  // a digit starts again
        {"2 + 3 = - 1 =", "4.0000"},
        {"5 +/- + 2 =", "-3.0000"},
        {"2 + 3 = +/- =", "-5.0000"},  // without an entry the result is negated
        {"2 0 0 + 1 0 %", "20.0000"},
        {"2 0 0 + 1 0 % =", "220.0000"},
        {"1 0 0 * 5 % =", "500.0000"},
        {"5 %", "0.0000"},
        {"2 0 0 + 1 0 = %", "0.0000"},  // one operand: nothing to take a percentage of
        {"2 + 3 =", "5.0000"},
        {"7 =", "7.0000"},
        {"=", "0"},
        {"2 + 3 * =", "Error!"},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Keys);
        EXPECT_EQ(Run(C.Keys), QString::fromLatin1(C.Display));
    }
}

TEST_F(CalcEngineTest, WithoutPrecedenceEveryOperatorRunsLeftToRight)
{
    E.SetPrecedence(false);
    EXPECT_EQ(Run("2 + 3 * 4 ="), "20.0000");
    EXPECT_EQ(Run("2 + 3 * 4 ^ 2 ="), "400.0000");
    EXPECT_EQ(Run("2 + ( 3 * 4 ) ="), "14.0000");
}

TEST_F(CalcEngineTest, BinaryPercentIsAnOperatorAboveMultiplication)
{
    E.SetBinaryPercent(true);
    EXPECT_EQ(E.FunctionStr(), "LNWSCTDRUQlnwsctdruqafigGA");
    EXPECT_EQ(Run("2 0 0 % 1 0 ="), "20.0000");
    EXPECT_EQ(Run("1 + 2 0 0 % 1 0 ="), "21.0000");
    E.SetBinaryPercent(false);
    EXPECT_EQ(E.FunctionStr(), "LNWSCTDRUQlnwsctdruqafigGA%");
}

TEST_F(CalcEngineTest, ErrorsInBothPolicies)
{
    const struct {
        const char* Keys;
        bool IgnoreError;
        const char* Display;
        const char* LastError;
        int ErrorEvents = -1;  // one when there is an error, unless given
    } Cases[] = {
        {"2 + =", false, "Error!", "Invalid Equation"},
        {"2 + =", true, "2.0000", ""},
        {"5 / 0 =", false, "Error!", "Division by Zero"},
        {"5 / 0 =", true, "Error!", "Division by Zero"},
        {"5 / 0 + 4 =", true, "4.0000", "Division by Zero"},      // the + lacks an operand and is dropped
        {"5 / 0 + 4 =", false, "Error!", "Invalid Equation", 2},  // the division, then the lone +
        {"2 inv ^ 0 =", false, "Error!", "Floating point division by zero"},
        {"2 +/- ^ 0 . 5 =", false, "Error!", "Invalid XtoY"},
        {"sin =", false, "Error!", "Invalid Equation"},  // a pending function without an argument
        {"sin =", true, "0", ""},
        {"( =", false, "0", ""},
        {") ) =", false, "0", ""},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(testing::Message() << C.Keys << (C.IgnoreError ? " ignoring errors" : ""));
        E.SetIgnoreError(C.IgnoreError);
        int Errors = 0;
        E.OnError = [&](TQelBaseClass* Sender) {
            EXPECT_EQ(Sender, &E);
            ++Errors;
        };
        EXPECT_EQ(Run(C.Keys), QString::fromLatin1(C.Display));
        EXPECT_EQ(E.LastError(), QString::fromLatin1(C.LastError));
        EXPECT_EQ(Errors, C.ErrorEvents >= 0 ? C.ErrorEvents : QString::fromLatin1(C.LastError).isEmpty() ? 0 : 1);
    }
}

TEST_F(CalcEngineTest, AnErrorEmptiesTheEngineAndTheNextKeysGoOn)
{
    Run("5 / 0 +");
    EXPECT_EQ(E.GetDisplayStr(), "0");  // the operator replaced "Error!"
    EXPECT_EQ(E.OperandCount(), 0);
    EXPECT_EQ(E.OperatorCount(), 1);
    EXPECT_EQ(E.HistoryLines(), QStringList({"- - - - ERROR - - - -", "+"}));

    Run("1 + 5 / 0 )");
    EXPECT_EQ(E.GetDisplayStr(), "0");
    Run("5 / 0 = 3 + 4 =");
    EXPECT_EQ(E.GetDisplayStr(), "7.0000");
    EXPECT_EQ(E.LastError(), "Division by Zero");  // kept until AllClear
    E.AllClear();
    EXPECT_EQ(E.LastError(), "");
}

TEST_F(CalcEngineTest, ResultKeysAndClearing)
{
    Run("2 + 3 =?");
    EXPECT_EQ(E.GetDisplayStr(), "5.0000");
    EXPECT_EQ(E.HistoryLines(), QStringList({"2.0000", "+", "3.0000"}));  // no "=" lines

    Run("2 + 3 C 4 =");  // C clears only the entry
    EXPECT_EQ(E.GetDisplayStr(), "6.0000");
    EXPECT_EQ(E.HistoryLength(), 5);
    E.AllClear();
    EXPECT_EQ(E.HistoryLength(), 0);
    EXPECT_EQ(E.GetDisplayStr(), "0");
    EXPECT_EQ(E.OperandCount(), 0);
}

TEST_F(CalcEngineTest, ValueInput)
{
    E.InputValue(15);
    EXPECT_EQ(E.GetDisplayStr(), "15.0000");
    EXPECT_EQ(E.HistoryLines(), QStringList({"15.0000"}));
    PressKeys(E, "+ 1 =");
    EXPECT_EQ(E.AsFloat(), 16);

    E.AllClear();
    E.InputString("2.5");
    E.InputString("no number");  // reads as 0, like the entry
    EXPECT_EQ(E.OperandCount(), 2);
    EXPECT_EQ(E.AsFloat(), 0);
    EXPECT_EQ(E.HistoryLength(), 0);

    E.SetAsFloat(std::numeric_limits<Extended>::infinity());
    EXPECT_EQ(E.GetDisplayStr(), "Error!");
    EXPECT_EQ(E.LastError(), "Floating point overflow");
}

TEST_F(CalcEngineTest, AnOverflowInPercentOrMemoryIsReportedLikeAnyOtherError)
{
    Run("1 exp 4 9 0 0 + 1 exp 4 9 0 0 %");
    EXPECT_EQ(E.GetDisplayStr(), "Error!");
    EXPECT_EQ(E.LastError(), "Floating point overflow");

    E.AllClear();
    E.SetMemory(1e4932L);
    int Changes = 0;
    E.OnMemoryChange = [&](TQelBaseClass*) { ++Changes; };
    PressKeys(E, "1 exp 4 9 3 2 M+");
    EXPECT_EQ(E.GetDisplayStr(), "Error!");
    EXPECT_EQ(E.Memory(), 1e4932L);
    EXPECT_EQ(Changes, 0);
}

TEST_F(CalcEngineTest, DecimalPlacesRedisplayAtOnceAndKeepTheEntry)
{
    int Changes = 0;
    E.OnDecimalPlacesChange = [&](TQelBaseClass*) { ++Changes; };
    Run("3 . 1 4 1 5 9");
    E.SetDecimalPlaces(2);
    EXPECT_EQ(E.GetDisplayStr(), "3.14");
    EXPECT_EQ(E.Entry(), "3.14159");
    E.SetDecimalPlaces(2);
    EXPECT_EQ(Changes, 1);
    PressKeys(E, "+ 1 =");
    EXPECT_EQ(E.GetDisplayStr(), "4.14");
    E.SetDecimalPlaces(300);
    EXPECT_EQ(E.DecimalPlaces(), 255);
}

TEST_F(CalcEngineTest, PaperLinesKeepTheDecimalPlacesTheyWereWrittenWith)
{
    Run("1 + 2 =");
    E.SetDecimalPlaces(2);
    EXPECT_EQ(E.GetDisplayStr(), "3.00");
    EXPECT_EQ(E.HistoryLines(), QStringList({"1.0000", "+", "2.0000", "=", "3.0000"}));
}

TEST_F(CalcEngineTest, PaperTapeLines)
{
    const struct {
        const char* Keys;
        bool SameLine;
        QStringList Lines;
    } Cases[] = {
        {"1 2 + 3 =", false, {"12.0000", "+", "3.0000", "=", "15.0000"}},
        {"1 2 + 3 =", true, {"12.0000", "+ 3.0000", "= 15.0000"}},
        {"1 2 + ( 3 )", true, {"12.0000", "( 3.0000", ")"}},  // the held "+" is replaced by "("
        {"2 ^ 3 =", false, {"2.0000", "x ^ y", "3.0000", "=", "8.0000"}},
        {"8 inv ^ 3 =", true, {"8.0000", "x ^ 1/y 3.0000", "= 2.0000"}},
        {"2 + =", false, {"- - - - ERROR - - - -", "=", "Error!"}},
        {"2 + =", true, {"- - - - ERROR - - - -", "= Error!"}},
        {"2 0 0 + 1 0 %", false, {"200.0000", "+", "10", "%"}},
        {"2 0 0 + 1 0 %", true, {"200.0000", "+ 10%"}},
        {"2 + 3 = +/-", false, {"2.0000", "+", "3.0000", "=", "5.0000", "+/-"}},
        {"5 / 0 + 1", true, {"- - - - ERROR - - - -"}},  // "+" held for the next line
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(testing::Message() << C.Keys << (C.SameLine ? " on one line" : ""));
        E.SetOperatorSameLine(C.SameLine);
        Run(C.Keys);
        EXPECT_EQ(E.HistoryLines(), C.Lines);
        EXPECT_EQ(E.GetHistoryLine(-1), "");
        EXPECT_EQ(E.GetHistoryLine(E.HistoryLength()), "");
    }
}

TEST_F(CalcEngineTest, EventsFireOnEveryChange)
{
    int Displays = 0, Sets = 0, Clears = 0, Lines = 0;
    E.OnDisplayChange = [&](TQelBaseClass*) { ++Displays; };
    E.OnHistoryChange = [&](TQelBaseClass*) { ++Lines; };
    E.OnSetToggles = [&](TQelBaseClass*) { ++Sets; };
    E.OnClearToggles = [&](TQelBaseClass*) { ++Clears; };
    PressKeys(E, "1 2 + 3");
    EXPECT_EQ(Displays, 4);
    EXPECT_EQ(Lines, 2);  // "12" and "+"
    E.ClearDisplay();
    EXPECT_EQ(Displays, 5);  // also when the text stays the same
    PressKeys(E, "inv hyp");
    EXPECT_EQ(Sets, 2);
    EXPECT_TRUE(E.IsInv() && E.IsHyp());
    PressKeys(E, "inv");
    EXPECT_EQ(Clears, 1);
    PressKeys(E, "4");  // a digit clears what is left, firing once
    EXPECT_EQ(Clears, 2);
    EXPECT_FALSE(E.IsHyp());
    PressKeys(E, "5");
    EXPECT_EQ(Clears, 2);  // nothing was on
}

TEST_F(CalcEngineTest, DeepBracketsGrowBothStacks)
{
    QString Keys;
    for (int i = 0; i < 40; ++i) Keys += "1 + ( ";
    Keys += "1";
    for (int i = 0; i < 40; ++i) Keys += " )";
    Keys += " =";
    E.AllClear();
    PressKeys(E, Keys);
    EXPECT_EQ(E.GetDisplayStr(), "41.0000");
}

TEST_F(CalcEngineTest, SettingsAndVariables)
{
    int AngleChanges = 0;
    E.OnAngleModeChange = [&](TQelBaseClass*) { ++AngleChanges; };
    E.SetAngleMode(amRadians);
    EXPECT_EQ(AngleChanges, 0);
    E.SetAngleMode(amDegrees);
    EXPECT_EQ(AngleChanges, 1);

    TQelLanguage Seen = elEnglishInt;
    E.OnLanguageChange = [&](TQelBaseClass*, TQelLanguage& Language) { Seen = Language; };
    E.SetLanguage(elGerman);
    EXPECT_EQ(Seen, elGerman);
    Run("5 / 0 =");
    EXPECT_EQ(E.LastError(), "Division durch Null");  // the engine's own errors speak its language

    E.SetVariable(3, 2.5L);
    E.SetVariable(10, 1);
    E.SetVariable(-1, 1);
    EXPECT_EQ(E.GetVariable(3), 2.5L);
    EXPECT_EQ(E.Variable(3), 2.5L);
    EXPECT_EQ(E.GetVariable(10), 0);
    EXPECT_EQ(E.GetVariable(-1), 0);
}

namespace {

// Keys that replace, clear, regroup and push the entry in each way a key can, with the display
// showing the entry, a value or an error before them.
const char* const EntrySequences[] = {
    "1 2 + 3 4 =",  "0 0 7 * 2 =", "1 , 2 3 4 . 5 6 +", "1 2 ( 3 + 4 ) =", "- ( 2 )",           "5 sqrt 9 =",
    "1 2 bs bs 3",  "- - 4",       "2 exp - 3 * 1 0",   "1 / 0 5 =",       "1 2 + 3 = 4 5",     "1 2 C 3",
    "1 2 AC",       "7 +/- +/- =", "1 2 3 %",           "1 2 M+ MR 4",     "2 + 3 = +/- 1 . 5", "1 2 1/x",
    "1 2 x2 + 5 =", ". 5 inv . 7",
};

}  // namespace

// The display shows the entry without copying it on every key; a display read only now and then
// must show what a display read on every key (as a window reads it) shows at the same point.
TEST_F(CalcEngineTest, ADisplayReadOnceShowsWhatADisplayReadOnEveryKeyShows)
{
    TQelFloatFormatter Grouping;
    Grouping.SetShowThousands(true);
    for (TQelFloatFormatter* F : {static_cast<TQelFloatFormatter*>(nullptr), &Grouping}) {
        for (const char* Sequence : EntrySequences) {
            SCOPED_TRACE(testing::Message() << Sequence << (F ? " grouped" : ""));
            const QStringList Keys = QString::fromLatin1(Sequence).split(QLatin1Char(' '));
            TQelCalcEngine Watched;
            Watched.SetFormatter(F);
            QString Seen;
            Watched.OnDisplayChange = [&](TQelBaseClass*) { Seen = Watched.GetDisplayStr(); };
            for (qsizetype n = 1; n <= Keys.size(); ++n) {
                PressKeys(Watched, Keys[n - 1]);
                TQelCalcEngine Once;
                Once.SetFormatter(F);
                PressKeys(Once, Keys.mid(0, n).join(QLatin1Char(' ')));
                EXPECT_EQ(Once.GetDisplayStr(), Watched.GetDisplayStr()) << "after " << n << " keys";
                EXPECT_EQ(Seen, Watched.GetDisplayStr()) << "after " << n << " keys";
                EXPECT_EQ(Once.Entry(), Watched.Entry());
            }
        }
    }
}

// Listeners of the toggles and of the tape that run before a key shows its display read the
// display the keys before left: a separator key clears the toggles before it shows the longer
// entry, an operator or function key writes the tape after it took the entry and before it shows
// the result.
TEST_F(CalcEngineTest, ListenersToldBeforeTheDisplayChangesReadTheDisplayBefore)
{
    QStringList Toggles, Tape;
    E.OnClearToggles = [&](TQelBaseClass*) { Toggles << E.GetDisplayStr(); };
    E.OnHistoryChange = [&](TQelBaseClass*) { Tape << E.GetDisplayStr(); };
    PressKeys(E, "1 2 inv .");
    PressKeys(E, "3 inv ,");
    EXPECT_EQ(Toggles, QStringList({"12", "12.3"}));
    EXPECT_EQ(E.GetDisplayStr(), "12.3,");
    PressKeys(E, "4 + 5 sqrt");
    EXPECT_EQ(Tape, QStringList({"12.3,4", "12.3400", "5"}));  // the typed 5 is dropped by sqrt
}

// Without the paper tape the keys give the same values and displays, write no line and say
// nothing to the tape's listener; the lines written before stay.
TEST_F(CalcEngineTest, WithoutThePaperTapeTheKeysWriteNoLine)
{
    for (const char* Sequence : EntrySequences) {
        SCOPED_TRACE(Sequence);
        TQelCalcEngine Taped, Untaped;
        int Lines = 0;
        Untaped.OnHistoryChange = [&](TQelBaseClass*) { ++Lines; };
        Untaped.SetPaperTape(false);
        PressKeys(Taped, QString::fromLatin1(Sequence));
        PressKeys(Untaped, QString::fromLatin1(Sequence));
        EXPECT_EQ(Untaped.GetDisplayStr(), Taped.GetDisplayStr());
        EXPECT_EQ(Untaped.AsFloat(), Taped.AsFloat());
        EXPECT_EQ(Untaped.LastError(), Taped.LastError());
        EXPECT_EQ(Untaped.HistoryLength(), 0);
        EXPECT_EQ(Lines, 0);
    }
    Run("1 + 2 =");
    const QStringList Before = E.HistoryLines();
    E.SetPaperTape(false);
    PressKeys(E, "3 * 4 = MC");
    EXPECT_EQ(E.HistoryLines(), Before);
    E.SetPaperTape(true);
    PressKeys(E, "5 +");
    EXPECT_EQ(E.HistoryLength(), Before.size() + 2);
}
