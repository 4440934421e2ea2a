#include "Conversions.LogWriter.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>

#include <string_view>

namespace {

constexpr char Replacement = '?';

// Windows-1252 bytes 0x80..0x9F. The five bytes the code page leaves undefined stand for the C1
// controls of the same number, as the WHATWG encoding index maps them.
constexpr char16_t Cp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// The Windows-1252 byte of a code point, or -1 when the code page has none.
int Cp1252Byte(char32_t C)
{
    if (C < 0x80 || (C >= 0xA0 && C <= 0xFF)) return int(C);
    for (int i = 0; i < 32; ++i)
        if (Cp1252High[i] == C) return 0x80 + i;
    return -1;
}

// The text's code points; a surrogate without its partner becomes "?".
QList<char32_t> CodePoints(const QString& Text, bool& Replaced)
{
    QList<char32_t> Result;
    Result.reserve(Text.size());
    for (qsizetype i = 0; i < Text.size(); ++i) {
        const QChar C = Text.at(i);
        if (C.isHighSurrogate() && i + 1 < Text.size() && Text.at(i + 1).isLowSurrogate()) {
            Result.append(QChar::surrogateToUcs4(C, Text.at(i + 1)));
            ++i;
        } else if (C.isSurrogate()) {
            Result.append(char32_t(Replacement));
            Replaced = true;
        } else {
            Result.append(C.unicode());
        }
    }
    return Result;
}

QByteArray SingleByte(const QList<char32_t>& Text, int (*ByteOf)(char32_t), bool& Replaced)
{
    QByteArray Out;
    Out.reserve(Text.size());
    for (char32_t C : Text) {
        const int B = ByteOf(C);
        if (B < 0) Replaced = true;
        Out.append(B < 0 ? Replacement : char(B));
    }
    return Out;
}

QByteArray Utf16(const QList<char32_t>& Text, bool BigEndian)
{
    QByteArray Out;
    Out.reserve(2 * Text.size() + 2);
    auto Unit = [&](char16_t U) {
        const char Hi = char(U >> 8), Lo = char(U & 0xFF);
        Out.append(BigEndian ? Hi : Lo);
        Out.append(BigEndian ? Lo : Hi);
    };
    Unit(0xFEFF);
    for (char32_t C : Text) {
        if (QChar::requiresSurrogates(C)) {
            Unit(QChar::highSurrogate(C));
            Unit(QChar::lowSurrogate(C));
        } else {
            Unit(char16_t(C));
        }
    }
    return Out;
}

QByteArray Utf8(const QList<char32_t>& Text)
{
    return QByteArray("\xEF\xBB\xBF") + QString::fromUcs4(Text.constData(), Text.size()).toUtf8();
}

// RFC 2152: the characters of set D, set O and space, tab, CR and LF are written as themselves;
// "+" is "+-"; every other character (with "\" and "~") goes in a run of modified base64 of its
// UTF-16 units, which starts with "+" and always ends with "-", so that no reader has to guess
// where it stops.
bool Utf7Direct(char32_t C)
{
    if (C >= 0x80) return false;
    if ((C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z') || (C >= '0' && C <= '9')) return true;
    constexpr std::string_view Others = "\t\n\r '(),-./:?!\"#$%&*;<=>@[]^_`{|}";
    return Others.find(char(C)) != std::string_view::npos;
}

QByteArray Utf7(const QList<char32_t>& Text)
{
    static const char Base64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    QByteArray Out;
    quint32 Bits = 0;
    int BitCount = 0;
    bool InBase64 = false;
    auto Close = [&] {
        if (!InBase64) return;
        if (BitCount > 0) Out.append(Base64[(Bits << (6 - BitCount)) & 0x3F]);
        Out.append('-');
        Bits = 0;
        BitCount = 0;
        InBase64 = false;
    };
    auto Unit = [&](char16_t U) {
        if (!InBase64) Out.append('+');
        InBase64 = true;
        Bits = (Bits << 16) | U;
        BitCount += 16;
        while (BitCount >= 6) {
            BitCount -= 6;
            Out.append(Base64[(Bits >> BitCount) & 0x3F]);
        }
        Bits &= (1u << BitCount) - 1;
    };
    for (char32_t C : Text) {
        if (Utf7Direct(C)) {
            Close();
            Out.append(char(C));
        } else if (C == '+') {
            Close();
            Out.append("+-");
        } else if (QChar::requiresSurrogates(C)) {
            Unit(QChar::highSurrogate(C));
            Unit(QChar::lowSurrogate(C));
        } else {
            Unit(char16_t(C));
        }
    }
    Close();
    return Out;
}

}  // namespace

QStringList LogEncodingNames()
{
    return {QStringLiteral("ANSI"),    QStringLiteral("ASCII"),
            QStringLiteral("Unicode"), QStringLiteral("Big Endian Unicode"),
            QStringLiteral("UTF-8"),   QStringLiteral("UTF-7")};
}

QByteArray EncodeLogText(const QStringList& Lines, TLogEncoding Encoding, bool* Replaced)
{
    QString Text;
    for (const QString& Line : Lines) Text += Line + QStringLiteral("\r\n");
    bool Lost = false;
    const QList<char32_t> Points = CodePoints(Text, Lost);
    QByteArray Out;
    switch (Encoding) {
        case leANSI:
            Out = SingleByte(Points, Cp1252Byte, Lost);
            break;
        case leASCII:
            Out = SingleByte(
                Points, [](char32_t C) { return C < 0x80 ? int(C) : -1; }, Lost);
            break;
        case leUnicode:
            Out = Utf16(Points, false);
            break;
        case leBigEndianUnicode:
            Out = Utf16(Points, true);
            break;
        case leUTF8:
            Out = Utf8(Points);
            break;
        case leUTF7:
            Out = Utf7(Points);
            break;
    }
    if (Replaced) *Replaced = Lost;
    return Out;
}

namespace {

// Whether Path lies on one of the kernel's own file systems, whose "files" are views of its state:
// reading one may wait for ever (/proc/kmsg), writing one changes the system.
bool OnKernelFileSystem(const QByteArray& Path)
{
    struct statfs Fs;
    if (::statfs(Path.constData(), &Fs) != 0) return false;
    switch (static_cast<unsigned long>(Fs.f_type)) {
        case PROC_SUPER_MAGIC:
        case SYSFS_MAGIC:
        case DEBUGFS_MAGIC:
        case TRACEFS_MAGIC:
        case SECURITYFS_MAGIC:
        case CGROUP_SUPER_MAGIC:
        case CGROUP2_SUPER_MAGIC:
        case BPF_FS_MAGIC:
        case PSTOREFS_MAGIC:
        case EFIVARFS_MAGIC:
            return true;
        default:
            return false;
    }
}

QString Tr(const char* Text) { return QCoreApplication::translate("TLogPanel", Text); }

}  // namespace

QString LogTargetProblem(const QString& FileName, bool* NotAFile)
{
    if (NotAFile) *NotAFile = false;
    const QByteArray Path = QFile::encodeName(FileName);
    struct stat Info;
    if (::stat(Path.constData(), &Info) == 0) {
        if (S_ISREG(Info.st_mode) && !OnKernelFileSystem(Path)) return {};
        if (NotAFile) *NotAFile = true;
        return S_ISDIR(Info.st_mode) ? Tr("It is a folder.") : Tr("It is not a file a log can be saved in.");
    }
    if (errno != ENOENT) return QString::fromLocal8Bit(std::strerror(errno));
    const QByteArray Folder = QFile::encodeName(QFileInfo(FileName).absolutePath());
    if (::stat(Folder.constData(), &Info) != 0 || !S_ISDIR(Info.st_mode)) return Tr("The folder does not exist.");
    if (OnKernelFileSystem(Folder) || ::access(Folder.constData(), W_OK | X_OK) != 0)
        return Tr("The folder cannot be written to.");
    return {};
}

TLogSaveResult SaveLogLines(const QStringList& Lines, const QString& FileName, TLogEncoding Encoding)
{
    TLogSaveResult Result;
    Result.Error = LogTargetProblem(FileName);
    if (!Result.Error.isEmpty()) return Result;
    const QByteArray Bytes = EncodeLogText(Lines, Encoding, &Result.Replaced);
    QSaveFile File(FileName);
    if (!File.open(QIODevice::WriteOnly)) {
        Result.Error = File.errorString();
        return Result;
    }
    // A short write (the file-size limit or the disk reached) records no reason; the next write
    // of the rest fails with it.
    for (qint64 Done = 0; Done < Bytes.size();) {
        const qint64 N = File.write(Bytes.constData() + Done, Bytes.size() - Done);
        if (N <= 0) {
            Result.Error = File.error() != QFileDevice::NoError
                               ? File.errorString()
                               : QStringLiteral("The file could not be written completely.");
            File.cancelWriting();
            return Result;
        }
        Done += N;
    }
    if (!File.commit()) {
        Result.Error = File.errorString();
        return Result;
    }
    Result.Ok = true;
    return Result;
}
