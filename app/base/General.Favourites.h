#pragma once
// Favourite and recent conversions: a list of (measurement, From unit, To unit, value text, name)
// kept in a section of the settings file of its own, one line each. Units are named by identity
// and the measurement by its international-English name, so a line keeps its meaning across
// languages, hidden units and units that come and go. A line this version cannot read is kept as
// it stood and written back unchanged, never dropped.

#include "Qel.Conversion.Globals.h"

#include <QList>
#include <QObject>
#include <QString>

class TQelStoreCtrl;
class TQelUnitConversion;

struct TFavourite {
    QString Measurement;  // international-English name
    QString From, To;     // unit identities
    QString Value;        // the From value as typed, empty when none was pinned
    QString Name;         // the user's name for it, empty for the units' names
    QString Raw;          // a stored line that could not be read, kept as it was (the rest empty)

    bool IsUnreadable() const { return !Raw.isEmpty(); }
    bool SamePair(const TFavourite& Other) const
    {
        return Raw.isEmpty() && Other.Raw.isEmpty() && Measurement == Other.Measurement && From == Other.From &&
               To == Other.To;
    }

    // The stored line: measurement, From, To, value and name separated by "|" (the name last, so
    // it may hold the separator itself).
    QString Line() const;
    // A stored line read back; a line without its five fields is kept in Raw.
    static TFavourite FromLine(const QString& Line);
};

// A favourite made from units, or read back as units: Ok false with the reason in Why when the
// measurement or a unit it names is not in this version (a user unit removed, a damaged line).
struct TResolvedFavourite {
    bool Ok = false;
    TQelMeasurement Measurement = ectTemperature;
    int From = -1, To = -1;
    QString Why;
};

class TFavourites : public QObject {
    Q_OBJECT
public:
    // Section: the settings section; Limit: the most entries kept (0 for no limit), the oldest
    // (last) going first.
    TFavourites(const QString& Section, int Limit, QObject* Parent = nullptr);

    const QList<TFavourite>& Items() const { return FItems; }
    int Count() const { return int(FItems.size()); }
    const TFavourite& At(int I) const { return FItems[I]; }

    // Appends (or, with AtHead, puts first) a favourite; one already there for the same pair is
    // replaced by it (and, with AtHead, moved to the head). Returns its position.
    int Add(const TFavourite& F, bool AtHead = false);
    void Remove(int I);
    void Move(int From, int To);
    void Rename(int I, const QString& Name);
    void Clear();

    void Load(TQelStoreCtrl& Store);
    void Save(TQelStoreCtrl& Store) const;

    static TFavourite Make(const TQelUnitConversion& Converter, TQelMeasurement Measurement, int From, int To,
                           const QString& Value);
    static TResolvedFavourite Resolve(const TQelUnitConversion& Converter, const TFavourite& F);
    // What a list shows: the user's name, else "From → To (Measurement)" in the display language;
    // an unreadable line shows as it stood.
    static QString Caption(const TQelUnitConversion& Converter, const TFavourite& F);

signals:
    void Changed();

private:
    QString FSection;
    int FLimit = 0;
    QList<TFavourite> FItems;
    mutable int FStoredCount = 0;  // lines in the file when last read or written
};
