/*
 * Turns the program's arguments into one TCommandLine (an action, a text to print, an open request
 * and a platform name) before the Qt application object exists. EndBeforeStart then decides
 * whether the program ends right away: it prints help, the version or an error, or reports that no
 * display is available. Qt's own start-up options are registered but hidden from the parser's
 * help, so they parse without error and are listed separately. While a TWindowSystemGuard lives, a
 * fatal Qt message is turned into a short explanation and an exit code, and the guard's destructor
 * puts the previous handler back.
 */
#include "General.CommandLine.h"

#include "base/General.AppInfo.h"

#include <QCommandLineParser>

#include <cstdio>
#include <cstdlib>

namespace {

// The standard options the Qt application object takes from the command line (it removes them
// from the arguments as it starts). The first name is the one --help shows; the others are its
// older spellings. Options without a description are accepted but not listed.
struct TQtOption {
    QStringList Names;
    QString ValueName;
    QString Description;
};

const QList<TQtOption>& QtOptions()
{
    // The list is built once, on the first call, and shared by the help text and the parser setup.
    static const QList<TQtOption> Options = {
        {{QStringLiteral("platform")},
         QStringLiteral("name"),
         QStringLiteral("Window system plugin: xcb, wayland, offscreen, ...")},
        {{QStringLiteral("display")}, QStringLiteral("name"), QStringLiteral("X display to open (xcb)")},
        {{QStringLiteral("style")}, QStringLiteral("name"), QStringLiteral("Widget style the visual styles build on")},
        {{QStringLiteral("stylesheet")}, QStringLiteral("file"), QStringLiteral("Qt style sheet to apply")},
        {{QStringLiteral("reverse")}, QString(), QStringLiteral("Lay the windows out right to left")},
        {{QStringLiteral("platformtheme")}, QStringLiteral("name"), QStringLiteral("Desktop theme plugin")},
        {{QStringLiteral("qwindowgeometry"), QStringLiteral("geometry")},
         QStringLiteral("WxH+X+Y"),
         QStringLiteral("Size and position of the first window")},
        {{QStringLiteral("qwindowtitle"), QStringLiteral("title")},
         QStringLiteral("title"),
         QStringLiteral("Title of the first window")},
        {{QStringLiteral("qwindowicon"), QStringLiteral("icon")},
         QStringLiteral("file"),
         QStringLiteral("Icon of the windows")},
        {{QStringLiteral("session")}, QStringLiteral("id"), QStringLiteral("Session to restore (the session manager)")},
        {{QStringLiteral("platformpluginpath")}, QStringLiteral("path"), QString()},
        {{QStringLiteral("plugin")}, QStringLiteral("name"), QString()},
        {{QStringLiteral("name")}, QStringLiteral("name"), QString()},
        {{QStringLiteral("qmljsdebugger")}, QStringLiteral("options"), QString()},
        {{QStringLiteral("widgetcount")}, QString(), QString()},
        {{QStringLiteral("nograb")}, QString(), QString()},
        {{QStringLiteral("dograb")}, QString(), QString()},
        {{QStringLiteral("sync")}, QString(), QString()},
        {{QStringLiteral("testability")}, QString(), QString()},
    };
    return Options;
}

// The listed standard options, formatted like the parser's own list.
QString QtOptionsHelp()
{
    QStringList Left;
    QStringList Right;
    for (const TQtOption& O : QtOptions()) {
        if (O.Description.isEmpty()) continue;
        QString Text = QStringLiteral("-") + O.Names.first();
        if (!O.ValueName.isEmpty()) Text += QStringLiteral(" <") + O.ValueName + QLatin1Char('>');
        Left << Text;
        Right << O.Description;
    }
    // Width is the longest left cell; "-qwindowgeometry <WxH+X+Y>" has 26 characters, so each cell
    // is padded to 28 and every description lines up after it.
    qsizetype Width = 0;
    for (const QString& L : Left) Width = std::max(Width, L.size());
    QString Help = QStringLiteral("Standard Qt options (one or two leading hyphens):\n");
    for (qsizetype I = 0; I < Left.size(); ++I)
        Help += QStringLiteral("  ") + Left[I].leftJustified(Width + 2) + Right[I] + QLatin1Char('\n');
    return Help;
}

QString HelpText(const QCommandLineParser& Parser)
{
    // The parser would name the program from the application object, which does not exist yet
    // (it warns and writes a placeholder): the usage line is written here, the warning dropped.
    const QtMessageHandler Previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    QString Text = Parser.helpText();
    qInstallMessageHandler(Previous);
    const qsizetype LineEnd = Text.indexOf(QLatin1Char('\n'));
    // Only the text before the first line end, the parser's usage line, is replaced; the rest of
    // the parser's help stays as it is.
    Text.replace(0, LineEnd, QStringLiteral("Usage: ") + ProgramName + QStringLiteral(" [options]"));
    return Text + QLatin1Char('\n') + QtOptionsHelp() + QStringLiteral("\nSee also: man ") + ProgramName +
           QStringLiteral(", and mesurio, the converter for terminals and scripts.\n");
}

// The first plugin of a platform setting such as "wayland;xcb" or "offscreen:fontengine=freetype".
QString FirstPlatform(const QString& Setting)
{
    // The setting is cut at the first ';', then at the first ':', then trimmed, so "
    // xcb:foo;wayland" gives "xcb".
    return Setting.section(QLatin1Char(';'), 0, 0).section(QLatin1Char(':'), 0, 0).trimmed();
}

void Print(std::FILE* Stream, const QString& Text)
{
    // The text is written straight to the C stream in the local 8-bit encoding, bypassing Qt's
    // message handlers. The flush matters because std::_Exit does not flush stdio buffers.
    const QByteArray Bytes = Text.toLocal8Bit();
    std::fwrite(Bytes.constData(), 1, size_t(Bytes.size()), Stream);
    std::fflush(Stream);
}

}  // namespace

void AddProgramOptions(QCommandLineParser& Parser)
{
    // Qt's own options are written with one hyphen (-platform, -style), so long names may be too.
    Parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    Parser.setApplicationDescription(
        AppTitle + QLatin1Char(' ') + AppVersion +
        QStringLiteral(": converts values between 902 units of 37 measurements,\n"
                       "with a scientific calculator, a conversion log and engineering tools. It needs a\n"
                       "display; mesurio converts and calculates in a terminal or a script without one."));
    Parser.addHelpOption();
    Parser.addVersionOption();
    AddOpenOptions(Parser);
    // Without these entries, a Qt option that is still in the arguments would make parse fail as
    // unknown. HiddenFromHelp keeps them out of the parser's list, and QtOptionsHelp lists the
    // described ones instead.
    for (const TQtOption& O : QtOptions()) {
        QCommandLineOption Option(O.Names, O.Description, O.ValueName);
        Option.setFlags(QCommandLineOption::HiddenFromHelp);
        Parser.addOption(Option);
    }
}

TCommandLine ParseCommandLine(const QStringList& Arguments)
{
    QCommandLineParser Parser;
    AddProgramOptions(Parser);
    TCommandLine Line;
    // The checks run in a fixed order, so the first case that applies wins: "--help --version"
    // prints only the help, and a parse error hides everything after it.
    if (!Parser.parse(Arguments)) {
        Line.Action = TCommandLine::caError;
        Line.Text = Parser.errorText();
    } else if (!Parser.positionalArguments().isEmpty()) {
        Line.Action = TCommandLine::caError;
        // Only the first stray argument is named; for "a b" the text is "Unexpected argument
        // 'a'.".
        Line.Text = QStringLiteral("Unexpected argument '%1'.").arg(Parser.positionalArguments().first());
    } else if (Parser.isSet(QStringLiteral("help")) || Parser.isSet(QStringLiteral("help-all"))) {
        Line.Action = TCommandLine::caHelp;
        Line.Text = HelpText(Parser);
    } else if (Parser.isSet(QStringLiteral("version"))) {
        Line.Action = TCommandLine::caVersion;
        Line.Text = ProgramName + QLatin1Char(' ') + AppVersion + QLatin1Char('\n');
    } else {
        QString Error;
        // A non-empty Error turns the line into an error even though Request was filled in;
        // otherwise Action keeps its initial value.
        Line.Request = OpenRequestFromOptions(Parser, Error);
        if (!Error.isEmpty()) {
            Line.Action = TCommandLine::caError;
            Line.Text = Error;
        }
    }
    // Every error text gets the same frame, for example "<program>: Unexpected argument 'a'."
    // followed by the hint to try --help.
    if (Line.Action == TCommandLine::caError)
        Line.Text = ProgramName + QStringLiteral(": ") + Line.Text + QStringLiteral("\nTry '") + ProgramName +
                    QStringLiteral(" --help' for the options.\n");
    // The platform is taken even after a failed parse, and it is empty when the option was not
    // given.
    Line.Platform = Parser.value(QStringLiteral("platform"));
    return Line;
}

std::optional<QString> NoDisplayMessage(const TCommandLine& Line, const QProcessEnvironment& Env)
{
    // A platform on the command line overrides QT_QPA_PLATFORM.
    const QString Platform =
        FirstPlatform(Line.Platform.isEmpty() ? Env.value(QStringLiteral("QT_QPA_PLATFORM")) : Line.Platform);
    // Other plugins (offscreen, vnc, eglfs, ...) draw without a desktop session.
    const bool Desktop =
        Platform.isEmpty() || Platform == QLatin1String("xcb") || Platform.startsWith(QLatin1String("wayland"));
    // A message is produced only for a desktop platform with neither DISPLAY nor WAYLAND_DISPLAY
    // set. An empty platform counts as desktop, and so does "wayland-egl" through the prefix test,
    // while "offscreen" never produces a message.
    if (!Desktop || !Env.value(QStringLiteral("DISPLAY")).isEmpty() ||
        !Env.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty())
        return std::nullopt;
    return ProgramName + QStringLiteral(
                             ": no display was found (neither DISPLAY nor WAYLAND_DISPLAY is set),\n"
                             "so %1 cannot open its window. Start it from a desktop session. Without\n"
                             "one, the command-line converter mesurio does the same conversions and\n"
                             "calculations: see 'mesurio --help'.\n")
                             .arg(AppTitle);
}

QString DisplayFailedMessage()
{
    return ProgramName + QStringLiteral(
                             ": the display could not be opened, so %1 cannot open its window.\n"
                             "Check that the desktop session is running and that DISPLAY or\n"
                             "WAYLAND_DISPLAY names it. Without a display, the command-line converter\n"
                             "mesurio does the same conversions and calculations: see 'mesurio --help'.\n")
                             .arg(AppTitle);
}

namespace {

// Holds the handler that the guard replaced; the free function WindowSystemFailure needs it at
// file scope, and the destructor reinstalls it.
QtMessageHandler PreviousHandler = nullptr;

void WindowSystemFailure(QtMsgType Type, const QMessageLogContext& Context, const QString& Message)
{
    // Messages that are not fatal pass on unchanged to the previous handler; without one, they are
    // formatted and printed to stderr.
    if (Type != QtFatalMsg) {
        if (PreviousHandler)
            PreviousHandler(Type, Context, Message);
        else
            Print(stderr, qFormatLogMessage(Type, Context, Message) + QLatin1Char('\n'));
        return;
    }
    // The only fatal error while the application object starts is a window system that could not
    // be loaded; nothing is open yet, so the program can simply end.
    Print(stderr, DisplayFailedMessage());
    // std::_Exit ends the process without destructors or atexit handlers; the message was already
    // flushed by Print.
    std::_Exit(ExitNoDisplay);
}

}  // namespace

TWindowSystemGuard::TWindowSystemGuard() { PreviousHandler = qInstallMessageHandler(WindowSystemFailure); }

TWindowSystemGuard::~TWindowSystemGuard() { qInstallMessageHandler(PreviousHandler); }

// Returns the exit code when the program must end before the application object is created, and
// nullopt to go on. Help and version go to stdout with 0, errors to stderr with ExitUsage, and
// only caRun reaches the display check.
std::optional<int> EndBeforeStart(const TCommandLine& Line, const QProcessEnvironment& Env)
{
    switch (Line.Action) {
        case TCommandLine::caHelp:
        case TCommandLine::caVersion:
            Print(stdout, Line.Text);
            return 0;
        case TCommandLine::caError:
            Print(stderr, Line.Text);
            return ExitUsage;
        case TCommandLine::caRun:
            break;
    }
    if (const std::optional<QString> Message = NoDisplayMessage(Line, Env)) {
        Print(stderr, *Message);
        return ExitNoDisplay;
    }
    return std::nullopt;
}
