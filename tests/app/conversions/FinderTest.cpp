// The finder as a user works it: Ctrl+F from anywhere, typing, the arrows, Enter and Shift+Enter,
// a whole conversion typed, and Esc.

#include "ConversionsFixture.h"
#include "conversions/Dlg.Finder.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <QToolButton>

namespace {

// Adds to the conversions fixture one helper that drives the finder dialog from inside its modal
// loop, so each test only says what to type, what to check and how to end it.
class FinderTest : public ConversionsFixture {
protected:
    // Opens the finder with Ctrl+F, types Text, checks what it shows, then ends it with Last.
    void Find(TConversionsForm& C, const QString& Text, Qt::Key Last, Qt::KeyboardModifiers Mods,
              std::function<void(TFinderForm*)> Check = nullptr)
    {
        // The watch is set up before Ctrl+F is sent, because the finder runs modally and the test
        // can only act on it from this callback. Capturing by copy keeps Text, Check, Last and
        // Mods valid for however long the watch waits.
        WhenModal([=](QWidget* W) {
            auto* F = qobject_cast<TFinderForm*>(W);
            ASSERT_NE(F, nullptr);
            QTest::keyClicks(F->FindEdit(), Text);
            // Check runs after the whole text is typed and before the closing key, so it sees the
            // hits and result for the full text.
            if (Check) Check(F);
            QTest::keyClick(F->FindEdit(), Last, Mods);
        });
        // By the time Find returns, the finder has been ended by Last, so callers can check the
        // module straight after.
        Key(C, Qt::Key_F, Qt::ControlModifier);
    }
};

TEST_F(FinderTest, EnterMakesTheChosenUnitTheFromUnitAndShiftEnterTheToUnit)
{
    TConversionsForm& C = MetresToFeet();
    // Return takes the first hit as the From unit. Requiring that hit to end in "(psi) — Pressure"
    // is what makes the switch to ectPressure expected.
    Find(C, "psi", Qt::Key_Return, Qt::NoModifier, [](TFinderForm* F) {
        ASSERT_GT(F->HitsLB()->count(), 0);
        EXPECT_TRUE(F->HitsLB()->item(0)->text().endsWith(QString::fromUtf8("(psi) — Pressure")))
            << F->HitsLB()->item(0)->text().toStdString();
    });
    EXPECT_EQ(C.Measurement(), ectPressure);
    EXPECT_EQ(C.FromGrid()->Model()->Row(C.FromGrid()->SelectedRow()).Abbrev, "psi");

    // The arrows move through the list while the field keeps the keyboard.
    QString Second;
    // Second is captured by reference so the hit chosen inside the dialog can be compared with the
    // To grid afterwards.
    Find(C, "knot", Qt::Key_Return, Qt::ShiftModifier, [&Second](TFinderForm* F) {
        ASSERT_GT(F->HitsLB()->count(), 1);
        // Down moves to the second hit, which is why at least two are required above.
        QTest::keyClick(F->FindEdit(), Qt::Key_Down);
        EXPECT_EQ(F->focusWidget(), F->FindEdit())
            << (F->focusWidget() ? F->focusWidget()->metaObject()->className() : "none") << " "
            << (F->focusWidget() ? F->focusWidget()->objectName().toStdString() : "");
        Second = F->HitsLB()->currentItem()->text();
    });
    EXPECT_EQ(C.Measurement(), ectVelocity);
    const TUnitGridRow& To = C.ToGrid()->Model()->Row(C.ToGrid()->SelectedRow());
    // startsWith is used because a hit shows the unit name followed by more text (the abbreviation
    // and measurement, as in the psi hit).
    EXPECT_TRUE(Second.startsWith(To.Name)) << Second.toStdString();
}

TEST_F(FinderTest, ATypedConversionIsCarriedIntoTheModule)
{
    // Open starts from whatever the module shows by default; the typed conversion alone must set
    // the measurement, both units and both values.
    TConversionsForm& C = Open();
    Find(C, "5 ft to m", Qt::Key_Return, Qt::NoModifier, [](TFinderForm* F) {
        EXPECT_TRUE(F->ResultLbl()->text().startsWith("5 ft = 1.5240 m")) << F->ResultLbl()->text().toStdString();
    });
    EXPECT_EQ(C.Measurement(), ectDistance);
    EXPECT_EQ(C.FromGrid()->SelectedUnit(), edtFeet);
    // Unit 0 is metres here, the unit named by the typed "m".
    EXPECT_EQ(C.ToGrid()->SelectedUnit(), 0);
    // The From value keeps the typed "5", while the To value is formatted to four decimals.
    EXPECT_EQ(C.FromValueEdit()->text(), "5");
    EXPECT_EQ(C.ToValueEdit()->text(), "1.5240");
    // The log takes it on.
    Key(C, Qt::Key_F2);
}

TEST_F(FinderTest, EscapeAndTextsThatFitNothingChangeNothing)
{
    TConversionsForm& C = MetresToFeet();
    // Escape is pressed inside Check, so the dialog ends before Return is sent and nothing is
    // chosen.
    Find(C, "zzqx", Qt::Key_Return, Qt::NoModifier, [](TFinderForm* F) {
        EXPECT_EQ(F->HitsLB()->count(), 0);
        EXPECT_TRUE(F->ResultLbl()->text().contains("No unit fits")) << F->ResultLbl()->text().toStdString();
        QTest::keyClick(F->FindEdit(), Qt::Key_Escape);
    });
    Find(C, "gal", Qt::Key_Escape, Qt::NoModifier);
    // A conversion between different measurements still produces result text, but Escape discards
    // it.
    Find(C, "5 ft to kg", Qt::Key_Escape, Qt::NoModifier,
         [](TFinderForm* F) { EXPECT_FALSE(F->ResultLbl()->text().isEmpty()); });
    EXPECT_EQ(C.Measurement(), ectDistance);
    EXPECT_EQ(C.ToGrid()->SelectedUnit(), edtFeet);
    // These are still the values MetresToFeet set up: one metre shown as 3.2808 feet.
    EXPECT_EQ(C.ToValueEdit()->text(), "3.2808");
}

TEST_F(FinderTest, AHiddenUnitIsShownWhenChosen)
{
    TConversionsForm& C = MetresToFeet();
    const TUnitGridModel* M = C.FromGrid()->Model();
    int Barleycorns = -1;
    for (int R = 0; R < M->rowCount(); ++R)
        if (M->Row(R).Name == "Barleycorns") Barleycorns = M->Row(R).UnitNo;
    ASSERT_GT(Barleycorns, 0);
    DM->Converter()->ConversionClass(ectDistance)->SetHidden(Barleycorns, true);
    C.LoadUnits(ectDistance);
    ASSERT_EQ(C.FromGrid()->Model()->RowOfUnit(Barleycorns), -1);
    Find(C, "barleycorn", Qt::Key_Return, Qt::NoModifier, [](TFinderForm* F) {
        ASSERT_EQ(F->HitsLB()->count(), 1);
        EXPECT_TRUE(F->HitsLB()->item(0)->text().endsWith("(hidden)")) << F->HitsLB()->item(0)->text().toStdString();
    });
    EXPECT_TRUE(ShowHiddenUnits());
    EXPECT_EQ(C.FromGrid()->SelectedUnit(), Barleycorns);
    EXPECT_EQ(C.Button("ToggleHideBtn")->text(), "Hide Hidden");
}

TEST_F(FinderTest, ALongTextWithoutBlanksKeepsTheDialogOnTheScreen)
{
    // Found by the monkey: four kilobytes of digits pasted widened the dialog to 36273 pixels.
    TConversionsForm& C = MetresToFeet();
    QSize Size;
    WhenModal([&Size](QWidget* W) {
        auto* F = qobject_cast<TFinderForm*>(W);
        ASSERT_NE(F, nullptr);
        // setText puts the whole 4000-character text in one change, not 4000 separate key presses.
        F->FindEdit()->setText(QString(4000, QLatin1Char('7')));
        // Pending events are processed so the layout reacts to the text before the size is read.
        QApplication::processEvents();
        Size = F->size();
        QTest::keyClick(F->FindEdit(), Qt::Key_Escape);
    });
    Key(C, Qt::Key_F, Qt::ControlModifier);
    EXPECT_LE(Size.width(), QGuiApplication::primaryScreen()->availableGeometry().width());
}

TEST_F(FinderTest, TheMeasurementsPanelFieldOpensTheFinder)
{
    TConversionsForm& C = MetresToFeet();
    int First = -1;
    WhenModal([&First](QWidget* W) {
        auto* F = qobject_cast<TFinderForm*>(W);
        ASSERT_NE(F, nullptr);
        EXPECT_EQ(F->FindEdit()->text(), "g");
        QTest::keyClicks(F->FindEdit(), "allons");
        ASSERT_GT(F->HitsLB()->count(), 0);
        // A hit's UserRole data is compared with Measurement() below, so it must hold the
        // measurement that Return will open.
        First = F->HitsLB()->item(0)->data(Qt::UserRole).toInt();
        QTest::keyClick(F->FindEdit(), Qt::Key_Return);
    });
    Form->FindField()->setFocus();
    // Typing a letter into the panel's field opens the finder; the callback checks that the letter
    // becomes the finder's starting text.
    QTest::keyClick(Form->FindField(), Qt::Key_G);
    EXPECT_EQ(C.Measurement(), First);
    // The field is emptied once its text has been handed to the finder.
    EXPECT_TRUE(Form->FindField()->text().isEmpty());
}

}  // namespace
