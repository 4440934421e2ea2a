// The `mesurio` command as a user and a script meet it: the real program, run with arguments and
// standard input, its standard output, standard error and exit status read back.

#include "../support/RoundingCases.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The outcome of one run of mesurio. Status is the exit code, or -1 when the program did not start
// or did not end normally, for instance when a signal killed it. Out and Err hold standard output
// and standard error as raw bytes.
struct Result {
    int Status = -1;
    std::string Out, Err;
};

// The folder of the locales generated for these tests (LOCPATH), empty until GenerateLocales.
QString LocalePath;

// German, French and US English built with localedef into the build tree, once, so the tests
// run in real locales whatever the machine has installed. Each is built in a folder of its own and
// moved into place whole, so tests running at once never see half a locale.
bool GenerateLocales(std::string& Why)
{
    // These are function statics, so the localedef work runs at most once per test process. Later
    // callers get the same Ok and the same Failure text without building anything again.
    static bool Done = false, Ok = false;
    static std::string Failure;
    if (!Done) {
        Done = true;
        // Into is the folder the finished locales end up in, the one LOCALE_DIR names. It becomes
        // LOCPATH only if all three locales are present there at the end.
        const QString Into = QStringLiteral(LOCALE_DIR);
        QDir().mkpath(Into);
        // The work folder is made inside Into, so each finished locale is moved within one file
        // system. When Work goes out of scope it removes whatever was not moved out, such as a
        // locale that localedef left half built.
        QTemporaryDir Work(Into + QStringLiteral("/.build-XXXXXX"));
        std::vector<std::pair<QString, std::unique_ptr<QProcess>>> Builds;
        for (const char* Name : {"de_DE", "fr_FR", "en_US"}) {
            const QString Locale = QString::fromLatin1(Name) + QStringLiteral(".UTF-8");
            // The LC_NUMERIC file marks a locale as already built. A later run of the test binary
            // therefore starts localedef only for the locales that are missing, and it starts none
            // when all three exist.
            if (QFileInfo::exists(Into + QLatin1Char('/') + Locale + QStringLiteral("/LC_NUMERIC"))) continue;
            // Every localedef is started before any of them is waited for, so the builds run side
            // by side.
            auto P = std::make_unique<QProcess>();
            // Standard output and standard error are merged so that a single readAll gets
            // everything localedef said, for the failure text.
            P->setProcessChannelMode(QProcess::MergedChannels);
            // The localedef arguments are -i for the source locale, -f for the character map, and
            // the output folder inside Work, named with the .UTF-8 suffix that tests pass as
            // LC_ALL.
            P->start(QStringLiteral("localedef"),
                     {QStringLiteral("-i"), QString::fromLatin1(Name), QStringLiteral("-f"), QStringLiteral("UTF-8"),
                      Work.path() + QLatin1Char('/') + Locale});
            Builds.emplace_back(Locale, std::move(P));
        }
        // Each build is waited for in turn, up to 120 seconds each. A timeout, a crash or an exit
        // code above 1 adds localedef's own output to Failure.
        for (auto& [Locale, P] : Builds) {
            // localedef exits with 1 for warnings about the locale's sources; the locale is made.
            if (!P->waitForFinished(120000) || P->exitStatus() != QProcess::NormalExit || P->exitCode() > 1)
                Failure += P->readAll().toStdString();
            // The rename is tried even after a reported failure. Success is decided by the
            // marker-file check below, not by the rename's result.
            QDir().rename(Work.path() + QLatin1Char('/') + Locale, Into + QLatin1Char('/') + Locale);
        }
        Ok = true;
        // Ok counts a locale as present whether it was built just now or by an earlier run. A
        // build that was refused or a rename that did not happen shows up here as a missing
        // locale.
        for (const char* Name : {"de_DE.UTF-8", "fr_FR.UTF-8", "en_US.UTF-8"})
            if (!QFileInfo::exists(Into + QLatin1Char('/') + QString::fromLatin1(Name) +
                                   QStringLiteral("/LC_NUMERIC"))) {
                Ok = false;
                Failure += std::string("localedef made no ") + Name + " (is the locales package installed?)\n";
            }
        // LocalePath is set only when all three locales exist, so RunMesurio adds LOCPATH only
        // from then on. Runs made before this point get no LOCPATH from the test.
        if (Ok) LocalePath = Into;
    }
    // Why is overwritten on every call, including repeated ones, so a test that checks the result
    // always gets the full message from the first attempt.
    Why = Failure;
    return Ok;
}

// The configuration folder mesurio is run with: its own empty one unless a test sets another,
// so no units of the machine's user reach the tests.
QString ConfigHome;

// Runs mesurio in a fixed locale ("C": full stop decimal separator, comma thousands separator).
Result RunMesurio(const std::vector<std::string>& Args, const std::string& Input = {}, const char* Locale = "C.UTF-8")
{
    // This folder is created on the first call and shared by every later run that has no
    // ConfigHome. It is removed when the test process ends.
    static QTemporaryDir EmptyConfig;
    QProcess P;
    QProcessEnvironment Env = QProcessEnvironment::systemEnvironment();
    // While a MesurioUserUnits test runs, ConfigHome points at that test's own folder. Units
    // defined there are seen only by runs made during that test.
    Env.insert(QStringLiteral("XDG_CONFIG_HOME"), ConfigHome.isEmpty() ? EmptyConfig.path() : ConfigHome);
    // LC_ALL takes precedence over every LC_* variable inherited from the environment, so the
    // machine's own settings cannot change how numbers are read or written. LANG is set to match.
    Env.insert(QStringLiteral("LC_ALL"), QString::fromUtf8(Locale));
    Env.insert(QStringLiteral("LANG"), QString::fromUtf8(Locale));
    // With LOCPATH set, names such as de_DE.UTF-8 resolve to the locales built by GenerateLocales
    // rather than to whatever the system has installed.
    if (!LocalePath.isEmpty()) Env.insert(QStringLiteral("LOCPATH"), LocalePath);
    P.setProcessEnvironment(Env);
    QStringList A;
    for (const std::string& S : Args) A << QString::fromStdString(S);
    P.start(QStringLiteral(MESURIO_BINARY), A);
    // If the binary cannot be started within 10 seconds, the default Result is returned: Status -1
    // and no output.
    if (!P.waitForStarted(10000)) return {};
    // All input is written at once, then the write channel is closed. The close gives batch and
    // eval, which read standard input, their end of file. Without it they would wait until the
    // 60-second limit ran out.
    P.write(Input.data(), qint64(Input.size()));
    P.closeWriteChannel();
    P.waitForFinished(60000);
    Result R;
    // A crash maps to -1, so a test that expects 0, 1 or 2 fails instead of reading an exit code
    // the crash did not produce.
    R.Status = P.exitStatus() == QProcess::NormalExit ? P.exitCode() : -1;
    R.Out = P.readAllStandardOutput().toStdString();
    R.Err = P.readAllStandardError().toStdString();
    return R;
}

// Splits on '\n' only, so a '\r' stays in its line. A final newline adds no empty element and
// empty text gives no lines. For example, "x\ny\n" gives {"x", "y"}: End=1 pushes "x", Start=2,
// End=3 pushes "y", then Start=4 equals the size and the loop stops. "a\n\nb" gives three lines,
// the middle one empty.
std::vector<std::string> Lines(const std::string& Text)
{
    std::vector<std::string> L;
    size_t Start = 0;
    while (Start < Text.size()) {
        const size_t End = Text.find('\n', Start);
        L.push_back(Text.substr(Start, End - Start));
        if (End == std::string::npos) break;
        Start = End + 1;
    }
    return L;
}

bool Contains(const std::string& Text, const std::string& Part) { return Text.find(Part) != std::string::npos; }

// One table row: Name is shown by SCOPED_TRACE, Args is mesurio's argument list, and Out is the
// whole expected standard output minus its closing newline.
struct ConvertCase {
    const char* Name;
    std::vector<std::string> Args;
    const char* Out;
};

TEST(MesurioConvert, PrintsTheResultAsTheProgramShowsIt)
{
    // Every row must exit with 0 and print exactly one line. The default display uses four
    // decimals, exponent notation for tiny values and, in the C locale, comma grouping. --raw
    // prints the double with no grouping.
    const ConvertCase Cases[] = {
        {"metre in feet", {"convert", "distance", "m", "ft", "1"}, "3.2808"},
        {"raw metre in feet", {"convert", "distance", "m", "ft", "1", "--raw"}, "3.2808398950131235"},
        {"feet-inches text by numbers", {"convert", "1", "78", "0", "5' 6\"", "--raw"}, "1.6763999999999999"},
        {"minus forty", {"convert", "temperature", "celsius", "F", "-40"}, "-40.0000"},
        {"degree sign given", {"convert", "Temperature", "°C", "K", "0"}, "273.1500"},
        {"thousands grouped", {"convert", "distance", "km", "m", "1234.5"}, "1,234,500.0000"},
        {"scientific when tiny", {"convert", "distance", "m", "km", "1e-12"}, "1.0000E-15"},
        {"decimals", {"convert", "distance", "in", "cm", "1", "--decimals", "2"}, "2.54"},
        {"decimals with =", {"convert", "distance", "in", "cm", "1", "--decimals=0"}, "3"},
        {"composite to", {"convert", "distance", "m", "78", "1"}, "3ft 3.3701in"},
        {"composite to, negative", {"convert", "distance", "ft", "feet / inches", "-5.5"}, "-5ft 6.0000in"},
        {"composite from, words", {"convert", "distance", "ft / in", "in", "5ft 6in"}, "66.0000"},
        {"composite from, two numbers", {"convert", "dist", "78", "inches", "5 6"}, "66.0000"},
        {"composite from, names", {"convert", "distance", "ft / in", "in", "5 feet 6 inches"}, "66.0000"},
        {"composite from, a fraction", {"convert", "distance", "ft / in", "in", "5' 7 3/8\""}, "67.3750"},
        {"composite time in words", {"convert", "time", "d / h / min / s", "s", "2 hrs 5 mins 7 secs"}, "7,507.0000"},
        {"composite angle with marks", {"convert", "angle", "° / ' / \"", "'", "1° 2' 30\""}, "62.5000"},
        {"composite mass", {"convert", "mass", "lb / oz", "oz", "1lb 3oz"}, "19.0000"},
        {"equal units untouched", {"convert", "temperature", "F", "F", "98.6", "--raw"}, "98.599999999999994"},
        {"name in any case", {"convert", "DISTANCE (LENGTH)", "METRES", "Kilometres", "1500"}, "1.5000"},
        {"options before arguments", {"convert", "--raw", "distance", "m", "mm", "2"}, "2000"},
        {"after --", {"convert", "--", "temperature", "K", "C", "-0"}, "-273.1500"},
        {"US names", {"convert", "distance", "meters", "centimeters", "1", "--lang", "en-US"}, "100.0000"},
        {"international names in another language",
         {"convert", "distance", "metres", "ft", "1", "--lang", "de"},
         "3.2808"},
        {"names of the language", {"convert", "temperature", "摄氏度", "开尔文", "0", "--lang", "zh-CN"}, "273.1500"},
    };
    for (const ConvertCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        const Result R = RunMesurio(C.Args);
        // The error text is streamed into the failure, so a failing row shows mesurio's own
        // message.
        EXPECT_EQ(R.Status, 0) << R.Err;
        EXPECT_EQ(R.Out, std::string(C.Out) + "\n");
    }
}

TEST(MesurioConvert, AllPrintsTheValueInEveryUnitOneALine)
{
    // The list from 'units' is the reference. Each of its lines is number, tab, name, tab,
    // abbreviation.
    const Result Units = RunMesurio({"units", "distance"});
    ASSERT_EQ(Units.Status, 0);
    const std::vector<std::string> UnitLines = Lines(Units.Out);
    for (const bool Raw : {false, true}) {
        SCOPED_TRACE(Raw ? "raw" : "formatted");
        std::vector<std::string> Args = {"convert", "distance", "ft", "ALL", "5"};
        if (Raw) Args.push_back("--raw");
        const Result R = RunMesurio(Args);
        EXPECT_EQ(R.Status, 0) << R.Err;
        const std::vector<std::string> Got = Lines(R.Out);
        // Every unit in the order 'units' lists them: its name, a tab, the value.
        ASSERT_EQ(Got.size(), UnitLines.size());
        for (size_t i = 0; i < Got.size(); ++i) {
            // Name drops the leading number and its tab, and both sides are then cut after their
            // first tab. For example, "0\tMetres\tm" becomes "Metres\tm" and then "Metres\t",
            // which is compared with "Metres\t" cut from "Metres\t1.5240".
            const std::string Name = UnitLines[i].substr(UnitLines[i].find('\t') + 1);
            EXPECT_EQ(Got[i].substr(0, Got[i].find('\t') + 1), Name.substr(0, Name.find('\t') + 1)) << Got[i];
        }
        // Five feet is 1.524 metres. Raw output prints no trailing zeros, while the display pads
        // to four decimals.
        EXPECT_EQ(Got.front(), Raw ? "Metres\t1.524" : "Metres\t1.5240");
        EXPECT_TRUE(Contains(R.Out, Raw ? "\nInches\t60\n" : "\nInches\t60.0000\n")) << R.Out;
        // The composite unit comes last in the list. Its display splits 5 ft into feet and inches
        // with zero inches.
        if (!Raw) EXPECT_EQ(Got.back(), "Feet / Inches\t5ft 0.0000in");
    }

    // The one-line form gives the same lines, from the command line and at the prompt's reader.
    const Result Direct = RunMesurio({"convert", "distance", "ft", "all", "5", "--decimals", "2"});
    // Lines using "to", "in" or "->", with "all" in any letter case, must print exactly the same
    // text as the explicit convert command run just above.
    for (const char* Line : {"5 ft to all", "5 ft in All", "5ft -> all"}) {
        SCOPED_TRACE(Line);
        const Result R = RunMesurio({Line, "--decimals", "2"});
        EXPECT_EQ(R.Status, 0) << R.Err;
        EXPECT_EQ(R.Out, Direct.Out);
    }

    // A unit that cannot show the value says why on its line; the others still print.
    const Result Zero = RunMesurio({"convert", "fuel consumption", "mpg (us)", "all", "0"});
    // Exit status 1 reports that at least one unit failed, even though the other lines are still
    // printed to standard output.
    EXPECT_EQ(Zero.Status, 1);
    EXPECT_TRUE(Contains(Zero.Out, "Litres per 100 Kilometres\terror: Division by Zero\n")) << Zero.Out;
    EXPECT_TRUE(Contains(Zero.Out, "Miles per Gallon (US)\t0.0000\n")) << Zero.Out;

    // A value that cannot be read fails once, before any line.
    const Result Bad = RunMesurio({"convert", "distance", "ft", "all", "abc"});
    EXPECT_EQ(Bad.Status, 1);
    EXPECT_EQ(Bad.Out, "");
    const Result Nowhere = RunMesurio({"5 blorps to all"});
    EXPECT_EQ(Nowhere.Status, 1);
    EXPECT_EQ(Nowhere.Out, "");
}

TEST(MesurioConvert, ReadsAndWritesNumbersInTheLocale)
{
    // In de_DE, "1,5" reads as 1.5, and the result is written with a full stop between thousands
    // and a comma before the decimals.
    const Result R = RunMesurio({"convert", "distance", "km", "m", "1,5"}, {}, "de_DE.UTF-8");
    EXPECT_EQ(R.Status, 0) << R.Err;
    EXPECT_EQ(R.Out, "1.500,0000\n");
    // --raw is the C locale's whatever the user's.
    EXPECT_EQ(RunMesurio({"convert", "distance", "km", "m", "1,5", "--raw"}, {}, "de_DE.UTF-8").Out, "1500\n");
}

TEST(MesurioConvert, SharedAbbreviationPicksTheLowestNumberAndSaysSo)
{
    // "ft" abbreviates several distance units. The lowest-numbered one, unit 10, is used and the
    // value printed, while the note listing every candidate goes to standard error only.
    const Result R = RunMesurio({"convert", "distance", "ft", "m", "1"});
    EXPECT_EQ(R.Status, 0);
    EXPECT_EQ(R.Out, "0.3048\n");
    EXPECT_TRUE(Contains(R.Err, "Feet (10)")) << R.Err;
    EXPECT_TRUE(Contains(R.Err, "Feet (US Survey) (40)")) << R.Err;
    EXPECT_TRUE(Contains(R.Err, "Roman Feet (46)")) << R.Err;

    // A name wins over an abbreviation: in velocity "MPH" names unit 24 and abbreviates 23 and 24.
    const Result ByName = RunMesurio({"convert", "velocity", "mph", "24", "7", "--raw"});
    EXPECT_EQ(ByName.Out, "7\n");  // the same unit: the value untouched
    EXPECT_EQ(ByName.Err, "");

    // A name is exact: no note.
    const Result Named = RunMesurio({"convert", "distance", "Roman Feet", "m", "1"});
    EXPECT_EQ(Named.Out, "0.2959\n");
    EXPECT_EQ(Named.Err, "");
}

// One failure row: the command must exit with 1, print nothing on standard output, and its
// standard error must contain each text in Mentions.
struct FailCase {
    const char* Name;
    std::vector<std::string> Args;
    std::vector<std::string> Mentions;  // in the message on standard error
};

TEST(MesurioConvert, FailuresExitWithOneAndAClearMessage)
{
    // Rows cover name lookup (unknown, misspelt, ambiguous prefix, numbers out of range), value
    // reading (empty, non-numeric, composite) and arithmetic (overflow, and a message passed on
    // unchanged from the conversion).
    const FailCase Cases[] = {
        {"unknown unit", {"convert", "distance", "fet", "m", "1"}, {"\"fet\"", "Feet"}},
        {"unknown measurement", {"convert", "lenght", "m", "ft", "1"}, {"\"lenght\"", "unknown measurement"}},
        {"ambiguous prefix", {"convert", "d", "m", "ft", "1"}, {"ambiguous", "Distance (Length)", "Density"}},
        {"measurement number too big", {"convert", "37", "m", "ft", "1"}, {"37"}},
        {"unit number too big", {"convert", "temperature", "8", "0", "1"}, {"8", "0 to 7"}},
        {"not a number", {"convert", "distance", "m", "ft", "abc"}, {"\"abc\"", "number"}},
        {"empty value", {"convert", "distance", "m", "ft", ""}, {"number"}},
        {"composite without digits", {"convert", "distance", "78", "m", "tall"}, {"\"tall\"", "Feet / Inches"}},
        // A composite text is read whole or refused, never read with a part left out.
        {"composite with a word not its own",
         {"convert", "distance", "ft / in", "m", "5' abc"},
         {"\"5' abc\"", "\"abc\""}},
        {"composite with a zero denominator",
         {"convert", "distance", "ft / in", "m", "5' 7 3/0\""},
         {"the fraction 3/0 has a zero denominator"}},
        {"composite with a sign not its own", {"convert", "time", "d / h / min / s", "s", "1:2"}, {"\":\""}},
        {"composite with a unit not its own", {"convert", "mass", "lb / oz", "kg", "1 pound 3 ounces"}, {"\"pound\""}},
        {"overflow", {"convert", "distance", "ly", "m", "1e300"}, {"overflow"}},
        {"the engine's own message", {"convert", "fuel", "2", "0", "0"}, {"Division by Zero"}},
    };
    for (const FailCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        const Result R = RunMesurio(C.Args);
        // Every row exits with 1, which these tests keep apart from the 2 used for usage errors.
        EXPECT_EQ(R.Status, 1);
        EXPECT_EQ(R.Out, "");
        for (const std::string& M : C.Mentions) EXPECT_TRUE(Contains(R.Err, M)) << R.Err;
    }
}

// A usage error is one line saying what is wrong and where help is, as GNU commands write it.
void ExpectUsageError(const std::vector<std::string>& Args)
{
    // Line only labels the trace with the arguments, so a failing case shows which command line it
    // was.
    std::string Line;
    for (const std::string& A : Args) Line += A + " ";
    SCOPED_TRACE(Line);
    const Result R = RunMesurio(Args);
    EXPECT_EQ(R.Status, 2);
    EXPECT_EQ(R.Out, "");
    const auto L = Lines(R.Err);
    // Exactly two lines are expected: the message, then the pointer to --help. Any further line,
    // such as a full usage text, makes this fail.
    ASSERT_EQ(L.size(), 2u) << R.Err;
    // rfind with position 0 can only match at the start, so comparing the result with 0 tests that
    // the message begins with "mesurio: ".
    EXPECT_EQ(L[0].rfind("mesurio: ", 0), 0u) << L[0];
    EXPECT_EQ(L[1], "Try 'mesurio --help' for more information.");
}

TEST(MesurioUsage, WrongCommandLinesExitWithTwoAndOneLineSaysWhy)
{
    // The rows cover no arguments at all, an unknown command, too few or too many arguments,
    // unknown options, a bad or missing option value, an unknown language, and an option or
    // argument that the command does not take.
    const std::vector<std::vector<std::string>> Cases = {
        {},
        {"frobnicate"},
        {"convert", "distance", "m", "ft"},
        {"convert", "distance", "m", "ft", "1", "2"},
        {"convert", "distance", "m", "ft", "1", "--frobnicate"},
        {"convert", "distance", "m", "ft", "1", "--decimals", "many"},
        {"convert", "distance", "m", "ft", "1", "--decimals", "-1"},
        {"convert", "distance", "m", "ft", "1", "--decimals"},
        {"convert", "distance", "m", "ft", "1", "--lang", "tlh"},
        {"units", "distance", "--raw"},
        {"measurements", "extra"},
        {"5 ft to m", "--all"},
    };
    for (const auto& Args : Cases) ExpectUsageError(Args);
    // The message for a missing argument gives both the number the command takes and the number
    // given.
    EXPECT_TRUE(Contains(RunMesurio({"convert", "distance", "m", "ft"}).Err, "'convert' takes 4 arguments, 3 given"));
}

// Output that cannot be written is an error said on standard error, not a silent success.
TEST(MesurioOutput, AWriteErrorIsReportedAtExit)
{
    // Writing to /dev/full fails with "No space left on device", and writing to a standard output
    // closed with >&- fails with "Bad file descriptor". Each command must report the failure in
    // one line and exit with 1.
    const struct {
        const char* Script;  // run by sh with mesurio as $0
        const char* Message;
    } Cases[] = {
        {"\"$0\" units volume --all >/dev/full", "mesurio: write error: No space left on device\n"},
        {"\"$0\" convert distance m cm 1 >/dev/full", "mesurio: write error: No space left on device\n"},
        {"\"$0\" --help >/dev/full", "mesurio: write error: No space left on device\n"},
        {"printf 'distance\\tm\\tcm\\t1\\n' | \"$0\" batch >/dev/full",
         "mesurio: write error: No space left on device\n"},
        {"printf '1+1\\n' | \"$0\" eval >/dev/full", "mesurio: write error: No space left on device\n"},
        {"\"$0\" convert distance m cm 1 >&-", "mesurio: write error: Bad file descriptor\n"},
        {"\"$0\" units volume >&-", "mesurio: write error: Bad file descriptor\n"},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Script);
        QProcess P;
        // With sh -c, the argument after the script becomes $0, so each script runs the binary
        // under test.
        P.start(QStringLiteral("sh"),
                {QStringLiteral("-c"), QString::fromUtf8(C.Script), QStringLiteral(MESURIO_BINARY)});
        // On a timeout the ASSERT ends the whole test, since the exit code and error text that
        // follow would mean nothing.
        ASSERT_TRUE(P.waitForFinished(60000));
        EXPECT_EQ(P.exitCode(), 1);
        EXPECT_EQ(P.readAllStandardError().toStdString(), C.Message);
    }
}

TEST(MesurioUsage, HelpExplainsEachCommandWithExamples)
{
    const Result R = RunMesurio({"--help"});
    EXPECT_EQ(R.Status, 0);
    for (const char* Part : {"measurements", "units", "convert", "batch", "eval", "--lang", "--raw", "examples"})
        EXPECT_TRUE(Contains(R.Out, Part)) << Part;
    // Each command's own --help must print a usage line naming that command, plus at least one
    // example.
    for (const char* Command : {"measurements", "units", "convert", "batch", "eval"}) {
        const Result C = RunMesurio({Command, "--help"});
        EXPECT_EQ(C.Status, 0);
        EXPECT_TRUE(Contains(C.Out, std::string("usage: mesurio ") + Command)) << Command;
        EXPECT_TRUE(Contains(C.Out, "example")) << Command;
    }
}

TEST(MesurioUsage, VersionPrintsTheProgramsVersion)
{
    const Result R = RunMesurio({"--version"});
    EXPECT_EQ(R.Status, 0);
    // MESURIO_VERSION is a string literal joined to the two around it at compile time.
    EXPECT_EQ(R.Out, "mesurio " MESURIO_VERSION "\n");
    EXPECT_TRUE(R.Err.empty()) << R.Err;
}

TEST(MesurioLists, MeasurementsInOrderWithTheirNumbers)
{
    // Each line is number, tab, name, in the language chosen by --lang.
    const Result R = RunMesurio({"measurements"});
    EXPECT_EQ(R.Status, 0);
    const auto L = Lines(R.Out);
    ASSERT_GE(L.size(), 2u);
    EXPECT_EQ(L[0], "0\tTemperature");
    EXPECT_EQ(L[1], "1\tDistance (Length)");
    int Previous = -1;
    for (const std::string& Line : L) {
        const size_t Tab = Line.find('\t');
        ASSERT_NE(Tab, std::string::npos) << Line;
        const int Number = std::stoi(Line.substr(0, Tab));
        EXPECT_GT(Number, Previous);
        // The numbers stay below 37, the first measurement number that the convert failure rows
        // expect to be refused.
        EXPECT_LT(Number, 37);
        Previous = Number;
    }
    EXPECT_EQ(Lines(RunMesurio({"measurements", "--lang", "de"}).Out)[0], "0\tTemperatur");
}

TEST(MesurioLists, UnitsInIndexOrderWithCompositesLast)
{
    // "temp" is matched as a prefix of Temperature. Its eight units are numbered 0 to 7, the range
    // quoted when unit 8 is refused.
    const Result T = RunMesurio({"units", "temp"});
    EXPECT_EQ(T.Status, 0);
    const auto TL = Lines(T.Out);
    ASSERT_EQ(TL.size(), 8u);
    EXPECT_EQ(TL[0], "0\tKelvin\tK");
    EXPECT_EQ(TL[1], "1\tCelsius\t°C");
    EXPECT_EQ(TL[5], "5\tRømer\t°Rø");

    // With --all, Distance lists 79 units, ending with the composite Feet / Inches as number 78.
    const auto DL = Lines(RunMesurio({"units", "Distance (Length)", "--all"}).Out);
    ASSERT_EQ(DL.size(), 79u);
    EXPECT_EQ(DL[68], "68\tBarleycorns\t");  // no abbreviation: an empty field
    EXPECT_EQ(DL[78], "78\tFeet / Inches\tft / in");
    // Each line's number must equal its position, so no number is skipped or repeated.
    for (size_t i = 0; i < DL.size(); ++i) EXPECT_EQ(DL[i].substr(0, DL[i].find('\t')), std::to_string(i));

    // A measurement may be given by its number: 1 is Distance (Length) and 0 is Temperature, as
    // the measurements list shows.
    EXPECT_EQ(Lines(RunMesurio({"units", "1", "--lang", "en-US"}).Out)[0], "0\tMeters\tm");
    EXPECT_EQ(Lines(RunMesurio({"units", "0", "--lang", "zh-CN"}).Out)[1], "1\t摄氏度\t°C");
    EXPECT_EQ(RunMesurio({"units", "nonsense"}).Status, 1);
}

TEST(MesurioBatch, OneResultLinePerInputLineInOrder)
{
    // Each batch line is measurement, From unit, To unit and value, separated by tabs. Names and
    // numbers are both accepted for the first three fields.
    const std::string Input =
        "distance\tm\tft\t1\n"
        "temperature\tC\tF\t100\n"
        "distance\tm\tfet\t1\n"         // unknown unit
        "not a line\n"                  // no tabs
        "\n"                            // empty
        "distance\t78\tin\t5' 6\"\r\n"  // CRLF
        "1\t0\t9\t2500\n"
        "distance\tm\tft\tabc\n"
        "fuel\t2\t0\t0\n"  // the engine refuses: its message alone
        "0\t0\t1\t0";      // last line without newline
    // Status 1 reports that some lines failed, while every good line still prints its result.
    const Result R = RunMesurio({"batch"}, Input);
    EXPECT_EQ(R.Status, 1);
    const auto L = Lines(R.Out);
    // There is one output line per input line, including the empty line and the malformed ones, so
    // results keep the input's order. The CRLF line and the last line without its newline both
    // count.
    ASSERT_EQ(L.size(), 10u) << R.Out;
    EXPECT_EQ(L[0], "3.2808");
    EXPECT_EQ(L[1], "212.0000");
    EXPECT_TRUE(L[2].rfind("error: ", 0) == 0 && Contains(L[2], "fet")) << L[2];
    EXPECT_TRUE(L[3].rfind("error: ", 0) == 0) << L[3];
    EXPECT_TRUE(L[4].rfind("error: ", 0) == 0) << L[4];
    EXPECT_EQ(L[5], "66.0000");
    EXPECT_EQ(L[6], "2.5000");
    EXPECT_TRUE(L[7].rfind("error: ", 0) == 0 && Contains(L[7], "abc")) << L[7];
    EXPECT_EQ(L[8], "error: Division by Zero");
    EXPECT_EQ(L[9], "-273.1500");
}

// A carriage return inside a field is quoted in the error without breaking the one output line.
TEST(MesurioBatch, CarriageReturnInsideAFieldStaysInsideItsLine)
{
    // Here the '\r' sits inside the From field rather than at the end of the line. The whole field
    // is refused as an unknown unit on one line.
    const Result R = RunMesurio({"batch"}, "distance\t5' 6\"\r78\tin\t1\n");
    const auto L = Lines(R.Out);
    ASSERT_EQ(L.size(), 1u) << R.Out;
    EXPECT_EQ(L[0].rfind("error: unknown unit", 0), 0u) << L[0];
    // The quoted field must not carry the raw carriage return into the output.
    EXPECT_EQ(R.Out.find('\r'), std::string::npos);
}

TEST(MesurioBatch, AllGoodExitsWithZeroAndRawWorks)
{
    std::string Input;
    // This builds 1000 lines converting i feet to metres, with i running from 0 to 999.
    for (int i = 0; i < 1000; ++i) Input += "distance\tft\tm\t" + std::to_string(i) + "\n";
    const Result R = RunMesurio({"batch", "--raw"}, Input);
    EXPECT_EQ(R.Status, 0);
    const auto L = Lines(R.Out);
    ASSERT_EQ(L.size(), 1000u);
    EXPECT_EQ(L[1], "0.30480000000000002");
    EXPECT_EQ(L[999], "304.49520000000001");
    // The shared abbreviation is noted once, not once a line.
    size_t Notes = 0;
    // Each search restarts one character past the last match, so every occurrence is counted once.
    // Every line uses "ft", yet only one note may appear.
    for (size_t P = R.Err.find("shared by"); P != std::string::npos; P = R.Err.find("shared by", P + 1)) ++Notes;
    EXPECT_EQ(Notes, 1u);

    // Empty input is not an error: the result is no output and exit status 0.
    const Result Empty = RunMesurio({"batch"}, "");
    EXPECT_EQ(Empty.Status, 0);
    EXPECT_EQ(Empty.Out, "");
}

TEST(MesurioEval, PrintsTheCalculatorDisplayOrTheRawValue)
{
    // Rows show operator precedence, function application, angle modes, postfix and no-precedence
    // modes, percent forms, implicit multiplication, and commas taken as thousands separators in
    // the C locale.
    const ConvertCase Cases[] = {
        {"precedence", {"eval", "2 + 3 x 4", "--raw"}, "14"},
        {"function before its argument", {"eval", "sqrt 16 + 9", "--raw"}, "13"},
        {"display", {"eval", "2 x (3 + 4) / sqrt 9"}, "4.6667"},
        {"display grouped", {"eval", "1234.5 x 1000"}, "1,234,500.0000"},
        {"raw is 17 digits", {"eval", "1/3", "--raw"}, "0.33333333333333331"},
        {"decimals", {"eval", "1/3", "--decimals", "2"}, "0.33"},
        {"degrees", {"eval", "sin 30", "--angle", "deg"}, "0.5000"},
        {"gradians", {"eval", "arccos 0", "--angle=grad"}, "100.0000"},
        {"postfix", {"eval", "16 sqrt + 9", "--postfix", "--raw"}, "13"},
        {"no precedence", {"eval", "2 + 3 x 4", "--no-precedence", "--raw"}, "20"},
        {"percent of", {"eval", "200 + 10 %", "--raw"}, "220"},
        {"binary percent", {"eval", "200 % 10", "--binary-percent", "--raw"}, "20"},
        {"negative number first", {"eval", "-2^2", "--raw"}, "4"},
        {"after --", {"eval", "--raw", "--", "-(pi)"}, "-3.1415926535897931"},
        {"nested functions", {"eval", "exp(exp(1))", "--raw"}, "15.154262241479264"},
        {"constant after a number", {"eval", "2pi", "--raw"}, "3.1415926535897931"},
        {"thousands separator ignored", {"eval", "1,000 + 1", "--raw"}, "1001"},
    };
    for (const ConvertCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        const Result R = RunMesurio(C.Args);
        EXPECT_EQ(R.Status, 0) << R.Err;
        EXPECT_EQ(R.Out, std::string(C.Out) + "\n");
        // A successful evaluation writes nothing to standard error.
        EXPECT_EQ(R.Err, "");
    }
}

TEST(MesurioEval, FailuresPrintTheCalculatorMessage)
{
    // Unknown words, an operator without its operand, and division by zero must each print the
    // calculator's own message. "sin30" is read as the word "sin3", so its message names that
    // word.
    const FailCase Cases[] = {
        {"unknown word", {"eval", "foo + 1"}, {"Unknown Function - foo"}},
        {"number against a word", {"eval", "sin30"}, {"Unknown Function - sin3"}},
        {"division by zero", {"eval", "5/0", "--raw"}, {"Division by Zero"}},
        {"operator without operand", {"eval", "2 x"}, {"Invalid Equation"}},
        {"empty expression", {"eval", ""}, {"the expression is empty"}},
        {"blank expression", {"eval", "  "}, {"the expression is empty"}},
    };
    for (const FailCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        const Result R = RunMesurio(C.Args);
        EXPECT_EQ(R.Status, 1);
        EXPECT_EQ(R.Out, "");
        for (const std::string& M : C.Mentions) EXPECT_TRUE(Contains(R.Err, M)) << R.Err;
    }
}

TEST(MesurioEval, WrongCommandLinesExitWithTwo)
{
    // These all exit with 2. Rows include a second expression, an unknown or missing angle mode, a
    // --decimals value beyond the accepted range, and options that belong to another command.
    const std::vector<std::vector<std::string>> Cases = {
        {"eval", "1", "2"},
        {"eval", "1", "--angle", "turns"},
        {"eval", "1", "--angle"},
        {"eval", "1", "--all"},
        {"eval", "1", "--decimals", "31"},
        {"convert", "distance", "m", "ft", "1", "--postfix"},
        {"batch", "--angle", "deg"},
    };
    for (const auto& Args : Cases) ExpectUsageError(Args);
}

TEST(MesurioEval, StandardInputGivesOneLinePerExpressionInOrder)
{
    // Each input line is evaluated on its own. A failure does not stop the lines after it, and the
    // CRLF line is still read.
    const Result R = RunMesurio({"eval"}, "2 + 3 x 4\nfoo\n\n1/0\r\n2 x (3 + 4)\nsqrt 16 + 9");
    EXPECT_EQ(R.Status, 1);
    const auto L = Lines(R.Out);
    ASSERT_EQ(L.size(), 6u) << R.Out;
    EXPECT_EQ(L[0], "14.0000");
    EXPECT_EQ(L[1], "error: Unknown Function - foo");
    EXPECT_EQ(L[2], "0");  // an empty line is an empty expression
    EXPECT_EQ(L[3], "error: Division by Zero");
    EXPECT_EQ(L[4], "14.0000");
    EXPECT_EQ(L[5], "13.0000");  // a last line without its newline

    std::string Input;
    // 1000 lines of i x 2 check that a long input keeps one result per line, in order.
    for (int i = 0; i < 1000; ++i) Input += std::to_string(i) + " x 2\n";
    const Result Many = RunMesurio({"eval", "--raw"}, Input);
    EXPECT_EQ(Many.Status, 0);
    const auto ML = Lines(Many.Out);
    ASSERT_EQ(ML.size(), 1000u);
    EXPECT_EQ(ML[1], "2");
    EXPECT_EQ(ML[999], "1998");

    const Result Empty = RunMesurio({"eval"}, "");
    EXPECT_EQ(Empty.Status, 0);
    EXPECT_EQ(Empty.Out, "");
}

TEST(MesurioEval, ReadsAndWritesNumbersInTheLocale)
{
    // In de_DE, the comma is the decimal separator and the result is written with one.
    EXPECT_EQ(RunMesurio({"eval", "1,5 x 2"}, {}, "de_DE.UTF-8").Out, "3,0000\n");
    // A point is the decimal point in every locale.
    EXPECT_EQ(RunMesurio({"eval", "1.000 x 2"}, {}, "de_DE.UTF-8").Out, "2,0000\n");
    // --raw always writes a full stop and no grouping, so the same sum comes out as "3".
    EXPECT_EQ(RunMesurio({"eval", "1,5 x 2", "--raw"}, {}, "de_DE.UTF-8").Out, "3\n");
}

// --- Numbers in every locale -----------------------------------------------------------------

const char* const Locales[] = {"de_DE.UTF-8", "fr_FR.UTF-8", "en_US.UTF-8", "C"};
// A null pointer in the value table means the text must be refused in that locale.
constexpr const char* Refused = nullptr;

// The same texts under each locale: the value read (as --raw writes it) or a refusal.
TEST(MesurioLocale, NumbersReadTheSameInEveryLocaleOrAreRefused)
{
    std::string Why;
    ASSERT_TRUE(GenerateLocales(Why)) << Why;
    // Value gives, per locale in the order of Locales, the text --raw prints for Text, or Refused.
    // For example, "1,000" reads as 1 where the comma is the decimal separator and as 1000 in
    // en_US and C.
    const struct {
        const char* Text;
        const char* Value[4];  // in the order of Locales
    } Cases[] = {
        {"1.5", {"1.5", "1.5", "1.5", "1.5"}},
        {"1,5", {"1.5", "1.5", Refused, Refused}},
        {"1.234,5", {"1234.5", Refused, Refused, Refused}},
        {"1.500", {"1.5", "1.5", "1.5", "1.5"}},
        {"1,234.5", {Refused, Refused, "1234.5", "1234.5"}},
        {"1234.5", {"1234.5", "1234.5", "1234.5", "1234.5"}},
        {"1.234.567", {"1234567", Refused, Refused, Refused}},
        {"1,000", {"1", "1", "1000", "1000"}},
        {"1,5e3", {"1500", "1500", Refused, Refused}},
        {".5", {"0.5", "0.5", "0.5", "0.5"}},
        {"0.5 + 0.25", {"0.75", "0.75", "0.75", "0.75"}},
        {"2 x 1,5", {"3", "3", Refused, Refused}},
        {"1.2.3", {Refused, Refused, Refused, Refused}},
        {"1,23,456", {Refused, Refused, Refused, Refused}},
    };
    // For each locale, every case is read by eval and by batch in one run each, with one line per
    // case.
    for (size_t L = 0; L < std::size(Locales); ++L) {
        SCOPED_TRACE(Locales[L]);
        // Lines of eval and values of batch; the first few also as arguments of eval, convert and
        // a typed conversion.
        std::string EvalInput, BatchInput;
        for (const auto& C : Cases) {
            EvalInput += std::string(C.Text) + "\n";
            // Converting metres to metres leaves the value unchanged, so --raw prints the value
            // exactly as it was read.
            BatchInput += "distance\tm\tm\t" + std::string(C.Text) + "\n";
        }
        const auto Evaluated = Lines(RunMesurio({"eval", "--raw"}, EvalInput, Locales[L]).Out);
        const auto Converted = Lines(RunMesurio({"batch", "--raw"}, BatchInput, Locales[L]).Out);
        // There must be one line per case, or the results could not be matched to their rows by
        // position.
        ASSERT_EQ(Evaluated.size(), std::size(Cases));
        ASSERT_EQ(Converted.size(), std::size(Cases));
        for (size_t i = 0; i < std::size(Cases); ++i) {
            const auto& C = Cases[i];
            SCOPED_TRACE(C.Text);
            std::vector<Result> Args;
            // Only the first five rows are also run as separate arguments, since each needs three
            // more runs of mesurio for every locale.
            if (i < 5) {
                Args.push_back(RunMesurio({"eval", C.Text, "--raw"}, {}, Locales[L]));
                Args.push_back(RunMesurio({"convert", "distance", "m", "m", C.Text, "--raw"}, {}, Locales[L]));
                // This is the same value in a typed one-line conversion, read through the query's
                // own parser.
                Args.push_back(RunMesurio({std::string(C.Text) + " m to m", "--raw"}, {}, Locales[L]));
            }
            if (C.Value[L]) {
                EXPECT_EQ(Evaluated[i], C.Value[L]);
                EXPECT_EQ(Converted[i], C.Value[L]);
                for (const Result& R : Args) {
                    EXPECT_EQ(R.Status, 0) << R.Err;
                    EXPECT_EQ(R.Out, std::string(C.Value[L]) + "\n");
                }
            } else {
                // Refused, never guessed: the message names the number.
                EXPECT_TRUE(Evaluated[i].rfind("error: ", 0) == 0 && Contains(Evaluated[i], "the number \""))
                    << Evaluated[i];
                // A refusal in batch or eval is one error line that quotes the number, never a
                // value read some other way.
                EXPECT_TRUE(Converted[i].rfind("error: ", 0) == 0 && Contains(Converted[i], "the number \""))
                    << Converted[i];
                for (const Result& R : Args) {
                    EXPECT_EQ(R.Status, 1);
                    EXPECT_EQ(R.Out, "");
                    EXPECT_TRUE(Contains(R.Err, "the number \"")) << R.Err;
                }
            }
        }
    }
    // A refusal shows the readings.
    EXPECT_TRUE(Contains(RunMesurio({"eval", "1,234.5"}, {}, "de_DE.UTF-8").Err, "it could be 1234.5"));
    EXPECT_TRUE(Contains(RunMesurio({"eval", "1,5"}, {}, "en_US.UTF-8").Err, "it could be 1.5"));
    // A number written wholly in the French form: a narrow no-break space between thousands.
    EXPECT_EQ(RunMesurio({"eval", "1\u202F234,5", "--raw"}, {}, "fr_FR.UTF-8").Out, "1234.5\n");
}

// Results keep the locale's separators; --raw always writes a point and no grouping.
TEST(MesurioLocale, ResultsAreWrittenInTheLocale)
{
    std::string Why;
    ASSERT_TRUE(GenerateLocales(Why)) << Why;
    // These are 1500 in each locale's display. fr_FR groups thousands with U+202F, and en_US
    // writes the same as C.
    const char* const Shown[] = {"1.500,0000", "1\u202F500,0000", "1,500.0000", "1,500.0000"};
    for (size_t L = 0; L < std::size(Locales); ++L) {
        SCOPED_TRACE(Locales[L]);
        EXPECT_EQ(RunMesurio({"convert", "distance", "km", "m", "1.5"}, {}, Locales[L]).Out,
                  std::string(Shown[L]) + "\n");
        // The one-line query must format its result exactly as convert does.
        EXPECT_EQ(RunMesurio({"1.5 km to m"}, {}, Locales[L]).Out, std::string(Shown[L]) + "\n");
        // Batch output with --raw does not depend on the locale.
        EXPECT_EQ(RunMesurio({"batch", "--raw"}, "distance\tkm\tm\t1.5\n", Locales[L]).Out, "1500\n");
    }
}

// What --raw writes reads back as the same double in every locale: values of every magnitude
// from one batch, fed back to a batch that converts each to its own unit.
TEST(MesurioLocale, RawOutputReadsBackAsTheSameDouble)
{
    std::string Why;
    ASSERT_TRUE(GenerateLocales(Why)) << Why;
    // There are 300 lines over six units of very different size, each value a fraction for the
    // calculator. For example, i=2 gives "distance\tly\tkm\t75/5", since 2*37+1 is 75 and 2%7+3 is
    // 5.
    std::string Input;
    for (int i = 0; i < 300; ++i) {
        static const char* const Units[] = {"m", "nm", "ly", "ft", "in", "mi"};
        Input += "distance\t" + std::string(Units[i % 6]) + "\tkm\t" + std::to_string(i * 37 + 1) + "/" +
                 std::to_string(i % 7 + 3) + "\n";
    }
    // Values are produced once in the C locale, then read back in every locale.
    const Result First = RunMesurio({"batch", "--raw"}, Input, "C");
    ASSERT_EQ(First.Status, 0) << First.Err;
    const auto Values = Lines(First.Out);
    ASSERT_EQ(Values.size(), 300u);
    std::string Back;
    // Converting km to km changes nothing, so each output must repeat its input text exactly. That
    // holds only if the raw text parses back to the same double.
    for (const std::string& V : Values) Back += "distance\tkm\tkm\t" + V + "\n";
    for (const char* Locale : Locales) {
        SCOPED_TRACE(Locale);
        const Result R = RunMesurio({"batch", "--raw"}, Back, Locale);
        EXPECT_EQ(R.Status, 0) << R.Err;
        const auto Again = Lines(R.Out);
        ASSERT_EQ(Again.size(), Values.size());
        for (size_t i = 0; i < Values.size(); ++i) EXPECT_EQ(Again[i], Values[i]);
        // The raw values fed straight into eval must also print unchanged.
        const auto Evaluated = Lines(RunMesurio({"eval", "--raw"}, First.Out, Locale).Out);
        ASSERT_EQ(Evaluated.size(), Values.size());
        for (size_t i = 0; i < Values.size(); ++i) EXPECT_EQ(Evaluated[i], Values[i]);
    }
}

TEST(MesurioConvert, ReadsTheValueThroughTheCalculator)
{
    // The value is read as an expression: for example, 2 x (3 + 4) is 14 ft, which is 4.2672 m.
    const ConvertCase Cases[] = {
        {"expression", {"convert", "distance", "ft", "m", "2 x (3 + 4)"}, "4.2672"},
        {"function", {"convert", "distance", "m", "cm", "sqrt 16 + 9", "--raw"}, "1300"},
        {"plain number", {"convert", "distance", "m", "ft", "0.5", "--raw"}, "1.6404199475065617"},
    };
    for (const ConvertCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        const Result R = RunMesurio(C.Args);
        EXPECT_EQ(R.Status, 0) << R.Err;
        EXPECT_EQ(R.Out, std::string(C.Out) + "\n");
    }
    // Calculator errors become conversion failures. The message quotes the whole value text along
    // with the calculator's own words.
    const FailCase Failures[] = {
        {"unknown word", {"convert", "distance", "m", "ft", "2 x foo"}, {"\"2 x foo\"", "Unknown Function - foo"}},
        {"division by zero", {"convert", "distance", "m", "ft", "1/0"}, {"Division by Zero"}},
        {"square root of a negative", {"convert", "distance", "m", "ft", "sqrt -4"}, {"Square Root of Negative"}},
    };
    for (const FailCase& C : Failures) {
        SCOPED_TRACE(C.Name);
        const Result R = RunMesurio(C.Args);
        EXPECT_EQ(R.Status, 1);
        EXPECT_EQ(R.Out, "");
        for (const std::string& M : C.Mentions) EXPECT_TRUE(Contains(R.Err, M)) << R.Err;
    }
    // The batch reads its values the same way.
    const auto L = Lines(RunMesurio({"batch", "--raw"}, "distance\tm\tcm\t2 x 3\ndistance\tm\tcm\tfoo\n").Out);
    ASSERT_EQ(L.size(), 2u);
    EXPECT_EQ(L[0], "600");
    EXPECT_TRUE(Contains(L[1], "Unknown Function - foo")) << L[1];
}

TEST(MesurioQuery, ConvertsAConversionTypedAsOneLine)
{
    // Rows show where the unit words may sit, arrows, degree signs, expressions as values,
    // composite values and units, regional words, letter case used as meaning, symbols as people
    // type them, options placed first, and names in another language.
    const ConvertCase Cases[] = {
        {"one argument", {"5 ft to m"}, "1.5240"},
        {"words as arguments", {"5", "feet", "in", "metres"}, "1.5240"},
        {"arrow, raw", {"100 km/h -> mph", "--raw"}, "62.1371192237334"},
        {"degree sign", {"98.6 °F to C"}, "37.0000"},
        {"expression", {"2 x (3 + 4) lb in kg", "--decimals", "2"}, "6.35"},
        {"composite text without a unit", {"5' 6\" to cm"}, "167.6400"},
        {"composite To unit", {"66 in to ft / in"}, "5ft 6.0000in"},
        {"negative value first", {"-40 C to F"}, "-40.0000"},
        // Outside the US and the UK (the C locale) mpg has no metric reading: the US one is taken.
        {"alias and regional word", {"30 mpg in L/100km"}, "7.8405"},
        {"letter case is meaning", {"1 kWh to MJ"}, "3.6000"},
        {"symbols as people write them", {"50 Nm to lbf ft"}, "36.8781"},
        {"options first", {"--raw", "1 sq ft to sq in"}, "144"},
        {"names of the language", {"1 Fuß to Zoll", "--lang", "de"}, "12.0000"},
    };
    for (const ConvertCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        const Result R = RunMesurio(C.Args);
        EXPECT_EQ(R.Status, 0) << R.Err;
        EXPECT_EQ(R.Out, std::string(C.Out) + "\n");
    }
    // The shared abbreviation: which unit it was taken as, on standard error.
    const Result Shared = RunMesurio({"5 ft to m"});
    EXPECT_TRUE(Contains(Shared.Err, "\"ft\" is taken as Feet (10)")) << Shared.Err;
    EXPECT_EQ(RunMesurio({"5 feet to m"}).Err, "");
    // A regional word: which region's reading, on standard error.
    const Result Regional = RunMesurio({"2 cups to ml"});
    EXPECT_EQ(Regional.Out, "500.0000\n");
    EXPECT_TRUE(Contains(Regional.Err, "\"cups\" is taken as Cups (Metric) (47), the metric reading")) << Regional.Err;
    // The locales are built first so that en_US.UTF-8 resolves through LOCPATH.
    std::string Why;
    ASSERT_TRUE(GenerateLocales(Why)) << Why;
    const Result US = RunMesurio({"2 cups to ml"}, {}, "en_US.UTF-8");
    EXPECT_EQ(US.Out, "473.1765\n");
    EXPECT_TRUE(Contains(US.Err, "the reading in the United States")) << US.Err;
}

// Composite and fractional values typed as a user would, each worked out by hand: read whole, or
// refused with the reason and a non-zero exit, never read with a part dropped.
TEST(MesurioQuery, CompositeAndFractionalValuesReadWholeOrAreRefused)
{
    // Each Raw value is worked by hand. 2 lb 3 1/2 oz is 2 + 3.5/16 = 2.21875 lb. 10 st 7 1/2 lb
    // is 140 + 7.5 = 147.5 lb. 10° 30' 36" is 10 + 0.5 + 0.01 = 10.51°. 1 h 59 min 59.5 s is 3600
    // + 3540 + 59.5 = 7199.5 s.
    const struct {
        const char* Line;
        double Raw;
    } Cases[] = {
        {"2 lb 3 1/2 oz to g", 2.21875 * 453.59237},
        {"2lb 1/2oz to oz", 32.5},
        {"10st 7 1/2lb to kg", 147.5 * 0.45359237},
        {"10\u00B0 30' 36\" to deg", 10.51},
        {"5\u2032 6\u2033 to in", 66},
        {"5\u2019 6\u201D to in", 66},
        {"5 ft 6\u00BC in to in", 66.25},
        {"1 \u00BE in to mm", 44.45},
        {"1 h 59 min 59.5 s to s", 7199.5},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Line);
        const Result R = RunMesurio({C.Line, "--raw"});
        EXPECT_EQ(R.Status, 0) << R.Err;
        // The tolerance is relative, one part in a billion of the expected value, since the
        // expected values range from 10.51 to about a thousand.
        EXPECT_NEAR(std::stod(R.Out), C.Raw, 1e-9 * C.Raw);
    }
    // A half cup: whatever unit "cup" is taken as, a half of it is half of one.
    const Result Cup = RunMesurio({"1 cup to mL", "--raw"}), Half = RunMesurio({"\u00BD cup to mL", "--raw"});
    ASSERT_EQ(Cup.Status, 0) << Cup.Err;
    ASSERT_EQ(Half.Status, 0) << Half.Err;
    EXPECT_NEAR(std::stod(Half.Out), std::stod(Cup.Out) / 2, 1e-9);
    const struct {
        const char* Line;
        const char* Reason;
    } Refusals[] = {
        {"2 lb 3 1/0 oz to g", "zero denominator"},
        {"5 ft 1/2/2 in to cm", "fraction"},
        {"2 lb 3 lb to g", "twice"},
        {"10\u00B0 30' 1/0\" to deg", "zero denominator"},
    };
    for (const auto& C : Refusals) {
        SCOPED_TRACE(C.Line);
        const Result R = RunMesurio({C.Line});
        EXPECT_EQ(R.Status, 1);
        EXPECT_EQ(R.Out, "");
        EXPECT_TRUE(Contains(R.Err, C.Reason)) << R.Err;
    }
    // The same through an explicit composite From unit.
    const Result Explicit = RunMesurio({"convert", "mass", "lb / oz", "g", "2 lb 3 1/2 oz", "--raw"});
    EXPECT_EQ(Explicit.Status, 0) << Explicit.Err;
    EXPECT_NEAR(std::stod(Explicit.Out), 2.21875 * 453.59237, 1e-9);
    const Result Dropped = RunMesurio({"convert", "mass", "lb / oz", "g", "2 lb 3 1/0 oz"});
    EXPECT_EQ(Dropped.Status, 1);
    EXPECT_TRUE(Contains(Dropped.Err, "zero denominator")) << Dropped.Err;
}

// A value on a rounding boundary shows as the desktop program shows it, composite texts too.
TEST(MesurioQuery, RoundsAsTheWindowDoes)
{
    // The shared rounding table gives, for each typed line, the number of decimals and the exact
    // text that must be shown.
    for (const TRoundingCase& C : RoundingCases) {
        SCOPED_TRACE(C.Line);
        const Result R = RunMesurio({C.Line, "--decimals", std::to_string(C.Decimals)});
        EXPECT_EQ(R.Status, 0) << R.Err;
        EXPECT_EQ(R.Out, std::string(C.Shown) + "\n");
    }
}

TEST(MesurioQuery, FailuresSayWhatCouldNotBeRead)
{
    // Rows cover units of different measurements, an unknown To unit, a bad value, a zero
    // denominator and a value with no unit after it. Each must exit with 1 and say which part
    // failed.
    const FailCase Cases[] = {
        {"two measurements", {"5 ft to kg"}, {"feet is a distance, kilograms a mass"}},
        {"unknown To unit", {"5 ft to blah"}, {"unknown unit \"blah\""}},
        {"value", {"2 x foo ft to m"}, {"\"2 x foo\"", "Unknown Function - foo"}},
        {"zero denominator", {"5' 3/0\" to cm"}, {"zero denominator"}},
        {"no From unit", {"5 to m"}, {"no unit follows the value"}},
    };
    for (const FailCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        const Result R = RunMesurio(C.Args);
        EXPECT_EQ(R.Status, 1);
        EXPECT_EQ(R.Out, "");
        for (const std::string& M : C.Mentions) EXPECT_TRUE(Contains(R.Err, M)) << R.Err;
    }
    // Not a conversion and no command: a usage error as before.
    const Result Usage = RunMesurio({"5 ft"});
    EXPECT_EQ(Usage.Status, 2);
    EXPECT_TRUE(Contains(Usage.Err, "unknown command")) << Usage.Err;
    EXPECT_EQ(RunMesurio({"5 ft to m", "--all"}).Status, 2);
    // --help after a typed conversion prints the usage of the one-line form and exits with 0.
    const Result Help = RunMesurio({"5 ft to m", "--help"});
    EXPECT_EQ(Help.Status, 0);
    EXPECT_TRUE(Contains(Help.Out, "usage: mesurio \"<value> <unit> to <unit>\"")) << Help.Out;
}

TEST(MesurioFind, ListsMatchesOfEveryMeasurementBestFirst)
{
    // Each match is measurement, tab, unit name, tab, abbreviation. An exact abbreviation comes
    // first.
    const Result R = RunMesurio({"find", "psi"});
    EXPECT_EQ(R.Status, 0) << R.Err;
    const auto L = Lines(R.Out);
    ASSERT_FALSE(L.empty());
    EXPECT_EQ(L[0], "Pressure\tPSI\tpsi");

    const auto Knots = Lines(RunMesurio({"find", "knot"}).Out);
    ASSERT_GE(Knots.size(), 2u);
    EXPECT_EQ(Knots[0], "Velocity\tKnots (UK)\tkn");
    EXPECT_EQ(Knots[1], "Velocity\tKnots (US)\tkn");

    // Without accents, and a unit with no abbreviation has an empty last field.
    EXPECT_TRUE(Contains(RunMesurio({"find", "angstrom"}).Out, "Distance (Length)\tAngstroms\t\u00c5\n"));
    EXPECT_TRUE(Contains(RunMesurio({"find", "barleycorn"}).Out, "Distance (Length)\tBarleycorns\t\n"));
    // The language's names.
    EXPECT_TRUE(Contains(RunMesurio({"find", "fuss", "--lang", "de"}).Out, "\tFuß\tft\n"));

    // No match exits with 1 and quotes the search term, while find with no term is a usage error
    // with status 2.
    const Result None = RunMesurio({"find", "qqqxqq"});
    EXPECT_EQ(None.Status, 1);
    EXPECT_EQ(None.Out, "");
    EXPECT_TRUE(Contains(None.Err, "qqqxqq")) << None.Err;
    EXPECT_EQ(RunMesurio({"find"}).Status, 2);
    const Result Help = RunMesurio({"find", "--help"});
    EXPECT_TRUE(Contains(Help.Out, "usage: mesurio find")) << Help.Out;
}

TEST(MesurioConvert, UnitsAlsoResolveByTheSpellingsPeopleType)
{
    // Singular names, aliases, names without accents and measurement aliases all resolve to the
    // same units as their full names.
    const ConvertCase Cases[] = {
        {"singular", {"convert", "distance", "metre", "cm", "1"}, "100.0000"},
        {"alias", {"convert", "fuel", "L/100km", "kpl", "10"}, "10.0000"},
        {"without accents", {"convert", "distance", "angstrom", "nm", "10"}, "1.0000"},
        {"measurement alias", {"convert", "length", "m", "cm", "1"}, "100.0000"},
    };
    for (const ConvertCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        const Result R = RunMesurio(C.Args);
        EXPECT_EQ(R.Status, 0) << R.Err;
        EXPECT_EQ(R.Out, std::string(C.Out) + "\n");
    }
}

// Run with no arguments on a terminal, mesurio answers conversions and expressions line after
// line, completes unit names with Tab (after "to" the From unit's measurement's), keeps its history in the XDG state
// folder and ends on Ctrl+D.
TEST(MesurioPrompt, AnswersLinesOnATerminalAndKeepsTheHistory)
{
    // The history goes under XDG_STATE_HOME, which points at this test's own temporary folder.
    QTemporaryDir State;
    ASSERT_TRUE(State.isValid());
    const QByteArray StatePath = State.path().toLocal8Bit();
    int Terminal = -1;
    // forkpty gives the child a new terminal as its standard input, output and error, and gives
    // the parent the other end in Terminal.
    const pid_t Pid = forkpty(&Terminal, nullptr, nullptr, nullptr);
    ASSERT_GE(Pid, 0);
    // The child sets its environment and replaces itself with mesurio. _exit(127) runs only if
    // execl fails, and it skips the exit handlers that the child copied from the test process.
    if (Pid == 0) {
        setenv("XDG_STATE_HOME", StatePath.constData(), 1);
        setenv("LC_ALL", "C.UTF-8", 1);
        setenv("TERM", "xterm", 1);
        execl(MESURIO_BINARY, MESURIO_BINARY, static_cast<char*>(nullptr));
        _exit(127);
    }
    // Screen gathers every byte the terminal has shown so far, prompts and echoed keys included.
    std::string Screen;
    size_t Seen = 0;  // what the terminal showed up to the last text waited for
    // Reads what the terminal shows until Wanted appears after the last text waited for (or 20
    // seconds pass).
    auto WaitFor = [&](const std::string& Wanted) {
        // This polls in 100 ms steps, 200 at most, so about 20 seconds. It stops early when the
        // read reports end of file or an error.
        for (int Waited = 0; Screen.find(Wanted, Seen) == std::string::npos && Waited < 200; ++Waited) {
            pollfd P{Terminal, POLLIN, 0};
            if (poll(&P, 1, 100) == 0) continue;
            char Buffer[4096];
            const ssize_t N = read(Terminal, Buffer, sizeof Buffer);
            if (N <= 0) break;
            Screen.append(Buffer, size_t(N));
        }
        // Searching from Seen means text shown before the last wait, such as an earlier prompt,
        // cannot satisfy this wait.
        const size_t At = Screen.find(Wanted, Seen);
        if (At == std::string::npos) return false;
        Seen = At + Wanted.size();
        return true;
    };
    auto Type = [&](const std::string& Keys) {
        // An ASSERT inside a lambda returns only from the lambda, so the test goes on after the
        // failure is recorded.
        ASSERT_EQ(write(Terminal, Keys.data(), Keys.size()), ssize_t(Keys.size()));
    };

    // Each line is typed once the prompt is back, as a person does (the line editor discards
    // what arrives while it sets the terminal up).
    auto Ask = [&](const std::string& Keys, const std::string& Answer) {
        EXPECT_TRUE(WaitFor("mesurio> ")) << Screen;
        Type(Keys);
        EXPECT_TRUE(WaitFor(Answer)) << Keys << Screen;
    };
    Ask("5 ft to m\n", "1.5240");
    Ask("2 x (3 + 4)\n", "14.0000");
    // The literal is split so the F is not read as part of the \xB0 hex escape. Written as "\xB0F"
    // it would be a single escape.
    Ask("98.6 \xC2\xB0"
        "F to C\n",
        "37.0000");
    Ask("5 ft to kg\n", "error: feet is a distance, kilograms a mass");
    // "to all" prints every unit, and the wait stops at the centimetre line.
    Ask("1 in to all\n", "Centimetres\t2.5400");
    Ask("250 centim\t to m\n", "2.5000");  // Tab completes "Centimetres"
    // After "to" Tab offers the units of the From unit's measurement: of kp, kPa, KPH, kph, KPL and
    // kpl only kPa is a pressure.
    Ask("100 psi to kP\t\n", "689.4757");
    EXPECT_TRUE(WaitFor("mesurio> ")) << Screen;
    usleep(300000);  // a person's pause: the line editor has the terminal by then
    Type("\x04");    // Ctrl+D
    int Status = -1;
    // The terminal stays open until mesurio has gone, so it ends by itself, never by a hangup.
    // A Ctrl+D that arrives while the line editor switches the terminal's mode is taken by the
    // terminal itself: pressed again after a second, as a person would.
    for (int Waited = 1; Waited < 200 && waitpid(Pid, &Status, WNOHANG) == 0; ++Waited) {
        if (Waited % 20 == 0) Type("\x04");
        pollfd P{Terminal, POLLIN, 0};
        if (poll(&P, 1, 50) > 0) {
            char Buffer[4096];
            if (read(Terminal, Buffer, sizeof Buffer) <= 0) usleep(50000);
        }
    }
    // If mesurio never exited, it is killed so the test process does not leave it running.
    if (!WIFEXITED(Status)) kill(Pid, SIGKILL);
    // The terminal is closed only after the wait, so mesurio's exit is its own and not a response
    // to the hangup.
    close(Terminal);
    EXPECT_TRUE(WIFEXITED(Status) && WEXITSTATUS(Status) == 0) << Status << Screen;

    QFile History(State.path() + QStringLiteral("/mesurio/history"));
    ASSERT_TRUE(History.open(QIODevice::ReadOnly));
    const std::string Kept = History.readAll().toStdString();
    // The history file writes each space as the octal escape \040. "Centimetres" shows that the
    // line was saved as completed by Tab, not as typed.
    EXPECT_TRUE(Contains(Kept, "5\\040ft\\040to\\040m")) << Kept;
    EXPECT_TRUE(Contains(Kept, "Centimetres")) << Kept;
    // Neither group nor others may read the state folder.
    EXPECT_EQ(QFile::permissions(State.path() + QStringLiteral("/mesurio")) & (QFile::ReadOther | QFile::ReadGroup),
              QFile::Permissions());
}

}  // namespace

namespace {

// Units of the user's own, defined and removed on the command line in a configuration folder of
// the test's own.
class MesurioUserUnits : public ::testing::Test {
protected:
    // SetUp points the global ConfigHome at this test's own folder, so every RunMesurio call in
    // the test uses it.
    void SetUp() override
    {
        ASSERT_TRUE(Config.isValid());
        ConfigHome = Config.path();
    }
    // Clearing ConfigHome sends later tests back to the shared empty folder. The temporary folder
    // itself is removed with the fixture.
    void TearDown() override { ConfigHome.clear(); }
    // The units file sits in the MesurioPro folder inside the configuration folder.
    QString UnitsFile() const { return Config.path() + QStringLiteral("/MesurioPro/units.conf"); }
    std::string FileText() const
    {
        QFile F(UnitsFile());
        // A missing file reads as empty text, so tests can compare the file before and after a run
        // either way.
        return F.open(QIODevice::ReadOnly) ? F.readAll().toStdString() : std::string();
    }
    QTemporaryDir Config;
};

TEST_F(MesurioUserUnits, ADefinedUnitConvertsEverywhereAUnitIsRead)
{
    // A successful define prints nothing on standard output.
    const Result D = RunMesurio({"define", "bag = 50 kg", "--abbrev", "bg"});
    ASSERT_EQ(D.Status, 0) << D.Err;
    EXPECT_EQ(D.Out, "");
    ASSERT_EQ(RunMesurio({"define", "1 crate = 4 bag"}).Status, 0);
    // Each unit is a block holding its name, the definition as typed in a comment, the
    // measurement, the base unit and the factor. A unit built on another user unit refers to it as
    // user:bag.
    EXPECT_TRUE(Contains(FileText(), "[crate]\n# 1 crate = 4 bag\nmeasurement = Mass\nunit = user:bag\nvalue = 4\n"))
        << FileText();

    // One crate is 4 bags of 50 kg each, so 200 kg. 3 bg is 150 kg. 75 kg is 1.5 bags.
    EXPECT_EQ(RunMesurio({"convert", "mass", "crate", "kg", "1"}).Out, "200.0000\n");
    EXPECT_EQ(RunMesurio({"3 bg to kg"}).Out, "150.0000\n");
    EXPECT_EQ(RunMesurio({"batch", "--raw"}, "mass\tkg\tbag\t75\n").Out, "1.5\n");
    EXPECT_TRUE(Contains(RunMesurio({"find", "crate"}).Out, "Mass\tcrate\t\n"));
    const std::vector<std::string> Units = Lines(RunMesurio({"units", "mass"}).Out);
    ASSERT_GE(Units.size(), 2u);
    // User units come last in the list, with a fourth field that repeats their definition.
    EXPECT_TRUE(Contains(Units[Units.size() - 2], "\tbag\tbg\tuser: 1 bag = 50 kg"));
    EXPECT_TRUE(Contains(Units.back(), "\tcrate\t\tuser: 1 crate = 4 bag"));

    // A unit another is built on stays; once alone it goes.
    const Result Kept = RunMesurio({"undefine", "BAG"});
    EXPECT_EQ(Kept.Status, 2);
    EXPECT_EQ(Kept.Err, "mesurio: the unit \"bag\" is kept: \"crate\" is defined by it\n");
    // Removing the dependent unit first makes bag removable. After that, bag is unknown to
    // convert.
    ASSERT_EQ(RunMesurio({"undefine", "crate"}).Status, 0);
    ASSERT_EQ(RunMesurio({"undefine", "bag"}).Status, 0);
    EXPECT_EQ(RunMesurio({"convert", "mass", "bag", "kg", "1"}).Status, 1);
}

TEST_F(MesurioUserUnits, ARefusedDefinitionSaysWhyOnOneLineAndWritesNothing)
{
    // Before is the file holding only bag. Every refused definition must leave it unchanged byte
    // for byte.
    ASSERT_EQ(RunMesurio({"define", "bag = 50 kg"}).Status, 0);
    const std::string Before = FileText();
    const struct {
        std::vector<std::string> Args;
        const char* Says;
    } Cases[] = {
        {{"define", "bag = 2 kg"}, "already defined"},
        {{"define", "sack = 0 kg"}, "the value is zero"},
        {{"define", "sack = -3 kg"}, "negative"},
        {{"define", "kilograms = 3 kg"}, "already names a unit of Mass"},
        {{"define", "sack = 3 kg", "--abbrev", "LB"}, "already names a unit of Mass"},
        {{"define", "sack = 3 blorps"}, "no unit"},
        {{"define", "sack 3 kg"}, "a definition is"},
        {{"define", "0 x = 1 kg; 1 x = 2 kg"}, "temperature"},
        {{"undefine", "sack"}, "no unit of your own"},
    };
    // Each refusal exits with 2, prints nothing on standard output and gives a single line on
    // standard error.
    for (const auto& C : Cases) {
        const Result R = RunMesurio(C.Args);
        EXPECT_EQ(R.Status, 2) << C.Args[1];
        EXPECT_EQ(Lines(R.Err).size(), 1u) << R.Err;
        EXPECT_TRUE(Contains(R.Err, C.Says)) << R.Err;
        EXPECT_EQ(R.Out, "");
        EXPECT_EQ(FileText(), Before);
    }
}

TEST_F(MesurioUserUnits, ADamagedBlockIsReportedOnceAndTheOtherUnitsWork)
{
    ASSERT_EQ(RunMesurio({"define", "bag = 50 kg"}).Status, 0);
    {
        QFile F(UnitsFile());
        ASSERT_TRUE(F.open(QIODevice::Append));
        // The appended block has a value that is not a number.
        F.write("\n[odd]\nmeasurement = Mass\nunit = 0\nvalue = lots\n");
    }
    // The damaged block is left out, but bag still converts. The problem is reported in one line
    // that gives the line numbers of the block and of its bad value.
    const Result R = RunMesurio({"convert", "mass", "bag", "kg", "2"});
    EXPECT_EQ(R.Status, 0);
    EXPECT_EQ(R.Out, "100.0000\n");
    EXPECT_EQ(Lines(R.Err).size(), 1u) << R.Err;
    EXPECT_TRUE(Contains(R.Err, "units.conf: line 13: the unit [odd] is left out: line 16: \"lots\" is no number"))
        << R.Err;
    // Writing keeps the damaged block.
    ASSERT_EQ(RunMesurio({"define", "tote = 2 kg"}).Status, 0);
    EXPECT_TRUE(Contains(FileText(), "[odd]\nmeasurement = Mass\nunit = 0\nvalue = lots\n"));
}

}  // namespace
