#include "Update.Check.h"

#include "base/General.AppInfo.h"
#include "base/General.Preferences.h"
#include "base/Module.Host.h"

#include <QDir>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QSaveFile>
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
std::pair<TUpdateStatus, QString> FailureOf(QNetworkReply::NetworkError Error, int HttpStatus, bool ViaProxy)
{
    // The proxy's refusal comes as an HTTP status too; it is the proxy's, not the site's.
    if (Error == QNetworkReply::ProxyAuthenticationRequiredError)
        return {usNoNetwork, QStringLiteral("The proxy server did not accept the user name and password.")};
    if (HttpStatus >= 300) return {usBadAnswer, QStringLiteral("The website answered with error %1.").arg(HttpStatus)};
    if (ViaProxy && HttpStatus == 0) {
        // Through a proxy this computer never looks up or reaches the website itself: a secure
        // connection the proxy would not open (its answer to CONNECT) is reported as one of
        // these, and it is the proxy that refused.
        switch (Error) {
            case QNetworkReply::HostNotFoundError:
            case QNetworkReply::ConnectionRefusedError:
            case QNetworkReply::RemoteHostClosedError:
            case QNetworkReply::ContentAccessDenied:
            case QNetworkReply::ProxyConnectionClosedError:
            case QNetworkReply::ProtocolFailure:
            case QNetworkReply::UnknownProxyError:
            case QNetworkReply::UnknownNetworkError:
                return {usNoNetwork, QStringLiteral("The proxy server refused the connection to the website.")};
            default:
                break;
        }
    }
    switch (Error) {
        case QNetworkReply::ConnectionRefusedError:
            return {usNoNetwork, QStringLiteral("The website refused the connection.")};
        case QNetworkReply::HostNotFoundError:
            return {usNoNetwork, QStringLiteral("The website was not found: is this computer online?")};
        case QNetworkReply::RemoteHostClosedError:
            return {usNoNetwork, QStringLiteral("The website closed the connection.")};
        case QNetworkReply::NetworkSessionFailedError:
        case QNetworkReply::TemporaryNetworkFailureError:
        case QNetworkReply::BackgroundRequestNotAllowedError:
            return {usNoNetwork, QStringLiteral("There is no network connection.")};
        case QNetworkReply::ProxyConnectionRefusedError:
        case QNetworkReply::ProxyConnectionClosedError:
        case QNetworkReply::ProxyNotFoundError:
        case QNetworkReply::ProxyTimeoutError:
            return {usNoNetwork, QStringLiteral("The proxy server could not be reached.")};
        case QNetworkReply::SslHandshakeFailedError:
            return {usNoNetwork, QStringLiteral("A secure connection to the website could not be made.")};
        default:
            return {usNoNetwork, QStringLiteral("The website could not be reached.")};
    }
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
    if (FReply) {
        FReply->disconnect(this);
        FReply->abort();
    }
}

bool TUpdateCheck::Start(const TPreferences& P, const QString& DownloadFolder)
{
    if (Running()) return false;
    const TUpdateSettings& S = UpdateSettings();
    FFolder = DownloadFolder;
    FBody.clear();
    FTooLarge = false;
    FTimedOut = false;
    FRedirects = 0;
    // A fresh manager per check: no connection or credentials of an earlier check are reused.
    if (FManager) FManager->deleteLater();
    FManager = new QNetworkAccessManager(this);
    const QNetworkProxy Proxy = ProxyFor(P, S.Address);
    FViaProxy = Proxy.type() != QNetworkProxy::NoProxy && Proxy.type() != QNetworkProxy::DefaultProxy;
    FManager->setProxy(Proxy);
    Get(S.Address);
    // One time limit for the whole check, redirections included.
    FTimer->start(S.TimeoutMs);
    return true;
}

void TUpdateCheck::Get(const QUrl& Address)
{
    const TUpdateSettings& S = UpdateSettings();
    FBody.clear();
    QNetworkRequest Request(Address);
    Request.setHeader(QNetworkRequest::UserAgentHeader, S.UserAgent);
    Request.setRawHeader("Referer", S.Referrer.toUtf8());
    Request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    // Redirections are followed here, one request per hop (ReplyFinished), not by the manager:
    // its own following lost count of a site that redirects to the same address again and
    // again, and ended with an empty answer instead of an error.
    Request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    FReply = FManager->get(Request);
    connect(FReply, &QNetworkReply::readyRead, this, &TUpdateCheck::ReadSome);
    connect(FReply, &QNetworkReply::metaDataChanged, this, [this] {
        // A declared size over the limit ends the check before anything is read.
        if (FReply && FReply->header(QNetworkRequest::ContentLengthHeader).toLongLong() > UpdateSettings().MaxBytes) {
            FTooLarge = true;
            FReply->abort();
        }
    });
    connect(FReply, &QNetworkReply::finished, this, &TUpdateCheck::ReplyFinished);
}

void TUpdateCheck::ReadSome()
{
    if (!FReply || FTooLarge) return;
    FBody += FReply->read(UpdateSettings().MaxBytes + 1 - FBody.size());
    if (FBody.size() > UpdateSettings().MaxBytes) {
        FTooLarge = true;
        FReply->abort();  // finishes the reply, and so the check
    }
}

void TUpdateCheck::TimedOut()
{
    if (!FReply) return;
    FTimedOut = true;
    FReply->abort();
}

void TUpdateCheck::ReplyFinished()
{
    QNetworkReply* Reply = FReply;
    if (!Reply) return;
    if (!FTooLarge && !FTimedOut) ReadSome();
    const QNetworkReply::NetworkError Error = Reply->error();
    const int HttpStatus = Reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QUrl From = Reply->url();
    const QUrl Target = Reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
    FReply = nullptr;
    Reply->disconnect(this);
    Reply->deleteLater();

    // A site that moved its file on the same host is followed a few hops, never elsewhere and
    // never down from https to http; a redirection not followed is no answer of the site's.
    if (!FTooLarge && !FTimedOut && Error == QNetworkReply::NoError && HttpStatus >= 300 && HttpStatus < 400) {
        const QUrl Next = From.resolved(Target);
        if (Target.isEmpty() || ++FRedirects > MaxUpdateRedirects || !RedirectAllowed(From, Next)) {
            FTimer->stop();
            return Finish(usBadAnswer, RedirectVerdict());
        }
        return Get(Next);
    }
    FTimer->stop();

    if (FTimedOut)
        return Finish(usTimeout, QStringLiteral("The website did not answer within %1 seconds.")
                                     .arg(std::max(1, (UpdateSettings().TimeoutMs + 999) / 1000)));
    if (FTooLarge) return Finish(usBadAnswer, QStringLiteral("The website's answer is too large to be a version."));
    if (Error != QNetworkReply::NoError) {
        const auto [Status, Verdict] = FailureOf(Error, HttpStatus, FViaProxy);
        return Finish(Status, Verdict);
    }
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
