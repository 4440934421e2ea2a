/*
 * Builds the info window. A header holds the logo and a bold title. Below it are labels for the
 * title and version, the release date and a notice, then the settings folder with a button that
 * opens it in the desktop's file browser, and last the program folder. The constructor lays
 * everything out and only then calls UpdatePreferences, which sets every font from the
 * preferences, so all labels must exist before that call. The settings folder is stored so the
 * button can open it later.
 */
#include "Module.Splash.h"

#include "base/General.AppInfo.h"
#include "base/Orvik.HelpViewer.h"
#include "base/Window.Font.h"

#include <QDesktopServices>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// Plain text shows a folder path exactly as written, even with markup-like characters, and mouse
// selection lets the user copy it.
QLabel* InfoLabel(const QString& Name, QWidget* Parent)
{
    auto* L = new QLabel(Parent);
    L->setObjectName(Name);
    L->setTextFormat(Qt::PlainText);
    L->setWordWrap(true);
    L->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return L;
}

}  // namespace

TSplashForm::TSplashForm(const QString& SettingsFolder, const QString& ProgramFolder, QWidget* Parent)
    : TModuleForm(Parent), FSettingsFolder(SettingsFolder)
{
    setObjectName(QStringLiteral("SplashForm"));
    auto* Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(18, 18, 18, 18);
    Layout->setSpacing(6);

    auto* Header = new QHBoxLayout();
    Header->setSpacing(12);
    auto* Picture = new QLabel(this);
    Picture->setPixmap(AppLogo(64));
    FHeaderLbl = new QLabel(QStringLiteral("Mesurio Pro - Unit Conversion Software"), this);
    FHeaderLbl->setObjectName(QStringLiteral("HeaderLbl"));
    // At a large font on a small window the title takes a second line rather than lose its end.
    FHeaderLbl->setWordWrap(true);
    Header->addWidget(Picture);
    Header->addWidget(FHeaderLbl, 1);
    Layout->addLayout(Header);
    Layout->addSpacing(12);

    FAppDataLbl = InfoLabel(QStringLiteral("AppDataLbl"), this);
    FReleaseLbl = InfoLabel(QStringLiteral("ReleaseLbl"), this);
    FNoticeLbl = InfoLabel(QStringLiteral("NoticeLbl"), this);
    FDataLbl = InfoLabel(QStringLiteral("DataLbl"), this);
    FExeLbl = InfoLabel(QStringLiteral("ExeLbl"), this);
    FAppDataLbl->setText(AppTitleVersion());
    FReleaseLbl->setText(QStringLiteral("Release Date: ") + AppReleaseDate);
    FNoticeLbl->setText(tr("Copyright \u00A9 Orvik. Converts values between 902 units of 37 measurements."));
    // Native separators show the path as the platform writes it, for example with backslashes on
    // Windows.
    FDataLbl->setText(QStringLiteral("Application Data Folder: ") + QDir::toNativeSeparators(SettingsFolder));
    FExeLbl->setText(QStringLiteral("Executable Folder: ") + QDir::toNativeSeparators(ProgramFolder));
    // The settings folder label comes after a gap and directly above its button, which opens that
    // folder.
    for (QLabel* L : {FAppDataLbl, FReleaseLbl, FNoticeLbl}) Layout->addWidget(L);
    Layout->addSpacing(12);
    Layout->addWidget(FDataLbl);

    auto* Buttons = new QHBoxLayout();
    FGotoBtn = new QPushButton(tr("Open Above Folder"), this);
    FGotoBtn->setObjectName(QStringLiteral("GotoBtn"));
    FGotoBtn->setToolTip(tr("Open the Application Data Directory in Explorer."));
    connect(FGotoBtn, &QPushButton::clicked, this, &TSplashForm::GotoBtnClick);
    Buttons->addWidget(FGotoBtn);
    Buttons->addStretch(1);
    Layout->addSpacing(4);
    Layout->addLayout(Buttons);
    Layout->addSpacing(12);
    Layout->addWidget(FExeLbl);
    Layout->addStretch(1);

    UpdatePreferences();
}

void TSplashForm::UpdatePreferences()
{
    // The window-wide font has to come first. SetWindowFont resets every child, so the larger
    // header and label fonts set afterwards would be lost if the order were reversed.
    SetWindowFont(this, DisplayFont());
    QFont Header = DisplayFont(8);
    Header.setBold(true);
    FHeaderLbl->setFont(Header);
    // The labels are one point above the display font and the header eight points above. When no
    // preferred size is set, DisplayFont ignores the offset, so all of them keep the application
    // font's size.
    for (QLabel* L : {FAppDataLbl, FReleaseLbl, FNoticeLbl, FDataLbl, FExeLbl}) L->setFont(DisplayFont(1));
}

void TSplashForm::GotoBtnClick()
{
    // A folder that cannot be opened is not reported: the path stays readable above.
    QDesktopServices::openUrl(QUrl::fromLocalFile(FSettingsFolder));
}

int TSplashForm::HelpTopic() const { return htAbout; }
