#include "Qel.VCL.Colors.h"

#include <QGuiApplication>

namespace {

// The palette colour that stands for a system colour index on this desktop.
QColor SystemColor(int Index, const QPalette& P)
{
    switch (Index) {
        case 1:   // desktop background
        case 12:  // application work space
            return P.color(QPalette::Active, QPalette::Dark);
        case 2:   // active caption
        case 13:  // selection
        case 27:
        case 29:  // highlighted menu item
            return P.color(QPalette::Active, QPalette::Highlight);
        case 3:  // inactive caption
        case 28:
            return P.color(QPalette::Inactive, QPalette::Highlight);
        case 5:  // window (the background of edits and lists)
            return P.color(QPalette::Active, QPalette::Base);
        case 6:   // window frame
        case 21:  // 3D dark shadow
            return P.color(QPalette::Active, QPalette::Shadow);
        case 7:  // menu text
        case 8:  // window text
            return P.color(QPalette::Active, QPalette::Text);
        case 9:  // caption text
        case 14:
            return P.color(QPalette::Active, QPalette::HighlightedText);
        case 19:
            return P.color(QPalette::Inactive, QPalette::HighlightedText);
        case 15:  // button face
            return P.color(QPalette::Active, QPalette::Button);
        case 16:  // button shadow
            return P.color(QPalette::Active, QPalette::Mid);
        case 17:  // grey (disabled) text
            return P.color(QPalette::Disabled, QPalette::Text);
        case 18:  // button text
            return P.color(QPalette::Active, QPalette::ButtonText);
        case 20:  // button highlight
            return P.color(QPalette::Active, QPalette::Light);
        case 22:  // 3D light
            return P.color(QPalette::Active, QPalette::Midlight);
        case 23:  // tool-tip text
            return P.color(QPalette::Active, QPalette::ToolTipText);
        case 24:  // tool-tip background
            return P.color(QPalette::Active, QPalette::ToolTipBase);
        case 26:  // hot-tracked item
            return P.color(QPalette::Active, QPalette::Link);
        default:  // scroll bar, menu, borders, menu bar and unknown indexes
            return P.color(QPalette::Active, QPalette::Window);
    }
}

}  // namespace

QColor ColorToQColor(TColor Color, const QPalette& Palette)
{
    if (Color == clNone || Color == clDefault) return {};
    if (IsSystemColor(Color)) return SystemColor(int(std::uint32_t(Color) & 0xFF), Palette);
    const auto V = std::uint32_t(Color);
    return QColor(int(V & 0xFF), int(V >> 8 & 0xFF), int(V >> 16 & 0xFF));
}

QColor ColorToQColor(TColor Color) { return ColorToQColor(Color, QGuiApplication::palette()); }

TColor QColorToColor(const QColor& Color)
{
    const QColor C = Color.toRgb();
    return RGBColor(C.red(), C.green(), C.blue());
}
