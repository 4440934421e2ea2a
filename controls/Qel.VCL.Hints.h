#pragma once
// Tool tips as the program shows them: HTML fragments ("<br>", "<b>") rendered as rich text, in
// the hint colours and font, after the pause, kept for the hide pause, and after the short pause
// when moving from one tip to the next. Switched off, no tool tip shows at all.

#include "Qel.VCL.Colors.h"

#include <QString>

struct TQelHintLook {
    bool Shown = true;
    int Pause = 500;       // ms before a tool tip shows
    int HidePause = 2500;  // ms a tool tip stays while the mouse rests
    int ShortPause = 50;   // ms before the next tool tip once one has been shown
    TColor Color = clInfoBk;
    TColor FontColor = clInfoText;
    QString FontName = QStringLiteral("Verdana");
    int FontSize = 10;

    bool operator==(const TQelHintLook&) const = default;
};

// Takes the look for every tool tip of the application from now on (colours are resolved against
// the application's palette now and again whenever a visual style is applied). Without a
// QApplication it only records the look.
void ApplyHintLook(const TQelHintLook& Look);
const TQelHintLook& AppliedHintLook();

class QLineEdit;

// The width a line edit has for its text: its contents less its text margins and the two pixels
// of air the line edit keeps on each side.
int LineEditTextRoom(const QLineEdit* Edit);

// A hint's HTML fragment as a text the tool tip always renders as rich text.
QString HintToRichText(const QString& Hint);

// The application's widget style with the hint timing; installed once, kept across visual styles.
void InstallQelStyle();
