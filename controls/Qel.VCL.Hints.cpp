#include "Qel.VCL.Hints.h"

#include "Qel.VCL.Edits.h"

#include "Qel.VCL.Accessible.h"
#include "Qel.VCL.Styles.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QIcon>
#include <QHelpEvent>
#include <QPainter>
#include <QLineEdit>
#include <QStyleOptionFrame>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionFocusRect>
#include <QTimer>
#include <QTextDocumentFragment>
#include <QToolTip>

#include <algorithm>

namespace {

TQelHintLook Look;

// The outline of an edit, a combo box or a square button stands 3:1 from the panel around it
// (control parts, WCAG 2.1 AA): the base style draws it in a shade of the panel that stands 2:1 at
// most, so it is drawn again over the same line (the outermost ring of pixels, rounded as the base
// style rounds it), in the selection colour while the control has the focus.
void DrawControlOutline(const QStyleOption* Option, QPainter* Painter)
{
    const QColor Panel = Option->palette.color(QPalette::Window);
    const QColor Line =
        Option->state & QStyle::State_HasFocus ? Option->palette.color(QPalette::Highlight) : Panel.darker(140);
    Painter->save();
    Painter->setRenderHint(QPainter::Antialiasing, true);
    Painter->translate(0.5, 0.5);
    Painter->setPen(WithContrast(Line, Panel, 3.0));
    Painter->setBrush(Qt::NoBrush);
    Painter->drawRoundedRect(QRectF(Option->rect).adjusted(0, 0, -1, -1), 2, 2);
    Painter->restore();
}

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
        if (Element == PE_FrameLineEdit ||
            (Element == PE_PanelButtonCommand && (qobject_cast<const QComboBox*>(Widget) || IsSquareButton(Widget))))
            DrawControlOutline(Option, Painter);
    }

    QIcon standardIcon(StandardPixmap Pixmap, const QStyleOption* Option, const QWidget* Widget) const override
    {
        // Without a desktop icon theme the clear button's icon is searched for in every icon
        // folder of the generic theme, which has none, before Qt's own picture is taken: a tenth
        // of the start-up. Qt's picture is taken at once instead.
        if (Pixmap == SP_LineEditClearButton && QIcon::themeName() == QLatin1String("hicolor")) {
            static const QIcon Own = [] {
                QIcon Icon;
                for (const char* Size : {"16", "32"}) {
                    const QString File = QStringLiteral(":/qt-project.org/styles/commonstyle/images/cleartext-%1.png")
                                             .arg(QLatin1String(Size));
                    if (QFile::exists(File)) Icon.addFile(File);
                }
                return Icon;
            }();
            if (!Own.isNull()) return Own;
        }
        return QProxyStyle::standardIcon(Pixmap, Option, Widget);
    }
};

}  // namespace

int LineEditTextRoom(const QLineEdit* E)
{
    QStyleOptionFrame Option;
    Option.initFrom(E);
    Option.rect = E->rect();
    Option.lineWidth = E->hasFrame() ? E->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &Option, E) : 0;
    const QMargins M = E->textMargins();
    // Two pixels of air on each side inside the contents, as the line edit draws its text.
    return E->style()->subElementRect(QStyle::SE_LineEditContents, &Option, E).width() - M.left() - M.right() - 4;
}

namespace {

// A line edit too narrow for its text shows only a part of it: the hint then ends with the whole
// text, so a value is never read short.
QString WithWholeText(const QWidget* W, const QString& Hint)
{
    const auto* E = qobject_cast<const QLineEdit*>(W);
    if (!E || E->text().isEmpty() || E->echoMode() != QLineEdit::Normal) return Hint;
    // A number field that shrank its text to show it whole names it too, in the hint's font.
    const auto* Number = dynamic_cast<const TQelBaseEdit*>(E);
    if (!(Number && Number->Shrunk()) && E->fontMetrics().horizontalAdvance(E->text()) <= LineEditTextRoom(E))
        return Hint;
    const QString Whole = QStringLiteral("<b>") + E->text().toHtmlEscaped() + QStringLiteral("</b>");
    if (Hint.isEmpty()) return Whole;
    if (Hint.endsWith(QLatin1String("</qt>"), Qt::CaseInsensitive))
        return Hint.chopped(5) + QStringLiteral("<br>") + Whole + QStringLiteral("</qt>");
    return Hint + QStringLiteral("<br>") + Whole;
}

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
        const QString Hint = WithWholeText(W, W->toolTip());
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
    // A rich-text tool tip is word-wrapped into a narrow column, which breaks even a short hint
    // after two words. Lines short enough to read at a glance keep their line (only "<br>" breaks
    // them); longer ones still wrap.
    constexpr int LongestUnwrapped = 80;
    const QStringList Lines = QTextDocumentFragment::fromHtml(Hint).toPlainText().split(QLatin1Char('\n'));
    const bool Short =
        std::all_of(Lines.begin(), Lines.end(), [](const QString& L) { return L.size() <= LongestUnwrapped; });
    if (Short) return QStringLiteral("<qt><p style=\"white-space:nowrap\">") + Hint + QStringLiteral("</p></qt>");
    return QStringLiteral("<qt>") + Hint + QStringLiteral("</qt>");
}

void InstallQelStyle()
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return;
    // The hints are also what a screen reader reads as each widget's description.
    InstallQelAccessibility();
    // Under a visual style's style sheet QApplication::style() is the sheet's own style wrapped
    // around ours, so it is remembered rather than recognised: installing it again would re-polish
    // every widget and drop the fonts and colours the preferences gave them.
    static QPointer<QStyle> Installed;
    if (Installed && (QApplication::style() == Installed || QApplication::style()->inherits("QStyleSheetStyle")))
        return;
    if (dynamic_cast<TQelStyle*>(QApplication::style())) {
        Installed = QApplication::style();
        return;
    }
    Installed = new TQelStyle;
    QApplication::setStyle(Installed);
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
