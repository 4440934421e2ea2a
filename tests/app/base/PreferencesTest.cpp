// The preferences, the data module and the settings file: first run, the round trip of every
// value, the stored forms the file relies on, and damaged files. Every test works on real files
// in its own temporary folder.

#include "base/General.DM.h"
#include "base/General.Preferences.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

const QStringList MeasurementNames = {"Temperature",
                                      "Distance (Length)",
                                      "Mass",
                                      "Area",
                                      "Volume",
                                      "Velocity",
                                      "Acceleration",
                                      "Force",
                                      "Energy",
                                      "Power",
                                      "Pressure",
                                      "Fuel Consumption",
                                      "Flow (Liquid)",
                                      "Flow (Mass)",
                                      "Torque",
                                      "Radioactivity",
                                      "Radiation Absorption",
                                      "Radiation Dose",
                                      "Angle",
                                      "Quantity",
                                      "Illumination (Brightness)",
                                      "Luminous Intensity",
                                      "Luminance",
                                      "Luminous Flux",
                                      "Angular Velocity",
                                      "Angular Acceleration",
                                      "Density",
                                      "Time",
                                      "Computer Storage",
                                      "Data Rate",
                                      "Viscosity (Dynamic)",
                                      "Viscosity (Kinematic)",
                                      "Electric Charge",
                                      "Electric Current",
                                      "Magnetic Flux",
                                      "Magnetic Flux Density",
                                      "Thermal Conductivity"};

// The section "Defaults" of a first run, in the order it is written.
const QStringList FirstRunDefaults = {"Language=-1",
                                      "Hint State=1",
                                      "Hint Pause=500",
                                      "Hint Hide Pause=2500",
                                      "Hint Short Pause=50",
                                      "Modules Collapsed=0",
                                      "Hide MCM=0",
                                      "Show Abbrev=1",
                                      "Show Factor=1",
                                      "Inch Fractions=0",
                                      "Window State=0",
                                      "Window Left=0",
                                      "Window Top=0",
                                      "Window Width=0",
                                      "Window Height=0",
                                      "Window Style=0",
                                      "Font=Test Sans",
                                      "FontSize=9",
                                      "NavBar Splitter=4",
                                      "FavBar Splitter=1",
                                      "Read Only Color=16777200",
                                      "On Focus Color=14745599",
                                      "Hot Color=13959039",
                                      "Measurements Index=0",
                                      "From List Index=0",
                                      "To List Index=0",
                                      "Decimal Places=4",
                                      "From Unit=",
                                      "To Unit=",
                                      "Use Radians=0",
                                      "Trim Trailing Zeroes=0",
                                      "Leading Zeroes=0",
                                      "Show Thousands=1",
                                      "Lakh Formatting=0",
                                      "Prefix Functions=1",
                                      "Precedence=1",
                                      "SciMax=1000000000.000000000000000",
                                      "SciMin=0.000000100000000",
                                      "DMS Leading Zeroes=0",
                                      "Printer Font=Arial",
                                      "Printer FontSize=10",
                                      "Margin Top=50",
                                      "Margin Bottom=50",
                                      "Margin Left=50",
                                      "Hide Log=0",
                                      "Log Lines=4",
                                      "Update Check=0",
                                      "Last Update=18991230",
                                      "Browser Default=1",
                                      "UseProxy=0",
                                      "Proxy Name=",
                                      "Proxy User=",
                                      "Proxy Password=",
                                      "Proxy Port=8080",
                                      "Unit Region=0"};

// Returns only the permission bits (mask 0777) of a file or folder, or 0 when stat fails, so a
// missing path never matches an expected 0700 or 0600.
unsigned ModeOf(const QString& Path)
{
    struct stat St {};
    return ::stat(QFile::encodeName(Path).constData(), &St) == 0 ? unsigned(St.st_mode & 0777) : 0u;
}

// An empty string stands for both an unreadable file and an empty one; the tests that read back
// look for lines, so either way they fail.
QString ReadText(const QString& FileName)
{
    QFile F(FileName);
    return F.open(QIODevice::ReadOnly) ? QString::fromUtf8(F.readAll()) : QString();
}

// ASSERT_TRUE inside a void helper ends only this helper on failure; the calling test goes on and
// fails later on the unexpected file contents.
void WriteText(const QString& FileName, const QByteArray& Bytes)
{
    QFile F(FileName);
    ASSERT_TRUE(F.open(QIODevice::WriteOnly));
    F.write(Bytes);
}

// The lines of one section of a settings text.
QStringList SectionLines(const QString& Text, const QString& Section)
{
    // Splits on '\n' with empty lines dropped. Any line starting with '[' switches collection on
    // only for the exact header "[Section]". Lines before the first header belong to no section
    // and are never returned.
    QStringList Lines;
    bool In = false;
    for (const QString& Line : Text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (Line.startsWith(QLatin1Char('['))) {
            In = Line == QLatin1Char('[') + Section + QLatin1Char(']');
            continue;
        }
        if (In) Lines.append(Line);
    }
    return Lines;
}

// Every test starts with fresh preferences and a data module on its own temporary folder, so files
// never leak between tests.
class PreferencesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Dir.isValid());
        // Set before ResetPreferences and before the data module is made, so a first run writes
        // "Font=Test Sans", as FirstRunDefaults expects, whatever fonts the machine has.
        SetDisplayFontDefaults(QStringLiteral("Test Sans"), 9);
        ResetPreferences();
        DM = std::make_unique<TGeneralDM>(Dir.path());
    }
    void TearDown() override
    {
        // The module goes first because destroying it writes the settings file. Preferences are
        // reset after it, so the next test never sees values left in memory.
        DM.reset();
        ResetPreferences();
    }

    // Ends the run (the data module writes the file) and starts the next one with the defaults.
    void Restart()
    {
        // Destroying the module writes the file. The reset then puts every preference back to its
        // default, so after the new module loads, a value can only have come from the file.
        DM.reset();
        ResetPreferences();
        DM = std::make_unique<TGeneralDM>(Dir.path());
    }
    QString SettingsText() const { return ReadText(DM->SettingsFileName()); }
    // The float settings belong to the default formatter, which the converter and the calculator
    // share (see the first-run test), so changes here reach both.
    TQelFloatSection& Float() const { return DM->DefFormatter()->FloatSettings(); }
    // Replaces the settings file before anything has been read from it.
    void GivenFile(const QByteArray& Bytes) { WriteText(DM->SettingsFileName(), Bytes); }

    QTemporaryDir Dir;
    std::unique_ptr<TGeneralDM> DM;
};

// On a first run the folder gets mode 0700 and the file 0600. Loading with no file yet gives
// exactly the defaults, and the file appears only when the module is destroyed.
TEST_F(PreferencesTest, FirstRunWritesEveryValueAndHiddenTextAtDestruction)
{
    EXPECT_EQ(GeneralDM(), DM.get());
    // The expected file name depends on the login name, with a fixed name used when none can be
    // found.
    const QString User = GetWindowsUserName().isEmpty() ? QStringLiteral("Orvik") : GetWindowsUserName();
    EXPECT_EQ(DM->SettingsFolder(), Dir.path() + QStringLiteral("/MesurioPro/"));
    EXPECT_EQ(DM->SettingsFileName(), DM->SettingsFolder() + User + QStringLiteral(".config"));
    EXPECT_EQ(ModeOf(DM->SettingsFolder()), 0700u);
    EXPECT_TRUE(Float().ShowThousands());
    EXPECT_TRUE(Float().SciRange());
    EXPECT_EQ(DM->Converter()->Formatter(), DM->DefFormatter());
    EXPECT_EQ(DM->QelCalculator()->Formatter(), DM->DefFormatter());
    EXPECT_EQ(DM->QelCalculator()->CalculatorType(), ctScientific);
    EXPECT_FALSE(DM->QelCalculator()->IgnoreError());

    LoadPreferences();
    TPreferences Defaults;
    Defaults.FontName = Defaults.DefaultFontName = QStringLiteral("Test Sans");
    EXPECT_EQ(Preferences(), Defaults);
    SavePreferences();
    EXPECT_FALSE(QFileInfo::exists(DM->SettingsFileName()));  // written only when the module goes
    const QString FileName = DM->SettingsFileName();
    DM.reset();
    EXPECT_EQ(GeneralDM(), nullptr);

    const QString Text = ReadText(FileName);
    EXPECT_TRUE(Text.startsWith(QStringLiteral("[Defaults]\n")));
    EXPECT_EQ(SectionLines(Text, QStringLiteral("Defaults")), FirstRunDefaults);
    const QStringList Hidden = SectionLines(Text, QStringLiteral("Hidden"));
    // One line per measurement, in measurement order. A measurement with a conversion class gets
    // one '0' per unit, for example five units give "=00000"; one without a class gets an empty
    // value.
    ASSERT_EQ(Hidden.size(), 37);
    TQelUnitConversion Converter;
    for (int m = 0; m < 37; ++m) {
        SCOPED_TRACE(MeasurementNames[m].toStdString());
        const TQelTableConversion* Conversion = Converter.ConversionClass(TQelMeasurement(m));
        const QString Expected = Conversion ? QString(Conversion->GetNoUnits(), QLatin1Char('0')) : QString();
        EXPECT_EQ(Hidden[m], MeasurementNames[m] + QLatin1Char('=') + Expected);
    }
    EXPECT_EQ(ModeOf(FileName), 0600u);
}

// Every value is moved away from its default, so a field the file drops or mixes up shows as a
// difference between the loaded and the saved preferences.
TEST_F(PreferencesTest, EveryValueRoundTrips)
{
    TPreferences& P = Preferences();
    P.Language = 1;
    P.HintState = 0;
    P.HintPause = 300;
    P.HintHidePause = 4000;
    P.HintShortPause = 20;
    P.ModulesCollapsed = true;
    P.HideMCM = true;
    P.ShowAbbrev = false;
    P.ShowFactor = false;
    P.InchFractions = 16;
    P.WindowState = 2;
    P.WindowLeft = -8;
    P.WindowTop = 12;
    P.WindowWidth = 1024;
    P.WindowHeight = 768;
    P.WindowStyle = 7;
    P.FontName = QStringLiteral("DejaVu Sans");
    P.FontSize = 11;
    P.NavBarSplitter = 6;
    P.FavBarSplitter = 3;
    // A negative value checks that the sign survives the round trip through the file.
    P.ReadOnlyColor = -16777201;
    P.FocusColor = 0x123456;
    P.HotColor = 0x00FF00;
    P.MeasurementsIndex = 12;
    P.FromListIndex = 5;
    P.ToListIndex = 9;
    P.UseRadians = true;
    // These two are set on the calculator, not on the preferences, so Saved takes them over by
    // hand below.
    DM->QelCalculator()->SetPrefixFunctions(false);  // their owner is the calculator component
    DM->QelCalculator()->SetPrecedence(false);
    P.DMSLeadingZeroes = true;
    P.PrinterFont = QStringLiteral("Liberation Serif");
    P.PrinterFontSize = 12;
    P.MarginTop = 10;
    P.MarginBottom = 20;
    P.MarginLeft = 30;
    P.HideLog = true;
    P.LogLines = 8;
    P.UpdateCheck = true;
    P.LastUpdate = QDate(2024, 1, 31);
    P.BrowserDefault = false;
    P.UseProxy = true;
    P.ProxyName = QStringLiteral("proxy.example.org");
    P.ProxyUser = QStringLiteral("Jane Doe");
    // Holds a space, an '=' and non-ASCII letters, which the line format and the scrambling must
    // both carry through.
    P.ProxyPassword = QString::fromUtf8("Pa ss=wörd!~ĀΩ");
    P.ProxyPort = 3128;
    Float().SetTrimTrailingZeroes(true);
    Float().SetLeadingZeroes(true);
    Float().SetShowThousands(false);  // lakh grouping needs grouping: see the stored-forms test
    Float().SetDecimalPlaces(7);
    Float().SetSciMax(1e12);
    Float().SetSciMin(1e-5);
    DM->StoreCtrl()->CustomColors() = QStringList{QStringLiteral("FFAA00"), QStringLiteral("00AAFF")};
    // Hiding unit 1 of temperature is written to the "Hidden" section and must come back after
    // Restart; unit 0 stays shown.
    TQelTableConversion* Temperature = DM->Converter()->ConversionClass(ectTemperature);
    ASSERT_NE(Temperature, nullptr);
    Temperature->SetHidden(1, true);
    TPreferences Saved = P;
    Saved.CalcDecimalPlaces = 7;  // copied from the formatter on loading
    Saved.PrefixFunctions = false;
    Saved.Precedence = false;
    SavePreferences(*DM);
    Restart();

    LoadPreferences(*DM);
    EXPECT_EQ(Preferences(), Saved);
    EXPECT_TRUE(Float().TrimTrailingZeroes());
    EXPECT_TRUE(Float().LeadingZeroes());
    EXPECT_FALSE(Float().ShowThousands());
    EXPECT_EQ(Float().DecimalPlaces(), 7);
    EXPECT_EQ(DM->QelCalculator()->DecimalPlaces(), 7);
    EXPECT_FALSE(DM->QelCalculator()->PrefixFunctions());
    EXPECT_FALSE(DM->QelCalculator()->Precedence());
    EXPECT_DOUBLE_EQ(Float().SciMax(), 1e12);
    EXPECT_DOUBLE_EQ(Float().SciMin(), 1e-5);
    EXPECT_EQ(DM->StoreCtrl()->CustomColors(), (QStringList{QStringLiteral("FFAA00"), QStringLiteral("00AAFF")}));
    Temperature = DM->Converter()->ConversionClass(ectTemperature);
    EXPECT_TRUE(Temperature->GetHidden(1));
    EXPECT_FALSE(Temperature->GetHidden(0));

    // The password is never in the file in clear.
    EXPECT_FALSE(SettingsText().contains(QStringLiteral("ss=w")));
}

// Stored forms the file relies on, each read from a file written by hand.
TEST_F(PreferencesTest, StoredFormsAreReadAsTheFileMeansThem)
{
    // These values are set in memory before loading. An unreadable port then shows that the old
    // value is kept, and missing keys show that the two calculator options go back to on.
    Preferences().ProxyPort = 1080;
    Preferences().PrefixFunctions = false;
    Preferences().Precedence = false;
    // The file holds the edge cases: an out-of-range window state and decimal places, letters as a
    // port, a scientific-notation real, a hidden string shorter than the unit count, and an empty
    // hidden string.
    GivenFile(
        "[Defaults]\n"
        "Language=5\n"
        "Hint State=7\n"
        "Window State=258\n"
        "Proxy Port=abc\n"
        "Last Update=20240131\n"
        "SciMin=1e-5\n"
        "Decimal Places=300\n"
        "Lakh Formatting=1\n"
        "[Hidden]\n"
        "Temperature=01\n"
        "Distance (Length)=\n");
    TQelTableConversion* Distance = DM->Converter()->ConversionClass(ectDistance);
    ASSERT_NE(Distance, nullptr);
    // Set before loading, so the empty "Distance (Length)=" line can be seen to leave it alone.
    Distance->SetHidden(2, true);
    LoadPreferences(*DM);
    const TPreferences& P = Preferences();
    EXPECT_EQ(P.Language, 5);
    EXPECT_TRUE(P.HintsShown());
    // The file's 258 is expected back as 2, and the line is written back as "Window State=2"
    // further down.
    EXPECT_EQ(P.WindowState, 2);
    EXPECT_EQ(P.ProxyPort, 1080);  // letters: the value in memory stays
    EXPECT_EQ(P.LastUpdate, QDate(2024, 1, 31));
    EXPECT_TRUE(P.PrefixFunctions);  // missing: these two start from on
    EXPECT_TRUE(P.Precedence);
    EXPECT_DOUBLE_EQ(Float().SciMin(), 1e-5);
    // 300 is out of range and is expected back as 255, both in the formatter and in
    // CalcDecimalPlaces.
    EXPECT_EQ(Float().DecimalPlaces(), 255);
    EXPECT_TRUE(Float().LakhFormatting());
    EXPECT_EQ(P.CalcDecimalPlaces, 255);
    const TQelTableConversion* Temperature = DM->Converter()->ConversionClass(ectTemperature);
    // A short hidden string pads with shown units: "01" on temperature's unit count N gives "01"
    // followed by N-2 zeroes.
    EXPECT_EQ(Temperature->GetHiddenStatusAsStr(),
              QStringLiteral("01") + QString(Temperature->GetNoUnits() - 2, QLatin1Char('0')));
    EXPECT_TRUE(Distance->GetHidden(2));  // an empty text leaves the hidden units as they are

    SavePreferences(*DM);
    Restart();
    const QStringList Lines = SectionLines(SettingsText(), QStringLiteral("Defaults"));
    EXPECT_TRUE(Lines.contains(QStringLiteral("Language=5")));  // kept until the user picks a language
    EXPECT_TRUE(Lines.contains(QStringLiteral("Hint State=7")));
    EXPECT_TRUE(Lines.contains(QStringLiteral("Last Update=20240131")));
    EXPECT_TRUE(Lines.contains(QStringLiteral("Window State=2")));
}

TEST_F(PreferencesTest, HintStateSwitchedOffAndOnIsWrittenAsOne)
{
    // A hint state other than 1 survives loading and saving untouched (see the stored-forms test)
    // until the user switches hints. Switching off and back on normalises it to 1.
    GivenFile("[Defaults]\nHint State=7\n");
    LoadPreferences(*DM);
    Preferences().SetHintsShown(false);
    Preferences().SetHintsShown(true);
    SavePreferences(*DM);
    Restart();
    EXPECT_TRUE(SettingsText().contains(QStringLiteral("\nHint State=1\n")));
}

TEST_F(PreferencesTest, HexadecimalPortAndUnreadableDateAndRealKeepTheirMeaning)
{
    Preferences().LastUpdate = QDate(2020, 5, 6);
    // 0x1F90 is hexadecimal for 8080. The date has only seven digits and SciMax is not a number,
    // so those two must leave the values set in memory beforehand.
    GivenFile("[Defaults]\nProxy Port=0x1F90\nLast Update=2024131\nSciMax=lots\n");
    Float().SetSciMax(5e8);
    LoadPreferences(*DM);
    EXPECT_EQ(Preferences().ProxyPort, 8080);
    EXPECT_EQ(Preferences().LastUpdate, QDate(2020, 5, 6));
    EXPECT_DOUBLE_EQ(Float().SciMax(), 5e8);
}

TEST_F(PreferencesTest, ShortPasswordsAndTheScrambledForm)
{
    const QString Key = Preferences().ScrambleKey;
    // The key's 11 characters set the repeat: with 13 equal characters, position 11 uses key
    // character 0 again, so it equals position 0.
    ASSERT_EQ(Key.size(), 11);
    // The tests expect the final character to be left as it is: a one-character text is unchanged,
    // and in "ab" only 'a' is changed, to ('a' XOR first key character) & 0xFF.
    EXPECT_EQ(ScrambleText(QStringLiteral("x"), Key), QStringLiteral("x"));
    const QString Two = ScrambleText(QStringLiteral("ab"), Key);
    EXPECT_EQ(Two[1], QLatin1Char('b'));
    EXPECT_EQ(Two[0].unicode(), char16_t(('a' ^ Key[0].unicode()) & 0xFF));
    EXPECT_EQ(ScrambleText(QStringLiteral("secret"), QString()), QStringLiteral("secret"));
    // The key restarts after its last character.
    const QString Long(13, QLatin1Char('q'));
    EXPECT_EQ(ScrambleText(Long, Key)[11], ScrambleText(Long, Key)[0]);

    // Printable ASCII and accented letters never scramble into a blank, a control character or a
    // line break, which a line of the file could not hold; any text scrambles back.
    QString Printable;
    for (char16_t C = 0x20; C < 0x7F; ++C) Printable += QChar(C);
    for (char16_t C = 0xC0; C <= 0xFF; ++C) Printable += QChar(C);
    // The '!' takes the unscrambled last place, so the loop below stops before it and checks only
    // scrambled characters.
    const QString Scrambled = ScrambleText(Printable + QLatin1Char('!'), Key);
    for (qsizetype i = 0; i + 1 < Scrambled.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_GT(Scrambled[i].unicode(), 0x20);
    }
    const QString Any = QString::fromUtf8("Ā€Ω𝄞 a\tb");
    // Scrambling is its own inverse, even for characters outside Latin-1, a surrogate pair and a
    // tab.
    EXPECT_EQ(ScrambleText(ScrambleText(Any, Key), Key), Any);

    // Each password goes through a full save, restart and load. This covers the one- and
    // two-character forms, where little or nothing is scrambled.
    for (const QString& Password : {QStringLiteral("x"), QStringLiteral("ab"), Printable + QLatin1Char('!')}) {
        Preferences().ProxyPassword = Password;
        SavePreferences(*DM);
        Restart();
        LoadPreferences(*DM);
        EXPECT_EQ(Preferences().ProxyPassword, Password);
    }
    Preferences().ProxyPassword = QStringLiteral("x");
    SavePreferences(*DM);
    Restart();
    // A one-character password is stored as it is, because it is the last character and so is
    // never scrambled.
    EXPECT_TRUE(SettingsText().contains(QStringLiteral("\nProxy Password=x\n")));
}

TEST_F(PreferencesTest, DamagedFileKeepsEveryDefault)
{
    QByteArray Garbage;
    // Because 37 is odd, each run of 256 bytes holds every byte value once; 8192 bytes repeat that
    // 32 times.
    for (int i = 0; i < 8192; ++i) Garbage.append(char((i * 37 + 11) % 256));
    const QByteArray Cases[] = {
        Garbage,
        "[Defaults]\n" + Garbage,
        "Language=1\nHint Pause=9\n",  // no header
        "[Defaults]\nLanguage\nHint Pause=\xFF\xFE\nSciMax=\xC3(\nFontSize=" + QByteArray(1 << 20, '7') + "\n",
        "[Hidden]\nTemperature=\xFF\xFF\n",
    };
    for (const QByteArray& Bytes : Cases) {
        SCOPED_TRACE(Bytes.left(40).toStdString());
        // Restart comes before GivenFile: destroying the old module writes the settings file,
        // which would otherwise replace the damaged file.
        Restart();
        GivenFile(Bytes);
        LoadPreferences(*DM);
        TPreferences Expected;
        Expected.FontName = Expected.DefaultFontName = QStringLiteral("Test Sans");
        EXPECT_EQ(Preferences(), Expected);
        EXPECT_EQ(Float().DecimalPlaces(), 4);
        EXPECT_DOUBLE_EQ(Float().SciMax(), 1e9);
        EXPECT_EQ(DM->Converter()->ConversionClass(ectTemperature)->GetNoHiddenUnits(), 0);
    }
}

// Without a folder the settings go beside the program; a missing configuration folder is made.
TEST(GeneralDMPlacement, SettingsFolderFollowsTheConfigurationFolder)
{
    QTemporaryDir Dir;
    ASSERT_TRUE(Dir.isValid());
    const QByteArray OldConfig = qgetenv("XDG_CONFIG_HOME");
    // Points the configuration folder at a path that does not exist yet, so the module must create
    // it, and its subfolder, with mode 0700.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(Dir.filePath(QStringLiteral("config"))));
    {
        // The module is built and destroyed inside the block, before the environment variable is
        // restored, so it only ever sees the temporary folder.
        TGeneralDM DM;
        EXPECT_EQ(DM.SettingsFolder(), Dir.filePath(QStringLiteral("config/MesurioPro/")));
        EXPECT_EQ(ModeOf(Dir.filePath(QStringLiteral("config"))), 0700u);
        EXPECT_EQ(ModeOf(DM.SettingsFolder()), 0700u);
    }
    // isNull tells an unset variable from one set to an empty string, so the environment is put
    // back exactly as it was.
    if (OldConfig.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", OldConfig);

    // Nothing is read or written here, so the program's folder gets no file.
    TGeneralDM Beside(QString{});
    // An empty folder argument places the settings in the program's own folder.
    EXPECT_EQ(Beside.SettingsFolder(), QelProgramFolder() + QLatin1Char('/'));
}

}  // namespace

TEST_F(PreferencesTest, WindowStyleIndexGivesItsVisualStyleAndAnyOtherGivesTheFactoryOne)
{
    // Indices 0 to 10 each have their own style. -1, 11 and 1000 fall outside that range and all
    // get the same style as index 0.
    const struct {
        int Index;
        TTMSStyle Style;
    } Cases[] = {
        {0, tsOffice2010Blue},   {1, tsOffice2003Blue},    {2, tsWindowsVista},   {3, tsWindows7},
        {4, tsOffice2003Silver}, {5, tsOffice2003Olive},   {6, tsOffice2007Luna}, {7, tsOffice2007Obsidian},
        {8, tsOffice2010Black},  {9, tsWindows8},          {10, tsWindowsXP},     {-1, tsOffice2010Blue},
        {11, tsOffice2010Blue},  {1000, tsOffice2010Blue},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Index);
        EXPECT_EQ(TGeneralDM::OrvikStyle2TMSStyle(C.Index), C.Style);
    }
}

TEST_F(PreferencesTest, ColourPreferencesFeedTheSharedUIControlWhichTracksTheMouse)
{
    ASSERT_NE(DM->DefUICtrl(), nullptr);
    // Hot tracking is on before any file is read; loading must set the three colours without
    // switching it off.
    EXPECT_TRUE(DM->DefUICtrl()->ColorSettings().ShowHotTracking());
    GivenFile(
        "[Defaults]\n"
        "Read Only Color=16711680\n"
        "On Focus Color=65280\n"
        "Hot Color=255\n");
    LoadPreferences(*DM);
    const TQelColorSection& Colors = DM->DefUICtrl()->ColorSettings();
    // The values from the file reach the shared UI control's colour settings exactly as written.
    EXPECT_EQ(Colors.ReadOnlyColor(), 16711680);
    EXPECT_EQ(Colors.FocusColor(), 65280);
    EXPECT_EQ(Colors.HotColor(), 255);
}
