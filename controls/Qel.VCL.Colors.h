#pragma once
// Colour values as the settings file stores them, and their meaning on the running desktop.
//
// A colour value is a signed 32-bit integer: $00BBGGRR for an RGB colour, or the system-colour
// flag $FF000000 with the index of a system colour in the low byte (the button face is $FF00000F,
// stored as -16777201). Two values of their own: "none" switches a state colour off, "default" means
// the built-in colour of that state. System colours are read from the palette of the running
// application, so they follow the desktop and the chosen visual style.

#include <QColor>
#include <QPalette>

#include <cstdint>

using TColor = std::int32_t;

constexpr TColor clSystemColor = TColor(0xFF000000u);
constexpr TColor clNone = 0x1FFFFFFF;
constexpr TColor clDefault = 0x20000000;

constexpr TColor clScrollBar = clSystemColor | 0;
constexpr TColor clBackground = clSystemColor | 1;
constexpr TColor clActiveCaption = clSystemColor | 2;
constexpr TColor clInactiveCaption = clSystemColor | 3;
constexpr TColor clMenu = clSystemColor | 4;
constexpr TColor clWindow = clSystemColor | 5;
constexpr TColor clWindowFrame = clSystemColor | 6;
constexpr TColor clMenuText = clSystemColor | 7;
constexpr TColor clWindowText = clSystemColor | 8;
constexpr TColor clCaptionText = clSystemColor | 9;
constexpr TColor clActiveBorder = clSystemColor | 10;
constexpr TColor clInactiveBorder = clSystemColor | 11;
constexpr TColor clAppWorkSpace = clSystemColor | 12;
constexpr TColor clHighlight = clSystemColor | 13;
constexpr TColor clHighlightText = clSystemColor | 14;
constexpr TColor clBtnFace = clSystemColor | 15;
constexpr TColor clBtnShadow = clSystemColor | 16;
constexpr TColor clGrayText = clSystemColor | 17;
constexpr TColor clBtnText = clSystemColor | 18;
constexpr TColor clInactiveCaptionText = clSystemColor | 19;
constexpr TColor clBtnHighlight = clSystemColor | 20;
constexpr TColor cl3DDkShadow = clSystemColor | 21;
constexpr TColor cl3DLight = clSystemColor | 22;
constexpr TColor clInfoText = clSystemColor | 23;
constexpr TColor clInfoBk = clSystemColor | 24;
constexpr TColor clHotLight = clSystemColor | 26;
constexpr TColor clGradientActiveCaption = clSystemColor | 27;
constexpr TColor clGradientInactiveCaption = clSystemColor | 28;
constexpr TColor clMenuHighlight = clSystemColor | 29;
constexpr TColor clMenuBar = clSystemColor | 30;

constexpr bool IsSystemColor(TColor Color) { return (std::uint32_t(Color) & 0xFF000000u) == 0xFF000000u; }

// An RGB colour value from its parts.
constexpr TColor RGBColor(int R, int G, int B) { return TColor((B & 0xFF) << 16 | (G & 0xFF) << 8 | (R & 0xFF)); }

// The colour on screen: RGB values as they are (their top byte ignored), system colours from the
// matching role of Palette (the application's palette when none is given). "none" and "default"
// have no colour of their own and give an invalid QColor.
QColor ColorToQColor(TColor Color, const QPalette& Palette);
QColor ColorToQColor(TColor Color);

// The RGB colour value of a colour on screen (alpha dropped).
TColor QColorToColor(const QColor& Color);
