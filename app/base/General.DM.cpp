/*
 * Builds and owns the shared objects that every window reaches through GeneralDM(): the default
 * formatter, the UI control, the favourite and recent lists, the unit converter, the calculator
 * and the settings storage. The formatter is made first because the converter and the calculator
 * are pointed at it. The user's units are read into the converter before the storage control
 * exists. The global pointer is set only as the constructor's last step, so GeneralDM() does not
 * return a module that is still being built. The resolver is made on first use, and the Update
 * methods copy the current Preferences() into the library objects.
 */
#include "General.DM.h"

#include "General.Favourites.h"
#include "General.Preferences.h"
#include "Qel.Conversion.Resolver.h"
#include "Qel.Conversion.UserUnits.h"
#include "Qel.Storage.UserUnits.h"
#include "Qel.VCL.Hints.h"
#include "Text.KeyGuard.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// Set by the constructor. The destructor clears it only while it still points at that module.
TGeneralDM* TheGeneralDM = nullptr;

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

    FDefUICtrl = std::make_unique<TQelUICtrl>();
    FDefUICtrl->ColorSettings().SetShowHotTracking(true);

    // A limit of 0 keeps every pinned conversion. The recent list drops its oldest entries beyond
    // 10.
    FFavourites = std::make_unique<TFavourites>(QString::fromLatin1(QelFavouritesSection), 0);
    FRecent = std::make_unique<TFavourites>(QString::fromLatin1(QelRecentConversionsSection), 10);

    FConverter = std::make_unique<TQelUnitConversion>();
    FConverter->SetFormatter(FDefFormatter.get());

    // The one calculator of the run: the value fields, the calculator window and the calculator
    // edits share its memory, angle mode and settings.
    FQelCalculator = std::make_unique<TQelCalculator>();
    FQelCalculator->SetFormatter(FDefFormatter.get());
    FQelCalculator->SetDisplayFont(QStringLiteral("Arial"));
    FQelCalculator->SetCalculatorType(ctScientific);
    FQelCalculator->SetIgnoreError(false);

    // Only a folder given by the caller is created. The program folder, used when AppDataFolder is
    // empty, is taken as it is.
    FSettingsFolder = QelSettingsFolder(AppDataFolder);
    if (!AppDataFolder.isEmpty()) QelMakeOwnerFolder(FSettingsFolder);
    FUserName = GetWindowsUserName();
    // An empty login name would give a settings file name with nothing before ".config", so a
    // fixed name is used instead.
    if (FUserName.isEmpty()) FUserName = QStringLiteral("Orvik");
    FSettingsFileName = QelSettingsFileName(FSettingsFolder);

    FUserUnitsFileName = QelUserUnitsFileName(FSettingsFolder);
    // Loaded before the storage control and LoadPreferences, so settings that name user units find
    // them in the converter.
    LoadUserUnits();

    FStoreCtrl = std::make_unique<TQelStoreCtrl>();
    FStoreCtrl->SetStorageType(stBufferedIniFile);
    FStoreCtrl->SetIniFile(FSettingsFileName);

    // Installed before any window's key routing, so it sees only the keys no window took.
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
        FKeyGuard = std::make_unique<TTextKeyGuard>();
        QCoreApplication::instance()->installEventFilter(FKeyGuard.get());
    }

    TheGeneralDM = this;
}

void TGeneralDM::LoadUserUnits()
{
    TQelUserUnitsFile File(*FConverter);
    QString Reason;
    FUserUnitProblems.clear();
    // A file that cannot be read adds its reason and still lets the problems and units read so far
    // be reported and applied.
    if (!File.Load(FUserUnitsFileName, &Reason)) FUserUnitProblems << Reason;
    FUserUnitProblems << File.Problems;
    for (const TQelUserUnitProblem& P : QelApplyUserUnits(*FConverter, File.Units)) {
        const int At = QelFindUserUnit(File.Units, P.Name);
        FUserUnitProblems << QStringLiteral("line %1: the unit \"%2\" is left out: %3")
                                 .arg(At >= 0 ? File.Lines[At] : 0)
                                 .arg(P.Name, P.Message);
    }
}

TQelUnitResolver* TGeneralDM::Resolver() const
{
    // The resolver is created lazily, even through this const method, because FResolver is
    // mutable.
    if (!FResolver) FResolver = std::make_unique<TQelUnitResolver>(*FConverter);
    // The region chosen in Setup, else the one the language and the locale give.
    const int Region = Preferences().UnitRegion;
    // The setting 1..3 maps to region 0..2, so 2 selects TQelRegion(1). Any other value, including
    // 0, lets the resolver choose automatically, and this is redone on every call so a changed
    // preference applies at once.
    if (Region >= 1 && Region <= 3)
        FResolver->SetRegion(TQelRegion(Region - 1));
    else
        FResolver->SetAutomaticRegion();
    return FResolver.get();
}

TGeneralDM::~TGeneralDM()
{
    if (TheGeneralDM == this) TheGeneralDM = nullptr;
    FResolver.reset();  // it reads the converter
    FStoreCtrl.reset();
    FFavourites.reset();
    FRecent.reset();
    FQelCalculator.reset();
    FConverter.reset();
    FDefUICtrl.reset();
    FDefFormatter.reset();
}

TTMSStyle TGeneralDM::OrvikStyle2TMSStyle(int WindowStyle)
{
    // "Window Style" 1..10 in the order of the style list; 0 and anything else is the factory style.
    static constexpr TTMSStyle Styles[] = {
        tsOffice2010Blue, tsOffice2003Blue,     tsWindowsVista,    tsWindows7, tsOffice2003Silver, tsOffice2003Olive,
        tsOffice2007Luna, tsOffice2007Obsidian, tsOffice2010Black, tsWindows8, tsWindowsXP};
    // The table has eleven entries and the index is used as it is, so 3 gives tsWindows7.
    // Styles[0] is the factory style, which is returned for 0 and for anything out of range.
    return WindowStyle >= 1 && WindowStyle <= 10 ? Styles[WindowStyle] : tsOffice2010Blue;
}

TTMSStyle TGeneralDM::OrvikStyle2TMSStyle() const { return OrvikStyle2TMSStyle(Preferences().WindowStyle); }

void TGeneralDM::UpdateStyle() { ApplyTMSStyle(OrvikStyle2TMSStyle()); }

void TGeneralDM::UpdateUIColors()
{
    const TPreferences& P = Preferences();
    // The three setters sit between BeginUpdate and EndUpdate, so the linked edits are not
    // recoloured after each one.
    FDefUICtrl->BeginUpdate();
    FDefUICtrl->ColorSettings().SetReadOnlyColor(P.ReadOnlyColor);
    FDefUICtrl->ColorSettings().SetFocusColor(P.FocusColor);
    FDefUICtrl->ColorSettings().SetHotColor(P.HotColor);
    FDefUICtrl->EndUpdate();
}

void TGeneralDM::UpdateHints()
{
    const TPreferences& P = Preferences();
    TQelHintLook Look;
    // Shown comes from HintsShown(), which is derived from the preferences rather than copied from
    // one field.
    Look.Shown = P.HintsShown();
    Look.Pause = P.HintPause;
    Look.HidePause = P.HintHidePause;
    Look.ShortPause = P.HintShortPause;
    Look.Color = P.HintColor;
    Look.FontColor = P.HintFontColor;
    Look.FontName = P.HintFontName;
    Look.FontSize = P.HintFontSize;
    ApplyHintLook(Look);
}
