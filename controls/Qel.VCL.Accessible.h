#pragma once
// What assistive technology (a screen reader over AT-SPI) reads of the program's widgets, where
// Qt's own answer is not what a listener needs: a widget's description is its hint as plain text
// (Qt would pass the hint's HTML on), a combo box is named by its label (Qt would name it by its
// value), a top-level window of our own is a frame (Qt would call it a filler), and a grid exposes
// only what it shows (no hidden header, no hidden column), numbered as its own focus and selection
// events number its cells.

#include <QString>
#include <QTableView>

class QAccessibleInterface;

// A hint's HTML fragment as the text it reads ("<b>Clears</b> all.<br>ShortCut: [Alt-L]" is
// "Clears all.\nShortCut: [Alt-L]").
QString HintToPlainText(const QString& Hint);

// Installs the above for the whole application, once; later calls do nothing. Without a
// QApplication it does nothing.
void InstallQelAccessibility();

// The accessible table of a grid: a table view with no row header shown. It exposes its shown
// column header (when shown) as a first row of header cells, then one cell per row and shown
// column (hidden columns and the hidden headers are left out), cells numbered row by row. Qt's
// table view numbers the cells of its focus and selection events with its hidden headers and
// columns, so a grid view (TQelGridView) sends those events itself.
QAccessibleInterface* CreateAccessibleGrid(QTableView* View);
// The number of Index's cell among the grid's accessible children; -1 for a hidden column.
int GridAccessibleChild(const QTableView* View, const QModelIndex& Index);

// A table view that screen readers read as a grid (above): its accessible table and its focus
// and selection events number the cells alike. A cell too narrow for its text elides it and shows
// the whole text in its tool tip.
class TQelGridView : public QTableView {
    Q_OBJECT
public:
    explicit TQelGridView(QWidget* Parent = nullptr);

protected:
    void currentChanged(const QModelIndex& Current, const QModelIndex& Previous) override;
    void selectionChanged(const QItemSelection& Selected, const QItemSelection& Deselected) override;
};
