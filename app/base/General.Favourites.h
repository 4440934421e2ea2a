#pragma once
// Favourite and recent conversions: a list of (measurement, From unit, To unit, value text, name)
// kept in a section of the settings file of its own, one line each (Qel.Storage.Favourites.h
// reads the lines). A line this version cannot read is kept as it stood and written back
// unchanged, never dropped.

#include "Qel.Storage.Favourites.h"

#include <QList>
#include <QObject>
#include <QString>

class TQelStoreCtrl;
class TQelUnitConversion;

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
    // The favourite's units, with the reason in Why when they cannot be had.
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
