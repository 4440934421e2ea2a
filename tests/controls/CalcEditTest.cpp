// The calculator edit on real widgets: expressions read through a real calculator component when
// the edit is left, the stored expression, the null text, negatives in brackets, the plain real
// edit it is without a calculator, and the reading on every change while a change handler is set.

#include "Qel.VCL.Edits.Calculator.h"
#include "TestLocale.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Each test builds a fresh window with a plain line edit and a labeled calculator edit, sharing
// one formatter (English settings, four decimal places) and a real calculator that does not ignore
// errors. Text is typed as simulated keystrokes, and the edit reads it when focus moves to the
// other line edit, so most checks follow a TypeAndLeave call. Results are checked both as the
// stored number and as the shown text. Some tests change formatter settings midway, and the next
// leave reads with the new settings. Teardown destroys the window, and with it the edit, before
// the calculator and formatter that the edit was given.
class CalcEditTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetQelSystemFormatSettings(TestEnglishSettings());
        Formatter = std::make_unique<TQelFormatter>();
        // Four places is why shown values read like "6.2832" and "4.0000".
        Formatter->FloatSettings().SetDecimalPlaces(4);
        Calculator = std::make_unique<TQelCalculator>();
        Calculator->SetFormatter(Formatter.get());
        // Even with errors not ignored, the "foo" case below still expects 0.
        Calculator->SetIgnoreError(false);
        Window = std::make_unique<QWidget>();
        Window->resize(400, 300);
        Other = new QLineEdit(Window.get());
        Other->setGeometry(10, 250, 100, 24);
        Edit = new TQelLabeledCalcEdit(Window.get());
        Edit->setGeometry(100, 100, 150, 24);
        Edit->SetFormatter(Formatter.get());
        Edit->SetCalculator(Calculator.get());
        Window->show();
        // Focus changes drive every read, so the test stops here if the window never becomes
        // active.
        QApplication::setActiveWindow(Window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(Window.get()));
    }
    void TearDown() override
    {
        Window.reset();
        Calculator.reset();
        Formatter.reset();
    }

    // Types Text into the edit (replacing what it shows) and leaves it with Tab.
    void TypeAndLeave(const QString& Text)
    {
        Edit->setFocus(Qt::TabFocusReason);
        // Ctrl+A selects everything, so the typed text replaces the edit's contents rather than
        // adding to them.
        QTest::keyClick(Edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(Edit, Text);
        // Moving focus away is the leave that triggers the read, and the assert checks that focus
        // really moved.
        Other->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(Other->hasFocus());
    }

    std::unique_ptr<TQelFormatter> Formatter;
    std::unique_ptr<TQelCalculator> Calculator;
    std::unique_ptr<QWidget> Window;
    QLineEdit* Other = nullptr;
    TQelLabeledCalcEdit* Edit = nullptr;
};

TEST_F(CalcEditTest, StartsAtZeroWithExpressionZeroAndTakesEveryCharacter)
{
    EXPECT_EQ(Edit->Expression(), "0");
    EXPECT_EQ(Edit->AsFloat(), 0);
    EXPECT_FALSE(Edit->ShowExpression());
    Edit->SetAllowAllChars(false);
    EXPECT_TRUE(Edit->AllowAllChars());
    // Switching AllowAllChars off still leaves it on, so letters, brackets and operators all stay
    // accepted.
    for (QChar C : QStringLiteral("ax(*/^@")) EXPECT_TRUE(Edit->AcceptsChar(C)) << C.toLatin1();
}

TEST_F(CalcEditTest, ReadsExpressionsOnLeaving)
{
    struct Case {
        const char* Typed;
        double Value;
        const char* Shown;
    };
    // Values are compared exactly. For example, 2 x pi is written as 2·π in long double, rounded
    // to double.
    const Case Cases[] = {
        {"2 x pi", double(2 * 3.1415926535897932385L), "6.2832"},
        {"sqrt 9 + 1", 4, "4.0000"},
        {"1 / 3", double(1.0L / 3), "0.3333"},  // rounded to a double
        {"foo", 0, "0.0000"},                   // an unknown word gives 0
        {"-2.5", -2.5, "-2.5000"},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Typed);
        TypeAndLeave(QString::fromLatin1(C.Typed));
        EXPECT_EQ(Edit->AsFloat(), Extended(C.Value));
        EXPECT_EQ(Edit->text(), QString::fromLatin1(C.Shown));
        EXPECT_FALSE(Edit->Null());
    }
}

TEST_F(CalcEditTest, ShowExpressionKeepsTheExpressionOfTheSameValue)
{
    Edit->SetShowExpression(true);
    // With ShowExpression on, the stored expression "0" shows instead of "0.0000".
    EXPECT_EQ(Edit->text(), "0");
    TypeAndLeave("2 x pi");
    EXPECT_EQ(Edit->text(), "2 x pi");
    EXPECT_EQ(Edit->AsFloat(), Extended(double(2 * 3.1415926535897932385L)));

    // The same value within 1e-13: the stored expression stays.
    TypeAndLeave("pi x 2");
    EXPECT_EQ(Edit->Expression(), "2 x pi");
    EXPECT_EQ(Edit->text(), "2 x pi");

    // 7 is a different value, so its expression replaces "2 x pi".
    TypeAndLeave("7");
    EXPECT_EQ(Edit->Expression(), "7");
    EXPECT_EQ(Edit->AsFloat(), 7);

    // Setting the expression reads it.
    Edit->SetExpression("4 x 4");
    EXPECT_EQ(Edit->AsFloat(), 16);
    EXPECT_EQ(Edit->text(), "4 x 4");

    // Switched off, the formatted value shows again.
    Edit->SetShowExpression(false);
    EXPECT_EQ(Edit->text(), "16.0000");

    // With ShowExpression off, SetExpression still evaluates the expression, but the formatted
    // value is shown.
    Edit->SetExpression("3 x 3");
    EXPECT_EQ(Edit->AsFloat(), 9);
    EXPECT_EQ(Edit->text(), "9.0000");
}

TEST_F(CalcEditTest, NullTextInAnyLetterCaseMakesTheEditNull)
{
    // Letter case and surrounding spaces are ignored, so "  <Empty> " also counts as the null
    // text.
    for (const char* Typed : {"<empty>", "<EMPTY>", "  <Empty> "}) {
        SCOPED_TRACE(Typed);
        // Typing 5 first makes each case start from a non-null value, so Null comes from the null
        // text alone.
        TypeAndLeave("5");
        ASSERT_FALSE(Edit->Null());
        TypeAndLeave(QString::fromLatin1(Typed));
        EXPECT_TRUE(Edit->Null());
        EXPECT_EQ(Edit->AsFloat(), 0);
    }
    // The formatter's own null text once its null settings are in force.
    Formatter->NullSettings().SetNullStr("n/a");
    TypeAndLeave("5");
    // "N/A" matches the new "n/a" regardless of case.
    TypeAndLeave("N/A");
    EXPECT_TRUE(Edit->Null());
}

TEST_F(CalcEditTest, BracketsReadAsMinusOnlyWhileTheFormatterShowsThem)
{
    // Without the bracket setting, "(12)" reads as plain 12.
    TypeAndLeave("(12)");
    EXPECT_EQ(Edit->AsFloat(), 12);
    Formatter->FloatSettings().SetBracketsForNegative(true);
    TypeAndLeave("(12)");
    EXPECT_EQ(Edit->AsFloat(), -12);
    TypeAndLeave("(12.5)");
    EXPECT_EQ(Edit->AsFloat(), -12.5);
    // Too short to be a bracketed number.
    TypeAndLeave("()");
    EXPECT_EQ(Edit->AsFloat(), 0);
}

TEST_F(CalcEditTest, LeavingWithoutTypingKeepsFullPrecision)
{
    // Leaving again without typing must not re-read the rounded "3.1416", so AsFloat keeps the
    // full pi value.
    TypeAndLeave("pi");
    const Extended Pi = Edit->AsFloat();
    ASSERT_EQ(Edit->text(), "3.1416");
    Edit->setFocus(Qt::TabFocusReason);
    Other->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(Edit->AsFloat(), Pi);
}

TEST_F(CalcEditTest, WithoutCalculatorItIsAPlainRealEdit)
{
    Edit->SetCalculator(nullptr);
    TypeAndLeave("12.5");
    EXPECT_EQ(Edit->AsFloat(), Extended(12.5));
    TypeAndLeave("2 x 3");
    // The expected value comes from TextToNumberExt with the same settings, so the test holds
    // whatever that function makes of "2 x 3".
    EXPECT_EQ(Edit->AsFloat(), TextToNumberExt(QStringLiteral("2 x 3"), TestEnglishSettings()));
    TypeAndLeave("<empty>");
    EXPECT_TRUE(Edit->Null());
}

TEST_F(CalcEditTest, ForgetsTheCalculatorWhenItGoes)
{
    // Destroying the calculator clears the edit's pointer, and reading still works without it.
    Calculator.reset();
    EXPECT_EQ(Edit->Calculator(), nullptr);
    TypeAndLeave("4");
    EXPECT_EQ(Edit->AsFloat(), 4);
}

TEST_F(CalcEditTest, ReadsOnEveryChangeWhileAChangeHandlerIsSet)
{
    QList<Extended> Seen;
    // The handler reads AsFloat on each change. Three keystrokes give three readings: 2 after "2"
    // and 5 after "2+3".
    Edit->OnChange = [&Seen](TQelBaseEdit* Sender) { Seen << static_cast<TQelCalcEdit*>(Sender)->AsFloat(); };
    Edit->setFocus(Qt::TabFocusReason);
    QTest::keyClick(Edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(Edit, "2+3");
    // The typed text stays while typing; the value follows it.
    EXPECT_EQ(Edit->text(), "2+3");
    ASSERT_EQ(Seen.size(), 3);
    EXPECT_EQ(Seen.first(), 2);
    EXPECT_EQ(Seen.last(), 5);
}

TEST_F(CalcEditTest, LeavingCallsTheExitHandlerAfterReading)
{
    // Starting at -1 and counting calls shows the handler ran once and already saw 42, read from
    // "6 x 7".
    Extended AtExit = -1;
    int Exits = 0;
    Edit->OnExit = [&](TQelBaseEdit*) {
        ++Exits;
        AtExit = Edit->AsFloat();
    };
    TypeAndLeave("6 x 7");
    EXPECT_EQ(Exits, 1);
    EXPECT_EQ(AtExit, 42);
}

TEST_F(CalcEditTest, LabelSitsLeftOfTheEdit)
{
    Edit->SetCaption("Radius:");
    Edit->SetLabelPosition(elpLeft);
    const QRect L = Edit->EditLabel()->geometry();
    // The label's right edge plus the spacing meets the edit's left edge, and their tops align.
    // GetLeftIncl reports the label's left edge as the left of the pair.
    EXPECT_EQ(L.x() + L.width() + Edit->LabelSpacing(), Edit->x());
    EXPECT_EQ(L.y(), Edit->y());
    EXPECT_EQ(Edit->GetLeftIncl(), L.x());
}

}  // namespace
