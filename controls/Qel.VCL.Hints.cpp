#include "Qel.VCL.Hints.h"

#include "Qel.VCL.Accessible.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHelpEvent>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionFocusRect>
#include <QTimer>
#include <QToolTip>

namespace {

TQelHintLook Look;

// The common widget style underneath every visual style, answering the tool-tip delays.
class TQelStyle : public QProxyStyle {
public:
    TQelStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    int styleHint(StyleHint Hint, const QStyleOption* Option, const QWidget* Widget,
                  QStyleHintReturn* Return) const override
    {
        // The application shows the first tool tip after the pause; while one has been shown
        // within the hide pause, the next one follows at once (the short pause is added by the
        // tool-tip filter).
        if (Hint == SH_ToolTip_WakeUpDelay) return Look.Pause;
        if (Hint == SH_ToolTip_FallAsleepDelay) return Look.HidePause;
        return QProxyStyle::styleHint(Hint, Option, Widget, Return);
    }

    void drawPrimitive(PrimitiveElement Element, const QStyleOption* Option, QPainter* Painter,
                       const QWidget* Widget) const override
    {
        // The focus shows however it came (a shortcut key, a click, Tab): the base style draws it
        // only after Tab, so a list focused by its shortcut or a clicked check box showed none.
        if (const auto* Focus = qstyleoption_cast<const QStyleOptionFocusRect*>(Option);
            Focus && Element == PE_FrameFocusRect) {
            QStyleOptionFocusRect Shown = *Focus;
            Shown.state |= State_KeyboardFocusChange;
            QProxyStyle::drawPrimitive(Element, &Shown, Painter, Widget);
            return;
        }
        QProxyStyle::drawPrimitive(Element, Option, Painter, Widget);
    }
};

// The delay Qt waits before the next tool tip while one has recently been shown.
constexpr int QtFastWakeUp = 20;

// Shows the widgets' hints as rich text with the look's timing; refuses them all when off.
class THintFilter : public QObject {
public:
    explicit THintFilter(QObject* Parent) : QObject(Parent)
    {
        FTimer.setSingleShot(true);
        connect(&FTimer, &QTimer::timeout, this, [this] { ShowPending(); });
    }

    bool eventFilter(QObject* Object, QEvent* Event) override
    {
        if (Event->type() == QEvent::Leave && Object == FWidget) FTimer.stop();
        if (Event->type() != QEvent::ToolTip) return false;
        auto* W = qobject_cast<QWidget*>(Object);
        if (!W) return false;
        if (!Look.Shown) {
            FTimer.stop();
            QToolTip::hideText();
            return true;
        }
        const QString Hint = W->toolTip();
        if (Hint.isEmpty()) return false;  // views and others that find their own tips
        FWidget = W;
        FPos = static_cast<QHelpEvent*>(Event)->globalPos();
        FHint = Hint;
        const bool Following = FShown.isValid() && FShown.elapsed() < Look.HidePause;
        const int Wait = Following ? Look.ShortPause - QtFastWakeUp : 0;
        if (Wait > 0)
            FTimer.start(Wait);
        else
            ShowPending();
        return true;
    }

    // A new look starts afresh: the next tool tip waits the full pause.
    void Restart()
    {
        FTimer.stop();
        FShown.invalidate();
    }

private:
    void ShowPending()
    {
        if (!FWidget || !FWidget->isVisible() || !Look.Shown) return;
        QToolTip::showText(FPos, HintToRichText(FHint), FWidget, QRect(), Look.HidePause);
        FShown.start();
    }

    QTimer FTimer;
    QPointer<QWidget> FWidget;
    QPoint FPos;
    QString FHint;
    QElapsedTimer FShown;
};

QPointer<THintFilter> Filter;

}  // namespace

QString HintToRichText(const QString& Hint)
{
    if (Hint.startsWith(QLatin1String("<qt>"), Qt::CaseInsensitive)) return Hint;
    return QStringLiteral("<qt>") + Hint + QStringLiteral("</qt>");
}

void InstallQelStyle()
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return;
    // The hints are also what a screen reader reads as each widget's description.
    InstallQelAccessibility();
    if (!dynamic_cast<TQelStyle*>(QApplication::style())) QApplication::setStyle(new TQelStyle);
}

void ApplyHintLook(const TQelHintLook& Value)
{
    Look = Value;
    auto* App = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!App) return;
    InstallQelStyle();
    if (!Filter) {
        Filter = new THintFilter(App);
        App->installEventFilter(Filter);
    }
    Filter->Restart();
    QPalette P = QToolTip::palette();
    const QPalette& System = QApplication::palette();
    P.setColor(QPalette::ToolTipBase, ColorToQColor(Look.Color, System));
    P.setColor(QPalette::ToolTipText, ColorToQColor(Look.FontColor, System));
    // The tip label paints with the window roles.
    P.setColor(QPalette::Window, P.color(QPalette::ToolTipBase));
    P.setColor(QPalette::WindowText, P.color(QPalette::ToolTipText));
    QToolTip::setPalette(P);
    QFont F(Look.FontName);
    // A size of 0 (the size boxes allow it) means the desktop's size, not an unreadable tip.
    F.setPointSize(Look.FontSize > 0 ? Look.FontSize : std::max(1, QApplication::font().pointSize()));
    QToolTip::setFont(F);
    if (!Look.Shown) QToolTip::hideText();
}

const TQelHintLook& AppliedHintLook() { return Look; }
