#pragma once
// The settings storage control: typed reads and writes of named values in a current section,
// whether the values live in the platform's native settings store, in an INI file written at
// once, or in an INI file kept in memory and written back when the control closes. File and key
// names may hold folder macros ("%APPDIR%", "%DOCDIR%", ...) and the user macro "%USER%".

#include "Qel.Classes.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class QSettings;

// --- Path functions -----------------------------------------------------------------------------

// The user's login name (the password database, then $USER); empty when it cannot be had or
// could not be one component of a file name ("/", "." and ".." are refused).
QString GetWindowsUserName();
// Every "%USER%", in any letter case, replaced by the login name ("orvik" when there is none).
QString ExpandUserMacro(const QString& Text);
// A leading folder macro replaced by its folder, then the user macro expanded.
QString ExpandPathMacros(const QString& Text);
// The folder of the program file, without a trailing separator.
QString QelProgramFolder();
// The program's own folder for its settings and the user's units, with a trailing separator:
// "MesurioPro/" in the given application-data folder (QStandardPaths' configuration folder),
// else the program's folder when none is given. Not created here.
QString QelSettingsFolder(const QString& AppDataFolder);
// The settings file in a settings folder: the login name ("Orvik" when there is none) and
// ".config".
QString QelSettingsFileName(const QString& SettingsFolder);
// Creates a missing folder readable by its owner only. A missing configuration folder above it
// is created the same way, as the XDG base-directory rules ask, so a fresh account keeps its
// settings; folders that exist are left as they are.
void QelMakeOwnerFolder(const QString& Folder);
// Replaces a file whole or not at all, as TQelIniFile::UpdateFile writes the settings file. False
// with the reason in Reason (when given) on any failure, the old file then untouched.
bool QelReplaceFile(const QString& FileName, const QByteArray& Bytes, QString* Reason = nullptr);

// --- INI file -----------------------------------------------------------------------------------

// An INI text file held in memory: "[section]" header lines and "name=value" lines, in UTF-8.
// Sections and names are matched without regard to letter case; names may contain blanks. The
// order of sections and lines is kept on rewrite, and lines this reader does not understand
// (comments, lines without "=", text before the first header) are written back as they were.
// A damaged file never raises: what cannot be read is simply not there.
class TQelIniFile {
public:
    explicit TQelIniFile(QString FileName);

    const QString& FileName() const { return FFileName; }

    // Reads the file; a missing or unreadable file gives an empty store. A file that exists but
    // cannot be read is never overwritten by UpdateFile: what it holds is not lost.
    void Load();
    // Replaces the store with the given text.
    void SetText(const QString& Text);
    QString Text() const;

    bool ValueExists(const QString& Section, const QString& Name) const;
    bool SectionExists(const QString& Section) const;
    // The value text, or Default when the section or the name is missing.
    QString ReadString(const QString& Section, const QString& Name, const QString& Default) const;
    // Sets Value and gives true when the name exists in the section; else leaves Value alone.
    bool ReadValue(const QString& Section, const QString& Name, QString& Value) const;
    // Sets a value, adding the section (at the end) and the name (at the end of its section) as
    // needed. Line breaks and NUL characters cannot be held by a line of the file: each becomes a
    // blank, so no value can start a new line or section.
    void WriteString(const QString& Section, const QString& Name, const QString& Value);
    // What a value written with WriteString gives back once the file is written and read again:
    // line breaks and NUL characters as blanks, blanks and tabs at either end gone, a broken
    // surrogate (which UTF-8 cannot hold) as "?". The callers that must not lose a typed text
    // compare it with this.
    static QString ValueAsRead(const QString& Value);
    QStringList SectionNames() const;
    QStringList ValueNames(const QString& Section) const;

    // Writes the store to the file atomically: a temporary file in the same folder, flushed to
    // disk, then renamed over the old one, so a crash or a full disk leaves the old file whole. A
    // new file is created readable and writable by its owner only; an existing one keeps its
    // permissions. False when the file could not be written or could not be read by Load (the
    // old file is then untouched); Reason, when given, then says why.
    bool UpdateFile(QString* Reason = nullptr) const;

private:
    struct TLine {
        QString Name;  // empty for a line that is not a value
        QString Value;
        QString Raw;  // the line as read, for a line that is not a value
        bool IsValue = false;
    };
    struct TSection {
        QString Name;
        bool HasHeader = true;  // false only for the lines before the first header
        QList<TLine> Lines;
    };

    const TSection* FindSection(const QString& Section) const;
    const TLine* FindValue(const QString& Section, const QString& Name) const;
    TSection* FindSection(const QString& Section);

    QString FFileName;
    QList<TSection> FSections;
    bool FUnreadable = false;
};

// --- The control --------------------------------------------------------------------------------

enum TQelStorageType { stNone, stRegistry, stIniFile, stBufferedIniFile };

class TQelStoreCtrl : public TQelBaseComponent {
public:
    static constexpr int CustomColorSlots = 16;

    explicit TQelStoreCtrl(TQelBaseComponent* Owner = nullptr);
    // Force-closes: a buffered INI file is written back here.
    ~TQelStoreCtrl() override;

    TQelStorageType StorageType() const { return FStorageType; }
    void SetStorageType(TQelStorageType Value);
    const QString& RegPath() const { return FRegPath; }
    void SetRegPath(const QString& Value);
    const QString& RegSection() const { return FRegSection; }
    void SetRegSection(const QString& Value);
    const QString& IniFile() const { return FIniFile; }
    void SetIniFile(const QString& Value);
    const QString& IniSection() const { return FIniSection; }
    void SetIniSection(const QString& Value);
    bool StoreValue() const { return FStoreValue; }
    void SetStoreValue(bool Value) { FStoreValue = Value; }

    bool Opened() const { return FOpened; }
    // The expanded section name reads and writes use.
    const QString& CurrentSection() const { return FSection; }

    void OpenStorage();
    void CloseStorage();
    // Writes a held INI file back to its file and frees it; frees a registry view. False when a
    // held INI file could not be written.
    bool ForceCloseStorage();
    // Writes a held INI file back to its file now and keeps holding it (true when there is
    // nothing to write). False when it could not be written; Reason, when given, then says why.
    bool FlushStorage(QString* Reason = nullptr);

    QString ReadString(const QString& Name, const QString& Default);
    void WriteString(const QString& Name, const QString& Value);
    // Decimal, or hexadecimal with the prefix "0x"/"0X" or "$"; Default when it does not convert.
    int ReadInteger(const QString& Name, int Default);
    void WriteInteger(const QString& Name, int Value);
    // "1" and "0"; any whole number other than 0 reads as true.
    bool ReadBoolean(const QString& Name, bool Default);
    void WriteBoolean(const QString& Name, bool Value);
    // The lenient number reader with the system's number format; Default when missing, when it
    // does not convert, or when it holds the system's thousands separator (written under another
    // number format).
    double ReadDouble(const QString& Name, double Default);
    // Fixed notation with Places decimals, trailing zeroes and a then trailing separator removed
    // (kept all with TrimZeroes false); scientific notation for a value that is not zero but too
    // small to show with its decimals.
    void WriteDouble(const QString& Name, double Value, int Places, bool TrimZeroes = true);

    QStringList& CustomColors() { return FCustomColors; }
    const QStringList& CustomColors() const { return FCustomColors; }
    void ReadCustomColors();
    void WriteCustomColors();

    // The text of a stored integer as the integer reader sees it; false when it does not convert.
    static bool TryTextToInteger(const QString& Text, int& Value);
    // The slot name of a custom colour: "CustomColour " and the slot number.
    static QString CustomColorName(int Slot);

private:
    bool IsIniType() const { return FStorageType == stIniFile || FStorageType == stBufferedIniFile; }
    // The store as it is held now, after opening on demand.
    bool ReadRaw(const QString& Name, QString& Value);

    TQelStorageType FStorageType = stIniFile;
    QString FRegPath = QStringLiteral("\\Software\\Orvik Consultancy");
    QString FRegSection = QStringLiteral("Defaults");
    QString FIniFile = QStringLiteral("%AppDir%\\orvikdevlib.ini");
    QString FIniSection = QStringLiteral("Defaults");
    std::unique_ptr<QSettings> FRegIni;
    std::unique_ptr<TQelIniFile> FIni;
    bool FIniBuffered = false;  // the held file was opened as the buffered type
    bool FOpened = false;
    QString FSection;
    QStringList FCustomColors;
    bool FStoreValue = true;
};
