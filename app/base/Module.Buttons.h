#pragma once
// The tool-bar buttons of the modules and what a module key does with one.

class QAbstractButton;
class QString;
class QToolButton;
class QWidget;

// A tool-bar button showing its caption, reachable with Tab (the module keys focus and press it).
QToolButton* BarButton(QWidget* Parent, const QString& Name, const QString& Caption, const QString& Hint);

// What a module key does with its button: the button takes the focus first (a field left that
// way takes its value, as on a click), is pressed (or shows its menu), and the focus goes back to
// the control that had it, so typing and the arrow keys carry on where they were. A press that
// moved the focus on purpose keeps it where it went.
void PressModuleButton(QAbstractButton* Button);
void ShowModuleButtonMenu(QToolButton* Button);
