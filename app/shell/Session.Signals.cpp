#include "Session.Signals.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QSocketNotifier>
#include <QWidget>

#include <array>
#include <cerrno>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The socket pair: the handler writes into [1], the event loop reads [0].
std::array<int, 2> SignalSocket = {-1, -1};

struct TSavedAction {
    int Signal;
    struct sigaction Action;
};
QList<TSavedAction> SavedActions;

extern "C" void WriteSignal(int Signal)
{
    // Only what is safe in a handler: write(2), with errno kept for the code interrupted. The
    // socket never blocks; should it be full, the signals already in it end the program anyway.
    const int SavedErrno = errno;
    const unsigned char Byte = static_cast<unsigned char>(Signal);
    [[maybe_unused]] const ssize_t Written = ::write(SignalSocket[1], &Byte, 1);
    errno = SavedErrno;
}

}  // namespace

TSignalWatcher::TSignalWatcher(const QList<int>& Signals, QObject* Parent) : QObject(Parent)
{
    Q_ASSERT(SignalSocket[0] < 0);
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, SignalSocket.data()) != 0) {
        SignalSocket = {-1, -1};
        return;  // the signals keep their usual effect
    }
    FNotifier = new QSocketNotifier(SignalSocket[0], QSocketNotifier::Read, this);
    connect(FNotifier, &QSocketNotifier::activated, this, &TSignalWatcher::ReadSignals);
    for (const int Signal : Signals) {
        struct sigaction Action = {};
        Action.sa_handler = WriteSignal;
        sigemptyset(&Action.sa_mask);
        // Interrupted system calls start again: the rest of the program never sees EINTR.
        Action.sa_flags = SA_RESTART;
        TSavedAction Saved{Signal, {}};
        if (::sigaction(Signal, &Action, &Saved.Action) == 0) SavedActions << Saved;
    }
}

TSignalWatcher::~TSignalWatcher()
{
    for (const TSavedAction& Saved : SavedActions) ::sigaction(Saved.Signal, &Saved.Action, nullptr);
    SavedActions.clear();
    delete FNotifier;
    for (int& Fd : SignalSocket)
        if (Fd >= 0) {
            ::close(Fd);
            Fd = -1;
        }
}

void TSignalWatcher::IgnoreFromNowOn()
{
    for (const TSavedAction& Saved : SavedActions) ::signal(Saved.Signal, SIG_IGN);
    SavedActions.clear();
}

QList<int> TSignalWatcher::SessionEnd() { return {SIGTERM, SIGHUP, SIGINT}; }

void TSignalWatcher::ReadSignals()
{
    unsigned char Bytes[16];
    ssize_t Count;
    while ((Count = ::read(SignalSocket[0], Bytes, sizeof Bytes)) > 0)
        for (ssize_t I = 0; I < Count; ++I) emit Received(Bytes[I]);
}

void CloseLikeTheUser(QWidget& Window)
{
    // Innermost first: a menu, then each modal dialog, cancelled as Escape would. A dialog that
    // will not go (its close refused) stops the walk; the close below still ends the event loops.
    for (int Guard = 0; Guard < 32; ++Guard) {
        QWidget* Top = QApplication::activePopupWidget();
        if (!Top) Top = QApplication::activeModalWidget();
        if (!Top || Top == &Window) break;
        if (auto* Dialog = qobject_cast<QDialog*>(Top))
            Dialog->reject();
        else
            Top->close();
        if (Top == QApplication::activePopupWidget() || Top == QApplication::activeModalWidget()) break;
    }
    // Queued: the dialogs' own loops unwind first, and the close runs as if clicked.
    QMetaObject::invokeMethod(&Window, &QWidget::close, Qt::QueuedConnection);
}
