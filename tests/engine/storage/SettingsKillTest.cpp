// A process killed while it saves its settings file leaves the file whole: the old content or the
// new, never a mix or a stub. The program saves at exit, too short a moment to hit, so the
// rewriter (a program on the same storage code) saves a large file over and over and is killed
// with SIGKILL at many moments. The next start copes with the temporary file a killed save leaves
// behind: it is never read as the settings and it is removed, so such files never pile up.

#include "SettingsGenerations.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <csignal>
#include <thread>

extern char** environ;

namespace {

using namespace settings_generations;

// The temporary files of saves of FileName in its folder.
int TemporariesBeside(const QString& FileName)
{
    const QFileInfo Info(FileName);
    const QString Prefix = QStringLiteral(".") + Info.fileName() + QLatin1Char('.');
    int Count = 0;
    for (const QString& Name : Info.absoluteDir().entryList(QDir::Files | QDir::Hidden))
        if (Name.startsWith(Prefix)) ++Count;
    return Count;
}

// The rewriter, started on FileName; its output says when a save is complete.
struct TRewriter {
    pid_t Pid = -1;
    int Output = -1;

    explicit TRewriter(const QString& FileName)
    {
        int Pipe[2];
        if (::pipe(Pipe) != 0) return;
        posix_spawn_file_actions_t Actions;
        posix_spawn_file_actions_init(&Actions);
        posix_spawn_file_actions_adddup2(&Actions, Pipe[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&Actions, Pipe[0]);
        const QByteArray File = QFile::encodeName(FileName);
        char* Args[] = {const_cast<char*>(SETTINGS_REWRITER), const_cast<char*>(File.constData()), nullptr};
        if (::posix_spawn(&Pid, SETTINGS_REWRITER, &Actions, nullptr, Args, environ) != 0) Pid = -1;
        posix_spawn_file_actions_destroy(&Actions);
        ::close(Pipe[1]);
        Output = Pipe[0];
    }
    // Waits until the rewriter has completed one save; false when it ended instead.
    bool WaitForASave() const
    {
        pollfd P{Output, POLLIN, 0};
        char Byte;
        return ::poll(&P, 1, 60000) == 1 && ::read(Output, &Byte, 1) == 1;
    }
    // SIGKILL, then the exit status; true when the kill is what ended it.
    bool Kill()
    {
        ::kill(Pid, SIGKILL);
        int Status = 0;
        ::waitpid(Pid, &Status, 0);
        ::close(Output);
        return WIFSIGNALED(Status) && WTERMSIG(Status) == SIGKILL;
    }
};

TEST(SettingsFileKill, KilledWhileSavingLeavesTheOldOrTheNewFileWhole)
{
    QTemporaryDir Dir;
    ASSERT_TRUE(Dir.isValid());
    const QString FileName = Dir.filePath(QStringLiteral("kill.config"));
    {
        TQelStoreCtrl Store;
        Store.SetStorageType(stBufferedIniFile);
        Store.SetIniFile(FileName);
        Store.SetIniSection(Section);
        WriteGeneration(Store, 0);
    }

    // Every other kill comes the moment a save's temporary file appears, so some land inside the
    // write however fast this build runs (the sanitizers make building the values far slower than
    // writing them); the others are spread evenly over one round of the rewriter, timed in each
    // round. Should every kill still fall outside a write, more rounds follow.
    constexpr int Rounds = 40;
    constexpr int MaxRounds = 160;
    int Seen = 0;        // the generation the last start read
    int LeftBehind = 0;  // kills that left a temporary file: the kill landed inside a save
    for (int Round = 0; Round < Rounds || (LeftBehind == 0 && Round < MaxRounds); ++Round) {
        SCOPED_TRACE(Round);
        TRewriter Rewriter(FileName);
        ASSERT_GT(Rewriter.Pid, 0);
        ASSERT_TRUE(Rewriter.WaitForASave());
        if (Round % 2 == 0) {
            const auto Deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
            while (TemporariesBeside(FileName) == 0 && std::chrono::steady_clock::now() < Deadline) {
            }
        } else {
            const auto RoundStart = std::chrono::steady_clock::now();
            ASSERT_TRUE(Rewriter.WaitForASave());
            const auto RoundTime = std::chrono::steady_clock::now() - RoundStart;
            // Offsets by the golden ratio cover the round evenly, however many rounds it takes.
            const double Offset = std::fmod(Round * 0.6180339887, 1.0);
            std::this_thread::sleep_for(std::chrono::duration_cast<std::chrono::nanoseconds>(RoundTime * Offset));
        }
        ASSERT_TRUE(Rewriter.Kill());

        const int Temporaries = TemporariesBeside(FileName);
        EXPECT_LE(Temporaries, 1) << "left-over temporary files pile up";
        LeftBehind += Temporaries;

        // The next start.
        TQelIniFile Ini(FileName);
        Ini.Load();
        const int Generation = WholeGeneration(Ini);
        ASSERT_GE(Generation, 0) << "the settings file is not one whole save";
        EXPECT_GT(Generation, Seen) << "the save the rewriter reported complete is lost";
        Seen = Generation;
        EXPECT_EQ(TemporariesBeside(FileName), 0) << "the start did not remove the left-over temporary file";
    }
    // Otherwise every kill fell between saves and the test proved nothing.
    EXPECT_GT(LeftBehind, 0);
}

// A start removes only what a dead writer left: a temporary file of this settings file that no
// process holds locked. A live writer's file, and files of other names, stay.
TEST(SettingsFileKill, StartRemovesOnlyTemporaryFilesOfDeadWriters)
{
    QTemporaryDir Dir;
    ASSERT_TRUE(Dir.isValid());
    const QString FileName = Dir.filePath(QStringLiteral("s.config"));
    auto Create = [&](const char* Name) {
        const int Fd =
            ::open(QFile::encodeName(Dir.filePath(QString::fromLatin1(Name))).constData(), O_CREAT | O_WRONLY, 0600);
        EXPECT_GE(Fd, 0) << Name;
        return Fd;
    };
    ::close(Create(".s.config.Ab12Cd"));          // left by a writer that was killed
    const int Live = Create(".s.config.Ef34Gh");  // a writer still at work holds it locked
    ASSERT_EQ(::flock(Live, LOCK_EX), 0);
    for (const char* Other : {".s.config.toolong1", ".other.config.Ab12Cd", "s.config.Ab12Cd", ".s.config.bak"})
        ::close(Create(Other));

    TQelIniFile Ini(FileName);
    Ini.Load();
    QStringList Left = QDir(Dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    EXPECT_EQ(Left, (QStringList{".other.config.Ab12Cd", ".s.config.Ef34Gh", ".s.config.bak", ".s.config.toolong1",
                                 "s.config.Ab12Cd"}));
    ::close(Live);
}

}  // namespace
