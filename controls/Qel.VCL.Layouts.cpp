#include "Qel.VCL.Layouts.h"

#include "Qel.VCL.Hints.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QBoxLayout>
#include <QEvent>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QListView>
#include <QStyle>
#include <QToolTip>
#include <QtMath>
#include <QWidget>

#include <algorithm>

TQelFlowLayout::TQelFlowLayout(QWidget* Parent, int Spacing) : QLayout(Parent) { setSpacing(Spacing); }

TQelFlowLayout::~TQelFlowLayout()
{
    while (QLayoutItem* Item = takeAt(0)) delete Item;
}

QLayoutItem* TQelFlowLayout::takeAt(int Index)
{
    if (Index < 0 || Index >= FItems.size()) return nullptr;
    return FItems.takeAt(Index);
}

QSize TQelFlowLayout::minimumSize() const
{
    // As narrow as the widest control; as high as the rows that width needs.
    QSize S;
    for (const QLayoutItem* Item : FItems)
        if (!Item->isEmpty()) S = S.expandedTo(Item->sizeHint());
    const QMargins M = contentsMargins();
    return S + QSize(M.left() + M.right(), M.top() + M.bottom());
}

QSize TQelFlowLayout::sizeHint() const
{
    // Everything on one row.
    int W = 0;
    int H = 0;
    int Shown = 0;
    for (const QLayoutItem* Item : FItems) {
        if (Item->isEmpty()) continue;
        W += Item->sizeHint().width();
        H = std::max(H, Item->sizeHint().height());
        ++Shown;
    }
    const QMargins M = contentsMargins();
    return {W + std::max(0, Shown - 1) * spacing() + M.left() + M.right(), H + M.top() + M.bottom()};
}

void TQelFlowLayout::setGeometry(const QRect& Rect)
{
    QLayout::setGeometry(Rect);
    Arrange(Rect, true);
}

int TQelFlowLayout::Arrange(const QRect& Rect, bool Place) const
{
    const QRect Inner = Rect.marginsRemoved(contentsMargins());
    QList<QLayoutItem*> Shown;
    for (QLayoutItem* Item : FItems)
        if (!Item->isEmpty()) Shown.append(Item);

    int X = Inner.x();
    int Y = Inner.y();
    int RowHeight = 0;
    QList<QLayoutItem*> Row;
    // Every control of a row is centred on the row's height.
    auto PlaceRow = [&](int RowY) {
        if (!Place) return;
        for (QLayoutItem* Item : Row) {
            const QSize S = Item->sizeHint();
            QRect G = Item->geometry();
            Item->setGeometry(QRect(QPoint(G.x(), RowY + (RowHeight - S.height()) / 2), S));
        }
    };
    for (int I = 0; I < Shown.size(); ++I) {
        QLayoutItem* Item = Shown[I];
        const QSize S = Item->sizeHint();
        if (X > Inner.x() && X + S.width() > Inner.right() + 1) {
            PlaceRow(Y);
            Row.clear();
            Y += RowHeight + spacing();
            X = Inner.x();
            RowHeight = 0;
        }
        int Left = X;
        if (FLastAtRight && I == Shown.size() - 1) Left = std::max(X, Inner.right() + 1 - S.width());
        if (Place) Item->setGeometry(QRect(QPoint(Left, Y), S));
        Row.append(Item);
        X = Left + S.width() + spacing();
        RowHeight = std::max(RowHeight, S.height());
    }
    PlaceRow(Y);
    return Y + RowHeight - Rect.y() + contentsMargins().bottom();
}

TQelElidedLabel::TQelElidedLabel(QWidget* Parent) : QLabel(Parent)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

void TQelElidedLabel::SetFullText(const QString& Text)
{
    FFullText = Text;
    // A screen reader reads the whole text, elided or not.
    setAccessibleName(Text);
    updateGeometry();
    Elide();
}

QSize TQelElidedLabel::minimumSizeHint() const
{
    // It may give way down to the ellipsis alone (the tool tip still has the whole text).
    const QFontMetrics M(font());
    return {std::min(M.horizontalAdvance(FFullText), M.horizontalAdvance(QStringLiteral("…"))),
            QLabel::minimumSizeHint().height()};
}

QSize TQelElidedLabel::sizeHint() const
{
    // The text's exact width rounded up: a whole-pixel width rounded down would elide it.
    const int Text = qCeil(QFontMetricsF(font()).horizontalAdvance(FFullText));
    const QMargins C = contentsMargins();
    return {Text + C.left() + C.right() + 2 * margin(), QLabel::sizeHint().height()};
}

void TQelElidedLabel::resizeEvent(QResizeEvent* Event)
{
    QLabel::resizeEvent(Event);
    Elide();
}

void TQelElidedLabel::changeEvent(QEvent* Event)
{
    QLabel::changeEvent(Event);
    if (Event->type() == QEvent::FontChange) {
        updateGeometry();
        Elide();
    }
}

void TQelElidedLabel::Elide()
{
    const QString Shown = fontMetrics().elidedText(FFullText, Qt::ElideRight, contentsRect().width() - 2 * margin());
    if (Shown != text()) setText(Shown);
    setToolTip(Shown == FFullText ? QString() : FFullText);
}

void ShrinkFirst(QBoxLayout* Row, QWidget* Field)
{
    const int Room = Row->geometry().width();
    if (Room <= 0) return;  // not laid out yet
    const int Natural = Field->sizeHint().width();
    // The row's preferred width with the field at its own preferred width, summed from its items
    // (the row's own measure may be older than a font or text just changed, and it measures the
    // field within the limit set last time). Spacing goes between the items that show.
    const QMargins M = Row->contentsMargins();
    int Need = M.left() + M.right();
    int Shown = 0;
    for (int I = 0; I < Row->count(); ++I) {
        QLayoutItem* Item = Row->itemAt(I);
        Need += Item->widget() == Field ? Natural : Item->sizeHint().width();
        if (!Item->isEmpty()) ++Shown;
    }
    Need += std::max(0, Shown - 1) * std::max(0, Row->spacing());
    const int Least = std::max(Field->minimumWidth(), Field->minimumSizeHint().width());
    const int Width = std::clamp(Natural - (Need - Room), std::min(Least, Natural), Natural);
    const int Limit = Width >= Natural ? QWIDGETSIZE_MAX : Width;
    if (Field->maximumWidth() != Limit) Field->setMaximumWidth(Limit);
}

void TQelElidingDelegate::initStyleOption(QStyleOptionViewItem* Option, const QModelIndex& Index) const
{
    QStyledItemDelegate::initStyleOption(Option, Index);
    // A list that does not scroll sideways still makes a row as wide as its widest text: the row
    // is drawn, and so elided, within what the view shows of it.
    const auto* View = qobject_cast<const QAbstractItemView*>(Option->widget);
    if (!View || View->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff || !Option->rect.isValid()) return;
    const int Right = View->viewport()->rect().right();
    if (Option->rect.right() > Right) Option->rect.setRight(std::max(Option->rect.left(), Right));
}

bool TQelElidingDelegate::Elided(const QStyleOptionViewItem& Option, const QModelIndex& Index) const
{
    QStyleOptionViewItem O = Option;
    initStyleOption(&O, Index);
    if (!O.features.testFlag(QStyleOptionViewItem::HasDisplay) || O.text.isEmpty()) return false;
    const QWidget* W = O.widget;
    const QStyle* S = W ? W->style() : QApplication::style();
    // The text area of the cell less the margin the style keeps on either side of the text.
    const int Margin = S->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, W) + 1;
    const QRect Text = S->subElementRect(QStyle::SE_ItemViewItemText, &O, W).adjusted(Margin, 0, -Margin, 0);
    const QFontMetricsF M(O.font);
    for (const QString& Line : O.text.split(QChar::LineSeparator))
        if (M.horizontalAdvance(Line) > Text.width()) return true;
    return false;
}

bool TQelElidingDelegate::helpEvent(QHelpEvent* Event, QAbstractItemView* View, const QStyleOptionViewItem& Option,
                                    const QModelIndex& Index)
{
    if (Event->type() != QEvent::ToolTip || !Index.isValid() || !Elided(Option, Index))
        return QStyledItemDelegate::helpEvent(Event, View, Option, Index);
    const QString Whole = Index.data(Qt::DisplayRole).toString();
    const QString Own = Index.data(Qt::ToolTipRole).toString();
    QString Tip = Own;
    if (!Own.contains(Whole))
        Tip = Own.isEmpty() ? Whole.toHtmlEscaped() : Whole.toHtmlEscaped() + QStringLiteral("<br>") + Own;
    QToolTip::showText(Event->globalPos(), HintToRichText(Tip), View->viewport(), View->visualRect(Index),
                       AppliedHintLook().HidePause);
    return true;
}

void UseElidingCells(QAbstractItemView* View)
{
    if (View && !qobject_cast<TQelElidingDelegate*>(View->itemDelegate()))
        View->setItemDelegate(new TQelElidingDelegate(View));
}

void UseElidingRows(QListView* List)
{
    if (!List) return;
    List->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    UseElidingCells(List);
}
