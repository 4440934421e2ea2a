#include "Qel.VCL.Layouts.h"

#include <QBoxLayout>
#include <QEvent>
#include <QFontMetricsF>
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
