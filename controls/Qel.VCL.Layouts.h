#pragma once
// Layout pieces for windows that must stay whole at every width and font: a row of controls that
// wraps onto further rows when it runs out of width, a label that gives way by eliding, the cells
// of grids and lists that give way alike, and a field that gives way before the rest of its row.

#include <QLabel>
#include <QLayout>
#include <QStyledItemDelegate>

class QAbstractItemView;
class QBoxLayout;
class QListView;

// Controls placed left to right at their preferred sizes, wrapping onto a further row where the
// width runs out (a control is never squeezed below its preferred width, so no caption is cut).
// The last control can be kept at the right end of its row.
class TQelFlowLayout : public QLayout {
public:
    explicit TQelFlowLayout(QWidget* Parent = nullptr, int Spacing = 6);
    ~TQelFlowLayout() override;

    void SetLastAtRight(bool Value) { FLastAtRight = Value; }

    void addItem(QLayoutItem* Item) override { FItems.append(Item); }
    int count() const override { return int(FItems.size()); }
    QLayoutItem* itemAt(int Index) const override { return FItems.value(Index); }
    QLayoutItem* takeAt(int Index) override;
    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int Width) const override { return Arrange(QRect(0, 0, Width, 0), false); }
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect& Rect) override;

private:
    // Places the items in Rect (or only measures); returns the height used.
    int Arrange(const QRect& Rect, bool Place) const;

    QList<QLayoutItem*> FItems;
    bool FLastAtRight = false;
};

// A label that, given less width than its text needs, shows the text's start with an ellipsis and
// the whole text in its tool tip. Its own tool tip, if any, stays in front.
class TQelElidedLabel : public QLabel {
public:
    explicit TQelElidedLabel(QWidget* Parent = nullptr);

    void SetFullText(const QString& Text);
    const QString& FullText() const { return FFullText; }
    bool Elided() const { return text() != FFullText; }

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* Event) override;
    void changeEvent(QEvent* Event) override;

private:
    void Elide();

    QString FFullText;
};

// The cells of a grid or list that give way by eliding: a cell too narrow for its text shows the
// text's start with an ellipsis (also in a view that does not scroll sideways, where the cell runs
// past the view's edge and would be cut there) and, pointed at, the whole text in its tool tip,
// ahead of the item's own tool tip where it has one.
class TQelElidingDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Whether the cell, laid out as Option says, shows less than its whole text.
    bool Elided(const QStyleOptionViewItem& Option, const QModelIndex& Index) const;

    bool helpEvent(QHelpEvent* Event, QAbstractItemView* View, const QStyleOptionViewItem& Option,
                   const QModelIndex& Index) override;

protected:
    void initStyleOption(QStyleOptionViewItem* Option, const QModelIndex& Index) const override;
};

// Gives View the eliding cells above.
void UseElidingCells(QAbstractItemView* View);
// A list whose rows elide (above) at the list's width rather than scroll sideways.
void UseElidingRows(QListView* List);

// Makes Field, an item of Row, the first to give way when Row is short of room: it shrinks from its
// preferred width down to its minimum before anything else in the row is squeezed (a box layout
// would otherwise take the shortfall evenly from every item, eliding a label beside a field that
// could have spared the room). Call whenever the row's width or contents change.
void ShrinkFirst(QBoxLayout* Row, QWidget* Field);
