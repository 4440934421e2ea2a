#pragma once
// The user's units file, "units.conf" beside the settings file. It is plain UTF-8 text that people
// may read and edit, one block per unit:
//
//   [Bag]
//   # 1 Bag = 50 kg
//   measurement = Mass
//   abbreviation = bg
//   unit = 1
//   value = 50
//
//   [Centi]
//   # 0 Centi = 32 °F; 100 Centi = 212 °F
//   measurement = Temperature
//   unit = 2
//   points = 0 32; 100 212
//
// "[name]" starts a block. "measurement" is the measurement's international-English name; "unit"
// the unit the definition is given in, as stored text names units (a built-in unit's number in its
// table, "user:<name>" for another user unit); "value" how many of that unit make one of this,
// or "points" two pairs "<value in this unit> <value in that unit>" of an affine temperature
// scale. "abbreviation" is optional. Numbers are written with a point and 17 significant digits.
// Lines starting with "#" are comments; the program writes the definition as one above each block
// for people to read, and writes the header anew.
//
// A block that cannot be read is kept in the file as it was and its unit left out; the problem
// is reported with the block's line. The file is replaced whole or not at all, and every change
// reads the file again first, under a lock, so two programs writing it keep each other's units.

#include "Qel.Conversion.UserUnits.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class TQelUnitConversion;

// The units file in a settings folder (QelSettingsFolder).
QString QelUserUnitsFileName(const QString& SettingsFolder);

class TQelUserUnitsFile {
public:
    // The converter names the measurements and writes the comment above each block.
    explicit TQelUserUnitsFile(const TQelUnitConversion& Converter);

    // Reads the file; a missing file has no units. False with the reason when the file exists
    // but cannot be read at all (the units are then empty and Save refuses to replace it).
    bool Load(const QString& FileName, QString* Reason = nullptr);
    // Reads units from text; line numbers count from 1.
    void Parse(const QString& Text);
    // The file's text: a header, then the units in order, each block that could not be read
    // where it stood.
    QString Text() const;
    // Writes Text() atomically.
    bool Save(const QString& FileName, QString* Reason = nullptr) const;

    TQelUserUnitList Units;
    QList<int> Lines;      // the line of each unit's "[name]"
    QStringList Problems;  // "line 12: ..." for each block that could not be read

private:
    struct TKept {
        qsizetype After;  // the number of units before it
        QString Text;     // its lines as they were
    };
    QList<TKept> FKept;
    bool FUnreadable = false;
    const TQelUnitConversion& FConverter;
};

// Reads the file again, lets Change edit its units, and writes it, all under a lock on the
// file, so that two writers at once keep each other's units. Change returns false (with its
// reason in Error) to write nothing. False with the reason in Error on any failure.
bool QelUpdateUserUnitsFile(const TQelUnitConversion& Converter, const QString& FileName,
                            const std::function<bool(TQelUserUnitList& Units, QString& Error)>& Change, QString& Error);
