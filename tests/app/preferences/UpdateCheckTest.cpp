// The update check against small HTTP servers the tests start on 127.0.0.1 (never the internet):
// the site's answers, a server that never answers, a port where nothing listens, and a proxy that
// asks for a password; the weekly check at start-up; the version comparison.

#include "PrefTestSupport.h"
#include "preferences/Module.Preferences.Updates.h"
#include "preferences/Update.Check.h"
#include "base/General.AppInfo.h"
#include "Qel.VCL.Edits.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace {

// A one-request-per-connection HTTP server. Answer gets the request's head and gives the whole
// response; an empty response means the server holds the connection open and never answers.
class TTestServer : public QObject {
public:
    explicit TTestServer(std::function<QByteArray(const QByteArray&)> Answer) : FAnswer(std::move(Answer))
    {
        EXPECT_TRUE(FServer.listen(QHostAddress::LocalHost));
        connect(&FServer, &QTcpServer::newConnection, this, [this] {
            // Takes every pending connection in one pass, since one newConnection signal can stand
            // for several queued connections.
            while (QTcpSocket* Socket = FServer.nextPendingConnection()) {
                // The socket is the handler's context object, so the connection goes away when the
                // socket is deleted after it disconnects.
                connect(Socket, &QTcpSocket::readyRead, Socket, [this, Socket] {
                    // operator[] makes an empty buffer the first time a socket sends data; later
                    // reads add to the same buffer until a full head is there.
                    QByteArray& Buffer = FBuffers[Socket];
                    Buffer += Socket->readAll();
                    // Several requests may come on one connection (a proxy's second try).
                    for (qsizetype End; (End = Buffer.indexOf("\r\n\r\n")) >= 0;) {
                        const QByteArray Head = Buffer.left(End);
                        Buffer.remove(0, End + 4);
                        // Every head is recorded before the answer is computed, so a server that
                        // never answers still counts the request.
                        Requests << Head;
                        const QByteArray Response = FAnswer(Head);
                        // Writing nothing leaves the client waiting on an open connection; this is
                        // how the "never answers" and stalling cases are built.
                        if (!Response.isEmpty()) Socket->write(Response);
                    }
                });
                connect(Socket, &QTcpSocket::disconnected, Socket, &QObject::deleteLater);
            }
        });
    }
    quint16 Port() const { return FServer.serverPort(); }
    // The default path is the one the tests look for in the request line.
    QString Url(const char* Path = "/mesurioprover.txt") const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(Port()).arg(QLatin1String(Path));
    }

    // Every request head received, in arrival order, across all connections; tests count these to
    // see how many requests or redirect hops the check made.
    QList<QByteArray> Requests;

private:
    std::function<QByteArray(const QByteArray&)> FAnswer;
    QHash<QTcpSocket*, QByteArray> FBuffers;
    QTcpServer FServer;  // last: its connections go before the state their handlers use
};

// A server that answers every request with Head, then sends Piece after Piece until the client
// hangs up, a bound of bytes is reached, or (with a Gap) a piece every Gap milliseconds: an
// endless header, an endless body, a slow drip. It keeps at most a few pieces queued, so its own
// memory stays small.
class TStreamServer : public QObject {
public:
    // A GapMs of 0 sends as fast as the client reads; a positive GapMs sends one Piece per tick of
    // a timer.
    TStreamServer(QByteArray Head, QByteArray Piece, int GapMs = 0)
        : FHead(std::move(Head)), FPiece(std::move(Piece)), FGapMs(GapMs)
    {
        EXPECT_TRUE(FServer.listen(QHostAddress::LocalHost));
        connect(&FServer, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* Socket = FServer.nextPendingConnection()) {
                connect(Socket, &QTcpSocket::disconnected, Socket, &QObject::deleteLater);
                connect(Socket, &QTcpSocket::readyRead, Socket, [this, Socket] {
                    // Each connection is answered once, starting when a read contains the end of a
                    // request head. The "answering" property makes later reads on that socket do
                    // nothing.
                    if (Socket->property("answering").toBool() || !Socket->readAll().contains("\r\n\r\n")) return;
                    Socket->setProperty("answering", true);
                    Socket->write(FHead);
                    if (FGapMs > 0) {
                        // The timer is a child of the socket, so it stops and is deleted along
                        // with the socket.
                        auto* Drip = new QTimer(Socket);
                        connect(Drip, &QTimer::timeout, Socket, [this, Socket] { Send(Socket); });
                        Drip->start(FGapMs);
                    } else {
                        // Without a gap, each bytesWritten refills the queue as it drains, so the
                        // sending rate follows how fast the client reads.
                        connect(Socket, &QTcpSocket::bytesWritten, Socket, [this, Socket] { Send(Socket); });
                        Send(Socket);
                    }
                });
            }
        });
    }
    QString Url() const { return QStringLiteral("http://127.0.0.1:%1/mesurioprover.txt").arg(FServer.serverPort()); }
    // Bytes queued across all connections, including the warm-up check; the test bounds it and
    // prints it when the memory check fails.
    qint64 Sent = 0;

private:
    // Sends while the socket is connected, the total is under Bound and fewer than four pieces
    // wait in the queue. With 16 KiB pieces, writing stops once 64 KiB are pending and starts
    // again on the next bytesWritten; in drip mode it sends one piece per call.
    void Send(QTcpSocket* Socket)
    {
        constexpr qint64 Bound = 512LL * 1024 * 1024;
        while (Socket->state() == QAbstractSocket::ConnectedState && Sent < Bound &&
               Socket->bytesToWrite() < 4 * FPiece.size()) {
            Socket->write(FPiece);
            Sent += FPiece.size();
            if (FGapMs > 0) break;
        }
    }
    QByteArray FHead, FPiece;
    int FGapMs;
    QTcpServer FServer;
};

// The peak memory of this process from now on: Reset() starts a new peak, Growth() is the peak's
// rise over the memory in use at the reset, in bytes.
struct TPeakMemory {
    // Reads one "Name  value kB" line of /proc/self/status and returns the value in bytes. For
    // "VmRSS:   20480 kB" this gives 20480 * 1024. It returns -1 if the file cannot be opened or
    // has no such line.
    static qint64 Field(const char* Name)
    {
        QFile Status(QStringLiteral("/proc/self/status"));
        if (!Status.open(QIODevice::ReadOnly)) return -1;
        for (const QByteArray& Line : Status.readAll().split('\n'))
            if (Line.startsWith(Name)) return Line.mid(qstrlen(Name)).trimmed().split(' ').first().toLongLong() * 1024;
        return -1;
    }
    void Reset()
    {
        QFile Clear(QStringLiteral("/proc/self/clear_refs"));
        // If clear_refs cannot be opened, the peak is not reset, and Growth then measures from an
        // earlier peak.
        if (Clear.open(QIODevice::WriteOnly)) Clear.write("5");
        Start = Field("VmRSS:");
    }
    // Peak resident size minus resident size at Reset.
    qint64 Growth() const { return Field("VmHWM:") - Start; }
    qint64 Start = 0;
};

// Builds a complete response with a Content-Length. For example, Http(200, "9.0.6") gives
// "HTTP/1.1 200 X\r\nContent-Type: text/plain\r\nContent-Length: 5\r\n\r\n9.0.6". Each header in
// Extra must end with its own "\r\n".
QByteArray Http(int Status, const QByteArray& Body, const QByteArray& Extra = {})
{
    return "HTTP/1.1 " + QByteArray::number(Status) +
           " X\r\nContent-Type: text/plain\r\nContent-Length: " + QByteArray::number(Body.size()) + "\r\n" + Extra +
           "\r\n" + Body;
}

// Collects everything the program writes through Qt's message handler.
QStringList* Output = nullptr;
// While the handler is installed and Output is null, messages are dropped instead of stored.
void Collect(QtMsgType, const QMessageLogContext&, const QString& Text)
{
    if (Output) *Output << Text;
}

class UpdateCheckTest : public PrefFixture {
protected:
    // Every test runs with a 1500 ms timeout and restores the update settings afterwards, so
    // Address and TimeoutMs changes never carry over to the next test.
    void SetUp() override
    {
        PrefFixture::SetUp();
        Saved = UpdateSettings();
        UpdateSettings().TimeoutMs = 1500;
    }
    void TearDown() override
    {
        PrefFixture::TearDown();
        // Restored after the base teardown, so nothing run by that teardown sees the test's
        // address.
        UpdateSettings() = Saved;
    }

    // Opens the updates window, presses "Check Website" and waits for the verdict.
    TPrefUpdatesForm& CheckNow()
    {
        // The button is pressed with Space on the focused button, as a keyboard user would. The
        // check must report Running right after the key press, and the button stays disabled until
        // the result arrives, within 10 seconds at most.
        auto& W = OpenSetup<TPrefUpdatesForm>(mnPrefUpdates);
        W.CheckWebsiteBtn()->setFocus();
        Press(*Form, Qt::Key_Space);
        EXPECT_TRUE(W.Check()->Running());
        EXPECT_FALSE(W.CheckWebsiteBtn()->isEnabled());
        EXPECT_TRUE(QTest::qWaitFor([&] { return !W.Check()->Running(); }, 10000));
        EXPECT_TRUE(W.CheckWebsiteBtn()->isEnabled());
        return W;
    }
    // The file the check keeps a good answer under, inside the settings folder.
    QString VersionFile() const { return DM->SettingsFolder() + QStringLiteral("mesurioprover.txt"); }

    TUpdateSettings Saved;
};

// Parts are compared as numbers, not text, so 10 beats 9. Missing parts count as zero, so "9.0"
// equals "9.0.0". A longer version with an extra nonzero part is newer.
TEST(UpdateVersionTest, VersionsCompareNumberByNumber)
{
    struct Case {
        const char *A, *B;
        int Order;
    };
    for (const Case& C :
         {Case{"9.0.10", "9.0.9", 1}, Case{"9.0.6", "9.0.6", 0}, Case{"9.0", "9.0.0", 0}, Case{"9.1", "9.0.99", 1},
          Case{"10.0", "9.9.9", 1}, Case{"9.0.5", "9.0.6", -1}, Case{"9.0.6.1", "9.0.6", 1}}) {
        SCOPED_TRACE(std::string(C.A) + " vs " + C.B);
        EXPECT_EQ(CompareVersions(QString::fromLatin1(C.A), QString::fromLatin1(C.B)), C.Order);
        // Swapping the arguments must flip the sign, so each case checks both orders.
        EXPECT_EQ(CompareVersions(QString::fromLatin1(C.B), QString::fromLatin1(C.A)), -C.Order);
    }
    struct Text {
        QByteArray In;
        const char* Version;
    };
    // Leading and trailing blanks and a leading "v" are accepted, and only the first line counts.
    // Markup, a suffix on the number, empty text and five parts all give an empty version.
    for (const Text& T : {Text{"9.0.7", "9.0.7"}, Text{"  v9.0.10 \r\nnotes\n", "9.0.10"},
                          Text{"\xEF\xBB\xBF"
                               "10",
                               "10"},
                          Text{"<html>9.0.7</html>", ""}, Text{"9.0.7beta", ""}, Text{"", ""}, Text{"1.2.3.4.5", ""}}) {
        SCOPED_TRACE(T.In.toStdString());
        EXPECT_EQ(VersionFromText(T.In), QString::fromLatin1(T.Version));
    }
}

TEST_F(UpdateCheckTest, AnswersOfTheSite)
{
    // The expected statuses and verdicts are relative to this program version.
    ASSERT_EQ(AppVersion, "9.0.6");
    struct Case {
        const char* Name;
        QByteArray Response;  // empty: the server never answers
        TUpdateStatus Status;
        const char* Site;
        const char* Verdict;
    };
    // Each case gets a fresh server. The response is fixed per case, and the server ignores the
    // request.
    const Case Cases[] = {
        {"newer", Http(200, "9.0.10\n"), usNewer, "9.0.10", "A newer version (9.0.10) is available on the website."},
        {"equal", Http(200, "9.0.6"), usSame, "9.0.6", "You have the latest version."},
        {"older", Http(200, "9.0.5"), usOlder, "9.0.5", "Your version is newer than the website's (9.0.5)."},
        {"404", Http(404, "not here"), usBadAnswer, "", "The website answered with error 404."},
        {"garbage", Http(200, "<html><body>Welcome</body></html>"), usBadAnswer, "",
         "The website's answer is not a version number."},
        {"oversized", Http(200, QByteArray(100 * 1024, '9')), usBadAnswer, "",
         "The website's answer is too large to be a version."},
        {"oversized without a length", "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + QByteArray(100 * 1024, '9'),
         usBadAnswer, "", "The website's answer is too large to be a version."},
        {"never answers", QByteArray(), usTimeout, "", "The website did not answer within 2 seconds."},
    };
    Start();
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        // Removing the file and resetting LastUpdate lets each case show on its own whether the
        // check kept the file and recorded the date.
        QFile::remove(VersionFile());
        Preferences().LastUpdate = QDate(1899, 12, 30);
        TTestServer Server([&](const QByteArray&) { return C.Response; });
        UpdateSettings().Address = QUrl(Server.Url());
        auto& W = CheckNow();
        EXPECT_EQ(W.Check()->Result().Status, C.Status);
        EXPECT_EQ(W.VersionCheckLbl()->text(), C.Verdict);
        EXPECT_EQ(W.WebSiteVersion()->text(), C.Site);
        // One request only: the check makes no retry after a failure or after a good answer.
        ASSERT_EQ(Server.Requests.size(), 1);
        const QByteArray& Head = Server.Requests.first();
        EXPECT_TRUE(Head.startsWith("GET /mesurioprover.txt HTTP/1.1\r\n"));
        EXPECT_TRUE(Head.contains("\r\nReferer: Mesurio Pro Update"));
        EXPECT_TRUE(Head.contains("\r\nUser-Agent: Mozilla/4.0 (compatible; MSIE 5.01; Windows NT 5.0)"));
        // Newer, same and older answers all count as success; only success moves LastUpdate to
        // today.
        const bool Success = W.Check()->Result().Succeeded();
        EXPECT_EQ(Preferences().LastUpdate, Success ? QDate::currentDate() : QDate(1899, 12, 30));
        // A good answer is kept under its fixed name; a bad one is not.
        EXPECT_EQ(QFileInfo::exists(VersionFile()), Success);
    }
}

TEST_F(UpdateCheckTest, HostileAnswersEndWithTheirOwnMessageInBoundedMemory)
{
    struct Case {
        const char* Name;
        QByteArray Head, Piece;
        int GapMs;
        const char* Verdict;
    };
    // The first two cases never finish the header, the third never finishes a body with no length,
    // and the fourth promises 1000 bytes but sends one byte every 100 ms.
    const Case Cases[] = {
        {"endless header", "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\n",
         "X-Padding: " + QByteArray(1000, 'a') + "\r\n", 0, "The website's answer was too large."},
        {"endless header line", "HTTP/1.1 200 OK\r\nX-Padding: ", QByteArray(16 * 1024, 'a'), 0,
         "The website's answer was too large."},
        {"endless body", "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n", QByteArray(16 * 1024, '9'), 0,
         "The website's answer is too large to be a version."},
        {"slow drip", "HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\n", "9", 100,
         "The website's answer did not arrive completely within 2 seconds."},
    };
    Start();
    // The first check opens the window and loads the network and TLS libraries, which is not
    // memory the check holds: one check runs before any is measured.
    {
        // This warm-up check is not measured.
        TStreamServer Server(Cases[0].Head, Cases[0].Piece, Cases[0].GapMs);
        UpdateSettings().Address = QUrl(Server.Url());
        CheckNow();
    }
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        TStreamServer Server(C.Head, C.Piece, C.GapMs);
        UpdateSettings().Address = QUrl(Server.Url());
        // The peak is reset after the server exists and before the check, so only what the check
        // itself allocates is counted.
        TPeakMemory Memory;
        Memory.Reset();
        auto& W = CheckNow();
        EXPECT_EQ(W.VersionCheckLbl()->text(), C.Verdict);
        // Only the drip case ends by timeout; the endless cases end by size.
        EXPECT_EQ(W.Check()->Result().Status, C.GapMs ? usTimeout : usBadAnswer);
#ifndef __SANITIZE_ADDRESS__
        // AddressSanitizer keeps freed memory in quarantine and adds its shadow, so the process's
        // peak says nothing there of what the check holds; the plain build checks it.
        EXPECT_LT(Memory.Growth(), 10 * 1024 * 1024) << Server.Sent;
#endif
        // Reading stopped at the bound: the server could not push the answer on for long.
        if (!C.GapMs) {
            // A client that stopped reading at its own limit keeps the server's queue full, so
            // Send stops and the count stays small.
            EXPECT_LT(Server.Sent, 64 * 1024 * 1024);
        }
        // No hostile answer leaves a version file behind.
        EXPECT_FALSE(QFileInfo::exists(VersionFile()));
    }
}

TEST_F(UpdateCheckTest, NothingListening)
{
    // The server closes when this scope ends, which frees a port that nothing listens on;
    // connecting there is refused.
    quint16 Port = 0;
    {
        QTcpServer Closed;
        ASSERT_TRUE(Closed.listen(QHostAddress::LocalHost));
        Port = Closed.serverPort();
    }
    UpdateSettings().Address = QUrl(QStringLiteral("http://127.0.0.1:%1/mesurioprover.txt").arg(Port));
    auto& W = CheckNow();
    // A refused connection is a network failure, not a bad answer, and no website version is
    // shown.
    EXPECT_EQ(W.Check()->Result().Status, usNoNetwork);
    EXPECT_EQ(W.VersionCheckLbl()->text(), "The website refused the connection.");
    EXPECT_TRUE(W.WebSiteVersion()->text().isEmpty());
}

TEST_F(UpdateCheckTest, TheWindowStaysResponsiveWhileTheServerStalls)
{
    // This server takes the request and never replies, so the check stays running until its
    // timeout.
    TTestServer Server([](const QByteArray&) { return QByteArray(); });
    UpdateSettings().Address = QUrl(Server.Url());
    auto& W = OpenSetup<TPrefUpdatesForm>(mnPrefUpdates);
    // A click starts the check without waiting; the label shows progress at once.
    W.CheckWebsiteBtn()->click();
    ASSERT_TRUE(W.Check()->Running());
    EXPECT_EQ(W.VersionCheckLbl()->text(), "Checking the website...");
    // Keys reach the window while the check waits: Alt+F acts, a second check does not start.
    QSignalSpy Factory(W.FactoryBtn(), &QAbstractButton::clicked);
    Press(*Form, Qt::Key_F, Qt::AltModifier);
    EXPECT_EQ(Factory.count(), 1);
    // Start refuses a second check while one is running.
    EXPECT_FALSE(W.Check()->Start(Preferences(), DM->SettingsFolder()));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !W.Check()->Running(); }, 10000));
    EXPECT_EQ(W.Check()->Result().Status, usTimeout);
}

TEST_F(UpdateCheckTest, ProxyGetsTheRequestAndTheCredentialsButNothingShowsThePassword)
{
    const QString Password = QStringLiteral("s3cr3t-Pr0xy-Pw");
    // The credentials the proxy demands are Basic with base64 of "user:password".
    const QByteArray Expected = "Basic " + QByteArray("jane:" + Password.toUtf8()).toBase64();
    // Without the right header the proxy answers 407, so the client must retry with credentials,
    // which may come on the same connection.
    TTestServer Proxy([&](const QByteArray& Head) {
        if (!Head.contains("\r\nProxy-Authorization: " + Expected))
            return Http(407, "", "Proxy-Authenticate: Basic realm=\"test proxy\"\r\n");
        return Http(200, "9.1.0");
    });
    // A host only the proxy can answer: the reserved .invalid domain never resolves.
    UpdateSettings().Address = QUrl(QStringLiteral("http://update.mesurio.invalid/mesurioprover.txt"));

    QStringList Messages;
    Output = &Messages;
    // The handler is installed before the window opens and removed after the check, so messages
    // from both are collected.
    const QtMessageHandler Old = qInstallMessageHandler(Collect);
    auto& W = OpenSetup<TPrefUpdatesForm>(mnPrefUpdates);
    W.UseBrowserCB()->setChecked(false);
    W.UseProxyCB()->setChecked(true);
    // Each field is selected, then typed over key by key, then left with Tab, the way a user
    // enters values.
    for (auto [Field, Text] : {std::pair{static_cast<QLineEdit*>(W.ProxyName()), QStringLiteral("127.0.0.1")},
                               std::pair{static_cast<QLineEdit*>(W.ProxyPort()), QString::number(Proxy.Port())},
                               std::pair{static_cast<QLineEdit*>(W.ProxyUser()), QStringLiteral("jane")},
                               std::pair{static_cast<QLineEdit*>(W.ProxyPassword()), Password}}) {
        Field->setFocus();
        Field->selectAll();
        QTest::keyClicks(Field, Text);
        QTest::keyClick(Field, Qt::Key_Tab);
    }
    W.CheckWebsiteBtn()->setFocus();
    Press(*Form, Qt::Key_Space);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !W.Check()->Running(); }, 10000));
    qInstallMessageHandler(Old);
    Output = nullptr;

    EXPECT_EQ(W.Check()->Result().Status, usNewer) << W.VersionCheckLbl()->text().toStdString();
    EXPECT_EQ(W.WebSiteVersion()->text(), "9.1.0");
    ASSERT_FALSE(Proxy.Requests.isEmpty());
    // Through a proxy, the request line carries the absolute address of the target host.
    EXPECT_TRUE(Proxy.Requests.last().startsWith("GET http://update.mesurio.invalid/mesurioprover.txt HTTP/1.1"));
    EXPECT_TRUE(Proxy.Requests.last().contains("\r\nProxy-Authorization: " + Expected));

    // Nowhere in the window (texts, shown texts, tool tips) and nowhere in the program's output.
    for (QWidget* Widget : Form->findChildren<QWidget*>()) {
        QStringList Texts{Widget->toolTip(), Widget->windowTitle()};
        if (auto* E = qobject_cast<QLineEdit*>(Widget)) Texts << E->displayText();
        if (auto* L = qobject_cast<QLabel*>(Widget)) Texts << L->text();
        for (const QString& T : Texts) EXPECT_FALSE(T.contains(Password)) << Widget->objectName().toStdString();
    }
    for (const QString& M : Messages) EXPECT_FALSE(M.contains(Password));
    // The password field shows one '*' per character.
    EXPECT_EQ(W.ProxyPassword()->displayText(), QString(Password.size(), QLatin1Char('*')));
}

TEST_F(UpdateCheckTest, WrongProxyPasswordIsReportedWithoutIt)
{
    // This proxy rejects every request, so no password is ever accepted.
    TTestServer Proxy(
        [](const QByteArray&) { return Http(407, "", "Proxy-Authenticate: Basic realm=\"test proxy\"\r\n"); });
    UpdateSettings().Address = QUrl(QStringLiteral("http://update.mesurio.invalid/mesurioprover.txt"));
    TPreferences& P = Preferences();
    // Preferences are set directly here, without typing into the window.
    P.BrowserDefault = false;
    P.UseProxy = true;
    P.ProxyName = QStringLiteral("127.0.0.1");
    P.ProxyPort = Proxy.Port();
    P.ProxyUser = QStringLiteral("jane");
    P.ProxyPassword = QStringLiteral("wrong-one");
    auto& W = CheckNow();
    // An authentication refusal counts as a network failure, with its own message that does not
    // show the password.
    EXPECT_EQ(W.Check()->Result().Status, usNoNetwork);
    EXPECT_EQ(W.VersionCheckLbl()->text(), "The proxy server did not accept the user name and password.");
}

TEST_F(UpdateCheckTest, SystemProxyFromTheEnvironmentWithBrowserDefault)
{
    TTestServer Proxy([](const QByteArray&) { return Http(200, "9.0.6"); });
    UpdateSettings().Address = QUrl(QStringLiteral("http://update.mesurio.invalid/mesurioprover.txt"));
    // The old value is kept; a null value means the variable was unset, so it is removed again
    // instead of being set to empty.
    const QByteArray Old = qgetenv("http_proxy");
    qputenv("http_proxy", QStringLiteral("http://127.0.0.1:%1").arg(Proxy.Port()).toLatin1());
    // With BrowserDefault, the check uses the system proxy, which is taken here from http_proxy.
    Preferences().BrowserDefault = true;
    auto& W = CheckNow();
    // The environment is restored before the assertions, so a failing assertion cannot leave the
    // proxy set for later tests.
    if (Old.isNull())
        qunsetenv("http_proxy");
    else
        qputenv("http_proxy", Old);
    EXPECT_EQ(W.Check()->Result().Status, usSame) << W.VersionCheckLbl()->text().toStdString();
    // Exactly one request reached the proxy.
    ASSERT_EQ(Proxy.Requests.size(), 1);
}

TEST(UpdateRedirectTest, OnlyToTheSameHostAndNeverDownToHttp)
{
    const QUrl Site("https://mesurio.example/mesurioprover.txt");
    // The host is compared without case. A move down from https to http, to another host, or to
    // another scheme is refused.
    EXPECT_TRUE(RedirectAllowed(Site, QUrl("https://mesurio.example/new/mesurioprover.txt")));
    EXPECT_TRUE(RedirectAllowed(Site, QUrl("https://MESURIO.example/v.txt")));
    EXPECT_FALSE(RedirectAllowed(Site, QUrl("http://mesurio.example/mesurioprover.txt")));
    EXPECT_FALSE(RedirectAllowed(Site, QUrl("https://elsewhere.example/mesurioprover.txt")));
    EXPECT_FALSE(RedirectAllowed(Site, QUrl("ftp://mesurio.example/mesurioprover.txt")));
    // A plain address (a test server's) may move on its host, and up to https.
    const QUrl Plain("http://127.0.0.1:8080/mesurioprover.txt");
    EXPECT_TRUE(RedirectAllowed(Plain, QUrl("http://127.0.0.1:8080/moved.txt")));
    // From plain http, a move to https on the same host is allowed, even to another port.
    EXPECT_TRUE(RedirectAllowed(Plain, QUrl("https://127.0.0.1/moved.txt")));
}

TEST_F(UpdateCheckTest, RedirectionsOnTheSameHostAreFollowedAFewHops)
{
    // Port is captured by reference and set after each server starts, so the answers read the
    // current server's port when they run.
    quint16 Port = 0;
    struct Case {
        const char* Name;
        std::function<QByteArray(const QByteArray&)> Answer;
        TUpdateStatus Status;
        const char* Verdict;
    };
    // Builds a 301 with an absolute Location header.
    auto Moved = [](const QString& To) { return Http(301, "", ("Location: " + To + "\r\n").toUtf8()); };
    const Case Cases[] = {
        {"moved on the host",
         [&](const QByteArray& Head) {
             return Head.startsWith("GET /mesurioprover.txt ")
                        ? Moved(QStringLiteral("http://127.0.0.1:%1/v2/mesurioprover.txt").arg(Port))
                        : Http(200, "9.0.10");
         },
         usNewer, "A newer version (9.0.10) is available on the website."},
        {"moved to another host",
         [&](const QByteArray&) { return Moved(QStringLiteral("http://localhost:%1/x.txt").arg(Port)); }, usBadAnswer,
         "The website sent the request elsewhere."},
        {"moved as many times as are followed",
         [&](const QByteArray& Head) {
             // Request 0 moves to /hop1, /hop1 moves to /hop2, and so on, until
             // /hopMaxUpdateRedirects matches no hop and gets the 200. That is exactly
             // MaxUpdateRedirects moves and one final request.
             for (int Hop = 0; Hop < MaxUpdateRedirects; ++Hop)
                 if (Head.startsWith(Hop == 0 ? QByteArray("GET /mesurioprover.txt ")
                                              : "GET /hop" + QByteArray::number(Hop) + " "))
                     return Moved(QStringLiteral("http://127.0.0.1:%1/hop%2").arg(Port).arg(Hop + 1));
             return Http(200, "9.0.6");
         },
         usSame, "You have the latest version."},
        {"moved round in a circle",
         [&](const QByteArray&) { return Http(302, "", "Location: /mesurioprover.txt\r\n"); }, usBadAnswer,
         "The website sent the request elsewhere."},
    };
    Start();
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        TTestServer Server(C.Answer);
        Port = Server.Port();
        UpdateSettings().Address = QUrl(Server.Url());
        auto& W = CheckNow();
        EXPECT_EQ(W.Check()->Result().Status, C.Status);
        EXPECT_EQ(W.VersionCheckLbl()->text(), C.Verdict);
        // No case makes more than one request per allowed hop plus the first request.
        EXPECT_LE(Server.Requests.size(), MaxUpdateRedirects + 1);
    }
}

TEST_F(UpdateCheckTest, ProxyRefusingTheSecureConnectionSaysSo)
{
    TTestServer Proxy([](const QByteArray&) { return Http(403, "no"); });
    // An https address through a proxy makes the client ask for a tunnel with CONNECT to port 443
    // first; the 403 refuses that tunnel.
    UpdateSettings().Address = QUrl(QStringLiteral("https://update.mesurio.invalid/mesurioprover.txt"));
    TPreferences& P = Preferences();
    P.BrowserDefault = false;
    P.UseProxy = true;
    P.ProxyName = QStringLiteral("127.0.0.1");
    P.ProxyPort = Proxy.Port();
    auto& W = CheckNow();
    EXPECT_EQ(W.Check()->Result().Status, usNoNetwork);
    EXPECT_EQ(W.VersionCheckLbl()->text(), "The proxy server refused the connection to the website.");
    ASSERT_FALSE(Proxy.Requests.isEmpty());
    EXPECT_TRUE(Proxy.Requests.first().startsWith("CONNECT update.mesurio.invalid:443"));
}

TEST_F(UpdateCheckTest, WeeklyCheckAtStartUpNeverOpensABox)
{
    struct Due {
        bool On;
        QDate Last;
        bool Expected;
    };
    const QDate Today(2026, 12, 13);
    // A check that is switched off is never due. A last check 6 days ago is not due, and 7 days
    // ago is due. A last check dated after today is also due.
    for (const Due& D :
         {Due{false, QDate(1899, 12, 30), false}, Due{true, QDate(1899, 12, 30), true},
          Due{true, Today.addDays(-6), false}, Due{true, Today.addDays(-7), true}, Due{true, Today.addDays(3), true}}) {
        TPreferences P;
        P.UpdateCheck = D.On;
        P.LastUpdate = D.Last;
        EXPECT_EQ(WeeklyCheckDue(P, Today), D.Expected) << D.On << D.Last.toString().toStdString();
    }

    TTestServer Server([](const QByteArray&) { return Http(200, "9.2"); });
    UpdateSettings().Address = QUrl(Server.Url());
    // The settings file's last update is long past, so the check is due at start-up.
    WriteSettings("[Defaults]\nUpdate Check=1\nLast Update=20240131\n");
    Start();
    EXPECT_EQ(Preferences().LastUpdate, QDate(2024, 1, 31));
    bool BoxSeen = false;
    // Polls every 10 ms for a modal window; a single sighting at any point fails the test.
    QTimer Watch;
    QObject::connect(&Watch, &QTimer::timeout, [&] { BoxSeen = BoxSeen || QApplication::activeModalWidget(); });
    Watch.start(10);
    TUpdateCheck* Check = StartWeeklyUpdateCheck(*Form, DM->SettingsFolder());
    ASSERT_NE(Check, nullptr);
    // The check is finished once it records today as the last update.
    EXPECT_TRUE(QTest::qWaitFor([&] { return Preferences().LastUpdate == QDate::currentDate(); }, 10000));
    EXPECT_FALSE(BoxSeen);
    // The form keeps the check that started at start-up, so other parts can read its result.
    EXPECT_EQ(WeeklyUpdateCheck(*Form), Check);
    EXPECT_EQ(Check->Result().Status, usNewer);
    // Item 3 of the setup list shows an icon and tool tip for the newer version.
    EXPECT_FALSE(Form->SetupPL()->item(3)->icon().isNull());
    EXPECT_EQ(Form->SetupPL()->item(3)->toolTip(), "A newer version (9.2) is available.");
    // The updates window shows what the weekly check found.
    auto& W = OpenSetup<TPrefUpdatesForm>(mnPrefUpdates);
    EXPECT_EQ(W.WebSiteVersion()->text(), "9.2");
    EXPECT_EQ(W.VersionCheckLbl()->text(), "A newer version (9.2) is available on the website.");
    // Checked this week: no second check.
    EXPECT_EQ(StartWeeklyUpdateCheck(*Form, DM->SettingsFolder()), nullptr);
    // The second call made no request.
    EXPECT_EQ(Server.Requests.size(), 1);
}

}  // namespace
