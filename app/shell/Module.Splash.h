#pragma once
// Module 1: the Info/About window: the program, its version and release date, the settings folder
// (with a button that opens it in the file browser) and the program's folder.

#include "base/Module.Base.h"

class QLabel;
class QPushButton;

class TSplashForm : public TModuleForm {
    Q_OBJECT
public:
    TSplashForm(const QString& SettingsFolder, const QString& ProgramFolder, QWidget* Parent = nullptr);

    void UpdatePreferences() override;
    int HelpTopic() const override;

    QLabel* HeaderLbl() const { return FHeaderLbl; }
    QLabel* AppDataLbl() const { return FAppDataLbl; }
    QLabel* ReleaseLbl() const { return FReleaseLbl; }
    QLabel* NoticeLbl() const { return FNoticeLbl; }
    QLabel* DataLbl() const { return FDataLbl; }
    QLabel* ExeLbl() const { return FExeLbl; }
    QPushButton* GotoBtn() const { return FGotoBtn; }

private:
    void GotoBtnClick();

    QString FSettingsFolder;
    QLabel* FHeaderLbl = nullptr;
    QLabel* FAppDataLbl = nullptr;
    QLabel* FReleaseLbl = nullptr;
    QLabel* FNoticeLbl = nullptr;
    QLabel* FDataLbl = nullptr;
    QLabel* FExeLbl = nullptr;
    QPushButton* FGotoBtn = nullptr;
};
