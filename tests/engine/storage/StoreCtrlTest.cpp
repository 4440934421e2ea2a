// The settings storage control: the INI file format, the typed reads and writes, the opening and
// closing of each storage type, the path macros, and the safe writing of the file.

#include "Qel.VCL.StoreCtrls.h"
#include "TestLocale.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>

#include <unistd.h>

namespace {

// Gives an empty array when the file cannot be opened, so a missing file and an empty file compare
// the same here; the tests that must tell them apart check QFileInfo::exists instead.
QByteArray ReadBytes(const QString& FileName)
{
    QFile F(FileName);
    return F.open(QIODevice::ReadOnly) ? F.readAll() : QByteArray();
}

// WriteOnly truncates, so the bytes replace the whole file. QFile closes and flushes when F leaves
// scope, so the bytes are on disk before the test's next line. A failed ASSERT here returns only
// from this helper, not from the test.
void WriteBytes(const QString& FileName, const QByteArray& Bytes)
{
    QFile F(FileName);
    ASSERT_TRUE(F.open(QIODevice::WriteOnly));
    F.write(Bytes);
}

// Keeps only the permission bits, so a regular file's 0100600 compares as 0600; 0 when stat fails,
// for example on a missing path.
unsigned ModeOf(const QString& Path)
{
    struct stat St {};
    return ::stat(QFile::encodeName(Path).constData(), &St) == 0 ? unsigned(St.st_mode & 0777) : 0u;
}

// Each test gets its own temporary folder, and the folder is removed with everything in it when
// the fixture is destroyed.
class StoreCtrlTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(Dir.isValid()); }
    // The number format is process-wide state, and some tests switch it to German, so it is put
    // back to English here even when a test fails halfway.
    void TearDown() override { SetQelSystemFormatSettings(TestEnglishSettings()); }

    QString Path(const QString& Name) const { return Dir.filePath(Name); }
    // A buffered control on a file of the temporary folder.
    std::unique_ptr<TQelStoreCtrl> Buffered(const QString& Name = QStringLiteral("s.config"))
    {
        // The returned control has not read the file yet; it reads at the first access and writes
        // when it is closed or destroyed. Its section starts as "Defaults", as the expected file
        // contents below show.
        auto S = std::make_unique<TQelStoreCtrl>();
        S->SetStorageType(stBufferedIniFile);
        S->SetIniFile(Path(Name));
        return S;
    }

    QTemporaryDir Dir;
};

// --- The INI file format ------------------------------------------------------------------------

TEST_F(StoreCtrlTest, RewriteKeepsSectionOrderNamesWithBlanksAndUnknownLines)
{
    // Mixes a comment, a value with leading zeros, a line with no '=', a blank line and blanks
    // around '=', to check which of these a rewrite keeps as it was.
    const QByteArray Original =
        "; kept comment\n"
        "[Hidden]\n"
        "Distance (Length)=0010\n"
        "a line without an equals sign\n"
        "\n"
        "[Defaults]\n"
        "Hint Pause = 700\n"
        "Font=Segoe UI\n";
    WriteBytes(Path("s.config"), Original);
    {
        auto S = Buffered();
        EXPECT_EQ(S->ReadInteger(QStringLiteral("hint pause"), 0), 700);  // names in any letter case
        EXPECT_EQ(S->ReadString(QStringLiteral("Font"), QString()), QStringLiteral("Segoe UI"));
        // A new name is appended at the end of its section, after the names already there.
        S->WriteString(QStringLiteral("Proxy Name"), QStringLiteral("proxy.example"));
        // The section switches between writes, so the next write replaces the existing "Distance
        // (Length)" in place rather than adding a second entry.
        S->SetIniSection(QStringLiteral("Hidden"));
        S->WriteString(QStringLiteral("Distance (Length)"), QStringLiteral("1"));
    }
    // On rewrite, the comment, the line without '=' and the order of sections and names stay as
    // they were. "0010" becomes "1", the blanks around '=' are dropped ("Hint Pause=700"), and a
    // blank line is added before the first header.
    EXPECT_EQ(ReadBytes(Path("s.config")), QByteArray("; kept comment\n"
                                                      "\n"
                                                      "[Hidden]\n"
                                                      "Distance (Length)=1\n"
                                                      "a line without an equals sign\n"
                                                      "\n"
                                                      "[Defaults]\n"
                                                      "Hint Pause=700\n"
                                                      "Font=Segoe UI\n"
                                                      "Proxy Name=proxy.example\n"));
}

TEST_F(StoreCtrlTest, LineEndingsAndByteOrderMarkAreRead)
{
    TQelIniFile Ini(Path("x.ini"));
    // The file is written after Ini is constructed, so the constructor does not read it; only Load
    // does.
    WriteBytes(Path("x.ini"), "\xEF\xBB\xBF[A]\r\nOne=1\r\nTwo=2\rThree=\xC3\xA9t\xC3\xA9\n");
    Ini.Load();
    // CRLF, a lone CR and LF each end a line, and the byte order mark is skipped so that "[A]" is
    // read as a header.
    EXPECT_EQ(Ini.ValueNames(QStringLiteral("A")),
              (QStringList{QStringLiteral("One"), QStringLiteral("Two"), QStringLiteral("Three")}));
    // The section is looked up as "a", so section names also match in any letter case.
    EXPECT_EQ(Ini.ReadString(QStringLiteral("a"), QStringLiteral("Three"), QString()), QString::fromUtf8("été"));
}

TEST_F(StoreCtrlTest, ValueCannotStartANewLineOrSection)
{
    {
        auto S = Buffered();
        // Each CR, LF and NUL is written as a blank, so no value can add a line of its own to the
        // file.
        S->WriteString(QStringLiteral("Proxy Name"), QStringLiteral("host\n[Hidden]\r\nTemperature=111"));
        S->WriteString(QStringLiteral("Nul"), QString(QStringLiteral("a")) + QChar(0) + QStringLiteral("b"));
    }
    auto S = Buffered();
    // "\r\n" becomes two blanks, which is why two spaces stand before "Temperature".
    EXPECT_EQ(S->ReadString(QStringLiteral("Proxy Name"), QString()), QStringLiteral("host [Hidden]  Temperature=111"));
    EXPECT_EQ(S->ReadString(QStringLiteral("Nul"), QString()), QStringLiteral("a b"));
    S->SetIniSection(QStringLiteral("Hidden"));
    // No [Hidden] section was created by that value, so the default comes back.
    EXPECT_EQ(S->ReadString(QStringLiteral("Temperature"), QStringLiteral("none")), QStringLiteral("none"));
}

// What a value gives back through the file is known before it is written, so that a caller
// holding a typed text can keep, or show, what the next start will read.
TEST_F(StoreCtrlTest, ValueAsReadIsWhatTheFileGivesBack)
{
    // Edge cases: blanks and tabs at both ends, inner tabs, line breaks and a NUL, lone
    // surrogates, a valid surrogate pair, and no-break spaces.
    const QString Values[] = {
        QStringLiteral("plain"),
        QStringLiteral("  blanks and tabs\t "),
        QStringLiteral("inner\tblanks  kept"),
        QStringLiteral("line\nbreaks\r\nand") + QChar(0) + QStringLiteral("nul"),
        QStringLiteral("broken ") + QChar(0xD800) + QStringLiteral(" and ") + QChar(0xDC00),
        QStringLiteral("pair \U0001D11E kept"),
        QStringLiteral("\u00A0no-break blanks\u00A0"),
    };
    for (const QString& V : Values) {
        SCOPED_TRACE(V.toStdString());
        {
            auto S = Buffered();
            // The inner block destroys the control, which writes the file, before a fresh control
            // reads it back.
            S->WriteString(QStringLiteral("Value"), V);
        }
        EXPECT_EQ(Buffered()->ReadString(QStringLiteral("Value"), QString()), TQelIniFile::ValueAsRead(V));
    }
    // Worked case: the leading blank and the trailing tab are trimmed, and the inner blank stays,
    // giving "a b".
    EXPECT_EQ(TQelIniFile::ValueAsRead(QStringLiteral(" a b\t")), QStringLiteral("a b"));
}

// Every unreadable value keeps its default; what is readable around it still reads.
TEST_F(StoreCtrlTest, DamagedFileNeverCrashesAndKeepsDefaults)
{
    // Since 131 is odd, i*131+7 mod 256 runs through all 256 byte values in every 256 steps, so
    // the 4096 bytes hold each byte value 16 times, NUL, CR, LF, '[' and '=' among them.
    QByteArray Garbage;
    for (int i = 0; i < 4096; ++i) Garbage.append(char((i * 131 + 7) % 256));
    const struct {
        const char* Name;
        // The huge line is 4 << 20, that is 4 MiB of '9', a number far too large for an int.
        QByteArray Bytes;
    } Cases[] = {
        {"binary garbage", Garbage},
        {"garbage then a section", Garbage + "\n[Defaults]\nGood=5\n"},
        {"line without equals", "[Defaults]\nHint Pause\nGood=5\n"},
        {"missing header", "Hint Pause=900\n[Defaults]\nGood=5\n"},
        {"huge line", "[Defaults]\nHint Pause=" + QByteArray(4 << 20, '9') + "\nGood=5\n"},
        {"invalid UTF-8", "[Defaults]\nHint Pause=\xFF\xFE\xC3\nGood=5\n"},
        {"empty name", "[Defaults]\n=3\nGood=5\n"},
        {"unclosed header", "[Defaults\nHint Pause=800\n"},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Name);
        WriteBytes(Path("s.config"), C.Bytes);
        auto S = Buffered();
        // "Hint Pause" never reads in any case: it is absent, stands before any header, has no
        // '=', is not a number, or lies under the unclosed "[Defaults" header, which does not open
        // the Defaults section.
        EXPECT_EQ(S->ReadInteger(QStringLiteral("Hint Pause"), 500), 500);
        EXPECT_DOUBLE_EQ(S->ReadDouble(QStringLiteral("Hint Pause"), 1.5), 1.5);
        // Only the cases whose bytes contain the line are checked, since binary garbage alone has
        // no "Good".
        if (C.Bytes.contains("Good=5")) EXPECT_EQ(S->ReadInteger(QStringLiteral("Good"), 0), 5);
        S->WriteInteger(QStringLiteral("Hint Pause"), 600);
        // A damaged file is still written over when closed; true means the save succeeded, and the
        // read after it reopens the file and finds 600.
        EXPECT_TRUE(S->ForceCloseStorage());
        EXPECT_EQ(S->ReadInteger(QStringLiteral("Hint Pause"), 0), 600);
    }
}

// A file in another encoding is read byte by byte and written back without losing a character.
// A NUL in a damaged file reads as the blank the writer would write, so a value read, written
// and read again stays the same.
TEST_F(StoreCtrlTest, NulInAValueReadsAsTheBlankItIsWrittenAs)
{
    // The length is given because the literal holds NULs, which would end a C string early: 11 +
    // 11 + 8 + 1 = 31 bytes.
    WriteBytes(Path(QStringLiteral("s.config")), QByteArray("[Defaults]\nProxy Name=p\0\0mple\0\n", 31));
    {
        auto S = Buffered();
        // The two inner NULs read as two blanks; the last NUL becomes a blank too and is trimmed
        // at the end of the value.
        EXPECT_EQ(S->ReadString(QStringLiteral("Proxy Name"), QString()), QStringLiteral("p  mple"));
        S->WriteString(QStringLiteral("Proxy Name"), S->ReadString(QStringLiteral("Proxy Name"), QString()));
    }
    // Read, written and read again, the value is unchanged, because a NUL reads as the same blank
    // the writer would put in its place.
    EXPECT_EQ(Buffered()->ReadString(QStringLiteral("Proxy Name"), QString()), QStringLiteral("p  mple"));
}

TEST_F(StoreCtrlTest, NonUtf8FileKeepsItsCharacters)
{
    // The byte E9 alone is not valid UTF-8, so it is read as the single character é.
    WriteBytes(Path("s.config"), "[Defaults]\nFont=Caf\xE9\n");
    {
        auto S = Buffered();
        EXPECT_EQ(S->ReadString(QStringLiteral("Font"), QString()), QString::fromUtf8("Café"));
    }
    // Closing the control rewrote the file in UTF-8, even though it was only read.
    EXPECT_EQ(ReadBytes(Path("s.config")), QByteArray("[Defaults]\nFont=Caf\xC3\xA9\n"));
}

// --- Typed reads and writes ---------------------------------------------------------------------

TEST_F(StoreCtrlTest, IntegerTexts)
{
    // Hex is accepted after 0x, 0X or $. "$FFFFFFFF" is taken as a 32-bit pattern and gives -1,
    // while a decimal beyond the int range, more than 32 bits of hex, a bare prefix or sign, a
    // fraction or trailing letters all give the default, -7.
    const struct {
        const char* Text;
        int Expected;
    } Cases[] = {
        {"8080", 8080},
        {"0x1F90", 8080},
        {"0X1f90", 8080},
        {"$1F90", 8080},
        {"-16777201", -16777201},
        {"+12", 12},
        {"$FFFFFFFF", -1},
        {"2147483647", 2147483647},
        {"0x", -7},
        {"0x1G", -7},
        {"abc", -7},
        {"12abc", -7},
        {"", -7},
        {"2147483648", -7},
        {"$1FFFFFFFF", -7},
        {"1.5", -7},
        {"-", -7},
        {"$", -7},
    };
    auto S = Buffered();
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Text);
        // One name is reused, so each write replaces the previous text before it is read as an
        // integer.
        S->WriteString(QStringLiteral("Proxy Port"), QString::fromLatin1(C.Text));
        EXPECT_EQ(S->ReadInteger(QStringLiteral("Proxy Port"), -7), C.Expected);
    }
    EXPECT_EQ(S->ReadInteger(QStringLiteral("Missing"), 42), 42);
    // A negative value is written as plain decimal, not as hex.
    S->WriteInteger(QStringLiteral("Colour"), -16777201);
    EXPECT_EQ(S->ReadString(QStringLiteral("Colour"), QString()), QStringLiteral("-16777201"));
}

TEST_F(StoreCtrlTest, BooleanTexts)
{
    auto S = Buffered();
    const struct {
        const char* Text;
        bool Default;
        bool Expected;
    } Cases[] = {{"1", false, true},  {"0", true, false},    {"7", false, true}, {"0x10", false, true},
                 {"yes", true, true}, {"yes", false, false}, {"", true, true}};
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Text);
        S->WriteString(QStringLiteral("Flag"), QString::fromLatin1(C.Text));
        EXPECT_EQ(S->ReadBoolean(QStringLiteral("Flag"), C.Default), C.Expected);
    }
    S->WriteBoolean(QStringLiteral("Flag"), true);
    EXPECT_EQ(S->ReadString(QStringLiteral("Flag"), QString()), QStringLiteral("1"));
    S->WriteBoolean(QStringLiteral("Flag"), false);
    EXPECT_EQ(S->ReadString(QStringLiteral("Flag"), QString()), QStringLiteral("0"));
}

TEST_F(StoreCtrlTest, RealsWrittenFixedAndTrimmed)
{
    // Places is the number of decimals. Trailing zeros and a trailing point are dropped, so 2.0
    // becomes "2" and 1.23456 at two places becomes "1.23".
    const struct {
        double Value;
        int Places;
        const char* Text;
    } Cases[] = {
        {1e9, 15, "1000000000"},
        {1e-7, 15, "0.0000001"},
        {-2.5, 4, "-2.5"},
        {2.0, 4, "2"},
        {1e-300, 4, "0"},
        {0.0, 2, "0"},
        {1.23456, 2, "1.23"},
        // Not zero, but too small for its decimals: scientific, so it does not come back as zero.
        {1e-20, 15, "1E-20"},
        {-2.5e-16, 15, "-2.5E-16"},
    };
    auto S = Buffered();
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Text);
        S->WriteDouble(QStringLiteral("R"), C.Value, C.Places);
        EXPECT_EQ(S->ReadString(QStringLiteral("R"), QString()), QString::fromLatin1(C.Text));
    }
    // Too large for fixed notation: scientific, and it reads back.
    S->WriteDouble(QStringLiteral("R"), 1.5e20, 15);
    // Fixed notation would need 21 digits here, so the text is scientific and must still read back
    // as the same double.
    EXPECT_TRUE(S->ReadString(QStringLiteral("R"), QString()).contains(QLatin1Char('E')));
    EXPECT_DOUBLE_EQ(S->ReadDouble(QStringLiteral("R"), 0), 1.5e20);

    const struct {
        const char* Text;
        double Expected;
    } Reads[] = {{"1E9", 1e9}, {"(2.5)", -2.5}, {"12%", 12}, {"abc", 3.25}, {"", 3.25}, {"1,5", 3.25}};
    for (const auto& R : Reads) {
        SCOPED_TRACE(R.Text);
        S->WriteString(QStringLiteral("R"), QString::fromLatin1(R.Text));
        EXPECT_DOUBLE_EQ(S->ReadDouble(QStringLiteral("R"), 3.25), R.Expected);
    }
}

// A real written under a decimal comma reads back only under a decimal comma.
TEST_F(StoreCtrlTest, RealFromAnotherNumberFormatKeepsTheValueInMemory)
{
    // Under the German settings a real is written with a decimal comma, as the next check shows.
    SetQelSystemFormatSettings(TestGermanSettings());
    {
        auto S = Buffered();
        S->WriteDouble(QStringLiteral("SciMin"), 1e-7, 15);
        EXPECT_EQ(S->ReadString(QStringLiteral("SciMin"), QString()), QStringLiteral("0,0000001"));
    }
    {
        auto S = Buffered();
        // A new control reads the comma text back while the German settings are still in force.
        EXPECT_DOUBLE_EQ(S->ReadDouble(QStringLiteral("SciMin"), 5e-3), 1e-7);
    }
    SetQelSystemFormatSettings(TestEnglishSettings());
    auto S = Buffered();
    // Under the English settings "0,0000001" does not parse, so the default comes back instead of
    // a wrong value.
    EXPECT_DOUBLE_EQ(S->ReadDouble(QStringLiteral("SciMin"), 5e-3), 5e-3);
}

TEST_F(StoreCtrlTest, CustomColours)
{
    auto S = Buffered();
    // Twenty entries are offered, but only slots 0 to 15 are written. Slot i holds entry i, so
    // slot 15 holds the sixteenth, 'A'+15, which is "ColourP=15".
    for (int i = 0; i < 20; ++i) S->CustomColors().append(QStringLiteral("Colour%1=%2").arg(QChar('A' + i)).arg(i));
    S->WriteCustomColors();
    EXPECT_EQ(S->ReadString(QStringLiteral("CustomColour 15"), QString()), QStringLiteral("ColourP=15"));
    EXPECT_EQ(S->ReadString(QStringLiteral("CustomColour 16"), QStringLiteral("none")), QStringLiteral("none"));

    // Empty slots are skipped: the list moves up.
    for (int i = 0; i < 16; ++i) S->WriteString(TQelStoreCtrl::CustomColorName(i), QString());
    // Only slots 2 and 9 are filled, with every slot before, between and after them empty.
    S->WriteString(QStringLiteral("CustomColour 2"), QStringLiteral("FF00FF"));
    S->WriteString(QStringLiteral("CustomColour 9"), QStringLiteral("00FF00"));
    // Empty slots are skipped while reading, so the two colours come back as a list of two.
    S->ReadCustomColors();
    EXPECT_EQ(S->CustomColors(), (QStringList{QStringLiteral("FF00FF"), QStringLiteral("00FF00")}));

    // Written back, the moved-up list reads the same: the old slot 9 does not come back as a third.
    S->WriteCustomColors();
    // Writing two entries fills slots 0 and 1 and must empty the rest; otherwise the old slots 2
    // and 9 would read back as extra colours.
    S->ReadCustomColors();
    EXPECT_EQ(S->CustomColors(), (QStringList{QStringLiteral("FF00FF"), QStringLiteral("00FF00")}));
}

// --- Opening and closing ------------------------------------------------------------------------

TEST_F(StoreCtrlTest, BufferedFileIsReadOnceAndWrittenWhenClosed)
{
    WriteBytes(Path("s.config"), "[Defaults]\nA=1\n");
    auto S = Buffered();
    // Nothing is opened until the first read or write.
    EXPECT_FALSE(S->Opened());
    EXPECT_EQ(S->ReadInteger(QStringLiteral("A"), 0), 1);
    EXPECT_TRUE(S->Opened());
    WriteBytes(Path("s.config"), "[Defaults]\nA=2\n");  // not seen: the file was read at the first access
    EXPECT_EQ(S->ReadInteger(QStringLiteral("A"), 0), 1);
    S->WriteInteger(QStringLiteral("B"), 3);
    // The write is only in memory; the file on disk still holds the outside change.
    EXPECT_EQ(ReadBytes(Path("s.config")), QByteArray("[Defaults]\nA=2\n"));
    EXPECT_TRUE(S->ForceCloseStorage());
    EXPECT_FALSE(S->Opened());
    // Closing writes the buffered content over the outside change, so A is 1 again and B is added.
    EXPECT_EQ(ReadBytes(Path("s.config")), QByteArray("[Defaults]\nA=1\nB=3\n"));
}

TEST_F(StoreCtrlTest, ChangingTheFileWhileOpenWritesTheOldFileFirst)
{
    auto S = Buffered(QStringLiteral("old.config"));
    S->WriteString(QStringLiteral("Where"), QStringLiteral("old"));
    // Changing the file while the control is open writes and closes the old file first; the new
    // file is not created yet.
    S->SetIniFile(Path("new.config"));
    EXPECT_FALSE(S->Opened());
    EXPECT_EQ(ReadBytes(Path("old.config")), QByteArray("[Defaults]\nWhere=old\n"));
    EXPECT_FALSE(QFileInfo::exists(Path("new.config")));
    // The values of the old file are not carried over, so the default comes back.
    EXPECT_EQ(S->ReadString(QStringLiteral("Where"), QStringLiteral("nothing")), QStringLiteral("nothing"));
    S->WriteString(QStringLiteral("Where"), QStringLiteral("new"));
    // Destroying the control writes the new file and leaves the old one as it was.
    S.reset();
    EXPECT_EQ(ReadBytes(Path("new.config")), QByteArray("[Defaults]\nWhere=new\n"));
    EXPECT_EQ(ReadBytes(Path("old.config")), QByteArray("[Defaults]\nWhere=old\n"));
}

TEST_F(StoreCtrlTest, SectionChangesAtOnce)
{
    auto S = Buffered();
    S->WriteInteger(QStringLiteral("X"), 1);
    S->SetIniSection(QStringLiteral("Hidden_%USER%"));
    // The %USER% macro is expanded in a section name at the moment the section is set.
    EXPECT_EQ(S->CurrentSection(), ExpandUserMacro(QStringLiteral("Hidden_%USER%")));
    S->WriteInteger(QStringLiteral("X"), 2);
    S->SetIniSection(QStringLiteral("Defaults"));
    // The 2 went to the other section, so Defaults still holds 1.
    EXPECT_EQ(S->ReadInteger(QStringLiteral("X"), 0), 1);
}

TEST_F(StoreCtrlTest, DirectFileIsWrittenAtOnceAndReopenedForEachAccess)
{
    TQelStoreCtrl S;
    // The default storage type writes each value to disk at once and reopens the file for each
    // access, so an outside change is seen by the next read.
    EXPECT_EQ(S.StorageType(), stIniFile);
    S.SetIniFile(Path("direct.ini"));
    S.WriteString(QStringLiteral("A"), QStringLiteral("1"));
    EXPECT_EQ(ReadBytes(Path("direct.ini")), QByteArray("[Defaults]\nA=1\n"));
    WriteBytes(Path("direct.ini"), "[Defaults]\nA=2\n");
    EXPECT_EQ(S.ReadInteger(QStringLiteral("A"), 0), 2);
    EXPECT_TRUE(S.ForceCloseStorage());
    // Closing has nothing buffered, so it does not write over the outside change.
    EXPECT_EQ(ReadBytes(Path("direct.ini")), QByteArray("[Defaults]\nA=2\n"));
}

TEST_F(StoreCtrlTest, NothingOpensWithoutAStorageTypeOrAName)
{
    TQelStoreCtrl None;
    None.SetStorageType(stNone);
    None.SetIniFile(Path("none.ini"));
    None.WriteString(QStringLiteral("A"), QStringLiteral("1"));
    // With stNone, ReadString gives empty text and ReadBoolean gives false whatever the default,
    // while ReadInteger gives its default.
    EXPECT_EQ(None.ReadString(QStringLiteral("A"), QStringLiteral("d")), QString());
    EXPECT_FALSE(None.ReadBoolean(QStringLiteral("A"), true));
    EXPECT_EQ(None.ReadInteger(QStringLiteral("A"), 9), 9);
    EXPECT_FALSE(None.Opened());

    auto NoSection = Buffered(QStringLiteral("nosection.ini"));
    // An empty section name stops the control from opening, so reads give their defaults and no
    // file is made.
    NoSection->SetIniSection(QString());
    NoSection->WriteString(QStringLiteral("A"), QStringLiteral("1"));
    EXPECT_EQ(NoSection->ReadString(QStringLiteral("A"), QStringLiteral("d")), QStringLiteral("d"));
    EXPECT_FALSE(NoSection->Opened());
    NoSection.reset();
    EXPECT_FALSE(QFileInfo::exists(Path("none.ini")));
    EXPECT_FALSE(QFileInfo::exists(Path("nosection.ini")));
}

TEST_F(StoreCtrlTest, RegistryTypeUsesTheNativeSettingsStore)
{
    // Points the native user settings at the temporary folder, so the test writes nothing to the
    // real user settings.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, Dir.path());
    {
        TQelStoreCtrl S;
        S.SetStorageType(stRegistry);
        S.WriteInteger(QStringLiteral("Proxy Port"), 8080);
        // QSettings can treat text with commas as a list; this value must still come back as the
        // one string "a, b".
        S.WriteString(QStringLiteral("Proxy Name"), QStringLiteral("a, b"));
        S.SetRegSection(QStringLiteral("Other"));
        S.WriteBoolean(QStringLiteral("Flag"), true);
    }
    TQelStoreCtrl S;
    S.SetStorageType(stRegistry);
    EXPECT_EQ(S.ReadInteger(QStringLiteral("Proxy Port"), 0), 8080);
    EXPECT_EQ(S.ReadString(QStringLiteral("Proxy Name"), QString()), QStringLiteral("a, b"));
    EXPECT_EQ(S.ReadInteger(QStringLiteral("Missing"), 5), 5);
    S.SetRegSection(QStringLiteral("Other"));
    EXPECT_TRUE(S.ReadBoolean(QStringLiteral("Flag"), false));
    // The native store shows up as a .conf file in the redirected folder, named after the
    // organisation.
    EXPECT_TRUE(QFileInfo::exists(Dir.filePath(QStringLiteral("Orvik Consultancy.conf"))));
}

// --- Safe writing -------------------------------------------------------------------------------

TEST_F(StoreCtrlTest, NewFileAndFolderAreOwnerOnlyAndExistingPermissionsAreKept)
{
    {
        // The missing subfolder is created too, with owner-only access, because the file can hold
        // a password.
        auto S = Buffered(QStringLiteral("sub/s.config"));
        S->WriteString(QStringLiteral("Proxy Password"), QStringLiteral("x"));
    }
    EXPECT_EQ(ModeOf(Path("sub")), 0700u);
    EXPECT_EQ(ModeOf(Path("sub/s.config")), 0600u);

    WriteBytes(Path("shared.ini"), "[Defaults]\n");
    ASSERT_EQ(::chmod(QFile::encodeName(Path("shared.ini")).constData(), 0644), 0);
    {
        auto S = Buffered(QStringLiteral("shared.ini"));
        S->WriteString(QStringLiteral("A"), QStringLiteral("1"));
    }
    // Replacing an existing file keeps its permissions rather than resetting them to owner-only.
    EXPECT_EQ(ModeOf(Path("shared.ini")), 0644u);
    EXPECT_EQ(ReadBytes(Path("shared.ini")), QByteArray("[Defaults]\nA=1\n"));
}

// A full disk, simulated with a file-size limit (which binds the superuser too): the old file
// stays whole and no temporary file is left behind.
TEST_F(StoreCtrlTest, FailedWriteLeavesTheOldFileWhole)
{
    const QByteArray Old = "[Defaults]\nA=1\n";
    WriteBytes(Path("s.config"), Old);
    auto S = Buffered();
    EXPECT_EQ(S->ReadInteger(QStringLiteral("A"), 0), 1);
    // 4096 characters make the new file larger than the 1024-byte limit set below.
    S->WriteString(QStringLiteral("A"), QString(4096, QLatin1Char('2')));

    rlimit Saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &Saved), 0);
    // Ignoring SIGXFSZ makes a write past the limit fail with an error instead of ending the
    // process.
    const auto OldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit Small = Saved;
    Small.rlim_cur = 1024;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &Small), 0);
    const bool Written = S->ForceCloseStorage();
    ::setrlimit(RLIMIT_FSIZE, &Saved);
    // The limit and the handler are restored before the checks, so a failed check cannot leave
    // later tests under the small limit.
    std::signal(SIGXFSZ, OldHandler);

    EXPECT_FALSE(Written);
    EXPECT_EQ(ReadBytes(Path("s.config")), Old);
    // The temporary file of the failed save is removed, so only the settings file remains.
    EXPECT_EQ(QDir(Dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("s.config")});
}

// A file that exists but cannot be read is not replaced by the defaults at exit.
TEST_F(StoreCtrlTest, UnreadableFileIsNotOverwritten)
{
    // The superuser can read a 0200 file, so the case cannot arise under root.
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
    const QByteArray Old = "[Defaults]\nA=1\n";
    WriteBytes(Path("s.config"), Old);
    ASSERT_EQ(::chmod(QFile::encodeName(Path("s.config")).constData(), 0200), 0);
    auto S = Buffered();
    // The file is write-only, so the read fails and the default 7 comes back.
    EXPECT_EQ(S->ReadInteger(QStringLiteral("A"), 7), 7);
    S->WriteInteger(QStringLiteral("A"), 2);
    // A file that could not be read is not written over, and closing reports false.
    EXPECT_FALSE(S->ForceCloseStorage());
    ASSERT_EQ(::chmod(QFile::encodeName(Path("s.config")).constData(), 0600), 0);
    EXPECT_EQ(ReadBytes(Path("s.config")), Old);
}

// --- Path macros --------------------------------------------------------------------------------

TEST(StorePathMacros, ExpandsFoldersAndTheUserName)
{
    // A fixed fallback is used when the login name is empty, so the expected texts still have a
    // name in them.
    const QString User = GetWindowsUserName().isEmpty() ? QStringLiteral("orvik") : GetWindowsUserName();
    const QString Docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString Program = QelProgramFolder();
    const struct {
        QString Text;
        QString Expected;
    } Cases[] = {
        {QString(), QString()},
        {QStringLiteral("%APPDIR%/a.ini"), Program + QStringLiteral("/a.ini")},
        {QStringLiteral("%AppDir%/a.ini"), Program + QStringLiteral("/a.ini")},
        {QStringLiteral("%DOCDIR%/a.ini"), Docs + QStringLiteral("//a.ini")},
        {QStringLiteral("%docdir%/a.ini"), Docs + QStringLiteral("//a.ini")},
        {QStringLiteral("%TEMPDIR%"), QDir::tempPath() + QLatin1Char('/')},
        {QStringLiteral("%APPDATADIR%x"),
         QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/x")},
        {QStringLiteral("%WINDIR%"), Program},
        {QStringLiteral("%SysDir%/x"), Program + QStringLiteral("/x")},
        {QStringLiteral("%NOSUCHDIR%/x"), QStringLiteral("%NOSUCHDIR%/x")},
        {QStringLiteral("/etc/%APPDIR%"), QStringLiteral("/etc/%APPDIR%")},
        {QStringLiteral("%USER%/%user%.config"), User + QLatin1Char('/') + User + QStringLiteral(".config")},
        {QStringLiteral("%DOCDIR%%USER%"), Docs + QLatin1Char('/') + User},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Text.toStdString());
        // Macro names match in any letter case. %DOCDIR% and %TEMPDIR% end in '/' (hence
        // "//a.ini"), %WINDIR% and %SysDir% give the program folder, unknown macros and macros
        // after the start of the text are kept as typed, and %USER% is replaced anywhere.
        EXPECT_EQ(ExpandPathMacros(C.Text), C.Expected);
    }
    // Every %USER% is replaced, in any letter case, and the text around each stays.
    EXPECT_EQ(ExpandUserMacro(QStringLiteral("a%USER%b%User%c")),
              QStringLiteral("a") + User + QStringLiteral("b") + User + QStringLiteral("c"));
}

TEST(StorePathMacros, LoginNameIsUsableAsAFileName)
{
    // The login name goes into file and section names, so it must hold no '/' and must not be
    // "..".
    const QString Name = GetWindowsUserName();
    EXPECT_FALSE(Name.contains(QLatin1Char('/')));
    EXPECT_NE(Name, QStringLiteral(".."));
}

}  // namespace
