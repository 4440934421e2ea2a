#include "Update.Check.h"

#include "base/General.AppInfo.h"
#include "base/General.Preferences.h"
#include "base/Module.Host.h"

#include <QAuthenticator>
#include <QDir>
#include <QNetworkProxy>
#include <QNetworkProxyFactory>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSslSocket>
#include <QTimer>

#include <algorithm>

namespace {

const QString WeeklyCheckName = QStringLiteral("WeeklyUpdateCheck");

QNetworkProxy ProxyFor(const TPreferences& P, const QUrl& Address)
{
    if (P.BrowserDefault) {
        // The desktop's proxy: the http_proxy family of variables (and the desktop's settings
        // where Qt reads them).
        const QList<QNetworkProxy> System = QNetworkProxyFactory::systemProxyForQuery(QNetworkProxyQuery(Address));
        return System.isEmpty() ? QNetworkProxy(QNetworkProxy::NoProxy) : System.first();
    }
    if (P.UseProxy && !P.ProxyName.trimmed().isEmpty())
        return QNetworkProxy(QNetworkProxy::HttpProxy, P.ProxyName.trimmed(),
                             quint16(std::clamp(P.ProxyPort, 0, 65535)), P.ProxyUser, P.ProxyPassword);
    return QNetworkProxy(QNetworkProxy::NoProxy);
}

// The verdict on a redirection that was not followed (too many hops, another host, down to http).
QString RedirectVerdict() { return QStringLiteral("The website sent the request elsewhere."); }

// What went wrong when no usable answer arrived, in the user's words. Built from our own texts
// only: nothing of the request or the proxy settings (its password least of all) goes into it.
std::pair<TUpdateStatus, QString> FailureOf(QAbstractSocket::SocketError Error, bool ViaProxy)
{
    using E = QAbstractSocket::SocketError;
    if (Error == E::ProxyAuthenticationRequiredError)
        return {usNoNetwork, QStringLiteral("The proxy server did not accept the user name and password.")};
    switch (Error) {
        case E::ProxyConnectionRefusedError:
        case E::ProxyConnectionClosedError:
        case E::ProxyNotFoundError:
        case E::ProxyConnectionTimeoutError:
            return {usNoNetwork, QStringLiteral("The proxy server could not be reached.")};
        default:
            break;
    }
    if (ViaProxy) {
        // Through a proxy this computer never looks up or reaches the website itself: the
        // proxy's refusal to open a secure connection (its answer to CONNECT) comes as one of
        // these, and it is the proxy that refused.
        switch (Error) {
            case E::HostNotFoundError:
            case E::ConnectionRefusedError:
            case E::RemoteHostClosedError:
            case E::SocketAccessError:
            case E::ProxyProtocolError:
            case E::UnknownSocketError:
                return {usNoNetwork, QStringLiteral("The proxy server refused the connection to the website.")};
            default:
                break;
        }
    }
    switch (Error) {
        case E::ConnectionRefusedError:
            return {usNoNetwork, QStringLiteral("The website refused the connection.")};
        case E::HostNotFoundError:
            return {usNoNetwork, QStringLiteral("The website was not found: is this computer online?")};
        case E::RemoteHostClosedError:
            return {usNoNetwork, QStringLiteral("The website closed the connection.")};
        case E::NetworkError:
        case E::TemporaryError:
            return {usNoNetwork, QStringLiteral("There is no network connection.")};
        case E::SslHandshakeFailedError:
        case E::SslInternalError:
        case E::SslInvalidUserDataError:
            return {usNoNetwork, QStringLiteral("A secure connection to the website could not be made.")};
        default:
            return {usNoNetwork, QStringLiteral("The website could not be reached.")};
    }
}

// The value of header field Name in a header block (its lines after the status line), or null.
QByteArray FieldOf(const QList<QByteArray>& Lines, const QByteArray& Name)
{
    for (const QByteArray& Line : Lines) {
        const qsizetype Colon = Line.indexOf(':');
        if (Colon > 0 && Line.left(Colon).trimmed().compare(Name, Qt::CaseInsensitive) == 0)
            return Line.mid(Colon + 1).trimmed();
    }
    return {};
}

// Writes the answer under its fixed name in one step: a reader sees the old file or the new one.
void KeepAnswer(const QString& Folder, const QByteArray& Body)
{
    if (Folder.isEmpty()) return;
    const QString Path = QDir(Folder).filePath(UpdateSettings().FileName);
    QSaveFile File(Path);
    if (!File.open(QIODevice::WriteOnly)) return;
    File.write(Body);
    if (File.commit()) QFile::setPermissions(Path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

}  // namespace

bool RedirectAllowed(const QUrl& Address, const QUrl& Target)
{
    if (!Target.isValid() || Target.host().compare(Address.host(), Qt::CaseInsensitive) != 0) return false;
    const QString Scheme = Target.scheme().toLower();
    return Scheme == QStringLiteral("https") || Scheme == Address.scheme().toLower();
}

TUpdateSettings& UpdateSettings()
{
    static TUpdateSettings Settings;
    return Settings;
}

int CompareVersions(const QString& A, const QString& B)
{
    const QStringList PA = A.split(QLatin1Char('.'));
    const QStringList PB = B.split(QLatin1Char('.'));
    for (qsizetype I = 0; I < std::max(PA.size(), PB.size()); ++I) {
        const qulonglong NA = I < PA.size() ? PA[I].toULongLong() : 0;
        const qulonglong NB = I < PB.size() ? PB[I].toULongLong() : 0;
        if (NA != NB) return NA < NB ? -1 : 1;
    }
    return 0;
}

QString VersionFromText(const QByteArray& Text)
{
    static const QRegularExpression Version(QStringLiteral("^[vV]?(\\d{1,9}(?:\\.\\d{1,9}){0,3})$"));
    QString First = QString::fromUtf8(Text);
    if (First.startsWith(QChar(0xFEFF))) First.remove(0, 1);
    First = First.section(QLatin1Char('\n'), 0, 0).trimmed();
    const QRegularExpressionMatch Match = Version.match(First);
    return Match.hasMatch() ? Match.captured(1) : QString();
}

TUpdateCheck::TUpdateCheck(QObject* Parent) : QObject(Parent)
{
    FTimer = new QTimer(this);
    FTimer->setSingleShot(true);
    connect(FTimer, &QTimer::timeout, this, &TUpdateCheck::TimedOut);
}

TUpdateCheck::~TUpdateCheck()
{
    if (FSocket) {
        FSocket->disconnect(this);
        FSocket->abort();
    }
}

bool TUpdateCheck::Start(const TPreferences& P, const QString& DownloadFolder)
{
    if (Running()) return false;
    const TUpdateSettings& S = UpdateSettings();
    FFolder = DownloadFolder;
    FTimedOut = false;
    FProxyCredentialsSent = false;
    FRedirects = 0;
    FProxy = ProxyFor(P, S.Address);
    FViaProxy = FProxy.type() != QNetworkProxy::NoProxy && FProxy.type() != QNetworkProxy::DefaultProxy;
    Get(S.Address);
    // One time limit for the whole check, redirections included.
    FTimer->start(S.TimeoutMs);
    return true;
}

void TUpdateCheck::Get(const QUrl& Address)
{
    const TUpdateSettings& S = UpdateSettings();
    FAddress = Address;
    FIn.clear();
    FBody.clear();
    FPhase = phHead;
    FHttpStatus = 0;
    FLocation.clear();
    FProxyChallenge.clear();
    FLength = -1;
    FChunked = false;
    FChunkLeft = -1;
    FHeadTooLarge = false;
    FTooLarge = false;
    FAnswered = false;

    const bool Secure = Address.scheme().compare(QStringLiteral("https"), Qt::CaseInsensitive) == 0;
    // A plain request through an HTTP proxy goes to the proxy, naming the whole address; a secure
    // one goes through the proxy's tunnel (CONNECT), which the socket opens itself.
    const bool ToProxy = !Secure && FProxy.type() == QNetworkProxy::HttpProxy;
    QByteArray Host = Address.host(QUrl::FullyEncoded).toUtf8();
    if (Address.port() > 0) Host += ':' + QByteArray::number(Address.port());
    const QByteArray Target =
        ToProxy ? Address.toEncoded(QUrl::RemoveFragment | QUrl::RemoveUserInfo)
                : Address.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority | QUrl::RemoveFragment);
    QByteArray Request = "GET " + (Target.isEmpty() ? QByteArray("/") : Target) + " HTTP/1.1\r\nHost: " + Host +
                         "\r\nUser-Agent: " + S.UserAgent.toUtf8() + "\r\nReferer: " + S.Referrer.toUtf8() +
                         "\r\nAccept: */*\r\nCache-Control: no-cache\r\nConnection: close\r\n";
    if (ToProxy && FProxyCredentialsSent)
        Request +=
            "Proxy-Authorization: Basic " + (FProxy.user() + ':' + FProxy.password()).toUtf8().toBase64() + "\r\n";
    Request += "\r\n";

    FSocket = new QSslSocket(this);
    // The socket holds no more than one bound's worth: the rest waits in the system until read.
    FSocket->setReadBufferSize(S.MaxBytes);
    FSocket->setProxy(ToProxy || !FViaProxy ? QNetworkProxy(QNetworkProxy::NoProxy) : FProxy);
    connect(FSocket, &QSslSocket::readyRead, this, [this] {
        ReadSome();
        if (FPhase == phDone || FTooLarge || FHeadTooLarge) HopFinished(QAbstractSocket::UnknownSocketError);
    });
    connect(FSocket, &QAbstractSocket::errorOccurred, this, &TUpdateCheck::HopFinished);
    connect(FSocket, &QSslSocket::proxyAuthenticationRequired, this, [this](const QNetworkProxy&, QAuthenticator* A) {
        // The tunnel's proxy asks once for the credentials; a second time means they were wrong.
        if (FProxyCredentialsSent || FProxy.user().isEmpty()) return;
        FProxyCredentialsSent = true;
        A->setUser(FProxy.user());
        A->setPassword(FProxy.password());
    });
    if (Secure) {
        connect(FSocket, &QSslSocket::encrypted, this, [this, Request] { FSocket->write(Request); });
        FSocket->connectToHostEncrypted(Address.host(), quint16(Address.port(443)));
    } else {
        connect(FSocket, &QSslSocket::connected, this, [this, Request] { FSocket->write(Request); });
        if (ToProxy)
            FSocket->connectToHost(FProxy.hostName(), FProxy.port());
        else
            FSocket->connectToHost(Address.host(), quint16(Address.port(80)));
    }
}

void TUpdateCheck::ReadSome()
{
    const qint64 Bound = UpdateSettings().MaxBytes;
    while (FSocket && FPhase != phDone && !FTooLarge && !FHeadTooLarge) {
        // Never more than a bound's worth waits unread: past it the answer is too large anyway.
        const qint64 Room = Bound + 1 - FIn.size();
        if (Room <= 0 || FSocket->bytesAvailable() <= 0) break;
        FIn += FSocket->read(Room);
        FAnswered = true;
        if (FPhase == phHead && !ReadHead()) {
            FHeadTooLarge = FIn.size() > Bound;
            continue;
        }
        if (FPhase == phBody && ReadBody()) FPhase = phDone;
    }
}

bool TUpdateCheck::ReadHead()
{
    qsizetype End = FIn.indexOf("\r\n\r\n");
    qsizetype Skip = 4;
    if (const qsizetype Bare = FIn.indexOf("\n\n"); Bare >= 0 && (End < 0 || Bare < End)) {
        End = Bare;
        Skip = 2;
    }
    if (End < 0) return false;
    QList<QByteArray> Lines = FIn.left(End).split('\n');
    FIn.remove(0, End + Skip);
    for (QByteArray& Line : Lines) Line = Line.trimmed();
    const QList<QByteArray> Status = Lines.value(0).split(' ');
    if (!Status.value(0).startsWith("HTTP/1.")) {
        FHttpStatus = -1;  // not HTTP at all
        FPhase = phDone;
        return true;
    }
    FHttpStatus = Status.value(1).toInt();
    Lines.removeFirst();
    // An interim answer (100 Continue) is followed by the real one.
    if (FHttpStatus >= 100 && FHttpStatus < 200) return ReadHead();
    FLocation = FieldOf(Lines, "Location");
    FProxyChallenge = FieldOf(Lines, "Proxy-Authenticate");
    FChunked = FieldOf(Lines, "Transfer-Encoding").toLower().contains("chunked");
    bool Known = false;
    const qint64 Length = FieldOf(Lines, "Content-Length").toLongLong(&Known);
    FLength = !FChunked && Known && Length >= 0 ? Length : -1;
    // A declared size over the limit ends the check before any of the body is read.
    if (FLength > UpdateSettings().MaxBytes) FTooLarge = true;
    FPhase = FLength == 0 ? phDone : phBody;
    return true;
}

bool TUpdateCheck::ReadBody()
{
    const qint64 Bound = UpdateSettings().MaxBytes;
    auto Take = [&](qint64 N) {
        FBody += FIn.left(N);
        FIn.remove(0, N);
        if (FBody.size() > Bound) FTooLarge = true;
    };
    if (!FChunked) {
        Take(FLength < 0 ? FIn.size() : std::min<qint64>(FIn.size(), FLength - FBody.size()));
        return FLength >= 0 && FBody.size() >= FLength;
    }
    // Chunks: a size line in hexadecimal, the data, a line end; a size of 0 ends the body.
    while (!FTooLarge) {
        if (FChunkLeft == -2) {
            const qsizetype Eol = FIn.indexOf('\n');
            if (Eol < 0) return false;
            FIn.remove(0, Eol + 1);
            FChunkLeft = -1;
        }
        if (FChunkLeft == -1) {
            const qsizetype Eol = FIn.indexOf('\n');
            if (Eol < 0) {
                FTooLarge = FIn.size() > Bound;
                return false;
            }
            bool Ok = false;
            const qint64 Size = FIn.left(Eol).split(';').first().trimmed().toLongLong(&Ok, 16);
            FIn.remove(0, Eol + 1);
            if (!Ok || Size < 0) {
                FHttpStatus = -1;  // not HTTP after all
                return true;
            }
            if (Size == 0) return true;  // the last chunk; trailing fields are not needed
            FChunkLeft = Size;
        }
        const qint64 N = std::min<qint64>(FIn.size(), FChunkLeft);
        Take(N);
        FChunkLeft -= N;
        if (FChunkLeft > 0) return false;
        FChunkLeft = -2;
    }
    return true;
}

void TUpdateCheck::TimedOut()
{
    if (!FSocket) return;
    FTimedOut = true;
    HopFinished(QAbstractSocket::SocketTimeoutError);
}

void TUpdateCheck::HopFinished(QAbstractSocket::SocketError Error)
{
    QSslSocket* Socket = FSocket;
    if (!Socket) return;
    // What arrived before the connection ended is read first; without a declared length (or
    // chunks) the connection's end is the body's.
    if (!FTimedOut) ReadSome();
    if (Error == QAbstractSocket::RemoteHostClosedError && FPhase == phBody && FLength < 0 && !FChunked)
        FPhase = phDone;
    FSocket = nullptr;
    Socket->disconnect(this);
    Socket->abort();
    Socket->deleteLater();

    const bool Complete = FPhase == phDone && !FTimedOut && !FTooLarge && !FHeadTooLarge;
    if (Complete && FHttpStatus == 407 && FViaProxy && !FProxyCredentialsSent && !FProxy.user().isEmpty() &&
        FProxyChallenge.trimmed().toLower().startsWith("basic")) {
        // The proxy asks for the credentials: they go to it on a second request, and only then.
        FProxyCredentialsSent = true;
        return Get(FAddress);
    }
    // A site that moved its file on the same host is followed a few hops, never elsewhere and
    // never down from https to http; a redirection not followed is no answer of the site's.
    if (Complete && FHttpStatus >= 300 && FHttpStatus < 400) {
        const QUrl Target = QUrl::fromEncoded(FLocation);
        const QUrl Next = FAddress.resolved(Target);
        if (FLocation.isEmpty() || ++FRedirects > MaxUpdateRedirects || !RedirectAllowed(FAddress, Next)) {
            FTimer->stop();
            return Finish(usBadAnswer, RedirectVerdict());
        }
        return Get(Next);
    }
    FTimer->stop();

    const int Seconds = std::max(1, (UpdateSettings().TimeoutMs + 999) / 1000);
    if (FTimedOut)
        return Finish(usTimeout,
                      FAnswered ? tr("The website's answer did not arrive completely within %1 seconds.").arg(Seconds)
                                : QStringLiteral("The website did not answer within %1 seconds.").arg(Seconds));
    if (FHeadTooLarge) return Finish(usBadAnswer, tr("The website's answer was too large."));
    if (FTooLarge) return Finish(usBadAnswer, QStringLiteral("The website's answer is too large to be a version."));
    if (FPhase == phDone && FHttpStatus < 0)
        return Finish(usBadAnswer, QStringLiteral("The website's answer is not a version number."));
    if (!Complete) {
        const auto [Status, Verdict] = FailureOf(Error, FViaProxy);
        return Finish(Status, Verdict);
    }
    if (FHttpStatus == 407)
        return Finish(usNoNetwork, QStringLiteral("The proxy server did not accept the user name and password."));
    if (FHttpStatus >= 300)
        return Finish(usBadAnswer, QStringLiteral("The website answered with error %1.").arg(FHttpStatus));
    const QString Site = VersionFromText(FBody);
    if (Site.isEmpty()) return Finish(usBadAnswer, QStringLiteral("The website's answer is not a version number."));
    KeepAnswer(FFolder, FBody);
    const int Order = CompareVersions(Site, AppVersion);
    if (Order > 0)
        Finish(usNewer, QStringLiteral("A newer version (%1) is available on the website.").arg(Site), Site);
    else if (Order == 0)
        Finish(usSame, QStringLiteral("You have the latest version."), Site);
    else
        Finish(usOlder, QStringLiteral("Your version is newer than the website's (%1).").arg(Site), Site);
}

void TUpdateCheck::Finish(TUpdateStatus Status, const QString& Verdict, const QString& SiteVersion)
{
    FResult = {Status, SiteVersion, Verdict};
    if (FResult.Succeeded()) Preferences().LastUpdate = QDate::currentDate();
    emit Finished(FResult);
}

bool WeeklyCheckDue(const TPreferences& P, const QDate& Today)
{
    if (!P.UpdateCheck) return false;
    // A date in the future (a clock set back) would stop the checks for good: it counts as due.
    const qint64 Days = P.LastUpdate.isValid() ? P.LastUpdate.daysTo(Today) : 7;
    return Days >= 7 || Days < 0;
}

TUpdateCheck* StartWeeklyUpdateCheck(TModuleHost& Host, const QString& DownloadFolder)
{
    if (!WeeklyCheckDue(Preferences(), QDate::currentDate())) return nullptr;
    if (WeeklyUpdateCheck(Host)) return nullptr;  // once a run
    auto* Check = new TUpdateCheck(Host.HostObject());
    Check->setObjectName(WeeklyCheckName);
    // No box: the updates window shows the verdict, and a newer version marks its item.
    QObject::connect(Check, &TUpdateCheck::Finished, Host.HostObject(), [&Host](const TUpdateResult& R) {
        if (R.Status == usNewer) Host.MarkUpdates(R.SiteVersion);
    });
    if (!Check->Start(Preferences(), DownloadFolder)) {
        delete Check;
        return nullptr;
    }
    return Check;
}

TUpdateCheck* WeeklyUpdateCheck(TModuleHost& Host)
{
    return Host.HostObject()->findChild<TUpdateCheck*>(WeeklyCheckName, Qt::FindDirectChildrenOnly);
}
