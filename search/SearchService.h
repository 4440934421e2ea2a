#pragma once
// The `mesurio-search` service on the session bus: the desktop's search field asks it, as GNOME
// Shell's search provider (org.gnome.Shell.SearchProvider2) and as a KRunner runner
// (org.kde.krunner1), both on one object. The bus starts it on the first query (D-Bus activation)
// and it ends itself when no call has come for a while, so it costs nothing between searches.
//
// Queries only read the engine, the user's units file and the favourites in the program's
// settings file. Opening a result starts the desktop program with the result's
// options (it hands them to its running window when there is one); nothing else starts a process,
// and the service writes no file.

#include "SearchMatcher.h"

#include <QDBusAbstractAdaptor>
#include <QDBusArgument>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVariantMap>

class QDBusConnection;

// A KRunner match: a(sssida{sv}).
struct TRunnerMatch {
    QString Id, Text, IconName;
    int Type = 0;  // KRunner's match types: 100 exact, 30 possible
    double Relevance = 0;
    QVariantMap Properties;
};
// A KRunner action a match may offer: a(sss).
struct TRunnerAction {
    QString Id, Text, IconName;
};
using TRunnerMatches = QList<TRunnerMatch>;
using TRunnerActions = QList<TRunnerAction>;
using TResultMetas = QList<QVariantMap>;
Q_DECLARE_METATYPE(TRunnerMatch)
Q_DECLARE_METATYPE(TRunnerAction)

QDBusArgument& operator<<(QDBusArgument& Arg, const TRunnerMatch& M);
const QDBusArgument& operator>>(const QDBusArgument& Arg, TRunnerMatch& M);
QDBusArgument& operator<<(QDBusArgument& Arg, const TRunnerAction& A);
const QDBusArgument& operator>>(const QDBusArgument& Arg, TRunnerAction& A);

class TSearchService : public QObject {
    Q_OBJECT
public:
    static const QString ServiceName;
    static const QString ObjectPath;
    // How long the service waits for the next call before it ends.
    static constexpr int IdleMilliseconds = 30000;
    // The one action KRunner offers beside opening a conversion.
    static const QString CopyAction;

    explicit TSearchService(int IdleMs = IdleMilliseconds, QObject* Parent = nullptr);
    ~TSearchService() override;

    // Puts the object and then the name on the bus; false (with the reason on standard error) when
    // either is refused.
    bool Register(QDBusConnection& Bus);

    // The calls of both interfaces; each restarts the idle time.
    QStringList Results(const QStringList& Terms);
    TResultMetas Metas(const QStringList& Ids);
    void Activate(const QString& Id);
    void LaunchSearch(const QStringList& Terms);
    TRunnerMatches RunnerMatches(const QString& Query);
    TRunnerActions RunnerActions();
    void RunnerRun(const QString& MatchId, const QString& ActionId);

    const TSearchMatcher& Matcher() const { return FMatcher; }

private:
    void Touch();
    // Starts the desktop program with these options; false when it cannot be found or started.
    bool OpenProgram(const QStringList& Arguments);
    void Copy(const TSearchResult& Result);

    TSearchMatcher FMatcher;
    QTimer FIdle;
};

class TShellSearchAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.gnome.Shell.SearchProvider2")
public:
    explicit TShellSearchAdaptor(TSearchService* Service);

public slots:
    QStringList GetInitialResultSet(const QStringList& Terms);
    QStringList GetSubsearchResultSet(const QStringList& PreviousResults, const QStringList& Terms);
    TResultMetas GetResultMetas(const QStringList& Identifiers);
    void ActivateResult(const QString& Identifier, const QStringList& Terms, uint Timestamp);
    void LaunchSearch(const QStringList& Terms, uint Timestamp);

private:
    TSearchService* FService;
};

class TRunnerAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.krunner1")
public:
    explicit TRunnerAdaptor(TSearchService* Service);

public slots:
    TRunnerActions Actions();
    TRunnerMatches Match(const QString& Query);
    void Run(const QString& MatchId, const QString& ActionId);
    // KRunner says a search session has ended; nothing is kept between sessions.
    void Teardown();

private:
    TSearchService* FService;
};
