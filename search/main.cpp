// mesurio-search: the desktop search service. The session bus starts it (D-Bus activation); it
// answers until it has been idle for a while and then ends.
#include "SearchService.h"

#include <QCoreApplication>
#include <QDBusConnection>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    QCoreApplication App(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("mesurio-search"));
    QCoreApplication::setApplicationVersion(QStringLiteral(MESURIO_VERSION));
    if (App.arguments().size() > 1) {
        std::fprintf(stderr,
                     "usage: mesurio-search\n"
                     "The desktop's search service of Mesurio Pro; the session bus starts it when GNOME Shell\n"
                     "or KRunner first asks, and it ends after %d seconds without a query.\n",
                     TSearchService::IdleMilliseconds / 1000);
        return 2;
    }
    QDBusConnection Bus = QDBusConnection::sessionBus();
    if (!Bus.isConnected()) {
        std::fprintf(stderr, "mesurio-search: there is no session bus to serve on\n");
        return 1;
    }
    // A shorter idle time lets the tests see the service end without waiting half a minute.
    int IdleMs = TSearchService::IdleMilliseconds;
    if (const char* Idle = std::getenv("MESURIO_SEARCH_IDLE_MS")) {
        const int Ms = std::atoi(Idle);
        if (Ms > 0) IdleMs = Ms;
    }
    TSearchService Service(IdleMs);
    if (!Service.Register(Bus)) return 1;
    return App.exec();
}
