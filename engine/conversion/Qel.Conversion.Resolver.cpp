/*
 * Turns typed text into a measurement or unit index of the unit converter, and ranks every unit
 * for a search box. Per measurement it builds lazy tables keyed by folded names, symbols as
 * written and alias spellings, plus every language's names on the first miss. Resolve walks them
 * from strictest to loosest and hands any text naming several units to Decide, which picks the
 * preferred reading, then the region's unit, else the lowest number. The tables, search entries
 * and symbol-case map are dropped by CheckLanguage whenever the converter's language or user-units
 * version changes, so the entry points call it before any lookup. A text that matches nothing gets
 * up to three closest candidates instead.
 */
#include "Qel.Conversion.Resolver.h"

#include "Qel.Conversion.Aliases.h"
#include "Qel.Conversion.Components.h"

#include <QRegularExpression>

#include <QLocale>

#include <algorithm>

namespace {

// Stripped from the start of every key so "°F" and "F" land on the same entry.
constexpr QChar DegreeSign(0x00B0);

bool AllDigits(const QString& S)
{
    // Empty text is refused so it never reads as unit 0; nine digits at most keeps toInt within
    // int range (999,999,999 is below 2^31).
    if (S.isEmpty() || S.size() > 9) return false;
    for (QChar C : S)
        if (C < QLatin1Char('0') || C > QLatin1Char('9')) return false;
    return true;
}

// Edit distance kept in one row: before step i, Row[j] is the distance from the first i-1 chars of
// A to the first j of B, and Diagonal carries the old Row[j-1]. "mtre" against "metre" gives 1.
int EditDistance(const QString& A, const QString& B)
{
    std::vector<int> Row(size_t(B.size()) + 1);
    for (size_t j = 0; j < Row.size(); ++j) Row[j] = int(j);
    for (qsizetype i = 1; i <= A.size(); ++i) {
        int Diagonal = Row[0];
        Row[0] = int(i);
        for (qsizetype j = 1; j <= B.size(); ++j) {
            const int Above = Row[size_t(j)];
            Row[size_t(j)] = std::min({Above + 1, Row[size_t(j - 1)] + 1, Diagonal + (A[i - 1] == B[j - 1] ? 0 : 1)});
            Diagonal = Above;
        }
    }
    return Row.back();
}

// Extra English words for measurements, looked up only after exact and prefix names fail; they are
// compared with a case-folded key, so their text must be lower case.
struct TMeasurementAlias {
    const char* Text;
    TQelMeasurement Measurement;
};
const TMeasurementAlias MeasurementAliases[] = {
    {"length", ectDistance},         {"weight", ectMass}, {"speed", ectVelocity}, {"angle size", ectAngleSize},
    {"storage", ectComputerStorage},
};

// Singulars and plurals of a typed key ("metre" for "metres", "inch" for "inches", "kilograms"
// for "kilogram"); short keys have none, so an abbreviation never grows into another one.
QStringList Variants(const QString& Typed)
{
    // Endings are tried blindly: "inches" yields "inchess", "incheses", "inche" and "inch", and
    // only the forms found in a table matter.
    QStringList V;
    if (Typed.size() >= 3) {
        V << Typed + QLatin1Char('s') << Typed + QLatin1String("es");
        if (Typed.endsWith(QLatin1Char('s'))) V << Typed.chopped(1);
        if (Typed.endsWith(QLatin1String("es"))) V << Typed.chopped(2);
    }
    // Powers written with digits: "m2", "ft^2", "kg/m3" for "m²", "ft²", "kg/m³".
    static const QRegularExpression Power(QStringLiteral("([a-zµμ])\\^?([23])(?![0-9a-z])"));
    // The lookahead keeps "m23" or "m2x" unchanged; the contains test skips both replacements for
    // text with no power in it.
    if (Typed.contains(Power)) {
        static const QRegularExpression Square(QStringLiteral("([a-zµμ])\\^?2(?![0-9a-z])"));
        static const QRegularExpression Cube(QStringLiteral("([a-zµμ])\\^?3(?![0-9a-z])"));
        QString P = Typed;
        P.replace(Square, QStringLiteral("\\1²"));
        P.replace(Cube, QStringLiteral("\\1³"));
        V << P;
    }
    return V;
}

// A name without its qualifier: "knots" for "Knots (UK)".
QString BaseName(const QString& Key)
{
    // Open must be above zero, so a key that begins with " (" yields an empty base, which Add then
    // skips.
    const qsizetype Open = Key.indexOf(QLatin1String(" ("));
    return Open > 0 ? Key.left(Open) : QString();
}

using TKeyMap = std::unordered_map<QString, std::vector<int>>;

// Empty keys are never stored. A unit is only skipped when it is already last in the list, which
// collapses the same unit added for several languages in a row by the loops below.
void Add(TKeyMap& Map, const QString& Key, int Index)
{
    if (Key.isEmpty()) return;
    std::vector<int>& List = Map[Key];
    if (List.empty() || List.back() != Index) List.push_back(Index);
}

const std::vector<int>* Find(const TKeyMap& Map, const QString& Key)
{
    // Null on a miss; the pointer stays valid only while the map is not changed.
    const auto It = Map.find(Key);
    return It == Map.end() ? nullptr : &It->second;
}

// Candidates are sorted so Index starts as the lowest unit number, the last fallback of Decide;
// the list must be non-empty, which Add guarantees for any stored key.
TQelResolution FoundIn(const std::vector<int>& Units, TQelMatchKind Kind)
{
    TQelResolution R;
    R.Status = TQelResolveStatus::rsFound;
    R.Kind = Kind;
    R.Candidates = QList<int>(Units.begin(), Units.end());
    std::sort(R.Candidates.begin(), R.Candidates.end());
    R.Index = R.Candidates.front();
    return R;
}

}  // namespace

// --- Keys ---------------------------------------------------------------------------------------

QString TQelUnitResolver::Key(const QString& S)
{
    // Example: " °C " becomes "c"; only one leading degree sign is removed.
    QString K = S.trimmed().toCaseFolded();
    if (K.startsWith(DegreeSign)) K.remove(0, 1);
    return K;
}

// Unlike Key, case is kept, since symbols such as "mW" and "MW" differ only by it.
QString TQelUnitResolver::SymbolKey(const QString& S)
{
    QString K = S.trimmed();
    if (K.startsWith(DegreeSign)) K.remove(0, 1);
    static const QRegularExpression Joins(QStringLiteral("\\s*[\u00B7\u22C5*]\\s*|\\s+"));
    static const QRegularExpression Per(QStringLiteral("\\s+per\\s+"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression Slash(QStringLiteral("\\s*/\\s*"));
    static const QRegularExpression Square(QStringLiteral("(?<=[A-Za-z\u00B5\u03BC])\\^?2(?![0-9A-Za-z])"));
    static const QRegularExpression Cube(QStringLiteral("(?<=[A-Za-z\u00B5\u03BC])\\^?3(?![0-9A-Za-z])"));
    // Order matters: "per" becomes a slash first, Joins then turns dots, asterisks and blank runs
    // into one space, and Slash removes the spaces Joins left around a slash, so "kg · m per s2"
    // becomes "kg m/s²".
    K.replace(Per, QStringLiteral("/"));
    K.replace(Joins, QStringLiteral(" "));
    K.replace(Slash, QStringLiteral("/"));
    // The digit test skips the regular expression for most texts; the lookbehind needs a letter or
    // micro sign, so a bare "2" or "12" stays.
    if (K.contains(QLatin1Char('2'))) K.replace(Square, QStringLiteral("\u00B2"));
    if (K.contains(QLatin1Char('3'))) K.replace(Cube, QStringLiteral("\u00B3"));
    return K;
}

namespace {
QString WithoutAccents(const QString& Key)
{
    // Compatibility decomposition splits accented letters and also turns superscripts into digits,
    // so a plain key of "m²" reads "m2"; letters it does not split are mapped by hand below.
    const QString Decomposed = Key.normalized(QString::NormalizationForm_KD);
    QString R;
    R.reserve(Decomposed.size());
    for (QChar C : Decomposed) {
        if (C.category() == QChar::Mark_NonSpacing) continue;
        switch (C.unicode()) {
            case 0x00F8:
                R += QLatin1Char('o');
                break;  // ø
            case 0x00E6:
                R += QLatin1String("ae");
                break;  // æ
            case 0x0153:
                R += QLatin1String("oe");
                break;  // œ
            case 0x00DF:
                R += QLatin1String("ss");
                break;  // ß
            case 0x0142:
                R += QLatin1Char('l');
                break;  // ł
            case 0x0111:
                R += QLatin1Char('d');
                break;  // đ
            case 0x00B5:
            case 0x03BC:
                R += QLatin1Char('u');
                break;  // micro sign and mu
            default:
                R += C;
                break;
        }
    }
    return R;
}

// Whether a symbol typed in another case than the one stored may still be read as it: never a
// single letter ("k" is not "K", "c" not "C"), and never a changed first letter of the prefixes
// whose two cases are two prefixes ("Mm" is not "mm", "mPa" not "MPa", "Ps" not "ps").
bool CaseMayDiffer(const QString& Typed, const QString& Stored)
{
    // Traced: "Mm" against "mm" fails on the first-letter rule, while "KWH" against "kWh" passes
    // because K is not in the list.
    if (Typed == Stored) return true;
    if (Typed.size() <= 1 || Stored.isEmpty()) return false;
    const QChar T = Typed.at(0), S = Stored.at(0);
    if (T != S && QStringView(u"mMpP").contains(T)) return false;
    return true;
}
}  // namespace

// Folded and unaccented: "Ångström" gives "angstrom".
QString TQelUnitResolver::Plain(const QString& S) { return WithoutAccents(Key(S)); }

TQelRegion QelDefaultRegion(TQelLanguage Language, const QLocale& Locale)
{
    // US English language means US units whatever the territory; otherwise the United Kingdom and
    // Ireland get imperial and every other territory metric.
    if (Language == elEnglishUS) return TQelRegion::erUS;
    switch (Locale.territory()) {
        case QLocale::UnitedStates:
            return TQelRegion::erUS;
        case QLocale::UnitedKingdom:
        case QLocale::Ireland:
            return TQelRegion::erImperial;
        default:
            return TQelRegion::erMetric;
    }
}

TQelRegion TQelUnitResolver::Region() const
{
    // An explicit region wins; without one it is worked out again on each call from the
    // converter's language and the system locale.
    return FRegion ? *FRegion : QelDefaultRegion(FConverter.Language(), QLocale::system());
}

int TQelUnitResolver::Closeness(const QString& Typed, const QString& Candidate)
{
    // A candidate the text starts scores 0, the best; an empty text never does, so every score
    // becomes the candidate's length. "kilgram" against "kilogram" scores 1.
    if (!Typed.isEmpty() && Candidate.startsWith(Typed)) return 0;
    return EditDistance(Typed, Candidate);
}

// --- Tables -------------------------------------------------------------------------------------

// One measurement's units by key, in the stages of resolution.
struct TQelUnitResolver::TTables {
    // Names holds the display language; EnglishNames the international English ones, filled only
    // when these differ.
    TKeyMap Names, EnglishNames;  // case folded
    TKeyMap Symbols, Aliases;     // as written (SymbolKey)
    // Symbols and aliases by their folded key, each spelling with its units: read in another case
    // only where every spelling of the key names the same units.
    std::unordered_map<QString, std::vector<std::pair<QString, std::vector<int>>>> Folded;
    // Wider, BaseNames and PlainNames stay empty until WiderTables runs.
    TKeyMap Wider;      // every language's names
    TKeyMap BaseNames;  // names of every language without their qualifier
    // Holds both the full unaccented names and their unqualified bases.
    TKeyMap PlainNames;
    TKeyMap PlainSymbols;  // symbols without accents, their case kept
    // Set on the first WiderTables call so the second-stage maps are filled once.
    bool WiderMade = false;
    // Indexed by unit number for Closeness scoring; AbbrevKeys are case folded.
    std::vector<QString> NameKeys, AbbrevKeys;  // by index, for the closest candidates
};

namespace {
using TSpellings = std::vector<std::pair<QString, std::vector<int>>>;

void AddSpelling(std::unordered_map<QString, TSpellings>& Map, const QString& Folded, const QString& Spelling, int Unit)
{
    // Units are grouped by folded key and then by exact spelling; each list is kept sorted without
    // repeats so FoldedFind can compare lists with ==.
    if (Folded.isEmpty()) return;
    TSpellings& List = Map[Folded];
    auto It = std::find_if(List.begin(), List.end(), [&](const auto& P) { return P.first == Spelling; });
    if (It == List.end()) It = List.insert(List.end(), {Spelling, {}});
    if (std::find(It->second.begin(), It->second.end(), Unit) == It->second.end()) It->second.push_back(Unit);
    std::sort(It->second.begin(), It->second.end());
}

// The units a symbol typed in another case reads as: none when its spellings name different units
// or the case changes what it means.
const std::vector<int>* FoldedFind(const std::unordered_map<QString, TSpellings>& Map, const QString& Folded,
                                   const QString& Typed)
{
    // Every spelling must name the same units and allow the case change. If "mw" were stored as
    // both "mW" and "MW" for different units, the result would be null.
    const auto It = Map.find(Folded);
    if (It == Map.end()) return nullptr;
    const TSpellings& List = It->second;
    for (const auto& [Spelling, Units] : List)
        if (Units != List.front().second || !CaseMayDiffer(Typed, Spelling)) return nullptr;
    return &List.front().second;
}
}  // namespace

// One unit of the search list, its keys made once per display language.
struct TQelUnitResolver::TSearchEntry {
    // One entry per unit of every measurement that has a conversion class.
    TQelMeasurement Measurement;
    int Index;
    QString Name, Abbrev;             // display language
    QString PlainName, PlainEnglish;  // keys without accents
    QString PlainAbbrev;
    // Positions in PlainName and PlainEnglish where a word begins, for rank 4 of NameRank.
    std::vector<qsizetype> WordStarts, EnglishWordStarts;
};

TQelUnitResolver::TQelUnitResolver(const TQelUnitConversion& Converter)
    : FConverter(Converter), FLanguage(Converter.Language())
{
}

TQelUnitResolver::~TQelUnitResolver() = default;

void TQelUnitResolver::CheckLanguage() const
{
    // When either value changed, every cache below is dropped; the per-measurement tables and
    // search list are rebuilt lazily on the next lookup.
    if (FConverter.Language() == FLanguage && FConverter.UserUnitsVersion() == FUserUnitsVersion) return;
    FLanguage = FConverter.Language();
    FUserUnitsVersion = FConverter.UserUnitsVersion();
    for (auto& T : FTables) T.reset();
    FSearch.clear();
    FSymbolCases.clear();
}

const TQelUnitResolver::TTables& TQelUnitResolver::Tables(TQelMeasurement Measurement) const
{
    // A measurement without a conversion class still caches an empty table, so the lookup is not
    // repeated.
    auto& Slot = FTables[size_t(Measurement)];
    if (Slot) return *Slot;
    Slot = std::make_unique<TTables>();
    TTables& T = *Slot;
    const TQelTableConversion* Obj = FConverter.ConversionClass(Measurement);
    if (!Obj) return T;
    const int Count = Obj->GetNoUnits();
    for (int i = 0; i < Count; ++i) {
        const QString Name = Key(Obj->UnitName(i, FLanguage));
        const QString Symbol = SymbolKey(Obj->UnitAbbrev(i, FLanguage));
        const QString Abbrev = Symbol.toCaseFolded();
        Add(T.Names, Name, i);
        Add(T.Symbols, Symbol, i);
        AddSpelling(T.Folded, Abbrev, Symbol, i);
        Add(T.PlainSymbols, WithoutAccents(Symbol), i);
        T.NameKeys.push_back(Name);
        T.AbbrevKeys.push_back(Abbrev);
        // With international English as display language Names already holds these names.
        if (FLanguage != elEnglishInt) Add(T.EnglishNames, Key(Obj->UnitName(i, elEnglishInt)), i);
    }
    for (const TQelUnitAlias& A : QelUnitAliases()) {
        // Alias rows pointing past this measurement's unit count are skipped.
        if (A.Measurement != Measurement || A.Unit >= Count) continue;
        const QString Spelling = SymbolKey(QString::fromUtf8(A.Text));
        Add(T.Aliases, Spelling, A.Unit);
        AddSpelling(T.Folded, Spelling.toCaseFolded(), Spelling, A.Unit);
    }
    return T;
}

const TQelUnitResolver::TTables& TQelUnitResolver::WiderTables(TQelMeasurement Measurement) const
{
    // Made only when the older rules found nothing: most texts never need them.
    TTables& T = const_cast<TTables&>(Tables(Measurement));
    if (T.WiderMade) return T;
    T.WiderMade = true;
    const TQelTableConversion* Obj = FConverter.ConversionClass(Measurement);
    if (!Obj) return T;
    const int Count = Obj->GetNoUnits();
    for (int i = 0; i < Count; ++i) {
        // Every language up to elUSER is added, so a name typed in any language reads even when
        // the display language differs.
        for (int L = 0; L <= int(elUSER); ++L) {
            const QString Other = Key(Obj->UnitName(i, TQelLanguage(L)));
            Add(T.Wider, Other, i);
            Add(T.BaseNames, BaseName(Other), i);
            Add(T.PlainNames, Plain(Other), i);
            Add(T.PlainNames, BaseName(Plain(Other)), i);
        }
    }
    return T;
}

// --- Measurements -------------------------------------------------------------------------------

TQelResolution TQelUnitResolver::ResolveMeasurement(const QString& Text) const
{
    CheckLanguage();
    TQelResolution R;
    const QString Trimmed = Text.trimmed();
    const QString Typed = Key(Text);
    int Found = -1;
    TQelMatchKind Kind = TQelMatchKind::mkNone;
    // A plain number is taken as the measurement's index; numbers past the count report out of
    // range rather than falling through to names.
    if (AllDigits(Trimmed)) {
        Found = Trimmed.toInt();
        Kind = TQelMatchKind::mkNumber;
        if (Found >= QelMeasurementCount) {
            R.Status = TQelResolveStatus::rsOutOfRange;
            return R;
        }
    } else if (!Typed.isEmpty()) {
        // Exact names first (the display language's and the international ones), then starts.
        std::vector<int> Prefixed;
        // The loop stops at the first exact name, so prefixes of later measurements are not
        // collected then; the back() test keeps a measurement whose two names both start with the
        // text from counting twice.
        for (int M = 0; M < QelMeasurementCount && Found < 0; ++M) {
            const auto Meas = TQelMeasurement(M);
            const QString Names[] = {Key(FConverter.GetMeasurementName(Meas)),
                                     Key(FConverter.GetMeasurementName(Meas, elEnglishInt))};
            for (const QString& N : Names) {
                if (N == Typed) {
                    Found = M;
                    Kind = TQelMatchKind::mkName;
                    break;
                }
                if (N.startsWith(Typed) && (Prefixed.empty() || Prefixed.back() != M)) Prefixed.push_back(M);
            }
        }
        if (Found < 0 && Prefixed.size() == 1) {
            Found = Prefixed.front();
            Kind = TQelMatchKind::mkPrefix;
        }
        // Two or more measurements starting with the text return their list as ambiguous instead
        // of guessing.
        if (Found < 0 && Prefixed.size() > 1) {
            R.Status = TQelResolveStatus::rsAmbiguous;
            R.Candidates = QList<int>(Prefixed.begin(), Prefixed.end());
            return R;
        }
        if (Found < 0) {
            for (const TMeasurementAlias& A : MeasurementAliases)
                if (Typed == QLatin1String(A.Text)) {
                    Found = A.Measurement;
                    Kind = TQelMatchKind::mkAlias;
                }
        }
        if (Found < 0) {
            // Every language's names, then without accents, then the start of one of those.
            if (FMeasurementWider.empty()) {
                for (int M = 0; M < QelMeasurementCount; ++M)
                    for (int L = 0; L <= int(elUSER); ++L) {
                        const QString N = FConverter.GetMeasurementName(TQelMeasurement(M), TQelLanguage(L));
                        Add(FMeasurementWider, Key(N), M);
                        Add(FMeasurementPlain, Plain(N), M);
                    }
            }
            if (const auto* Hit = Find(FMeasurementWider, Typed)) {
                Found = Hit->front();
                Kind = TQelMatchKind::mkVariant;
            } else if (const auto* PlainHit = Find(FMeasurementPlain, Plain(Typed))) {
                Found = PlainHit->front();
                Kind = TQelMatchKind::mkAccents;
            } else {
                const QString P = Plain(Typed);
                int Only = -1;
                bool Several = false;
                // A unique unaccented prefix: Several turns true as soon as two different
                // measurements start with the text.
                for (const auto& [Name, Ms] : FMeasurementPlain)
                    if (Name.startsWith(P))
                        for (int M : Ms) {
                            if (Only >= 0 && Only != M) Several = true;
                            Only = M;
                        }
                if (Only >= 0 && !Several) {
                    Found = Only;
                    Kind = TQelMatchKind::mkPrefix;
                }
            }
        }
    }
    // With an empty text every score is the name's length, so the three shortest names are
    // offered; Status keeps its default.
    if (Found < 0) {
        // The closest names in the display language.
        std::vector<std::pair<int, int>> Scored;
        for (int M = 0; M < QelMeasurementCount; ++M)
            Scored.push_back({Closeness(Typed, Key(FConverter.GetMeasurementName(TQelMeasurement(M)))), M});
        // Pairs compare score then index, so ties fall to the lower measurement number.
        std::stable_sort(Scored.begin(), Scored.end());
        for (size_t i = 0; i < 3 && i < Scored.size(); ++i) R.Candidates.append(Scored[i].second);
        return R;
    }
    R.Index = Found;
    R.Kind = Kind;
    R.Status = TQelResolveStatus::rsFound;
    return R;
}

// --- Units --------------------------------------------------------------------------------------

TQelResolution TQelUnitResolver::ResolveUnit(TQelMeasurement Measurement, const QString& Text, bool AllowNumber) const
{
    // Closest is on here, so a miss still lists candidates for the caller to offer.
    return Resolve(Measurement, Text, AllowNumber, true);
}

TQelResolution TQelUnitResolver::Resolve(TQelMeasurement Measurement, const QString& Text, bool AllowNumber,
                                         bool Closest) const
{
    CheckLanguage();
    TQelResolution R;
    const TQelTableConversion* Obj = FConverter.ConversionClass(Measurement);
    const int Count = Obj ? Obj->GetNoUnits() : 0;
    const QString Trimmed = Text.trimmed();
    // With no conversion class Count is 0, so every number is out of range.
    if (AllowNumber && AllDigits(Trimmed)) {
        const int N = Trimmed.toInt();
        if (N >= Count) {
            R.Status = TQelResolveStatus::rsOutOfRange;
            return R;
        }
        R.Status = TQelResolveStatus::rsFound;
        R.Index = N;
        R.Kind = TQelMatchKind::mkNumber;
        R.Candidates = {N};
        return R;
    }
    const TTables& T = Tables(Measurement);
    const QString Typed = Key(Trimmed);
    if (!Typed.isEmpty()) {
        // A name in any case wins over a symbol; a symbol as written over an alias.
        if (const auto* U = Find(T.Names, Typed))
            return Decide(Measurement, Trimmed, FoundIn(*U, TQelMatchKind::mkName));
        if (const auto* U = Find(T.EnglishNames, Typed))
            return Decide(Measurement, Trimmed, FoundIn(*U, TQelMatchKind::mkName));
        const QString Symbol = SymbolKey(Trimmed);
        if (const auto* U = Find(T.Symbols, Symbol))
            return Decide(Measurement, Trimmed, FoundIn(*U, TQelMatchKind::mkAbbreviation));
        if (const auto* U = Find(T.Aliases, Symbol))
            return Decide(Measurement, Trimmed, FoundIn(*U, TQelMatchKind::mkAlias));
        // A symbol in another case reads only when its folded key has one spelling across every
        // measurement and, within this one, FoldedFind allows it.
        if (const auto* U = OneCaseEverywhere(Symbol.toCaseFolded())
                                ? FoldedFind(T.Folded, Symbol.toCaseFolded(), Symbol)
                                : nullptr)
            return Decide(Measurement, Trimmed, FoundIn(*U, TQelMatchKind::mkAlias));
        // A region qualifier anywhere: "US cup", "cups (US)", "imperial gallon".
        if (TQelResolution Q = Qualified(Measurement, Typed); Q.Found()) return Q;
        // Then the spellings of names.
        WiderTables(Measurement);
        if (const auto* U = Find(T.Wider, Typed))
            return Decide(Measurement, Trimmed, FoundIn(*U, TQelMatchKind::mkVariant));
        // Computed once and reused for the base-name stage further on.
        const QStringList Forms = Variants(Typed);
        for (const QString& V : Forms)
            for (const TKeyMap* Map : {&T.Names, &T.EnglishNames, &T.Wider})
                if (const auto* U = Find(*Map, V))
                    return Decide(Measurement, Trimmed, FoundIn(*U, TQelMatchKind::mkVariant));
        // A name without its qualifier comes after the plurals: "inch" is Inches, not
        // "Inch (Tenths of)".
        if (const auto* U = Find(T.BaseNames, Typed))
            return Decide(Measurement, Trimmed, FoundIn(*U, TQelMatchKind::mkVariant));
        for (const QString& V : Forms)
            if (const auto* U = Find(T.BaseNames, V))
                return Decide(Measurement, Trimmed, FoundIn(*U, TQelMatchKind::mkVariant));
        const QString P = Plain(Typed);
        if (const auto* U = Find(T.PlainNames, P))
            return Decide(Measurement, Trimmed, FoundIn(*U, TQelMatchKind::mkAccents));
        // Uses the case-kept symbol, so accents are dropped but "mW" and "MW" still differ.
        if (const auto* U = Find(T.PlainSymbols, WithoutAccents(Symbol)))
            return Decide(Measurement, Trimmed, FoundIn(*U, TQelMatchKind::mkAccents));
        for (const QString& V : Variants(P))
            if (const auto* U = Find(T.PlainNames, V))
                return Decide(Measurement, Trimmed, FoundIn(*U, TQelMatchKind::mkAccents));
    }
    // Nothing fits: the closest names or abbreviations.
    if (!Closest) return R;
    std::vector<std::pair<int, int>> Scored;
    for (int i = 0; i < Count; ++i) {
        int Best = Closeness(Typed, T.NameKeys[size_t(i)]);
        // A unit without an abbreviation is scored on its name alone, since the empty key would
        // otherwise compete on the typed length alone.
        if (!T.AbbrevKeys[size_t(i)].isEmpty()) Best = std::min(Best, Closeness(Typed, T.AbbrevKeys[size_t(i)]));
        Scored.push_back({Best, i});
    }
    std::stable_sort(Scored.begin(), Scored.end());
    for (size_t i = 0; i < 3 && i < Scored.size(); ++i) R.Candidates.append(Scored[i].second);
    return R;
}

namespace {
// A table's spelling in lower case letters only is matched in any case; one with a capital as written.
bool SameSymbol(const QString& Typed, const QString& Listed)
{
    // A listed "mi" matches "MI" or "Mi"; a listed "L" matches only "L".
    const bool AnyCase = Listed == Listed.toLower();
    return AnyCase ? Typed.compare(Listed, Qt::CaseInsensitive) == 0 : Typed == Listed;
}
}  // namespace

// Whether every unit of every measurement that has a symbol or alias of this folded key writes it
// the same way: only then may it be typed in another case ("KWH"; not "ML", which is mL or ml).
bool TQelUnitResolver::OneCaseEverywhere(const QString& Folded) const
{
    // Built on first call: each folded key of every measurement's symbol and alias with its
    // distinct exact spellings; CheckLanguage clears it. An unknown key answers false.
    if (FSymbolCases.empty()) {
        for (int M = 0; M < QelMeasurementCount; ++M) {
            const TQelTableConversion* Obj = FConverter.ConversionClass(TQelMeasurement(M));
            if (!Obj) continue;
            for (int i = 0; i < Obj->GetNoUnits(); ++i) {
                const QString S = SymbolKey(Obj->UnitAbbrev(i));
                if (!S.isEmpty() && !FSymbolCases[S.toCaseFolded()].contains(S)) FSymbolCases[S.toCaseFolded()] << S;
            }
        }
        for (const TQelUnitAlias& A : QelUnitAliases()) {
            const QString S = SymbolKey(QString::fromUtf8(A.Text));
            if (!FSymbolCases[S.toCaseFolded()].contains(S)) FSymbolCases[S.toCaseFolded()] << S;
        }
    }
    const auto It = FSymbolCases.find(Folded);
    return It != FSymbolCases.end() && It->second.size() == 1;
}

QStringList TQelUnitResolver::OtherCases(const QString& Text) const
{
    CheckLanguage();
    const QString Symbol = SymbolKey(Text);
    // Called only to make sure FSymbolCases is filled before the lookup.
    OneCaseEverywhere(Symbol.toCaseFolded());  // makes the table
    const auto It = FSymbolCases.find(Symbol.toCaseFolded());
    if (It == FSymbolCases.end()) return {};
    // The typed spelling is removed, so "ML" returns both "mL" and "ml" when these are the stored
    // spellings.
    QStringList Others = It->second;
    Others.removeAll(Symbol);
    return Others;
}

// One reading for a text that names several units: the alias table's preferred unit of a shared
// symbol, else the region's reading of a regional word, else the lowest number.
TQelResolution TQelUnitResolver::Decide(TQelMeasurement Measurement, const QString& Text, TQelResolution R) const
{
    // A single candidate needs no choice and comes back unchanged.
    if (R.Candidates.size() < 2) return R;
    const QString Symbol = SymbolKey(Text);
    for (const TQelUnitAlias& A : QelPreferredReadings())
        if (A.Measurement == Measurement && R.Candidates.contains(A.Unit) &&
            SameSymbol(Symbol, QString::fromUtf8(A.Text))) {
            R.Index = A.Unit;
            return R;
        }
    const TQelRegion Region = this->Region();
    for (const TQelRegionalUnits& Row : QelRegionalUnits()) {
        if (Row.Measurement != Measurement) continue;
        int Shared = 0;
        for (int U : {Row.US, Row.Imperial, Row.Metric})
            if (U >= 0 && R.Candidates.contains(U)) ++Shared;
        // A row applies only when at least two of its units are candidates and the region's unit
        // is one: candidates {3, 7} with US 3, imperial 7 and an imperial region give Index 7.
        if (Shared < 2 || !R.Candidates.contains(Row.For(Region))) continue;
        R.Index = Row.For(Region);
        R.Regional = true;
        // A region without a unit of the name takes the US one, and the note says so.
        R.Region = R.Index == Row.US ? TQelRegion::erUS : Region;
        return R;
    }
    return R;
}

// A text with a region qualifier as a word of its own or in brackets, anywhere in it: the rest
// read as any unit text, then the qualifier's reading of it. Only words with regional readings
// take a qualifier.
TQelResolution TQelUnitResolver::Qualified(TQelMeasurement Measurement, const QString& Typed) const
{
    static const QRegularExpression Words(QStringLiteral("[\\s()]+"));
    // Brackets count as separators, so "cups (us)" splits into "cups" and "us"; a single word
    // cannot carry a qualifier.
    const QStringList Parts = Typed.split(Words, Qt::SkipEmptyParts);
    if (Parts.size() < 2) return {};
    for (qsizetype i = 0; i < Parts.size(); ++i) {
        TQelRegion Region;
        if (!QelRegionOfQualifier(Parts[i], Region)) continue;
        QStringList Rest = Parts;
        Rest.removeAt(i);
        // The rest is read without numbers or closest names; this may reach Qualified again, but
        // always on fewer words.
        const TQelResolution Inner = Resolve(Measurement, Rest.join(QLatin1Char(' ')), false, false);
        if (!Inner.Found()) continue;
        for (const TQelRegionalUnits& Row : QelRegionalUnits()) {
            if (Row.Measurement != Measurement) continue;
            // The qualifier's region picks the row's column; any other region reads as US.
            const int Unit = Region == TQelRegion::erImperial ? Row.Imperial
                             : Region == TQelRegion::erMetric ? Row.Metric
                                                              : Row.US;
            if (Unit < 0) continue;
            // The row must contain one of the rest's candidates, so a qualifier only changes words
            // that have regional readings.
            if (!Inner.Candidates.contains(Row.US) && !Inner.Candidates.contains(Row.Imperial) &&
                !(Row.Metric >= 0 && Inner.Candidates.contains(Row.Metric)))
                continue;
            TQelResolution R;
            R.Status = TQelResolveStatus::rsFound;
            R.Kind = TQelMatchKind::mkAlias;
            R.Index = Unit;
            R.Candidates = {Unit};
            return R;
        }
    }
    return {};
}

std::vector<TQelUnitResolver::TMatch> TQelUnitResolver::ResolveUnitAnywhere(const QString& Text) const
{
    std::vector<TMatch> Matches;
    for (int M = 0; M < QelMeasurementCount; ++M) {
        const auto Meas = TQelMeasurement(M);
        // Every measurement is tried without numbers or closest names; only real matches are kept.
        TQelResolution R = Resolve(Meas, Text, false, false);
        if (R.Found()) Matches.push_back({Meas, std::move(R)});
    }
    // Ordered by the enum order of the match kind; the stable sort keeps measurement order within
    // a kind.
    std::stable_sort(Matches.begin(), Matches.end(),
                     [](const TMatch& A, const TMatch& B) { return A.Resolution.Kind < B.Resolution.Kind; });
    return Matches;
}

// --- Search -------------------------------------------------------------------------------------

namespace {
std::vector<qsizetype> WordStarts(const QString& Key)
{
    std::vector<qsizetype> Starts;
    // Position 0 is left out, since a match there already ranks 2. "inch (tenths of)" gives starts
    // 5, 6 and 13.
    for (qsizetype i = 1; i < Key.size(); ++i) {
        const QChar Before = Key.at(i - 1);
        if ((Before == QLatin1Char(' ') || Before == QLatin1Char('(') || Before == QLatin1Char('/') ||
             Before == QLatin1Char('-')) &&
            Key.at(i) != QLatin1Char(' '))
            Starts.push_back(i);
    }
    return Starts;
}

// Rank of one name against the typed key: 1 exact, 2 start, 4 word start, 5 anywhere, 6 none.
int NameRank(const QString& Name, const std::vector<qsizetype>& Starts, const QString& Typed)
{
    if (Name.isEmpty()) return 6;
    // The exact name, or its plural ("angstrom" for "Angstroms").
    if (Name == Typed) return 1;
    // Plural test: "angstrom" typed against "angstroms" ranks 1, like an exact name.
    if (Name.size() > Typed.size() && Name.startsWith(Typed) &&
        (QStringView(Name).mid(Typed.size()) == u"s" || QStringView(Name).mid(Typed.size()) == u"es"))
        return 1;
    if (Name.startsWith(Typed)) return 2;
    // Only rules out names without the text; the word-start loop does the ranking. "hour" against
    // "miles per hour" hits start 10 and ranks 4.
    const qsizetype At = Name.indexOf(Typed);
    if (At < 0) return 6;
    for (qsizetype S : Starts)
        if (QStringView(Name).mid(S).startsWith(Typed)) return 4;
    return 5;
}
}  // namespace

const std::vector<TQelUnitResolver::TSearchEntry>& TQelUnitResolver::SearchEntries() const
{
    // Made once per language; CheckLanguage empties it when the language changes.
    if (!FSearch.empty()) return FSearch;
    for (int M = 0; M < QelMeasurementCount; ++M) {
        const auto Meas = TQelMeasurement(M);
        const TQelTableConversion* Obj = FConverter.ConversionClass(Meas);
        if (!Obj) continue;
        for (int i = 0; i < Obj->GetNoUnits(); ++i) {
            TSearchEntry E{Meas, i, Obj->UnitName(i, FLanguage), Obj->UnitAbbrev(i, FLanguage), {}, {}, {}, {}, {}};
            E.PlainName = Plain(E.Name);
            E.PlainAbbrev = Plain(E.Abbrev);
            E.WordStarts = WordStarts(E.PlainName);
            if (FLanguage != elEnglishInt) {
                E.PlainEnglish = Plain(Obj->UnitName(i, elEnglishInt));
                // Left empty when equal to the display name, so NameRank returns 6 for it instead
                // of repeating the same work.
                if (E.PlainEnglish == E.PlainName) E.PlainEnglish.clear();
                E.EnglishWordStarts = WordStarts(E.PlainEnglish);
            }
            FSearch.push_back(std::move(E));
        }
    }
    return FSearch;
}

QList<TQelUnitHit> TQelUnitResolver::Search(const QString& Text) const
{
    CheckLanguage();
    QList<TQelUnitHit> Hits;
    const QString Typed = Plain(Text);
    // An empty or all-whitespace text gives no hits rather than every unit.
    if (Typed.isEmpty()) return Hits;
    // A typed spelling of the alias table counts as the unit's exact name.
    std::vector<std::pair<int, int>> Aliased;
    // The aliases' keys are made once: a keystroke compares, it does not normalise the table again.
    static const std::vector<std::pair<QString, const TQelUnitAlias*>> AliasKeys = [] {
        std::vector<std::pair<QString, const TQelUnitAlias*>> Keys;
        for (const TQelUnitAlias& A : QelUnitAliases()) Keys.push_back({Plain(QString::fromUtf8(A.Text)), &A});
        return Keys;
    }();
    for (const auto& [Key, A] : AliasKeys)
        if (Key == Typed) Aliased.push_back({A->Measurement, A->Unit});
    for (const TSearchEntry& E : SearchEntries()) {
        int Rank = 6;
        // Rank 0 is an exact abbreviation and 3 its start; only ranks above 0 look at names and
        // aliases, keeping the smallest rank found.
        if (!E.PlainAbbrev.isEmpty()) {
            if (E.PlainAbbrev == Typed)
                Rank = 0;
            else if (E.PlainAbbrev.startsWith(Typed))
                Rank = 3;
        }
        if (Rank > 0) {
            Rank = std::min(Rank, NameRank(E.PlainName, E.WordStarts, Typed));
            Rank = std::min(Rank, NameRank(E.PlainEnglish, E.EnglishWordStarts, Typed));
            for (const auto& [M, U] : Aliased)
                if (M == E.Measurement && U == E.Index) Rank = std::min(Rank, 1);
        }
        if (Rank > 5) continue;
        TQelUnitHit H;
        H.Measurement = E.Measurement;
        H.Index = E.Index;
        H.Rank = Rank;
        H.Name = E.Name;
        H.Abbrev = E.Abbrev;
        Hits.append(std::move(H));
    }
    for (TQelUnitHit& H : Hits) {
        // ConversionClass is never null here, since SearchEntries skips measurements without one.
        H.Hidden = FConverter.ConversionClass(H.Measurement)->GetHidden(H.Index);
        H.MeasurementName = FConverter.GetMeasurementName(H.Measurement);
    }
    // Lower ranks first, visible units before hidden ones at equal rank; the stable sort keeps
    // measurement and unit order otherwise.
    std::stable_sort(Hits.begin(), Hits.end(), [](const TQelUnitHit& A, const TQelUnitHit& B) {
        if (A.Rank != B.Rank) return A.Rank < B.Rank;
        return !A.Hidden && B.Hidden;
    });
    return Hits;
}

QString TQelUnitHit::Text() const
{
    // The abbreviation is left out when empty or equal to the name, giving "Name — Measurement" or
    // "Name (Abbrev) — Measurement".
    QString T = Name;
    if (!Abbrev.isEmpty() && Abbrev != Name) T += QStringLiteral(" (") + Abbrev + QLatin1Char(')');
    return T + QStringLiteral(" \u2014 ") + MeasurementName;
}
