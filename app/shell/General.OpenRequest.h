#pragma once
// Opening the desktop program on something: a conversion typed as one line
// (--convert "5 ft to m"), the finder with a text typed (--find psi), or a unit of a measurement
// (--unit 28:5, the measurement's and the unit's numbers). The desktop search service starts the
// program with these options when a search result is chosen.
//
// One window shows them: the running program listens on a socket of the user's in the session's
// runtime folder ($XDG_RUNTIME_DIR; without one, a private folder of the user's in the temporary
// folder), and a later start with a request hands it over there and ends. A folder that is not the
// user's alone holds no socket; then, or when the running program does not answer, the new start
// opens its own window.

#include "conversions/Dlg.Finder.h"

#include <QByteArray>
#include <QObject>
#include <QString>

class QCommandLineParser;
class QLocalServer;
class TGeneralDM;

struct TOpenRequest {
    enum TKind { orNone, orConvert, orFind, orUnit };
    TKind Kind = orNone;
    QString Text;

    bool IsEmpty() const { return Kind == orNone; }
    bool operator==(const TOpenRequest&) const = default;

    // One line of the socket's protocol: the kind, a tab, the text, a newline.
    QByteArray Encode() const;
    // The request of one line without its newline; an empty request for anything else.
    static TOpenRequest Decode(const QByteArray& Line);

    // Longer texts are not requests: a line past this ends the connection.
    static constexpr int MostBytes = 4096;
};

// The options --convert, --find and --unit, for the program's command-line parser.
void AddOpenOptions(QCommandLineParser& Parser);
// The request the parsed options make; Error says why when they make none that can be shown
// (two at once, or --unit without its two numbers).
TOpenRequest OpenRequestFromOptions(const QCommandLineParser& Parser, QString& Error);

// What the finder would have chosen for a conversion or a unit, for the main window to show;
// fkNone when the text does not read (the window then opens the finder on it, which says why).
TFinderChoice ChoiceForRequest(TGeneralDM& DM, const TOpenRequest& Request);

class TSingleInstance : public QObject {
    Q_OBJECT
public:
    explicit TSingleInstance(QObject* Parent = nullptr);
    ~TSingleInstance() override;

    // The folder of the socket: $XDG_RUNTIME_DIR when it is set, else "<temp>/<app id>-<uid>",
    // made when missing; empty when the folder is not the user's alone.
    static QString RuntimeFolder();
    // Whether Folder is a folder (not a link) that the user owns and no one else may enter.
    static bool PrivateFolder(const QString& Folder);
    // The socket's path, or empty when there is no private folder for it.
    static QString ServerName();
    // Gives the request to the running program; true when it took it. Blocks for at most
    // TimeoutMs, so a program that hangs is not waited for.
    static bool HandOver(const TOpenRequest& Request, int TimeoutMs = 3000);

    // Listens for later starts; false when another program listens already or there is nowhere to.
    bool Listen();
    bool IsListening() const;

signals:
    void Requested(const TOpenRequest& Request);

private:
    void Accept();

    QLocalServer* FServer = nullptr;
};
