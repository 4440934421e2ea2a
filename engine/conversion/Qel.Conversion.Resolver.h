#pragma once
// Names typed by people, resolved to measurements and units: the one place that the command line,
// the desktop program's finder and the conversion-query reader use.
//
// A measurement is its number, its name in any language the program has and any letter case, or
// the start of a name that fits no other. A unit is its number, its name in any letter case, or its
// symbol as written: letter case is meaning in symbols ("MJ" megajoules, "mJ" millijoules; "Ms",
// "ms"), the degree sign is optional ("C" is "°C"), and unit factors may be joined by "·", "*", a
// blank or nothing as the alias table lists them ("N·m", "Nm"). A symbol typed in another case
// is read only where that leaves one reading and changes no prefix ("KWH" is kWh; "Mm" is not
// mm, "mpa" is neither MPa nor mPa). Then come the table of spellings people type ("L/100km",
// "sq ft", "gpm"), a region qualifier anywhere ("US cup", "gallon (imp)"), singulars and plurals
// ("metre", "inch"), names without their qualifier ("knots" for "Knots (UK)"), names in every
// language, and names and abbreviations without their accents ("angstrom", "romer").
//
// A text that names several units of one measurement reads as the one the alias table prefers
// ("MB" the decimal megabyte), else as the user's region reads it ("cup", "gallon", "mpg"), else
// as the lowest number; the resolution says which, so every caller can show it.
//
// Search ranks every unit of every measurement (hidden ones included and marked) against a typed
// text, for a find-as-you-type list.

#include "Qel.Conversion.Aliases.h"
#include "Qel.Conversion.Globals.h"
#include "Qel.Globals.h"

#include <QList>
#include <QStringList>
#include <QLocale>
#include <QString>

#include <array>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

class TQelUnitConversion;

// The region of a display language and a locale: the United States for US English or a US
// locale, imperial for the United Kingdom and Ireland, metric anywhere else.
TQelRegion QelDefaultRegion(TQelLanguage Language, const QLocale& Locale);

enum class TQelResolveStatus : std::uint8_t {
    rsFound,
    rsUnknown,     // Candidates: the closest names, best first
    rsAmbiguous,   // Candidates: the measurements the start of a name fits
    rsOutOfRange,  // a number past the last measurement or unit
};

// How a text was found, best first; the query reader prefers the better kind when a text names
// units of several measurements.
enum class TQelMatchKind : std::uint8_t {
    mkNumber,
    mkName,  // in the display language or international English
    mkAbbreviation,
    mkPrefix,   // measurements: the unambiguous start of a name
    mkAlias,    // the resolver's table of typed spellings
    mkVariant,  // singular or plural, name without its qualifier, or another language's name
    mkAccents,  // without accents
    mkNone,
};

struct TQelResolution {
    TQelResolveStatus Status = TQelResolveStatus::rsUnknown;
    int Index = -1;  // the measurement or unit found; -1 when none
    TQelMatchKind Kind = TQelMatchKind::mkNone;
    // rsFound: every unit the text names, in number order (Index is the first); more than one
    // means a shared abbreviation or name. rsUnknown and rsAmbiguous: see the status.
    QList<int> Candidates;
    // Index is the region's reading of a word that means other units elsewhere (cup, gallon, mpg).
    bool Regional = false;
    TQelRegion Region = TQelRegion::erUS;
    bool Found() const { return Status == TQelResolveStatus::rsFound; }
};

// One unit of a search list.
struct TQelUnitHit {
    TQelMeasurement Measurement = ectTemperature;
    int Index = 0;
    int Rank = 0;  // 0 exact abbreviation, 1 exact name, 2 name start, 3 abbreviation start,
                   // 4 word start, 5 anywhere in a name
    bool Hidden = false;
    QString Name, Abbrev, MeasurementName;  // in the display language
    // "Pounds per Square Inch (psi) — Pressure"; a unit without an abbreviation shows its name alone.
    QString Text() const;
};

class TQelUnitResolver {
public:
    // The converter gives the names, the display language and the hidden units; it must outlive
    // the resolver. A change of its language or of the user units is noticed at the next call.
    explicit TQelUnitResolver(const TQelUnitConversion& Converter);
    ~TQelUnitResolver();

    TQelResolution ResolveMeasurement(const QString& Text) const;
    // A unit of one measurement; with AllowNumber false a text of digits is not taken as a number.
    TQelResolution ResolveUnit(TQelMeasurement Measurement, const QString& Text, bool AllowNumber = true) const;

    // Every measurement in which the text names a unit (numbers are not units here), each with its
    // resolution, best kind first and then in measurement order.
    struct TMatch {
        TQelMeasurement Measurement;
        TQelResolution Resolution;
    };
    std::vector<TMatch> ResolveUnitAnywhere(const QString& Text) const;

    // Every unit whose name (display language or international English) or abbreviation fits the
    // text, best first: rank, shown before hidden, measurement order, unit number. An empty text
    // lists nothing.
    QList<TQelUnitHit> Search(const QString& Text) const;

    const TQelUnitConversion& Converter() const { return FConverter; }

    // The symbols of the tables and aliases written with the same letters as the text in another
    // case ("MPa" for "mPa"): what an unknown symbol may have meant.
    QStringList OtherCases(const QString& Text) const;

    // The region whose readings regional words take: the one set, else the one the display
    // language or the system's locale gives (QelDefaultRegion).
    TQelRegion Region() const;
    void SetRegion(TQelRegion Region) { FRegion = Region; }
    void SetAutomaticRegion() { FRegion.reset(); }

    // The key of a name: case folded, trimmed, without a leading degree sign.
    static QString Key(const QString& S);
    // The key of a symbol, its case kept: trimmed, without a leading degree sign, unit factors
    // joined by one blank ("N·m", "N*m"), no blanks around "/", "per" as "/", and powers written
    // "^2" or "2" after a letter as "²" ("m^2", "m2"; "^3", "3" as "³").
    static QString SymbolKey(const QString& S);
    // The key without accents and with the letters that have no decomposition spelled plainly
    // ("Ångström" and "angstrom", "Rømer" and "romer", "µm" and "um").
    static QString Plain(const QString& S);
    // How close a candidate key is to a typed key: 0 when it starts with it, else the edit distance.
    static int Closeness(const QString& Typed, const QString& Candidate);

private:
    struct TTables;
    struct TSearchEntry;
    const TTables& Tables(TQelMeasurement Measurement) const;
    const TTables& WiderTables(TQelMeasurement Measurement) const;
    TQelResolution Resolve(TQelMeasurement Measurement, const QString& Text, bool AllowNumber, bool Closest) const;
    void CheckLanguage() const;
    const std::vector<TSearchEntry>& SearchEntries() const;

    TQelResolution Decide(TQelMeasurement Measurement, const QString& Text, TQelResolution R) const;
    TQelResolution Qualified(TQelMeasurement Measurement, const QString& Typed) const;
    bool OneCaseEverywhere(const QString& Folded) const;

    const TQelUnitConversion& FConverter;
    mutable TQelLanguage FLanguage;
    mutable int FUserUnitsVersion = 0;
    std::optional<TQelRegion> FRegion;
    mutable std::array<std::unique_ptr<TTables>, QelMeasurementCount> FTables;
    mutable std::vector<TSearchEntry> FSearch;
    // Measurement names of every language, by key and without accents, made on first need.
    mutable std::unordered_map<QString, std::vector<int>> FMeasurementWider, FMeasurementPlain;
    // Every symbol and alias by folded key, with the spellings the tables give it.
    mutable std::unordered_map<QString, QStringList> FSymbolCases;
};
