#pragma once
// Favourite and recent conversions as the settings file keeps them: a section of their own with
// "Count" and one line "ItemN=Measurement|From|To|Value|Name" each. Units are named by identity and
// the measurement by its international-English name, so a line keeps its meaning across
// languages, hidden units and units that come and go. A line this version cannot read is kept as
// it stood, never dropped. The desktop program and the search service read the lines here.

#include "Qel.Conversion.Globals.h"

#include <QList>
#include <QString>

class TQelIniFile;
class TQelStoreCtrl;
class TQelUnitConversion;

// The settings sections of the two lists.
inline constexpr const char* QelFavouritesSection = "Favourites";
inline constexpr const char* QelRecentConversionsSection = "Recent Conversions";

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

// Why a favourite cannot be opened by this version.
enum class TFavouriteProblem { None, Unreadable, NoMeasurement, NoUnit };

// A favourite read back as units: Ok false when the measurement or a unit it names is not in this
// version (a user unit removed, a damaged line); Why is for the caller to fill from Problem.
struct TResolvedFavourite {
    bool Ok = false;
    TQelMeasurement Measurement = ectTemperature;
    int From = -1, To = -1;
    TFavouriteProblem Problem = TFavouriteProblem::None;
    QString Why;
};

TResolvedFavourite QelResolveFavourite(const TQelUnitConversion& Converter, const TFavourite& F);

// The key of the I-th line (from 0): "Item1", "Item2", ...
QString QelFavouriteItemKey(int I);

// The lines of a section, in order; Stored, when given, gets the count the section says it holds.
QList<TFavourite> QelReadFavourites(TQelStoreCtrl& Store, const QString& Section, int* Stored = nullptr);
// The same from a settings file read as it stands, for a reader that must not write it.
QList<TFavourite> QelReadFavourites(const TQelIniFile& File, const QString& Section);
