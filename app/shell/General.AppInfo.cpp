/*
 * Draws the program's logo at any square pixel size and builds the window icon from six such
 * drawings. The drawing is a shaded rounded tile, a white double-headed arrow and a yellow ruler
 * with ticks.
 */
#include "General.AppInfo.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

QPixmap AppLogo(int Size)
{
    // Drawn on a 64-unit grid, as the icon file is: a blue tile, a two-way arrow and a ruler.
    QPixmap Pixmap(Size, Size);
    Pixmap.fill(Qt::transparent);
    QPainter P(&Pixmap);
    P.setRenderHint(QPainter::Antialiasing);
    // Scaling maps the 64-unit grid onto the pixmap, so at Size 32 the factor is 0.5 and the
    // 60-unit tile covers 30 pixels.
    P.scale(Size / 64.0, Size / 64.0);

    QLinearGradient Tile(0, 0, 0, 64);
    Tile.setColorAt(0, QColor(0x3a, 0x80, 0xc9));
    Tile.setColorAt(1, QColor(0x1c, 0x4e, 0x8a));
    P.setPen(Qt::NoPen);
    P.setBrush(Tile);
    P.drawRoundedRect(QRectF(2, 2, 60, 60), 12, 12);

    P.setBrush(Qt::white);
    QPainterPath Arrow;
    Arrow.moveTo(10, 24);
    Arrow.lineTo(22, 13);
    Arrow.lineTo(22, 20);
    Arrow.lineTo(42, 20);
    Arrow.lineTo(42, 13);
    Arrow.lineTo(54, 24);
    Arrow.lineTo(42, 35);
    Arrow.lineTo(42, 28);
    Arrow.lineTo(22, 28);
    Arrow.lineTo(22, 35);
    Arrow.closeSubpath();
    P.drawPath(Arrow);

    P.setBrush(QColor(0xff, 0xd3, 0x5c));
    P.drawRoundedRect(QRectF(8, 40, 48, 14), 2, 2);
    P.setPen(QPen(QColor(0x1c, 0x4e, 0x8a), 1.6));
    // Ticks fall at X = 12, 17, … 52, nine in all; those where X - 12 is a multiple of 10 (12, 22,
    // 32, 42, 52) reach down to 48, the rest only to 45.
    for (int X = 12; X <= 52; X += 5) P.drawLine(QPointF(X, 40), QPointF(X, (X - 12) % 10 == 0 ? 48 : 45));
    return Pixmap;
}

QIcon AppIcon()
{
    QIcon Icon;
    // Each size is a separate drawing rather than a scaled copy, so the small sizes keep their
    // lines sharp.
    for (int Size : {16, 24, 32, 48, 64, 128}) Icon.addPixmap(AppLogo(Size));
    return Icon;
}
