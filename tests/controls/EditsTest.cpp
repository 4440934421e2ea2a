// The edit family on real widgets: colours in each state, the null state, accepted characters,
// full-accuracy reading, the formatter and UI-control links, the spin edit's keys and buttons,
// and the bound labels. Keys and focus changes are real events on the offscreen platform.

#include "Qel.VCL.Edits.h"
#include "TestLocale.h"

#include <QApplication>
#include <QSignalSpy>
#include <QClipboard>
#include <QMenu>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A shown, active window holding the edit under test and a second edit to move the focus to.
class EditFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The English settings are installed before any edit exists, so every expected text below
        // uses a comma for thousands and a point for decimals.
        SetQelSystemFormatSettings(TestEnglishSettings());
        Window = std::make_unique<QWidget>();
        Window->resize(400, 300);
        // Other is only a focus target: moving the focus to it makes the edit under test run its
        // leaving steps.
        Other = new TQelEdit(Window.get());
        Other->setGeometry(10, 250, 100, 24);
    }

    // Each edit is a child of Window at the same geometry, and Window deletes it. The window is
    // shown and made active only on the first call, because focus and key events need an active
    // window. Edits made after that must be shown on their own, since a child added to a visible
    // parent stays hidden until it is shown.
    template <typename TEdit>
    TEdit* Make()
    {
        auto* E = new TEdit(Window.get());
        E->setGeometry(100, 100, 150, 24);
        if (!Window->isVisible()) {
            Window->show();
            QApplication::setActiveWindow(Window.get());
            // EXPECT rather than ASSERT, because a fatal gtest assertion can only be used in a
            // function that returns void.
            EXPECT_TRUE(QTest::qWaitForWindowActive(Window.get()));
        }
        E->show();
        return E;
    }

    // Tab focus gives a real focus-in event. The ASSERT inside this helper returns only from the
    // helper, so the calling test goes on after a failure.
    static void Enter(QWidget* W)
    {
        W->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(W->hasFocus());
    }
    void Leave() { Enter(Other); }

    // Ctrl+A selects the whole text, so the first typed character replaces it and no Backspace is
    // needed.
    static void SelectAllAndType(QWidget* W, const QString& Text)
    {
        QTest::keyClick(W, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(W, Text);
    }

    // The edits show their state colours through the palette's Base role, so reading the Active
    // group gives the colour on screen.
    static QColor Background(const QWidget* W) { return W->palette().color(QPalette::Active, QPalette::Base); }

    std::unique_ptr<QWidget> Window;
    TQelEdit* Other = nullptr;
    // Members are destroyed in reverse order, so UI and Formatter go before Window and its edits.
    // An edit still linked to them then sees them go away first (a destroyed UI control leaves
    // UICtrl() null, as a test below shows).
    TQelUICtrl UI;
    TQelFormatter Formatter;
};

// --- Colours ------------------------------------------------------------------------------------

TEST_F(EditFixture, ReadOnlyColourWinsOverFocus)
{
    // Read-only (0xFFFFF0) wins over focus. With read-only off the focused colour 0xE0FFFF shows,
    // and after leaving the plain window colour returns.
    auto* E = Make<TQelFloatEdit>();
    E->SetUICtrl(&UI);
    E->SetReadOnly(true);
    Enter(E);
    // CurrentColor reports the colour as an integer, and the palette holds the same colour once
    // converted with ColorToQColor.
    EXPECT_EQ(E->CurrentColor(), 0xFFFFF0);
    EXPECT_EQ(Background(E), ColorToQColor(0xFFFFF0));
    E->SetReadOnly(false);
    EXPECT_EQ(Background(E), ColorToQColor(0xE0FFFF));
    Leave();
    EXPECT_EQ(Background(E), ColorToQColor(clWindow));
}

TEST_F(EditFixture, HotColourOnlyWithHotTrackingOverAnUnfocusedWritableEdit)
{
    auto* E = Make<TQelEdit>();
    E->SetUICtrl(&UI);
    // The enter and leave events are built and sent directly, so hovering needs no real mouse
    // pointer on the offscreen platform.
    const QPointF Inside(5, 5);
    QEnterEvent In(Inside, E->mapTo(Window.get(), Inside), E->mapToGlobal(Inside));
    QEvent Out(QEvent::Leave);

    QApplication::sendEvent(E, &In);
    EXPECT_EQ(Background(E), ColorToQColor(clWindow));  // hot tracking off
    QApplication::sendEvent(E, &Out);

    UI.ColorSettings().SetShowHotTracking(true);
    QApplication::sendEvent(E, &In);
    EXPECT_EQ(Background(E), ColorToQColor(0xD4FF7F));
    // Changing the hot colour while the pointer is over the edit repaints at once, with no new
    // enter event.
    UI.ColorSettings().SetHotColor(0x00A5FF);  // the configured hot colour, at once
    EXPECT_EQ(Background(E), ColorToQColor(0x00A5FF));
    // Focus outranks hover: the focused colour replaces the hot colour.
    Enter(E);
    EXPECT_EQ(Background(E), ColorToQColor(0xE0FFFF));
    Leave();
    E->SetReadOnly(true);
    EXPECT_EQ(Background(E), ColorToQColor(0xFFFFF0));
    E->SetReadOnly(false);
    // No leave event has been sent yet, so the edit is still hovered and the hot colour comes back
    // once read-only is off.
    EXPECT_EQ(Background(E), ColorToQColor(0x00A5FF));
    QApplication::sendEvent(E, &Out);
    EXPECT_EQ(Background(E), ColorToQColor(clWindow));
}

// The edit's own colour shows only without an active UI control. An active one imposes clWindow,
// or clBtnFace when disabled.
TEST_F(EditFixture, DisabledAndOwnColourAndAUIControlThatGoesAway)
{
    auto* E = Make<TQelIntEdit>();
    E->SetColor(0x0000FF);
    EXPECT_EQ(Background(E), ColorToQColor(0x0000FF));  // no UI control: the edit's own colour
    {
        TQelUICtrl Local;
        E->SetUICtrl(&Local);
        E->setEnabled(false);
        EXPECT_EQ(E->palette().color(QPalette::Disabled, QPalette::Base), ColorToQColor(clBtnFace));
        E->setEnabled(true);
        EXPECT_EQ(Background(E), ColorToQColor(clWindow));
        Local.ColorSettings().SetActive(false);
        EXPECT_EQ(Background(E), ColorToQColor(0x0000FF));
        // Switched back on, so the return to the edit's own colour after the block comes from the
        // control's destruction, not from the inactive setting.
        Local.ColorSettings().SetActive(true);
    }
    // Local's destructor at the end of the block cleared the edit's link to it.
    EXPECT_EQ(E->UICtrl(), nullptr);
    EXPECT_EQ(Background(E), ColorToQColor(0x0000FF));
}

TEST_F(EditFixture, SignDifferenceColoursTheText)
{
    auto* E = Make<TQelIntEdit>();
    E->SetUICtrl(&UI);
    UI.ColorSettings().SetShowSignDifference(true);
    int SignChanges = 0;
    E->OnSignChange = [&](TQelBaseEdit*) { ++SignChanges; };
    const auto TextColour = [&] { return E->palette().color(QPalette::Active, QPalette::Text); };
    // Starting from zero, each of -5, 7 and 0 has a different sign from the value before, so three
    // sign changes are counted. PrevSign then holds the sign before the last value, positive.
    E->SetAsInteger(-5);
    EXPECT_EQ(TextColour(), ColorToQColor(0x0000FF));
    E->SetAsInteger(7);
    EXPECT_EQ(TextColour(), ColorToQColor(0x800000));
    E->SetAsInteger(0);
    EXPECT_EQ(TextColour(), ColorToQColor(clWindowText));
    EXPECT_EQ(SignChanges, 3);
    EXPECT_EQ(E->PrevSign(), 1);
}

// --- Null state ---------------------------------------------------------------------------------

TEST_F(EditFixture, CtrlNSetsTheNullStateAndTypingStartsANewValue)
{
    auto* E = Make<TQelFloatEdit>();
    E->SetAsFloat(12.5L);
    int NullChanges = 0;
    E->OnNullChange = [&](TQelBaseEdit*) { ++NullChanges; };
    Enter(E);
    // Ctrl+N makes the edit null. The widget shows the null text, while GetText, AsFloat,
    // AsNullable and AsVariant all report no value.
    QTest::keyClick(E, Qt::Key_N, Qt::ControlModifier);
    EXPECT_TRUE(E->Null());
    EXPECT_EQ(E->text(), "<empty>");
    EXPECT_EQ(E->GetText(), "");
    EXPECT_EQ(E->AsFloat(), 0);
    EXPECT_TRUE(E->AsNullable().IsNull());
    EXPECT_FALSE(E->AsVariant().isValid());
    Leave();
    EXPECT_TRUE(E->Null());  // leaving keeps it null
    EXPECT_EQ(E->text(), "<empty>");

    Enter(E);
    // Typing into a null edit, even after moving to the end of "<empty>", replaces the null text:
    // the result is "7", not "<empty>7".
    QTest::keyClick(E, Qt::Key_End);
    QTest::keyClicks(E, "7");
    EXPECT_FALSE(E->Null());
    EXPECT_EQ(E->text(), "7");
    Leave();
    EXPECT_EQ(E->AsFloat(), 7);
    EXPECT_EQ(E->text(), "7.0000");
    // Two null changes: into the null state with Ctrl+N and out of it with the typed digit.
    EXPECT_EQ(NullChanges, 2);
}

TEST_F(EditFixture, NullTextComesFromTheFormatterAndReadOnlyOrSwitchedOffRefusesCtrlN)
{
    // With a formatter linked, its null string replaces the default "<empty>".
    Formatter.NullSettings().SetNullStr("(none)");
    auto* E = Make<TQelIntEdit>();
    E->SetFormatter(&Formatter);
    E->SetNull(true);
    EXPECT_EQ(E->text(), "(none)");
    E->SetAsInteger(3);
    EXPECT_FALSE(E->Null());

    E->SetReadOnly(true);
    // The edit keeps the focus from here on, so the later Ctrl+N also reaches it after read-only
    // is switched off.
    Enter(E);
    QTest::keyClick(E, Qt::Key_N, Qt::ControlModifier);
    EXPECT_FALSE(E->Null());
    E->SetReadOnly(false);
    E->SetUICtrl(&UI);
    // AllowKbdNull off refuses Ctrl+N even on a writable edit, and the value 3 stays.
    UI.InputSettings().SetAllowKbdNull(false);
    QTest::keyClick(E, Qt::Key_N, Qt::ControlModifier);
    EXPECT_FALSE(E->Null());
    EXPECT_EQ(E->AsInteger(), 3);
}

// --- Characters and text ------------------------------------------------------------------------

enum TEditKind { ekPlain, ekInt, ekIntNoNegatives, ekFloat, ekFloatSci, ekFloatGerman, ekSpinNoEditor };

// Typed is sent one key at a time; Shown is the text the edit must hold afterwards.
struct TCharCase {
    const char* Name;
    TEditKind Kind;
    const char* Typed;
    const char* Shown;
};

TEST_F(EditFixture, EachKindAcceptsItsCharactersAndSwallowsTheRest)
{
    // Worked examples: an integer edit turns "-1a2,3.4e5" into "-12,345", keeping digits, the
    // leading sign and the thousands comma but dropping letters and the point. Without negatives
    // only the minus goes, so "12+3". A plain real edit drops the 'e' and the 'x'. With scientific
    // notation on, every character typed is kept. The German formatter's separators are both
    // accepted.
    const TCharCase Cases[] = {
        {"plain edit takes anything", ekPlain, "a1,.-e x", "a1,.-e x"},
        {"integer: digits, signs, thousands", ekInt, "-1a2,3.4e5", "-12,345"},
        {"integer without negatives", ekIntNoNegatives, "-12+3", "12+3"},
        {"real: decimal separator, no exponent", ekFloat, "1,234.5e6x", "1,234.56"},
        {"real with scientific notation", ekFloatSci, "1.5E3-e2", "1.5E3-e2"},
        {"real with the formatter's separators", ekFloatGerman, "1.234,5,", "1.234,5,"},
        {"spin edit without its editor", ekSpinNoEditor, "42", ""},
    };
    TQelFormatter German;
    German.FormatSettings().SetSettings(TestGermanSettings());
    for (const TCharCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        TQelBaseEdit* E = nullptr;
        switch (C.Kind) {
            case ekPlain:
                E = Make<TQelEdit>();
                break;
            case ekInt:
                E = Make<TQelIntEdit>();
                break;
            case ekIntNoNegatives: {
                auto* I = Make<TQelIntEdit>();
                I->SetAllowNegatives(false);
                E = I;
                break;
            }
            case ekFloat:
                E = Make<TQelFloatEdit>();
                break;
            case ekFloatSci: {
                auto* F = Make<TQelFloatEdit>();
                F->SetAllowSciNotation(true);
                E = F;
                break;
            }
            case ekFloatGerman: {
                auto* F = Make<TQelFloatEdit>();
                F->SetFormatter(&German);
                E = F;
                break;
            }
            case ekSpinNoEditor: {
                auto* S = Make<TQelSpinEdit>();
                S->SetEditorEnabled(false);
                E = S;
                break;
            }
        }
        // Ctrl+A and Backspace clear the old text so only the typed keys remain. The spin without
        // its editor gets no Backspace, and there the expected text is its starting "0" rather
        // than C.Shown.
        Enter(E);
        QTest::keyClick(E, Qt::Key_A, Qt::ControlModifier);
        if (C.Kind != ekSpinNoEditor) QTest::keyClick(E, Qt::Key_Backspace);
        QTest::keyClicks(E, C.Typed);
        EXPECT_EQ(E->text(), C.Kind == ekSpinNoEditor ? "0" : C.Shown);
        // Each case's edit is deleted, so the next one, made at the same geometry, is the only
        // edit there.
        delete E;
    }
}

TEST_F(EditFixture, ASpinWithoutItsEditorOffersNoMenuEntryThatChangesTheText)
{
    // Seen by the monkey: the context menu's Paste put "NaN2" into the calculator's decimals spin,
    // which takes no typed text.
    auto* S = Make<TQelSpinEdit>();
    // The clipboard holds text that a Paste would insert, so any menu entry that changes the text
    // would show up in the checks.
    S->SetAsInteger(4);
    QApplication::clipboard()->setText("NaN2");
    std::unique_ptr<QMenu> Standard(S->CreateContextMenu());
    // With its editor, the spin offers the full line edit menu of more than three entries.
    EXPECT_GT(Standard->actions().size(), 3);  // with the editor, the line edit's own menu

    S->SetEditorEnabled(false);
    std::unique_ptr<QMenu> Menu(S->CreateContextMenu());
    QStringList Names;
    // Each entry of the reduced menu is triggered, and the text must still read "4" after every
    // one; only copy and select-all may remain.
    for (QAction* A : Menu->actions()) {
        if (A->isSeparator()) continue;
        Names << A->objectName();
        A->trigger();
        EXPECT_EQ(S->text(), "4");
    }
    EXPECT_EQ(Names, QStringList({"edit-copy", "select-all"}));
    // The menus are released first, then the spin is deleted.
    Menu.reset();
    Standard.reset();
    delete S;
}

TEST_F(EditFixture, LeavingReadsAndRedisplaysAndMarksARealChange)
{
    auto* E = Make<TQelIntEdit>();
    E->SetFormatter(&Formatter);
    // ShowThousands set after linking; the text follows each change of the formatter at once.
    Formatter.IntegerSettings().SetShowThousands(true);
    E->SetAsInteger(1234567);
    EXPECT_EQ(E->text(), "1,234,567");
    Formatter.IntegerSettings().SetShowThousands(false);  // the formatter's change shows at once
    EXPECT_EQ(E->text(), "1234567");

    Enter(E);
    Leave();
    // Entering and leaving without typing reads nothing new, so the edit is not marked modified.
    EXPECT_FALSE(E->isModified());
    Enter(E);
    SelectAllAndType(E, "98,7");
    // "98,7" is read as 987 while the edit still has the focus; the comma counts as a thousands
    // separator. On leaving it is shown without thousands, since ShowThousands is now off.
    EXPECT_EQ(E->AsInteger(), 987);  // the typed value, before leaving
    Leave();
    EXPECT_EQ(E->text(), "987");
    EXPECT_TRUE(E->isModified());
}

TEST_F(EditFixture, SetTextIgnoresTheSameTextAndReadsANewOne)
{
    auto* E = Make<TQelEdit>();
    E->SetText("Metre");
    E->setModified(true);
    // The same text in other letter case counts as unchanged and is ignored, so "Metre" stays.
    E->SetText("METRE");
    EXPECT_EQ(E->text(), "Metre");
    E->SetNull(true);
    E->SetText("Metre");  // a null edit takes even the same text
    EXPECT_FALSE(E->Null());
    EXPECT_EQ(E->StrValue(), "Metre");

    auto* I = Make<TQelIntEdit>();
    // A new text is read as a value and shown again in the edit's own form: "0042" becomes 42,
    // shown as "42".
    I->SetText("0042");
    EXPECT_EQ(I->AsInteger(), 42);
    EXPECT_EQ(I->text(), "42");
}

TEST_F(EditFixture, AFormatterThatGoesAwayLeavesThePlainForm)
{
    auto* E = Make<TQelFloatEdit>();
    {
        TQelFormatter Local;
        Local.FloatSettings().SetShowThousands(true);
        Local.FloatSettings().SetDecimalPlaces(2);
        E->SetFormatter(&Local);
        E->SetAsFloat(1234.5L);
        EXPECT_EQ(E->text(), "1,234.50");
    }
    // Destroying the formatter unlinks it, and the edit falls back to its default form: no
    // thousands, four decimals.
    EXPECT_EQ(E->Formatter(), nullptr);
    EXPECT_EQ(E->text(), "1234.5000");
}

TEST_F(EditFixture, TextSetByAProgramSurvivesAFormatterChangeAndIsRead)
{
    auto* Plain = Make<TQelEdit>();
    auto* Number = Make<TQelFloatEdit>();
    Plain->SetFormatter(&Formatter);
    Number->SetFormatter(&Formatter);
    // Text put in through the line edit's setText is left as typed when the formatter changes.
    Plain->setText("typed by a program");
    Number->setText("2.5");
    Formatter.FloatSettings().SetDecimalPlaces(2);
    EXPECT_EQ(Plain->text(), "typed by a program");
    EXPECT_EQ(Number->text(), "2.5");
    // This AsFloat call reads the text into the value, so the next formatter change redisplays it
    // as a number: "2.500".
    EXPECT_EQ(Number->AsFloat(), 2.5L);
    Formatter.FloatSettings().SetDecimalPlaces(3);  // read now: the value shows in the new form
    EXPECT_EQ(Number->text(), "2.500");
}

struct TKeyCase {
    const char* Name;
    // A pointer to one of the input section's setters, called through ->* on the UI control's
    // input settings.
    void (TQelInputSection::*Option)(bool);
    Qt::Key Key;
    Qt::KeyboardModifiers Mods;
};

TEST_F(EditFixture, InputOptionsMoveTheFocusUndoAndTypeTheKeypadSeparator)
{
    TQelFormatter German;
    German.FormatSettings().SetSettings(TestGermanSettings());
    auto* First = Make<TQelFloatEdit>();
    auto* E = Make<TQelFloatEdit>();
    // First is moved above E so the two edits do not overlap.
    First->setGeometry(100, 50, 150, 24);
    // All three edits share the UI control and take focus by Tab, so its keyboard options apply to
    // each of them.
    for (TQelBaseEdit* X :
         {static_cast<TQelBaseEdit*>(First), static_cast<TQelBaseEdit*>(E), static_cast<TQelBaseEdit*>(Other)}) {
        X->SetUICtrl(&UI);
        X->setFocusPolicy(Qt::StrongFocus);
    }
    // Tab order First, E, Other: a forward move from E reaches Other, a backward one reaches
    // First.
    QWidget::setTabOrder(First, E);
    QWidget::setTabOrder(E, Other);

    // Off, the keys do what an edit does; on, they move the focus.
    const TKeyCase Moves[] = {
        {"enter as tab", &TQelInputSection::SetEnterAsTab, Qt::Key_Return, Qt::NoModifier},
        {"down as tab", &TQelInputSection::SetArrowsAsTab, Qt::Key_Down, Qt::NoModifier},
        {"up as back-tab", &TQelInputSection::SetArrowsAsTab, Qt::Key_Up, Qt::NoModifier},
    };
    for (const TKeyCase& C : Moves) {
        SCOPED_TRACE(C.Name);
        Enter(E);
        // With the option still off, the key is handled by the edit itself and the focus stays.
        QTest::keyClick(E, C.Key, C.Mods);
        EXPECT_TRUE(E->hasFocus());
        (UI.InputSettings().*C.Option)(true);
        QTest::keyClick(E, C.Key, C.Mods);
        EXPECT_EQ(QApplication::focusWidget(), C.Key == Qt::Key_Up ? static_cast<QWidget*>(First) : Other);
        (UI.InputSettings().*C.Option)(false);
    }

    // Escape as undo restores the text held when the edit got the focus, "0.0000", dropping the
    // typed "12".
    UI.InputSettings().SetEscAsUndo(true);
    Enter(E);
    QTest::keyClick(E, Qt::Key_End);
    QTest::keyClicks(E, "12");
    QTest::keyClick(E, Qt::Key_Escape);
    EXPECT_EQ(E->text(), "0.0000");

    E->SetFormatter(&German);
    QTest::keyClick(E, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(E, Qt::Key_1);
    // With the keypad decimal option on by default, the keypad point types the formatter's decimal
    // separator, a comma under the German settings.
    QTest::keyClick(E, Qt::Key_Period, Qt::KeypadModifier);
    QTest::keyClick(E, Qt::Key_5);
    EXPECT_EQ(E->text(), "1,5");
    UI.InputSettings().SetNumPadDecimal(false);
    QTest::keyClick(E, Qt::Key_Period, Qt::KeypadModifier);
    EXPECT_EQ(E->text(), "1,5.");  // the key's own character: the thousands separator here
}

// --- Real edit ----------------------------------------------------------------------------------

TEST_F(EditFixture, FullAccuracyKeepsAValueShownRounded)
{
    auto* E = Make<TQelFloatEdit>();
    E->SetFormatter(&Formatter);
    E->SetAsFloat(1.23456L);
    // The value is held at full accuracy while the text shows the rounded form with four decimals.
    EXPECT_EQ(E->text(), "1.2346");
    Enter(E);
    Leave();
    EXPECT_EQ(E->AsFloat(), 1.23456L);
    EXPECT_EQ(E->text(), "1.2346");

    Enter(E);
    // Retyping the shown text, blanks included, counts as unchanged, so the full value is kept.
    SelectAllAndType(E, " 1.2346 ");  // the shown text typed again, blanks around it
    Leave();
    EXPECT_EQ(E->AsFloat(), 1.23456L);

    Enter(E);
    SelectAllAndType(E, "2.5");
    Leave();
    EXPECT_EQ(E->AsFloat(), 2.5L);

    E->SetFullAccuracy(false);
    E->SetAsFloat(1.23456L);
    Enter(E);
    Leave();
    // With full accuracy off, leaving reads the shown text, so the value becomes 1.2346 as parsed.
    EXPECT_EQ(E->AsFloat(), TextToNumberExt("1.2346", TestEnglishSettings()));
}

TEST_F(EditFixture, ADoubleValueShowsFifteenSignificantDigitsAndKeepsTheRest)
{
    // With and without a formatter; an extended edit shows the 18 digits of its type.
    for (const bool Linked : {true, false}) {
        SCOPED_TRACE(Linked ? "formatter" : "no formatter");
        auto* E = Make<TQelFloatEdit>();
        E->SetFormatter(Linked ? &Formatter : nullptr);
        // Fifteen decimals of its own, so the text is limited only by the significant digits the
        // edit shows.
        E->SetDecimalOverride(true);
        E->SetDecimalPlaces(15);
        E->SetAsFloat(6.283185307179586);
        EXPECT_EQ(E->text(), "6.283185307179586");
        E->SetDoubleValue(true);
        // As a double value, only 15 significant digits show: 6.28318530717959, padded to fifteen
        // decimals with a trailing zero.
        EXPECT_EQ(E->text(), "6.283185307179590");
        // Typing a text, then leaving one as shown: the text read, and the held value kept.
        Enter(E);
        SelectAllAndType(E, "2.5");
        EXPECT_EQ(E->AsFloat(), 2.5L);
        E->SetAsFloat(6.283185307179586);
        Enter(E);
        Leave();
        // Leaving with the shown text unchanged keeps the held value, the double literal widened
        // to Extended, rather than reading the rounded text.
        EXPECT_EQ(E->AsFloat(), Extended(6.283185307179586));
        EXPECT_EQ(E->text(), "6.283185307179590");
        // Beyond the double range the extended value shows, never an infinity.
        E->SetDecimalPlaces(0);
        E->SetAsFloat(1e400L);
        // A value beyond the double range is shown from the extended value as "1E+400", not as an
        // infinity.
        EXPECT_EQ(E->text(), "1E+400");
        delete E;
    }
}

TEST_F(EditFixture, RealEditDecimalsScaleAndNegatives)
{
    auto* E = Make<TQelFloatEdit>();
    E->SetFormatter(&Formatter);
    Formatter.FloatSettings().SetDecimalPlaces(2);
    E->SetAsFloat(3.14159L);
    EXPECT_EQ(E->text(), "3.14");
    E->SetDecimalPlaces(3);
    // The edit's own three decimals apply only with the override on; until then the formatter's
    // two decimals show.
    E->SetDecimalOverride(true);
    EXPECT_EQ(E->text(), "3.142");

    E->SetDisplayScaled(true);
    E->SetScaleFactor(100);
    // Scaled display multiplies by the factor: 3.14159 × 100 shown with three decimals is
    // "314.159". Typed text is divided back, so "50" is held as 0.5.
    EXPECT_EQ(E->text(), "314.159");
    Enter(E);
    SelectAllAndType(E, "50");
    Leave();
    EXPECT_EQ(E->AsFloat(), 0.5L);
    EXPECT_EQ(E->AsScaledFloat(), 50);

    E->SetAllowNegatives(false);
    E->SetAsFloat(-2);
    // With negatives refused, -2 is stored as 2.
    EXPECT_EQ(E->AsFloat(), 2);
    E->SetBlankOverride(true);
    E->SetAsFloat(0);
    // BlankOverride shows zero as an empty text.
    EXPECT_EQ(E->text(), "");
}

TEST_F(EditFixture, NegativeToggleAndAutoThousands)
{
    auto* E = Make<TQelIntEdit>();
    E->SetUICtrl(&UI);
    UI.InputSettings().SetNegativeToggle(true);
    E->SetAsInteger(25);
    Enter(E);
    // With the negative toggle on, '-' flips the sign of the whole value each time rather than
    // being typed.
    QTest::keyClick(E, '-');
    EXPECT_EQ(E->AsInteger(), -25);
    QTest::keyClick(E, '-');
    EXPECT_EQ(E->text(), "25");

    UI.InputSettings().SetNegativeToggle(false);
    UI.InputSettings().SetAutoThousands(true);
    QTest::keyClick(E, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(E, "1234567");
    EXPECT_EQ(E->text(), "1,234,567");
    // A digit typed in the middle keeps the caret where it was, counted from the end.
    E->setCursorPosition(1);
    // The caret keeps its distance from the end. In "1,234,567" at position 1, eight characters
    // follow it; after the 9 the text is "19,234,567", ten long, and eight from its end is
    // position 2.
    QTest::keyClick(E, '9');
    EXPECT_EQ(E->text(), "19,234,567");
    EXPECT_EQ(E->cursorPosition(), 2);
}

// --- Spin edit ----------------------------------------------------------------------------------

TEST_F(EditFixture, SpinEditClampsATypedValueOnLeaving)
{
    auto* S = Make<TQelSpinEdit>();
    EXPECT_EQ(S->text(), "0");
    // A spin edit starts at 0 and aligns its text to the right.
    EXPECT_EQ(S->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    Enter(S);
    SelectAllAndType(S, "150");
    Leave();
    EXPECT_EQ(S->text(), "100");
    // Wrap affects only stepping; a typed -7 is still clamped to the lower end 0.
    S->SetWrap(true);  // a typed value is clamped even with Wrap
    Enter(S);
    SelectAllAndType(S, "-7");
    Leave();
    EXPECT_EQ(S->AsInteger(), 0);
}

struct TSpinCase {
    const char* Name;
    int Start;
    bool Wrap;
    Qt::Key Key;
    Qt::KeyboardModifiers Mods;
    int Expected;
};

TEST_F(EditFixture, SpinEditKeys)
{
    // The cases show a range of 0 to 100, a page of 10 and a step of 1. Page and arrow keys stop
    // at an end. With Wrap they jump to the other end only when already at an end: from 95 a page
    // up stops at 100, and only from 100 does it go to 0. Ctrl+Page goes straight to an end.
    const TSpinCase Cases[] = {
        {"page up within the range", 50, false, Qt::Key_PageUp, Qt::NoModifier, 60},
        {"page up from 95 stops at the top", 95, false, Qt::Key_PageUp, Qt::NoModifier, 100},
        {"page up at the top stays", 100, false, Qt::Key_PageUp, Qt::NoModifier, 100},
        {"page up from 95 with wrap stops at the top", 95, true, Qt::Key_PageUp, Qt::NoModifier, 100},
        {"page up at the top with wrap", 100, true, Qt::Key_PageUp, Qt::NoModifier, 0},
        {"page down from 5 stops at the bottom", 5, false, Qt::Key_PageDown, Qt::NoModifier, 0},
        {"page down at the bottom with wrap", 0, true, Qt::Key_PageDown, Qt::NoModifier, 100},
        {"ctrl+page up", 37, false, Qt::Key_PageUp, Qt::ControlModifier, 100},
        {"ctrl+page down", 37, false, Qt::Key_PageDown, Qt::ControlModifier, 0},
        {"up", 37, false, Qt::Key_Up, Qt::NoModifier, 38},
        {"up at the top", 100, false, Qt::Key_Up, Qt::NoModifier, 100},
        {"up at the top with wrap", 100, true, Qt::Key_Up, Qt::NoModifier, 0},
        {"down at the bottom with wrap", 0, true, Qt::Key_Down, Qt::NoModifier, 100},
    };
    auto* S = Make<TQelSpinEdit>();
    // Focus is given once; each case resets Wrap and the value before its key.
    Enter(S);
    for (const TSpinCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        S->SetWrap(C.Wrap);
        S->SetAsInteger(C.Start);
        QTest::keyClick(S, C.Key, C.Mods);
        EXPECT_EQ(S->AsInteger(), C.Expected);
        EXPECT_EQ(S->text(), QString::number(C.Expected));
    }
}

TEST_F(EditFixture, SpinButtonsStepReadTheTypedValueAndReadOnlyRefuses)
{
    auto* S = Make<TQelSpinEdit>();
    S->SetStep(5);
    int Ups = 0, Downs = 0, Clicks = 0;
    S->OnUpClick = [&](TQelBaseEdit*) { ++Ups; };
    S->OnDownClick = [&](TQelBaseEdit*) { ++Downs; };
    S->OnClick = [&](TQelBaseEdit*) { ++Clicks; };
    // The up button repeats every 400 ms while held.
    EXPECT_EQ(S->UpButton()->autoRepeatInterval(), 400);
    Enter(S);
    SelectAllAndType(S, "20");
    // The button first reads the typed "20", then steps by 5, giving 25.
    QTest::mouseClick(S->UpButton(), Qt::LeftButton);
    EXPECT_EQ(S->AsInteger(), 25);
    QTest::mouseClick(S->DownButton(), Qt::LeftButton);
    QTest::mouseClick(S->DownButton(), Qt::LeftButton);
    EXPECT_EQ(S->text(), "15");
    EXPECT_EQ(Ups, 1);
    EXPECT_EQ(Downs, 2);
    // OnClick fires for each of the three button clicks, alongside the up and down events.
    EXPECT_EQ(Clicks, 3);

    S->SetReadOnly(true);
    for (Qt::Key K : {Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown}) QTest::keyClick(S, K);
    QTest::keyClick(S, Qt::Key_PageUp, Qt::ControlModifier);
    QTest::mouseClick(S->UpButton(), Qt::LeftButton);
    // A read-only spin refuses every key and button, and OnClick stays at 3.
    EXPECT_EQ(S->AsInteger(), 15);
    EXPECT_EQ(Clicks, 3);
}

TEST_F(EditFixture, SpinEditKeepsRoomForItsText)
{
    auto* S = Make<TQelSpinEdit>();
    QFont Big = S->font();
    Big.setPointSize(30);
    S->setFont(Big);
    const int FontHeight = QFontMetrics(Big).height();
    // The minimum height leaves at least 4 pixels beyond the font height.
    EXPECT_GE(S->minimumHeight(), FontHeight + 4);
    S->resize(120, S->minimumHeight());
    // The spin buttons sit inside the right edge; the text ends before them.
    const QRect Buttons = S->UpButton()->parentWidget()->geometry();
    EXPECT_LE(Buttons.x() + Buttons.width(), S->width());
    // The right text margin covers the button area plus at least 2 pixels, so text never runs
    // under the buttons.
    EXPECT_GE(S->textMargins().right(), Buttons.width() + 2);
}

// --- Labelled edits -----------------------------------------------------------------------------

struct TLabelCase {
    TQelLabelPosition Position;
    const char* Name;
};

TEST_F(EditFixture, LabelsSitBesideTheEditAndTheInclOperationsCountThem)
{
    auto* E = Make<TQelLabeledFloatEdit>();
    E->SetCaption("&Value");
    E->SetLabelSpacing(6);
    QLabel* L = E->EditLabel();
    // The label is a sibling of the edit in the same parent, with the edit as its buddy.
    ASSERT_EQ(L->parentWidget(), Window.get());
    EXPECT_EQ(L->buddy(), E);
    const QSize LS = L->size();
    const TLabelCase Cases[] = {{elpAbove, "above"}, {elpBelow, "below"}, {elpLeft, "left"}, {elpRight, "right"}};
    for (const TLabelCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        E->SetLabelPosition(C.Position);
        // Setting the geometry again places the label for the new position.
        E->setGeometry(100, 100, 150, 24);
        const QRect G = L->geometry();
        switch (C.Position) {
            case elpAbove:
                // Above: the label's top is the edit's top less the spacing and the label height,
                // 100 − 6 − h. The inclusive top is then the label's top, and the inclusive bottom
                // is the edit's own bottom.
                EXPECT_EQ(G.topLeft(), QPoint(100, 100 - 6 - LS.height()));
                EXPECT_EQ(E->GetTopIncl(), G.y());
                EXPECT_EQ(E->GetBottomIncl(), E->GetBottom());
                break;
            case elpBelow:
                EXPECT_EQ(G.topLeft(), QPoint(100, 124 + 6));
                // Below: the label starts at 124 + 6 = 130, so the inclusive bottom is 130 plus
                // the label height.
                EXPECT_EQ(E->GetBottomIncl(), 130 + LS.height());
                break;
            case elpLeft:
                EXPECT_EQ(G.topLeft(), QPoint(100 - 6 - LS.width(), 100));
                EXPECT_EQ(E->GetLeftIncl(), G.x());
                break;
            case elpRight:
                EXPECT_EQ(G.topLeft(), QPoint(250 + 6, 100));
                // Right: the label starts at 250 + 6, so the inclusive right is 256 plus the label
                // width.
                EXPECT_EQ(E->GetRightIncl(), 256 + LS.width());
                break;
        }
    }
    // The Incl setters move the edit so that edit and label together start or end there.
    E->SetLabelPosition(elpLeft);
    E->SetLeftIncl(10);
    EXPECT_EQ(L->x(), 10);
    // With the label on the left, an inclusive left of 10 puts the label at 10 and the edit one
    // label width and the 6-pixel spacing further right.
    EXPECT_EQ(E->x(), 10 + LS.width() + 6);
    E->SetRightIncl(390);
    EXPECT_EQ(E->GetRight(), 390);
    E->SetLabelPosition(elpAbove);
    E->SetTopIncl(0);
    EXPECT_EQ(L->y(), 0);
    // With the label above, an inclusive top of 0 puts the edit one label height plus 6 down.
    EXPECT_EQ(E->y(), LS.height() + 6);
    E->SetBottomIncl(300);
    EXPECT_EQ(E->GetBottom(), 300);
}

TEST_F(EditFixture, LabelFollowsVisibilityEnabledStateAndMnemonic)
{
    auto* E = Make<TQelLabeledSpinEdit>();
    E->SetCaption("&Gauge");
    QLabel* L = E->EditLabel();
    EXPECT_TRUE(L->isVisible());
    E->hide();
    EXPECT_FALSE(L->isVisible());
    E->show();
    EXPECT_TRUE(L->isVisible());
    E->setEnabled(false);
    EXPECT_FALSE(L->isEnabled());
    E->setEnabled(true);
    // The focus is moved away first, so only the Alt+G mnemonic from "&Gauge" can bring it back,
    // through the label's buddy.
    Leave();
    QTest::keyClick(Window.get(), Qt::Key_G, Qt::AltModifier);
    EXPECT_TRUE(E->hasFocus());

    // Without a parent the label never shows as a window of its own.
    TQelLabeledEdit Loose;
    // A labelled edit with no parent gives its label no parent either, and the label stays hidden
    // instead of opening as a window.
    Loose.SetCaption("Loose");
    Loose.show();
    EXPECT_FALSE(Loose.EditLabel()->isVisible());
}

}  // namespace
