/*
 * Draws a fixed picture of the chosen shape: the whole figure with its radius and diameter marked,
 * and below it the half figure. A sphere also gets an equator and a face ellipse.
 */
#include "Tool.Diagram.h"

#include <QPainter>
#include <QPainterPath>

TShapeDiagram::TShapeDiagram(TKind Kind, QWidget* Parent) : QWidget(Parent), FKind(Kind) {}

void TShapeDiagram::paintEvent(QPaintEvent*)
{
    QPainter P(this);
    P.setRenderHint(QPainter::Antialiasing);
    const QPalette& Pal = palette();
    const QColor Ink = Pal.color(QPalette::WindowText);
    const QColor Accent = Pal.color(QPalette::Highlight);
    QColor Fill = Accent;
    Fill.setAlpha(40);
    QFont Small = font();
    P.setFont(Small);

    // The whole shape above: radius in the accent colour, the diameter dashed.
    const QRectF Whole(30, 10, 160, 160);
    const QPointF C = Whole.center();
    P.setPen(QPen(Ink, 2));
    P.setBrush(Fill);
    P.drawEllipse(Whole);
    if (FKind == dkSphere) {
        // The equator: the front half solid, the back half dashed.
        const QRectF Equator(Whole.left(), C.y() - 22, Whole.width(), 44);
        P.setBrush(Qt::NoBrush);
        P.setPen(QPen(Ink, 1));
        // Angles here are in sixteenths of a degree, counted anticlockwise from three o'clock, so
        // starting at 180 and sweeping 180 draws the lower, front half.
        P.drawArc(Equator, 180 * 16, 180 * 16);
        P.setPen(QPen(Ink, 1, Qt::DashLine));
        P.drawArc(Equator, 0, 180 * 16);
    }
    P.setPen(QPen(Ink, 1, Qt::DashLine));
    P.drawLine(QPointF(Whole.left(), C.y()), QPointF(C.x(), C.y()));
    P.setPen(QPen(Accent, 2));
    P.drawLine(C, QPointF(Whole.right(), C.y()));
    P.setBrush(Ink);
    P.drawEllipse(C, 2.5, 2.5);
    P.setPen(Ink);
    P.drawText(QRectF(C.x(), C.y() - 20, Whole.width() / 2, 18), Qt::AlignCenter, QStringLiteral("r"));
    P.drawText(QRectF(Whole.left(), C.y() + 2, Whole.width() / 2, 18), Qt::AlignCenter, QStringLiteral("d"));

    // The half shape below, its flat side down.
    const QRectF Half(60, 200, 100, 100);
    // Uses fixed coordinates inside the 220 by 300 size hint, with the half shape's base at y 250.
    QPainterPath Arc;
    Arc.moveTo(Half.left(), Half.center().y());
    // Here the angles are in plain degrees, and a negative sweep runs clockwise: from nine o'clock
    // over the top to three o'clock, so closing the path draws the flat base.
    Arc.arcTo(Half, 180, -180);
    Arc.closeSubpath();
    P.setPen(QPen(Ink, 2));
    P.setBrush(Fill);
    P.drawPath(Arc);
    if (FKind == dkSphere) {
        const QRectF Face(Half.left(), Half.center().y() - 12, Half.width(), 24);
        P.setPen(QPen(Ink, 1));
        P.setBrush(Qt::NoBrush);
        P.drawEllipse(Face);
    }
}
