// The programs as a system installs them: `cmake --install` into a temporary DESTDIR, the layout it
// leaves, the installed programs finding their files, the desktop entry, AppStream metadata and
// man pages passing their validators, and the shell completions answering a Tab in bash and zsh.

#include "base/General.AppInfo.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <utility>

namespace {

// Outcome of one child process. Status stays -1 when the program did not start, did not finish or
// crashed, so a check for Status == 0 fails in each of these cases; Err names the reason for the
// first two.
struct Result {
    int Status = -1;
    QString Out, Err;
};

// Runs Program to its end with a fixed locale and collects its output. An empty Env means this
// process's own environment; a given Env is used as it is, plus LC_ALL. The start may take up to
// 10 s and the run up to 60 s; a program that hangs is killed, so it cannot stall the whole suite.
Result RunProgram(const QString& Program, const QStringList& Args, const QProcessEnvironment& Env = {})
{
    QProcess P;
    QProcessEnvironment E = Env.isEmpty() ? QProcessEnvironment::systemEnvironment() : Env;
    // LC_ALL=C.UTF-8 keeps the tools' messages and number formats the same on every machine, so
    // output comparisons such as "3.2808\n" and the validators' empty-output checks do not follow
    // the user's locale.
    E.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    P.setProcessEnvironment(E);
    P.start(Program, Args);
    Result R;
    if (!P.waitForStarted(10000)) {
        R.Err = Program + QStringLiteral(" did not start: ") + P.errorString();
        return R;
    }
    // Closing standard input lets a program that reads it see end of file at once, instead of
    // waiting out the 60 s limit.
    P.closeWriteChannel();
    if (!P.waitForFinished(60000)) {
        // Killing and then waiting reaps the child, so no process outlives the test; Status keeps
        // its -1.
        P.kill();
        P.waitForFinished();
        R.Err = Program + QStringLiteral(" did not finish");
        return R;
    }
    // Both streams are read only after the process has ended, and each is decoded as UTF-8.
    R.Out = QString::fromUtf8(P.readAllStandardOutput());
    R.Err = QString::fromUtf8(P.readAllStandardError());
    // After a crash the exit code means nothing, so a crash maps to -1 like the other failures.
    R.Status = P.exitStatus() == QProcess::NormalExit ? P.exitCode() : -1;
    return R;
}

// Reads the whole file as UTF-8. A missing or unreadable file gives an empty string, so a
// comparison against it fails rather than stopping the test.
QString ReadText(const QString& Path)
{
    QFile F(Path);
    return F.open(QIODevice::ReadOnly) ? QString::fromUtf8(F.readAll()) : QString();
}

// The text of a gzipped file, empty when it is not one.
QString ReadGzipped(const QString& Path)
{
    // The gzip program decompresses: -d decompresses and -c writes to standard output, leaving the
    // file in place.
    const Result R = RunProgram(QStringLiteral("gzip"), {QStringLiteral("-dc"), Path});
    return R.Status == 0 ? R.Out : QString();
}

// Every file below Root, relative to it, sorted.
QStringList FilesBelow(const QString& Root)
{
    QStringList Files;
    // QDir::Hidden makes dot-files count too. Only files are listed, so an empty folder never
    // shows. Example: Root "/t/usr" and the file "/t/usr/bin/mesurio" give "bin/mesurio".
    QDirIterator It(Root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (It.hasNext()) Files << QDir(Root).relativeFilePath(It.next());
    // Sorting makes the list independent of the order in which the folders are walked, so it
    // compares directly with the expected list.
    Files.sort();
    return Files;
}

// One installation below a temporary DESTDIR, shared by the tests that read it. Every install rule
// is in the default component; naming it keeps the build folder's install_manifest.txt, the list
// of what the user's own `make install` wrote, as it was.
class Installed : public ::testing::Test {
protected:
    // Runs once for the whole suite: one cmake --install with prefix /usr into a fresh temporary
    // folder, so the files land in <Dest>/usr. The result is only stored here; SetUp checks it for
    // each test, so a failed install fails every test with the installer's output.
    static void SetUpTestSuite()
    {
        Dest = std::make_unique<QTemporaryDir>();
        Prefix = Dest->filePath(QStringLiteral("usr"));
        QProcessEnvironment Env = QProcessEnvironment::systemEnvironment();
        // cmake puts DESTDIR in front of every destination, so nothing is written to the real
        // /usr.
        Env.insert(QStringLiteral("DESTDIR"), Dest->path());
        Install = RunProgram(QStringLiteral(CMAKE_COMMAND),
                             {QStringLiteral("--install"), QStringLiteral(BUILD_DIR), QStringLiteral("--component"),
                              QStringLiteral("Unspecified"), QStringLiteral("--prefix"), QStringLiteral("/usr")},
                             Env);
    }
    // Destroying the QTemporaryDir removes the whole installed tree.
    static void TearDownTestSuite() { Dest.reset(); }
    // An ASSERT in SetUp stops the test before its body runs, so no test reads a tree that a
    // failed install left half written.
    void SetUp() override { ASSERT_EQ(Install.Status, 0) << Install.Out.toStdString() << Install.Err.toStdString(); }

    // Example: At("bin/mesurio") gives "<Dest>/usr/bin/mesurio".
    static QString At(const QString& Relative) { return Prefix + QLatin1Char('/') + Relative; }

    // These are static because SetUpTestSuite is static; they live for the whole suite and are
    // shared by each TEST_F of Installed.
    static std::unique_ptr<QTemporaryDir> Dest;
    static QString Prefix;
    static Result Install;
};
std::unique_ptr<QTemporaryDir> Installed::Dest;
QString Installed::Prefix;
Result Installed::Install;

}  // namespace

TEST_F(Installed, EachFileLandsWhereTheLayoutSaysAndNothingElse)
{
    // INSTALLED_FILES names a text file that lists one path per line, relative to the prefix;
    // empty lines are skipped.
    QStringList Expected = ReadText(QStringLiteral(INSTALLED_FILES)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    Expected.sort();
    // Joining each list into one string makes a failure print both lists whole, so an extra or a
    // missing file shows in the difference.
    EXPECT_EQ(FilesBelow(Prefix).join(QLatin1Char('\n')).toStdString(), Expected.join(QLatin1Char('\n')).toStdString());
    // This counts every file below DESTDIR, not only below usr. A rule that writes outside the
    // prefix makes the count exceed the expected one, even when the comparison above passes.
    EXPECT_EQ(FilesBelow(Dest->path()).size(), Expected.size()) << "nothing outside the prefix";
    for (const char* Program : {"bin/mesurio", "bin/mesurio-pro"})
        EXPECT_TRUE(QFileInfo(At(QString::fromLatin1(Program))).isExecutable()) << Program;
}

TEST_F(Installed, TheProgramsRunAndFindTheirFiles)
{
    // Converts 1 metre to feet with the installed command line program, not the copy in the build
    // tree.
    const Result Convert =
        RunProgram(At(QStringLiteral("bin/mesurio")), {QStringLiteral("convert"), QStringLiteral("distance"),
                                                       QStringLiteral("m"), QStringLiteral("ft"), QStringLiteral("1")});
    EXPECT_EQ(Convert.Status, 0) << Convert.Err.toStdString();
    EXPECT_EQ(Convert.Out, QStringLiteral("3.2808\n"));

    // What's New of the installed desktop program: its lookup from its own folder finds the notes.
    const QString WhatsNew = ProgramDataFile(At(QStringLiteral("bin")), QStringLiteral("whatsnew.txt"));
    // Given the installed bin folder, the lookup must resolve to share/mesurio-pro below the same
    // prefix, which is where the install put the notes.
    EXPECT_EQ(WhatsNew, At(QStringLiteral("share/mesurio-pro/whatsnew.txt")));
    // The installed notes must have the same text as whatsnew.txt in the source tree.
    EXPECT_EQ(ReadText(WhatsNew), ReadText(QStringLiteral(SOURCE_DIR "/whatsnew.txt")));
}

TEST(Install, ZshCompletionGoesWhereThatPrefixsZshLooks)
{
    // A second install with prefix /usr/local goes into its own temporary folder, leaving the
    // suite's shared tree untouched.
    QTemporaryDir Dest;
    QProcessEnvironment Env = QProcessEnvironment::systemEnvironment();
    Env.insert(QStringLiteral("DESTDIR"), Dest.path());
    const Result R =
        RunProgram(QStringLiteral(CMAKE_COMMAND),
                   {QStringLiteral("--install"), QStringLiteral(BUILD_DIR), QStringLiteral("--component"),
                    QStringLiteral("Unspecified"), QStringLiteral("--prefix"), QStringLiteral("/usr/local")},
                   Env);
    ASSERT_EQ(R.Status, 0) << R.Err.toStdString();
    // Below /usr/local the zsh completion must go to site-functions, and no vendor-completions
    // folder may be created.
    EXPECT_TRUE(QFile::exists(Dest.filePath(QStringLiteral("usr/local/share/zsh/site-functions/_mesurio"))));
    EXPECT_FALSE(QFile::exists(Dest.filePath(QStringLiteral("usr/local/share/zsh/vendor-completions"))));
}

TEST_F(Installed, DesktopEntryValidatesAndNamesTheProgramAndIcon)
{
    const QString Entry = At(QStringLiteral("share/applications/") + AppId + QStringLiteral(".desktop"));
    // desktop-file-validate exits non-zero only on errors; hints and warnings show only in its
    // output, hence the second check.
    const Result R = RunProgram(QStringLiteral("desktop-file-validate"), {Entry});
    EXPECT_EQ(R.Status, 0) << R.Err.toStdString();
    EXPECT_EQ((R.Out + R.Err).toStdString(), "") << "no hints or warnings";
    const QString Text = ReadText(Entry);
    // Each expected line is compared with whole lines of the file, so "Exec=mesurio-pro %U" would
    // not satisfy "Exec=mesurio-pro".
    for (const QString& Line : {QStringLiteral("Exec=mesurio-pro"), QStringLiteral("Icon=") + AppId,
                                QStringLiteral("Terminal=false"), QStringLiteral("Categories=Utility;Calculator;")})
        EXPECT_TRUE(Text.split(QLatin1Char('\n')).contains(Line)) << Line.toStdString();
    // Each keyword is looked up as a substring anywhere in the file, with its trailing semicolon.
    for (const char* Keyword : {"units;", "convert;", "converter;", "calculator;", "metric;", "imperial;"})
        EXPECT_TRUE(Text.contains(QString::fromLatin1(Keyword))) << Keyword;
}

TEST_F(Installed, AppStreamMetadataValidatesWithoutWarningsAndCarriesTheRelease)
{
    const QString MetaInfo = At(QStringLiteral("share/metainfo/") + AppId + QStringLiteral(".metainfo.xml"));
    // --no-net keeps the validator from fetching URLs, so the check runs offline; --pedantic adds
    // its most minor remarks as well.
    const Result R = RunProgram(QStringLiteral("appstreamcli"), {QStringLiteral("validate"), QStringLiteral("--no-net"),
                                                                 QStringLiteral("--pedantic"), MetaInfo});
    EXPECT_EQ(R.Status, 0) << R.Out.toStdString() << R.Err.toStdString();
    // Each remark of the validator starts a line with a severity letter and ": ". Any such line
    // fails the test, even when the exit status is 0.
    EXPECT_FALSE(R.Out.contains(QRegularExpression(QStringLiteral("^[EWIP]: "), QRegularExpression::MultilineOption)))
        << R.Out.toStdString();
    const QString Text = ReadText(MetaInfo);
    EXPECT_TRUE(Text.contains(QStringLiteral("<id>") + AppId + QStringLiteral("</id>")));
    for (const char* Element :
         {"<project_license>GPL-3.0-or-later</project_license>", "<url type=\"homepage\">https://", "<developer_name>"})
        EXPECT_TRUE(Text.contains(QString::fromLatin1(Element))) << Element;
    EXPECT_TRUE(Text.contains(QStringLiteral("<launchable type=\"desktop-id\">") + AppId + QStringLiteral(".desktop")));
    // MESURIO_VERSION and MESURIO_RELEASE_DATE are string macros pasted into the literal at
    // compile time, so the check follows the build's version.
    EXPECT_TRUE(
        Text.contains(QStringLiteral("<release version=\"" MESURIO_VERSION "\" date=\"" MESURIO_RELEASE_DATE "\"")));
    for (const char* Binary : {"<binary>mesurio</binary>", "<binary>mesurio-pro</binary>"})
        EXPECT_TRUE(Text.contains(QString::fromLatin1(Binary))) << Binary;
}

TEST_F(Installed, ManPagesLintCleanAndReadAsPages)
{
    for (const char* Page : {"mesurio.1", "mesurio-pro.1"}) {
        // SCOPED_TRACE labels each failure below with the page it came from.
        SCOPED_TRACE(Page);
        const QString Path = At(QStringLiteral("share/man/man1/") + QString::fromLatin1(Page) + QStringLiteral(".gz"));
        // Compressed as Debian wants it: the best ratio, no name or time stamp in the header (its
        // bytes 4 to 7, the time, are zero), so each build gives the same bytes.
        QFile Gz(Path);
        ASSERT_TRUE(Gz.open(QIODevice::ReadOnly));
        // A gzip header is 10 bytes: magic, method, flags, a 4-byte time, extra flags and OS.
        const QByteArray Header = Gz.read(10);
        ASSERT_EQ(Header.size(), 10);
        EXPECT_EQ(Header.left(2), QByteArray("\x1f\x8b"));
        // Bit 0x08 of the flags byte marks a stored original file name.
        EXPECT_EQ(Header[3] & 0x08, 0) << "no file name";
        EXPECT_EQ(Header.mid(4, 4), QByteArray(4, '\0')) << "no time stamp";
        // An extra-flags value of 2 marks the slowest, best compression.
        EXPECT_EQ(Header[8], '\x02') << "compressed with -9";
        // mandoc -T lint reports syntax and style problems; any output at all fails the page.
        const Result Lint = RunProgram(QStringLiteral("mandoc"), {QStringLiteral("-T"), QStringLiteral("lint"), Path});
        EXPECT_EQ(Lint.Status, 0);
        EXPECT_EQ((Lint.Out + Lint.Err).toStdString(), "");
        // The path is passed as $1, after "sh" as $0, instead of being pasted into the command, so
        // blanks or quotes in it stay part of one argument. -ww turns on all warnings, and -z
        // drops the formatted text so only diagnostics remain.
        const Result Groff = RunProgram(
            QStringLiteral("sh"),
            {QStringLiteral("-c"), QStringLiteral("gzip -dc \"$1\" | groff -ww -z -man"), QStringLiteral("sh"), Path});
        EXPECT_EQ(Groff.Status, 0);
        EXPECT_EQ((Groff.Out + Groff.Err).toStdString(), "");

        // As man shows it: the usual sections, no macro or escape left over, lines that fit.
        QProcessEnvironment Env = QProcessEnvironment::systemEnvironment();
        // MANWIDTH fixes the layout at 80 columns, so the line check below does not depend on the
        // terminal; MANPAGER=cat prints the page instead of paging it.
        Env.insert(QStringLiteral("MANWIDTH"), QStringLiteral("80"));
        Env.insert(QStringLiteral("MANPAGER"), QStringLiteral("cat"));
        // man -l reads the given file instead of searching the manual path.
        const Result Shown = RunProgram(QStringLiteral("man"), {QStringLiteral("-l"), Path}, Env);
        ASSERT_EQ(Shown.Status, 0) << Shown.Err.toStdString();
        QString Text = Shown.Out;
        // In the C++ literal, \b is a backspace character, so each character that is followed by a
        // backspace is removed: "N\bN" becomes "N".
        Text.remove(QRegularExpression(QStringLiteral(".\b")));  // overstrike bold and underline
        for (const char* Section : {"NAME", "SYNOPSIS", "DESCRIPTION", "SEE ALSO"})
            EXPECT_TRUE(Text.contains(
                QRegularExpression(QStringLiteral("^") + QString::fromLatin1(Section) + QStringLiteral("$"),
                                   QRegularExpression::MultilineOption)))
                << Section;
        // Matches a leftover escape such as \f, \( or \-, or a line that starts with a dot and a
        // capital, such as an unformatted ".SH".
        EXPECT_FALSE(Text.contains(
            QRegularExpression(QStringLiteral("\\\\[f(-]|^\\.[A-Z]"), QRegularExpression::MultilineOption)))
            << Text.toStdString();
        for (const QString& Line : Text.split(QLatin1Char('\n'))) EXPECT_LE(Line.size(), 80) << Line.toStdString();
    }
}

// Compares the page with the installed program's own help, so a command or option added to the
// help but missing from the page fails.
TEST_F(Installed, MesurioPageNamesEveryCommandOptionAndLanguageTheHelpLists)
{
    const QString Mesurio = At(QStringLiteral("bin/mesurio"));
    // The page's text with its escaped hyphens read as hyphens.
    QString Page = ReadGzipped(At(QStringLiteral("share/man/man1/mesurio.1.gz")));
    // Man source writes a hyphen as "\-"; after this replacement "--lang" can be found as typed.
    Page.replace(QStringLiteral("\\-"), QStringLiteral("-"));
    // The escaped word must be bordered by a line end or by a character that is neither a word
    // character nor a hyphen, so "--lang" does not match inside "--language" and "find" does not
    // match inside "finder".
    auto InPage = [&](const QString& Word) {
        return Page.contains(QRegularExpression(QStringLiteral("(^|[^\\w-])") + QRegularExpression::escape(Word) +
                                                QStringLiteral("($|[^\\w-])")));
    };

    const QString Help = RunProgram(Mesurio, {QStringLiteral("--help")}).Out;
    QStringList Commands;
    // A command is the lowercase word after "  mesurio " at the start of a line of the top-level
    // help. Duplicates are dropped and first-seen order is kept.
    for (const QRegularExpressionMatch& M :
         QRegularExpression(QStringLiteral("^  mesurio ([a-z]+)"), QRegularExpression::MultilineOption)
             .globalMatch(Help))
        if (!Commands.contains(M.captured(1))) Commands << M.captured(1);
    // Requiring at least five commands makes a change in the help's layout that breaks the pattern
    // fail here, instead of passing with an empty list.
    ASSERT_GE(Commands.size(), 5) << Help.toStdString();

    QString AllHelp = Help;
    for (const QString& Command : Commands) {
        EXPECT_TRUE(InPage(Command)) << Command.toStdString();
        // Each command's own --help is appended, so the options of every command are collected
        // too.
        AllHelp += RunProgram(Mesurio, {Command, QStringLiteral("--help")}).Out;
    }
    QStringList Options;
    for (const QRegularExpressionMatch& M :
         QRegularExpression(QStringLiteral("(?<![\\w-])(--?[a-z][a-z-]*)")).globalMatch(AllHelp))
        if (!Options.contains(M.captured(1))) Options << M.captured(1);
    // Checking for --version guards against collecting nothing.
    EXPECT_TRUE(Options.contains(QStringLiteral("--version")));
    for (const QString& Option : Options) EXPECT_TRUE(InPage(Option)) << Option.toStdString();

    // The --lang codes: listed after "language L:" up to the default.
    const QRegularExpressionMatch Langs =
        QRegularExpression(QStringLiteral("language L:([^(]*)\\(default")).match(Help);
    ASSERT_TRUE(Langs.hasMatch()) << Help.toStdString();
    const QStringList Codes = Langs.captured(1).simplified().split(QStringLiteral(", "));
    // Requiring at least 15 codes makes a list that was cut or split wrongly fail here.
    ASSERT_GE(Codes.size(), 15);
    for (const QString& Code : Codes) EXPECT_TRUE(InPage(Code.trimmed())) << Code.toStdString();
    EXPECT_TRUE(Page.contains(QStringLiteral("EXIT STATUS")));
}

TEST_F(Installed, DesktopProgramPageNamesItsOptionsFilesEnvironmentAndExitStatus)
{
    // These checks read the page's source, so sections are found as ".SH" lines and each named
    // item as plain text.
    QString Page = ReadGzipped(At(QStringLiteral("share/man/man1/mesurio-pro.1.gz")));
    Page.replace(QStringLiteral("\\-"), QStringLiteral("-"));
    for (const char* Section : {"OPTIONS", "FILES", "ENVIRONMENT", "EXIT STATUS"})
        EXPECT_TRUE(Page.contains(QStringLiteral(".SH ") + QString::fromLatin1(Section))) << Section;
    for (const char* Named : {"XDG_CONFIG_HOME", "QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "whatsnew.txt",
                              ".config/MesurioPro", "SIGTERM", "mesurio-pro " MESURIO_VERSION})
        EXPECT_TRUE(Page.contains(QString::fromLatin1(Named))) << Named;

    // Every option the installed program's --help lists is in the page.
    QProcessEnvironment Env = QProcessEnvironment::systemEnvironment();
    // With neither DISPLAY nor WAYLAND_DISPLAY set, the desktop program must still print its help
    // and exit with status 0.
    Env.remove(QStringLiteral("DISPLAY"));
    Env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    const Result Help = RunProgram(At(QStringLiteral("bin/mesurio-pro")), {QStringLiteral("--help")}, Env);
    ASSERT_EQ(Help.Status, 0) << Help.Err.toStdString();
    QStringList Options;
    for (const QRegularExpressionMatch& M :
         QRegularExpression(QStringLiteral("^  (-[-?a-z, ]*[?a-z])"), QRegularExpression::MultilineOption)
             .globalMatch(Help.Out))
        for (const QString& Option : M.captured(1).split(QStringLiteral(", "))) Options << Option;
    // Requiring at least eight options guards against a pattern that stopped matching.
    EXPECT_GE(Options.size(), 8) << Help.Out.toStdString();
    for (const QString& Option : Options)
        EXPECT_TRUE(Page.contains(QRegularExpression(
            QStringLiteral("(^|[ \"])") + QRegularExpression::escape(Option) + QStringLiteral("($|[ \",])"),
            QRegularExpression::MultilineOption)))
            << Option.toStdString();
}

// The package's documents: the licence in the machine-readable format naming the text Debian
// ships, and a changelog dpkg reads, for this version, from the release notes.
TEST_F(Installed, CopyrightAndChangelogAreWhatDebianReads)
{
    // Checks the fields of the machine-readable format: its header line, a Files stanza for
    // everything, the licence short name and the path of the shared licence text.
    const QString Copyright = ReadText(At(QStringLiteral("share/doc/mesurio-pro/copyright")));
    EXPECT_TRUE(Copyright.startsWith(
        QStringLiteral("Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n")));
    EXPECT_TRUE(Copyright.contains(QStringLiteral("\nFiles: *\n")));
    EXPECT_TRUE(Copyright.contains(QStringLiteral("\nLicense: GPL-3+\n")));
    EXPECT_TRUE(Copyright.contains(QStringLiteral("/usr/share/common-licenses/GPL-3")));
    EXPECT_TRUE(ReadText(QStringLiteral(SOURCE_DIR "/LICENSE"))
                    .contains(QStringLiteral("SPDX-License-Identifier: GPL-3.0-or-later")));

    const QString Changelog = At(QStringLiteral("share/doc/mesurio-pro/changelog.gz"));
    // dpkg-parsechangelog is given a plain file here, so the decompressed text is first written
    // into a temporary folder.
    QTemporaryDir Plain;
    const QString Text = ReadGzipped(Changelog);
    QFile Out(Plain.filePath(QStringLiteral("changelog")));
    ASSERT_TRUE(Out.open(QIODevice::WriteOnly));
    Out.write(Text.toUtf8());
    Out.close();
    // Each pair is a field asked for with -S and its expected value, compared after trimming the
    // trailing newline.
    for (const auto& [Field, Expected] :
         {std::pair{"Source", "mesurio-pro"}, std::pair{"Version", MESURIO_VERSION},
          std::pair{"Distribution", "unstable"}, std::pair{"Timestamp", "1420502400"}}) {
        const Result R =
            RunProgram(QStringLiteral("dpkg-parsechangelog"),
                       {QStringLiteral("-l"), Out.fileName(), QStringLiteral("-S"), QString::fromLatin1(Field)});
        EXPECT_EQ(R.Status, 0) << R.Err.toStdString();
        EXPECT_EQ(R.Out.trimmed().toStdString(), Expected) << Field << R.Err.toStdString();
        // Anything dpkg-parsechangelog writes to standard error fails the check, even when the
        // field itself is right.
        EXPECT_EQ(R.Err.toStdString(), "") << Field;
    }
    // Items from each heading of the notes; lines fit 80 columns (the closing line aside).
    for (const char* Heading : {"  * The desktop program:", "  * Calculator:", "  * The command line:"})
        EXPECT_TRUE(Text.contains(QString::fromLatin1(Heading))) << Heading;
    // A semicolon from the release notes must survive into the changelog text.
    EXPECT_TRUE(Text.contains(QStringLiteral("; F1 opens the page"))) << "a semicolon of the notes kept";
    // A line starting with " -- " is a changelog entry's closing line, with the maintainer and the
    // date, which may be longer than 80 columns.
    for (const QString& Line : Text.split(QLatin1Char('\n')))
        if (!Line.startsWith(QStringLiteral(" -- "))) EXPECT_LE(Line.size(), 80) << Line.toStdString();
}

// --- Completion ---------------------------------------------------------------------------------

namespace {

QProcessEnvironment WithMesurioOnPath()
{
    // Puts the folder of the built mesurio first on PATH, so a completion script that runs mesurio
    // runs this build's binary.
    QProcessEnvironment Env = QProcessEnvironment::systemEnvironment();
    Env.insert(QStringLiteral("PATH"),
               QFileInfo(QStringLiteral(MESURIO_BINARY)).path() + QLatin1Char(':') + Env.value(QStringLiteral("PATH")));
    return Env;
}

// One bash case. Name labels failures, and Expected is compared after sorting, so the order of
// COMPREPLY does not matter.
struct CompletionCase {
    const char* Name;
    QStringList Words;  // the command line up to the word completed, which is the last
    QStringList Expected;
};

}  // namespace

// The bash function called as bash calls it, with COMP_WORDS and COMP_CWORD; each candidate is
// written as it goes into the line.
TEST(BashCompletion, CandidatesForEachPlaceOnTheLine)
{
    // The expected values show how each candidate goes into the line: names with blanks come
    // single-quoted, an apostrophe becomes '\'' inside them, and inside an already opened quote
    // the name is bare. The words "--lang", "=", "zh" are how bash splits "--lang=zh" at the
    // equals sign.
    const CompletionCase Cases[] = {
        {"command", {"mesurio", "con"}, {"convert"}},
        {"every command", {"mesurio", ""}, {"batch", "convert", "eval", "find", "measurements", "units"}},
        {"find", {"mesurio", "f"}, {"find"}},
        {"options of find", {"mesurio", "find", "--"}, {"--help", "--lang"}},
        {"top-level option", {"mesurio", "--v"}, {"--version"}},
        {"option of a command", {"mesurio", "eval", "--no-p"}, {"--no-precedence"}},
        {"options of convert", {"mesurio", "convert", "--"}, {"--decimals", "--help", "--lang", "--raw"}},
        {"lang code", {"mesurio", "measurements", "--lang", "pt"}, {"pt-BR"}},
        {"lang code after equals", {"mesurio", "units", "--lang", "=", "zh"}, {"zh-CN"}},
        {"angle", {"mesurio", "eval", "--angle", "g"}, {"grad"}},
        {"measurement, quoted", {"mesurio", "convert", "dist"}, {"'Distance (Length)'"}},
        {"measurement in the --lang language", {"mesurio", "units", "--lang", "de", "Entf"}, {"'Entfernung (Länge)'"}},
        {"measurement in an opened quote", {"mesurio", "convert", "'Dist"}, {"Distance (Length)"}},
        {"unit with a blank", {"mesurio", "convert", "distance", "Feet (U"}, {"'Feet (US Survey)'"}},
        {"unit with a slash", {"mesurio", "convert", "'Distance (Length)'", "m", "feet /"}, {"'Feet / Inches'"}},
        {"unit with an apostrophe", {"mesurio", "convert", "quantity", "Dozens (B"}, {"'Dozens (Baker'\\''s)'"}},
        {"unit with a degree sign", {"mesurio", "convert", "temperature", "°R"}, {"'°Ra'", "'°Ré'", "'°Rø'"}},
        {"unit name and abbreviation", {"mesurio", "convert", "distance", "fur"}, {"Furlongs", "fur"}},
        {"nothing for the value", {"mesurio", "convert", "distance", "m", "ft", ""}, {}},
        {"nothing for an unknown measurement", {"mesurio", "convert", "nonsense", ""}, {}},
    };
    // The script sources the file given as $1, shifts it off, makes the remaining arguments
    // COMP_WORDS and points COMP_CWORD at the last one, calls _mesurio, and prints each COMPREPLY
    // entry on its own line. Example: "mesurio" "con" gives COMP_CWORD=1.
    const QString Script = QStringLiteral(
        "source \"$1\"; shift; COMP_WORDS=(\"$@\"); COMP_CWORD=$(($# - 1)); _mesurio; "
        "printf '%s\\n' \"${COMPREPLY[@]}\"");
    for (const CompletionCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        // --norc and --noprofile keep the user's startup files from changing settings or defining
        // other completions; the "bash" after the script becomes $0.
        const Result R = RunProgram(
            QStringLiteral("bash"),
            QStringList{QStringLiteral("--norc"), QStringLiteral("--noprofile"), QStringLiteral("-c"), Script,
                        QStringLiteral("bash"), QStringLiteral(SOURCE_DIR "/packaging/completions/mesurio.bash")} +
                C.Words,
            WithMesurioOnPath());
        EXPECT_EQ(R.Status, 0) << R.Err.toStdString();
        // Standard error must stay empty, so an error from mesurio or from the script fails the
        // case.
        EXPECT_EQ(R.Err.toStdString(), "");
        // With an empty COMPREPLY, printf still prints one empty line; SkipEmptyParts turns that
        // into an empty list, which matches the cases that expect nothing.
        QStringList Got = R.Out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        Got.sort();
        QStringList Expected = C.Expected;
        Expected.sort();
        EXPECT_EQ(Got.join(QLatin1Char('|')).toStdString(), Expected.join(QLatin1Char('|')).toStdString());
    }
}

// An interactive zsh on a pseudo-terminal (zpty): the line is typed with a Tab and read back as
// the completion system left it.
TEST(ZshCompletion, TabCompletesEachPlaceOnTheLine)
{
    // The zsh script types each Typed line followed by a Tab; Completed is the line as zsh leaves
    // it, with backslash escapes and a trailing space.
    const struct {
        const char* Typed;
        const char* Completed;
    } Cases[] = {
        {"mesurio conv", "mesurio convert "},
        {"mesurio f", "mesurio find "},
        {"mesurio --vers", "mesurio --version "},
        {"mesurio eval --no-p", "mesurio eval --no-precedence "},
        {"mesurio units --lang zh", "mesurio units --lang zh-CN "},
        {"mesurio convert dist", "mesurio convert Distance\\ \\(Length\\) "},
        {"mesurio units --lang de Entf", "mesurio units --lang de Entfernung\\ \\(Länge\\) "},
        {"mesurio convert distance Feet\\ \\(U", "mesurio convert distance Feet\\ \\(US\\ Survey\\) "},
        {"mesurio convert quantity Dozens\\ \\(B", "mesurio convert quantity Dozens\\ \\(Baker\\'s\\) "},
        {"mesurio convert temperature °D", "mesurio convert temperature °De "},
    };
    // -f skips zsh's startup files. The script gets the completions folder first and then each
    // typed line as an argument.
    QStringList Args{QStringLiteral("-f"), QStringLiteral(SOURCE_DIR "/tests/packaging/zsh-complete.zsh"),
                     QStringLiteral(SOURCE_DIR "/packaging/completions")};
    QStringList Expected;
    for (const auto& C : Cases) {
        Args << QString::fromUtf8(C.Typed);
        Expected << QString::fromUtf8(C.Completed);
    }
    // One shell for all lines: starting the completion system takes seconds.
    const Result R = RunProgram(QStringLiteral("zsh"), Args, WithMesurioOnPath());
    EXPECT_EQ(R.Status, 0) << R.Err.toStdString();
    // Output lines are matched to cases by position, and empty parts are kept so positions stay
    // aligned; a missing line compares as an empty string through value(I).
    const QStringList Got = R.Out.split(QLatin1Char('\n'));
    for (qsizetype I = 0; I < Expected.size(); ++I) {
        SCOPED_TRACE(Cases[I].Typed);
        EXPECT_EQ(Got.value(I).toStdString(), Expected[I].toStdString());
    }
}
