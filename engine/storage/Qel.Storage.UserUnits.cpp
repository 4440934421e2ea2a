/*
 * Reads and writes the user's unit definitions file. Load clears all state and passes the text to
 * Parse. Parse splits the text into blocks at lines starting with "[" and checks each block's
 * entries. A good block adds its unit to Units and its header line to Lines. A bad one adds a
 * problem and keeps its text in FKept, together with the number of units before it. Text writes a
 * fresh header and the units, putting kept blocks back at their recorded places. Save refuses to
 * replace a file that Load could not open. QelUpdateUserUnitsFile runs load, change and save under
 * a separate lock file.
 */
#include "Qel.Storage.UserUnits.h"

#include "Qel.Conversion.Components.h"
#include "Qel.VCL.StoreCtrls.h"

#include <QFile>
#include <QFileInfo>

#include <cmath>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

const QLatin1String Header(
    "# Mesurio Pro: your own units, one block per unit (see 'mesurio define --help').\n"
    "# [name] starts a block; measurement = its international-English name; abbreviation = optional;\n"
    "# unit = the unit it is defined by (a built-in unit's number, or user:<name>);\n"
    "# value = how many of that unit make one of this, or for a temperature scale\n"
    "# points = <this> <that>; <this> <that>. Lines starting with # are comments.\n");

// Seventeen significant digits let a double come back exactly through ReadNumber.
QString Number(Extended V) { return QString::number(double(V), 'g', 17); }

// A number as the file writes it: a point, no grouping, nothing else on the value.
bool ReadNumber(const QString& Text, Extended& Value)
{
    bool Ok = false;
    const double D = Text.trimmed().toDouble(&Ok);  // C locale: a point, no grouping
    Value = D;
    return Ok;
}

}  // namespace

QString QelUserUnitsFileName(const QString& SettingsFolder)
{
    // "/home/u" and "/home/u/" both give "/home/u/units.conf".
    return (SettingsFolder.endsWith(QLatin1Char('/')) ? SettingsFolder : SettingsFolder + QLatin1Char('/')) +
           QStringLiteral("units.conf");
}

TQelUserUnitsFile::TQelUserUnitsFile(const TQelUnitConversion& Converter) : FConverter(Converter) {}

bool TQelUserUnitsFile::Load(const QString& FileName, QString* Reason)
{
    // Everything is reset first, so a failed Load leaves no units from an earlier call and
    // FUnreadable reflects only this file.
    Units.clear();
    Lines.clear();
    Problems.clear();
    FKept.clear();
    FUnreadable = false;
    QFile File(FileName);
    // A missing file is a success with no units, and Save may then create it.
    if (!File.exists()) return true;
    if (!File.open(QIODevice::ReadOnly)) {
        FUnreadable = true;
        if (Reason) *Reason = File.errorString();
        return false;
    }
    Parse(QString::fromUtf8(File.readAll()));
    return true;
}

void TQelUserUnitsFile::Parse(const QString& Text)
{
    // A "\r" left by CRLF line ends is removed by the trimmed() calls below. Kept blocks still
    // hold it in their text.
    const QStringList All = Text.split(QLatin1Char('\n'));
    qsizetype i = 0;
    // The header and anything else before the first block is the program's to write.
    while (i < All.size() && !All[i].trimmed().startsWith(QLatin1Char('['))) ++i;
    while (i < All.size()) {
        const qsizetype Start = i++;
        while (i < All.size() && !All[i].trimmed().startsWith(QLatin1Char('['))) ++i;
        // The block's lines, without the blank lines that end it.
        qsizetype End = i;
        while (End > Start + 1 && All[End - 1].trimmed().isEmpty()) --End;
        const QStringList Block = All.mid(Start, End - Start);
        const int Line = int(Start) + 1;

        QString Why;
        TQelUserUnitDefinition U;
        const QString Head = Block.first().trimmed();
        // "[x]" is the shortest valid head. On failure the entry loop below does not run, because
        // it stops as soon as Why is set.
        if (!Head.endsWith(QLatin1Char(']')) || Head.size() < 3) Why = QStringLiteral("a block starts with \"[name]\"");
        U.Name = Head.mid(1, Head.size() - 2).trimmed();
        bool HasMeasurement = false, HasUnit = false, HasValue = false;
        // Only the first problem in a block is reported.
        for (qsizetype k = 1; k < Block.size() && Why.isEmpty(); ++k) {
            const QString L = Block[k].trimmed();
            if (L.isEmpty() || L.startsWith(QLatin1Char('#'))) continue;
            const qsizetype Eq = L.indexOf(QLatin1Char('='));
            // Keys are matched in lower case, so "Measurement" works. Values keep their case.
            const QString Key = Eq < 0 ? L : L.left(Eq).trimmed().toLower();
            const QString Value = Eq < 0 ? QString() : L.mid(Eq + 1).trimmed();
            const int At = Line + int(k);
            if (Eq < 0) {
                Why = QStringLiteral("line %1 is no \"name = value\"").arg(At);
            } else if (Key == QLatin1String("measurement")) {
                // This is reset for each measurement line, so the last such line decides the
                // block's measurement.
                HasMeasurement = false;
                for (int m = 0; m < QelMeasurementCount && !HasMeasurement; ++m)
                    if (FConverter.GetMeasurementName(TQelMeasurement(m), elEnglishInt)
                            .compare(Value, Qt::CaseInsensitive) == 0) {
                        U.Measurement = TQelMeasurement(m);
                        HasMeasurement = true;
                    }
                if (!HasMeasurement)
                    Why = QStringLiteral("line %1: no measurement is called \"%2\"").arg(At).arg(Value);
            } else if (Key == QLatin1String("abbreviation")) {
                U.Abbrev = Value;
            } else if (Key == QLatin1String("unit")) {
                U.Unit = Value;
                // An empty unit leaves HasUnit false, which is reported after the loop.
                HasUnit = !Value.isEmpty();
            } else if (Key == QLatin1String("value")) {
                HasValue = ReadNumber(Value, U.Value);
                if (!HasValue) Why = QStringLiteral("line %1: \"%2\" is no number").arg(At).arg(Value);
            } else if (Key == QLatin1String("points")) {
                const QStringList Pairs = Value.split(QLatin1Char(';'));
                QStringList N;
                // "0 32; 100 212" gives Pairs of size 2 and N = 0, 32, 100, 212, which are read as
                // X1, Y1, X2, Y2. Any other count fails.
                for (const QString& P : Pairs) N += P.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
                HasValue = Pairs.size() == 2 && N.size() == 4 && ReadNumber(N[0], U.X1) && ReadNumber(N[1], U.Y1) &&
                           ReadNumber(N[2], U.X2) && ReadNumber(N[3], U.Y2);
                U.Affine = true;
                if (!HasValue) Why = QStringLiteral("line %1: points are \"<this> <that>; <this> <that>\"").arg(At);
            } else {
                Why = QStringLiteral("line %1: unknown entry \"%2\"").arg(At).arg(Key);
            }
        }
        // The missing entries are checked in a fixed order, so the message names the first one
        // missing.
        if (Why.isEmpty() && !HasMeasurement) Why = QStringLiteral("the block has no measurement");
        if (Why.isEmpty() && !HasUnit) Why = QStringLiteral("the block has no unit");
        if (Why.isEmpty() && !HasValue) Why = QStringLiteral("the block has no value");
        if (!Why.isEmpty()) {
            Problems << QStringLiteral("line %1: the unit %2 is left out: %3").arg(Line).arg(Head, Why);
            // After is the number of good units parsed so far, which lets Text put the block back
            // between the same units.
            FKept.append({Units.size(), Block.join(QLatin1Char('\n'))});
            continue;
        }
        Units.append(U);
        // Lines runs parallel to Units, with the same index for the same unit.
        Lines.append(Line);
    }
}

QString TQelUserUnitsFile::Text() const
{
    QString Out = Header;
    qsizetype Kept = 0;
    // This emits each kept block whose After is at most Count. FKept was filled in parse order, so
    // After never decreases along it. With kept blocks at After 0 and 2 and units A, B, C, the
    // first block is written before A and the second before C.
    auto KeepUpTo = [&](qsizetype Count) {
        for (; Kept < FKept.size() && FKept[Kept].After <= Count; ++Kept)
            Out += QLatin1Char('\n') + FKept[Kept].Text + QLatin1Char('\n');
    };
    for (qsizetype i = 0; i < Units.size(); ++i) {
        KeepUpTo(i);
        const TQelUserUnitDefinition& U = Units[i];
        // The comment line is generated anew on every write, so text a person typed inside a
        // readable block is not kept.
        Out += QStringLiteral("\n[%1]\n# %2\nmeasurement = %3\n")
                   .arg(U.Name, QelUserUnitText(FConverter, U),
                        FConverter.GetMeasurementName(U.Measurement, elEnglishInt));
        if (!U.Abbrev.isEmpty()) Out += QStringLiteral("abbreviation = %1\n").arg(U.Abbrev);
        Out += QStringLiteral("unit = %1\n").arg(U.Unit);
        if (U.Affine)
            Out +=
                QStringLiteral("points = %1 %2; %3 %4\n").arg(Number(U.X1), Number(U.Y1), Number(U.X2), Number(U.Y2));
        else
            Out += QStringLiteral("value = %1\n").arg(Number(U.Value));
    }
    KeepUpTo(Units.size() + FKept.size());
    return Out;
}

bool TQelUserUnitsFile::Save(const QString& FileName, QString* Reason) const
{
    // Without this check, a file that could not be opened would be replaced by the header alone,
    // losing its units.
    if (FUnreadable) {
        if (Reason) *Reason = QStringLiteral("the file could not be read, so it is not replaced");
        return false;
    }
    return QelReplaceFile(FileName, Text().toUtf8(), Reason);
}

bool QelUpdateUserUnitsFile(const TQelUnitConversion& Converter, const QString& FileName,
                            const std::function<bool(TQelUserUnitList& Units, QString& Error)>& Change, QString& Error)
{
    // The lock is a file of its own beside the units file: the units file itself is replaced by
    // each write, and a lock on the replaced file would guard nothing.
    const QFileInfo Info(FileName);
    // The folder must exist before open with O_CREAT can make the lock file in it.
    QelMakeOwnerFolder(Info.absolutePath());
    const QByteArray LockName =
        QFile::encodeName(Info.absolutePath() + QStringLiteral("/.") + Info.fileName() + QStringLiteral(".lock"));
    // The flock call blocks until any other writer closes its descriptor of the lock file.
    const int Lock = ::open(LockName.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (Lock < 0 || ::flock(Lock, LOCK_EX) != 0) {
        Error = QStringLiteral("cannot lock %1: %2").arg(FileName, QString::fromLocal8Bit(::strerror(errno)));
        if (Lock >= 0) ::close(Lock);
        return false;
    }
    TQelUserUnitsFile File(Converter);
    QString Reason;
    // If Load fails, the && chain below skips both Change and Save, and Error keeps the read
    // failure.
    bool Ok = File.Load(FileName, &Reason);
    if (!Ok) Error = QStringLiteral("cannot read %1: %2").arg(FileName, Reason);
    // Change edits File.Units in place. If it returns false, nothing is written and Error holds
    // Change's own reason.
    Ok = Ok && Change(File.Units, Error);
    if (Ok && !File.Save(FileName, &Reason)) {
        Error = QStringLiteral("cannot write %1: %2").arg(FileName, Reason);
        Ok = false;
    }
    ::close(Lock);  // releases the lock
    return Ok;
}
