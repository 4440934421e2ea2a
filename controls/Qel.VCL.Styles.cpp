#include "Qel.VCL.Styles.h"

#include "Qel.VCL.Hints.h"

#include <QApplication>
#include <QToolButton>

#include <algorithm>
#include <cmath>

namespace {

QColor C(const char* Hex) { return QColor(QLatin1String(Hex)); }

// One row a style, in the enumeration's order. Every text and its background are at least 4.5:1
// apart and every icon and control part 3:1 (WCAG 2.1 AA), also on the button faces the common
// widget style draws from the button colour (a few percent lighter), and the borders of buttons
// and group boxes 3:1 from the panel they stand on: a style keeps its hues, its lightness gives
// way where the contrast falls short.
const TTMSStyleColors Styles[TMSStyleCount] = {
    // Factory: soft blue panels, light buttons, a golden hover.
    {C("#dce7f5"), C("#1e395b"), C("#f3f7fc"), C("#d5e3f3"), C("#1e395b"), C("#5983bb"), C("#fde69a"), C("#3066a9"),
     C("#ffffff"), C("#ffffff"), C("#eef4fb")},
    // Blue: saturated blue panels and gradients.
    {C("#c3daf9"), C("#15428b"), C("#e3efff"), C("#9ebff6"), C("#15428b"), C("#4079c3"), C("#ffd38c"), C("#2d63b9"),
     C("#ffffff"), C("#ffffff"), C("#e8f1fe")},
    // Light Blue: pale glassy blue.
    {C("#eef3fa"), C("#1f2f4a"), C("#fafcff"), C("#e3eefb"), C("#1f2f4a"), C("#548bd5"), C("#d8ecfd"), C("#0063c7"),
     C("#ffffff"), C("#ffffff"), C("#f4f8fd")},
    // Medium Blue: between the two.
    {C("#d6e5f5"), C("#1e3050"), C("#eaf2fb"), C("#bcd3ee"), C("#1e3050"), C("#5182bd"), C("#cce4f7"), C("#2764ba"),
     C("#ffffff"), C("#ffffff"), C("#edf3fa")},
    // Silver: cool greys with a violet touch.
    {C("#e4e4ec"), C("#3b3b4f"), C("#f7f7fa"), C("#c8c8d8"), C("#3b3b4f"), C("#7d7d9c"), C("#ffe29a"), C("#616181"),
     C("#ffffff"), C("#ffffff"), C("#f1f1f5")},
    // Olive: green-khaki panels.
    {C("#e3e8c9"), C("#3f4a1e"), C("#f4f7de"), C("#cdd7a6"), C("#3f4a1e"), C("#79864e"), C("#ffdf8f"), C("#5d6a35"),
     C("#ffffff"), C("#ffffff"), C("#f5f7e8")},
    // Luna: clear blue with an orange accent.
    {C("#bfdbff"), C("#15428b"), C("#e4efff"), C("#aecdf6"), C("#15428b"), C("#3d79c6"), C("#ffd77a"), C("#fb9c3e"),
     C("#000000"), C("#ffffff"), C("#eaf3ff")},
    // Obsidian: dark slate frames around light content.
    {C("#535a64"), C("#f2f2f2"), C("#4b5056"), C("#3b3f44"), C("#ffffff"), C("#a8aeb6"), C("#976d0c"), C("#e3a43c"),
     C("#000000"), C("#ffffff"), C("#eceff2")},
    // Black: near-black frames, light content.
    {C("#2f2f2f"), C("#eeeeee"), C("#383838"), C("#2e2e2e"), C("#f4f4f4"), C("#7a7a7a"), C("#866a22"), C("#3466a3"),
     C("#ffffff"), C("#ffffff"), C("#f0f0f0")},
    // White: flat white with a crisp blue selection.
    {C("#ffffff"), C("#1a1a1a"), C("#f3f3f3"), C("#f3f3f3"), C("#1a1a1a"), C("#919191"), C("#e5f1fb"), C("#0066b9"),
     C("#ffffff"), C("#ffffff"), C("#f7f7f7")},
    // Plain: the warm grey of a classic desktop, no decoration.
    {C("#ece9d8"), C("#000000"), C("#ece9d8"), C("#ece9d8"), C("#000000"), C("#6186a8"), C("#ece9d8"), C("#2d63b9"),
     C("#ffffff"), C("#ffffff"), C("#f7f6ef")},
};

TTMSStyle Applied = tsOffice2010Blue;

int Index(TTMSStyle Style)
{
    const int I = int(Style);
    return I >= 0 && I < TMSStyleCount ? I : int(tsOffice2010Blue);
}

QString Hex(const QColor& Color) { return Color.name(QColor::HexRgb); }

// Greyed text that stays readable on the style's button face (also the disabled edits' colour).
QColor DisabledText(const TTMSStyleColors& S)
{
    return S.Button.lightness() < 150 ? S.Button.lighter(165) : QColor(0x8c, 0x8c, 0x8c);
}

// The default button's frame: the selection colour, as far from the panel as a control part.
QColor DefaultButtonFrame(const TTMSStyleColors& S) { return WithContrast(S.Highlight, S.Window, 3.0); }

// The selection colour darkened (or lightened) until it reads as text on the content areas.
QColor LinkColor(const TTMSStyleColors& S) { return WithContrast(S.Highlight, S.Base, 4.6); }

}  // namespace

double RelativeLuminance(const QColor& Color)
{
    auto Channel = [](double C) { return C <= 0.03928 ? C / 12.92 : std::pow((C + 0.055) / 1.055, 2.4); };
    const QColor C = Color.toRgb();
    return 0.2126 * Channel(C.redF()) + 0.7152 * Channel(C.greenF()) + 0.0722 * Channel(C.blueF());
}

double ContrastRatio(const QColor& A, const QColor& B)
{
    const double LA = RelativeLuminance(A);
    const double LB = RelativeLuminance(B);
    return (std::max(LA, LB) + 0.05) / (std::min(LA, LB) + 0.05);
}

QColor WithContrast(const QColor& Ink, const QColor& Paper, double Ratio)
{
    if (ContrastRatio(Ink, Paper) >= Ratio) return Ink;
    const QColor Start = Ink.toHsl();
    // Each step as the screen shows it, 8 bits a channel, so rounding never takes it back under.
    auto Toward = [&](int Step) {
        QColor C = Ink.toRgb();
        for (int L = Start.lightness(); ContrastRatio(C, Paper) < Ratio && L + Step >= 0 && L + Step <= 255;) {
            L += Step;
            C = QColor(QColor::fromHsl(Start.hslHue(), Start.hslSaturation(), L).rgb());
        }
        return C;
    };
    const QColor Darker = Toward(-2);
    const QColor Lighter = Toward(2);
    const double ByDarker = ContrastRatio(Darker, Paper);
    const double ByLighter = ContrastRatio(Lighter, Paper);
    // The way that gets there with the smaller change; where neither does, the one that comes closer.
    bool Dark = ByDarker > ByLighter;
    if (ByDarker >= Ratio && ByLighter >= Ratio)
        Dark = Start.lightness() - Darker.lightness() <= Lighter.lightness() - Start.lightness();
    return Dark ? Darker : Lighter;
}

const TTMSStyleColors& TMSStyleColors(TTMSStyle Style) { return Styles[Index(Style)]; }

namespace {
const char* const SquareButtonProperty = "squareButton";
}

void MarkSquareButton(QToolButton* Button) { Button->setProperty(SquareButtonProperty, true); }

bool IsSquareButton(const QWidget* Widget) { return Widget && Widget->property(SquareButtonProperty).toBool(); }

QPalette TMSStylePalette(TTMSStyle Style)
{
    const TTMSStyleColors& S = TMSStyleColors(Style);
    QPalette P(S.Button, S.Window);  // derives light, mid and dark from the button colour
    P.setColor(QPalette::WindowText, S.WindowText);
    P.setColor(QPalette::Button, S.Button);
    P.setColor(QPalette::ButtonText, S.ButtonText);
    P.setColor(QPalette::Base, S.Base);
    P.setColor(QPalette::AlternateBase, S.AlternateBase);
    P.setColor(QPalette::Text, QColor(Qt::black));
    P.setColor(QPalette::Highlight, S.Highlight);
    P.setColor(QPalette::HighlightedText, S.HighlightedText);
    P.setColor(QPalette::PlaceholderText, QColor(0x6e, 0x6e, 0x6e));  // 5:1 on the white content areas
    P.setColor(QPalette::Link, LinkColor(S));
    // The tool tips take their colours from the hint look; these are its system colours.
    P.setColor(QPalette::ToolTipBase, QColor(0xFF, 0xFF, 0xE1));
    P.setColor(QPalette::ToolTipText, QColor(Qt::black));
    // Disabled text stays readable on the panels and on the button face of the disabled edits.
    const QColor Grey = DisabledText(S);
    P.setColor(QPalette::Disabled, QPalette::WindowText, S.WindowText.lightness() > 128 ? S.Window.lighter(175) : Grey);
    P.setColor(QPalette::Disabled, QPalette::ButtonText, Grey);
    P.setColor(QPalette::Disabled, QPalette::Text, Grey);
    return P;
}

QString TMSStyleSheet(TTMSStyle Style)
{
    // (The plain style too: the common widget style would draw its buttons' and group boxes'
    // outlines in a shade of the panel too faint to find them by.)
    const TTMSStyleColors& S = TMSStyleColors(Style);
    const bool Flat = S.Button == S.ButtonBottom;
    const QString Face = Flat ? Hex(S.Button)
                              : QStringLiteral("qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %1, stop:1 %2)")
                                    .arg(Hex(S.Button), Hex(S.ButtonBottom));
    const QString Radius = Flat ? QStringLiteral("0px") : QStringLiteral("3px");
    // No rule for the edits: a styled edit would paint its own background over the state colour.
    return QStringLiteral(
               "QPushButton, QToolBar QToolButton { background: %1; color: %2; border: 1px solid %3;"
               " border-radius: %4; padding: 3px 10px; }\n"
               "QPushButton:hover, QToolBar QToolButton:hover { background: %5; }\n"
               "QPushButton:pressed, QToolBar QToolButton:pressed { background: %6; color: %7; }\n"
               "QPushButton:disabled { color: %10; }\n"
               "QPushButton:default { border: 2px solid %11; }\n"
               "QGroupBox { border: 1px solid %3; border-radius: %4; margin-top: 1.2em; }\n"
               "QGroupBox::title { subcontrol-origin: margin; left: 8px; padding: 0 3px; color: %2; }\n"
               "QHeaderView::section { background: %1; color: %2; border: 0px; border-right: 1px solid %3;"
               " border-bottom: 1px solid %3; padding: 2px 4px; }\n"
               "QMenuBar, QToolBar, QStatusBar { background: %8; color: %9; }\n")
        .arg(Face, Hex(S.ButtonText), Hex(S.Border), Radius, Hex(S.Hover), Hex(S.Highlight), Hex(S.HighlightedText),
             Hex(S.Window), Hex(S.WindowText), Hex(DisabledText(S)), Hex(DefaultButtonFrame(S)));
}

void ApplyTMSStyle(TTMSStyle Style)
{
    Applied = TTMSStyle(Index(Style));
    auto* App = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!App) return;
    InstallQelStyle();
    QApplication::setPalette(TMSStylePalette(Applied));
    App->setStyleSheet(TMSStyleSheet(Applied));
    // The hint colours may be system colours, which the new palette redefines.
    ApplyHintLook(AppliedHintLook());
}

TTMSStyle AppliedTMSStyle() { return Applied; }
