#include "Window.Geometry.h"

#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {

// A usual frame (title bar and borders) where the window's own is not known yet.
const QMargins UsualFrame(4, 30, 4, 4);

QScreen* ScreenCovering(const QRect& Frame)
{
    QScreen* Best = QGuiApplication::primaryScreen();
    qint64 BestArea = 0;
    for (QScreen* S : QGuiApplication::screens()) {
        const QRect Common = S->availableGeometry().intersected(Frame);
        const qint64 Area = qint64(Common.width()) * Common.height();
        if (Area > BestArea) {
            BestArea = Area;
            Best = S;
        }
    }
    return Best;
}

}  // namespace

QRect FitOnScreen(const QRect& Client, const QMargins& Frame, const QSize& MinSize)
{
    const QRect Framed = Client.marginsAdded(Frame);
    QScreen* S = ScreenCovering(Framed);
    if (!S) return Client;
    const QRect A = S->availableGeometry();
    const int FrameW = Frame.left() + Frame.right();
    const int FrameH = Frame.top() + Frame.bottom();
    const QSize Size(std::max(std::min(Client.width(), A.width() - FrameW), MinSize.width()),
                     std::max(std::min(Client.height(), A.height() - FrameH), MinSize.height()));
    // The frame's top-left is kept inside the area first, so a window larger than the screen
    // still shows its title bar.
    const int Left = std::max(A.left(), std::min(Framed.left(), A.right() + 1 - Size.width() - FrameW));
    const int Top = std::max(A.top(), std::min(Framed.top(), A.bottom() + 1 - Size.height() - FrameH));
    return {QPoint(Left + Frame.left(), Top + Frame.top()), Size};
}

QMargins FrameMargins(const QWidget* Window)
{
    const QRect Inner = Window->geometry();
    const QRect Outer = Window->frameGeometry();
    if (Outer != Inner)
        return {Inner.left() - Outer.left(), Inner.top() - Outer.top(), Outer.right() - Inner.right(),
                Outer.bottom() - Inner.bottom()};
    return UsualFrame;
}

void CentreOver(QWidget* Dialog, const QWidget* Owner)
{
    if (!Dialog || !Owner) return;
    if (QLayout* L = Dialog->layout()) L->activate();
    if (!Dialog->testAttribute(Qt::WA_Resized)) Dialog->adjustSize();
    const QMargins Frame = FrameMargins(Dialog);
    QRect R(QPoint(0, 0), Dialog->size());
    R.moveCenter(Owner->window()->geometry().center());
    // move() places the frame: step back from the inner rectangle by the frame's top-left.
    const QRect Fitted = FitOnScreen(R, Frame);
    Dialog->move(Fitted.topLeft() - QPoint(Frame.left(), Frame.top()));
}
