// The service as the desktops meet it: a private session bus that looks for services in this build's
// folder starts `mesurio-search` from its activation file on the first call, and every method of
// GNOME Shell's search provider and of KRunner's runner is called over the bus. Opening a result
// starts the real desktop program, which hands its request to the window already running: this
// test plays that window, listening where the program looks. KRunner's copy goes to Plasma's
// clipboard manager, for which the test stands in on the bus.

#include "SearchService.h"
#include "shell/General.OpenRequest.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusReply>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

const QString ShellInterface = QStringLiteral("org.gnome.Shell.SearchProvider2");
const QString RunnerInterface = QStringLiteral("org.kde.krunner1");

// Runs the event loop until Done holds or the time is up; the machine may be busy.
bool WaitFor(const std::function<bool()>& Done, int TimeoutMs = 30000)
{
    QElapsedTimer T;
    T.start();
    while (!Done()) {
        if (T.elapsed() > TimeoutMs) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(10);
    }
    return true;
}

// Plasma's clipboard manager, as far as a runner's copy reaches it.
class TClipboardStandIn : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.klipper.klipper")
public:
    QStringList Copied;
public slots:
    void setClipboardContents(const QString& Text) { Copied << Text; }
};

// A session bus of its own: its folders, its environment, its daemon.
class TPrivateBus {
public:
    explicit TPrivateBus(int IdleMs)
    {
        Home = Dir.filePath(QStringLiteral("home"));
        Runtime = Dir.filePath(QStringLiteral("run"));
        QDir().mkpath(Home);
        QDir().mkpath(Runtime);
        QFile::setPermissions(Runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QString Config = Dir.filePath(QStringLiteral("session.conf"));
        QFile F(Config);
        if (!F.open(QIODevice::WriteOnly)) return;
        F.write(QStringLiteral("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
                               " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                               "<busconfig>\n"
                               "  <type>session</type>\n"
                               "  <listen>unix:dir=%1</listen>\n"
                               "  <servicedir>%2</servicedir>\n"
                               "  <policy context=\"default\">\n"
                               "    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
                               "    <allow eavesdrop=\"true\"/>\n"
                               "    <allow own=\"*\"/>\n"
                               "  </policy>\n"
                               "</busconfig>\n")
                    .arg(Runtime, QStringLiteral(SERVICE_DIR))
                    .toUtf8());
        F.close();

        // What the bus passes to the services it starts: a home that must stay empty, the
        // session's runtime folder (where the program looks for a running window), the program on
        // the path, a fixed locale, no display.
        QProcessEnvironment Env = QProcessEnvironment::systemEnvironment();
        for (const char* V : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
            Env.insert(QString::fromLatin1(V), Home);
        Env.insert(QStringLiteral("XDG_RUNTIME_DIR"), Runtime);
        Env.insert(QStringLiteral("PATH"), QStringLiteral(PROGRAM_DIR) + QLatin1Char(':') + Env.value("PATH"));
        Env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        Env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        Env.insert(QStringLiteral("MESURIO_SEARCH_IDLE_MS"), QString::number(IdleMs));
        Env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
        Env.remove(QStringLiteral("DISPLAY"));
        Env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        Daemon.setProcessEnvironment(Env);
        Daemon.start(QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")),
                     {QStringLiteral("--config-file=") + Config, QStringLiteral("--nofork"),
                      QStringLiteral("--print-address=1")});
        if (!Daemon.waitForStarted(10000)) return;
        QByteArray Line;
        WaitFor([&] {
            Daemon.waitForReadyRead(100);
            Line += Daemon.readAllStandardOutput();
            return Line.contains('\n') || Daemon.state() != QProcess::Running;
        });
        Address = QString::fromUtf8(Line).trimmed();
        Name = QStringLiteral("search-test-%1").arg(++Count);
        if (!Address.isEmpty()) Bus = std::make_unique<QDBusConnection>(QDBusConnection::connectToBus(Address, Name));
    }
    ~TPrivateBus()
    {
        Bus.reset();
        QDBusConnection::disconnectFromBus(Name);
        Daemon.terminate();
        if (!Daemon.waitForFinished(10000)) Daemon.kill();
    }

    bool Ready() const { return Bus && Bus->isConnected(); }
    bool ServiceRunning() const { return Bus->interface()->isServiceRegistered(TSearchService::ServiceName).value(); }
    uint ServicePid() const { return Bus->interface()->servicePid(TSearchService::ServiceName).value(); }

    QDBusMessage Call(const QString& Interface, const QString& Method, const QVariantList& Args)
    {
        QDBusMessage M =
            QDBusMessage::createMethodCall(TSearchService::ServiceName, TSearchService::ObjectPath, Interface, Method);
        M.setArguments(Args);
        return Bus->call(M, QDBus::Block, 60000);
    }
    QStringList Results(const QStringList& Terms)
    {
        return Call(ShellInterface, QStringLiteral("GetInitialResultSet"), {Terms}).arguments().value(0).toStringList();
    }
    QList<QVariantMap> Metas(const QStringList& Ids)
    {
        const QDBusMessage R = Call(ShellInterface, QStringLiteral("GetResultMetas"), {Ids});
        return qdbus_cast<QList<QVariantMap>>(R.arguments().value(0));
    }
    TRunnerMatches Matches(const QString& Query)
    {
        const QDBusMessage R = Call(RunnerInterface, QStringLiteral("Match"), {Query});
        return qdbus_cast<TRunnerMatches>(R.arguments().value(0));
    }
    // What the services the bus started wrote on standard error (a sanitizer's report).
    QString Errors()
    {
        ErrorText += QString::fromUtf8(Daemon.readAllStandardError());
        return ErrorText;
    }
    // Every file below the home the services were given.
    QStringList HomeFiles() const
    {
        QStringList Files;
        QDirIterator It(Home, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (It.hasNext()) Files << It.next();
        return Files;
    }

    QTemporaryDir Dir;
    QString Home, Runtime, Address, Name, ErrorText;
    QProcess Daemon;
    std::unique_ptr<QDBusConnection> Bus;
    static inline int Count = 0;
};

class SearchBus : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        qDBusRegisterMetaType<QList<QVariantMap>>();
        qDBusRegisterMetaType<TRunnerMatch>();
        qDBusRegisterMetaType<TRunnerMatches>();
        qDBusRegisterMetaType<TRunnerAction>();
        qDBusRegisterMetaType<TRunnerActions>();
    }
    void SetUp() override
    {
        Bus = std::make_unique<TPrivateBus>(IdleMs);
        ASSERT_TRUE(Bus->Ready()) << "no private bus: " << Bus->Errors().toStdString();
    }
    void TearDown() override
    {
        if (!Bus) return;
        const QString Errors = Bus->Errors();
        EXPECT_FALSE(Errors.contains(QStringLiteral("Sanitizer"))) << Errors.toStdString();
        Bus.reset();
    }

    // The service ends itself this long after the last call; short, so a test can see it end.
    static constexpr int IdleMs = 3000;
    std::unique_ptr<TPrivateBus> Bus;
};

TEST_F(SearchBus, BusStartsTheServiceOnTheFirstQueryAndItEndsWhenIdle)
{
    EXPECT_FALSE(Bus->ServiceRunning());
    EXPECT_EQ(Bus->Results({QStringLiteral("5"), QStringLiteral("ft"), QStringLiteral("to"), QStringLiteral("m")}),
              QStringList{QStringLiteral("convert:5 ft to m")});
    EXPECT_TRUE(Bus->ServiceRunning());
    EXPECT_TRUE(WaitFor([&] { return !Bus->ServiceRunning(); })) << "the service did not end when idle";
    // And the next query starts it again.
    EXPECT_EQ(Bus->Results({QStringLiteral("psi")}).value(0).left(5), QStringLiteral("unit:"));
}

TEST_F(SearchBus, ShellProviderAnswersConversionsUnitsAndNothingElse)
{
    const QStringList Conversion =
        Bus->Results({QStringLiteral("98.6"), QStringLiteral("°F"), QStringLiteral("in"), QStringLiteral("C")});
    ASSERT_EQ(Conversion.size(), 1);
    const QStringList Units = Bus->Results({QStringLiteral("psi")});
    ASSERT_FALSE(Units.isEmpty());
    EXPECT_LE(Units.size(), TSearchMatcher::MostUnits);
    EXPECT_TRUE(Bus->Results({QStringLiteral("firefox")}).isEmpty());

    // Narrowing a search: the longer text is read whole, a unit becoming a conversion.
    const QDBusMessage Sub = Bus->Call(
        ShellInterface, QStringLiteral("GetSubsearchResultSet"),
        {Units, QStringList{QStringLiteral("5"), QStringLiteral("psi"), QStringLiteral("to"), QStringLiteral("kPa")}});
    ASSERT_EQ(Sub.type(), QDBusMessage::ReplyMessage) << Sub.errorMessage().toStdString();
    EXPECT_EQ(Sub.arguments().value(0).toStringList(), QStringList{QStringLiteral("convert:5 psi to kPa")});

    const QList<QVariantMap> Metas = Bus->Metas({Conversion[0], Units[0], QStringLiteral("unit:999:0")});
    ASSERT_EQ(Metas.size(), 2);
    EXPECT_EQ(Metas[0].value("id").toString(), Conversion[0]);
    EXPECT_EQ(Metas[0].value("name").toString(), QStringLiteral("98.6 °F = 37 °C"));
    EXPECT_EQ(Metas[0].value("description").toString(), QStringLiteral("98.6 Fahrenheit = 37 Celsius"));
    EXPECT_EQ(Metas[0].value("clipboardText").toString(), QStringLiteral("37 °C"));
    EXPECT_EQ(Metas[0].value("gicon").toString(), QStringLiteral(MESURIO_APP_ID));
    EXPECT_EQ(Metas[1].value("name").toString(), QStringLiteral("PSI (psi)"));
    EXPECT_EQ(Metas[1].value("description").toString(), QStringLiteral("Pressure"));
    EXPECT_FALSE(Metas[1].contains("clipboardText"));
}

TEST_F(SearchBus, RunnerMatchesWithRelevanceAndOffersCopy)
{
    const QDBusMessage A = Bus->Call(RunnerInterface, QStringLiteral("Actions"), {});
    const TRunnerActions Actions = qdbus_cast<TRunnerActions>(A.arguments().value(0));
    ASSERT_EQ(Actions.size(), 1);
    EXPECT_EQ(Actions[0].Id, QStringLiteral("copy"));
    EXPECT_FALSE(Actions[0].Text.isEmpty());

    const TRunnerMatches Conversion = Bus->Matches(QStringLiteral("5 ft to m"));
    ASSERT_EQ(Conversion.size(), 1);
    EXPECT_EQ(Conversion[0].Text, QStringLiteral("5 ft = 1.524 m"));
    EXPECT_EQ(Conversion[0].Type, 100);
    EXPECT_EQ(Conversion[0].Relevance, 1.0);
    EXPECT_EQ(Conversion[0].IconName, QStringLiteral(MESURIO_APP_ID));
    // The subtext is the description, with the reading taken of a word several units share.
    EXPECT_EQ(Conversion[0].Properties.value("subtext").toString(),
              QStringLiteral("5 Feet = 1.524 Metres (\"ft\" is taken as Feet (10); it is shared by Feet (US Survey) "
                             "(40) and Roman Feet (46))"));
    EXPECT_EQ(Conversion[0].Properties.value("actions").toStringList(), QStringList{QStringLiteral("copy")});

    const TRunnerMatches Units = Bus->Matches(QStringLiteral("psi"));
    ASSERT_FALSE(Units.isEmpty());
    EXPECT_LE(Units.size(), TSearchMatcher::MostUnits);
    EXPECT_EQ(Units[0].Text, QStringLiteral("PSI (psi)"));
    EXPECT_LT(Units[0].Relevance, 1.0);
    EXPECT_TRUE(Units[0].Properties.value("actions").toStringList().isEmpty());
    EXPECT_TRUE(Bus->Matches(QStringLiteral("hello")).isEmpty());

    // Copy: the answer goes to the clipboard manager.
    TClipboardStandIn Clipboard;
    ASSERT_TRUE(Bus->Bus->registerObject(QStringLiteral("/klipper"), &Clipboard, QDBusConnection::ExportAllSlots));
    ASSERT_TRUE(Bus->Bus->registerService(QStringLiteral("org.kde.klipper")));
    Bus->Call(RunnerInterface, QStringLiteral("Run"), {Conversion[0].Id, QStringLiteral("copy")});
    EXPECT_TRUE(WaitFor([&] { return !Clipboard.Copied.isEmpty(); }));
    EXPECT_EQ(Clipboard.Copied, QStringList{QStringLiteral("1.524 m")});
    Bus->Call(RunnerInterface, QStringLiteral("Teardown"), {});
}

TEST_F(SearchBus, OpeningResultsHandsThemToTheRunningProgram)
{
    // The test is the running program's window; the service starts the real program, which finds
    // this window and hands its request over.
    qputenv("XDG_RUNTIME_DIR", Bus->Runtime.toUtf8());
    TSingleInstance Window;
    ASSERT_TRUE(Window.Listen());
    QList<TOpenRequest> Received;
    QObject::connect(&Window, &TSingleInstance::Requested, [&](const TOpenRequest& R) { Received << R; });
    auto Next = [&](const TOpenRequest& Expected) {
        const bool Arrived = WaitFor([&] { return !Received.isEmpty(); }, 60000);
        if (!Arrived) return testing::AssertionFailure() << "nothing arrived";
        const TOpenRequest R = Received.takeFirst();
        if (R == Expected) return testing::AssertionSuccess();
        return testing::AssertionFailure() << "got kind " << R.Kind << " \"" << R.Text.toStdString() << "\"";
    };

    const QStringList Conversion = Bus->Results({QStringLiteral("5 ft to m")});
    ASSERT_EQ(Conversion.size(), 1);
    Bus->Call(ShellInterface, QStringLiteral("ActivateResult"), {Conversion[0], QStringList{"5 ft to m"}, 0u});
    EXPECT_TRUE(Next({TOpenRequest::orConvert, QStringLiteral("5 ft to m")}));

    // A text that starts like an option stays the text.
    const QStringList Negative =
        Bus->Results({QStringLiteral("-40"), QStringLiteral("C"), QStringLiteral("to"), QStringLiteral("F")});
    ASSERT_EQ(Negative.size(), 1);
    Bus->Call(ShellInterface, QStringLiteral("ActivateResult"), {Negative[0], QStringList{}, 0u});
    EXPECT_TRUE(Next({TOpenRequest::orConvert, QStringLiteral("-40 C to F")}));

    const QStringList Units = Bus->Results({QStringLiteral("psi")});
    ASSERT_FALSE(Units.isEmpty());
    Bus->Call(ShellInterface, QStringLiteral("ActivateResult"), {Units[0], QStringList{"psi"}, 0u});
    EXPECT_TRUE(Next({TOpenRequest::orUnit, Units[0].mid(5)}));

    Bus->Call(ShellInterface, QStringLiteral("LaunchSearch"), {QStringList{"pounds", "per"}, 0u});
    EXPECT_TRUE(Next({TOpenRequest::orFind, QStringLiteral("pounds per")}));

    const TRunnerMatches Matches = Bus->Matches(QStringLiteral("100 km/h -> mph"));
    ASSERT_EQ(Matches.size(), 1);
    Bus->Call(RunnerInterface, QStringLiteral("Run"), {Matches[0].Id, QString()});
    EXPECT_TRUE(Next({TOpenRequest::orConvert, QStringLiteral("100 km/h -> mph")}));

    // Copy without a clipboard manager on the bus opens the conversion instead.
    Bus->Call(RunnerInterface, QStringLiteral("Run"), {Matches[0].Id, QStringLiteral("copy")});
    EXPECT_TRUE(Next({TOpenRequest::orConvert, QStringLiteral("100 km/h -> mph")}));

    // An identifier the service never gave opens nothing.
    Bus->Call(ShellInterface, QStringLiteral("ActivateResult"),
              {QStringLiteral("convert:$(reboot)"), QStringList{}, 0u});
    Bus->Call(RunnerInterface, QStringLiteral("Run"), {QStringLiteral("unit:99:99"), QString()});
    QElapsedTimer T;
    T.start();
    WaitFor([&] { return T.elapsed() > 2000; });
    EXPECT_TRUE(Received.isEmpty());
    qunsetenv("XDG_RUNTIME_DIR");
}

TEST_F(SearchBus, HostileQueriesGetNothingAndTheServiceWritesNoFile)
{
    Bus->Results({QStringLiteral("psi")});
    const uint Pid = Bus->ServicePid();
    ASSERT_NE(Pid, 0u);

    QString Surrogate = QStringLiteral("5 ft to m");
    Surrogate.insert(2, QChar(0xDC00));
    const QStringList Hostile = {
        QString(10 * 1024, QLatin1Char('m')),
        QString::fromUtf8("5 \xff\xfe ft to \xc3\x28 m"),
        Surrogate,
        QStringLiteral("1e400 ft to m"),
        QStringLiteral("5 ft\x1b[2J to m"),
        QStringLiteral("$(touch x) ft to m"),
    };
    for (const QString& Q : Hostile) {
        SCOPED_TRACE(Q.left(40).toStdString());
        const QDBusMessage R = Bus->Call(ShellInterface, QStringLiteral("GetInitialResultSet"), {QStringList{Q}});
        ASSERT_EQ(R.type(), QDBusMessage::ReplyMessage) << R.errorMessage().toStdString();
        EXPECT_TRUE(R.arguments().value(0).toStringList().isEmpty());
        EXPECT_TRUE(Bus->Call(ShellInterface, QStringLiteral("GetSubsearchResultSet"), {QStringList{}, QStringList{Q}})
                        .arguments()
                        .value(0)
                        .toStringList()
                        .isEmpty());
        EXPECT_TRUE(Bus->Matches(Q).isEmpty());
        EXPECT_TRUE(Bus->Metas({QStringLiteral("convert:") + Q, QStringLiteral("unit:") + Q}).isEmpty());
    }
    // Ten thousand terms, and ten thousand identifiers.
    EXPECT_TRUE(Bus->Results(QStringList(10000, QStringLiteral("ft"))).isEmpty());
    EXPECT_TRUE(Bus->Metas(QStringList(10000, QStringLiteral("unit:1:1"))).size() <= 32);
    // Wrong argument types are refused by the bus binding, not by a crash.
    const QDBusMessage Wrong = Bus->Call(RunnerInterface, QStringLiteral("Match"), {42});
    EXPECT_EQ(Wrong.type(), QDBusMessage::ErrorMessage);

    // The same process answered all of it.
    EXPECT_EQ(Bus->ServicePid(), Pid);
    EXPECT_EQ(Bus->Results({QStringLiteral("5 ft to m")}).size(), 1);
    EXPECT_TRUE(WaitFor([&] { return !Bus->ServiceRunning(); }));
    EXPECT_EQ(Bus->HomeFiles(), QStringList());
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication App(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

#include "SearchBusTest.moc"
