#pragma once
// The desktop program's command line, read before the application object exists: --help and
// --version answer without a window, a wrong option is refused, and a program that could open no
// window says so plainly instead of letting the window system abort it.

#include "General.OpenRequest.h"

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <optional>

class QCommandLineParser;

// What the command line asks of the program.
struct TCommandLine {
    enum TAction { caRun, caHelp, caVersion, caError };
    TAction Action = caRun;
    // The help or version text (for standard output), or the error (for standard error).
    QString Text;
    // The window system plugin named by -platform, empty when none was named.
    QString Platform;
    // What to open on (--convert, --find, --unit); empty for a plain start.
    TOpenRequest Request;
};

// The program's name as the user types it.
inline const QString ProgramName = QStringLiteral("mesurio-pro");

// Every option the program accepts, its own and the standard ones the Qt application object
// takes from the command line, which are declared so that they pass and --help names them.
void AddProgramOptions(QCommandLineParser& Parser);
// Arguments as the program got them, the program's own path first.
TCommandLine ParseCommandLine(const QStringList& Arguments);

// Where the window system is not at hand (no DISPLAY and no WAYLAND_DISPLAY, and no platform
// such as "offscreen" named that needs neither), the message to show; nothing when a window can
// be tried.
std::optional<QString> NoDisplayMessage(const TCommandLine& Line, const QProcessEnvironment& Env);
// The same message for a display that was named but could not be opened.
QString DisplayFailedMessage();

// While it lives (around the creation of the application object), a window system that cannot
// start, such as a display that was named but cannot be opened, ends the program with
// DisplayFailedMessage and status 1 instead of Qt's abort.
class TWindowSystemGuard {
public:
    TWindowSystemGuard();
    ~TWindowSystemGuard();
    TWindowSystemGuard(const TWindowSystemGuard&) = delete;
    TWindowSystemGuard& operator=(const TWindowSystemGuard&) = delete;
};

// Handles the answers that end the program before it starts: prints help or version (status 0),
// a wrong option (status 2) or a missing display (status 1). Nothing when the program should run.
std::optional<int> EndBeforeStart(const TCommandLine& Line,
                                  const QProcessEnvironment& Env = QProcessEnvironment::systemEnvironment());

// Exit statuses besides 0.
constexpr int ExitNoDisplay = 1;
constexpr int ExitUsage = 2;
