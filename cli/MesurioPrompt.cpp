#include "MesurioPrompt.h"

#include "MesurioCli.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <editline/readline.h>

#include <algorithm>
#include <cctype>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int HistoryLines = 1000;

// The history file: $XDG_STATE_HOME/mesurio/history, or ~/.local/state/mesurio/history. Its
// folder is made readable by the user only; empty when there is no home to put it in.
std::string HistoryFile()
{
    QString State = qEnvironmentVariable("XDG_STATE_HOME");
    if (State.isEmpty() || !QDir::isAbsolutePath(State)) {
        const QString Home = QDir::homePath();
        if (Home.isEmpty() || Home == QDir::rootPath()) return {};
        State = Home + QStringLiteral("/.local/state");
    }
    const QString Folder = State + QStringLiteral("/mesurio");
    if (!QDir().mkpath(Folder)) return {};
    QFile::setPermissions(Folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return (Folder + QStringLiteral("/history")).toStdString();
}

// The words Tab completes: every unit's, or after "to" the From unit's measurement's.
TMesurioCli* Prompt = nullptr;
std::vector<std::string> AllWords, MeasurementWords;
const std::vector<std::string>* Words = &AllWords;

bool StartsWithNoCase(const std::string& Word, const char* Typed)
{
    const size_t N = std::strlen(Typed);
    if (Word.size() < N) return false;
    for (size_t i = 0; i < N; ++i)
        if (std::tolower(static_cast<unsigned char>(Word[i])) != std::tolower(static_cast<unsigned char>(Typed[i])))
            return false;
    return true;
}

char* NextMatch(const char* Typed, int State)
{
    static size_t Next;
    if (State == 0) Next = 0;
    while (Next < Words->size()) {
        const std::string& W = (*Words)[Next++];
        if (StartsWithNoCase(W, Typed)) return strdup(W.c_str());  // libedit frees it
    }
    return nullptr;
}

// The text before the To unit when Before ends with the separator of a typed conversion.
bool BeforeSeparator(std::string_view Before, std::string_view& Left)
{
    while (!Before.empty() && (Before.back() == ' ' || Before.back() == '\t')) Before.remove_suffix(1);
    for (std::string_view Sep : {" to", " in", " into", "->", "\u2192"}) {
        if (Before.size() < Sep.size()) continue;
        std::string_view End = Before.substr(Before.size() - Sep.size());
        bool Same = true;
        for (size_t i = 0; i < Sep.size(); ++i)
            Same = Same && std::tolower(static_cast<unsigned char>(End[i])) == static_cast<unsigned char>(Sep[i]);
        if (!Same) continue;
        Left = Before.substr(0, Before.size() - Sep.size());
        return true;
    }
    return false;
}

char** CompleteUnit(const char* Typed, int Start, int)
{
    rl_attempted_completion_over = 1;  // units only, never file names
    // After "to" the units the From unit converts to; any unit when none of them fits.
    Words = &AllWords;
    std::string_view Left;
    if (BeforeSeparator(std::string_view(rl_line_buffer, size_t(std::max(Start, 0))), Left)) {
        const int Measurement = Prompt->FromMeasurement(Left);
        if (Measurement >= 0) {
            MeasurementWords = Prompt->UnitWords(Measurement);
            if (std::any_of(MeasurementWords.begin(), MeasurementWords.end(),
                            [&](const std::string& W) { return StartsWithNoCase(W, Typed); }))
                Words = &MeasurementWords;
        }
    }
    return rl_completion_matches(Typed, NextMatch);
}

}  // namespace

int RunMesurioPrompt(TMesurioCli& Cli)
{
    // libedit reads characters in the terminal's encoding only when told it ("°C").
    std::setlocale(LC_CTYPE, "");
    Prompt = &Cli;
    AllWords = Cli.UnitWords();
    rl_readline_name = const_cast<char*>("mesurio");
    rl_attempted_completion_function = CompleteUnit;
    // Words end at blanks only, so "km/h" and "°C" complete as one.
    rl_basic_word_break_characters = " \t\n";
    using_history();
    stifle_history(HistoryLines);
    const std::string History = HistoryFile();
    if (!History.empty()) read_history(History.c_str());

    std::printf("mesurio: type a conversion (5 ft to m) or an expression (2 x (3 + 4)); Ctrl+D ends.\n");
    std::fflush(stdout);
    for (;;) {
        char* Raw = readline("mesurio> ");
        if (!Raw) break;  // Ctrl+D
        std::string Line(Raw);
        std::free(Raw);
        const size_t First = Line.find_first_not_of(" \t\r");
        if (First == std::string::npos) continue;
        add_history(Line.c_str());
        // Written at once, so an interrupted session loses nothing.
        if (!History.empty()) write_history(History.c_str());
        std::string Answer, Error, Notes;
        if (Cli.AnswerLine(Line, Answer, Error, Notes))
            std::printf("%s\n", Answer.c_str());
        else
            std::printf("error: %s\n", Error.c_str());
        if (!Notes.empty()) std::fputs(Notes.c_str(), stderr);
        std::fflush(stdout);
        std::fflush(stderr);
    }
    std::printf("\n");
    if (!History.empty()) history_truncate_file(History.c_str(), HistoryLines);
    clear_history();
    return 0;
}
