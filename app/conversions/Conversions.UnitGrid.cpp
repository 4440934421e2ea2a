/*
 * Holds unit rows (name, abbreviation, unit number) sorted by name in a table model, and shows
 * them in a headerless view where one row at a time can be selected. A separate list of value
 * strings is matched to the rows by position. Fill and Clear reset the whole model, while
 * SetValues refreshes only the value column. The view starts with the ID and value columns hidden;
 * SetColumnWidths shows the abbreviation and value columns only for positive widths. FindNext
 * searches cell text column by column.
 */
#include "Conversions.UnitGrid.h"

#include <QCoreApplication>
#include <QFont>
#include <QHeaderView>

#include <algorithm>

// Abbreviations pair with names by position, and a name past the end of Abbrevs gets an empty one.
// stable_sort keeps names that are equal ignoring case in their given order. The values are
// cleared, so the value column stays empty until SetValues.
void TUnitGridModel::Fill(const TQelUnitList& Names, const TQelUnitList& Abbrevs, const QString& SIUnit)
{
    beginResetModel();
    FSIUnit = SIUnit;
    FRows.clear();
    FValues.clear();
    FRows.reserve(Names.size());
    for (qsizetype I = 0; I < Names.size(); ++I)
        FRows.append({Names[I].Text, I < Abbrevs.size() ? Abbrevs[I].Text : QString(), Names[I].Index});
    std::stable_sort(FRows.begin(), FRows.end(), [](const TUnitGridRow& A, const TUnitGridRow& B) {
        return QString::compare(A.Name, B.Name, Qt::CaseInsensitive) < 0;
    });
    endResetModel();
}

void TUnitGridModel::Clear()
{
    beginResetModel();
    FRows.clear();
    FValues.clear();
    FSIUnit.clear();
    endResetModel();
}

// Value R is shown in row R of the sorted order. The early return skips a needless signal when
// both lists are empty, and dataChanged covers only the value column.
void TUnitGridModel::SetValues(QStringList Values)
{
    if (Values.isEmpty() && FValues.isEmpty()) return;
    FValues = std::move(Values);
    if (!FRows.isEmpty()) emit dataChanged(index(0, ugcValue), index(int(FRows.size()) - 1, ugcValue));
}

// Linear scan that returns the first row holding the unit number, or -1 when no row has it.
int TUnitGridModel::RowOfUnit(int UnitNo) const
{
    for (int R = 0; R < FRows.size(); ++R)
        if (FRows[R].UnitNo == UnitNo) return R;
    return -1;
}

QString TUnitGridModel::CellText(int Column, int R) const
{
    if (R < 0 || R >= FRows.size()) return {};
    switch (Column) {
        case ugcName:
            return FRows[R].Name;
        case ugcAbbrev:
            return FRows[R].Abbrev;
        case ugcID:
            return QString::number(FRows[R].UnitNo);
        case ugcValue:
            return R < FValues.size() ? FValues[R] : QString();
        default:
            return {};
    }
}

bool TUnitGridModel::FindNext(const QString& Text, int& Column, int& R) const
{
    const int Rows = int(FRows.size());
    int C = Column;
    int Next = R + 1;
    if (C < 0 || R < 0) {
        C = ugcName;
        Next = 0;
    }
    for (; C < ugcValue; ++C, Next = 0) {
        for (int I = Next; I < Rows; ++I) {
            if (CellText(C, I).contains(Text, Qt::CaseInsensitive)) {
                Column = C;
                R = I;
                return true;
            }
        }
    }
    Column = -1;
    R = -1;
    return false;
}

int TUnitGridModel::rowCount(const QModelIndex& Parent) const { return Parent.isValid() ? 0 : int(FRows.size()); }

int TUnitGridModel::columnCount(const QModelIndex& Parent) const { return Parent.isValid() ? 0 : UnitGridColumnCount; }

QVariant TUnitGridModel::data(const QModelIndex& Index, int Role) const
{
    if (!Index.isValid() || Index.row() >= FRows.size()) return {};
    const TUnitGridRow& Row = FRows[Index.row()];
    switch (Role) {
        case Qt::DisplayRole:
            // The ID is returned as an int rather than text; the other columns go through
            // CellText.
            return Index.column() == ugcID ? QVariant(Row.UnitNo) : QVariant(CellText(Index.column(), Index.row()));
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(
                Qt::AlignVCenter |
                (Index.column() == ugcAbbrev || Index.column() == ugcValue ? Qt::AlignRight : Qt::AlignLeft));
        case Qt::FontRole:
            // The row whose name equals the SI unit given to Fill is shown in bold.
            if (Row.Name == FSIUnit) {
                QFont F;
                F.setBold(true);
                return F;
            }
            return {};
        case Qt::ToolTipRole:
            return {};
        default:
            return {};
    }
}

QVariant TUnitGridModel::headerData(int Section, Qt::Orientation Orientation, int Role) const
{
    if (Orientation != Qt::Horizontal || Role != Qt::DisplayRole) return {};
    switch (Section) {
        case ugcName:
            return QCoreApplication::translate("TUnitGridModel", "Name");
        case ugcAbbrev:
            return QCoreApplication::translate("TUnitGridModel", "Abbrev");
        case ugcID:
            return QCoreApplication::translate("TUnitGridModel", "ID");
        case ugcValue:
            return QCoreApplication::translate("TUnitGridModel", "Value");
        default:
            return {};
    }
}

Qt::ItemFlags TUnitGridModel::flags(const QModelIndex& Index) const
{
    return Index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

QSize TUnitGrid::minimumSizeHint() const
{
    // The headers are hidden, so the height is the frames plus rows: at least one row, and
    // WantedRows rows as the preferred size.
    return {QTableView::minimumSizeHint().width(), 2 * frameWidth() + verticalHeader()->defaultSectionSize()};
}

QSize TUnitGrid::sizeHint() const
{
    return {QTableView::sizeHint().width(), 2 * frameWidth() + WantedRows * verticalHeader()->defaultSectionSize()};
}

TUnitGrid::TUnitGrid(QWidget* Parent) : TQelGridView(Parent), FModel(new TUnitGridModel(this))
{
    setModel(FModel);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setShowGrid(true);
    horizontalHeader()->setMinimumSectionSize(0);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setColumnWidth(ugcName, 200);
    setColumnWidth(ugcAbbrev, 50);
    setColumnHidden(ugcID, true);
    setColumnHidden(ugcValue, true);
    // Fires on any change of the current row, whether from mouse, keyboard or SelectRow.
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { emit SelectionChanged(); });
}

int TUnitGrid::SelectedRow() const
{
    const QModelIndex I = selectionModel()->currentIndex();
    return I.isValid() ? I.row() : -1;
}

// An out-of-range row is ignored. ClearAndSelect with Rows selects the whole row and moves the
// current index, which emits SelectionChanged.
void TUnitGrid::SelectRow(int R)
{
    if (R < 0 || R >= FModel->rowCount()) return;
    const QModelIndex I = FModel->index(R, ugcName);
    selectionModel()->setCurrentIndex(I, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

int TUnitGrid::SelectedUnit() const
{
    const int R = SelectedRow();
    return R >= 0 ? FModel->Row(R).UnitNo : -1;
}

// Counts whole rows only: a 95 px viewport with 20 px rows gives 4. The zero check avoids dividing
// by zero.
int TUnitGrid::VisibleRowCount() const
{
    const int H = verticalHeader()->defaultSectionSize();
    return H > 0 ? viewport()->height() / H : 0;
}

// A negative width is treated as 0. A width of 0 or less hides the abbreviation or value column,
// but the name column is never hidden.
void TUnitGrid::SetColumnWidths(int NameWidth, int AbbrevWidth, int ValueWidth)
{
    setColumnWidth(ugcName, std::max(0, NameWidth));
    setColumnWidth(ugcAbbrev, std::max(0, AbbrevWidth));
    setColumnHidden(ugcAbbrev, AbbrevWidth <= 0);
    setColumnWidth(ugcValue, std::max(0, ValueWidth));
    setColumnHidden(ugcValue, ValueWidth <= 0);
}
