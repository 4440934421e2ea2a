// What assistive technology and keyboard users get from every window: the accessible tree (names,
// descriptions, roles) walked through Qt's accessibility interfaces, the Tab order against the
// order the controls stand in, and the navigation bar's keys while it is collapsed.

#include "AppFixture.h"
#include "calculator/Orvik.Calculator.h"
#include "conversions/Conversions.UnitGrid.h"
#include "conversions/Dlg.Comments.h"
#include "conversions/Dlg.Finder.h"
#include "conversions/Dlg.Hidden.h"
#include "conversions/Module.Conversions.h"
#include "base/Orvik.HelpViewer.h"
#include "base/Orvik.MsgDlg.h"
#include "shell/Orvik.NavBar.h"
#include "Qel.VCL.Accessible.h"
#include "Qel.VCL.Hints.h"
#include "Qel.VCL.Styles.h"

#include <QAccessible>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QHeaderView>
#include <QRegularExpression>
#include <QSet>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <functional>

namespace {

// HTML a hint is written in; "<Alt-H>" in a plain text is no tag.
const QRegularExpression Markup(
    QStringLiteral(
        "</?\\s*(b|i|u|br|p|qt|html|body|span|font|a|div|ul|ol|li|em|strong|sub|sup|tt|code|pre|h\\d)\\b[^<>]*>|"
        "&(lt|gt|amp|nbsp|quot|#\\d+);"),
    QRegularExpression::CaseInsensitiveOption);

// Prints the role's enum value in hexadecimal without a prefix, and Walk adds the "0x" itself, so
// the value 33 reads "(role 0x21)" in a fault line.
QString RoleName(QAccessible::Role R) { return QString::number(int(R), 16); }

// Walks an accessible object and its shown descendants, collecting what a listener would miss.
void Walk(QAccessibleInterface* I, const QString& Path, QStringList& Faults, int Depth = 0)
{
    // The walk stops on a null or stale interface, and it stops once it goes more than 40 levels
    // below the start, so a very deep or looping tree cannot recurse without end. An invisible
    // node is dropped together with its whole subtree, so controls on hidden pages raise no
    // faults.
    if (!I || !I->isValid() || Depth > 40) return;
    const QAccessible::State S = I->state();
    if (S.invisible) return;
    const QAccessible::Role Role = I->role();
    const QString Name = I->text(QAccessible::Name);
    const QString Value = I->text(QAccessible::Value);
    const QString Description = I->text(QAccessible::Description);
    // Each level appends " > objectName(role 0xNN) "name"" to the path it was given, so a fault
    // line names the whole chain of objects from the window down to the node at fault.
    const QString Here = Path + QStringLiteral(" > ") + (I->object() ? I->object()->objectName() : QString()) +
                         QStringLiteral("(role 0x") + RoleName(Role) + QStringLiteral(") \"") + Name +
                         QStringLiteral("\"");
    // Cells and list items are left out of the naming check below. A list item is instead checked
    // on its own for an empty name.
    const bool Cell = Role == QAccessible::Cell || Role == QAccessible::ListItem;
    QAccessibleActionInterface* Actions = I->actionInterface();
    // A node counts as a control when it can take focus or offers at least one accessible action.
    // Only enabled controls must carry a name.
    const bool Actionable = S.focusable || (Actions && !Actions->actionNames().isEmpty());
    if (Actionable && !Cell && !S.disabled) {
        // A name made only of spaces counts as missing, because of the trim.
        if (Name.trimmed().isEmpty()) Faults << Here + QStringLiteral(": no name");
        // (An item view's value is its name: only what holds a value of its own is checked.)
        else if ((I->textInterface() || I->valueInterface() || Role == QAccessible::ComboBox) && !Value.isEmpty() &&
                 Name == Value)
            Faults << Here + QStringLiteral(": named by its value");
    }
    // A list item is checked whatever its state, so an empty entry is reported even in a disabled
    // list.
    if (Role == QAccessible::ListItem && Name.trimmed().isEmpty()) Faults << Here + QStringLiteral(": empty item");
    // The pattern matches anywhere in the text, but only for the listed tag names and entities, so
    // text such as "<Alt-H>" passes while a hint that carries its HTML straight through is
    // reported.
    if (Markup.match(Name).hasMatch()) Faults << Here + QStringLiteral(": markup in the name");
    if (Markup.match(Description).hasMatch())
        Faults << Here + QStringLiteral(": markup in the description \"") + Description + QStringLiteral("\"");
    if ((Role == QAccessible::RowHeader || Role == QAccessible::ColumnHeader) && Name.isEmpty())
        Faults << Here + QStringLiteral(": empty header");
    // A cell must have a positive width and height. A column that is hidden in the view but still
    // exposed shows up here as a zero-width cell.
    if (Role == QAccessible::Cell && (I->rect().width() <= 0 || I->rect().height() <= 0))
        Faults << Here + QStringLiteral(": a cell of no size (a hidden column)");
    // Children are visited by index from 0 to childCount() - 1. Each one gets the extended path
    // and a depth one greater.
    for (int C = 0; C < I->childCount(); ++C) Walk(I->child(C), Here, Faults, Depth + 1);
}

QStringList FaultsOf(QWidget* W)
{
    QStringList Faults;
    // The path of every fault starts with the window's object name.
    Walk(QAccessible::queryAccessibleInterface(W), W->objectName(), Faults);
    return Faults;
}

// The controls Tab visits from the focused one, in order, until it comes back.
QList<QWidget*> TabCycle(QWidget* Window)
{
    QList<QWidget*> Stops;
    // The cycle starts from whatever holds focus now. With nothing focused, an empty list comes
    // back, and OrderFaults then reports nothing.
    QWidget* First = QApplication::focusWidget();
    if (!First) return Stops;
    Stops << First;
    // At most 120 Tab presses are made. The loop ends when focus comes back to the first stop,
    // stays on the same widget, is lost, or leaves the window. None of those ending widgets is
    // appended, so the list holds the stops in the order they were visited.
    for (int I = 0; I < 120; ++I) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* Now = QApplication::focusWidget();
        if (!Now || Now == First || Now == Stops.last() || !Window->isAncestorOf(Now)) break;
        Stops << Now;
    }
    return Stops;
}

QString Describe(const QWidget* W)
{
    // When no accessible name is set, the object name is used instead, so the fault text points at
    // something a maintainer can search for.
    const QString Name = W->accessibleName().isEmpty() ? W->objectName() : W->accessibleName();
    return QString::fromLatin1(W->metaObject()->className()) + QLatin1Char(' ') + Name;
}

// Tab stops out of visual order: a step back up within the same column, or back left within the
// same row (columns side by side are read one after the other). Tab goes round in a cycle that
// may start anywhere: one step back, where the cycle closes, is the way round.
QStringList OrderFaults(QWidget* Window, const QList<QWidget*>& Stops)
{
    QStringList Faults;
    QStringList Backwards;
    // Rectangles are mapped into window coordinates, so widgets under different parents are
    // compared on one plane.
    auto RectOf = [Window](const QWidget* W) { return QRect(W->mapTo(Window, QPoint(0, 0)), W->size()); };
    // Slack lets two pixels of overlap or misalignment pass before two controls count as sharing a
    // column or row, or before one counts as lying above or left of the other.
    constexpr int Slack = 2;
    for (int I = 0; I < Stops.size(); ++I) {
        const QWidget* W = Stops[I];
        const QRect R = RectOf(W);
        if (!W->isVisible() || W->visibleRegion().isEmpty() || !Window->rect().intersects(R))
            Faults << Describe(W) + QStringLiteral(": a Tab stop the user cannot see");
        // Stop 0 takes the last stop as its predecessor, so the step that closes the cycle is
        // judged like any other. With 3 stops, I = 0 gives (0 + 3 - 1) % 3 = 2.
        const QWidget* Before = Stops[(I + Stops.size() - 1) % Stops.size()];
        const QRect A = RectOf(Before);
        // This checks whether the x-ranges overlap once the slack is taken off. For example, A at
        // x 10..50 and R at x 40..90 share a column, because 10 < 88 and 40 < 48.
        const bool SameColumn = A.left() < R.right() - Slack && R.left() < A.right() - Slack;
        const bool SameRow = A.top() < R.bottom() - Slack && R.top() < A.bottom() - Slack;
        // The step is backwards when, in a shared column, the new stop ends at or above the top of
        // the previous one, or when, in a shared row, it ends at or left of the previous one's
        // left edge.
        if ((SameColumn && R.bottom() <= A.top() + Slack) || (SameRow && R.right() <= A.left() + Slack))
            Backwards << Describe(Before) + QStringLiteral(" then ") + Describe(W) + QStringLiteral(": backwards");
    }
    // A single backward step is expected where the cycle wraps from the last control back to the
    // first. Only when there are two or more are all of them reported.
    if (Backwards.size() > 1) Faults += Backwards;
    return Faults;
}

class AccessibilityTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        InstallQelStyle();  // as the program does first thing
    }
    void TearDown() override
    {
        delete HelpForm();
        AppFixture::TearDown();
    }

    // A window of the table: shown, active, with its first control focused.
    struct TWindow {
        // Used in SCOPED_TRACE, so a failure names the window it happened in.
        const char* Name;
        // Returns the shown window, or null when the main window never gets exposed. The tests
        // then fail that entry with ASSERT_NE.
        std::function<QWidget*(AccessibilityTest&)> Open;
    };

    QWidget* MainWith(int Module)
    {
        // Reuses the fixture's main form if one is running and starts it otherwise, so every
        // module entry in the table shares one main window across the loop.
        TMainForm& F = Form ? *Form : Start();
        if (!QTest::qWaitForWindowExposed(&F)) return nullptr;
        // The module is switched only after the window is exposed.
        F.DisplayForm(Module);
        return &F;
    }

    template <typename T, typename... Args>
    QWidget* Own(Args&&... A)
    {
        // Assigning destroys any previous dialog, so at most one owned dialog exists at a time.
        Dialog = std::make_unique<T>(std::forward<Args>(A)...);
        Dialog->show();
        return Dialog.get();
    }

    static const std::vector<TWindow>& Windows()
    {
        // The list is built once, on the first call. Main-window entries only switch modules on
        // the shared form, while the other entries construct a dialog that Dialog keeps alive.
        static const std::vector<TWindow> List = {
            {"conversions", [](AccessibilityTest& T) { return T.MainWith(mnConversions); }},
            {"wire gauges", [](AccessibilityTest& T) { return T.MainWith(mnAWG); }},
            {"metric prefixes", [](AccessibilityTest& T) { return T.MainWith(mnMetricPrefixes); }},
            {"circle", [](AccessibilityTest& T) { return T.MainWith(mnCircleCalc); }},
            {"sphere", [](AccessibilityTest& T) { return T.MainWith(mnSphereCalc); }},
            {"interface preferences", [](AccessibilityTest& T) { return T.MainWith(mnPrefUI); }},
            {"tool tip preferences", [](AccessibilityTest& T) { return T.MainWith(mnPrefHints); }},
            {"printing preferences", [](AccessibilityTest& T) { return T.MainWith(mnPrefPrinting); }},
            {"update preferences", [](AccessibilityTest& T) { return T.MainWith(mnPrefUpdates); }},
            {"about", [](AccessibilityTest& T) { return T.MainWith(mnAbout); }},
            {"what's new", [](AccessibilityTest& T) { return T.MainWith(mnWhatsNew); }},
            {"calculator", [](AccessibilityTest& T) { return T.Own<TCalculatorForm>(*T.DM); }},
            {"comments", [](AccessibilityTest& T) { return T.Own<TCommentForm>(); }},
            {"hidden units", [](AccessibilityTest& T) { return T.Own<THiddenForm>(*T.DM, ectDistance); }},
            {"finder", [](AccessibilityTest& T) { return T.Own<TFinderForm>(*T.DM); }},
            {"message",
             [](AccessibilityTest& T) {
                 // The body carries a bold tag, so the walk checks that the markup reaches neither
                 // an accessible name nor a description.
                 return T.Own<TMsgForm>(mkWarning, QStringLiteral("Warning"), QStringLiteral("Cannot <b>hide</b> it."));
             }},
            {"help", [](AccessibilityTest& T) { return T.Own<THelpForm>(); }},
        };
        return List;
    }

    // Owns the dialog currently open. It is reset after each window and otherwise destroyed with
    // the fixture.
    std::unique_ptr<QWidget> Dialog;
};

TEST_F(AccessibilityTest, EveryControlHasAPlainNameAndRole)
{
    for (const TWindow& W : Windows()) {
        SCOPED_TRACE(W.Name);
        QWidget* Window = W.Open(*this);
        ASSERT_NE(Window, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Window));
        const QStringList Faults = FaultsOf(Window);
        EXPECT_TRUE(Faults.isEmpty()) << Faults.join(QLatin1Char('\n')).toStdString();
        QAccessibleInterface* Top = QAccessible::queryAccessibleInterface(Window);
        // A dialog is a dialog; the main window and the help window are frames.
        EXPECT_EQ(Top->role(), qobject_cast<QDialog*>(Window) ? QAccessible::Dialog : QAccessible::Window);
        // Closes the owned dialog before the next entry opens. For main-window entries it already
        // holds nothing.
        Dialog.reset();
    }
}

TEST_F(AccessibilityTest, GridsExposeTheirShownCellsOnly)
{
    // The unit grids hide both headers and the unit-number column; the tools' tables show their
    // column header and hide the row header.
    struct Case {
        const char* Name;
        int Module;
        const char* Grid;
        const char* Spoken;
        int Columns;
        int HeaderRows;
    };
    // A Columns value of -1 leaves the count of shown columns unchecked. HeaderRows is 1 when the
    // table exposes a row of column headers and 0 when it exposes none.
    const Case Cases[] = {
        {"unit grid", mnConversions, "FromGrid", "From units", 2, 0},
        {"wire gauges", mnAWG, "AWGGrid", "American Wire Gauges", -1, 1},
        {"metric prefixes", mnMetricPrefixes, "PrefixGrid", "Metric Prefixes", -1, 1},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        ASSERT_NE(MainWith(C.Module), nullptr);
        auto* Grid = Form->findChild<QTableView*>(QLatin1String(C.Grid));
        ASSERT_NE(Grid, nullptr);
        QAccessibleInterface* Table = QAccessible::queryAccessibleInterface(Grid);
        ASSERT_EQ(Table->role(), QAccessible::Table);
        EXPECT_EQ(Table->text(QAccessible::Name), QLatin1String(C.Spoken));
        QAccessibleTableInterface* T = Table->tableInterface();
        ASSERT_NE(T, nullptr);
        const QAbstractItemModel* M = Grid->model();
        QList<int> Shown;  // logical columns, in the order they stand
        // The loop walks visual positions and maps each one to its logical column, so Shown
        // follows the on-screen order even after columns are moved, and hidden columns are
        // skipped.
        for (int V = 0; V < M->columnCount(); ++V)
            if (const int L = Grid->horizontalHeader()->logicalIndex(V); !Grid->isColumnHidden(L)) Shown << L;
        if (C.Columns >= 0) EXPECT_EQ(Shown.size(), C.Columns);
        const int Rows = M->rowCount();
        const int Columns = int(Shown.size());
        // Row 1 is used below, so the model needs at least two rows.
        ASSERT_GT(Rows, 1);
        EXPECT_EQ(T->rowCount(), Rows);
        EXPECT_EQ(T->columnCount(), Columns);
        // The header cells first, then the cells row by row: no row header, no hidden column.
        ASSERT_EQ(Table->childCount(), (C.HeaderRows + Rows) * Columns);
        for (int I = 0; I < Table->childCount(); ++I) {
            QAccessibleInterface* Child = Table->child(I);
            ASSERT_NE(Child, nullptr) << I;
            // Children with index below HeaderRows * Columns are header cells, and all the rest
            // are body cells.
            EXPECT_EQ(Child->role(), I < C.HeaderRows * Columns ? QAccessible::ColumnHeader : QAccessible::Cell) << I;
            EXPECT_EQ(Table->indexOfChild(Child), I);
            EXPECT_GT(Child->rect().width(), 0) << I;
        }
        for (int Column = 0; Column < Columns; ++Column) {
            // cellAt takes the visible column number, while the model is read through the logical
            // column stored in Shown.
            QAccessibleInterface* Cell = T->cellAt(1, Column);
            ASSERT_NE(Cell, nullptr);
            EXPECT_EQ(Cell->text(QAccessible::Name), M->index(1, Shown[Column]).data().toString());
            EXPECT_EQ(T->columnDescription(Column), M->headerData(Shown[Column], Qt::Horizontal).toString());
            const QList<QAccessibleInterface*> Headers = Cell->tableCellInterface()->columnHeaderCells();
            if (C.HeaderRows == 0) {
                EXPECT_TRUE(Headers.isEmpty());
                continue;
            }
            ASSERT_EQ(Headers.size(), 1);
            // A column's header cell must be the very interface the table returns as its child at
            // that column index, because the header cells come first.
            EXPECT_EQ(Headers[0], Table->child(Column));
            EXPECT_EQ(Headers[0]->text(QAccessible::Name), M->headerData(Shown[Column], Qt::Horizontal).toString());
        }
        // A cell knows its place, its table and whether it is selected; the grid's focus event
        // names the current cell by the same numbering.
        Grid->setFocus();
        // Selecting with Rows marks the whole of row 1 as selected. The checks that follow look at
        // its first shown column.
        Grid->selectionModel()->setCurrentIndex(M->index(1, Shown[0]),
                                                QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        QAccessibleInterface* First = T->cellAt(1, 0);
        EXPECT_TRUE(First->state().selected);
        EXPECT_EQ(T->selectedRows(), QList<int>({1}));
        EXPECT_EQ(First->tableCellInterface()->rowIndex(), 1);
        EXPECT_EQ(First->tableCellInterface()->table(), Table);
        // Before the current cell come the header cells and all of row 0. With one header row and
        // 3 columns that is (1 + 1) * 3 = 6.
        EXPECT_EQ(GridAccessibleChild(Grid, Grid->currentIndex()), (C.HeaderRows + 1) * Columns);
        EXPECT_EQ(Table->child(GridAccessibleChild(Grid, Grid->currentIndex())), First);
        EXPECT_EQ(Table->focusChild(), First);
        // A column hidden later leaves the table too.
        const int Last = Shown.last();
        // Hiding the last shown column shortens every row, so the same cell's child number drops
        // to (HeaderRows + 1) * (Columns - 1). The column is shown again afterwards, leaving the
        // grid as it was.
        Grid->setColumnHidden(Last, true);
        EXPECT_EQ(T->columnCount(), Columns - 1);
        EXPECT_EQ(GridAccessibleChild(Grid, Grid->currentIndex()), (C.HeaderRows + 1) * (Columns - 1));
        EXPECT_EQ(Table->child(GridAccessibleChild(Grid, Grid->currentIndex())), First);
        Grid->setColumnHidden(Last, false);
    }
}

TEST_F(AccessibilityTest, ButtonPicturesFollowAStyleAppliedLater)
{
    ASSERT_NE(MainWith(mnConversions), nullptr);
    // The style in force is saved here and put back at the end of the test.
    const TTMSStyle Before = AppliedTMSStyle();
    const QList<QToolButton*> Buttons = Form->findChildren<QToolButton*>(QRegularExpression(
        QStringLiteral("^(Calc|Swap|ResetScale|UnitHelp|From(SI|Hide|Search)|To(SI|Hide|Search))Btn$")));
    // Ten names match: Calc, Swap, ResetScale and UnitHelp, plus SI, Hide and Search on each of
    // the From and To sides.
    ASSERT_EQ(Buttons.size(), 10);
    // A light and a dark button text, each in turn after the module was made.
    for (const TTMSStyle Style : {tsOffice2010Black, tsOffice2010Blue}) {
        SCOPED_TRACE(int(Style));
        ApplyTMSStyle(Style);
        for (QToolButton* B : Buttons) {
            SCOPED_TRACE(B->objectName().toStdString());
            // The text colour is read after the style is applied, so it reflects the new palette.
            const QColor Ink = B->palette().color(QPalette::ButtonText);
            // The picture's solid pixels are its strokes, all in the button text colour.
            const QImage Picture = B->icon().pixmap(32).toImage().convertToFormat(QImage::Format_ARGB32);
            int Solid = 0;
            QSet<QRgb> Others;
            for (int Y = 0; Y < Picture.height(); ++Y)
                for (int X = 0; X < Picture.width(); ++X) {
                    const QRgb P = Picture.pixel(X, Y);
                    // Only fully opaque pixels are compared. Antialiased edges blend with the
                    // background and are skipped.
                    if (qAlpha(P) < 255) continue;
                    ++Solid;
                    // The mask drops alpha, so only RGB is compared. Each offending colour is
                    // stored once.
                    if ((P & 0xFFFFFF) != (Ink.rgb() & 0xFFFFFF)) Others << P;
                }
            EXPECT_GT(Solid, 0);
            // The message after << is evaluated only when the expectation fails, so Others has a
            // first entry whenever it is read.
            EXPECT_TRUE(Others.isEmpty()) << "drawn in " << qPrintable(QColor(*Others.cbegin()).name())
                                          << ", the button text is " << qPrintable(Ink.name());
        }
    }
    // Restores the saved style, so later tests start from the one that was in force before.
    ApplyTMSStyle(Before);
}

TEST_F(AccessibilityTest, HiddenUnitItemsAreCheckable)
{
    THiddenForm F(*DM, ectDistance);
    F.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&F));
    QAccessibleInterface* List = QAccessible::queryAccessibleInterface(F.LB());
    // More than two items are required, so the checks below cover a real list.
    ASSERT_GT(List->childCount(), 2);
    int Checked = 0;
    for (int I = 0; I < List->childCount(); ++I) {
        const QAccessible::State S = List->child(I)->state();
        EXPECT_TRUE(S.checkable) << I;
        Checked += S.checked;
    }
    // At least one item must be left unchecked.
    EXPECT_LT(Checked, List->childCount());
}

TEST_F(AccessibilityTest, TabFollowsTheVisualOrder)
{
    for (const TWindow& W : Windows()) {
        SCOPED_TRACE(W.Name);
        QWidget* Window = W.Open(*this);
        ASSERT_NE(Window, nullptr);
        // The window has to be active before focus and Tab keys reach it.
        Window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Window));
        // If focus is outside the window, one Tab moves it in, so TabCycle has a stop to start
        // from.
        if (!QApplication::focusWidget() || !Window->isAncestorOf(QApplication::focusWidget()))
            QTest::keyClick(Window, Qt::Key_Tab);
        const QList<QWidget*> Stops = TabCycle(Window);
        const QStringList Faults = OrderFaults(Window, Stops);
        EXPECT_TRUE(Faults.isEmpty()) << Faults.join(QLatin1Char('\n')).toStdString();
        Dialog.reset();
    }
}

TEST_F(AccessibilityTest, CollapsedBarOpensForThePanelKeys)
{
    TMainForm& F = Start();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&F));
    struct Case {
        Qt::Key Key;
        QListWidget* List;
    };
    for (const Case& C : {Case{Qt::Key_M, F.MeasurementsLB()}, Case{Qt::Key_O, F.ToolsPL()},
                          Case{Qt::Key_S, F.SetupPL()}, Case{Qt::Key_I, F.InfoPL()}}) {
        SCOPED_TRACE(C.List->objectName().toStdString());
        // The bar is collapsed before each key, so every case starts from the collapsed state.
        F.MainNB()->SetCollapsed(true);
        // The Alt key goes to whatever holds focus in the form, or to the form itself when nothing
        // does.
        QTest::keyClick(F.focusWidget() ? F.focusWidget() : &F, C.Key, Qt::AltModifier);
        EXPECT_FALSE(F.MainNB()->Collapsed());
        EXPECT_TRUE(C.List->isVisible());
        EXPECT_TRUE(C.List->hasFocus());
    }
    // The arrow that collapses the bar is a named Tab stop.
    auto* Arrow = F.MainNB()->findChild<QToolButton*>(QStringLiteral("NavBarCollapseBtn"));
    ASSERT_NE(Arrow, nullptr);
    EXPECT_TRUE(Arrow->focusPolicy() & Qt::TabFocus);
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(Arrow)->text(QAccessible::Name).isEmpty());
    // So are the four panel buttons, besides their Alt keys.
    const QList<QWidget*> Stops = TabCycle(&F);
    // Indexes 0 to 3 are the four large panel buttons.
    for (int I = 0; I < 4; ++I) {
        QToolButton* Panel = F.MainNB()->LargeButton(I);
        ASSERT_NE(Panel, nullptr);
        SCOPED_TRACE(Panel->text().toStdString());
        EXPECT_TRUE(Stops.contains(Panel));
        EXPECT_FALSE(QAccessible::queryAccessibleInterface(Panel)->text(QAccessible::Name).isEmpty());
    }
}

}  // namespace
