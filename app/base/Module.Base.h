#pragma once
// What the main window needs of the windows it shows in its client panel: every module window
// derives from TModuleForm.

#include <QWidget>

class QKeyEvent;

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
