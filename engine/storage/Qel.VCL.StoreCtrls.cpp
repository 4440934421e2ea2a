#include "Qel.VCL.StoreCtrls.h"

#include "Qel.Formatters.Numeric.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStringDecoder>

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <cmath>

#include <algorithm>
#include <array>

// --- Path functions -----------------------------------------------------------------------------

namespace {

// The longest login name the name query accepts: its buffer holds 260 characters, the
// terminating null included.
constexpr qsizetype MaxUserNameLength = 259;

bool UsableAsFileName(const QString& Name)
{
    return !Name.isEmpty() && Name.size() <= MaxUserNameLength && !Name.contains(QLatin1Char('/')) &&
           !Name.contains(QChar(0)) && Name != QLatin1String(".") && Name != QLatin1String("..");
}

QString WithSeparator(const QString& Folder)
{
    if (Folder.isEmpty() || Folder.endsWith(QLatin1Char('/'))) return Folder;
    return Folder + QLatin1Char('/');
}

QString UserFolder(QStandardPaths::StandardLocation Location) { return QStandardPaths::writableLocation(Location); }

// The system-wide folder of an XDG location: the first listed folder that is not the user's own,
// else the base-directory default.
QString SystemFolder(QStandardPaths::StandardLocation Location, const QString& Fallback)
{
    const QString Own = QStandardPaths::writableLocation(Location);
    for (const QString& Folder : QStandardPaths::standardLocations(Location))
        if (Folder != Own) return Folder;
    return Fallback;
}

struct TPathMacro {
    QLatin1String Name;
    QString (*Folder)();
    bool TrailingSeparator;
};

// Tried in this order; there are no common documents, pictures, music or video folders on this
// platform, so those macros give the system-wide data folder.
const std::array<TPathMacro, 14> PathMacros{{
    {QLatin1String("%APPDIR%"), [] { return QelProgramFolder(); }, false},
    {QLatin1String("%APPDATADIR%"), [] { return UserFolder(QStandardPaths::GenericConfigLocation); }, true},
    {QLatin1String("%ALLAPPDATADIR%"),
     [] { return SystemFolder(QStandardPaths::GenericConfigLocation, QStringLiteral("/etc/xdg")); }, true},
    {QLatin1String("%DOCDIR%"), [] { return UserFolder(QStandardPaths::DocumentsLocation); }, true},
    {QLatin1String("%ALLDOCDIR%"),
     [] { return SystemFolder(QStandardPaths::GenericDataLocation, QStringLiteral("/usr/local/share")); }, true},
    {QLatin1String("%PICTUREDIR%"), [] { return UserFolder(QStandardPaths::PicturesLocation); }, true},
    {QLatin1String("%ALLPICTUREDIR%"),
     [] { return SystemFolder(QStandardPaths::GenericDataLocation, QStringLiteral("/usr/local/share")); }, true},
    {QLatin1String("%MUSICDIR%"), [] { return UserFolder(QStandardPaths::MusicLocation); }, true},
    {QLatin1String("%ALLMUSICDIR%"),
     [] { return SystemFolder(QStandardPaths::GenericDataLocation, QStringLiteral("/usr/local/share")); }, true},
    {QLatin1String("%VideoDIR%"), [] { return UserFolder(QStandardPaths::MoviesLocation); }, true},
    {QLatin1String("%ALLVideoDIR%"),
     [] { return SystemFolder(QStandardPaths::GenericDataLocation, QStringLiteral("/usr/local/share")); }, true},
    {QLatin1String("%TEMPDIR%"), [] { return QDir::tempPath(); }, true},
    // No Windows or system folder here: both fall back to the program's folder.
    {QLatin1String("%WINDIR%"), [] { return QelProgramFolder(); }, false},
    {QLatin1String("%SYSDIR%"), [] { return QelProgramFolder(); }, false},
}};

}  // namespace

QString QelProgramFolder()
{
    if (QCoreApplication::instance()) return QCoreApplication::applicationDirPath();
    return QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).absolutePath();
}

QString GetWindowsUserName()
{
    // Looked up once: the login of a running process does not change, and every section name
    // expands %USER%, so the password database would otherwise be read for each one.
    static const QString Cached = [] {
        QString Name;
        if (const passwd* Entry = getpwuid(getuid()); Entry && Entry->pw_name)
            Name = QString::fromLocal8Bit(Entry->pw_name);
        if (Name.isEmpty()) Name = qEnvironmentVariable("USER");
        return UsableAsFileName(Name) ? Name : QString();
    }();
    return Cached;
}

QString ExpandUserMacro(const QString& Text)
{
    QString User = GetWindowsUserName();
    if (User.isEmpty()) User = QStringLiteral("orvik");
    QString Result = Text;
    return Result.replace(QLatin1String("%USER%"), User, Qt::CaseInsensitive);
}

QString ExpandPathMacros(const QString& Text)
{
    if (Text.isEmpty()) return {};
    QString Result = Text;
    if (Text.startsWith(QLatin1Char('%'))) {
        for (const TPathMacro& Macro : PathMacros) {
            if (!Text.startsWith(Macro.Name, Qt::CaseInsensitive)) continue;
            const QString Folder = Macro.Folder();
            Result = (Macro.TrailingSeparator ? WithSeparator(Folder) : Folder) + Text.mid(Macro.Name.size());
            break;
        }
    }
    return ExpandUserMacro(Result);
}

// --- INI file -----------------------------------------------------------------------------------

namespace {

bool IsLineBlank(QChar C) { return C == QLatin1Char(' ') || C == QLatin1Char('\t'); }

// Only blanks and tabs: other characters a scrambled text may hold (U+0085, U+00A0) are data.
QStringView TrimBlanks(QStringView V)
{
    while (!V.isEmpty() && IsLineBlank(V.front())) V = V.mid(1);
    while (!V.isEmpty() && IsLineBlank(V.back())) V.chop(1);
    return V;
}

QString OneLine(const QString& Text)
{
    QString Result = Text;
    for (QChar& C : Result)
        if (C == QLatin1Char('\n') || C == QLatin1Char('\r') || C == QChar(0)) C = QLatin1Char(' ');
    return Result;
}

bool SameName(const QString& A, const QString& B) { return A.compare(B, Qt::CaseInsensitive) == 0; }

void RemoveStaleTemporaries(const QString& FileName);

}  // namespace

TQelIniFile::TQelIniFile(QString FileName) : FFileName(std::move(FileName)) {}

void TQelIniFile::Load()
{
    if (!FFileName.isEmpty()) RemoveStaleTemporaries(FFileName);
    QFile File(FFileName);
    FUnreadable = false;
    if (!File.open(QIODevice::ReadOnly)) {
        FSections.clear();
        FUnreadable = File.exists();
        return;
    }
    QByteArray Bytes = File.readAll();
    if (File.error() != QFileDevice::NoError) {
        FSections.clear();
        FUnreadable = true;
        return;
    }
    if (Bytes.startsWith("\xEF\xBB\xBF")) Bytes.remove(0, 3);
    QStringDecoder Utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString Text = Utf8.decode(Bytes);
    // Not UTF-8: read every byte as the character of the same code, so nothing is lost.
    if (Utf8.hasError()) Text = QString::fromLatin1(Bytes);
    SetText(Text);
}

void TQelIniFile::SetText(const QString& Input)
{
    // A line cannot hold a NUL character: the writer turns one into a blank, so the reader does
    // too, and a value read from a damaged file is written back and read again unchanged.
    QString Text = Input;
    Text.replace(QChar(0), QLatin1Char(' '));
    FSections.clear();
    TSection* Current = nullptr;
    qsizetype Start = 0;
    const qsizetype Length = Text.size();
    while (Start < Length) {
        qsizetype End = Start;
        while (End < Length && Text[End] != QLatin1Char('\n') && Text[End] != QLatin1Char('\r')) ++End;
        const QStringView Raw = QStringView(Text).mid(Start, End - Start);
        // One line break: "\r\n", "\n" or "\r".
        Start = End;
        if (Start < Length && Text[Start] == QLatin1Char('\r')) ++Start;
        if (Start < Length && Text[Start] == QLatin1Char('\n')) ++Start;

        const QStringView Line = TrimBlanks(Raw);
        if (Line.isEmpty()) continue;
        if (Line.size() >= 2 && Line.front() == QLatin1Char('[') && Line.back() == QLatin1Char(']')) {
            const QString Name = TrimBlanks(Line.mid(1, Line.size() - 2)).toString();
            Current = FindSection(Name);
            if (!Current) {
                FSections.append(TSection{Name, true, {}});
                Current = &FSections.last();
            }
            continue;
        }
        if (!Current) {
            FSections.append(TSection{QString(), false, {}});
            Current = &FSections.last();
        }
        TLine Entry;
        const qsizetype Eq = Line.indexOf(QLatin1Char('='));
        if (Eq > 0 && Line.front() != QLatin1Char(';')) {
            Entry.Name = TrimBlanks(Line.left(Eq)).toString();
            Entry.Value = TrimBlanks(Line.mid(Eq + 1)).toString();
            Entry.IsValue = !Entry.Name.isEmpty();
        }
        if (!Entry.IsValue) Entry.Raw = Raw.toString();
        Current->Lines.append(std::move(Entry));
    }
}

QString TQelIniFile::Text() const
{
    // Sized first and built by appending, so the whole text takes one allocation.
    qsizetype Size = 0;
    for (const TSection& Section : FSections) {
        Size += Section.Name.size() + 4;
        for (const TLine& Line : Section.Lines) Size += Line.Name.size() + Line.Value.size() + Line.Raw.size() + 2;
    }
    QString Result;
    Result.reserve(Size);
    bool First = true;
    for (const TSection& Section : FSections) {
        if (!First) Result.append(QLatin1Char('\n'));
        First = false;
        if (Section.HasHeader) Result.append(QLatin1Char('[')).append(Section.Name).append(QLatin1String("]\n"));
        for (const TLine& Line : Section.Lines) {
            if (Line.IsValue)
                Result.append(Line.Name).append(QLatin1Char('=')).append(Line.Value);
            else
                Result.append(Line.Raw);
            Result.append(QLatin1Char('\n'));
        }
    }
    return Result;
}

const TQelIniFile::TSection* TQelIniFile::FindSection(const QString& Section) const
{
    for (const TSection& S : FSections)
        if (S.HasHeader && SameName(S.Name, Section)) return &S;
    return nullptr;
}

TQelIniFile::TSection* TQelIniFile::FindSection(const QString& Section)
{
    return const_cast<TSection*>(std::as_const(*this).FindSection(Section));
}

bool TQelIniFile::SectionExists(const QString& Section) const { return FindSection(Section) != nullptr; }

const TQelIniFile::TLine* TQelIniFile::FindValue(const QString& Section, const QString& Name) const
{
    if (const TSection* S = FindSection(Section))
        for (const TLine& L : S->Lines)
            if (L.IsValue && SameName(L.Name, Name)) return &L;
    return nullptr;
}

bool TQelIniFile::ValueExists(const QString& Section, const QString& Name) const
{
    return FindValue(Section, Name) != nullptr;
}

QString TQelIniFile::ReadString(const QString& Section, const QString& Name, const QString& Default) const
{
    const TLine* L = FindValue(Section, Name);
    return L ? L->Value : Default;
}

bool TQelIniFile::ReadValue(const QString& Section, const QString& Name, QString& Value) const
{
    const TLine* L = FindValue(Section, Name);
    if (L) Value = L->Value;
    return L != nullptr;
}

void TQelIniFile::WriteString(const QString& Section, const QString& Name, const QString& Value)
{
    const QString SectionName = OneLine(Section);
    TSection* S = FindSection(SectionName);
    if (!S) {
        FSections.append(TSection{SectionName, true, {}});
        S = &FSections.last();
    }
    for (TLine& L : S->Lines)
        if (L.IsValue && SameName(L.Name, Name)) {
            L.Value = OneLine(Value);
            return;
        }
    S->Lines.append(TLine{OneLine(Name), OneLine(Value), QString(), true});
}

QString TQelIniFile::ValueAsRead(const QString& Value)
{
    QString Result = TrimBlanks(OneLine(Value)).toString();
    for (qsizetype I = 0; I < Result.size(); ++I) {
        const QChar C = Result[I];
        if (C.isHighSurrogate() && I + 1 < Result.size() && Result[I + 1].isLowSurrogate()) {
            ++I;
            continue;
        }
        if (C.isSurrogate()) Result[I] = QLatin1Char('?');  // what UTF-8 encoding writes for it
    }
    return Result;
}

QStringList TQelIniFile::SectionNames() const
{
    QStringList Names;
    for (const TSection& S : FSections)
        if (S.HasHeader) Names.append(S.Name);
    return Names;
}

QStringList TQelIniFile::ValueNames(const QString& Section) const
{
    QStringList Names;
    if (const TSection* S = FindSection(Section))
        for (const TLine& L : S->Lines)
            if (L.IsValue) Names.append(L.Name);
    return Names;
}

namespace {

bool WriteAll(int Fd, const QByteArray& Bytes)
{
    qsizetype Done = 0;
    while (Done < Bytes.size()) {
        const ssize_t Written = ::write(Fd, Bytes.constData() + Done, size_t(Bytes.size() - Done));
        if (Written < 0 && errno == EINTR) continue;
        if (Written <= 0) return false;
        Done += Written;
    }
    return true;
}

// The file a write replaces: a link stays a link, so the file it points to is replaced.
QFileInfo ReplacedFile(const QString& FileName)
{
    if (const QFileInfo Info(FileName); Info.isSymLink() && Info.exists()) return QFileInfo(Info.canonicalFilePath());
    return QFileInfo(FileName);
}

// A write goes to a temporary file named "." + the file's name + "." + six characters, beside the
// file. A writer holds an exclusive lock on its temporary file until it has renamed it, so a
// temporary file nobody holds locked was left behind by a writer that died (killed, or the machine
// went down) and is safe to remove.
QString TemporaryPrefix(const QFileInfo& Target) { return QStringLiteral(".") + Target.fileName() + QLatin1Char('.'); }

// Creates and locks a new temporary file for Target; -1 when it cannot. Path receives its name.
int CreateLockedTemporary(const QFileInfo& Target, QByteArray& Path)
{
    // A cleaner of another process may remove the file between its creation and the lock: then
    // the lock is held on a file without a name, and a fresh one is made.
    for (int Attempt = 0; Attempt < 3; ++Attempt) {
        Path = QFile::encodeName(Target.absolutePath() + QLatin1Char('/') + TemporaryPrefix(Target)) + "XXXXXX";
        const int Fd = ::mkstemp(Path.data());  // created readable and writable by the owner only
        if (Fd < 0) return -1;
        struct stat St {};
        if (::flock(Fd, LOCK_EX) == 0 && ::fstat(Fd, &St) == 0 && St.st_nlink > 0) return Fd;
        ::close(Fd);
    }
    return -1;
}

// Removes the temporary files of FileName that writers left behind; those a live writer holds
// locked are kept.
void RemoveStaleTemporaries(const QString& FileName)
{
    const QFileInfo Target = ReplacedFile(FileName);
    const QString Prefix = TemporaryPrefix(Target);
    const QDir Folder = Target.absoluteDir();
    // Compared by hand: the file's name may hold characters a name filter reads as wildcards.
    for (const QString& Name : Folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (Name.size() != Prefix.size() + 6 || !Name.startsWith(Prefix)) continue;
        const QByteArray Path = QFile::encodeName(Folder.filePath(Name));
        const int Fd = ::open(Path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (Fd < 0) continue;
        struct stat St {};
        if (::fstat(Fd, &St) == 0 && S_ISREG(St.st_mode) && St.st_uid == ::getuid() &&
            ::flock(Fd, LOCK_EX | LOCK_NB) == 0)
            ::unlink(Path.constData());
        ::close(Fd);
    }
}

// Writes Bytes to a temporary file beside FileName, flushes it to disk and renames it over
// FileName. Every step is checked (a short write on a full disk fails the whole), and on any
// failure the temporary file is removed and the old file is left as it was.
bool ReplaceFile(const QString& FileName, const QByteArray& Bytes)
{
    const QFileInfo TargetInfo = ReplacedFile(FileName);
    const QString Target = TargetInfo.filePath();
    QByteArray Temp;
    const int Fd = CreateLockedTemporary(TargetInfo, Temp);
    if (Fd < 0) return false;
    bool Ok = true;
    struct stat Old {};
    if (::stat(QFile::encodeName(Target).constData(), &Old) == 0) Ok = ::fchmod(Fd, Old.st_mode & 07777) == 0;
    Ok = Ok && WriteAll(Fd, Bytes) && ::fsync(Fd) == 0;
    // Renamed while still locked, so no cleaner takes it for a left-over; closing releases the lock.
    Ok = Ok && ::rename(Temp.constData(), QFile::encodeName(Target).constData()) == 0;
    const int Failure = errno;  // the reason, kept through the clean-up for the caller's message
    if (!Ok) ::unlink(Temp.constData());
    ::close(Fd);  // the data already reached the disk with fsync
    if (!Ok) {
        errno = Failure;
        return false;
    }
    // The rename itself reaches the disk with the folder.
    if (const int Folder = ::open(QFile::encodeName(TargetInfo.absolutePath()).constData(), O_RDONLY | O_DIRECTORY);
        Folder >= 0) {
        ::fsync(Folder);
        ::close(Folder);
    }
    return true;
}

}  // namespace

bool QelReplaceFile(const QString& FileName, const QByteArray& Bytes, QString* Reason)
{
    errno = 0;
    if (ReplaceFile(FileName, Bytes)) return true;
    if (Reason) *Reason = errno ? QString::fromLocal8Bit(::strerror(errno)) : QStringLiteral("unknown error");
    return false;
}

void QelMakeOwnerFolder(const QString& Folder)
{
    const QString Clean = QDir::cleanPath(Folder);
    if (Clean.isEmpty() || QFileInfo::exists(Clean)) return;
    const QString Parent = QFileInfo(Clean).path();
    if (Parent != Clean) QelMakeOwnerFolder(Parent);
    QDir().mkdir(Clean, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

QString QelSettingsFolder(const QString& AppDataFolder)
{
    const QString Folder = AppDataFolder.isEmpty() ? QelProgramFolder() : AppDataFolder;
    const QString Slashed = Folder.endsWith(QLatin1Char('/')) ? Folder : Folder + QLatin1Char('/');
    return AppDataFolder.isEmpty() ? Slashed : Slashed + QStringLiteral("MesurioPro/");
}

QString QelSettingsFileName(const QString& SettingsFolder)
{
    const QString User = GetWindowsUserName();
    return SettingsFolder + (User.isEmpty() ? QStringLiteral("Orvik") : User) + QStringLiteral(".config");
}

bool TQelIniFile::UpdateFile(QString* Reason) const
{
    if (FFileName.isEmpty() || FUnreadable) {
        if (Reason)
            *Reason = FFileName.isEmpty() ? QStringLiteral("no file name")
                                          : QStringLiteral("the file could not be read, so it is not replaced");
        return false;
    }
    return QelReplaceFile(FFileName, Text().toUtf8(), Reason);
}

// --- The control --------------------------------------------------------------------------------

namespace {

// The native settings store under a key path such as "\Software\Maker\Product": the first key
// after "Software" names the maker, the rest the product.
std::unique_ptr<QSettings> OpenRegistry(const QString& Path)
{
    QString Slashed = Path;
    Slashed.replace(QLatin1Char('\\'), QLatin1Char('/'));
    QStringList Keys = Slashed.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (!Keys.isEmpty() && SameName(Keys.first(), QStringLiteral("Software"))) Keys.removeFirst();
    const QString Organization = Keys.isEmpty() ? QString() : Keys.takeFirst();
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, Organization,
                                       Keys.join(QLatin1Char('/')));
}

// A file name as this platform spells it. A name that is not already an absolute path here may
// use "\" between folders ("%AppDir%\orvikdevlib.ini"); the folder a macro gives is used as it is.
QString IniFilePath(const QString& IniFile)
{
    QString Text = IniFile;
    if (!Text.startsWith(QLatin1Char('/'))) Text.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return ExpandPathMacros(Text);
}

// The folder of a new settings file is readable by its owner only.
void MakeFolder(const QString& FileName)
{
    const QString Folder = QFileInfo(FileName).absolutePath();
    if (!QFileInfo::exists(Folder))
        QDir().mkdir(Folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

}  // namespace

TQelStoreCtrl::TQelStoreCtrl(TQelBaseComponent* Owner) : TQelBaseComponent(Owner) {}

TQelStoreCtrl::~TQelStoreCtrl() { ForceCloseStorage(); }

void TQelStoreCtrl::SetStorageType(TQelStorageType Value)
{
    if (Value == FStorageType) return;
    if (FOpened) ForceCloseStorage();
    FStorageType = Value;
}

void TQelStoreCtrl::SetRegPath(const QString& Value)
{
    if (Value == FRegPath) return;
    if (FOpened && FStorageType == stRegistry) ForceCloseStorage();
    FRegPath = Value;
}

void TQelStoreCtrl::SetRegSection(const QString& Value)
{
    if (Value == FRegSection) return;
    FRegSection = Value;
    if (FStorageType == stRegistry) FSection = ExpandUserMacro(Value);
}

void TQelStoreCtrl::SetIniFile(const QString& Value)
{
    if (Value == FIniFile) return;
    if (FOpened && IsIniType()) ForceCloseStorage();
    FIniFile = Value;
}

void TQelStoreCtrl::SetIniSection(const QString& Value)
{
    if (Value == FIniSection) return;
    FIniSection = Value;
    if (IsIniType()) FSection = ExpandUserMacro(Value);
}

void TQelStoreCtrl::OpenStorage()
{
    CloseStorage();
    if (FOpened) return;
    switch (FStorageType) {
        case stNone:
            break;
        case stRegistry:
            if (FRegPath.isEmpty() || FRegSection.isEmpty()) break;
            FRegIni = OpenRegistry(ExpandUserMacro(FRegPath));
            FSection = ExpandUserMacro(FRegSection);
            FOpened = true;
            break;
        case stIniFile:
        case stBufferedIniFile:
            if (FIniFile.isEmpty() || FIniSection.isEmpty()) break;
            if (FStorageType == stBufferedIniFile && FIni) break;
            {
                const QString Path = IniFilePath(FIniFile);
                MakeFolder(Path);
                FIni = std::make_unique<TQelIniFile>(Path);
                FIni->Load();
            }
            FIniBuffered = FStorageType == stBufferedIniFile;
            FSection = ExpandUserMacro(FIniSection);
            FOpened = true;
            break;
    }
}

void TQelStoreCtrl::CloseStorage()
{
    if (FRegIni) {
        FRegIni.reset();
        FOpened = false;
    }
    if (FStorageType == stIniFile && FIni) {
        FIni.reset();
        FOpened = false;
    }
}

bool TQelStoreCtrl::ForceCloseStorage()
{
    bool Written = true;
    if (FIni) {
        // A direct file was written with every change; only a held one has anything to add.
        if (FIniBuffered) Written = FIni->UpdateFile();
        FIni.reset();
    }
    FRegIni.reset();
    FOpened = false;
    return Written;
}

bool TQelStoreCtrl::FlushStorage(QString* Reason)
{
    if (!FIni || !FIniBuffered) return true;
    return FIni->UpdateFile(Reason);
}

bool TQelStoreCtrl::ReadRaw(const QString& Name, QString& Value)
{
    OpenStorage();
    if (!FOpened) return false;
    if (FRegIni) {
        const QVariant V = FRegIni->value(FSection + QLatin1Char('/') + Name);
        if (!V.isValid()) return false;
        // The native store reads a text with commas as a list.
        Value = V.typeId() == QMetaType::QStringList ? V.toStringList().join(QLatin1String(", ")) : V.toString();
        return true;
    }
    return FIni && FIni->ReadValue(FSection, Name, Value);
}

QString TQelStoreCtrl::ReadString(const QString& Name, const QString& Default)
{
    if (FStorageType == stNone) return {};
    QString Value;
    return ReadRaw(Name, Value) ? Value : Default;
}

void TQelStoreCtrl::WriteString(const QString& Name, const QString& Value)
{
    OpenStorage();
    if (!FOpened) return;
    if (FRegIni) {
        FRegIni->setValue(FSection + QLatin1Char('/') + Name, Value);
    } else if (FIni) {
        FIni->WriteString(FSection, Name, Value);
        if (!FIniBuffered) FIni->UpdateFile();
    }
}

bool TQelStoreCtrl::TryTextToInteger(const QString& Text, int& Value)
{
    QString S = Text;
    if (S.size() >= 3 && S[0] == QLatin1Char('0') && (S[1] == QLatin1Char('x') || S[1] == QLatin1Char('X')))
        S = QLatin1Char('$') + S.mid(2);
    qsizetype i = 0;
    const qsizetype Length = S.size();
    while (i < Length && S[i] == QLatin1Char(' ')) ++i;
    bool Negative = false;
    if (i < Length && (S[i] == QLatin1Char('+') || S[i] == QLatin1Char('-'))) Negative = S[i++] == QLatin1Char('-');
    const bool Hex = i < Length && S[i] == QLatin1Char('$');
    if (Hex) ++i;
    if (i == Length) return false;
    qint64 Magnitude = 0;
    for (; i < Length; ++i) {
        const int Digit = S[i].isDigit() && S[i].unicode() < 128 ? S[i].unicode() - '0'
                          : Hex && S[i].toLower() >= QLatin1Char('a') && S[i].toLower() <= QLatin1Char('f')
                              ? S[i].toLower().unicode() - 'a' + 10
                              : -1;
        if (Digit < 0) return false;
        Magnitude = Magnitude * (Hex ? 16 : 10) + Digit;
        // Hexadecimal covers the 32 bits (FFFFFFFF is -1); decimal the signed range.
        if (Magnitude > (Hex ? qint64(0xFFFFFFFF) : qint64(2147483648))) return false;
    }
    qint64 Result = Negative ? -Magnitude : Magnitude;
    if (Hex) {
        Result = qint64(qint32(quint32(Result)));
    } else if (Result > 2147483647) {
        return false;
    }
    Value = int(Result);
    return true;
}

int TQelStoreCtrl::ReadInteger(const QString& Name, int Default)
{
    int Value = 0;
    return TryTextToInteger(ReadString(Name, QString()), Value) ? Value : Default;
}

void TQelStoreCtrl::WriteInteger(const QString& Name, int Value) { WriteString(Name, QString::number(Value)); }

bool TQelStoreCtrl::ReadBoolean(const QString& Name, bool Default)
{
    if (FStorageType == stNone) return false;
    return ReadInteger(Name, Default ? 1 : 0) != 0;
}

void TQelStoreCtrl::WriteBoolean(const QString& Name, bool Value)
{
    WriteString(Name, Value ? QStringLiteral("1") : QStringLiteral("0"));
}

double TQelStoreCtrl::ReadDouble(const QString& Name, double Default)
{
    const QString Text = ReadString(Name, QString());
    const TFormatSettings& S = QelSystemFormatSettings();
    // Reals are written without grouping. A thousands separator in the text means it was written
    // under another number format ("0,0000001" with a decimal comma): the lenient reader would drop
    // the separator and read 1, so the value in memory is kept instead.
    if (Text.isEmpty() || (S.ThousandSeparator != S.DecimalSeparator && Text.contains(S.ThousandSeparator)))
        return Default;
    double Value = 0;
    return TryTextToNumber(Text, S, Value) ? Value : Default;
}

void TQelStoreCtrl::WriteDouble(const QString& Name, double Value, int Places, bool TrimZeroes)
{
    const TFormatSettings& S = QelSystemFormatSettings();
    QString Text = FormatFixed(S, std::max(Places, 0), false, false, false, TrimZeroes, Value);
    // A value too small for its decimals (1e-20 with 15 decimals) would be written "0" and come
    // back as zero: it is written in scientific notation instead. Magnitudes below 5e-250 count
    // as zero and stay "0".
    double Back = 0;
    if (std::fabs(Value) >= QelTinyDouble && TryTextToNumber(Text, S, Back) && Back == 0)
        Text = FormatScientific(S, 14, false, false, true, Value);
    WriteString(Name, Text);
}

QString TQelStoreCtrl::CustomColorName(int Slot) { return QStringLiteral("CustomColour ") + QString::number(Slot); }

void TQelStoreCtrl::ReadCustomColors()
{
    FCustomColors.clear();
    for (int i = 0; i < CustomColorSlots; ++i) {
        const QString Colour = ReadString(CustomColorName(i), QString());
        if (!Colour.isEmpty()) FCustomColors.append(Colour);
    }
}

void TQelStoreCtrl::WriteCustomColors()
{
    const int Count = std::min<int>(int(FCustomColors.size()), CustomColorSlots);
    for (int i = 0; i < Count; ++i) WriteString(CustomColorName(i), FCustomColors.at(i));
    // The reader moves colours up over empty slots, so a slot beyond them that already holds a
    // colour is emptied: otherwise that colour would be read a second time at the next start.
    for (int i = Count; i < CustomColorSlots; ++i)
        if (!ReadString(CustomColorName(i), QString()).isEmpty()) WriteString(CustomColorName(i), QString());
}
