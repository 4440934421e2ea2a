#pragma once
// What the main window needs of the windows it shows in its client panel. Every module window
// derives from TModuleForm; the conversions module also offers TConversionsModule, the operations
// the main window drives when the measurement or the language changes.

#include "Qel.Conversion.Globals.h"

#include <QWidget>

class QKeyEvent;

class QAbstractButton;
class QToolButton;

// The display font of the preferences, SizeDelta points larger than the display size.
QFont DisplayFont(int SizeDelta = 0);

// Gives Window and every control in it (menus included) the font. Setting it on the window alone
// is not enough: polishing under the application's style sheet fixes each control's font as it was
// then, so a later window font would stop short of them. Controls with a font of their own (bold
// labels, headers) are given theirs afterwards.
void SetWindowFont(QWidget* Window, const QFont& Font);

// A tool-bar button showing its caption, reachable with Tab (the module keys focus and press it).
QToolButton* BarButton(QWidget* Parent, const QString& Name, const QString& Caption, const QString& Hint);

// What a module key does with its button: the button takes the focus first (a field left that
// way takes its value, as on a click), is pressed (or shows its menu), and the focus goes back to
// the control that had it, so typing and the arrow keys carry on where they were. A press that
// moved the focus on purpose keeps it where it went.
void PressModuleButton(QAbstractButton* Button);
void ShowModuleButtonMenu(QToolButton* Button);

class TModuleForm : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

    // Display font, tool tips and colours from the preferences, then the layout.
    virtual void UpdatePreferences() {}
    // Texts that follow the display language.
    virtual void UpdateLanguage() {}
    // The module's own shortcut keys while it is shown; true when the key was handled.
    virtual bool ModuleKeyDown(QKeyEvent* Event) { return false; }
    // Focus the control a user starts with when the module is shown.
    virtual void FocusFirstControl() {}
    // The help topic F1 opens while the module has the focus.
    virtual int HelpTopic() const;
};

class TConversionsModule : public TModuleForm {
    Q_OBJECT
public:
    using TModuleForm::TModuleForm;

    virtual void LoadUnits(TQelMeasurement Measurement) = 0;
    virtual void UpdateHideLog() = 0;
    virtual void UpdateFromValue() = 0;
    virtual void DoConvert() = 0;
    virtual void UpdateDecimals() = 0;
    // Selected rows of the From and To unit grids.
    virtual int FromRow() const = 0;
    virtual void SetFromRow(int Row) = 0;
    virtual int ToRow() const = 0;
    virtual void SetToRow(int Row) = 0;
    // Selects a unit by its number on the From or To side, showing hidden units when it is one.
    virtual void SelectUnitNo(bool FromSide, int Unit) = 0;
    // Puts a value into the From field as if typed, and focuses it.
    virtual void SetFromText(const QString& Text) = 0;
};
