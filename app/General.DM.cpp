#include "General.DM.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

TGeneralDM* TheGeneralDM = nullptr;

constexpr QFileDevice::Permissions OwnerOnly =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

// Creates a missing folder readable by its owner only. A missing configuration folder above it
// is created the same way, as the XDG base-directory rules ask, so a fresh account keeps its
// settings; folders that exist are left as they are.
void MakeOwnerFolder(const QString& Folder)
{
    const QString Clean = QDir::cleanPath(Folder);
    if (Clean.isEmpty() || QFileInfo::exists(Clean)) return;
    const QString Parent = QFileInfo(Clean).path();
    if (Parent != Clean) MakeOwnerFolder(Parent);
    QDir().mkdir(Clean, OwnerOnly);
}

QString WithSeparator(const QString& Folder)
{
    return Folder.endsWith(QLatin1Char('/')) ? Folder : Folder + QLatin1Char('/');
}

}  // namespace

TGeneralDM* GeneralDM() { return TheGeneralDM; }

QString TGeneralDM::DefaultAppDataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

TGeneralDM::TGeneralDM(const QString& AppDataFolder)
{
    FDefFormatter = std::make_unique<TQelFormatter>();
    FDefFormatter->FloatSettings().SetShowThousands(true);
    FDefFormatter->FloatSettings().SetSciRange(true);

    FConverter = std::make_unique<TQelUnitConversion>();
    FConverter->SetFormatter(FDefFormatter.get());

    // The one calculator of the run: the value fields, the calculator window and the calculator
    // edits share its memory, angle mode and settings.
    FQelCalculator = std::make_unique<TQelCalculator>();
    FQelCalculator->SetFormatter(FDefFormatter.get());
    FQelCalculator->SetDisplayFont(QStringLiteral("Arial"));
    FQelCalculator->SetCalculatorType(ctScientific);
    FQelCalculator->SetIgnoreError(false);

    if (!AppDataFolder.isEmpty()) {
        FSettingsFolder = WithSeparator(AppDataFolder) + QStringLiteral("MesurioPro/");
        MakeOwnerFolder(FSettingsFolder);
    } else {
        FSettingsFolder = WithSeparator(QelProgramFolder());
    }
    FUserName = GetWindowsUserName();
    if (FUserName.isEmpty()) FUserName = QStringLiteral("Orvik");
    FSettingsFileName = FSettingsFolder + FUserName + QStringLiteral(".config");

    FStoreCtrl = std::make_unique<TQelStoreCtrl>();
    FStoreCtrl->SetStorageType(stBufferedIniFile);
    FStoreCtrl->SetIniFile(FSettingsFileName);

    TheGeneralDM = this;
}

TGeneralDM::~TGeneralDM()
{
    if (TheGeneralDM == this) TheGeneralDM = nullptr;
    FStoreCtrl.reset();
    FQelCalculator.reset();
    FConverter.reset();
    FDefFormatter.reset();
}
