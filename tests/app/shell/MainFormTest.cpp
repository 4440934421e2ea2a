// The main window: first start, the second start's restored window and selection, the global
// keys, the panels' memory of their modules, the language and the measurement list.

#include "AppFixture.h"
#include "shell/Orvik.FileViewer.h"
#include "base/Orvik.HelpViewer.h"
#include "shell/Orvik.NavBar.h"

#include <QListWidget>
#include <QPlainTextEdit>
#include <QCheckBox>
#include <QScreen>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>

namespace {

// Collects the items' texts in row order, so a whole list can be compared in one expectation; an
// empty list gives an empty QStringList.
QStringList ListTexts(const QListWidget* List)
{
    QStringList Texts;
    for (int I = 0; I < List->count(); ++I) Texts << List->item(I)->text();
    return Texts;
}

// A key pressed in whatever has the focus of the window (the window itself when nothing has).
void Press(TMainForm& Form, Qt::Key Key, Qt::KeyboardModifiers Mods = Qt::NoModifier)
{
    // QTest::keyClick delivers press and release straight to Target, so a global key is tested
    // from wherever the focus sits, as a user's key would arrive.
    QWidget* Target = Form.focusWidget() ? Form.focusWidget() : &Form;
    QTest::keyClick(Target, Key, Mods);
}

// Reports 0 both when no help window exists and when one exists but is hidden, so a help window
// left hidden by an earlier step counts as no topic.
int HelpTopicShown() { return HelpForm() && HelpForm()->isVisible() ? HelpForm()->CurrentTopic() : 0; }

class MainFormTest : public AppFixture {
protected:
    // The help window is destroyed at the end of each test, before the fixture's own teardown, so
    // a topic opened in one test is not seen by the next.
    void TearDown() override
    {
        delete HelpForm();
        AppFixture::TearDown();
    }
};

TEST_F(MainFormTest, FirstStartWithoutSettings)
{
    // No settings file is written first, so every value checked below is the program's default.
    TMainForm& Form = Start();
    EXPECT_FALSE(Form.FirstRun());
    EXPECT_EQ(Form.windowTitle(), "Mesurio Pro v9.0.6 - English (International)");
    EXPECT_EQ(Form.size(), QSize(1076, 574));
    EXPECT_EQ(Form.MainNB()->ActivePanel(), npMeasurements);
    EXPECT_EQ(Form.MainNB()->SplitterPosition(), 4);
    EXPECT_FALSE(Form.MainNB()->Collapsed());
    EXPECT_EQ(Form.ShownModule(), mnConversions);

    // The 37 names sorted without regard to case, the first one selected.
    const QStringList Names = ListTexts(Form.MeasurementsLB());
    // Sorting a copy with a case-insensitive comparison and comparing it to the list proves the
    // shown order; a list already in that order equals its sorted copy.
    ASSERT_EQ(Names.size(), 37);
    QStringList Sorted = Names;
    std::sort(Sorted.begin(), Sorted.end(),
              [](const QString& A, const QString& B) { return QString::compare(A, B, Qt::CaseInsensitive) < 0; });
    EXPECT_EQ(Names, Sorted);
    EXPECT_EQ(Names.first(), "Acceleration");
    EXPECT_EQ(Form.MeasurementsLB()->currentRow(), 0);
    // Row 0 is both the selected row and the first name, and it maps to the acceleration
    // measurement.
    EXPECT_EQ(Form.MeasurementOfRow(0), ectAcceleration);

    // Every item of the Tools, Setup and Info lists can be chosen.
    for (int I = 0; I < Form.SetupPL()->count(); ++I) EXPECT_TRUE(Form.SetupPL()->item(I)->flags() & Qt::ItemIsEnabled);
    EXPECT_EQ(ListTexts(Form.ToolsPL()),
              QStringList({"American Wire Gauges", "Metric Prefixes", "Circle Calculator", "Sphere Calculator"}));
    for (int I = 0; I < Form.ToolsPL()->count(); ++I) EXPECT_TRUE(Form.ToolsPL()->item(I)->flags() & Qt::ItemIsEnabled);
    EXPECT_EQ(ListTexts(Form.InfoPL()),
              QStringList({"Info/About", "What's New", "Significant Figures", "Help: Units", "Help System"}));
    for (int I = 0; I < Form.InfoPL()->count(); ++I) EXPECT_TRUE(Form.InfoPL()->item(I)->flags() & Qt::ItemIsEnabled);

    // Stopping writes the settings file; each default line is then looked for as a substring, so
    // the order of lines in the file does not matter.
    Stop();
    const QString Text = ReadSettings();
    for (const char* Line : {"Window State=0", "Window Width=1076", "Window Height=574", "Modules Collapsed=0",
                             "NavBar Splitter=4", "Measurements Index=0"})
        EXPECT_TRUE(Text.contains(QLatin1String(Line))) << Line;
}

TEST_F(MainFormTest, SecondStartRestoresWindowBarAndSelection)
{
    // Every change below is made on the first window and must come back through the settings file
    // that Restart writes and reads again.
    TMainForm& First = Start();
    First.move(40, 30);
    First.resize(900, 520);
    First.MeasurementsLB()->setCurrentRow(5);
    First.MainNB()->SetCollapsed(true);
    First.MainNB()->SetSplitterPosition(2);
    // Read before the restart, so the check on the second window proves the same row still maps to
    // the same measurement.
    const int Measurement = First.MeasurementOfRow(5);

    TMainForm& Second = Restart();
    EXPECT_EQ(Second.pos(), QPoint(40, 30));
    EXPECT_EQ(Second.size(), QSize(900, 520));
    EXPECT_FALSE(Second.isMaximized());
    EXPECT_TRUE(Second.MainNB()->Collapsed());
    EXPECT_EQ(Second.MainNB()->SplitterPosition(), 2);
    EXPECT_EQ(Second.MeasurementsLB()->currentRow(), 5);
    EXPECT_EQ(Second.MeasurementOfRow(5), Measurement);
}

TEST_F(MainFormTest, StoredWindowStatesAndRows)
{
    const QRect Screen = QGuiApplication::primaryScreen()->availableGeometry();
    struct Case {
        const char* Name;
        const char* Stored;
        bool Maximised;
        QPoint Pos;  // (-1, -1): anywhere on the screen
        int Row;
    } Cases[] = {
        {"minimised at exit opens normally", "Window State=1\nWindow Left=20\nWindow Top=10\n", false, {20, 10}, 0},
        {"maximised at exit opens maximised", "Window State=2\nWindow Left=20\nWindow Top=10\n", true, {-1, -1}, 0},
        {"a position on no screen comes back", "Window Left=-5000\nWindow Top=9000\n", false, {-1, -1}, 0},
        {"a negative row selects the first", "Measurements Index=-3\n", false, {-1, -1}, 0},
        {"a row beyond the list selects the first", "Measurements Index=99\n", false, {-1, -1}, 0},
        {"a stored row", "Measurements Index=36\n", false, {-1, -1}, 36},
    };
    // Each case starts afresh: the previous window is stopped, preferences are reset and a new
    // data module reads the same directory, whose settings file is then replaced.
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        Stop();
        ResetPreferences();
        DM = std::make_unique<TGeneralDM>(Dir.path());
        // The fixed 820x510 size is written ahead of each case's own lines, so every case that
        // opens normally can check the size exactly.
        WriteSettings(QByteArray("[Defaults]\nWindow Width=820\nWindow Height=510\n") + C.Stored);
        TMainForm& Form = Start();
        EXPECT_EQ(Form.isMaximized(), C.Maximised);
        EXPECT_FALSE(Form.isMinimized());
        // The position is compared only where the case names one, as for the minimised case, which
        // must open normally at 20,10.
        if (C.Pos != QPoint(-1, -1)) EXPECT_EQ(Form.pos(), C.Pos);
        if (!C.Maximised) {
            EXPECT_EQ(Form.size(), QSize(820, 510));
            // Only an overlap with the screen is required, so a window brought back from
            // -5000,9000 passes whenever any part of it is on the screen.
            EXPECT_TRUE(Screen.intersects(Form.frameGeometry()));
        }
        // Row 36 is the last of the 37 measurements and is kept; -3 and 99 both fall outside the
        // list and select row 0.
        EXPECT_EQ(Form.MeasurementsLB()->currentRow(), C.Row);
    }
}

TEST_F(MainFormTest, AWindowNeverShownLeavesTheSettingsFile)
{
    WriteSettings("[Defaults]\nWindow Width=900\nMeasurements Index=7\n");
    // The window is created but never shown before it is stopped, and the file must then match the
    // written text byte for byte.
    Form = std::make_unique<TMainForm>(*DM);
    Stop();
    EXPECT_EQ(ReadSettings(), "[Defaults]\nWindow Width=900\nMeasurements Index=7\n");
}

TEST_F(MainFormTest, GlobalKeys)
{
    // Written before Start, so the What's New viewer has a file to show; its text is checked after
    // the loop.
    WriteFile("whatsnew.txt", "Release notes\n");
    TMainForm& Form = Start();
    struct Case {
        const char* Name;
        Qt::Key Key;
        Qt::KeyboardModifiers Mods;
        int Panel;
        int Module;
        QWidget* Focus;
        int InfoRow;  // -1: not checked
        int Topic;    // help topic opened, 0: none
    } Cases[] = {
        {"Alt+O", Qt::Key_O, Qt::AltModifier, npTools, mnAWG, Form.ToolsPL(), -1, 0},
        {"Alt+S", Qt::Key_S, Qt::AltModifier, npSetup, mnPrefUI, Form.SetupPL(), -1, 0},
        {"Alt+I", Qt::Key_I, Qt::AltModifier, npInfo, mnAbout, Form.InfoPL(), 0, 0},
        {"Alt+M", Qt::Key_M, Qt::AltModifier, npMeasurements, mnConversions, Form.MeasurementsLB(), -1, 0},
        {"Shift+F9", Qt::Key_F9, Qt::ShiftModifier, npInfo, mnWhatsNew, Form.InfoPL(), 1, 0},
        {"F10", Qt::Key_F10, Qt::NoModifier, npInfo, mnAbout, Form.InfoPL(), 0, 0},
        {"Alt+M again", Qt::Key_M, Qt::AltModifier, npMeasurements, mnConversions, Form.MeasurementsLB(), -1, 0},
        {"Alt+U", Qt::Key_U, Qt::AltModifier, npInfo, mnAbout, Form.InfoPL(), 3, htUnits},
        {"Alt+F1", Qt::Key_F1, Qt::AltModifier, npInfo, mnAbout, Form.InfoPL(), 4, htContents},
        {"Alt+F2", Qt::Key_F2, Qt::AltModifier, npInfo, mnAbout, Form.InfoPL(), 2, htSignificantFigures},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        // A help window shown by the previous case is hidden, so only the topic opened by this
        // case's key is counted.
        if (HelpForm()) HelpForm()->hide();
        // Making the form the active window gives it a focus widget, which Press sends the key to.
        QApplication::setActiveWindow(&Form);
        Press(Form, C.Key, C.Mods);
        EXPECT_EQ(Form.MainNB()->ActivePanel(), C.Panel);
        EXPECT_EQ(Form.ShownModule(), C.Module);
        EXPECT_EQ(Form.focusWidget(), C.Focus);
        if (C.InfoRow >= 0) EXPECT_EQ(Form.InfoPL()->currentRow(), C.InfoRow);
        EXPECT_EQ(HelpTopicShown(), C.Topic);
    }
    // The module exists here only because Shift+F9 created it during the loop.
    auto* Viewer = dynamic_cast<TFileViewerForm*>(Form.Module(mnWhatsNew));
    ASSERT_NE(Viewer, nullptr);
    EXPECT_EQ(Viewer->Viewer()->toPlainText(), "Release notes\n");
}

TEST_F(MainFormTest, KeysWithOtherModifiersDoNothing)
{
    TMainForm& Form = Start();
    // Each global key is paired with a wrong set of modifiers, or with none where one is needed.
    const std::pair<Qt::Key, Qt::KeyboardModifiers> Keys[] = {
        {Qt::Key_F2, Qt::ControlModifier | Qt::AltModifier},
        {Qt::Key_M, Qt::AltModifier | Qt::ShiftModifier},
        {Qt::Key_I, Qt::ControlModifier | Qt::AltModifier},
        {Qt::Key_O, Qt::ControlModifier},
        {Qt::Key_S, Qt::MetaModifier | Qt::AltModifier},
        {Qt::Key_F9, Qt::ControlModifier | Qt::ShiftModifier},
        {Qt::Key_F10, Qt::ShiftModifier},
        {Qt::Key_F10, Qt::ControlModifier},
        {Qt::Key_U, Qt::NoModifier},
        {Qt::Key_F1, Qt::ShiftModifier | Qt::AltModifier},
    };
    for (const auto& [Key, Mods] : Keys) {
        // The key and modifiers are turned into readable text, such as a key sequence name, for
        // the trace.
        SCOPED_TRACE(QKeySequence(Key | Mods).toString().toStdString());
        Press(Form, Key, Mods);
        EXPECT_EQ(Form.MainNB()->ActivePanel(), npMeasurements);
        EXPECT_EQ(Form.ShownModule(), mnConversions);
        // About is never created by any of these keys, so looking it up still gives null.
        EXPECT_EQ(Form.Module(mnAbout), nullptr);
        EXPECT_EQ(HelpTopicShown(), 0);
    }
}

TEST_F(MainFormTest, PanelsRememberTheirLastModule)
{
    TMainForm& Form = Start();
    // The Info panel opens at Info/About until another of its modules has been shown.
    QTest::mouseClick(Form.MainNB()->LargeButton(npInfo), Qt::LeftButton);
    EXPECT_EQ(Form.ShownModule(), mnAbout);
    Press(Form, Qt::Key_F9, Qt::ShiftModifier);
    EXPECT_EQ(Form.ShownModule(), mnWhatsNew);
    QTest::mouseClick(Form.MainNB()->LargeButton(npMeasurements), Qt::LeftButton);
    EXPECT_EQ(Form.ShownModule(), mnConversions);
    EXPECT_TRUE(Form.Module(mnWhatsNew)->isHidden());
    QTest::mouseClick(Form.MainNB()->LargeButton(npInfo), Qt::LeftButton);
    EXPECT_EQ(Form.ShownModule(), mnWhatsNew);
    EXPECT_FALSE(Form.Module(mnWhatsNew)->isHidden());
    // The Info panel remembers What's New as its module, and reopening it shows that module again.
    EXPECT_EQ(Form.InfoModule(), mnWhatsNew);
    // Tools falls back to its default module, the wire gauges.
    Press(Form, Qt::Key_O, Qt::AltModifier);
    EXPECT_EQ(Form.ShownModule(), mnAWG);
    EXPECT_TRUE(Form.Module(mnWhatsNew)->isHidden());
    EXPECT_EQ(Form.ToolsModule(), mnAWG);
    // Modules are created once and kept.
    TModuleForm* About = Form.Module(mnAbout);
    Press(Form, Qt::Key_F10);
    EXPECT_EQ(Form.Module(mnAbout), About);
}

TEST_F(MainFormTest, EscInWhatsNewReturnsToTheModuleShownBefore)
{
    WriteFile("whatsnew.txt", "Release notes\n");
    TMainForm& Form = Start();
    const struct {
        const char* Name;
        Qt::Key Key;
        int Panel;
        int Module;
    } Cases[] = {
        {"from the tools", Qt::Key_O, npTools, mnAWG},
        {"from the conversions", Qt::Key_M, npMeasurements, mnConversions},
        {"from the setup", Qt::Key_S, npSetup, mnPrefUI},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Name);
        QApplication::setActiveWindow(&Form);
        Press(Form, C.Key, Qt::AltModifier);
        ASSERT_EQ(Form.ShownModule(), C.Module);
        Press(Form, Qt::Key_F9, Qt::ShiftModifier);
        ASSERT_EQ(Form.ShownModule(), mnWhatsNew);
        // The focus is moved into the viewer so that Escape reaches What's New rather than the
        // module shown before it.
        Form.Module(mnWhatsNew)->FocusFirstControl();
        Press(Form, Qt::Key_Escape);
        EXPECT_EQ(Form.ShownModule(), C.Module);
        EXPECT_EQ(Form.MainNB()->ActivePanel(), C.Panel);
        EXPECT_FALSE(Form.Module(C.Module)->isHidden());
        EXPECT_TRUE(Form.Module(mnWhatsNew)->isHidden());
    }
}

TEST_F(MainFormTest, AltOHighlightsTheToolShown)
{
    TMainForm& Form = Start();
    QApplication::setActiveWindow(&Form);
    Press(Form, Qt::Key_O, Qt::AltModifier);
    // Shown directly, not through the list, so the highlight must follow the module shown: Sphere
    // Calculator is row 3 of the Tools list.
    Form.DisplayForm(mnSphereCalc);
    // The arrows move the highlight in the list without opening anything.
    Form.ToolsPL()->setFocus();
    Form.ToolsPL()->setCurrentRow(0);
    Press(Form, Qt::Key_M, Qt::AltModifier);
    Press(Form, Qt::Key_O, Qt::AltModifier);
    EXPECT_EQ(Form.ShownModule(), mnSphereCalc);
    ASSERT_NE(Form.ToolsPL()->currentItem(), nullptr);
    EXPECT_TRUE(Form.ToolsPL()->currentItem()->isSelected());
    EXPECT_EQ(Form.ToolsPL()->currentRow(), 3);
    // Moving the highlight by hand to row 1 opens nothing; Alt+O then restores it to row 3, the
    // tool still shown.
    Form.ToolsPL()->setCurrentRow(1);
    Press(Form, Qt::Key_O, Qt::AltModifier);
    EXPECT_EQ(Form.ToolsPL()->currentRow(), 3);
}

TEST_F(MainFormTest, InfoItemsActOnClick)
{
    WriteFile("whatsnew.txt", "Notes\n");
    TMainForm& Form = Start();
    Press(Form, Qt::Key_I, Qt::AltModifier);
    QListWidget* Info = Form.InfoPL();
    const auto Click = [&](int Row) {
        // The click lands at the centre of the item's rect in viewport coordinates, where the list
        // receives mouse input.
        QTest::mouseClick(Info->viewport(), Qt::LeftButton, {}, Info->visualItemRect(Info->item(Row)).center());
    };
    Click(1);
    EXPECT_EQ(Form.ShownModule(), mnWhatsNew);
    // Row 3 is Help: Units, which opens the units topic in the help window instead of a module.
    Click(3);
    EXPECT_EQ(HelpTopicShown(), htUnits);
    Click(0);
    EXPECT_EQ(Form.ShownModule(), mnAbout);
    // Enter on the selected item acts as a click does.
    Info->setCurrentRow(4);
    QTest::keyClick(Info, Qt::Key_Return);
    EXPECT_EQ(HelpTopicShown(), htContents);
}

TEST_F(MainFormTest, LanguageChangeUpdatesCaptionAndKeepsTheMeasurement)
{
    TMainForm& Form = Start();
    Form.MeasurementsLB()->setCurrentRow(8);
    const int Measurement = Form.MeasurementOfRow(8);
    const QStringList Before = ListTexts(Form.MeasurementsLB());

    // Language 1 gives the US English caption and converter; the row index may change as the list
    // is rebuilt, so the measurement is found again by its row.
    Preferences().Language = 1;
    Form.UpdateLanguage();
    EXPECT_EQ(Form.windowTitle(), "Mesurio Pro v9.0.6 - English (US)");
    EXPECT_EQ(DM->Converter()->Language(), elEnglishUS);
    EXPECT_EQ(Form.MeasurementsLB()->count(), 37);
    EXPECT_EQ(Form.MeasurementOfRow(Form.MeasurementsLB()->currentRow()), Measurement);

    // A number that names no language follows the desktop's (the tests' is international
    // English), and is kept as it was stored.
    Preferences().Language = 14;
    Form.UpdateLanguage();
    EXPECT_EQ(Form.windowTitle(), "Mesurio Pro v9.0.6 - English (International)");
    EXPECT_EQ(DM->Converter()->Language(), elEnglishInt);
    EXPECT_EQ(ListTexts(Form.MeasurementsLB()), Before);
    Stop();
    EXPECT_TRUE(ReadSettings().contains("Language=14\n"));
}

TEST_F(MainFormTest, MeasurementListHintAndColours)
{
    TMainForm& Form = Start();
    QListWidget* List = Form.MeasurementsLB();
    const QPoint OverRow = List->visualItemRect(List->item(2)).center();
    QTest::mouseMove(List->viewport(), OverRow);
    EXPECT_EQ(Form.MainNB()->PanelHint(npMeasurements), "Click to choose: <b>" + List->item(2)->text() + "</b>");
    // Moving the mouse below the list does not by itself leave the viewport, so a Leave event is
    // sent directly to restore the panel's own hint.
    QTest::mouseMove(List->viewport(), QPoint(5, List->viewport()->height() + 100));
    QEvent Leave(QEvent::Leave);
    QApplication::sendEvent(List->viewport(), &Leave);
    EXPECT_EQ(Form.MainNB()->PanelHint(npMeasurements), "Measurements<br>ShortCut: [Alt-M]");

    // Focused, the list takes the focus colour; left, the read-only colour.
    Form.activateWindow();
    QApplication::setActiveWindow(&Form);
    List->setFocus();
    ASSERT_TRUE(List->hasFocus());
    // The focus colour is a light yellow and, once the focus leaves, the read-only colour is a
    // light cyan, both compared exactly.
    EXPECT_EQ(List->palette().color(QPalette::Base), QColor(0xFF, 0xFF, 0xE0));
    List->clearFocus();
    EXPECT_EQ(List->palette().color(QPalette::Base), QColor(0xF0, 0xFF, 0xFF));
}

TEST_F(MainFormTest, FocusedModuleChoosesTheHelpTopic)
{
    WriteFile("whatsnew.txt", "Notes\n");
    TMainForm& Form = Start();
    QApplication::setActiveWindow(&Form);
    Press(Form, Qt::Key_F9, Qt::ShiftModifier);
    auto* Viewer = dynamic_cast<TFileViewerForm*>(Form.Module(mnWhatsNew));
    ASSERT_NE(Viewer, nullptr);
    Viewer->Viewer()->setFocus();
    // F1 opens the topic of the module holding the focus: What's New while its viewer is focused,
    // then the main window's topic after Alt+M.
    Press(Form, Qt::Key_F1);
    EXPECT_EQ(HelpTopicShown(), htWhatsNew);
    Press(Form, Qt::Key_M, Qt::AltModifier);
    Press(Form, Qt::Key_F1);
    EXPECT_EQ(HelpTopicShown(), htMainWindow);
}

}  // namespace
