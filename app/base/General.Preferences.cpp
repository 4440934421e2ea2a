/*
 * Keeps the program's single set of preferences and moves it to and from the settings file through
 * the data module's storage control. A table of named items, each with a load and a save function,
 * drives the section "Defaults". Number-format options go straight to the default formatter's
 * float settings instead of to TPreferences. LoadPreferences reads the table, pushes the values to
 * the UI control, the calculator and the converter, then reads the hidden units and both favourite
 * lists. SavePreferences first takes the calculator's options back from it, then writes the same
 * parts in the same way.
 */
#include "General.Preferences.h"
#include "General.Favourites.h"

#include "General.DM.h"

namespace {

// The key names of the section are listed in PreferenceItems.
const QString SectionDefaults = QStringLiteral("Defaults");
// Holds one key per measurement, named by its international English name.
const QString SectionHidden = QStringLiteral("Hidden");

// The real values are written with this many decimals, trailing zeroes included.
constexpr int RealPlaces = 15;

// One stored value: its name in the file and how it is read and written. Reading takes the value
// in memory as its default, so a missing or unreadable value leaves the setting as it is.
struct TPreferenceItem {
    // This is the key in the file. SavePreferences also finds the "Decimal Places" and "To List
    // Index" rows by it.
    const char16_t* Name;
    // Both functions receive the preferences and the float settings, and each row uses only the
    // one its value lives in.
    void (*Load)(TQelStoreCtrl& S, const QString& Name, TPreferences& P, TQelFloatSection& F);
    void (*Save)(TQelStoreCtrl& S, const QString& Name, const TPreferences& P, TQelFloatSection& F);
};

// Expands to the row's two lambdas separated by a comma, so a row reads {name, PREF_INT(field)}.
// The loader passes the field's current value as the default.
#define PREF_INT(Field)                                                                    \
    [](TQelStoreCtrl& S, const QString& N, TPreferences& P, TQelFloatSection&) {           \
        P.Field = S.ReadInteger(N, P.Field);                                               \
    },                                                                                     \
        [](TQelStoreCtrl& S, const QString& N, const TPreferences& P, TQelFloatSection&) { \
            S.WriteInteger(N, P.Field);                                                    \
        }
#define PREF_BOOL(Field)                                                                   \
    [](TQelStoreCtrl& S, const QString& N, TPreferences& P, TQelFloatSection&) {           \
        P.Field = S.ReadBoolean(N, P.Field);                                               \
    },                                                                                     \
        [](TQelStoreCtrl& S, const QString& N, const TPreferences& P, TQelFloatSection&) { \
            S.WriteBoolean(N, P.Field);                                                    \
        }
#define PREF_TEXT(Field)                                                                   \
    [](TQelStoreCtrl& S, const QString& N, TPreferences& P, TQelFloatSection&) {           \
        P.Field = S.ReadString(N, P.Field);                                                \
    },                                                                                     \
        [](TQelStoreCtrl& S, const QString& N, const TPreferences& P, TQelFloatSection&) { \
            S.WriteString(N, P.Field);                                                     \
        }
// The option name is pasted into Set##Option for the setter and used bare as the getter, so it
// fits only float-section options that have both.
#define FLOAT_BOOL(Option)                                                                 \
    [](TQelStoreCtrl& S, const QString& N, TPreferences&, TQelFloatSection& F) {           \
        F.Set##Option(S.ReadBoolean(N, F.Option()));                                       \
    },                                                                                     \
        [](TQelStoreCtrl& S, const QString& N, const TPreferences&, TQelFloatSection& F) { \
            S.WriteBoolean(N, F.Option());                                                 \
        }
// Reals are written with RealPlaces decimals, so the text stored does not depend on how the value
// was last shown.
#define FLOAT_REAL(Option)                                                                 \
    [](TQelStoreCtrl& S, const QString& N, TPreferences&, TQelFloatSection& F) {           \
        F.Set##Option(S.ReadDouble(N, F.Option()));                                        \
    },                                                                                     \
        [](TQelStoreCtrl& S, const QString& N, const TPreferences&, TQelFloatSection& F) { \
            S.WriteDouble(N, F.Option(), RealPlaces, false);                               \
        }

// Every value of the section "Defaults" in the order it is read.
const TPreferenceItem PreferenceItems[] = {
    {u"Language", PREF_INT(Language)},
    {u"Hint State", PREF_INT(HintState)},
    {u"Hint Pause", PREF_INT(HintPause)},
    {u"Hint Hide Pause", PREF_INT(HintHidePause)},
    {u"Hint Short Pause", PREF_INT(HintShortPause)},
    {u"Modules Collapsed", PREF_BOOL(ModulesCollapsed)},
    {u"Hide MCM", PREF_BOOL(HideMCM)},
    {u"Show Abbrev", PREF_BOOL(ShowAbbrev)},
    {u"Show Factor", PREF_BOOL(ShowFactor)},
    {u"Inch Fractions", PREF_INT(InchFractions)},
    // The window state is held in eight bits.
    {u"Window State",
     [](TQelStoreCtrl& S, const QString& N, TPreferences& P, TQelFloatSection&) {
         // The cast keeps only the low eight bits, so a stored 257 reads as 1.
         P.WindowState = std::uint8_t(S.ReadInteger(N, P.WindowState));
     },
     [](TQelStoreCtrl& S, const QString& N, const TPreferences& P, TQelFloatSection&) {
         S.WriteInteger(N, P.WindowState);
     }},
    {u"Window Left", PREF_INT(WindowLeft)},
    {u"Window Top", PREF_INT(WindowTop)},
    {u"Window Width", PREF_INT(WindowWidth)},
    {u"Window Height", PREF_INT(WindowHeight)},
    {u"Window Style", PREF_INT(WindowStyle)},
    {u"Font", PREF_TEXT(FontName)},
    {u"FontSize", PREF_INT(FontSize)},
    {u"NavBar Splitter", PREF_INT(NavBarSplitter)},
    {u"FavBar Splitter", PREF_INT(FavBarSplitter)},
    {u"Read Only Color", PREF_INT(ReadOnlyColor)},
    {u"On Focus Color", PREF_INT(FocusColor)},
    {u"Hot Color", PREF_INT(HotColor)},
    {u"Measurements Index", PREF_INT(MeasurementsIndex)},
    {u"From List Index", PREF_INT(FromListIndex)},
    {u"To List Index", PREF_INT(ToListIndex)},
    {u"From Unit", PREF_TEXT(FromUnit)},
    {u"To Unit", PREF_TEXT(ToUnit)},
    {u"Use Radians", PREF_BOOL(UseRadians)},
    {u"Trim Trailing Zeroes", FLOAT_BOOL(TrimTrailingZeroes)},
    {u"Leading Zeroes", FLOAT_BOOL(LeadingZeroes)},
    {u"Show Thousands", FLOAT_BOOL(ShowThousands)},
    {u"Lakh Formatting", FLOAT_BOOL(LakhFormatting)},
    {u"Decimal Places",
     [](TQelStoreCtrl& S, const QString& N, TPreferences&, TQelFloatSection& F) {
         // Decimal Places is an integer option of the float section, which no macro covers, so it
         // has its own row.
         F.SetDecimalPlaces(S.ReadInteger(N, F.DecimalPlaces()));
     },
     [](TQelStoreCtrl& S, const QString& N, const TPreferences&, TQelFloatSection& F) {
         S.WriteInteger(N, F.DecimalPlaces());
     }},
    // The calculator's two switches start from on whatever is in memory.
    {u"Prefix Functions",
     [](TQelStoreCtrl& S, const QString& N, TPreferences& P, TQelFloatSection&) {
         P.PrefixFunctions = S.ReadBoolean(N, true);
     },
     [](TQelStoreCtrl& S, const QString& N, const TPreferences& P, TQelFloatSection&) {
         S.WriteBoolean(N, P.PrefixFunctions);
     }},
    {u"Precedence",
     [](TQelStoreCtrl& S, const QString& N, TPreferences& P, TQelFloatSection&) {
         P.Precedence = S.ReadBoolean(N, true);
     },
     [](TQelStoreCtrl& S, const QString& N, const TPreferences& P, TQelFloatSection&) {
         S.WriteBoolean(N, P.Precedence);
     }},
    {u"SciMax", FLOAT_REAL(SciMax)},
    {u"SciMin", FLOAT_REAL(SciMin)},
    {u"DMS Leading Zeroes", PREF_BOOL(DMSLeadingZeroes)},
    {u"Printer Font", PREF_TEXT(PrinterFont)},
    {u"Printer FontSize", PREF_INT(PrinterFontSize)},
    {u"Margin Top", PREF_INT(MarginTop)},
    {u"Margin Bottom", PREF_INT(MarginBottom)},
    {u"Margin Left", PREF_INT(MarginLeft)},
    {u"Hide Log", PREF_BOOL(HideLog)},
    {u"Log Lines", PREF_INT(LogLines)},
    {u"Update Check", PREF_BOOL(UpdateCheck)},
    {u"Last Update",
     [](TQelStoreCtrl& S, const QString& N, TPreferences& P, TQelFloatSection&) {
         QDate Date;
         // The default read is an empty string, which fails the length check. A missing or
         // malformed value leaves LastUpdate as it was.
         if (EightDigitsToDate(S.ReadString(N, QString()), Date)) P.LastUpdate = Date;
     },
     [](TQelStoreCtrl& S, const QString& N, const TPreferences& P, TQelFloatSection&) {
         // An invalid LastUpdate is written as "18991230" by DateToEightDigits.
         S.WriteString(N, DateToEightDigits(P.LastUpdate));
     }},
    {u"Browser Default", PREF_BOOL(BrowserDefault)},
    {u"UseProxy", PREF_BOOL(UseProxy)},
    {u"Proxy Name", PREF_TEXT(ProxyName)},
    {u"Proxy User", PREF_TEXT(ProxyUser)},
    // Stored scrambled; the same call unscrambles.
    {u"Proxy Password",
     [](TQelStoreCtrl& S, const QString& N, TPreferences& P, TQelFloatSection&) {
         // The default read is the current password already scrambled. A missing key therefore
         // unscrambles back to the password in memory, because scrambling twice with the same key
         // restores each changed character.
         P.ProxyPassword = ScrambleText(S.ReadString(N, ScrambleText(P.ProxyPassword, P.ScrambleKey)), P.ScrambleKey);
     },
     [](TQelStoreCtrl& S, const QString& N, const TPreferences& P, TQelFloatSection&) {
         S.WriteString(N, ScrambleText(P.ProxyPassword, P.ScrambleKey));
     }},
    {u"Proxy Port", PREF_INT(ProxyPort)},
    {u"Unit Region", PREF_INT(UnitRegion)},
};

#undef PREF_INT
#undef PREF_BOOL
#undef PREF_TEXT
#undef FLOAT_BOOL
#undef FLOAT_REAL

// Each call converts the row's UTF-16 literal into a QString, and SavePreferences compares these
// results.
QString ItemName(const TPreferenceItem& Item) { return QString::fromUtf16(Item.Name); }

TPreferences& Instance()
{
    // A function-local static, built on first use, is the one set of preferences for the whole
    // run.
    static TPreferences Values;
    return Values;
}

}  // namespace

TPreferences& Preferences() { return Instance(); }

void ResetPreferences()
{
    TPreferences& P = Instance();
    // The default font survives the reset, and the current font is set back to it rather than to
    // the font of a fresh TPreferences.
    const QString FontName = P.DefaultFontName;
    const int FontSize = P.DefaultFontSize;
    P = TPreferences{};
    P.DefaultFontName = P.FontName = FontName;
    P.DefaultFontSize = P.FontSize = FontSize;
}

void SetDisplayFontDefaults(const QString& FontName, int FontSize)
{
    TPreferences& P = Instance();
    // The default and the current font are set together, so a later ResetPreferences returns to
    // this font.
    P.DefaultFontName = P.FontName = FontName;
    P.DefaultFontSize = P.FontSize = FontSize;
}

QString ScrambleText(const QString& Text, const QString& Key)
{
    // With no key the text is returned unchanged.
    if (Key.isEmpty()) return Text;
    QString Result = Text;
    // Each character keeps its high byte. Only the low byte is XORed with the key character at i
    // modulo the key's length. For example, 0x0041 with key 0x0003 gives 0x0042, and the same call
    // turns it back into 0x0041.
    for (qsizetype i = 0; i + 1 < Result.size(); ++i) {
        const char16_t C = Result[i].unicode();
        const char16_t K = Key[i % Key.size()].unicode();
        Result[i] = QChar(char16_t((C & 0xFF00) | ((C ^ K) & 0x00FF)));
    }
    return Result;
}

QString DateToEightDigits(const QDate& Date)
{
    const QDate D = Date.isValid() ? Date : QDate(1899, 12, 30);
    // The fields are zero-padded to 4, 2 and 2 digits, so month 3 and day 9 become "03" and "09".
    return QStringLiteral("%1%2%3")
        .arg(D.year(), 4, 10, QLatin1Char('0'))
        .arg(D.month(), 2, 10, QLatin1Char('0'))
        .arg(D.day(), 2, 10, QLatin1Char('0'));
}

QString ProxyPasswordAsRead(const QString& Password, const QString& Key)
{
    // Gives the password as a load would see it: scrambled as Save writes it, passed through
    // TQelIniFile::ValueAsRead, and unscrambled as the load lambda does.
    return ScrambleText(TQelIniFile::ValueAsRead(ScrambleText(Password, Key)), Key);
}

bool EightDigitsToDate(const QString& Text, QDate& Date)
{
    // Only exactly eight ASCII digits are accepted, and on any false return Date is left
    // untouched.
    if (Text.size() != 8) return false;
    for (QChar C : Text)
        if (C < QLatin1Char('0') || C > QLatin1Char('9')) return false;
    const QDate Read(Text.left(4).toInt(), Text.mid(4, 2).toInt(), Text.mid(6, 2).toInt());
    // QDate rejects impossible values such as month 13 or day 31 of a 30-day month.
    if (!Read.isValid()) return false;
    Date = Read;
    return true;
}

void LoadPreferences(TGeneralDM& DM)
{
    TQelStoreCtrl& S = *DM.StoreCtrl();
    TQelFloatSection& F = DM.DefFormatter()->FloatSettings();
    TPreferences& P = Instance();
    // Every table row reads from the current section, so the section is chosen before the loop.
    S.SetIniSection(SectionDefaults);
    for (const TPreferenceItem& Item : PreferenceItems) Item.Load(S, ItemName(Item), P, F);
    // This runs after the "Decimal Places" row has set the float section, so the calculator starts
    // with the same number of places.
    P.CalcDecimalPlaces = F.DecimalPlaces();
    // The colours are applied only after all the colour values are read.
    DM.UpdateUIColors();
    // The calculator component owns its options: the loaded values go to it at once.
    if (TQelCalculator* Calc = DM.QelCalculator()) {
        Calc->SetDecimalPlaces(P.CalcDecimalPlaces);
        Calc->SetPrefixFunctions(P.PrefixFunctions);
        Calc->SetPrecedence(P.Precedence);
    }
    S.ReadCustomColors();
    // LoadHiddenUnits switches the store to the section "Hidden". The favourite lists then read
    // their own sections.
    LoadHiddenUnits(DM);
    DM.Favourites()->Load(S);
    DM.RecentConversions()->Load(S);
    // The converter keeps only the denominators it can write (anything else is off).
    DM.Converter()->SetInchFractions(P.InchFractions);
    P.InchFractions = DM.Converter()->InchFractions();
}

void SavePreferences(TGeneralDM& DM)
{
    TQelStoreCtrl& S = *DM.StoreCtrl();
    TQelFloatSection& F = DM.DefFormatter()->FloatSettings();
    TPreferences& P = Instance();
    // The calculator's options are written from the calculator component, their owner.
    if (const TQelCalculator* Calc = DM.QelCalculator()) {
        P.PrefixFunctions = Calc->PrefixFunctions();
        P.Precedence = Calc->Precedence();
    }
    S.SetIniSection(SectionDefaults);
    // The reading order, except that "Decimal Places" follows "To List Index".
    const TPreferenceItem* DecimalPlaces = nullptr;
    // The "Decimal Places" row is found by name once, so the loop below can skip it at its own
    // place in the table.
    for (const TPreferenceItem& Item : PreferenceItems)
        if (ItemName(Item) == QLatin1String("Decimal Places")) DecimalPlaces = &Item;
    for (const TPreferenceItem& Item : PreferenceItems) {
        if (&Item == DecimalPlaces) continue;
        Item.Save(S, ItemName(Item), P, F);
        // Writing the row right after "To List Index" puts it there in the file, and writes it
        // exactly once.
        if (ItemName(Item) == QLatin1String("To List Index")) DecimalPlaces->Save(S, ItemName(*DecimalPlaces), P, F);
    }
    S.WriteCustomColors();
    // SaveHiddenUnits switches the section, which is why it comes after the Defaults rows and the
    // custom colours.
    SaveHiddenUnits(DM);
    DM.Favourites()->Save(S);
    DM.RecentConversions()->Save(S);
}

void LoadPreferences()
{
    // With no data module, nothing is read and the preferences keep their values.
    if (TGeneralDM* DM = GeneralDM()) LoadPreferences(*DM);
}

void SavePreferences()
{
    if (TGeneralDM* DM = GeneralDM()) SavePreferences(*DM);
}

void LoadHiddenUnits(TGeneralDM& DM)
{
    TQelStoreCtrl& S = *DM.StoreCtrl();
    const TQelUnitConversion& Converter = *DM.Converter();
    S.SetIniSection(SectionHidden);
    // The keys are the international English measurement names, so the file reads the same
    // whatever the display language.
    for (int m = 0; m < QelMeasurementCount; ++m) {
        const auto Measurement = TQelMeasurement(m);
        const QString Text = S.ReadString(Converter.GetMeasurementName(Measurement, elEnglishInt), QString());
        // A missing or empty value leaves the converter's hidden units for that measurement
        // unchanged.
        if (Text.isEmpty()) continue;
        // A measurement without a conversion object is skipped.
        if (TQelTableConversion* Conversion = Converter.ConversionClass(Measurement)) {
            Conversion->SetHiddenStatusAsStr(Text);
            // The SI unit is always shown, whatever a hand-edited or damaged file says.
            Conversion->SetHidden(0, false);
        }
    }
}

void SaveHiddenUnits(TGeneralDM& DM)
{
    TQelStoreCtrl& S = *DM.StoreCtrl();
    const TQelUnitConversion& Converter = *DM.Converter();
    S.SetIniSection(SectionHidden);
    // Every measurement is written, so the section lists each one even when none of its units is
    // hidden.
    for (int m = 0; m < QelMeasurementCount; ++m) {
        const auto Measurement = TQelMeasurement(m);
        const QString Name = Converter.GetMeasurementName(Measurement, elEnglishInt);
        if (const TQelTableConversion* Conversion = Converter.ConversionClass(Measurement))
            S.WriteString(Name, Conversion->GetHiddenStatusAsStr());
        else  // no conversion object in this build: the stored text is kept as it was
            S.WriteString(Name, S.ReadString(Name, QString()));
    }
}
