// Saving the conversion log: the exact bytes of every encoding, characters an encoding cannot
// hold, and saves that fail without harming an earlier file.

#include "conversions/Conversions.LogWriter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

QByteArray ReadAll(const QString& Path)
{
    QFile F(Path);
    return F.open(QIODevice::ReadOnly) ? F.readAll() : QByteArray();
}

QByteArray Hex(const char* Text) { return QByteArray::fromHex(Text); }

TEST(LogWriter, ShortLogInEveryEncoding)
{
    QTemporaryDir Dir;
    ASSERT_TRUE(Dir.isValid());
    const QStringList Lines = {QStringLiteral("°C"), QStringLiteral("a+b")};
    struct TCase {
        TLogEncoding Encoding;
        QByteArray Bytes;
        bool Replaced;
    };
    const TCase Cases[] = {
        {leANSI, Hex("b0430d0a612b620d0a"), false},
        {leASCII, Hex("3f430d0a612b620d0a"), true},
        {leUnicode,
         Hex("fffe"
             "b0004300"
             "0d000a00"
             "61002b006200"
             "0d000a00"),
         false},
        {leBigEndianUnicode,
         Hex("feff"
             "00b00043"
             "000d000a"
             "0061002b0062"
             "000d000a"),
         false},
        {leUTF8,
         Hex("efbbbf"
             "c2b043"
             "0d0a"
             "612b62"
             "0d0a"),
         false},
        {leUTF7, QByteArray("+ALA-C\r\na+-b\r\n"), false},
    };
    // One file written over and over: each save replaces the whole of the one before.
    const QString Path = Dir.filePath(QStringLiteral("mesurio-log.txt"));
    for (const TCase& K : Cases) {
        SCOPED_TRACE(LogEncodingNames().value(K.Encoding).toStdString());
        const TLogSaveResult R = SaveLogLines(Lines, Path, K.Encoding);
        EXPECT_TRUE(R.Ok) << R.Error.toStdString();
        EXPECT_EQ(R.Replaced, K.Replaced);
        EXPECT_EQ(ReadAll(Path).toHex(' '), K.Bytes.toHex(' '));
    }
    EXPECT_EQ(QDir(Dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("mesurio-log.txt")});
}

TEST(LogWriter, CharactersAnEncodingCannotHold)
{
    // Micro and squared are in Windows-1252, the euro at 0x80; almost-equal and alpha are not; a
    // character beyond the 16-bit plane is one character, so one "?".
    const QString Text = QStringLiteral("µ² ≈ α € ") + QString::fromUcs4(U"\U0001F600") + QStringLiteral(" ~\\!=");
    struct TCase {
        TLogEncoding Encoding;
        QByteArray Bytes;
        bool Replaced;
    };
    const TCase Cases[] = {
        {leANSI, QByteArray("\xB5\xB2 ? ? \x80 ? ~\\!=\r\n"), true},
        {leASCII, QByteArray("?? ? ? ? ? ~\\!=\r\n"), true},
        // Backslash and tilde are not written directly in UTF-7; "!" and "=" may be.
        {leUTF7, QByteArray("+ALUAsg- +Ikg- +A7E- +IKw- +2D3eAA- +AH4AXA-!=\r\n"), false},
        {leUTF8, "\xEF\xBB\xBF" + Text.toUtf8() + "\r\n", false},
    };
    for (const TCase& K : Cases) {
        SCOPED_TRACE(LogEncodingNames().value(K.Encoding).toStdString());
        bool Replaced = !K.Replaced;
        EXPECT_EQ(EncodeLogText({Text}, K.Encoding, &Replaced), K.Bytes);
        EXPECT_EQ(Replaced, K.Replaced);
    }

    // A surrogate without its partner is no character in any encoding.
    const QString Broken = QStringLiteral("a") + QChar(0xD800) + QStringLiteral("b");
    for (TLogEncoding E : {leUnicode, leUTF8, leUTF7}) {
        SCOPED_TRACE(LogEncodingNames().value(E).toStdString());
        bool Replaced = false;
        const QByteArray Bytes = EncodeLogText({Broken}, E, &Replaced);
        EXPECT_TRUE(Replaced);
        const QByteArray Expected = E == leUTF8 ? QByteArray(
                                                      "\xEF\xBB\xBF"
                                                      "a?b\r\n")
                                    : E == leUTF7 ? QByteArray("a?b\r\n")
                                                  : Hex("fffe"
                                                        "61003f006200"
                                                        "0d000a00");
        EXPECT_EQ(Bytes.toHex(' '), Expected.toHex(' '));
    }
}

TEST(LogWriter, EmptyLogIsAnEmptyFileWithItsMark)
{
    EXPECT_EQ(EncodeLogText({}, leANSI), QByteArray());
    EXPECT_EQ(EncodeLogText({}, leUTF8), Hex("efbbbf"));
    EXPECT_EQ(EncodeLogText({}, leBigEndianUnicode), Hex("feff"));
    EXPECT_EQ(EncodeLogText({QString()}, leUTF7), QByteArray("\r\n"));
}

TEST(LogWriter, SaveIntoMissingFolderFailsWithTheReason)
{
    QTemporaryDir Dir;
    ASSERT_TRUE(Dir.isValid());
    const QString Path = Dir.filePath(QStringLiteral("no such folder/mesurio-log.txt"));
    const TLogSaveResult R = SaveLogLines({QStringLiteral("1 m = 3.2808 ft")}, Path, leUTF8);
    EXPECT_FALSE(R.Ok);
    EXPECT_FALSE(R.Error.isEmpty());
    EXPECT_TRUE(QDir(Dir.path()).isEmpty());
}

// Only a regular file or a new name in a folder that may be written takes a log; anything else
// is refused before it is opened (a pipe would wait for a reader for ever) and is left as it was.
TEST(LogWriter, SaveRefusesWhatIsNoFileBeforeOpeningIt)
{
    QTemporaryDir Dir;
    ASSERT_TRUE(Dir.isValid());
    const QString Pipe = Dir.filePath(QStringLiteral("pipe.txt"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(Pipe).constData(), 0600), 0) << std::strerror(errno);
    struct Case {
        QString Path;
        bool Ok;
    };
    for (const Case& C :
         {Case{Pipe, false}, Case{QStringLiteral("/dev/null"), false}, Case{QStringLiteral("/proc/kmsg"), false},
          Case{QStringLiteral("/proc/self/comm"), false}, Case{QStringLiteral("/proc/mesurio-log.txt"), false},
          Case{Dir.path(), false}, Case{Dir.filePath(QStringLiteral("new.txt")), true}}) {
        SCOPED_TRACE(C.Path.toStdString());
        const TLogSaveResult R = SaveLogLines({QStringLiteral("1 m = 3.2808 ft")}, C.Path, leUTF8);
        EXPECT_EQ(R.Ok, C.Ok) << R.Error.toStdString();
        EXPECT_EQ(R.Error.isEmpty(), C.Ok);
    }
    struct stat Info;
    ASSERT_EQ(::stat(QFile::encodeName(Pipe).constData(), &Info), 0);
    EXPECT_TRUE(S_ISFIFO(Info.st_mode));
}

// A save cut short by the file-size limit (as a full disk would) leaves the earlier file whole
// and no temporary file behind. The limit is set in a child process so the tests keep theirs.
TEST(LogWriter, SaveCutShortKeepsTheEarlierFile)
{
    QTemporaryDir Dir;
    ASSERT_TRUE(Dir.isValid());
    const QString Path = Dir.filePath(QStringLiteral("mesurio-log.txt"));
    const QByteArray Old = "the earlier log\r\n";
    {
        QFile F(Path);
        ASSERT_TRUE(F.open(QIODevice::WriteOnly));
        F.write(Old);
    }
    const QStringList Lines(2000, QStringLiteral("1 Metres = 3.2808 Feet"));

    int Pipe[2];
    ASSERT_EQ(pipe(Pipe), 0);
    const pid_t Child = fork();
    ASSERT_GE(Child, 0);
    if (Child == 0) {
        close(Pipe[0]);
        std::signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails with EFBIG instead
        const rlimit Limit{4096, 4096};
        setrlimit(RLIMIT_FSIZE, &Limit);
        const TLogSaveResult R = SaveLogLines(Lines, Path, leUTF8);
        const QByteArray Error = R.Error.toUtf8();
        if (write(Pipe[1], Error.constData(), size_t(Error.size())) < 0) _exit(3);
        _exit(R.Ok ? 0 : 1);
    }
    close(Pipe[1]);
    QByteArray Error;
    char Buffer[256];
    for (ssize_t N; (N = read(Pipe[0], Buffer, sizeof Buffer)) > 0;) Error.append(Buffer, N);
    close(Pipe[0]);
    int Status = 0;
    ASSERT_EQ(waitpid(Child, &Status, 0), Child);
    ASSERT_TRUE(WIFEXITED(Status));
    EXPECT_EQ(WEXITSTATUS(Status), 1);
    EXPECT_EQ(Error, QByteArray(std::strerror(EFBIG)));  // the system's reason
    EXPECT_EQ(ReadAll(Path), Old);
    EXPECT_EQ(QDir(Dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("mesurio-log.txt")});

    // Without the limit the same save replaces it.
    const TLogSaveResult R = SaveLogLines(Lines, Path, leUTF8);
    EXPECT_TRUE(R.Ok);
    EXPECT_EQ(ReadAll(Path).size(), 3 + Lines.size() * (Lines[0].size() + 2));
}

}  // namespace
