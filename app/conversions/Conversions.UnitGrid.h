#pragma once
// The From and To unit grids of the conversions module: a model of the units of one measurement
// (name, abbreviation, unit number) sorted by name without regard to case, and the view that shows
// it without a header, one whole row selected at a time.

#include "Qel.Conversion.h"
#include "Qel.VCL.Accessible.h"

#include <QAbstractTableModel>

// Columns of a unit grid. The value column (the From value in every unit) is shown in the To grid
// only while the user asks for it.
enum TUnitGridColumn : int { ugcName = 0, ugcAbbrev = 1, ugcID = 2, ugcValue = 3 };
constexpr int UnitGridColumnCount = 4;

struct TUnitGridRow {
    QString Name;
    QString Abbrev;
    int UnitNo = 0;
};

class TUnitGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    // Names and abbreviations as the converter lists them (entry i of both is the same unit); the
    // rows are sorted by name, ignoring case. The row named SIUnit is drawn bold.
    void Fill(const TQelUnitList& Names, const TQelUnitList& Abbrevs, const QString& SIUnit);
    void Clear();

    const TUnitGridRow& Row(int R) const { return FRows[R]; }
    // The value column's texts, one a row in the rows' order; an empty list empties the column.
    void SetValues(QStringList Values);
    const QStringList& Values() const { return FValues; }
    int RowOfUnit(int UnitNo) const;
    // The text of a cell as the search sees it (the unit number as plain digits).
    QString CellText(int Column, int R) const;

    // The next cell after (Column, R) whose text contains Text (ignoring case), visiting the name
    // column from the top down, then the abbreviation column, then the unit-number column (never
    // the values, which change with every keystroke). Start at
    // (-1, -1) to visit from the top of the name column. Returns false, and (-1, -1), without a hit.
    bool FindNext(const QString& Text, int& Column, int& R) const;

    int rowCount(const QModelIndex& Parent = {}) const override;
    int columnCount(const QModelIndex& Parent = {}) const override;
    QVariant data(const QModelIndex& Index, int Role) const override;
    QVariant headerData(int Section, Qt::Orientation Orientation, int Role) const override;
    Qt::ItemFlags flags(const QModelIndex& Index) const override;

private:
    QList<TUnitGridRow> FRows;
    QStringList FValues;
    QString FSIUnit;
};

// A unit grid: whole-row single selection, no headers, no horizontal scroll bar, and Qt's own
// type-to-search switched off (typed characters belong to the grid's search field). Screen readers
// read its shown cells only (no hidden unit-number column, no hidden headers).
class TUnitGrid : public TQelGridView {
    Q_OBJECT
public:
    explicit TUnitGrid(QWidget* Parent = nullptr);

    TUnitGridModel* Model() const { return FModel; }
    // The selected row, -1 without one.
    int SelectedRow() const;
    // Selects row R (clamped to nothing when out of range) and makes it current.
    void SelectRow(int R);
    // The unit number of the selected row, -1 without one.
    int SelectedUnit() const;
    // The rows that fit in the grid's client area.
    int VisibleRowCount() const;
    // Sets the name, abbreviation and value widths (a column of width 0 is hidden); the
    // unit-number column stays hidden.
    void SetColumnWidths(int NameWidth, int AbbrevWidth, int ValueWidth = 0);

    void keyboardSearch(const QString& Search) override {}
    // Short of room, the grid gives way down to one row (and the rest of the window stays whole);
    // it would show five rows at least, enough to choose from.
    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;
    static constexpr int WantedRows = 5;

signals:
    void SelectionChanged();

private:
    TUnitGridModel* FModel;
};
