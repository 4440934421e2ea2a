#pragma once
// The end of a session: the signals a logout, systemd or a terminal sends (SIGTERM, SIGHUP,
// SIGINT) end the program as a normal close of its window does, settings written. A handler may
// do almost nothing safely, so it only writes the signal's number into a socket; the event loop
// reads it there and closes the window.

#include <QObject>

#include <QList>

class QSocketNotifier;
class QWidget;

// Catches the given signals from its creation until its end, then gives back what was there
// before. One at a time: the handlers are process-wide. Needs the application object.
class TSignalWatcher : public QObject {
    Q_OBJECT
public:
    explicit TSignalWatcher(const QList<int>& Signals, QObject* Parent = nullptr);
    ~TSignalWatcher() override;
    TSignalWatcher(const TSignalWatcher&) = delete;
    TSignalWatcher& operator=(const TSignalWatcher&) = delete;

    // The signals a session's end sends: SIGTERM, SIGHUP and SIGINT.
    static QList<int> SessionEnd();

    // From now until the process ends the signals are ignored, not given back: for the last
    // steps of an end already under way, which a late signal must not cut short.
    void IgnoreFromNowOn();

signals:
    // From the event loop, once for each signal caught.
    void Received(int Signal);

private:
    void ReadSignals();

    QSocketNotifier* FNotifier = nullptr;
};

// Closes Window as its close button would, from whatever event loop runs: menus and dialogs open
// above it are cancelled first (a modal dialog runs a loop of its own that would hold the close).
void CloseLikeTheUser(QWidget& Window);
