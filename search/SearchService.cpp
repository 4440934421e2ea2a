/*
 * The service's bus side: it turns the matcher's results into the replies of GNOME Shell's search
 * provider and of a KRunner runner, and turns their choices into copying an answer or starting the
 * desktop program. Both adaptors forward each call to the one TSearchService, which first restarts
 * a single-shot idle timer, so the process quits once no call has come for the idle time. Results
 * leave only as identifiers. Each later call (metas, activate, run) resolves its identifier again
 * through the matcher, and one the matcher does not recognise gives nothing.
 */
#include "SearchService.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingCallWatcher>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <cstdio>

const QString TSearchService::ServiceName = QStringLiteral(MESURIO_SEARCH_SERVICE);
const QString TSearchService::ObjectPath = QStringLiteral(MESURIO_SEARCH_PATH);
const QString TSearchService::CopyAction = QStringLiteral("copy");

namespace {

const QString IconName = QStringLiteral(MESURIO_APP_ID);
const QString ProgramName = QStringLiteral("mesurio-pro");

// KRunner's match types.
constexpr int ExactMatch = 100;
constexpr int PossibleMatch = 30;

constexpr int MostMetas = 32;

}  // namespace

// Writes the fields in the order of the a(sssida{sv}) signature; the reader below must read them
// in this same order, or a match decodes into the wrong fields.
QDBusArgument& operator<<(QDBusArgument& Arg, const TRunnerMatch& M)
{
    Arg.beginStructure();
    Arg << M.Id << M.Text << M.IconName << M.Type << M.Relevance << M.Properties;
    Arg.endStructure();
    return Arg;
}

const QDBusArgument& operator>>(const QDBusArgument& Arg, TRunnerMatch& M)
{
    Arg.beginStructure();
    Arg >> M.Id >> M.Text >> M.IconName >> M.Type >> M.Relevance >> M.Properties;
    Arg.endStructure();
    return Arg;
}

// Same rule for actions: the three strings in a(sss) order, mirrored by the reader.
QDBusArgument& operator<<(QDBusArgument& Arg, const TRunnerAction& A)
{
    Arg.beginStructure();
    Arg << A.Id << A.Text << A.IconName;
    Arg.endStructure();
    return Arg;
}

const QDBusArgument& operator>>(const QDBusArgument& Arg, TRunnerAction& A)
{
    Arg.beginStructure();
    Arg >> A.Id >> A.Text >> A.IconName;
    Arg.endStructure();
    return Arg;
}

// --- The service --------------------------------------------------------------------------------

TSearchService::TSearchService(int IdleMs, QObject* Parent) : QObject(Parent)
{
    // The custom reply types must be known to QtDBus before any call arrives, or their replies
    // cannot be marshalled onto the bus.
    qDBusRegisterMetaType<TRunnerMatch>();
    qDBusRegisterMetaType<TRunnerMatches>();
    qDBusRegisterMetaType<TRunnerAction>();
    qDBusRegisterMetaType<TRunnerActions>();
    qDBusRegisterMetaType<TResultMetas>();
    // Both adaptors are children of this object and export their slots on whatever path this
    // object is registered at, so one registration serves both interfaces.
    new TShellSearchAdaptor(this);
    new TRunnerAdaptor(this);
    FIdle.setSingleShot(true);
    FIdle.setInterval(IdleMs);
    // Started here as well as on each call, so a service the bus started but that never receives a
    // call still ends after IdleMs.
    connect(&FIdle, &QTimer::timeout, QCoreApplication::instance(), &QCoreApplication::quit);
    FIdle.start();
}

TSearchService::~TSearchService() = default;

bool TSearchService::Register(QDBusConnection& Bus)
{
    // The object first: a call the bus queued while starting us finds it as soon as we own the name.
    if (!Bus.registerObject(ObjectPath, this)) {
        std::fprintf(stderr, "mesurio-search: cannot put the search object on the session bus\n");
        return false;
    }
    if (!Bus.registerService(ServiceName)) {
        std::fprintf(stderr, "mesurio-search: the name %s is taken on the session bus: %s\n",
                     qUtf8Printable(ServiceName), qUtf8Printable(Bus.lastError().message()));
        return false;
    }
    return true;
}

// Calling start on a running QTimer restarts it, so each call pushes the quit back by a full idle
// interval.
void TSearchService::Touch() { FIdle.start(); }

QStringList TSearchService::Results(const QStringList& Terms)
{
    Touch();
    QStringList Ids;
    // GNOME Shell gets identifiers only and asks for their names and descriptions later through
    // Metas, where each identifier is resolved again.
    for (const TSearchResult& R : FMatcher.Match(Terms)) Ids << R.Id;
    return Ids;
}

TResultMetas TSearchService::Metas(const QStringList& Ids)
{
    Touch();
    TResultMetas Metas;
    // The desktop asks for the few results it shows; a longer list is not from it.
    for (const QString& Id : Ids.mid(0, MostMetas)) {
        const auto R = FMatcher.Result(Id);
        if (!R) continue;
        QVariantMap Meta;
        Meta.insert(QStringLiteral("id"), R->Id);
        Meta.insert(QStringLiteral("name"), R->Name);
        Meta.insert(QStringLiteral("description"), R->Description);
        Meta.insert(QStringLiteral("gicon"), IconName);
        // GNOME Shell puts this on the clipboard when the result is chosen.
        if (R->Conversion) Meta.insert(QStringLiteral("clipboardText"), R->Answer);
        Metas << Meta;
    }
    return Metas;
}

void TSearchService::Activate(const QString& Id)
{
    Touch();
    if (const auto R = FMatcher.Result(Id)) OpenProgram(R->ProgramArguments);
}

void TSearchService::LaunchSearch(const QStringList& Terms)
{
    Touch();
    OpenProgram(TSearchMatcher::FinderArguments(Terms));
}

TRunnerMatches TSearchService::RunnerMatches(const QString& Query)
{
    Touch();
    TRunnerMatches Matches;
    for (const TSearchResult& R : FMatcher.Match(Query)) {
        TRunnerMatch M;
        M.Id = R.Id;
        M.Text = R.Name;
        M.IconName = IconName;
        // A conversion is an exact match (100) and anything else a possible one (30); the
        // matcher's relevance then orders results within each type.
        M.Type = R.Conversion ? ExactMatch : PossibleMatch;
        M.Relevance = R.Relevance;
        M.Properties.insert(QStringLiteral("subtext"), R.Description);
        M.Properties.insert(QStringLiteral("category"), QStringLiteral("Unit conversion"));
        // A unit has nothing worth copying; a conversion its answer.
        M.Properties.insert(QStringLiteral("actions"), R.Conversion ? QStringList{CopyAction} : QStringList{});
        Matches << M;
    }
    return Matches;
}

TRunnerActions TSearchService::RunnerActions()
{
    Touch();
    // KRunner fetches this list separately; a match offers the copy action by listing its id in
    // the "actions" property.
    return {{CopyAction, QStringLiteral("Copy the answer"), QStringLiteral("edit-copy")}};
}

void TSearchService::RunnerRun(const QString& MatchId, const QString& ActionId)
{
    Touch();
    const auto R = FMatcher.Result(MatchId);
    if (!R) return;
    // Copy works only for a conversion, even when the copy id is sent for a unit. An empty action
    // id opens the program. Any other combination does nothing.
    if (ActionId == CopyAction && R->Conversion)
        Copy(*R);
    else if (ActionId.isEmpty())
        OpenProgram(R->ProgramArguments);
}

void TSearchService::Copy(const TSearchResult& Result)
{
    // The service has no window and so no clipboard of its own: Plasma's clipboard manager takes
    // the text. Where it is not running, the desktop program opens on the conversion instead, with
    // the answer on show.
    QDBusMessage Call = QDBusMessage::createMethodCall(QStringLiteral("org.kde.klipper"), QStringLiteral("/klipper"),
                                                       QStringLiteral("org.kde.klipper.klipper"),
                                                       QStringLiteral("setClipboardContents"));
    Call << Result.Answer;
    // Asynchronous, so the service does not wait on the clipboard manager. The watcher is a child
    // of this object and is deleted once the call finishes.
    auto* Watcher = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(Call), this);
    // The options are captured by value, because Result may no longer exist when the reply
    // arrives.
    const QStringList Fallback = Result.ProgramArguments;
    connect(Watcher, &QDBusPendingCallWatcher::finished, this, [this, Fallback](QDBusPendingCallWatcher* W) {
        W->deleteLater();
        // Any error, including no clipboard manager on the bus, falls back to opening the program
        // on the conversion.
        if (W->isError()) OpenProgram(Fallback);
    });
}

bool TSearchService::OpenProgram(const QStringList& Arguments)
{
    // The program installed with the service (bin beside libexec), else the one on the path.
    const QDir Here(QCoreApplication::applicationDirPath());
    QString Program;
    // First the executable beside this one, then ../bin relative to it. canonicalFilePath resolves
    // the ".." and any symlink. The search path is used only when neither is executable.
    for (const QString& Candidate :
         {Here.filePath(ProgramName), Here.filePath(QStringLiteral("../bin/") + ProgramName)})
        if (QFileInfo(Candidate).isExecutable()) {
            Program = QFileInfo(Candidate).canonicalFilePath();
            break;
        }
    if (Program.isEmpty()) Program = QStandardPaths::findExecutable(ProgramName);
    if (Program.isEmpty()) {
        std::fprintf(stderr, "mesurio-search: cannot find %s to open the result\n", qUtf8Printable(ProgramName));
        return false;
    }
    QProcess P;
    P.setProgram(Program);
    P.setArguments(Arguments);
    // The program gets the null device as standard input, so it does not read from this service's
    // input. Detached, it keeps running after the service quits on idle.
    P.setStandardInputFile(QProcess::nullDevice());
    if (!P.startDetached()) {
        std::fprintf(stderr, "mesurio-search: cannot start %s\n", qUtf8Printable(Program));
        return false;
    }
    return true;
}

// --- The interfaces -----------------------------------------------------------------------------

TShellSearchAdaptor::TShellSearchAdaptor(TSearchService* Service) : QDBusAbstractAdaptor(Service), FService(Service) {}

QStringList TShellSearchAdaptor::GetInitialResultSet(const QStringList& Terms) { return FService->Results(Terms); }

// PreviousResults plays no part: the terms are matched from scratch each time.
QStringList TShellSearchAdaptor::GetSubsearchResultSet(const QStringList& PreviousResults, const QStringList& Terms)
{
    // A longer text may turn a unit into a conversion: the whole text is read again.
    return FService->Results(Terms);
}

TResultMetas TShellSearchAdaptor::GetResultMetas(const QStringList& Identifiers)
{
    return FService->Metas(Identifiers);
}

void TShellSearchAdaptor::ActivateResult(const QString& Identifier, const QStringList& Terms, uint Timestamp)
{
    FService->Activate(Identifier);
}

void TShellSearchAdaptor::LaunchSearch(const QStringList& Terms, uint Timestamp) { FService->LaunchSearch(Terms); }

TRunnerAdaptor::TRunnerAdaptor(TSearchService* Service) : QDBusAbstractAdaptor(Service), FService(Service) {}

TRunnerActions TRunnerAdaptor::Actions() { return FService->RunnerActions(); }

TRunnerMatches TRunnerAdaptor::Match(const QString& Query) { return FService->RunnerMatches(Query); }

void TRunnerAdaptor::Run(const QString& MatchId, const QString& ActionId) { FService->RunnerRun(MatchId, ActionId); }

void TRunnerAdaptor::Teardown() {}
