// The pop-up calculator window: opening on the shared engine, transferring or not, the keyboard
// (key-down keys and characters), copy and paste, the decimal places, memory and angle mode
// between openings, hints, help, minimising, and letting go of the engine's events on closing.

#include "AppFixture.h"
#include "ModalWatch.h"
#include "TestLocale.h"
#include "calculator/Orvik.Calculator.h"
#include "base/General.Language.h"
#include "base/Orvik.HelpViewer.h"

#include "Qel.VCL.Calculators.h"
#include "Qel.VCL.Edits.h"

#include <QClipboard>
#include <QFrame>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QTest>
#include <QToolButton>
#include <QTimer>

#include <cmath>
#include <functional>
#include <numbers>

namespace {

// Keys as the keyboard delivers them: to the window, which hands them to its focus widget.
void Key(TCalculatorForm& F, Qt::Key K, Qt::KeyboardModifiers Mods = Qt::NoModifier)
{
    QTest::keyClick(F.windowHandle(), K, Mods);
}

void Type(TCalculatorForm& F, const char* Keys)
{
    for (const char* C = Keys; *C; ++C) QTest::keyClick(F.windowHandle(), *C);
}

void Click(TCalculatorForm& F, TCalcAction Action) { QTest::mouseClick(F.Button(Action), Qt::LeftButton); }

class CalculatorWindowTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        UseDecimals(4);
        // The window the calculator is opened from.
        Caller = std::make_unique<QWidget>();
        Caller->resize(400, 300);
        Caller->show();
        Caller->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Caller.get()));
        QGuiApplication::clipboard()->clear();
    }
    void TearDown() override
    {
        delete HelpForm();
        Caller.reset();
        AppFixture::TearDown();
        SetQelSystemFormatSettings(TestEnglishSettings());
        ResetPreferences();
    }

    void UseDecimals(int Places)
    {
        DM->DefFormatter()->FloatSettings().SetDecimalPlaces(Places);
        DM->QelCalculator()->SetDecimalPlaces(Places);
    }

    // Opens the calculator on Value at At and runs Drive on the window once it is up; a window
    // Drive leaves open is cancelled with its cancel button. Returns what ExecuteCalculator returned.
    bool Run(Extended& Value, const std::function<void(TCalculatorForm&)>& Drive, QPoint At = {120, 80})
    {
        TModalWatch<TCalculatorForm> Watch([&](TCalculatorForm* F) {
            Drive(*F);
            if (F->isVisible()) Click(*F, caCancel);
        });
        const bool Result = ExecuteCalculator(*DM, Value, At.x(), At.y(), Caller.get());
        EXPECT_TRUE(Watch.Done()) << "the calculator window did not open modally";
        return Result;
    }

    // The value transferred after typing Keys on a calculator opened on 0 (NAN when nothing was
    // transferred).
    Extended Result(const char* Keys)
    {
        Extended Value = 0;
        const bool Transferred = Run(Value, [&](TCalculatorForm& F) {
            Type(F, Keys);
            Key(F, Qt::Key_F10);
        });
        return Transferred ? Value : NAN;
    }

    TQelCalculator& Calc() const { return *DM->QelCalculator(); }

    std::unique_ptr<QWidget> Caller;
};

TEST_F(CalculatorWindowTest, TransfersTheResultOnlyWhenAskedTo)
{
    struct Case {
        const char* Name;
        std::function<void(TCalculatorForm&)> Leave;
        bool Transferred;
    } Cases[] = {
        {"transfer button", [](TCalculatorForm& F) { Click(F, caExit); }, true},
        {"F10", [](TCalculatorForm& F) { Key(F, Qt::Key_F10); }, true},
        {"Ctrl+X", [](TCalculatorForm& F) { Key(F, Qt::Key_X, Qt::ControlModifier); }, true},
        {"title-bar close box", [](TCalculatorForm& F) { F.close(); }, true},
        {"cancel button", [](TCalculatorForm& F) { Click(F, caCancel); }, false},
        {"Esc", [](TCalculatorForm& F) { Key(F, Qt::Key_Escape); }, false},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        Extended Value = 12.5L;
        bool Cancelled = !C.Transferred;
        const bool Transferred = Run(Value, [&](TCalculatorForm& F) {
            EXPECT_EQ(F.windowTitle(), "Calculator");
            EXPECT_EQ(F.ValueDisplay()->text(), "12.5000");
            Type(F, "+2=");
            EXPECT_EQ(F.ValueDisplay()->text(), "14.5000");
            C.Leave(F);
            EXPECT_FALSE(F.isVisible());
            Cancelled = F.Cancelled;
        });
        EXPECT_EQ(Transferred, C.Transferred);
        EXPECT_EQ(Cancelled, !C.Transferred);
        EXPECT_EQ(Value, C.Transferred ? 14.5L : 12.5L);
    }
}

TEST_F(CalculatorWindowTest, CharactersPressTheirButtons)
{
    struct Case {
        const char* Keys;
        Extended Expected;
    } Cases[] = {
        {"3x4=", 12},
        {"3X4=", 12},
        {"3*4=", 12},
        {"7/2=", 3.5},
        {"9-4=", 5},
        {"1+1\r", 2},
        {"2e3=", 2000},
        {"2E3=", 2000},
        {"8@3=", 2},
        {"2^10=", 1024},
        {"(1+2)x3=", 9},
        {"12+3a5=", 5},   // "a" clears everything
        {"12+3c5=", 17},  // "c" clears the number being typed
        {"123\b=", 12},
        {"5_+1=", -4},
        {"4i", 0.25},
        {"r16=", 4},
        {"3q", 9},
        {"l100=", 2},
        {"vl2=", 100},
        {"vn1=", std::numbers::e_v<Extended>},
        {"p", std::numbers::pi_v<Extended>},
        {"200+10%=", 220},  // 10 percent of 200 added
        {"k1=", 1},         // no key: nothing happens
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Keys);
        EXPECT_NEAR(double(Result(C.Keys)), double(C.Expected), 1e-12);
    }
}

TEST_F(CalculatorWindowTest, KeyDownKeys)
{
    Extended Value = 12.5L;
    Run(Value, [&](TCalculatorForm& F) {
        Key(F, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), "12.5000");
        Type(F, "+3");
        Key(F, Qt::Key_Delete);
        Type(F, "1");
        Key(F, Qt::Key_Period, Qt::KeypadModifier);
        Type(F, "5");
        EXPECT_EQ(F.ValueDisplay()->text(), "1.5");
        Key(F, Qt::Key_Return);
        EXPECT_EQ(F.ValueDisplay()->text(), "14.0000");
        Key(F, Qt::Key_Insert, Qt::ControlModifier);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), "14.0000");

        QGuiApplication::clipboard()->setText("2");
        Key(F, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(F.ValueDisplay()->text(), "2.0000");
        QGuiApplication::clipboard()->setText("3");
        Key(F, Qt::Key_Insert, Qt::ShiftModifier);
        EXPECT_EQ(F.ValueDisplay()->text(), "3.0000");

        // Memory: add, subtract, recall, clear; Euler's number.
        Key(F, Qt::Key_P, Qt::ControlModifier);
        Key(F, Qt::Key_P, Qt::ControlModifier);
        Type(F, "1");
        Key(F, Qt::Key_Q, Qt::ControlModifier);
        EXPECT_EQ(F.MemoryDisplay()->text(), "5.0000");
        Key(F, Qt::Key_R, Qt::ControlModifier);
        EXPECT_EQ(F.ValueDisplay()->text(), "5.0000");
        Key(F, Qt::Key_L, Qt::ControlModifier);
        EXPECT_EQ(F.MemoryDisplay()->text(), "0.0000");
        Key(F, Qt::Key_E, Qt::ControlModifier);
        EXPECT_EQ(F.ValueDisplay()->text(), "2.7183");

        // A modifier the table does not give makes a key do nothing.
        Key(F, Qt::Key_Delete, Qt::ControlModifier);
        Key(F, Qt::Key_A, Qt::AltModifier);
        EXPECT_EQ(F.ValueDisplay()->text(), "2.7183");
    });
}

TEST_F(CalculatorWindowTest, KeyTableHasOneRowPerKey)
{
    QSet<QString> Seen;
    for (const TCalcKey& K : CalcKeyTable()) {
        const QString Id = K.Kind == TCalcKey::ckKeyDown
                               ? QStringLiteral("key %1 %2 %3").arg(K.Key).arg(K.Modifiers.toInt()).arg(K.Keypad)
                               : QStringLiteral("char %1").arg(int(K.Char));
        SCOPED_TRACE(Id.toStdString());
        EXPECT_FALSE(Seen.contains(Id)) << "the key has two rows";
        Seen.insert(Id);
        EXPECT_NE(K.First, caNone);
        // Characters are compared upper-cased: a lower-case row could never match.
        if (K.Kind == TCalcKey::ckChar) {
            EXPECT_EQ(QChar(K.Char), QChar(K.Char).toUpper());
        }
    }
}

TEST_F(CalculatorWindowTest, CommaAsDecimalSeparator)
{
    Stop();
    SetQelSystemFormatSettings(TestGermanSettings());
    DM = std::make_unique<TGeneralDM>(Dir.path());
    UseDecimals(4);
    Extended Value = 0;
    Run(Value, [&](TCalculatorForm& F) {
        EXPECT_EQ(F.Button(caPoint)->text(), ",");
        Type(F, "1,5");
        EXPECT_EQ(F.ValueDisplay()->text(), "1,5");
        Type(F, "=");
        EXPECT_EQ(F.ValueDisplay()->text(), "1,5000");
        // The period is not the separator here: typing it does nothing.
        Type(F, "a1.5=");
        EXPECT_EQ(F.ValueDisplay()->text(), "15,0000");
        // The keypad's decimal key is the separator whatever it types.
        Type(F, "a2");
        Key(F, Qt::Key_Period, Qt::KeypadModifier);
        Type(F, "5");
        Click(F, caExit);
    });
    EXPECT_EQ(Value, 2.5L);
}

TEST_F(CalculatorWindowTest, PasteReadsNumbersLeniently)
{
    struct Case {
        const char* Clipboard;
        Extended Expected;
    } Cases[] = {
        {"1,234.5", 1234.5L}, {"not a number", 0}, {"  42\n", 42}, {"", 7},  // nothing to paste: the value stays
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Clipboard);
        Extended Value = 7;
        QGuiApplication::clipboard()->setText(QString::fromUtf8(C.Clipboard));
        EXPECT_TRUE(Run(Value, [](TCalculatorForm& F) {
            Click(F, caPaste);
            Key(F, Qt::Key_F10);
        }));
        EXPECT_EQ(Value, C.Expected);
    }
}

TEST_F(CalculatorWindowTest, EachOpeningStartsClearedButKeepsMemoryAndAngleMode)
{
    Extended Value = 5;
    Run(Value, [](TCalculatorForm& F) {
        EXPECT_EQ(F.Button(caRad)->text(), "rad");
        EXPECT_EQ(F.MemoryDisplay()->text(), "0.0000");
        Click(F, caMemoryAdd);
        EXPECT_EQ(F.MemoryDisplay()->text(), "5.0000");
        Click(F, caRad);
        EXPECT_EQ(F.Button(caRad)->text(), "deg");
        Type(F, "1+");
        Key(F, Qt::Key_F10);
    });
    // What another user of the shared calculator leaves behind is cleared by the next opening.
    Calc().EvaluateStr(QStringLiteral("1 + 2 x 3"));

    Value = 2;
    EXPECT_TRUE(Run(Value, [](TCalculatorForm& F) {
        EXPECT_EQ(F.ValueDisplay()->text(), "2.0000");
        EXPECT_EQ(F.Engine().HistoryLength(), 1);
        EXPECT_EQ(F.Engine().OperatorCount(), 0);
        EXPECT_EQ(F.MemoryDisplay()->text(), "5.0000");
        EXPECT_EQ(F.Button(caRad)->text(), "deg");
        Type(F, "s30+");
        Click(F, caMemoryRecall);
        Type(F, "=");
        Key(F, Qt::Key_F10);
    }));
    EXPECT_NEAR(double(Value), 5.5, 1e-15);  // sin 30 in degrees, plus the memory

    // The angle mode key, typed.
    Run(Value, [](TCalculatorForm& F) {
        Type(F, "d");
        EXPECT_EQ(F.Button(caRad)->text(), "rad");
    });
    EXPECT_TRUE(Calc().Radians());
}

TEST_F(CalculatorWindowTest, DecimalPlacesChangeForTheWholeProgram)
{
    Extended Value = 12.5L;
    Run(Value, [](TCalculatorForm& F) {
        EXPECT_EQ(F.DPSpin()->AsInteger(), 4);
        EXPECT_FALSE(F.DPSpin()->EditorEnabled());
        Key(F, Qt::Key_Up);
        EXPECT_EQ(F.DPSpin()->AsInteger(), 5);
        EXPECT_EQ(F.ValueDisplay()->text(), "12.50000");
        EXPECT_EQ(F.MemoryDisplay()->text(), "0.00000");
        QTest::mouseClick(F.DPSpin()->DownButton(), Qt::LeftButton);
        QTest::mouseClick(F.DPSpin()->DownButton(), Qt::LeftButton);
        Key(F, Qt::Key_Down);
        EXPECT_EQ(F.DPSpin()->AsInteger(), 2);
        EXPECT_EQ(F.ValueDisplay()->text(), "12.50");
        // Typing into the spin edit is not possible: the keys are the calculator's.
        Type(F, "9");
        EXPECT_EQ(F.DPSpin()->AsInteger(), 2);
    });
    // Cancelling keeps the new decimal places: they are the program's setting.
    EXPECT_EQ(DM->DefFormatter()->FloatSettings().DecimalPlaces(), 2);
    EXPECT_EQ(Calc().DecimalPlaces(), 2);
    EXPECT_EQ(DM->DefFormatter()->ExtendedToStr(1.5L), "1.50");

    // The next opening shows them, and the spin stays in 0..15.
    UseDecimals(15);
    Run(Value, [](TCalculatorForm& F) {
        EXPECT_EQ(F.DPSpin()->AsInteger(), 15);
        Key(F, Qt::Key_Up);
        EXPECT_EQ(F.DPSpin()->AsInteger(), 15);
    });
    EXPECT_EQ(DM->DefFormatter()->FloatSettings().DecimalPlaces(), 15);
}

TEST_F(CalculatorWindowTest, OpensWithTheProgramsDecimalPlacesEverywhere)
{
    // Changed elsewhere (the main window, or a tool putting them back) after the engine took them.
    DM->QelCalculator()->SetDecimalPlaces(2);
    DM->QelCalculator()->SetMemory(1);
    for (int Places : {15, 4}) {
        SCOPED_TRACE(Places);
        DM->DefFormatter()->FloatSettings().SetDecimalPlaces(Places);
        Extended Value = 12.5L;
        Run(Value, [Places](TCalculatorForm& F) {
            EXPECT_EQ(F.DPSpin()->AsInteger(), Places);
            EXPECT_EQ(F.ValueDisplay()->text(), "12." + QString("5").leftJustified(Places, '0'));
            EXPECT_EQ(F.MemoryDisplay()->text(), "1." + QString(Places, '0'));
        });
    }
}

TEST_F(CalculatorWindowTest, PanelKeepsTheFocus)
{
    Extended Value = 0;
    Run(Value, [](TCalculatorForm& F) {
        EXPECT_EQ(F.focusWidget(), F.CalcPanel());
        for (QPushButton* B : F.findChildren<QPushButton*>()) {
            SCOPED_TRACE(B->objectName().toStdString());
            EXPECT_EQ(B->focusPolicy(), Qt::NoFocus);
            EXPECT_FALSE(B->isDefault());
            EXPECT_FALSE(B->autoDefault());
        }
        EXPECT_EQ(F.DPSpin()->focusPolicy(), Qt::NoFocus);
        Click(F, caSeven);
        Click(F, caAdd);
        QTest::mouseClick(F.ValueDisplay(), Qt::LeftButton);
        EXPECT_EQ(F.focusWidget(), F.CalcPanel());
        // Enter is "=", never a button that closes the window.
        Type(F, "1\r");
        EXPECT_TRUE(F.isVisible());
        EXPECT_EQ(F.ValueDisplay()->text(), "8.0000");
        // Inv shows while it waits for its function.
        Type(F, "v");
        EXPECT_TRUE(F.Button(caInv)->isChecked());
        Type(F, "l2=");
        EXPECT_FALSE(F.Button(caInv)->isChecked());
    });
}

TEST_F(CalculatorWindowTest, TitleHintsAndSpokenNamesInTheChosenLanguage)
{
    Preferences().SetHintsShown(true);
    ASSERT_TRUE(InstallTranslations(elGerman));
    QString Title, Hint, Spoken, Digit, Display;
    Extended Value = 0;
    Run(Value, [&](TCalculatorForm& F) {
        Title = F.windowTitle();
        Hint = F.Button(caSqRoot)->toolTip();
        Spoken = F.Button(caMemoryAdd)->accessibleName();
        Digit = F.Button(caSeven)->accessibleName();
        Display = F.ValueDisplay()->accessibleName();
        Click(F, caCancel);
    });
    InstallTranslations(elEnglishInt);
    EXPECT_EQ(Title, "Rechner");
    EXPECT_TRUE(Hint.contains("Zieht die Quadratwurzel aus dem Wert.")) << Hint.toStdString();
    EXPECT_EQ(Spoken, "Speicher plus");
    EXPECT_EQ(Digit, "7");
    EXPECT_EQ(Display, "Wert");
}

TEST_F(CalculatorWindowTest, CaptionsAndHints)
{
    for (const bool Shown : {true, false}) {
        SCOPED_TRACE(Shown ? "hints on" : "hints off");
        Preferences().SetHintsShown(Shown);
        Extended Value = 0;
        Run(Value, [Shown](TCalculatorForm& F) {
            const struct {
                QWidget* Control;
                const char* Hint;
            } Hints[] = {
                {F.Button(caSin), "Sine of Value"},
                {F.Button(caExit), "Exit and Transfer Result"},
                {F.Button(caCancel), "Exit and Do Not Transfer Result"},
                {F.Button(caPercent), "x Percent of y"},
                {F.DPSpin(), "Decimal Places"},
                {F.MemoryDisplay(), "Memory"},
            };
            for (const auto& H : Hints) {
                SCOPED_TRACE(H.Hint);
                EXPECT_EQ(F.findChild<QWidget*>(H.Control->objectName()), H.Control);
                EXPECT_EQ(H.Control->toolTip().contains(H.Hint), Shown);
            }
            // Every button shows a caption or a picture.
            for (QPushButton* B : F.findChildren<QPushButton*>()) {
                SCOPED_TRACE(B->objectName().toStdString());
                EXPECT_TRUE(!B->text().isEmpty() || !B->icon().isNull());
                EXPECT_TRUE(B->isVisible());
            }
            EXPECT_EQ(F.Button(caMemoryClear)->text(), "MC");
            EXPECT_EQ(F.Button(caPoint)->text(), ".");
        });
    }
}

TEST_F(CalculatorWindowTest, F1OpensTheCalculatorHelpWhichStaysUsable)
{
    ASSERT_TRUE(THelpForm::HasTopic(htCalculator));
    // A help window already open over the calling window is lent to the calculator and given back.
    ShowHelpTopic(htContents, Caller.get());
    THelpForm* Help = HelpForm();
    Extended Value = 0;
    Run(Value, [&](TCalculatorForm& F) {
        Key(F, Qt::Key_F1);
        ASSERT_EQ(HelpForm(), Help);
        EXPECT_TRUE(Help->isVisible());
        EXPECT_EQ(Help->CurrentTopic(), htCalculator);
        // Not behind the modal window: it belongs to it while it is open.
        EXPECT_EQ(Help->parentWidget(), &F);
        EXPECT_EQ(F.focusWidget(), F.CalcPanel());
        // The user leaves the calculator; the help window stays open.
        Click(F, caCancel);
    });
    ASSERT_EQ(HelpForm(), Help);
    EXPECT_EQ(Help->parentWidget(), Caller.get());
    EXPECT_TRUE(Help->isVisible());

    // Opened first in the calculator, it stays with the calling window.
    delete HelpForm();
    Caller->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Caller.get()));
    Run(Value, [&](TCalculatorForm& F) { Key(F, Qt::Key_F1); });
    ASSERT_NE(HelpForm(), nullptr);
    EXPECT_EQ(HelpForm()->parentWidget(), Caller.get());
    EXPECT_EQ(HelpForm()->CurrentTopic(), htCalculator);
}

// Seen by the monkey (seed 247198298, sphere, step 50750): the calculator was opened from a field
// while the help window was still the active window, so the help window became the calculator's
// owner; F1 then lent the help window to the calculator, each became the other's parent, and the
// program hung. The calculator belongs to the window it was opened from, and F1 in a calculator
// that does belong to the help window leaves the help window where it is.
TEST_F(CalculatorWindowTest, OpenedWhileTheHelpWindowIsActiveF1DoesNotHang)
{
    ShowHelpTopic(htContents, Caller.get());
    THelpForm* Help = HelpForm();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Help));
    Extended Value = 0;
    Run(Value, [&](TCalculatorForm& F) {
        EXPECT_EQ(F.parentWidget(), Caller.get());
        Key(F, Qt::Key_F1);
        EXPECT_EQ(Help->parentWidget(), &F);
        EXPECT_EQ(Help->CurrentTopic(), htCalculator);
    });
    EXPECT_EQ(Help->parentWidget(), Caller.get());

    // Opened over the help window itself.
    TModalWatch<TCalculatorForm> Watch([&](TCalculatorForm* F) {
        EXPECT_EQ(F->parentWidget(), Help);
        Key(*F, Qt::Key_F1);
        EXPECT_EQ(Help->parentWidget(), Caller.get());
        EXPECT_EQ(Help->CurrentTopic(), htCalculator);
        Click(*F, caCancel);
    });
    EXPECT_FALSE(ExecuteCalculator(*DM, Value, 120, 80, Help));
    EXPECT_TRUE(Watch.Done());
    ASSERT_EQ(HelpForm(), Help);
    EXPECT_EQ(Help->parentWidget(), Caller.get());
}

TEST_F(CalculatorWindowTest, MinimisingMinimisesTheProgram)
{
    Extended Value = 0;
    Run(Value, [&](TCalculatorForm& F) {
        F.showMinimized();
        EXPECT_TRUE(Caller->isMinimized());
        Caller->showNormal();
        EXPECT_FALSE(F.isMinimized());
        EXPECT_TRUE(F.isVisible());
        // Restoring the calculator brings the program back too.
        F.showMinimized();
        F.showNormal();
        EXPECT_FALSE(Caller->isMinimized());
    });
    EXPECT_FALSE(Caller->isMinimized());
}

TEST_F(CalculatorWindowTest, ClosingLetsGoOfTheEngineAndFreesTheWindow)
{
    QPointer<TCalculatorForm> Window;
    Extended Value = 3;
    int Before = 0;
    Calc().OnMemoryChange() = [&Before](TQelBaseClass*) { ++Before; };
    Run(Value, [&](TCalculatorForm& F) {
        Window = &F;
        EXPECT_TRUE(Calc().OnDisplayChange());
        EXPECT_TRUE(Calc().OnMemoryChange());
        EXPECT_TRUE(Calc().OnDecimalPlacesChange());
    });
    EXPECT_TRUE(Window.isNull());
    EXPECT_FALSE(Calc().OnDisplayChange());
    EXPECT_FALSE(Calc().OnDecimalPlacesChange());
    // An event that was in use before the window opened is handed back.
    EXPECT_EQ(Before, 0);
    Calc().SetMemory(1);
    EXPECT_EQ(Before, 1);
    // Other users of the shared calculator go on without calling into the freed window.
    Calc().EvaluateStr(QStringLiteral("2 x 3"));
    Calc().SetMemory(4);
    Calc().SetDecimalPlaces(6);
    EXPECT_EQ(Calc().Value(), 6);
    EXPECT_EQ(Before, 2);
    Calc().OnMemoryChange() = nullptr;
}

TEST_F(CalculatorWindowTest, OpensAtTheCallersPointAndStaysOnTheScreen)
{
    Extended Value = 0;
    Run(Value, [](TCalculatorForm& F) { EXPECT_EQ(F.pos(), QPoint(120, 80)); }, {120, 80});

    const QRect Screen = QGuiApplication::primaryScreen()->availableGeometry();
    Run(
        Value,
        [&](TCalculatorForm& F) {
            // The frame may be known only once the window is up.
            EXPECT_TRUE(QTest::qWaitFor([&] { return Screen.contains(F.frameGeometry()); }, 10000));
        },
        Screen.bottomRight() - QPoint(10, 10));
}

TEST_F(CalculatorWindowTest, AFailedCalculationIsNotTransferred)
{
    Extended Value = 12.5L;
    EXPECT_FALSE(Run(Value, [](TCalculatorForm& F) {
        Type(F, "1/0=");
        EXPECT_EQ(F.ValueDisplay()->text(), "Error!");
        Key(F, Qt::Key_F10);
    }));
    EXPECT_EQ(Value, 12.5L);
    // A number typed after the error is a result again.
    EXPECT_EQ(Result("1/0=7"), 7);
}

}  // namespace
