// Favourite and recent conversions driven by keys: pinned with Ctrl+D, opened with Ctrl+1 and from
// the Favourites panel, renamed, reordered and removed there; kept across runs, hidden units and
// a change of language; a line the program cannot read is kept, not lost.

#include "ConversionsFixture.h"
#include "conversions/Conversions.Favourites.h"
#include "shell/Orvik.NavBar.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QTest>
#include <QToolButton>

namespace {

class FavouritesTest : public ConversionsFixture {
protected:
    TFavouritesList* FavouritesLB() const { return Form->FavouritesPanel()->FavouritesList(); }
    TFavouritesList* RecentLB() const { return Form->FavouritesPanel()->RecentList(); }
    TConversionsForm* Conversions() const { return dynamic_cast<TConversionsForm*>(Form->Module(mnConversions)); }
    QString DistanceName() const { return DM->Converter()->GetMeasurementName(ectDistance, elEnglishInt); }
    // The conversion shown: measurement, From unit, To unit and the From field's text.
    static void ExpectShown(TConversionsForm& C, TQelMeasurement M, int From, int To, const QString& Value)
    {
        EXPECT_EQ(C.Measurement(), M);
        EXPECT_EQ(C.FromGrid()->SelectedUnit(), From);
        EXPECT_EQ(C.ToGrid()->SelectedUnit(), To);
        EXPECT_EQ(C.FromValueEdit()->text(), Value) << C.FromValueEdit()->text().toStdString();
    }
};

TEST_F(FavouritesTest, PinOpenRenameReorderRemoveAndRestart)
{
    TConversionsForm& C = MetresToFeet();
    Type(C, "5");
    Key(C, Qt::Key_D, Qt::ControlModifier);
    ASSERT_EQ(DM->Favourites()->Count(), 1);
    EXPECT_EQ(FavouritesLB()->item(0)->text(), "5.0000 Metres → Feet");
    Choose(ectMass);
    SelectUnit(C.FromGrid(), emtKilograms);
    SelectUnit(C.ToGrid(), emtPounds);
    Type(C, "2");
    C.Button(QStringLiteral("PinBtn"))->click();
    ASSERT_EQ(DM->Favourites()->Count(), 2);

    // Ctrl+1 from anywhere in the window opens the first.
    Key(C, Qt::Key_1, Qt::ControlModifier);
    ExpectShown(C, ectDistance, 0, edtFeet, "5.0000");
    EXPECT_EQ(C.ToValueEdit()->text(), "16.4042");

    // In the panel: Alt+P, F2 to rename, Ctrl+Down to move, Enter to open.
    Key(C, Qt::Key_P, Qt::AltModifier);
    EXPECT_EQ(Form->MainNB()->ActivePanel(), int(npFavourites));
    ASSERT_TRUE(FavouritesLB()->hasFocus());
    FavouritesLB()->setCurrentRow(0);
    QTest::keyClick(FavouritesLB(), Qt::Key_F2);
    QWidget* Editor = QApplication::focusWidget();
    ASSERT_NE(Editor, FavouritesLB());
    QTest::keyClick(Editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(Editor, "Run");
    QTest::keyClick(Editor, Qt::Key_Return);
    QTRY_COMPARE(DM->Favourites()->At(0).Name, QStringLiteral("Run"));
    QTRY_COMPARE(FavouritesLB()->item(0)->text(), QStringLiteral("Run"));
    FavouritesLB()->setFocus();
    QTest::keyClick(FavouritesLB(), Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(DM->Favourites()->At(1).Name, "Run");
    EXPECT_EQ(FavouritesLB()->currentRow(), 1);
    QTest::keyClick(FavouritesLB(), Qt::Key_Up);
    QTest::keyClick(FavouritesLB(), Qt::Key_Return);
    ExpectShown(C, ectMass, emtKilograms, emtPounds, "2");

    // A restart reads back what was written.
    QStringList Lines;
    for (const TFavourite& F : DM->Favourites()->Items()) Lines << F.Line();
    TConversionsForm* C2 = dynamic_cast<TConversionsForm*>(Restart().Module(mnConversions));
    ASSERT_NE(C2, nullptr);
    QStringList Again;
    for (const TFavourite& F : DM->Favourites()->Items()) Again << F.Line();
    EXPECT_EQ(Again, Lines);
    EXPECT_EQ(FavouritesLB()->item(1)->text(), "Run");
    QApplication::setActiveWindow(Form.get());
    C2->FromValueEdit()->setFocus();
    Key(*C2, Qt::Key_2, Qt::ControlModifier);
    ExpectShown(*C2, ectDistance, 0, edtFeet, "5.0000");

    // Delete removes the one chosen; Ctrl+9 without a ninth does nothing.
    FavouritesLB()->setFocus();
    FavouritesLB()->setCurrentRow(0);
    QTest::keyClick(FavouritesLB(), Qt::Key_Delete);
    ASSERT_EQ(DM->Favourites()->Count(), 1);
    EXPECT_EQ(DM->Favourites()->At(0).Name, "Run");
    Key(*C2, Qt::Key_9, Qt::ControlModifier);
    ExpectShown(*C2, ectDistance, 0, edtFeet, "5.0000");
}

TEST_F(FavouritesTest, SurvivesHiddenUnitsTheLanguageAndUnreadableLines)
{
    TConversionsForm& C = MetresToFeet();
    const QString Distance = DistanceName();
    Key(C, Qt::Key_D, Qt::ControlModifier);
    DM->Converter()->ConversionClass(ectDistance)->SetHidden(edtFeet, true);
    Restart();
    TConversionsForm* C2 = Conversions();
    ASSERT_NE(C2, nullptr);
    Choose(ectMass);
    QApplication::setActiveWindow(Form.get());
    C2->FromValueEdit()->setFocus();
    Key(*C2, Qt::Key_1, Qt::ControlModifier);
    // The hidden To unit is shown for it.
    EXPECT_EQ(C2->Measurement(), ectDistance);
    EXPECT_EQ(C2->ToGrid()->SelectedUnit(), int(edtFeet));
    // In US English the caption follows the language; the favourite is the same.
    Preferences().Language = 1;
    Form->UpdateLanguage();
    EXPECT_EQ(FavouritesLB()->item(0)->text(), "1.0000 Meters → Feet");
    Choose(ectMass);
    Key(*C2, Qt::Key_1, Qt::ControlModifier);
    EXPECT_EQ(C2->ToGrid()->SelectedUnit(), int(edtFeet));

    // Lines this version cannot read, or whose unit is not there, are shown greyed and kept.
    Stop();
    QString Text = ReadSettings();
    const QString Section = "[Favourites]\nCount=3\nItem1=written by a later version\nItem2=" + Distance +
                            "|0|99999||\nItem3=" + Distance + "|0|" + QString::number(edtInches) + "|12|Ruler\n";
    Text.replace(QRegularExpression("\\[Favourites\\][^\\[]*"), Section);
    WriteSettings(Text.toUtf8());
    ResetPreferences();
    DM = std::make_unique<TGeneralDM>(Dir.path());
    Start();
    ASSERT_EQ(FavouritesLB()->count(), 3);
    EXPECT_EQ(FavouritesLB()->item(0)->text(), "written by a later version");
    EXPECT_FALSE(FavouritesLB()->item(1)->toolTip().isEmpty());
    EXPECT_NE(FavouritesLB()->item(1)->foreground().color(), FavouritesLB()->item(2)->foreground().color());
    EXPECT_FALSE(Form->OpenFavourite(false, 1));
    EXPECT_TRUE(Form->OpenFavourite(false, 2));
    ExpectShown(*Conversions(), ectDistance, 0, edtInches, "12");
    Stop();
    const QString Written = ReadSettings();
    EXPECT_TRUE(Written.contains("Item1=written by a later version")) << Written.toStdString();
    EXPECT_TRUE(Written.contains("|0|99999||")) << Written.toStdString();
}

TEST_F(FavouritesTest, RecentPairsFillNewestFirstAndClear)
{
    TConversionsForm& C = MetresToFeet();
    // A value typed and left counts; passing through the field does not.
    Type(C, "3");
    QTest::keyClick(C.FromValueEdit(), Qt::Key_Tab);
    ASSERT_EQ(DM->RecentConversions()->Count(), 1);
    C.FromValueEdit()->setFocus();
    QTest::keyClick(C.FromValueEdit(), Qt::Key_Tab);
    EXPECT_EQ(DM->RecentConversions()->Count(), 1);
    // Copying counts, and the same pair again moves to the head rather than repeat.
    SelectUnit(C.ToGrid(), edtInches);
    Key(C, Qt::Key_C, Qt::ControlModifier);
    SelectUnit(C.ToGrid(), edtFeet);
    Key(C, Qt::Key_C, Qt::ControlModifier);
    ASSERT_EQ(DM->RecentConversions()->Count(), 2);
    EXPECT_EQ(RecentLB()->item(0)->text(), "3.0000 Metres → Feet");
    // Ten at most, the oldest going first.
    for (int Unit = 1; Unit <= 12; ++Unit) {
        SelectUnit(C.ToGrid(), Unit);
        Key(C, Qt::Key_C, Qt::ControlModifier);
    }
    EXPECT_EQ(DM->RecentConversions()->Count(), 10);
    EXPECT_EQ(DM->RecentConversions()->At(0).To, "12");
    // Kept across runs.
    Restart();
    ASSERT_EQ(RecentLB()->count(), 10);
    // Ctrl+D in the list pins one; Shift+Delete empties the list.
    Form->MainNB()->SetActivePanel(npFavourites);
    RecentLB()->setFocus();
    RecentLB()->setCurrentRow(0);
    QTest::keyClick(RecentLB(), Qt::Key_D, Qt::ControlModifier);
    ASSERT_EQ(DM->Favourites()->Count(), 1);
    EXPECT_EQ(DM->Favourites()->At(0).To, "12");
    QTest::keyClick(RecentLB(), Qt::Key_Delete, Qt::ShiftModifier);
    EXPECT_EQ(RecentLB()->count(), 0);
    Restart();
    EXPECT_EQ(RecentLB()->count(), 0);
}

}  // namespace
