#pragma once
// The application's preferences: the process-wide values every window reads when it refreshes its
// look, and their reading from and writing to the settings file through the data module's
// storage control. The number-format values live in the default formatter itself and the
// calculator's options in the calculator component (the copies here follow it on loading and
// saving). The three edit colours are held here and fed to the data module's UI control
// (UpdateUIColors, also on loading); the tool-tip values reach the application through the data
// module's UpdateHints, the window style through its UpdateStyle.

#include "Qel.VCL.Colors.h"

#include <QDate>
#include <QString>

#include <cstdint>

class TGeneralDM;

// The key the proxy password is scrambled with in the settings file. The scrambling only keeps
// the file format; it is no protection. Its characters are chosen from U+00A0..U+00BF so that a
// password of printable ASCII characters and accented letters never scrambles into a control
// character, a blank or a line break, which a line of the settings file could not hold.
inline const QString DefaultScrambleKey =
    QStringLiteral(u"\u00A7\u00B6\u00B1\u00B5\u00A4\u00A9\u00AE\u00B0\u00AC\u00BD\u00BE");
struct TPreferences {
    // Stored in the section "Defaults", in the order the file lists them.
    int Language = -1;  // a TQelLanguage; -1, or any number naming no language, follows the desktop
    int HintState = 1;  // tool tips shown when non-zero
    int HintPause = 500;
    int HintHidePause = 2500;
    int HintShortPause = 50;
    bool ModulesCollapsed = false;
    bool HideMCM = false;
    bool ShowAbbrev = true;
    bool ShowFactor = true;        // the factor line under the conversion's result
    int InchFractions = 0;         // feet and inches written with inch fractions: 0 off, else 2, 4, ... 64
    std::uint8_t WindowState = 0;  // 0 normal, 1 minimised, 2 maximised
    int WindowLeft = 0;
    int WindowTop = 0;
    int WindowWidth = 0;  // 0: keep the designed size
    int WindowHeight = 0;
    int WindowStyle = 0;
    QString FontName;  // the desktop's font, set at start-up (SetDisplayFontDefaults)
    int FontSize = 9;
    int NavBarSplitter = 4;
    int FavBarSplitter = 1;
    int ReadOnlyColor = 0xFFFFF0;
    int FocusColor = 0xE0FFFF;
    int HotColor = 0xD4FF7F;
    int MeasurementsIndex = 0;
    int FromListIndex = 0;
    int ToListIndex = 0;
    // The same units by identity (UnitIdentity): a row moves when a unit before it is hidden or
    // added, the identity does not. Files without them keep the rows.
    QString FromUnit;
    QString ToUnit;
    bool UseRadians = false;
    bool PrefixFunctions = true;  // calculator component
    bool Precedence = true;       // calculator component
    bool DMSLeadingZeroes = false;
    QString PrinterFont = QStringLiteral("Arial");
    int PrinterFontSize = 10;
    int MarginTop = 50;
    int MarginBottom = 50;
    int MarginLeft = 50;
    bool HideLog = false;
    int LogLines = 4;
    bool UpdateCheck = false;
    QDate LastUpdate = QDate(1899, 12, 30);  // date zero: never checked
    bool BrowserDefault = true;
    bool UseProxy = false;
    QString ProxyName;
    QString ProxyUser;
    QString ProxyPassword;  // in clear in memory only; never logged or shown
    // Where words such as "cup", "gallon" and "mpg" are read: 0 from the display language and
    // the locale, 1 the United States, 2 the United Kingdom and Ireland (imperial), 3 metric.
    int UnitRegion = 0;
    int ProxyPort = 8080;

    // Not stored.
    int CalcDecimalPlaces = 4;  // the calculator component's decimal places, copied on loading
    QString DefaultFontName;    // kept apart for the Factory and Conservative buttons
    int DefaultFontSize = 9;
    int HintColor = clInfoBk;  // tool-tip look: every start begins with these
    int HintFontColor = clInfoText;
    QString HintFontName = QStringLiteral("Verdana");
    int HintFontSize = 10;
    QString ScrambleKey = DefaultScrambleKey;

    bool operator==(const TPreferences&) const = default;

    bool HintsShown() const { return HintState != 0; }
    void SetHintsShown(bool Value) { HintState = Value ? 1 : 0; }
};

// The process-wide values.
TPreferences& Preferences();
// Back to the program's defaults; the display-font defaults set at start-up are kept.
void ResetPreferences();
// Sets the display font and size and keeps both apart as the defaults.
void SetDisplayFontDefaults(const QString& FontName, int FontSize);

// Every character but the last replaced by the exclusive-or of its low eight bits with the low
// eight bits of the key character in turn; the key restarts after its last character. An empty
// key leaves the text as it is. Applied twice with the same key it gives the text back; the upper
// bits of a character above U+00FF are kept, so that holds for every character.
QString ScrambleText(const QString& Text, const QString& Key);
// The proxy password as the settings file gives it back once written and read again: the file
// holds the scrambled text, which a line may not keep whole (a blank at either end, a line break).
QString ProxyPasswordAsRead(const QString& Password, const QString& Key);

// "Last Update" as eight digits (year, month, day) and back; false for any other text.
QString DateToEightDigits(const QDate& Date);
bool EightDigitsToDate(const QString& Text, QDate& Date);

// Read and write the section "Defaults" (every value, each read with the value in memory as its
// default, and the custom colours), then the hidden units. The versions without an argument use
// the program's data module; without one they do nothing.
void LoadPreferences(TGeneralDM& DM);
void SavePreferences(TGeneralDM& DM);
void LoadPreferences();
void SavePreferences();

// The section "Hidden": one hidden-unit text per measurement, named after the measurement in
// English (International).
void LoadHiddenUnits(TGeneralDM& DM);
void SaveHiddenUnits(TGeneralDM& DM);
