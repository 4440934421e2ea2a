// The hidden-units dialog driven as a user drives it: check boxes by mouse and space bar, the
// tool bar's keys, Enter and Esc, the SI unit refused, and hidden units kept across runs.

#include "AppFixture.h"
#include "ModalWatch.h"
#include "conversions/Dlg.Hidden.h"
#include "base/Orvik.HelpViewer.h"
#include "base/Orvik.MsgDlg.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>

#include <functional>

namespace {

// Runs the hidden-units dialog for one measurement and checks each change against the conversion
// that the dialog edits directly.
class HiddenFormTest : public AppFixture {
protected:
    void TearDown() override
    {
        // Closes the help window that HelpBtn may have opened before the application is torn down;
        // deleting a null pointer does nothing, so tests that never open help are unaffected.
        delete HelpForm();
        AppFixture::TearDown();
    }

    TQelTableConversion& Conversion(TQelMeasurement M) { return *DM->Converter()->ConversionClass(M); }

    // Runs the dialog over the main window with Script acting on it once it is up and active;
    // the dialog's result.
    bool Run(TQelMeasurement M, std::function<void(THiddenForm*)> Script)
    {
        if (!Form) Start();
        // The watch must exist before ExecuteHiddenForm blocks in the dialog's loop, or Script
        // would never run.
        TModalWatch<THiddenForm> Watch(std::move(Script));
        const bool Result = ExecuteHiddenForm(*DM, M, Form.get());
        EXPECT_TRUE(Watch.Done()) << "the dialog did not show";
        return Result;
    }

    // The list is sorted by text, so row numbers are not unit numbers and a unit is found by
    // scanning; returns nullptr if the unit is not listed.
    static QListWidgetItem* ItemOf(THiddenForm* F, int Unit)
    {
        for (int i = 0; i < F->LB()->count(); ++i)
            if (THiddenForm::UnitOf(F->LB()->item(i)) == Unit) return F->LB()->item(i);
        return nullptr;
    }

    // Clicks an item's check box where the list's style draws it.
    static void ClickCheckBox(THiddenForm* F, QListWidgetItem* Item)
    {
        QListWidget* LB = F->LB();
        // Scrolling first keeps the item's rectangle inside the viewport, where the click lands.
        LB->scrollToItem(Item);
        QStyleOptionViewItem Opt;
        Opt.initFrom(LB->viewport());
        Opt.rect = LB->visualItemRect(Item);
        // The option is filled in as the view's delegate would fill it, so the style returns the
        // same check-box rectangle it draws.
        Opt.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
        Opt.text = Item->text();
        Opt.font = Item->font();
        const QRect Box = LB->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &Opt, LB);
        QTest::mouseClick(LB->viewport(), Qt::LeftButton, {}, Box.center());
    }

    static void PressSpaceOn(THiddenForm* F, QListWidgetItem* Item)
    {
        F->LB()->setCurrentItem(Item);
        QTest::keyClick(F->LB(), Qt::Key_Space);
    }
};

TEST_F(HiddenFormTest, ListsEveryUnitSortedWithTheSIUnitBoldAndHiddenOnesChecked)
{
    Conversion(ectDistance).SetHidden(5, true);
    // Each item's text is compared with this list indexed by unit number.
    const TQelUnitList Units = DM->Converter()->GetUnitList(ectDistance, true);
    Run(ectDistance, [&](THiddenForm* F) {
        EXPECT_EQ(F->windowTitle(),
                  QStringLiteral("Hidden Units for ") + DM->Converter()->GetMeasurementName(ectDistance));
        EXPECT_EQ(F->size(), QSize(526, 472));
        EXPECT_EQ(F->focusWidget(), F->LB());  // the window need not be active yet
        // The dialog must be centred over the main window to within a Manhattan distance of 3
        // pixels.
        EXPECT_LT((F->frameGeometry().center() - Form->frameGeometry().center()).manhattanLength(), 3);
        QListWidget* LB = F->LB();
        ASSERT_EQ(LB->count(), Units.size());  // composites too: feet / inches is unit 78
        ASSERT_EQ(LB->count(), 79);
        for (int i = 0; i < LB->count(); ++i) {
            const QListWidgetItem* Item = LB->item(i);
            const int Unit = THiddenForm::UnitOf(Item);
            SCOPED_TRACE(Item->text().toStdString());
            EXPECT_EQ(Item->text(), Units[Unit].Text);
            EXPECT_EQ(Item->font().bold(), Unit == 0);
            EXPECT_EQ(Item->checkState() == Qt::Checked, Unit == 5);
            if (i > 0) {
                // Neighbouring items must be in non-descending order, ignoring case.
                EXPECT_LE(QString::compare(LB->item(i - 1)->text(), Item->text(), Qt::CaseInsensitive), 0);
            }
        }
        F->accept();
    });
}

TEST_F(HiddenFormTest, SelectAllHidesAllButTheSIUnitAndClearAllShowsAll)
{
    // With 8 units and unit 0 never hidden, Select All should leave 7 hidden.
    ASSERT_EQ(Conversion(ectTemperature).GetNoUnits(), 8);
    bool Checked = false;
    const bool Done = Run(ectTemperature, [&](THiddenForm* F) {
        QTest::keyClick(F->LB(), Qt::Key_A, Qt::AltModifier);
        EXPECT_EQ(Conversion(ectTemperature).GetNoHiddenUnits(), 7);
        EXPECT_FALSE(Conversion(ectTemperature).GetHidden(0));
        EXPECT_EQ(F->focusWidget(), F->SelectAllBtn());
        Checked = true;
        for (int i = 0; i < F->LB()->count(); ++i)
            Checked &= (F->LB()->item(i)->checkState() == Qt::Checked) == (THiddenForm::UnitOf(F->LB()->item(i)) != 0);

        // Alt+L is sent to the button that now has focus and clears every unit.
        QTest::keyClick(F->SelectAllBtn(), Qt::Key_L, Qt::AltModifier);
        EXPECT_EQ(Conversion(ectTemperature).GetNoHiddenUnits(), 0);
        // Exactly Alt: Ctrl+Alt+A does nothing.
        QTest::keyClick(F->LB(), Qt::Key_A, Qt::AltModifier | Qt::ControlModifier);
        EXPECT_EQ(Conversion(ectTemperature).GetNoHiddenUnits(), 0);

        // Selecting all again before Return means the accepted dialog leaves 7 hidden.
        F->SelectAllBtn()->click();
        F->LB()->setFocus();
        QTest::keyClick(F->LB(), Qt::Key_Return);
    });
    EXPECT_TRUE(Checked);
    EXPECT_TRUE(Done);
    EXPECT_EQ(Conversion(ectTemperature).GetNoHiddenUnits(), 7);
}

TEST_F(HiddenFormTest, ChangesApplyAtOnceAndEscKeepsThem)
{
    const int FeetInches = 78;
    const bool Done = Run(ectDistance, [&](THiddenForm* F) {
        ClickCheckBox(F, ItemOf(F, FeetInches));
        EXPECT_TRUE(Conversion(ectDistance).GetHidden(FeetInches));
        PressSpaceOn(F, ItemOf(F, 3));
        EXPECT_TRUE(Conversion(ectDistance).GetHidden(3));
        PressSpaceOn(F, ItemOf(F, 3));  // and back
        EXPECT_FALSE(Conversion(ectDistance).GetHidden(3));
        PressSpaceOn(F, ItemOf(F, 4));
        // Escape makes the dialog return false, but the two changes already applied (FeetInches
        // and unit 4) remain.
        QTest::keyClick(F->LB(), Qt::Key_Escape);
    });
    EXPECT_FALSE(Done);
    EXPECT_EQ(Conversion(ectDistance).GetNoHiddenUnits(), 2);
    EXPECT_TRUE(Conversion(ectDistance).GetHidden(FeetInches));
    EXPECT_TRUE(Conversion(ectDistance).GetHidden(4));
}

TEST_F(HiddenFormTest, SIUnitIsRefusedByMouseAndByKey)
{
    QStringList Warnings;
    // Records each warning's text and dismisses the box with Return on its OK button.
    auto Answer = [&](TMsgForm* Box) {
        Warnings << Box->BodyLbl()->text();
        QTest::keyClick(Box->OkBtn(), Qt::Key_Return);
    };
    Run(ectMass, [&](THiddenForm* F) {
        QListWidgetItem* SI = ItemOf(F, 0);
        ASSERT_NE(SI, nullptr);
        {
            // Each watch lives in its own block, so it is finished before the next attempt is
            // made.
            TModalWatch<TMsgForm> Box(Answer);
            ClickCheckBox(F, SI);
            EXPECT_TRUE(Box.Done());
        }
        EXPECT_EQ(SI->checkState(), Qt::Unchecked);
        {
            TModalWatch<TMsgForm> Box(Answer);
            PressSpaceOn(F, SI);
            EXPECT_TRUE(Box.Done());
        }
        EXPECT_EQ(SI->checkState(), Qt::Unchecked);
        EXPECT_FALSE(Conversion(ectMass).GetHidden(0));
        // The box is gone and the dialog goes on.
        EXPECT_EQ(QApplication::activeModalWidget(), F);
        PressSpaceOn(F, ItemOf(F, 1));
        F->DoneBtn()->click();
    });
    // One warning is expected for each attempt, the mouse click and the space bar.
    ASSERT_EQ(Warnings.size(), 2);
    for (const QString& W : Warnings)
        EXPECT_TRUE(W.contains(QStringLiteral("Cannot Hide the SI Unit"))) << W.toStdString();
    EXPECT_EQ(Conversion(ectMass).GetNoHiddenUnits(), 1);
    EXPECT_TRUE(Conversion(ectMass).GetHidden(1));
}

TEST_F(HiddenFormTest, HelpOpensTheDialogsOwnPage)
{
    ASSERT_TRUE(THelpForm::HasTopic(htHiddenUnits));
    int Topic = 0;
    Run(ectTemperature, [&](THiddenForm* F) {
        F->HelpBtn()->click();
        // The topic is read while the dialog is still open; it stays 0 if no help window was
        // created.
        Topic = HelpForm() ? HelpForm()->CurrentTopic() : 0;
        F->reject();
    });
    EXPECT_EQ(Topic, htHiddenUnits);
}

TEST_F(HiddenFormTest, HiddenUnitsOutliveTheProgramButTheSIUnitIsAlwaysShown)
{
    Run(ectTemperature, [&](THiddenForm* F) {
        PressSpaceOn(F, ItemOf(F, 3));
        F->accept();
    });
    Restart();
    EXPECT_TRUE(Conversion(ectTemperature).GetHidden(3));
    EXPECT_EQ(Conversion(ectTemperature).GetNoHiddenUnits(), 1);

    // A settings file that says the SI unit is hidden (edited by hand, or damaged).
    Stop();
    QString Text = ReadSettings();
    // Overwrites the stored Temperature value with a hand-made one.
    Text.replace(QRegularExpression(QStringLiteral("\nTemperature=\\d+")), QStringLiteral("\nTemperature=11"));
    WriteSettings(Text.toUtf8());
    Restart();
    // After reading, unit 0 is shown anyway, while unit 1 stays hidden, so exactly one unit is
    // counted as hidden.
    EXPECT_FALSE(Conversion(ectTemperature).GetHidden(0));
    EXPECT_TRUE(Conversion(ectTemperature).GetHidden(1));
    EXPECT_EQ(Conversion(ectTemperature).GetNoHiddenUnits(), 1);
}

}  // namespace
