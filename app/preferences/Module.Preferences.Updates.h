#pragma once
// Module 5: the update preferences: the weekly check, the proxy the check goes through, and the
// check itself ("Check Website") with this program's and the web site's versions and a verdict.

#include "Module.Preferences.Frame.h"
#include "Update.Check.h"

class QCheckBox;
class QLabel;
class QPushButton;
class TQelEdit;
class TQelIntEdit;

class TPrefUpdatesForm : public TPrefFrameForm {
    Q_OBJECT
public:
    TPrefUpdatesForm(TGeneralDM& DM, TModuleHost* Main, QWidget* Parent = nullptr);

    void UpdatePreferences() override;
    void UpdateChanges() override;
    void FocusFirstControl() override;
    // Enables the proxy fields by the two check boxes.
    void UpdateProxyFields();
    // Shows the outcome of a check (this window's or the weekly one).
    void ShowResult(const TUpdateResult& Result);

    QCheckBox* UpdateCheckCB() const { return FUpdateCheckCB; }
    QCheckBox* UseBrowserCB() const { return FUseBrowserCB; }
    QCheckBox* UseProxyCB() const { return FUseProxyCB; }
    TQelEdit* ProxyName() const { return FProxyName; }
    TQelIntEdit* ProxyPort() const { return FProxyPort; }
    TQelEdit* ProxyUser() const { return FProxyUser; }
    TQelEdit* ProxyPassword() const { return FProxyPassword; }
    TQelEdit* CurrentVersion() const { return FCurrentVersion; }
    TQelEdit* WebSiteVersion() const { return FWebSiteVersion; }
    QPushButton* CheckWebsiteBtn() const { return FCheckWebsiteBtn; }
    QLabel* VersionCheckLbl() const { return FVersionCheckLbl; }
    TUpdateCheck* Check() const { return FCheck; }

protected:
    void FactoryBtnClick() override;
    void ConservativeBtnClick() override;

private:
    void ProxyFieldsExit();
    void CheckWebsiteBtnClick();

    QCheckBox* FUpdateCheckCB = nullptr;
    QCheckBox* FUseBrowserCB = nullptr;
    QCheckBox* FUseProxyCB = nullptr;
    TQelEdit* FProxyName = nullptr;
    TQelIntEdit* FProxyPort = nullptr;
    TQelEdit* FProxyUser = nullptr;
    TQelEdit* FProxyPassword = nullptr;
    QList<QLabel*> FProxyLabels;
    TQelEdit* FCurrentVersion = nullptr;
    TQelEdit* FWebSiteVersion = nullptr;
    QPushButton* FCheckWebsiteBtn = nullptr;
    QLabel* FVersionCheckLbl = nullptr;
    TUpdateCheck* FCheck = nullptr;
};
