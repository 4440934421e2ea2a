#pragma once
// The display font of the preferences, and giving a window and all its controls a font.

#include <QFont>

class QWidget;

// The display font of the preferences, SizeDelta points larger than the display size.
QFont DisplayFont(int SizeDelta = 0);

// Gives Window and every control in it (menus included) the font. Setting it on the window alone
// is not enough: polishing under the application's style sheet fixes each control's font as it was
// then, so a later window font would stop short of them. Controls with a font of their own (bold
// labels, headers) are given theirs afterwards.
void SetWindowFont(QWidget* Window, const QFont& Font);
