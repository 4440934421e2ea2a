#pragma once
// The application's data module: the one instance of each shared library object that every
// window uses, and the place of the settings file. It is created first and destroyed last; its
// storage control writes the settings file when the module goes.

#include "Qel.Conversion.Components.h"
#include "Qel.Formatters.Components.h"
#include "Qel.VCL.Calculators.h"
#include "Qel.VCL.StoreCtrls.h"
#include "Qel.VCL.Styles.h"
#include "Qel.VCL.UICtrls.h"

#include <memory>

class QObject;
class TFavourites;
class TQelUnitResolver;

class TGeneralDM {
public:
    // The settings file goes in the folder "MesurioPro" under AppDataFolder (the user's XDG
    // configuration folder by default), or in the program's folder when AppDataFolder is empty.
    explicit TGeneralDM(const QString& AppDataFolder = DefaultAppDataFolder());
    // Destroys the storage control first, which writes the settings file.
    ~TGeneralDM();
    TGeneralDM(const TGeneralDM&) = delete;
    TGeneralDM& operator=(const TGeneralDM&) = delete;

    static QString DefaultAppDataFolder();

    TQelUnitConversion* Converter() const { return FConverter.get(); }
    TQelFormatter* DefFormatter() const { return FDefFormatter.get(); }
    TQelCalculator* QelCalculator() const { return FQelCalculator.get(); }
    TQelStoreCtrl* StoreCtrl() const { return FStoreCtrl.get(); }
    // Names typed by people resolved to units, over Converter; made on first use.
    TQelUnitResolver* Resolver() const;
    // The conversions the user pinned, and the last ten pairs used (newest first); stored in the
    // settings file with the preferences.
    TFavourites* Favourites() const { return FFavourites.get(); }
    TFavourites* RecentConversions() const { return FRecent.get(); }
    // The colours and keyboard behaviour of every edit; hot tracking is on.
    TQelUICtrl* DefUICtrl() const { return FDefUICtrl.get(); }

    // The visual style the preference "Window Style" selects: an index outside 1..10 gives the
    // factory style.
    static TTMSStyle OrvikStyle2TMSStyle(int WindowStyle);
    TTMSStyle OrvikStyle2TMSStyle() const;
    // Applies the selected visual style to the whole application.
    void UpdateStyle();
    // Feeds the three colour preferences (read-only, focus, hot) to DefUICtrl; every linked edit
    // recolours once.
    void UpdateUIColors();
    // Applies the tool-tip preferences and look: shown or not, the three delays, colours and font.
    void UpdateHints();

    // The settings folder (with a trailing separator): also the update check's download folder.
    const QString& SettingsFolder() const { return FSettingsFolder; }
    const QString& SettingsFileName() const { return FSettingsFileName; }
    // The login name, or "Orvik" when there is none: also the default author of log comments.
    const QString& UserName() const { return FUserName; }

    // The user's units file (units.conf in the settings folder), read when the data module is
    // made, before any setting that names a unit. LoadUserUnits reads it again and applies it to
    // the converter; UserUnitProblems lists, once per reading, the blocks and units it left out
    // ("line 12: ...").
    const QString& UserUnitsFileName() const { return FUserUnitsFileName; }
    void LoadUserUnits();
    const QStringList& UserUnitProblems() const { return FUserUnitProblems; }

private:
    QString FSettingsFolder;
    QString FSettingsFileName;
    QString FUserName;
    QString FUserUnitsFileName;
    QStringList FUserUnitProblems;
    // Declared in the order of creation; the storage control goes first.
    std::unique_ptr<TQelFormatter> FDefFormatter;
    std::unique_ptr<TQelUICtrl> FDefUICtrl;
    std::unique_ptr<TQelUnitConversion> FConverter;
    std::unique_ptr<TQelCalculator> FQelCalculator;
    std::unique_ptr<TQelStoreCtrl> FStoreCtrl;
    mutable std::unique_ptr<TQelUnitResolver> FResolver;
    std::unique_ptr<TFavourites> FFavourites;
    std::unique_ptr<TFavourites> FRecent;
    // Keeps Alt and Ctrl keys from typing into the program's text fields.
    std::unique_ptr<QObject> FKeyGuard;
};

// The program's data module while one exists, else nullptr.
TGeneralDM* GeneralDM();
