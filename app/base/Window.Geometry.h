#pragma once
// Where top-level windows go: a stored or wished-for place fitted to the screen, dialogs centred
// on the window that opens them, and the frame of the small tool windows.

#include <QMargins>
#include <QRect>

class QWidget;

// The small dialogs (calculator, comments, hidden units, finder, message boxes): a tool-window
// frame with a title and a close button, never a maximise button.
constexpr Qt::WindowFlags ToolWindowFlags =
    Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

// Client is a window's inner rectangle, Frame the width of its frame on each side. The result is
// the inner rectangle moved and, if need be, shrunk (never below MinSize) so that the framed
// window lies inside the available area of the screen it mostly covers (the primary screen when
// it covers none). Its title bar can always be reached.
QRect FitOnScreen(const QRect& Client, const QMargins& Frame, const QSize& MinSize = QSize());

// The frame widths of a shown window; before the window manager has framed it, a usual title bar.
QMargins FrameMargins(const QWidget* Window);

// Moves Dialog so that its frame is centred on the frame of Owner's window, kept on the screen.
// Uses the dialog's size as laid out (its layout is activated first), so it centres what will
// show; before the dialog is framed, its frame is taken to be like its owner's.
void CentreOver(QWidget* Dialog, const QWidget* Owner);

// From now on every dialog and tool window of the program that the code has not placed itself
// (message boxes, the program's dialogs, the print preview, ...) opens centred on the window it
// belongs to, the first time it shows. Installed once on the application; later calls do nothing.
void CentreDialogsOnOwners();
