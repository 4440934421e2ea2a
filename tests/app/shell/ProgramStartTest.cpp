// The desktop program as a session runs it: its command line (--help, --version, a wrong option,
// no display), and the end of a run by a signal or the session manager, which must leave every
// change of the run in the settings file.

#include "AppFixture.h"
#include "shell/General.CommandLine.h"
#include "shell/Session.Signals.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <QTest>
#include <QThread>

#include <csignal>

namespace {

struct Result {
    int Status = -1;  // -1 when the program did not end normally (a crash or an abort)
    QString Out, Err;
};

// An environment without any display, the program's settings below Home.
QProcessEnvironment Session(const QString& Home)
{
    QProcessEnvironment Env = QProcessEnvironment::systemEnvironment();
    for (const char* Name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) Env.remove(QString::fromLatin1(Name));
    Env.insert(QStringLiteral("HOME"), Home);
    Env.insert(QStringLiteral("XDG_CONFIG_HOME"), Home + QStringLiteral("/.config"));
    Env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    return Env;
}

Result Finish(QProcess& P)
{
    Result R;
    if (!P.waitForFinished(60000)) {
        P.kill();
        P.waitForFinished();
        R.Err = QStringLiteral("did not end");
        return R;
    }
    R.Out = QString::fromUtf8(P.readAllStandardOutput());
    R.Err += QString::fromUtf8(P.readAllStandardError());
    R.Status = P.exitStatus() == QProcess::NormalExit ? P.exitCode() : -1;
    return R;
}

Result RunPro(const QStringList& Args, const QProcessEnvironment& Env)
{
    QProcess P;
    P.setProcessEnvironment(Env);
    P.start(QStringLiteral(MESURIO_PRO_BINARY), Args);
    if (!P.waitForStarted(10000)) return {};
    return Finish(P);
}

// The settings file a run below Home left, empty when there is none.
QString SettingsText(const QString& Home)
{
    const QDir Folder(Home + QStringLiteral("/.config/MesurioPro"));
    const QStringList Files = Folder.entryList({QStringLiteral("*.config")}, QDir::Files);
    if (Files.size() != 1) return {};
    QFile F(Folder.filePath(Files.first()));
    return F.open(QIODevice::ReadOnly) ? QString::fromUtf8(F.readAll()) : QString();
}

// Whether Pid has a handler of its own for Signal (the mask "SigCgt" of /proc/PID/status).
bool Catches(qint64 Pid, int Signal)
{
    QFile Status(QStringLiteral("/proc/%1/status").arg(Pid));
    if (!Status.open(QIODevice::ReadOnly)) return false;
    for (const QByteArray& Line : Status.readAll().split('\n'))
        if (Line.startsWith("SigCgt:")) return (Line.mid(7).trimmed().toULongLong(nullptr, 16) >> (Signal - 1)) & 1;
    return false;
}

// The driven program's run up to the point where it has typed its keys.
class DrivenRun {
public:
    explicit DrivenRun(bool Modal)
    {
        P.setProcessEnvironment(Session(Home.path()));
        P.setProcessChannelMode(QProcess::SeparateChannels);
        P.start(QStringLiteral(DRIVEN_PROGRAM), {QStringLiteral("-platform"), QStringLiteral("offscreen"),
                                                 Modal ? QStringLiteral("modal") : QStringLiteral("plain")});
    }
    // True once the program says it has typed its keys.
    bool WaitReady()
    {
        QDeadlineTimer Deadline(60000);
        while (!Deadline.hasExpired() && P.state() != QProcess::NotRunning) {
            if (P.canReadLine()) return P.readLine().trimmed() == "ready";
            P.waitForReadyRead(100);
        }
        return false;
    }
    void Send(int Signal) { ::kill(pid_t(P.processId()), Signal); }

    QTemporaryDir Home;
    QProcess P;
};

}  // namespace

// --- The command line ---------------------------------------------------------------------------

TEST(CommandLine, EachArgumentListGivesItsAction)
{
    const struct {
        const char* Name;
        QStringList Args;
        TCommandLine::TAction Action;
        QStringList InText;
        QString Platform;
    } Cases[] = {
        {"help",
         {QStringLiteral("--help")},
         TCommandLine::caHelp,
         {QStringLiteral("Usage: mesurio-pro [options]"), QStringLiteral("--version"),
          QStringLiteral("-platform <name>"), QStringLiteral("-style <name>"), QStringLiteral("mesurio")},
         {}},
        {"short help", {QStringLiteral("-h")}, TCommandLine::caHelp, {QStringLiteral("Usage:")}, {}},
        {"version",
         {QStringLiteral("--version")},
         TCommandLine::caVersion,
         {QStringLiteral("mesurio-pro 9.0.6\n")},
         {}},
        {"short version", {QStringLiteral("-v")}, TCommandLine::caVersion, {QStringLiteral("mesurio-pro 9.0.6\n")}, {}},
        {"unknown option",
         {QStringLiteral("--frobnicate")},
         TCommandLine::caError,
         {QStringLiteral("mesurio-pro: Unknown option 'frobnicate'."), QStringLiteral("--help")},
         {}},
        {"argument", {QStringLiteral("inches")}, TCommandLine::caError, {QStringLiteral("'inches'")}, {}},
        {"option without its value", {QStringLiteral("-style")}, TCommandLine::caError, {QStringLiteral("style")}, {}},
        {"nothing", {}, TCommandLine::caRun, {}, {}},
        {"Qt's options, one or two hyphens",
         {QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("--style=Fusion"),
          QStringLiteral("-reverse"), QStringLiteral("-qwindowtitle"), QStringLiteral("T")},
         TCommandLine::caRun,
         {},
         QStringLiteral("offscreen")},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Name);
        const TCommandLine Line = ParseCommandLine(QStringList{QStringLiteral("/usr/bin/mesurio-pro")} + C.Args);
        EXPECT_EQ(Line.Action, C.Action) << Line.Text.toStdString();
        for (const QString& Text : C.InText) EXPECT_TRUE(Line.Text.contains(Text)) << Line.Text.toStdString();
        EXPECT_EQ(Line.Platform, C.Platform);
    }
}

TEST(CommandLine, NoDisplayOnlyWhenTheWindowSystemNeedsOneAndNoneIsSet)
{
    const struct {
        const char* Name;
        QStringList Args;
        QStringList Env;  // NAME=VALUE
        bool Refused;
    } Cases[] = {
        {"nothing set", {}, {}, true},
        {"X display", {}, {QStringLiteral("DISPLAY=:0")}, false},
        {"Wayland display", {}, {QStringLiteral("WAYLAND_DISPLAY=wayland-0")}, false},
        {"xcb asked for, nothing set", {}, {QStringLiteral("QT_QPA_PLATFORM=xcb")}, true},
        {"Wayland then xcb, nothing set", {}, {QStringLiteral("QT_QPA_PLATFORM=wayland;xcb")}, true},
        {"offscreen needs none", {}, {QStringLiteral("QT_QPA_PLATFORM=offscreen")}, false},
        {"offscreen with options", {}, {QStringLiteral("QT_QPA_PLATFORM=offscreen:fontengine=freetype")}, false},
        {"option over the variable",
         {QStringLiteral("-platform"), QStringLiteral("offscreen")},
         {QStringLiteral("QT_QPA_PLATFORM=xcb")},
         false},
        {"option naming xcb",
         {QStringLiteral("-platform"), QStringLiteral("xcb")},
         {QStringLiteral("QT_QPA_PLATFORM=offscreen")},
         true},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Name);
        QProcessEnvironment Env;
        for (const QString& Pair : C.Env)
            Env.insert(Pair.section(QLatin1Char('='), 0, 0), Pair.section(QLatin1Char('='), 1));
        const TCommandLine Line = ParseCommandLine(QStringList{QStringLiteral("mesurio-pro")} + C.Args);
        const std::optional<QString> Message = NoDisplayMessage(Line, Env);
        EXPECT_EQ(Message.has_value(), C.Refused);
        if (Message) {
            EXPECT_TRUE(Message->contains(QStringLiteral("no display was found")));
            EXPECT_TRUE(Message->contains(QStringLiteral("mesurio --help")));
        }
    }
}

// The real program, started where no window could open: whatever answers must come before one.
TEST(ProgramStart, HelpVersionAndAWrongOptionAnswerWithoutAWindow)
{
    QTemporaryDir Home;
    const QProcessEnvironment Env = Session(Home.path());

    const Result Help = RunPro({QStringLiteral("--help")}, Env);
    EXPECT_EQ(Help.Status, 0) << Help.Err.toStdString();
    EXPECT_TRUE(Help.Out.startsWith(QStringLiteral("Usage: mesurio-pro [options]\n"))) << Help.Out.toStdString();
    for (const char* Named : {"--help", "--version", "-platform", "-display", "-style"})
        EXPECT_TRUE(Help.Out.contains(QString::fromLatin1(Named))) << Named;
    EXPECT_EQ(Help.Err.toStdString(), "");

    const Result Version = RunPro({QStringLiteral("--version")}, Env);
    EXPECT_EQ(Version.Status, 0) << Version.Err.toStdString();
    EXPECT_EQ(Version.Out.toStdString(), "mesurio-pro 9.0.6\n");

    const Result Wrong = RunPro({QStringLiteral("--frobnicate")}, Env);
    EXPECT_EQ(Wrong.Status, ExitUsage);
    EXPECT_EQ(Wrong.Out.toStdString(), "");
    EXPECT_TRUE(Wrong.Err.contains(QStringLiteral("Unknown option 'frobnicate'"))) << Wrong.Err.toStdString();
    // None of them wrote settings.
    EXPECT_FALSE(QDir(Home.filePath(QStringLiteral(".config/MesurioPro"))).exists());
}

TEST(ProgramStart, WithoutADisplayItSaysSoAndNamesTheConverter)
{
    QTemporaryDir Home;
    QProcessEnvironment Env = Session(Home.path());
    const Result None = RunPro({}, Env);
    EXPECT_EQ(None.Status, ExitNoDisplay) << None.Err.toStdString();
    EXPECT_TRUE(None.Err.contains(QStringLiteral("no display was found"))) << None.Err.toStdString();
    EXPECT_TRUE(None.Err.contains(QStringLiteral("mesurio --help"))) << None.Err.toStdString();

    // A display named but not there: the window system fails to start, and the program says so
    // plainly instead of aborting.
    Env.insert(QStringLiteral("DISPLAY"), QStringLiteral(":987"));
    Env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    const Result Absent = RunPro({}, Env);
    EXPECT_EQ(Absent.Status, ExitNoDisplay) << Absent.Err.toStdString();
    EXPECT_TRUE(Absent.Err.contains(QStringLiteral("the display could not be opened"))) << Absent.Err.toStdString();
    EXPECT_TRUE(Absent.Err.contains(QStringLiteral("mesurio --help")));
    EXPECT_FALSE(Absent.Err.contains(QStringLiteral("Reinstalling"))) << Absent.Err.toStdString();
}

// --- The end of a run ---------------------------------------------------------------------------

// The handler only writes; the signal reaches the program from the event loop, once per signal,
// and when the watcher goes the signal's handling is what it was.
TEST(SignalWatcher, SignalsArriveThroughTheEventLoopAndTheOldHandlingComesBack)
{
    struct sigaction Before = {};
    ASSERT_EQ(::sigaction(SIGUSR1, nullptr, &Before), 0);
    {
        TSignalWatcher Watcher({SIGUSR1});
        QList<int> Got;
        QObject::connect(&Watcher, &TSignalWatcher::Received, [&Got](int Signal) { Got << Signal; });
        ::raise(SIGUSR1);
        ::raise(SIGUSR1);
        EXPECT_TRUE(Got.isEmpty()) << "not from inside the handler";
        EXPECT_TRUE(QTest::qWaitFor([&Got] { return Got.size() == 2; }, 10000));
        EXPECT_EQ(Got, QList<int>({SIGUSR1, SIGUSR1}));
    }
    struct sigaction After = {};
    ASSERT_EQ(::sigaction(SIGUSR1, nullptr, &After), 0);
    EXPECT_EQ(After.sa_handler, Before.sa_handler);
}

// A setting changed by a key, then the signal: the program closes as the user would close it and
// the change is in the file.
TEST(SessionEnd, ASignalClosesTheProgramAndKeepsTheChange)
{
    const struct {
        const char* Name;
        int Signal;
        bool Modal;
    } Cases[] = {
        {"SIGTERM", SIGTERM, false},
        {"SIGHUP", SIGHUP, false},
        {"SIGINT", SIGINT, false},
        {"SIGTERM with a modal dialog open", SIGTERM, true},
        {"SIGHUP with a modal dialog open", SIGHUP, true},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Name);
        DrivenRun Run(C.Modal);
        ASSERT_TRUE(Run.WaitReady()) << Run.P.readAllStandardError().toStdString();
        Run.Send(C.Signal);
        const Result R = Finish(Run.P);
        EXPECT_EQ(R.Status, 0) << R.Err.toStdString();
        const QString Settings = SettingsText(Run.Home.path());
        EXPECT_TRUE(Settings.contains(QStringLiteral("\nShow Abbrev=0\n"))) << Settings.toStdString();
        EXPECT_TRUE(Settings.contains(QStringLiteral("\nWindow Width="))) << Settings.toStdString();
    }
}

// Signals keep coming while the program closes (a session manager that insists, Ctrl+C held):
// the close runs once, and the file it writes is whole.
TEST(SessionEnd, MoreSignalsDuringTheCloseLeaveTheFileWhole)
{
    DrivenRun Run(false);
    ASSERT_TRUE(Run.WaitReady()) << Run.P.readAllStandardError().toStdString();
    const int Signals[] = {SIGTERM, SIGINT, SIGHUP};
    int Sent = 0;
    while (Run.P.state() != QProcess::NotRunning && Sent < 5000) {
        Run.Send(Signals[Sent % 3]);
        ++Sent;
        Run.P.waitForFinished(0);
    }
    const Result R = Finish(Run.P);
    EXPECT_EQ(R.Status, 0) << R.Err.toStdString();
    EXPECT_GT(Sent, 1);
    const QString Settings = SettingsText(Run.Home.path());
    EXPECT_TRUE(Settings.startsWith(QStringLiteral("[Defaults]\n"))) << Settings.toStdString();
    EXPECT_TRUE(Settings.contains(QStringLiteral("\nShow Abbrev=0\n"))) << Settings.toStdString();
    EXPECT_TRUE(Settings.contains(QStringLiteral("\n[Hidden]\n"))) << Settings.toStdString();
    EXPECT_TRUE(Settings.endsWith(QLatin1Char('\n')));
    // No temporary file of the atomic write is left beside it.
    EXPECT_EQ(QDir(Run.Home.filePath(QStringLiteral(".config/MesurioPro"))).entryList(QDir::Files).size(), 1);
}

// The installed program itself, ended by SIGTERM as systemd ends a user session: the settings
// file is written (before, the default action ended it with status 143 and nothing written).
TEST(SessionEnd, TheProgramItselfWritesItsSettingsOnSigterm)
{
    QTemporaryDir Home;
    QProcess P;
    P.setProcessEnvironment(Session(Home.path()));
    P.start(QStringLiteral(MESURIO_PRO_BINARY), {QStringLiteral("-platform"), QStringLiteral("offscreen")});
    ASSERT_TRUE(P.waitForStarted(10000));
    // Its handler is in place: from then on the signal waits in the event loop's queue.
    QDeadlineTimer Deadline(60000);
    while (!Catches(P.processId(), SIGTERM) && !Deadline.hasExpired() && P.state() == QProcess::Running)
        QThread::msleep(5);
    ASSERT_TRUE(Catches(P.processId(), SIGTERM)) << P.readAllStandardError().toStdString();
    ::kill(pid_t(P.processId()), SIGTERM);
    const Result R = Finish(P);
    EXPECT_EQ(R.Status, 0) << R.Err.toStdString();
    EXPECT_TRUE(SettingsText(Home.path()).contains(QStringLiteral("\nWindow Width=")));
}

// The X11 session manager's request to save: the file holds the run's changes while the window
// stays open.
class SessionSave : public AppFixture {};

TEST_F(SessionSave, CommitDataWritesTheSettingsAndKeepsTheWindow)
{
    TMainForm& Form = Start();
    QWidget* Target = Form.focusWidget() ? Form.focusWidget() : &Form;
    QTest::keyClick(Target, Qt::Key_T, Qt::AltModifier);
    Form.resize(Form.width() + 40, Form.height());
    ASSERT_TRUE(Form.SaveSession());
    const QString Settings = ReadSettings();
    EXPECT_TRUE(Settings.contains(QStringLiteral("\nShow Abbrev=0\n"))) << Settings.toStdString();
    EXPECT_TRUE(Settings.contains(QStringLiteral("\nWindow Width=%1\n").arg(Form.width()))) << Settings.toStdString();
    EXPECT_TRUE(Form.isVisible());
}
