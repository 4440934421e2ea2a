#pragma once
// What the desktop's search field gets from us: a typed text answered on the conversion engine, as
// the program's finder answers it. A whole conversion ("5 ft to m") gives one result, its answer; a
// text that names a unit ("psi") gives the few units that fit it best, after the user's favourite
// conversions whose name, measurement or units the words match. Anything else gives nothing.
//
// The text comes from the desktop, so it is untrusted: it is bounded in length, read only by the
// engine's reader and resolver, and never reaches a file or a process. A result is named by an
// identifier the desktop hands back later (to show it or to open it); identifiers are untrusted too
// and are read again from scratch.

#include "Qel.Storage.Favourites.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <optional>

class TQelCalculator;
class TQelFormatter;
class TQelQueryReader;
struct TQelConversionQuery;
class TQelUnitConversion;
class TQelUnitResolver;

struct TSearchResult {
    QString Id;
    QString Name;          // "5 ft = 1.524 m"; a unit: "Pounds per Square Inch (psi)"
    QString Description;   // the value in full precision with the units' names; a unit: its measurement
    QString Answer;        // what a copy puts on the clipboard: "1.524 m"; a unit: its abbreviation or name
    double Relevance = 0;  // 1 for a conversion, less for a favourite, less for a unit the further down
                           // the finder's ranking
    bool Conversion = false;
    // How the desktop program opens it: its command-line option, the value joined to it by "=" so
    // that a text starting with a minus sign stays the value.
    QStringList ProgramArguments;
};

class TSearchMatcher {
public:
    // Longer texts are not conversions anyone types into a search field.
    static constexpr int MostCharacters = 200;
    static constexpr int MostTerms = 32;
    // Units listed for a text that names several.
    static constexpr int MostUnits = 5;

    TSearchMatcher();
    ~TSearchMatcher();

    // The results for the words typed, best first; nothing for a text that is neither a conversion
    // nor the name of a unit.
    QList<TSearchResult> Match(const QStringList& Terms) const;
    QList<TSearchResult> Match(const QString& Text) const { return Match(QStringList{Text}); }
    // A result again from its identifier; nothing for an identifier we did not give.
    std::optional<TSearchResult> Result(const QString& Id) const;
    // The desktop program's options that open its finder on the words typed.
    static QStringList FinderArguments(const QStringList& Terms);

    // The words as one text, or empty when they are too long or too many to be a query.
    static QString QueryText(const QStringList& Terms);

    // The user's units file, by default units.conf in the desktop program's settings folder. It
    // is read again at the next query after it changes, so units defined while the service runs
    // are found.
    void SetUserUnitsFile(const QString& FileName);

    // The desktop program's settings file, whose favourites are offered; read again at the next
    // query after it changes, and never written.
    void SetSettingsFile(const QString& FileName);

private:
    // Reads the favourites again when the settings file changed since the last look.
    void CheckFavourites() const;
    QList<TSearchResult> FavouriteResults(const QString& Text) const;
    std::optional<TSearchResult> FavouriteResult(const TFavourite& F, const QString& Value, int Position) const;
    // Applies the units file when it changed since the last look (one stat a query).
    void CheckUserUnits() const;

    std::optional<TSearchResult> ConversionResult(const QString& Text) const;
    // A conversion's result without its identifier and options.
    TSearchResult QueryResult(const TQelQueryReader& Reader, const TQelConversionQuery& Q) const;
    std::optional<TSearchResult> UnitResult(int Measurement, int Unit, int Rank, int Position) const;

    std::unique_ptr<TQelFormatter> FFormatter;
    std::unique_ptr<TQelUnitConversion> FConverter;
    std::unique_ptr<TQelCalculator> FCalculator;
    std::unique_ptr<TQelUnitResolver> FResolver;
    QString FUserUnitsFile;
    // What the units file was at the last look: a replaced file is a new inode.
    mutable std::optional<std::array<qint64, 4>> FUserUnitsStamp;
    QString FSettingsFile;
    mutable std::optional<std::array<qint64, 4>> FSettingsStamp;
    mutable QList<TFavourite> FFavourites;
};
