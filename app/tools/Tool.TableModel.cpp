/*
 * Serves a tool table from two lists: the columns, each with a header text and an alignment, and
 * the rows of cell texts. SetRows replaces every row inside a model reset, and SetHeader changes
 * one header and signals that section. data and headerData answer only the display text and the
 * vertically centred alignment.
 */
#include "Tool.TableModel.h"

TToolTableModel::TToolTableModel(QList<TColumn> Columns, QObject* Parent)
    : QAbstractTableModel(Parent), FColumns(std::move(Columns))
{
}

void TToolTableModel::SetRows(QList<QStringList> Rows)
{
    // The reset tells attached views to drop their old indexes before the rows change.
    beginResetModel();
    FRows = std::move(Rows);
    endResetModel();
}

// An out-of-range row or column gives an empty text.
QString TToolTableModel::Cell(int Row, int Column) const { return FRows.value(Row).value(Column); }

// A flat table: no index has children.
int TToolTableModel::rowCount(const QModelIndex& Parent) const { return Parent.isValid() ? 0 : int(FRows.size()); }

int TToolTableModel::columnCount(const QModelIndex& Parent) const
{
    return Parent.isValid() ? 0 : int(FColumns.size());
}

QVariant TToolTableModel::data(const QModelIndex& Index, int Role) const
{
    if (!Index.isValid()) return {};
    switch (Role) {
        case Qt::DisplayRole:
            return Cell(Index.row(), Index.column());
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(FColumns.value(Index.column()).Alignment | Qt::AlignVCenter);
        default:
            return {};
    }
}

void TToolTableModel::SetHeader(int Column, const QString& Text)
{
    // Ignores an out-of-range column and emits nothing.
    if (Column < 0 || Column >= FColumns.size()) return;
    FColumns[Column].Header = Text;
    emit headerDataChanged(Qt::Horizontal, Column, Column);
}

QVariant TToolTableModel::headerData(int Section, Qt::Orientation Orientation, int Role) const
{
    // There are no row headers.
    if (Orientation != Qt::Horizontal) return {};
    switch (Role) {
        case Qt::DisplayRole:
            return Header(Section);
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(FColumns.value(Section).Alignment | Qt::AlignVCenter);
        default:
            return {};
    }
}

Qt::ItemFlags TToolTableModel::flags(const QModelIndex& Index) const
{
    // Selectable, never editable.
    return Index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}
