#include "Window.Geometry.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QPointer>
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
    const QWidget* Window = Owner->window();
    // Not framed yet, the dialog gets the frame the window manager gave its owner (none on a
    // platform without frames).
    QMargins Frame = FrameMargins(Dialog);
    if (Dialog->frameGeometry() == Dialog->geometry() && Window->isVisible())
        Frame = Window->frameGeometry() == Window->geometry() ? QMargins() : FrameMargins(Window);
    QRect R = QRect(QPoint(0, 0), Dialog->size()).marginsAdded(Frame);
    R.moveCenter(Window->frameGeometry().center());
    // The inner rectangle is placed: before the window is framed, what move() takes for the
    // frame's corner is taken for the inner one on some desktops.
    Dialog->setGeometry(FitOnScreen(R.marginsRemoved(Frame), Frame));
}

namespace {

// Centres each dialog and tool window on its owner as it first shows, unless the code placed it.
class TDialogPlacer : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        if (Event->type() == QEvent::Show && !Event->spontaneous() && Watched->isWidgetType()) {
            auto* W = static_cast<QWidget*>(Watched);
            const Qt::WindowType Type = W->windowType();
            // A window placed by a move() keeps its place (Qt's own guess for a dialog is no
            // placement: it sets the flag back).
            if (W->isWindow() && (Type == Qt::Dialog || Type == Qt::Tool || Type == Qt::Sheet) && W->parentWidget() &&
                !W->testAttribute(Qt::WA_Moved))
                CentreOver(W, W->parentWidget());
        }
        return false;
    }
};

}  // namespace

void CentreDialogsOnOwners()
{
    static QPointer<TDialogPlacer> Placer;
    if (Placer || !qApp) return;
    Placer = new TDialogPlacer(qApp);
    qApp->installEventFilter(Placer);
}
