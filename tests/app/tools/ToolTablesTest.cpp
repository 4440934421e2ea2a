// The two table tools in the main window: the wire gauges computed under the program's own
// number format, Hide MCM kept across runs, the column widths, the copied rows, and the prefixes
// with their micro sign; both reached from the Tools list by the keyboard.

#include "AppFixture.h"
#include "base/General.Language.h"
#include "base/Orvik.HelpViewer.h"
#include "tools/Module.AWG.h"
#include "tools/Module.CircleCalc.h"
#include "tools/Module.MetricPrefixes.h"
#include "tools/Module.SphereCalc.h"
#include "tools/Tool.TableModel.h"

#include <QClipboard>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QTableView>
#include <QTest>
#include <QToolButton>

namespace {

// Sends the key to whichever widget has the focus in any window, such as a tool's grid or button,
// and to the main form only when nothing has it, for instance before the window is active.
void Press(TMainForm& Form, Qt::Key Key, Qt::KeyboardModifiers Mods = Qt::NoModifier)
{
    QWidget* Target = QApplication::focusWidget() ? QApplication::focusWidget() : &Form;
    QTest::keyClick(Target, Key, Mods);
}

// Collects one row's cell texts in column order, so a whole row can be compared with a string
// list.
QStringList RowTexts(const TToolTableModel* Model, int Row)
{
    QStringList Texts;
    for (int C = 0; C < Model->columnCount(); ++C) Texts << Model->Cell(Row, C);
    return Texts;
}

// Scans column 0 from the top for an exact match and gives the first such row, or -1 when no row
// has that label; callers assert the row is not negative before using it.
int RowOf(const TToolTableModel* Model, const QString& Label)
{
    for (int R = 0; R < Model->rowCount(); ++R)
        if (Model->Cell(R, 0) == Label) return R;
    return -1;
}

// Drives the wire gauge and prefix tools through the main window and checks their tables,
// settings, clipboard output, focus, help topics and translated texts.
class ToolTablesTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        // Emptied before each test, so a text copied by an earlier test cannot make a clipboard
        // comparison pass.
        QApplication::clipboard()->clear();
    }
    // The program started and its window active, so focus changes arrive.
    void StartActive()
    {
        Start();
        QApplication::setActiveWindow(Form.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
    }
    // The dynamic_cast gives null when the shown form is not of the expected type, which the tests
    // catch with ASSERT_NE before using the form.
    TAWGForm* ShowAWG() { return dynamic_cast<TAWGForm*>(Form->DisplayForm(mnAWG)); }
    TPrefixForm* ShowPrefixes() { return dynamic_cast<TPrefixForm*>(Form->DisplayForm(mnMetricPrefixes)); }
};

// The decimals differ from row to row: 4 for the MCM rows, 6 for 0000 and 10, 8 for the thinnest
// gauges. Worked number: 1000 MCM is a 1 inch wire, 1000 mils across, so 1000² = 1,000,000
// circular mils and π/4 ≈ 0.7854 sq in.
TEST_F(ToolTablesTest, GaugeRowsUnderTheProgramsNumberFormat)
{
    Start();
    TAWGForm* AWG = ShowAWG();
    ASSERT_NE(AWG, nullptr);
    EXPECT_EQ(AWG->HeaderLbl()->text(), "American Wire Gauges");
    const TToolTableModel* M = AWG->Model();
    QStringList Headers;
    for (int C = 0; C < M->columnCount(); ++C) Headers << M->Header(C);
    EXPECT_EQ(Headers, QStringList({"AWG", "Dia mm", "Dia Inches", "C/S Area sq mm", "C/S Area sq in", "C/S Area CM"}));
    // Masking with AlignHorizontal_Mask drops the vertical bits, so only the horizontal alignment
    // is compared: centred for the label column, right-aligned for the numbers.
    EXPECT_EQ(M->data(M->index(0, 0), Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignHorizontal_Mask,
              Qt::AlignHCenter);
    EXPECT_EQ(M->data(M->index(0, 3), Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignHorizontal_Mask,
              Qt::AlignRight);

    struct Case {
        const char* Label;
        QStringList Cells;  // columns 1 to 5
    };
    const Case Cases[] = {
        {"1000 MCM", {"25.4000", "1.0000", "506.7075", "0.7854", "1,000,000.00"}},
        {"250 MCM", {"12.7000", "0.5000", "126.6769", "0.1963", "250,000.00"}},
        {"0000 (4/0)", {"11.684000", "0.460000", "107.219303", "0.166190", "211,600.00"}},
        {"10", {"2.588187", "0.101897", "5.261155", "0.008155", "10,383.02"}},
        {"21", {"0.72294745", "0.02846250", "0.41049072", "0.00063626", "810.1138"}},
        {"36", {"0.12700000", "0.00500000", "0.01266769", "0.00001963", "25.0000"}},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Label);
        const int Row = RowOf(M, QString::fromLatin1(C.Label));
        ASSERT_GE(Row, 0);
        // mid(1) drops the label column, so the expected cells line up with columns 1 to 5.
        EXPECT_EQ(RowTexts(M, Row).mid(1), C.Cells);
    }
}

TEST_F(ToolTablesTest, HideMCMFlipsTheRowsAndIsKeptForTheNextRun)
{
    Start();
    TAWGForm* AWG = ShowAWG();
    const TToolTableModel* M = AWG->Model();
    // Row counts with the header row, as the table shows them.
    EXPECT_EQ(M->rowCount() + 1, 51);
    EXPECT_EQ(M->Cell(0, 0), "1000 MCM");
    EXPECT_EQ(M->Cell(M->rowCount() - 1, 0), "40");
    EXPECT_EQ(AWG->HideMCMBtn()->text(), "Hide MCM");
    EXPECT_EQ(AWG->AWGGrid()->currentIndex().row(), 0);

    // Alt+H presses the button.
    AWG->AWGGrid()->setFocus();
    // A row other than 0 is selected first, so the check below proves the refill moves the
    // selection back to row 0.
    AWG->AWGGrid()->selectRow(7);
    Press(*Form, Qt::Key_H, Qt::AltModifier);
    // Hiding leaves four rows fewer, 50 model rows down to 46, and the list then starts at "000000
    // (6/0)" instead of "1000 MCM".
    EXPECT_EQ(M->rowCount() + 1, 47);
    EXPECT_EQ(M->Cell(0, 0), "000000 (6/0)");
    EXPECT_EQ(AWG->HideMCMBtn()->text(), "Show MCM");
    EXPECT_EQ(AWG->FromRow(), -5);
    // The refilled grid selects its first row again.
    EXPECT_EQ(AWG->AWGGrid()->currentIndex().row(), 0);
    EXPECT_TRUE(AWG->AWGGrid()->selectionModel()->isRowSelected(0));

    // After the restart the hidden state comes back. The button is then clicked to show the rows
    // again, and after Stop the settings file is expected to hold Hide MCM=0.
    Restart();
    AWG = ShowAWG();
    EXPECT_EQ(AWG->Model()->rowCount() + 1, 47);
    EXPECT_EQ(AWG->HideMCMBtn()->text(), "Show MCM");
    AWG->HideMCMBtn()->click();
    EXPECT_EQ(AWG->Model()->rowCount() + 1, 51);
    EXPECT_EQ(AWG->HideMCMBtn()->text(), "Hide MCM");
    Stop();
    EXPECT_TRUE(ReadSettings().contains("Hide MCM=0"));
}

TEST_F(ToolTablesTest, WideWindowGivesColumnsAtMost150)
{
    Start();
    TAWGForm* AWG = ShowAWG();
    Form->resize(1800, 700);
    QApplication::processEvents();
    // 104 + 5 × 150 + 50 = 904 pixels. The tool must be wider than that, so the 150 cap, and not
    // the available space, is what limits columns 1 to 5.
    ASSERT_GT(AWG->width(), 104 + 5 * 150 + 50);
    EXPECT_EQ(AWG->AWGGrid()->columnWidth(0), 104);
    for (int C = 1; C < TAWGForm::ColumnCount; ++C) EXPECT_EQ(AWG->AWGGrid()->columnWidth(C), 150) << C;

    // A narrow window shares what is left among columns 1 to 5.
    Form->resize(800, 500);
    QApplication::processEvents();
    // At 800 pixels columns 1 to 5 share what column 0's fixed 104 leaves, which lands between 50
    // and 150.
    const int W = AWG->AWGGrid()->columnWidth(1);
    EXPECT_LT(W, 150);
    EXPECT_GT(W, 50);
    EXPECT_EQ(AWG->AWGGrid()->columnWidth(0), 104);
}

TEST_F(ToolTablesTest, CtrlCCopiesTheSelectedGaugeRow)
{
    StartActive();
    TAWGForm* AWG = ShowAWG();
    // Copy works before any click: the first row is selected.
    Press(*Form, Qt::Key_C, Qt::ControlModifier);
    // Each cell is followed by its column header, all joined by single spaces.
    EXPECT_EQ(QApplication::clipboard()->text(),
              "1000 MCM AWG 25.4000 Dia mm 1.0000 Dia Inches 506.7075 C/S Area sq mm 0.7854 C/S Area sq in "
              "1,000,000.00 C/S Area CM");
    // Pressed outside the grid, Ctrl+C leaves the focus on the Copy button.
    EXPECT_TRUE(AWG->CopyBtn()->hasFocus());

    AWG->AWGGrid()->selectRow(RowOf(AWG->Model(), "36"));
    Press(*Form, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(),
              "36 AWG 0.12700000 Dia mm 0.00500000 Dia Inches 0.01266769 C/S Area sq mm 0.00001963 C/S Area sq in "
              "25.0000 C/S Area CM");
    // From the grid, the focus comes back to it: the arrows go on moving the row.
    AWG->AWGGrid()->setFocus();
    Press(*Form, Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(AWG->AWGGrid()->hasFocus());
    Press(*Form, Qt::Key_Down);
    // Down has moved the selection from 36 to the next row, 37, so the copy follows the current
    // row.
    Press(*Form, Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(QApplication::clipboard()->text().startsWith("37 AWG "))
        << QApplication::clipboard()->text().toStdString();
    // With another modifier as well the key is not Ctrl+C.
    QApplication::clipboard()->clear();
    // The clipboard was cleared just before, so an empty text shows that Ctrl+Shift+C copied
    // nothing.
    Press(*Form, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(QApplication::clipboard()->text().isEmpty());
}

TEST_F(ToolTablesTest, PrefixTableAndItsCopiedRows)
{
    Start();
    TPrefixForm* Prefixes = ShowPrefixes();
    ASSERT_NE(Prefixes, nullptr);
    const TToolTableModel* M = Prefixes->Model();
    // Rows run from 10 ^ 24 down to 10 ^ -24: ten positive powers, a middle "0" row with empty
    // name and abbreviation, and ten negative powers.
    ASSERT_EQ(M->rowCount(), 21);
    EXPECT_EQ(RowTexts(M, 0), QStringList({"10 ^ 24", "yotta", "Y"}));
    EXPECT_EQ(RowTexts(M, 9), QStringList({"10 ^ 1", "deka / deca", "da"}));
    EXPECT_EQ(RowTexts(M, 10), QStringList({"0", "", ""}));
    EXPECT_EQ(RowTexts(M, 11), QStringList({"10 ^ -1", "deci", "d"}));
    EXPECT_EQ(RowTexts(M, 20), QStringList({"10 ^ -24", "yocto", "y"}));
    for (int C = 0; C < 3; ++C)
        EXPECT_EQ(M->data(M->index(3, C), Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignHorizontal_Mask,
                  Qt::AlignHCenter);

    const struct {
        int Row;
        const char16_t* Copied;
    } Cases[] = {
        {0, u"10 ^ 24 yotta Y"},
        {10, u"0  "},
        {13, u"10 ^ -3 milli m"},
        {14, u"10 ^ -6 micro \u03BC"},
    };
    // Row 10 copies as "0" and two spaces, because its two empty cells are still joined by spaces.
    // Row 14 carries U+03BC, the Greek small mu, which is why the expected texts are char16_t.
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Row);
        Prefixes->PrefixGrid()->selectRow(C.Row);
        Press(*Form, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(QApplication::clipboard()->text(), QString::fromUtf16(C.Copied));
    }
}

TEST_F(ToolTablesTest, ToolsListOpensEachToolFromTheKeyboard)
{
    StartActive();
    Press(*Form, Qt::Key_O, Qt::AltModifier);
    ASSERT_TRUE(Form->ToolsPL()->hasFocus());
    // The Tools panel shows the wire gauges first, its Copy button focused.
    EXPECT_EQ(Form->ShownModule(), mnAWG);
    Press(*Form, Qt::Key_Down);
    Press(*Form, Qt::Key_Return);
    EXPECT_EQ(Form->ShownModule(), mnMetricPrefixes);
    auto* Prefixes = dynamic_cast<TPrefixForm*>(Form->Module(mnMetricPrefixes));
    ASSERT_NE(Prefixes, nullptr);
    EXPECT_TRUE(Prefixes->CopyBtn()->hasFocus());
    EXPECT_EQ(Form->ToolsPL()->currentRow(), 1);

    // Tab reaches the grid, whose cells take the focus colour and give it back on leaving.
    QTableView* Grid = Prefixes->PrefixGrid();
    // Takes the pixel 3 pixels inside the top-left corner of cell (3, 0) from a grab of the
    // viewport, which is the colour the cell is drawn in.
    const auto CellColour = [Grid] {
        const QRect R = Grid->visualRect(Grid->model()->index(3, 0));
        return Grid->viewport()->grab().toImage().pixelColor(R.left() + 3, R.top() + 3);
    };
    const QColor Before = CellColour();
    Grid->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(CellColour(), QColor(0xFF, 0xFF, 0xE0));
    EXPECT_NE(CellColour(), Before);
    Prefixes->CopyBtn()->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(CellColour(), Before);

    for (int Row = 2; Row < 4; ++Row) {
        Press(*Form, Qt::Key_O, Qt::AltModifier);
        // Sets the list to the row above the target so that Down lands on Row: row 2 opens the
        // circle calculator and row 3 the sphere calculator.
        Form->ToolsPL()->setCurrentRow(Row - 1);
        Press(*Form, Qt::Key_Down);
        Press(*Form, Qt::Key_Return);
        EXPECT_EQ(Form->ShownModule(), Row == 2 ? mnCircleCalc : mnSphereCalc);
    }
}

TEST_F(ToolTablesTest, EachToolOpensItsHelpPageByF1AndItsHelpButton)
{
    StartActive();
    // Each module is paired with the help topic that F1 and its Help button must both open.
    const std::pair<int, int> Tools[] = {
        {mnAWG, 31800}, {mnMetricPrefixes, 12750}, {mnCircleCalc, 31850}, {mnSphereCalc, 31900}};
    for (const auto& [Module, Topic] : Tools) {
        SCOPED_TRACE(Module);
        EXPECT_TRUE(THelpForm::HasTopic(Topic));
        auto* Tool = dynamic_cast<TToolForm*>(Form->DisplayForm(Module));
        ASSERT_NE(Tool, nullptr);
        // The main window is activated again before each F1, since the help window may have taken
        // the activation in the previous pass.
        QApplication::setActiveWindow(Form.get());
        Press(*Form, Qt::Key_F1);
        ASSERT_NE(HelpForm(), nullptr);
        EXPECT_EQ(HelpForm()->CurrentTopic(), Topic);
        // Moving the viewer to another topic first means the check after the button click can only
        // pass if the button itself opened the tool's topic.
        HelpForm()->ShowTopic(9000);
        Tool->HelpBtn()->click();
        EXPECT_EQ(HelpForm()->CurrentTopic(), Topic);
        HelpForm()->hide();
    }
    delete HelpForm();
}

}  // namespace

TEST_F(ToolTablesTest, OpenToolsRelabelWhenTheLanguageChanges)
{
    Start();
    TAWGForm* AWG = ShowAWG();
    TPrefixForm* Prefixes = ShowPrefixes();
    auto* Sphere = dynamic_cast<TSphereCalcForm*>(Form->DisplayForm(mnSphereCalc));
    ASSERT_TRUE(AWG && Prefixes && Sphere);
    ASSERT_TRUE(InstallTranslations(elGerman));
    // The texts follow the LanguageChange event that Qt posts to every widget.
    const bool Relabelled = QTest::qWaitFor([&] { return Sphere->HeaderLbl()->text() == "Kugelrechner"; }) &&
                            QTest::qWaitFor([&] { return AWG->HeaderLbl()->text() == "Amerikanische Drahtstärken"; });
    // English is reinstalled before the assertion can end the test, so a failed wait still leaves
    // the program in English.
    InstallTranslations(elEnglishInt);
    ASSERT_TRUE(Relabelled);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Sphere->HeaderLbl()->text() == "Sphere Calculator"; }));

    // Back in English every text is the original again: headers, grid names, labels and hints.
    EXPECT_EQ(AWG->Model()->Header(1), "Dia mm");
    EXPECT_EQ(AWG->AWGGrid()->accessibleName(), "American Wire Gauges");
    EXPECT_EQ(AWG->CopyBtn()->text(), "Copy");
    EXPECT_EQ(Prefixes->Model()->Header(2), "Abbreviation");
    EXPECT_EQ(Sphere->Field("SurfaceArea")->EditLabel()->text(), "Surface Area:");
    EXPECT_EQ(Sphere->CalcBtn(0)->accessibleName(), "Calculator for Radius:");
    EXPECT_EQ(Sphere->GroupLbl()->text(), "Hemisphere");
    EXPECT_EQ(Sphere->HelpBtn()->toolTip(), "Open <b>Help.</b>");
}

TEST_F(ToolTablesTest, ToolsInGermanWhileTheLanguageIsGerman)
{
    Start();
    TAWGForm* AWG = ShowAWG();
    auto* Circle = dynamic_cast<TCircleCalcForm*>(Form->DisplayForm(mnCircleCalc));
    ASSERT_TRUE(AWG && Circle);
    ASSERT_TRUE(InstallTranslations(elGerman));
    EXPECT_TRUE(QTest::qWaitFor([&] { return Circle->HeaderLbl()->text() == "Kreisrechner"; }));
    // Every German text and the label width are read while German is installed, and compared only
    // after English is back.
    const QString Header = AWG->Model()->Header(1);
    const QString GridName = AWG->AWGGrid()->accessibleName();
    const QString Hint = AWG->HideMCMBtn()->toolTip();
    const QString Caption = Circle->Field("Area")->EditLabel()->text();
    const QString CalcName = Circle->CalcBtn(0)->accessibleName();
    const QString Incl = Circle->InclLbl()->text();
    // The width is taken before the switch, since the label may resize once the English text
    // returns.
    const int InclWidth = Circle->InclLbl()->width();
    InstallTranslations(elEnglishInt);
    EXPECT_EQ(Header, "Durchm. mm");
    EXPECT_EQ(GridName, "Amerikanische Drahtstärken");
    EXPECT_EQ(Hint, "Blendet die MCM-Werte ein oder aus.<br>Tastenkürzel: &lt;Alt-H&gt;");
    EXPECT_EQ(Caption, "Fläche:");
    EXPECT_EQ(CalcName, "Rechner für Radius:");
    EXPECT_EQ(Incl, "Mit Durchmesser");
    // The layout follows the new texts: the label is as wide as its German text.
    EXPECT_GE(InclWidth, Circle->InclLbl()->fontMetrics().horizontalAdvance(Incl));
}
