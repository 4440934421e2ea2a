#pragma once
// Application-wide visual styles: each a palette and a style sheet of our own, applied to the
// whole application at once (every window, present and future, takes it). The edits keep their
// backgrounds from the UI control: the sheets never give an edit a background of their own, and
// the palettes keep the content areas light so the state colours stay readable.

#include <QPalette>
#include <QString>

class QToolButton;
class QWidget;

enum TTMSStyle {
    tsOffice2010Blue,
    tsOffice2003Blue,
    tsWindowsVista,
    tsWindows7,
    tsOffice2003Silver,
    tsOffice2003Olive,
    tsOffice2007Luna,
    tsOffice2007Obsidian,
    tsOffice2010Black,
    tsWindows8,
    tsWindowsXP,
};
constexpr int TMSStyleCount = 11;

// The colours a style is made of.
struct TTMSStyleColors {
    QColor Window;  // panels and dialogs
    QColor WindowText;
    QColor Button;        // button face (top of its gradient)
    QColor ButtonBottom;  // bottom of the button gradient (same as Button: flat)
    QColor ButtonText;
    QColor Border;     // frames of buttons, edits and group boxes
    QColor Hover;      // button under the mouse
    QColor Highlight;  // selection
    QColor HighlightedText;
    QColor Base;  // content areas: edits, lists, grids
    QColor AlternateBase;
};

const TTMSStyleColors& TMSStyleColors(TTMSStyle Style);

// The relative luminance of a colour and the contrast ratio of two (1 to 21), as WCAG 2.1 defines
// them: text needs 4.5:1 against its background, icons and control parts 3:1.
double RelativeLuminance(const QColor& Color);
double ContrastRatio(const QColor& A, const QColor& B);
// Ink with its lightness moved away from Paper (hue and saturation kept) until the two stand
// Ratio:1 apart: darker on a paper dark ink can reach that far from, lighter otherwise. Ink itself
// when it already stands far enough.
QColor WithContrast(const QColor& Ink, const QColor& Paper, double Ratio);
QPalette TMSStylePalette(TTMSStyle Style);
QString TMSStyleSheet(TTMSStyle Style);

// A square icon button standing on a panel, as a control of its own (not a tool bar's flat button,
// not a spin arrow): its outline stands out from the panel as the edits' and combo boxes' do.
void MarkSquareButton(QToolButton* Button);
bool IsSquareButton(const QWidget* Widget);

// Sets the style on the application: a common widget style underneath (so every desktop shows it
// alike), the palette and the style sheet. Does nothing without a QApplication.
void ApplyTMSStyle(TTMSStyle Style);
// The style last applied (the factory style before any).
TTMSStyle AppliedTMSStyle();
