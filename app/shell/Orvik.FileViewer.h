#pragma once
// Module 9: a read-only viewer of one text file (the What's New file), with word wrap and
// printing.

#include "base/Module.Base.h"

#include <functional>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPrinter;
class QToolButton;

class TFileViewerForm : public TModuleForm {
    Q_OBJECT
public:
    explicit TFileViewerForm(QWidget* Parent = nullptr);

    // Shows the text of a file that exists and can be read; otherwise nothing changes. True when
    // the file was shown.
    bool AssignFile(const QString& FileName);
    // Prints the text shown, with the display font.
    void PrintTo(QPrinter& Printer);

    void UpdatePreferences() override;
    bool ModuleKeyDown(QKeyEvent* Event) override;
    void FocusFirstControl() override;
    int HelpTopic() const override;

    QLabel* FileNameLbl() const { return FFileNameLbl; }
    QToolButton* PrintBtn() const { return FPrintBtn; }
    QCheckBox* WordWrapCB() const { return FWordWrapCB; }
    QPlainTextEdit* Viewer() const { return FViewer; }

    // Esc leaves the viewer: the window showing it goes back to what it showed before (without
    // a handler the viewer just closes).
    std::function<void()> OnClose;

private:
    void PrintBtnClick();
    void WordWrapCBClick();

    QLabel* FFileNameLbl = nullptr;
    QToolButton* FPrintBtn = nullptr;
    QCheckBox* FWordWrapCB = nullptr;
    QPlainTextEdit* FViewer = nullptr;
};
