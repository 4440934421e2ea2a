#include "General.OpenRequest.h"

#include "base/General.DM.h"

#include "Qel.Conversion.Components.h"
#include "Qel.Conversion.h"
#include "Qel.Conversion.Query.h"
#include "Qel.Conversion.Resolver.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct TKindName {
    TOpenRequest::TKind Kind;
    const char* Name;  // the option and the protocol's word
};
constexpr TKindName KindNames[] = {
    {TOpenRequest::orConvert, "convert"},
    {TOpenRequest::orFind, "find"},
    {TOpenRequest::orUnit, "unit"},
};

// How long the running program gives a start to send its line.
constexpr int ReadTimeoutMs = 3000;

}  // namespace

// --- The request --------------------------------------------------------------------------------

QByteArray TOpenRequest::Encode() const
{
    for (const TKindName& K : KindNames)
        if (K.Kind == Kind) {
            // A line break in the text would end the line early: it is a blank here, as in a field.
            QString T = Text;
            T.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
            return QByteArray(K.Name) + '\t' + T.toUtf8() + '\n';
        }
    return {};
}

TOpenRequest TOpenRequest::Decode(const QByteArray& Line)
{
    const qsizetype Tab = Line.indexOf('\t');
    if (Tab < 0 || Line.size() > MostBytes || Line.contains('\n')) return {};
    const QByteArray Word = Line.left(Tab);
    for (const TKindName& K : KindNames)
        if (Word == K.Name) {
            TOpenRequest R;
            R.Kind = K.Kind;
            R.Text = QString::fromUtf8(Line.mid(Tab + 1));
            return R;
        }
    return {};
}

void AddOpenOptions(QCommandLineParser& Parser)
{
    Parser.addOption({QStringLiteral("convert"),
                      QStringLiteral("Open on a conversion typed as one line (\"5 ft to m\")."),
                      QStringLiteral("conversion")});
    Parser.addOption({QStringLiteral("find"), QStringLiteral("Open the finder with a text typed (\"psi\")."),
                      QStringLiteral("text")});
    Parser.addOption({QStringLiteral("unit"),
                      QStringLiteral("Open on a unit: the measurement's and the unit's numbers (\"28:5\")."),
                      QStringLiteral("measurement:unit")});
}

TOpenRequest OpenRequestFromOptions(const QCommandLineParser& Parser, QString& Error)
{
    Error.clear();
    TOpenRequest R;
    for (const TKindName& K : KindNames) {
        const QString Name = QString::fromLatin1(K.Name);
        if (!Parser.isSet(Name)) continue;
        if (!R.IsEmpty()) {
            Error = QStringLiteral("--convert, --find and --unit cannot be given together");
            return {};
        }
        R.Kind = K.Kind;
        R.Text = Parser.value(Name);
    }
    if (R.Kind == TOpenRequest::orUnit) {
        const QStringList Parts = R.Text.split(QLatin1Char(':'));
        bool MOk = false, UOk = false;
        if (Parts.size() == 2) {
            Parts[0].toInt(&MOk);
            Parts[1].toInt(&UOk);
        }
        if (!MOk || !UOk) {
            Error = QStringLiteral("--unit takes the measurement's and the unit's numbers, as 28:5");
            return {};
        }
    }
    return R;
}

TFinderChoice ChoiceForRequest(TGeneralDM& DM, const TOpenRequest& Request)
{
    TFinderChoice C;
    if (Request.Kind == TOpenRequest::orConvert) {
        const TQelQueryReader Reader(*DM.Converter(), *DM.Resolver(), *DM.QelCalculator());
        const TQelConversionQuery Q = Reader.Read(Request.Text);
        if (!Q.Ok) return C;
        C.Kind = TFinderChoice::fkConversion;
        C.Measurement = Q.Measurement;
        C.From = Q.From;
        C.To = Q.To;
        C.ValueText = Q.ValueText;
    } else if (Request.Kind == TOpenRequest::orUnit) {
        const QStringList Parts = Request.Text.split(QLatin1Char(':'));
        if (Parts.size() != 2) return C;
        const int M = Parts[0].toInt(), U = Parts[1].toInt();
        if (M < 0 || M >= QelMeasurementCount) return C;
        const TQelTableConversion* Obj = DM.Converter()->ConversionClass(TQelMeasurement(M));
        if (!Obj || U < 0 || U >= Obj->GetNoUnits()) return C;
        C.Kind = TFinderChoice::fkFromUnit;
        C.Measurement = TQelMeasurement(M);
        C.Unit = U;
    }
    return C;
}

// --- One window ---------------------------------------------------------------------------------

TSingleInstance::TSingleInstance(QObject* Parent) : QObject(Parent) {}

TSingleInstance::~TSingleInstance() = default;

bool TSingleInstance::PrivateFolder(const QString& Folder)
{
    // lstat, not stat: a link to a folder of the user's own may be swapped for another by
    // whoever owns the link's folder.
    struct stat Info;
    const QByteArray Path = QFile::encodeName(Folder);
    return !Folder.isEmpty() && ::lstat(Path.constData(), &Info) == 0 && S_ISDIR(Info.st_mode) &&
           Info.st_uid == ::geteuid() && (Info.st_mode & 077) == 0;
}

QString TSingleInstance::RuntimeFolder()
{
    const QString Runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!Runtime.isEmpty()) return PrivateFolder(Runtime) ? Runtime : QString();
    // Without the session's folder (a bare X session, su, some containers, a D-Bus activation):
    // a folder of the user's own in the temporary folder, made private when it is made. One that
    // is already there is used only when it is still the user's alone; it is never repaired, as
    // someone else may have made it to catch the requests.
    const QString Own = QDir(QDir::tempPath()).filePath(QStringLiteral(MESURIO_APP_ID "-%1").arg(::geteuid()));
    const QByteArray Path = QFile::encodeName(Own);
    if (::mkdir(Path.constData(), 0700) != 0 && errno != EEXIST) return {};
    return PrivateFolder(Own) ? Own : QString();
}

QString TSingleInstance::ServerName()
{
    const QString Folder = RuntimeFolder();
    if (Folder.isEmpty()) return {};
    return QDir(Folder).filePath(QStringLiteral(MESURIO_APP_ID ".socket"));
}

bool TSingleInstance::HandOver(const TOpenRequest& Request, int TimeoutMs)
{
    const QString Name = ServerName();
    if (Name.isEmpty() || Request.IsEmpty()) return false;
    QLocalSocket Socket;
    Socket.connectToServer(Name);
    if (!Socket.waitForConnected(TimeoutMs)) return false;
    Socket.write(Request.Encode());
    if (!Socket.waitForBytesWritten(TimeoutMs)) return false;
    // The running program says it took the request once it has read it.
    QByteArray Reply;
    while (!Reply.contains('\n') && Reply.size() < 16) {
        if (!Socket.waitForReadyRead(TimeoutMs)) return false;
        Reply += Socket.readAll();
    }
    return Reply.startsWith("ok\n");
}

bool TSingleInstance::Listen()
{
    const QString Name = ServerName();
    if (Name.isEmpty() || IsListening()) return false;
    {
        // A program that answers owns the socket; a socket file nobody answers on is left over
        // from a program that ended without removing it.
        QLocalSocket Probe;
        Probe.connectToServer(Name);
        if (Probe.waitForConnected(500)) return false;
    }
    QLocalServer::removeServer(Name);
    FServer = new QLocalServer(this);
    FServer->setSocketOptions(QLocalServer::UserAccessOption);
    if (!FServer->listen(Name)) {
        delete FServer;
        FServer = nullptr;
        return false;
    }
    connect(FServer, &QLocalServer::newConnection, this, &TSingleInstance::Accept);
    return true;
}

bool TSingleInstance::IsListening() const { return FServer && FServer->isListening(); }

void TSingleInstance::Accept()
{
    while (QLocalSocket* Socket = FServer->nextPendingConnection()) {
        connect(Socket, &QLocalSocket::disconnected, Socket, &QObject::deleteLater);
        // A start that never sends its line is not waited for.
        QTimer::singleShot(ReadTimeoutMs, Socket, [Socket] { Socket->abort(); });
        connect(Socket, &QLocalSocket::readyRead, this, [this, Socket] {
            if (!Socket->canReadLine()) {
                if (Socket->bytesAvailable() > TOpenRequest::MostBytes) Socket->abort();
                return;
            }
            QByteArray Line = Socket->readLine(TOpenRequest::MostBytes + 2);
            if (!Line.endsWith('\n')) {
                Socket->abort();
                return;
            }
            Line.chop(1);
            const TOpenRequest Request = TOpenRequest::Decode(Line);
            Socket->write(Request.IsEmpty() ? "no\n" : "ok\n");
            Socket->disconnectFromServer();
            if (!Request.IsEmpty()) emit Requested(Request);
        });
    }
}
