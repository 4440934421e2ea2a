/*
 * Builds the Updates preferences page: a weekly-check box, browser or own proxy settings with four
 * proxy fields, and the current and website versions with a button that starts a check. The check
 * boxes write straight into Preferences() unless Loading() is true. The text fields write only
 * when editing finishes, through ProxyFieldsExit, which keeps just what the settings file would
 * read back. UpdateChanges copies the preferences into the controls inside Silently and then sets
 * which proxy controls are enabled. The form's own TUpdateCheck, and any weekly check of this run,
 * report through their Finished signal to ShowResult.
 */
#include "Module.Preferences.Updates.h"

#include "Qel.VCL.Edits.h"
#include "Qel.VCL.StoreCtrls.h"
#include "base/General.AppInfo.h"
#include "base/General.DM.h"
#include "base/General.Preferences.h"
#include "base/Orvik.MsgDlg.h"
#include "base/Window.Font.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QProxyStyle>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The application's style, except that a password character shows as "*". One for the run, never
// deleted: a widget does not own its style, and a style deleted before its widget would be used
// by the widget's own destruction.
class TStarPasswordStyle : public QProxyStyle {
public:
    // The password hint returns the character code of '*'; every other hint goes to the wrapped
    // style unchanged.
    int styleHint(StyleHint Hint, const QStyleOption* Option, const QWidget* Widget,
                  QStyleHintReturn* Return) const override
    {
        if (Hint == SH_LineEdit_PasswordCharacter) return '*';
        return QProxyStyle::styleHint(Hint, Option, Widget, Return);
    }
};

}  // namespace

// Controls are created and laid out first, then connected, then filled from the preferences; only
// after that is the weekly check hooked up.
TPrefUpdatesForm::TPrefUpdatesForm(TGeneralDM& DM, TModuleHost* Main, QWidget* Parent)
    : TPrefFrameForm(DM, Main, QT_TRANSLATE_NOOP("TPrefFrameForm", "Customize Updates"), htPrefUpdates, Parent)
{
    setObjectName(QStringLiteral("PrefUpdatesForm"));
    QWidget* Panel = MainPanel();

    FUpdateCheckCB = new QCheckBox(QStringLiteral("Use the Internet to check for Newer Version each Week?"), Panel);
    FUpdateCheckCB->setToolTip(QStringLiteral(
        "If checked, once a week<br>the program will check to see<br>if there is a <b>new version</b>."));
    FUseBrowserCB = new QCheckBox(QStringLiteral("Use Browser Settings (Default Behaviour)"), Panel);
    FUseBrowserCB->setToolTip(
        QStringLiteral("Use the <b>Proxy Settings</b><br>as set in your <b>default browser</b>."));
    FUseProxyCB = new QCheckBox(QStringLiteral("Use Proxy"), Panel);

    // Each plain edit made here shares the module's UI control and reports editingFinished to
    // ProxyFieldsExit. The port edit is built by hand because it is an integer edit.
    const auto Edit = [&](const QString& Hint) {
        auto* E = new TQelEdit(Panel);
        E->SetUICtrl(DM.DefUICtrl());
        E->setToolTip(Hint);
        connect(E, &QLineEdit::editingFinished, this, &TPrefUpdatesForm::ProxyFieldsExit);
        return E;
    };
    FProxyName = Edit(QStringLiteral("Name of the <b>Proxy Server</b><br>or the <b>IP Address</b>."));
    FProxyPort = new TQelIntEdit(Panel);
    FProxyPort->SetUICtrl(DM.DefUICtrl());
    FProxyPort->SetAllowNegatives(false);
    // With bounds on and no negatives, the port is held to 0..65535, the range of a TCP port.
    FProxyPort->SetMinValue(0);
    FProxyPort->SetMaxValue(65535);
    FProxyPort->SetUseBounds(true);
    FProxyPort->setAlignment(Qt::AlignRight);
    FProxyPort->setToolTip(QStringLiteral(
        "<b>Port</b> to use for the <b>Proxy Server</b>.<br>Must be able to get through<br>your Firewall."));
    connect(FProxyPort, &QLineEdit::editingFinished, this, &TPrefUpdatesForm::ProxyFieldsExit);
    FProxyUser = Edit(QStringLiteral("<b>User Name</b> to use<br>for the <b>Proxy Server</b>."));
    FProxyPassword = Edit(QStringLiteral("<b>Password</b> to use<br>for the <b>Proxy Server</b>."));
    FProxyPassword->setEchoMode(QLineEdit::Password);
    // Each character shows as "*", whatever the desktop's habit.
    static TStarPasswordStyle* const StarStyle = new TStarPasswordStyle;
    FProxyPassword->setStyle(StarStyle);
    FProxyPassword->setContextMenuPolicy(Qt::NoContextMenu);

    FCurrentVersion = new TQelEdit(Panel);
    FCurrentVersion->SetUICtrl(DM.DefUICtrl());
    FCurrentVersion->setReadOnly(true);
    FCurrentVersion->setText(AppTitleVersion());
    FWebSiteVersion = new TQelEdit(Panel);
    FWebSiteVersion->SetUICtrl(DM.DefUICtrl());
    FWebSiteVersion->setReadOnly(true);
    FCheckWebsiteBtn = new QPushButton(QStringLiteral("Check Website"), Panel);
    FCheckWebsiteBtn->setObjectName(QStringLiteral("CheckWebsiteBtn"));
    FCheckWebsiteBtn->setAutoDefault(false);
    FVersionCheckLbl = new QLabel(Panel);
    FVersionCheckLbl->setObjectName(QStringLiteral("VersionCheckLbl"));
    // Verdicts come from the check result and are shown as literal text, never as rich text.
    FVersionCheckLbl->setTextFormat(Qt::PlainText);
    FVersionCheckLbl->setWordWrap(true);

    auto* Layout = new QVBoxLayout(Panel);
    Layout->setContentsMargins(12, 12, 12, 12);
    Layout->setSpacing(6);
    Layout->addWidget(FUpdateCheckCB);
    Layout->addSpacing(6);
    Layout->addWidget(FUseBrowserCB);
    Layout->addWidget(FUseProxyCB);
    auto* Proxy = new QGridLayout();
    Proxy->setContentsMargins(18, 0, 0, 0);
    Proxy->setHorizontalSpacing(6);
    Proxy->setVerticalSpacing(6);
    int Row = 0;
    // Each caption goes in column 0 and its field in column 1, on rows 0 to 3. The labels are kept
    // in FProxyLabels so UpdateProxyFields can enable them together with their fields.
    for (auto [Caption, Field] : {std::pair<const char*, QLineEdit*>{"Proxy Name:", FProxyName},
                                  std::pair<const char*, QLineEdit*>{"Port:", FProxyPort},
                                  std::pair<const char*, QLineEdit*>{"Username:", FProxyUser},
                                  std::pair<const char*, QLineEdit*>{"Password:", FProxyPassword}}) {
        QLabel* L = FieldLabel(QString::fromLatin1(Caption), Field, Panel);
        FProxyLabels << L;
        Proxy->addWidget(L, Row, 0);
        Proxy->addWidget(Field, Row++, 1);
    }
    // Column 1 is at least 260 wide, and the empty column 2 takes the spare width so the fields do
    // not widen with the page.
    Proxy->setColumnMinimumWidth(1, 260);
    Proxy->setColumnStretch(2, 1);
    Layout->addLayout(Proxy);
    Layout->addSpacing(6);
    auto* Divider = new QFrame(Panel);
    Divider->setFrameShape(QFrame::HLine);
    Divider->setFrameShadow(QFrame::Sunken);
    Layout->addWidget(Divider);
    Layout->addSpacing(6);
    auto* Versions = new QGridLayout();
    Versions->setHorizontalSpacing(6);
    Versions->setVerticalSpacing(6);
    Versions->addWidget(FieldLabel(QStringLiteral("Current Version:"), FCurrentVersion, Panel), 0, 0);
    Versions->addWidget(FCurrentVersion, 0, 1);
    Versions->addWidget(FieldLabel(QStringLiteral("WebSite Version:"), FWebSiteVersion, Panel), 1, 0);
    Versions->addWidget(FWebSiteVersion, 1, 1);
    // The button sits in column 2; the empty column 3 takes the spare width, as in the proxy grid.
    Versions->addWidget(FCheckWebsiteBtn, 1, 2, Qt::AlignLeft);
    Versions->setColumnMinimumWidth(1, 260);
    Versions->setColumnStretch(3, 1);
    Layout->addLayout(Versions);
    Layout->addSpacing(6);
    Layout->addWidget(FVersionCheckLbl);
    Layout->addStretch(1);

    // Each toggle writes its preference at once unless Loading() is true. The browser and proxy
    // toggles also re-run UpdateProxyFields.
    connect(FUpdateCheckCB, &QCheckBox::toggled, this, [this](bool On) {
        if (!Loading()) Preferences().UpdateCheck = On;
    });
    connect(FUseBrowserCB, &QCheckBox::toggled, this, [this](bool On) {
        if (Loading()) return;
        Preferences().BrowserDefault = On;
        UpdateProxyFields();
    });
    connect(FUseProxyCB, &QCheckBox::toggled, this, [this](bool On) {
        if (Loading()) return;
        Preferences().UseProxy = On;
        UpdateProxyFields();
    });
    connect(FCheckWebsiteBtn, &QPushButton::clicked, this, &TPrefUpdatesForm::CheckWebsiteBtnClick);
    // The check is parented to the form and reports each run through Finished to ShowResult.
    FCheck = new TUpdateCheck(this);
    connect(FCheck, &TUpdateCheck::Finished, this, &TPrefUpdatesForm::ShowResult);

    UpdatePreferences();
    UpdateChanges();
    // The weekly check of this run shows here, whether it has finished or not yet.
    if (TUpdateCheck* Weekly = Main ? WeeklyUpdateCheck(*Main) : nullptr) {
        if (Weekly->Running())
            connect(Weekly, &TUpdateCheck::Finished, this, &TPrefUpdatesForm::ShowResult);
        else if (Weekly->Result().Status != usNone)
            ShowResult(Weekly->Result());
    }
}

void TPrefUpdatesForm::UpdatePreferences()
{
    TPrefFrameForm::UpdatePreferences();
    // The bold DisplayFont(2) is set again on every UpdatePreferences call, so the verdict follows
    // font changes.
    QFont Verdict = DisplayFont(2);
    Verdict.setBold(true);
    FVersionCheckLbl->setFont(Verdict);
}

void TPrefUpdatesForm::UpdateChanges()
{
    const TPreferences& P = Preferences();
    Silently([&] {
        FUpdateCheckCB->setChecked(P.UpdateCheck);
        FUseBrowserCB->setChecked(P.BrowserDefault);
        FUseProxyCB->setChecked(P.UseProxy);
        FProxyName->setText(P.ProxyName);
        FProxyPort->SetAsInteger(P.ProxyPort);
        FProxyUser->setText(P.ProxyUser);
        FProxyPassword->setText(P.ProxyPassword);
    });
    UpdateProxyFields();
}

void TPrefUpdatesForm::UpdateProxyFields()
{
    // With browser settings checked, Own is false, so the proxy box and all four fields are
    // disabled whatever the proxy box holds. With browser unchecked and proxy checked, everything
    // is enabled. The proxy box keeps its checked state while disabled.
    const bool Own = !FUseBrowserCB->isChecked();
    FUseProxyCB->setEnabled(Own);
    const bool Fields = Own && FUseProxyCB->isChecked();
    for (QWidget* W : {static_cast<QWidget*>(FProxyName), static_cast<QWidget*>(FProxyPort),
                       static_cast<QWidget*>(FProxyUser), static_cast<QWidget*>(FProxyPassword)})
        W->setEnabled(Fields);
    for (QLabel* L : FProxyLabels) L->setEnabled(Fields);
}

void TPrefUpdatesForm::FocusFirstControl() { FUpdateCheckCB->setFocus(Qt::OtherFocusReason); }

void TPrefUpdatesForm::ProxyFieldsExit()
{
    if (Loading()) return;
    TPreferences& P = Preferences();
    // What is kept is what the settings file gives back at the next start; the fields show it.
    P.ProxyName = TQelIniFile::ValueAsRead(FProxyName->text().trimmed());
    P.ProxyPort = FProxyPort->AsInteger();
    P.ProxyUser = TQelIniFile::ValueAsRead(FProxyUser->text());
    // A password the file would give back otherwise (a blank at its end, a line break, a broken
    // character) would fail at the proxy after the next start with no word why: it is refused now
    // and the one before it kept.
    const QString Typed = FProxyPassword->text();
    // The password is kept only if scrambling it with ScrambleKey and reading it back gives the
    // same text.
    const bool Storable = ProxyPasswordAsRead(Typed, P.ScrambleKey) == Typed;
    if (Storable) P.ProxyPassword = Typed;
    // Only fields that differ from what was kept are rewritten, and silently, so no toggle or edit
    // handler runs.
    Silently([&] {
        if (FProxyName->text() != P.ProxyName) FProxyName->setText(P.ProxyName);
        if (FProxyUser->text() != P.ProxyUser) FProxyUser->setText(P.ProxyUser);
        if (FProxyPassword->text() != P.ProxyPassword) FProxyPassword->setText(P.ProxyPassword);
    });
    // The warning comes after the password field has been reset to the password kept before.
    if (!Storable)
        ShowWarning(QStringLiteral("This password cannot be kept: the settings file cannot hold a line "
                                   "break, a blank or tab at its end, or a broken character. The password "
                                   "before it is kept."),
                    this);
}

void TPrefUpdatesForm::CheckWebsiteBtnClick()
{
    // A field still being typed in counts as left.
    ProxyFieldsExit();
    // If Start refuses, the button and label stay as they were.
    if (!FCheck->Start(Preferences(), FDM.SettingsFolder())) return;
    FCheckWebsiteBtn->setEnabled(false);
    FVersionCheckLbl->setText(QStringLiteral("Checking the website..."));
}

void TPrefUpdatesForm::ShowResult(const TUpdateResult& Result)
{
    // HadFocus is true when the button is disabled, as CheckWebsiteBtnClick leaves it. If a weekly
    // result arrives while this form's own check still runs, the button stays disabled. Focus goes
    // back to the button only once it is enabled again and the form is visible.
    const bool HadFocus = !FCheckWebsiteBtn->isEnabled();
    FCheckWebsiteBtn->setEnabled(!FCheck->Running());
    if (HadFocus && FCheckWebsiteBtn->isEnabled() && isVisible()) FCheckWebsiteBtn->setFocus();
    FWebSiteVersion->setText(Result.SiteVersion);
    FVersionCheckLbl->setText(Result.Verdict);
}

void TPrefUpdatesForm::FactoryBtnClick()
{
    // Name, user and password are kept as the fields show them.
    ProxyFieldsExit();
    TPreferences& P = Preferences();
    // UseProxy is not touched here; UpdateChanges then shows the new values and re-sets which
    // proxy controls are enabled.
    P.BrowserDefault = true;
    P.UpdateCheck = false;
    P.ProxyPort = 8080;
    UpdateChanges();
}

// The conservative preset is the same as the factory one on this page.
void TPrefUpdatesForm::ConservativeBtnClick() { FactoryBtnClick(); }
