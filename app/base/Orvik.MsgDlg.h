#pragma once
// The program's message box: a small tool window centred on its owner, with a picture and a
// header on top and the message below as rich text (bold, line breaks), closed with "Ok" or Enter
// (accepted) or Esc (rejected).

#include <QDialog>

class QLabel;
class QPushButton;

enum TMsgKind { mkInformation, mkWarning };

class TMsgForm : public QDialog {
    Q_OBJECT
public:
    TMsgForm(TMsgKind Kind, const QString& Header, const QString& Text, QWidget* Parent = nullptr);

    QLabel* MsgImage() const { return FMsgImage; }
    QLabel* HeaderLbl() const { return FHeaderLbl; }
    QLabel* BodyLbl() const { return FBodyLbl; }
    QPushButton* OkBtn() const { return FOkBtn; }

private:
    QLabel* FMsgImage = nullptr;
    QLabel* FHeaderLbl = nullptr;
    QLabel* FBodyLbl = nullptr;
    QPushButton* FOkBtn = nullptr;
};

// Each shows one message modally over Parent (the active window when none is given) and returns
// the dialog's result. The versions without a header use "Information" and "Warning".
int ShowInformationBox(const QString& Header, const QString& Text, QWidget* Parent = nullptr);
int ShowInformation(const QString& Text, QWidget* Parent = nullptr);
int ShowWarningBox(const QString& Header, const QString& Text, QWidget* Parent = nullptr);
int ShowWarning(const QString& Text, QWidget* Parent = nullptr);
