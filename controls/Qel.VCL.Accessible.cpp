/*
 * Adjusts what Qt's accessibility layer reports for the program's widgets. An application-wide
 * event filter copies each widget's tool tip, as plain text, into its accessible description, and
 * a factory supplies combo boxes named by their label and top-level widgets with the window role.
 * For grids, the first TQelGridView registers a factory that builds a TAccessibleGrid. Its
 * children are a header row followed by data rows over the shown columns only, with header and
 * cell interfaces made on demand and cached by row and column. The view's focus and selection
 * overrides number cells with GridAccessibleChild, which uses the same arithmetic as the grid's
 * child(), so the two must change together.
 */
#include "Qel.VCL.Accessible.h"

#include "Qel.VCL.Layouts.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QHash>
#include <QHeaderView>
#include <QLineEdit>
#include <QPointer>
#include <QTableView>
#include <QTextDocumentFragment>
#include <QWidget>

#include <algorithm>

namespace {

// The description this filter gave a widget; one set by the program itself is never replaced.
const char* const HintDescription = "qelHintDescription";

// Keeps every widget's accessible description the plain text of its hint, as the hint changes.
class TDescriptionFilter : public QObject {
public:
    using QObject::QObject;

    // Installed on the application, so it sees every event of every object. It acts only on a
    // tool-tip change or on polishing, and it never consumes the event: returning false keeps
    // normal delivery.
    bool eventFilter(QObject* Object, QEvent* Event) override
    {
        const QEvent::Type T = Event->type();
        if (T == QEvent::ToolTipChange || T == QEvent::Polish)
            if (auto* W = qobject_cast<QWidget*>(Object)) Describe(W);
        return false;
    }

    // The property records what this filter last wrote, so a description that differs from it came
    // from elsewhere. Example: a widget with no description and the hint "<b>Clears</b> all." gets
    // "Clears all." and the matching property. A later hint change is followed, because Own still
    // equals the recorded value. Once the program sets its own description, Own no longer matches
    // and the filter leaves the widget alone.
    static void Describe(QWidget* W)
    {
        const QString Own = W->accessibleDescription();
        const QVariant Given = W->property(HintDescription);
        // Goes on only when there is no description yet, or when the description is still the one
        // this filter recorded.
        if (!Own.isEmpty() && (!Given.isValid() || Given.toString() != Own)) return;
        const QString Plain = HintToPlainText(W->toolTip());
        // Skips the write when the text is unchanged, so polishing a widget again does not set the
        // same description a second time.
        if (Plain == Own) return;
        W->setAccessibleDescription(Plain);
        W->setProperty(HintDescription, Plain);
    }
};

// Guarded pointer: it turns null if the filter is deleted, and a non-null value is what makes a
// second InstallQelAccessibility call return early.
QPointer<TDescriptionFilter> Filter;

// A combo box named by its label: Qt on Linux gives a combo box its current value as its name
// (expecting the screen reader to follow the label relation), so a listener heard "Azure" for the
// Read Only Colour box. Otherwise as Qt's own: the popup list and the editor as children.
class TAccessibleComboBox : public QAccessibleWidget {
public:
    // Only QelAccessible constructs this, and it passes a QComboBox, so the static_cast in Box()
    // is sound.
    explicit TAccessibleComboBox(QComboBox* Box) : QAccessibleWidget(Box, QAccessible::ComboBox) {}

    QComboBox* Box() const { return static_cast<QComboBox*>(object()); }

    // Child 0 is the popup list view and child 1 is the line edit, which exists only while the box
    // is editable; child() and indexOfChild() keep the same numbering.
    int childCount() const override { return Box()->isEditable() ? 2 : 1; }
    QAccessibleInterface* child(int I) const override
    {
        if (I == 0) return QAccessible::queryAccessibleInterface(Box()->view());
        if (I == 1 && Box()->isEditable()) return QAccessible::queryAccessibleInterface(Box()->lineEdit());
        return nullptr;
    }
    int indexOfChild(const QAccessibleInterface* Child) const override
    {
        if (!Child) return -1;
        if (Child->object() == Box()->view()) return 0;
        if (Box()->isEditable() && Child->object() == Box()->lineEdit()) return 1;
        return -1;
    }
    // An editable box reports its editor as the focused child; a non-editable box has no focused
    // child.
    QAccessibleInterface* focusChild() const override { return Box()->isEditable() ? child(1) : nullptr; }

    QString text(QAccessible::Text T) const override
    {
        // For an editable box the value is the editor's text, which may be typed text not in the
        // list; otherwise it is the current item's text.
        if (T == QAccessible::Value) return Box()->isEditable() ? Box()->lineEdit()->text() : Box()->currentText();
        return QAccessibleWidget::text(T);  // the name: the accessible name, else the label's text
    }

    QStringList actionNames() const override
    {
        // Adds the two actions after the base class's, and doAction() treats both of them the same
        // way.
        return QAccessibleWidget::actionNames() << showMenuAction() << pressAction();
    }
    void doAction(const QString& Action) override
    {
        // Both actions toggle the popup, hiding it while the list is visible and showing it
        // otherwise; any other action goes to the base class.
        if (Action != showMenuAction() && Action != pressAction()) return QAccessibleWidget::doAction(Action);
        if (Box()->view()->isVisible())
            Box()->hidePopup();
        else
            Box()->showPopup();
    }
};

// Matches exact class names only. Returning nullptr leaves the object to the other installed
// factories or to Qt's own interface.
QAccessibleInterface* QelAccessible(const QString& ClassName, QObject* Object)
{
    if (ClassName == QLatin1String("QComboBox"))
        if (auto* Box = qobject_cast<QComboBox*>(Object)) return new TAccessibleComboBox(Box);
    // A window of our own (the main window, the help window) is a frame, as a main window is: Qt
    // would call a plain top-level widget a filler.
    if (ClassName == QLatin1String("QWidget"))
        if (auto* W = qobject_cast<QWidget*>(Object); W && W->windowType() == Qt::Window)
            return new QAccessibleWidget(W, QAccessible::Window);
    return nullptr;
}

}  // namespace

QString HintToPlainText(const QString& Hint)
{
    // An empty hint gives an empty description.
    if (Hint.isEmpty()) return {};
    // Text with no '<' and no '&' cannot hold markup or entities, so it is returned as is without
    // an HTML parse. For example, "Save" stays "Save", while "a &amp; b" is parsed to "a & b".
    if (!Hint.contains(QLatin1Char('<')) && !Hint.contains(QLatin1Char('&'))) return Hint;
    QString Text = QTextDocumentFragment::fromHtml(Hint).toPlainText();
    // Line breaks come back as Unicode line and paragraph separators.
    Text.replace(QChar::LineSeparator, QLatin1Char('\n')).replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    // Trimming drops the leading and trailing breaks that block elements leave behind.
    return Text.trimmed();
}

void InstallQelAccessibility()
{
    auto* App = qobject_cast<QApplication*>(QCoreApplication::instance());
    // Widgets need a QApplication, and a live Filter means installation already happened.
    if (!App || Filter) return;
    // Parenting the filter to the application ties its lifetime to the application's.
    Filter = new TDescriptionFilter(App);
    App->installEventFilter(Filter);
    // The widgets made before now keep their hints: they are described at once.
    for (QWidget* W : QApplication::allWidgets()) TDescriptionFilter::Describe(W);
    QAccessible::installFactory(QelAccessible);
}

// --- Grids --------------------------------------------------------------------------------------

namespace {

// The shown columns of a view, in the order they stand.
QList<int> ShownColumns(const QTableView* View)
{
    // Sorting (visual, logical) pairs puts logical columns in screen order. Example: with three
    // columns, column 2 dragged to the front and column 1 hidden, the pairs are (1,0) and (0,2),
    // which sort to the result [2,0]. With no model the list is empty.
    QList<int> Columns;
    const QAbstractItemModel* M = View->model();
    const int Count = M ? M->columnCount(View->rootIndex()) : 0;
    QList<std::pair<int, int>> Ordered;  // visual position, logical column
    for (int C = 0; C < Count; ++C)
        if (!View->isColumnHidden(C)) Ordered.append({View->horizontalHeader()->visualIndex(C), C});
    std::sort(Ordered.begin(), Ordered.end());
    for (const auto& [Visual, Logical] : Ordered) Columns.append(Logical);
    return Columns;
}

// Gives zero without a model, so callers need no model check of their own.
int RowCount(const QTableView* View) { return View->model() ? View->model()->rowCount(View->rootIndex()) : 0; }

// The rows of header cells before the data: one while the column header shows.
int HeaderRows(const QTableView* View) { return View->horizontalHeader()->isHidden() ? 0 : 1; }

// What a grid's header cells and data cells share: a place in a column of the view, no object of
// their own, no children.
class TAccessibleGridPart : public QAccessibleInterface {
public:
    // Header and data cells are not QObjects. The view is held by a QPointer, so a part that
    // outlives its view gets no window and no parent instead of a dangling pointer.
    TAccessibleGridPart(QTableView* View, int Column) : FView(View), FColumn(Column) {}

    int Column() const { return FColumn; }

    // With no object of their own, parts are found again through the grid's cache of registered
    // ids, not by object.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return FView ? FView->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override
    {
        return FView ? QAccessible::queryAccessibleInterface(FView) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    // Cells are read-only to assistive technology; text set through this interface is ignored.
    void setText(QAccessible::Text, const QString&) override {}

protected:
    QPointer<QTableView> FView;
    int FColumn;  // logical
};

// A shown column's header as a listener meets it: the first row of the grid's cells.
class TAccessibleGridHeader : public TAccessibleGridPart {
public:
    using TAccessibleGridPart::TAccessibleGridPart;

    // A header exists only while its logical column exists and is shown and the header row is
    // shown; the other members return empty or invalid results otherwise.
    bool isValid() const override
    {
        return FView && FView->model() && FColumn < FView->model()->columnCount(FView->rootIndex()) &&
               !FView->isColumnHidden(FColumn) && HeaderRows(FView) > 0;
    }

    QString text(QAccessible::Text T) const override
    {
        if (T != QAccessible::Name || !isValid()) return {};
        return FView->model()->headerData(FColumn, Qt::Horizontal).toString();
    }

    QRect rect() const override
    {
        if (!isValid()) return {};
        const QHeaderView* Header = FView->horizontalHeader();
        // The section position is in the header viewport's coordinates. Shifting it by the
        // viewport's global origin gives screen coordinates.
        const QRect R(Header->sectionViewportPosition(FColumn), 0, Header->sectionSize(FColumn), Header->height());
        return R.translated(Header->viewport()->mapToGlobal(QPoint(0, 0)));
    }

    QAccessible::Role role() const override { return QAccessible::ColumnHeader; }

    QAccessible::State state() const override
    {
        QAccessible::State S;
        if (!isValid()) {
            S.invalid = true;
            return S;
        }
        const QHeaderView* Header = FView->horizontalHeader();
        const int X = Header->sectionViewportPosition(FColumn);
        // Offscreen when the section lies wholly left of the viewport or starts at or past its
        // width. Example: with X=-80 and size 80 the section is offscreen; with X=-79 one pixel
        // still shows.
        if (X + Header->sectionSize(FColumn) <= 0 || X >= Header->viewport()->width()) S.offscreen = true;
        return S;
    }
};

// A data cell at a model row and a logical column. It also answers as a table cell, so a screen
// reader can ask for its position and its header.
class TAccessibleGridCell : public TAccessibleGridPart, public QAccessibleTableCellInterface {
public:
    TAccessibleGridCell(QTableView* View, int Row, int Column) : TAccessibleGridPart(View, Column), FRow(Row) {}

    // Rebuilt from row and column on each call, so it follows model changes and refers to whatever
    // item now stands at that place.
    QModelIndex Index() const
    {
        if (!FView || !FView->model()) return {};
        return FView->model()->index(FRow, FColumn, FView->rootIndex());
    }

    bool isValid() const override { return Index().isValid() && !FView->isColumnHidden(FColumn); }

    QString text(QAccessible::Text T) const override
    {
        const QModelIndex I = Index();
        switch (T) {
            case QAccessible::Name: {
                const QString Own = I.data(Qt::AccessibleTextRole).toString();
                // The model's own accessible text wins; the displayed text is used only when that
                // is empty.
                return Own.isEmpty() ? I.data(Qt::DisplayRole).toString() : Own;
            }
            case QAccessible::Description:
                return I.data(Qt::AccessibleDescriptionRole).toString();
            default:
                return {};
        }
    }

    QRect rect() const override
    {
        if (!isValid()) return {};
        const QRect R = FView->visualRect(Index());
        return R.translated(FView->viewport()->mapToGlobal(QPoint(0, 0)));
    }

    QAccessible::Role role() const override { return QAccessible::Cell; }

    QAccessible::State state() const override
    {
        QAccessible::State S;
        const QModelIndex I = Index();
        if (!I.isValid()) {
            S.invalid = true;
            return S;
        }
        // visualRect is in viewport coordinates, so it is tested against the viewport's own
        // rectangle.
        if (!FView->viewport()->rect().intersects(FView->visualRect(I))) S.offscreen = true;
        const Qt::ItemFlags Flags = I.flags();
        if (!(Flags & Qt::ItemIsEnabled)) S.disabled = true;
        if (Flags & Qt::ItemIsSelectable) {
            S.selectable = true;
            S.focusable = true;
            S.selected = FView->selectionModel() && FView->selectionModel()->isSelected(I);
            if (FView->selectionMode() == QAbstractItemView::MultiSelection ||
                FView->selectionMode() == QAbstractItemView::ExtendedSelection)
                S.multiSelectable = true;
        }
        // The current cell reports focus only while the view itself has keyboard focus.
        if (FView->selectionModel() && FView->selectionModel()->currentIndex() == I) S.focused = FView->hasFocus();
        if (Flags & Qt::ItemIsUserCheckable) {
            S.checkable = true;
            S.checked = I.data(Qt::CheckStateRole).toInt() == Qt::Checked;
        }
        return S;
    }

    void* interface_cast(QAccessible::InterfaceType T) override
    {
        // Only the table-cell interface is offered; any other type gives nullptr.
        return T == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this) : nullptr;
    }

    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    // The header cell above, while the header shows: the first row of the grid's children.
    QList<QAccessibleInterface*> columnHeaderCells() const override
    {
        // Header cells are the first row of the grid's children, so child(columnIndex) is this
        // cell's header. Example: a cell in shown position 2 gets child 2.
        QAccessibleInterface* Grid = parent();
        const int Column = columnIndex();
        if (!Grid || !FView || HeaderRows(FView) == 0 || Column < 0) return {};
        QAccessibleInterface* Header = Grid->child(Column);
        return Header ? QList<QAccessibleInterface*>{Header} : QList<QAccessibleInterface*>{};
    }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    // The position among shown columns, not the logical column; a hidden column is not found,
    // which gives -1.
    int columnIndex() const override { return FView ? int(ShownColumns(FView).indexOf(FColumn)) : -1; }
    // The model row; the header row is not counted here, because the grid adds HeaderRows itself.
    int rowIndex() const override { return FRow; }
    bool isSelected() const override
    {
        return FView && FView->selectionModel() && FView->selectionModel()->isSelected(Index());
    }
    QAccessibleInterface* table() const override { return parent(); }

private:
    int FRow;
};

class TAccessibleGrid : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit TAccessibleGrid(QTableView* View) : QAccessibleWidget(View, QAccessible::Table) {}
    // Deletes the cell interfaces this grid registered, so they do not outlive it.
    ~TAccessibleGrid() override { DropCells(); }

    QTableView* View() const { return static_cast<QTableView*>(object()); }

    void* interface_cast(QAccessible::InterfaceType T) override
    {
        if (T == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(T);
    }

    int childCount() const override
    {
        // Example: header shown, 10 rows and 3 shown columns give (1 + 10) * 3 = 33 children.
        return (HeaderRows(View()) + RowCount(View())) * int(ShownColumns(View()).size());
    }

    // The header cells first (while the header shows), then the data cells, row by row.
    QAccessibleInterface* child(int I) const override
    {
        const QList<int> Columns = ShownColumns(View());
        const int Count = int(Columns.size());
        if (I < 0 || Count == 0 || I >= (HeaderRows(View()) + RowCount(View())) * Count) return nullptr;
        // I / Count is the grid row, and subtracting the header rows gives the model row, where -1
        // is the header. I % Count is the shown position, mapped to its logical column. Example
        // with shown columns [0,2,3] and a header: child 4 is model row 0, logical column 2; child
        // 1 is the header of column 2.
        return Cell(I / Count - HeaderRows(View()), Columns[I % Count]);
    }

    int indexOfChild(const QAccessibleInterface* Child) const override
    {
        // Qt keeps one interface per object, so a part of this grid returns this very interface as
        // its parent.
        if (!Child || Child->parent() != this) return -1;
        if (Child->role() == QAccessible::ColumnHeader) {
            const auto* Header = dynamic_cast<const TAccessibleGridHeader*>(Child);
            return Header ? int(ShownColumns(View()).indexOf(Header->Column())) : -1;
        }
        if (Child->role() != QAccessible::Cell) return -1;
        // The cast is needed because tableCellInterface() is not const; it does not change the
        // cell.
        auto* C = const_cast<QAccessibleInterface*>(Child)->tableCellInterface();
        if (!C) return -1;
        const int Column = C->columnIndex();
        // The same numbering as child(): header rows first, then model rows, times the shown
        // column count.
        return Column < 0 ? -1 : (HeaderRows(View()) + C->rowIndex()) * columnCount() + Column;
    }

    QAccessibleInterface* childAt(int X, int Y) const override
    {
        const QHeaderView* Header = View()->horizontalHeader();
        // The header viewport is checked first; a point over it maps to a header cell through the
        // section's logical index. Hidden sections give no cell.
        if (HeaderRows(View()) > 0) {
            const QPoint P = Header->viewport()->mapFromGlobal(QPoint(X, Y));
            if (Header->viewport()->rect().contains(P)) {
                const int Column = Header->logicalIndexAt(P);
                return Column >= 0 && !View()->isColumnHidden(Column) ? Cell(-1, Column) : nullptr;
            }
        }
        const QPoint P = View()->viewport()->mapFromGlobal(QPoint(X, Y));
        const QModelIndex I = View()->indexAt(P);
        return I.isValid() ? Cell(I.row(), I.column()) : nullptr;
    }

    QAccessibleInterface* focusChild() const override
    {
        const QModelIndex I = View()->currentIndex();
        return I.isValid() && !View()->isColumnHidden(I.column()) ? Cell(I.row(), I.column()) : nullptr;
    }

    // The table.
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    // Row is a model row and Column a shown position, so header cells cannot be reached through
    // this.
    QAccessibleInterface* cellAt(int Row, int Column) const override
    {
        const QList<int> Columns = ShownColumns(View());
        if (Row < 0 || Row >= RowCount(View()) || Column < 0 || Column >= Columns.size()) return nullptr;
        return Cell(Row, Columns[Column]);
    }
    int columnCount() const override { return int(ShownColumns(View()).size()); }
    int rowCount() const override { return RowCount(View()); }
    QString columnDescription(int Column) const override
    {
        const QList<int> Columns = ShownColumns(View());
        if (Column < 0 || Column >= Columns.size() || !View()->model()) return {};
        return View()->model()->headerData(Columns[Column], Qt::Horizontal).toString();
    }
    QString rowDescription(int) const override { return {}; }

    int selectedCellCount() const override { return int(selectedCells().size()); }
    QList<QAccessibleInterface*> selectedCells() const override
    {
        QList<QAccessibleInterface*> Cells;
        if (!View()->selectionModel()) return Cells;
        // Selected items in hidden columns are left out, because they have no accessible cell.
        for (const QModelIndex& I : View()->selectionModel()->selectedIndexes())
            if (!View()->isColumnHidden(I.column())) Cells.append(Cell(I.row(), I.column()));
        return Cells;
    }
    int selectedColumnCount() const override { return int(selectedColumns().size()); }
    int selectedRowCount() const override { return int(selectedRows().size()); }
    QList<int> selectedColumns() const override
    {
        QList<int> Result;
        for (int C = 0; C < columnCount(); ++C)
            if (isColumnSelected(C)) Result.append(C);
        return Result;
    }
    QList<int> selectedRows() const override
    {
        QList<int> Result;
        if (!View()->selectionModel()) return Result;
        // The selection model lists only rows whose every column is selected; the rows are sorted
        // ascending.
        for (const QModelIndex& I : View()->selectionModel()->selectedRows()) Result.append(I.row());
        std::sort(Result.begin(), Result.end());
        return Result;
    }
    bool isColumnSelected(int Column) const override
    {
        const QList<int> Columns = ShownColumns(View());
        return View()->selectionModel() && Column >= 0 && Column < Columns.size() &&
               View()->selectionModel()->isColumnSelected(Columns[Column], View()->rootIndex());
    }
    bool isRowSelected(int Row) const override
    {
        return View()->selectionModel() && View()->selectionModel()->isRowSelected(Row, View()->rootIndex());
    }
    bool selectRow(int Row) override
    {
        // Refuses rows out of range and views that allow no selection; otherwise the view selects
        // according to its own selection behaviour.
        if (Row < 0 || Row >= rowCount() || View()->selectionMode() == QAbstractItemView::NoSelection) return false;
        View()->selectRow(Row);
        return true;
    }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int Row) override
    {
        if (!View()->selectionModel() || Row < 0 || Row >= rowCount()) return false;
        const QModelIndex I = View()->model()->index(Row, 0, View()->rootIndex());
        // Deselect with the Rows flag on column 0 clears the whole row.
        View()->selectionModel()->select(I, QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
        return true;
    }
    bool unselectColumn(int) override { return false; }
    // After any model change the cached parts may describe other items, so all are deleted and
    // rebuilt on demand.
    void modelChange(QAccessibleTableModelChangeEvent*) override { DropCells(); }

private:
    // The cell of a row and a logical column; row -1 is the column header.
    QAccessibleInterface* Cell(int Row, int Column) const
    {
        // The row goes in the upper 32 bits and the column in the lower 32. Casting the column to
        // quint32 keeps its sign from spreading upward. Example: row 3, column 5 gives
        // 0x0000000300000005; the header of column 5 (row -1) gives 0xFFFFFFFF00000005.
        const qint64 Key = qint64(Row) << 32 | quint32(Column);
        if (const auto It = FCells.constFind(Key); It != FCells.cend())
            if (QAccessibleInterface* Known = QAccessible::accessibleInterface(*It)) return Known;
        QAccessibleInterface* New = Row < 0
                                        ? static_cast<QAccessibleInterface*>(new TAccessibleGridHeader(View(), Column))
                                        : new TAccessibleGridCell(View(), Row, Column);
        // Registration gives the part an id in Qt's registry; DropCells deletes parts through
        // these ids.
        FCells.insert(Key, QAccessible::registerAccessibleInterface(New));
        return New;
    }

    void DropCells()
    {
        for (const QAccessible::Id Id : std::as_const(FCells)) QAccessible::deleteAccessibleInterface(Id);
        FCells.clear();
    }

    // Mutable because const lookups such as child() fill the cache.
    mutable QHash<qint64, QAccessible::Id> FCells;
};

}  // namespace

QAccessibleInterface* CreateAccessibleGrid(QTableView* View) { return View ? new TAccessibleGrid(View) : nullptr; }

// Example: header shown, shown columns [0,2,3]: the index at row 1, column 2 is (1 + 1) * 3 + 1 =
// 7.
int GridAccessibleChild(const QTableView* View, const QModelIndex& Index)
{
    if (!View || !Index.isValid()) return -1;
    const QList<int> Columns = ShownColumns(View);
    const int Column = int(Columns.indexOf(Index.column()));
    return Column < 0 ? -1 : (HeaderRows(View) + Index.row()) * int(Columns.size()) + Column;
}

namespace {

QAccessibleInterface* GridViewAccessible(const QString& ClassName, QObject* Object)
{
    auto* View = ClassName == QLatin1String("TQelGridView") ? qobject_cast<QTableView*>(Object) : nullptr;
    return View ? CreateAccessibleGrid(View) : nullptr;
}

}  // namespace

TQelGridView::TQelGridView(QWidget* Parent) : QTableView(Parent)
{
    // A function-local static is initialised once, so the factory is installed only once however
    // many grid views are made.
    static const bool Installed = (QAccessible::installFactory(GridViewAccessible), true);
    Q_UNUSED(Installed);
    UseElidingCells(this);
}

void TQelGridView::currentChanged(const QModelIndex& Current, const QModelIndex& Previous)
{
    // Past the table view's own, which would number the cell with its hidden headers and columns.
    QAbstractItemView::currentChanged(Current, Previous);
    // Skips building events while no assistive technology is listening; a current cell in a hidden
    // column gets no event.
    if (!QAccessible::isActive()) return;
    const int Child = GridAccessibleChild(this, Current);
    if (Child < 0) return;
    QAccessibleEvent Event(this, QAccessible::Focus);
    Event.setChild(Child);
    QAccessible::updateAccessibility(&Event);
}

void TQelGridView::selectionChanged(const QItemSelection& Selected, const QItemSelection& Deselected)
{
    QAbstractItemView::selectionChanged(Selected, Deselected);
    if (!QAccessible::isActive()) return;
    // For each list, at most one event is sent: the first item in a shown column stands for the
    // change.
    for (const auto& [Indexes, Type] : {std::pair{Selected.indexes(), QAccessible::SelectionAdd},
                                        std::pair{Deselected.indexes(), QAccessible::SelectionRemove}}) {
        for (const QModelIndex& I : Indexes) {
            const int Child = GridAccessibleChild(this, I);
            if (Child < 0) continue;
            QAccessibleEvent Event(this, Type);
            Event.setChild(Child);
            QAccessible::updateAccessibility(&Event);
            break;  // one cell stands for the row, as Qt's view does it
        }
    }
}
