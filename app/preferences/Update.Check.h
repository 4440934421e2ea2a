#pragma once
// The update check: fetches the version text of the maker's web site, keeps it as
// "mesurioprover.txt" in the settings folder, compares it with this program's version and says
// what it found. It runs in the background of the GUI thread (the network is asynchronous), so
// no window waits for it; every outcome, a server that never answers included, ends in one
// result within the time limit.

#include <QAbstractSocket>
#include <QDate>
#include <QNetworkProxy>
#include <QObject>
#include <QString>
#include <QUrl>

class QSslSocket;
class QTimer;
class TModuleHost;
struct TPreferences;

// The settings of the check that are the program's, not the user's.
struct TUpdateSettings {
    // Where the version text is; changed only by tests and by a build for another site.
    QUrl Address = QUrl(QStringLiteral("https://mesurio.example/mesurioprover.txt"));
    // The whole check, from the request to the last byte.
    int TimeoutMs = 15000;
    // A version text is a few bytes: a larger answer is not one. The bound holds for the header
    // block and the body each, so a hostile answer costs at most a few times this in memory.
    qint64 MaxBytes = 64 * 1024;
    QString FileName = QStringLiteral("mesurioprover.txt");
    QString Referrer = QStringLiteral("Mesurio Pro Update");
    QString UserAgent = QStringLiteral("Mozilla/4.0 (compatible; MSIE 5.01; Windows NT 5.0)");
};
TUpdateSettings& UpdateSettings();

enum TUpdateStatus {
    usNone,       // no check has finished yet
    usNewer,      // the site has a newer version
    usSame,       // this is the site's version
    usOlder,      // this program is newer than the site's version
    usNoNetwork,  // no connection: no network, unknown host, refused, proxy failure
    usBadAnswer,  // an HTTP error, an oversized answer, or a text that is no version
    usTimeout,    // no complete answer within the time limit, none at all or one sent too slowly
};

struct TUpdateResult {
    TUpdateStatus Status = usNone;
    QString SiteVersion;  // the site's version when one was read
    QString Verdict;      // what the window shows

    bool Succeeded() const { return Status == usNewer || Status == usSame || Status == usOlder; }
};

// Whether the check follows the website's redirection from Address to Target: only to the same
// host, and never from https down to plain http (a test server's http address may go to http).
bool RedirectAllowed(const QUrl& Address, const QUrl& Target);
// The most redirections one check follows.
constexpr int MaxUpdateRedirects = 3;

// Compares dotted versions number by number ("9.0.10" is newer than "9.0.9"; a missing part
// counts as 0): negative, zero or positive as A is older than, the same as or newer than B.
int CompareVersions(const QString& A, const QString& B);
// The version in a version text: its first line, blanks and a leading "v" removed, one to four
// whole numbers separated by dots; empty when the text holds no version.
QString VersionFromText(const QByteArray& Text);

// One check at a time. Proxy: the system's (the http_proxy family of variables) with "Browser
// Default", the given one with its user and password with "Use Proxy", else none. The password
// goes to the proxy only, and only when it asks for it; it is never part of a result.
//
// The check speaks HTTP/1.1 over a socket of its own rather than through Qt's network access: that
// reads a header block of any length into memory, and a hostile site could send one without end.
// Here every byte is counted: the socket buffers at most MaxBytes, the header block and the body
// are each cut off at MaxBytes, and the check ends there.
class TUpdateCheck : public QObject {
    Q_OBJECT
public:
    explicit TUpdateCheck(QObject* Parent = nullptr);
    ~TUpdateCheck() override;

    // Starts a check with the given proxy values, keeping the answer in DownloadFolder; false
    // (and nothing happens) while one is running.
    bool Start(const TPreferences& P, const QString& DownloadFolder);
    bool Running() const { return FSocket != nullptr; }
    const TUpdateResult& Result() const { return FResult; }

signals:
    void Finished(const TUpdateResult& Result);

private:
    // Requests Address on a new connection; every hop of a redirection is a request of its own,
    // and so is the second try with the proxy's credentials.
    void Get(const QUrl& Address);
    void ReadSome();
    // Reads the status line and the header fields once the block is complete; false until then.
    bool ReadHead();
    // Moves what arrived of the body into FBody; true once the body is complete.
    bool ReadBody();
    // The connection ended (Error) or the answer is complete (no error): what the hop came to.
    void HopFinished(QAbstractSocket::SocketError Error);
    void TimedOut();
    void Finish(TUpdateStatus Status, const QString& Verdict, const QString& SiteVersion = QString());

    QSslSocket* FSocket = nullptr;
    QTimer* FTimer = nullptr;
    QNetworkProxy FProxy;
    QUrl FAddress;     // this hop's
    QByteArray FIn;    // received and not yet read: at most the header block's bound
    QByteArray FBody;  // the body so far, at most MaxBytes
    QString FFolder;
    enum TPhase { phHead, phBody, phDone } FPhase = phHead;
    int FHttpStatus = 0;
    QByteArray FLocation;
    QByteArray FProxyChallenge;  // the proxy's Proxy-Authenticate field
    qint64 FLength = -1;         // the declared body length; -1 when the connection's end ends it
    bool FChunked = false;
    qint64 FChunkLeft = -1;  // bytes left of the current chunk; -1 while its size line is due
    bool FHeadTooLarge = false;
    bool FTooLarge = false;
    bool FTimedOut = false;
    bool FAnswered = false;  // some of the answer arrived in this check
    bool FProxyCredentialsSent = false;
    int FRedirects = 0;  // redirections followed in this check
    // Whether the request goes through a proxy: a connection refused then is the proxy's doing.
    bool FViaProxy = false;
    TUpdateResult FResult;
};

// At start-up, after the main window is shown: when "Update Check" is on and "Last Update" is a
// week old or more (or in the future), checks in the background. It never opens a box: the
// updates window shows the result, and a newer version marks the Setup list's "Updates" item
// through the host. Returns the check when one was started; it stays, with its result, with the
// host's object.
TUpdateCheck* StartWeeklyUpdateCheck(TModuleHost& Host, const QString& DownloadFolder);
// The weekly check of this run, if one was started.
TUpdateCheck* WeeklyUpdateCheck(TModuleHost& Host);
// Whether the weekly check is due on Today.
bool WeeklyCheckDue(const TPreferences& P, const QDate& Today);
