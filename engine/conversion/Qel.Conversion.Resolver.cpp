#include "Qel.Conversion.Resolver.h"

#include "Qel.Conversion.Components.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

constexpr QChar DegreeSign(0x00B0);

bool AllDigits(const QString& S)
{
    if (S.isEmpty() || S.size() > 9) return false;
    for (QChar C : S)
        if (C < QLatin1Char('0') || C > QLatin1Char('9')) return false;
    return true;
}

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

// Spellings people type that no name table holds. Keys as TQelUnitResolver::Key gives them.
struct TAlias {
    const char* Text;
    TQelMeasurement Measurement;
    int Unit;
};
const TAlias UnitAliases[] = {
    {"l/100km", ectFuelConsumption, eftLitresPer100Kilometres},
    {"l/100 km", ectFuelConsumption, eftLitresPer100Kilometres},
    {"litres/100km", ectFuelConsumption, eftLitresPer100Kilometres},
    {"liters/100km", ectFuelConsumption, eftLitresPer100Kilometres},
    {"sq ft", ectArea, eatSqFeet},
    {"sqft", ectArea, eatSqFeet},
    {"sq in", ectArea, eatSqInches},
    {"sq yd", ectArea, eatSqYards},
    {"sq mi", ectArea, eatSqMiles},
    {"sq m", ectArea, eatSqMetres},
    {"sqm", ectArea, eatSqMetres},
    {"sq cm", ectArea, eatSqCentimetres},
    {"sq km", ectArea, eatSqKilometres},
    {"cu ft", ectVolume, evtCubicFeet},
    {"cu in", ectVolume, evtCubicInches},
    {"cu yd", ectVolume, evtCubicYards},
    {"cu m", ectVolume, evtCubicMetres},
    {"cc", ectVolume, evtCubicCentimetres},
    {"kmh", ectVelocity, evtKilometresPerHr},
    {"km/hr", ectVelocity, evtKilometresPerHr},
    {"kmph", ectVelocity, evtKilometresPerHr},
    {"mi/h", ectVelocity, evtMilesPerHr},
    {"foot", ectDistance, edtFeet},
    {"feet and inches", ectDistance, 78},
    {"feet inches", ectDistance, 78},
    {"ft in", ectDistance, 78},
    {"ft/in", ectDistance, 78},
    {"lbs", ectMass, emtPounds},
    {"sec", ectTime, ettSeconds},
    {"secs", ectTime, ettSeconds},
    {"mins", ectTime, ettMinutes},
    {"hr", ectTime, ettHours},
    {"hrs", ectTime, ettHours},
    {"yr", ectTime, ettYears},
    {"yrs", ectTime, ettYears},
    {"deg", ectAngleSize, eatDegrees},
    {"degc", ectTemperature, ettCelsius},
    {"deg c", ectTemperature, ettCelsius},
    {"degf", ectTemperature, ettFahrenheit},
    {"deg f", ectTemperature, ettFahrenheit},
    {"centigrade", ectTemperature, ettCelsius},
};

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
    QStringList V;
    if (Typed.size() >= 3) {
        V << Typed + QLatin1Char('s') << Typed + QLatin1String("es");
        if (Typed.endsWith(QLatin1Char('s'))) V << Typed.chopped(1);
        if (Typed.endsWith(QLatin1String("es"))) V << Typed.chopped(2);
    }
    // Powers written with digits: "m2", "ft^2", "kg/m3" for "m²", "ft²", "kg/m³".
    static const QRegularExpression Power(QStringLiteral("([a-zµμ])\\^?([23])(?![0-9a-z])"));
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
    const qsizetype Open = Key.indexOf(QLatin1String(" ("));
    return Open > 0 ? Key.left(Open) : QString();
}

using TKeyMap = std::unordered_map<QString, std::vector<int>>;

void Add(TKeyMap& Map, const QString& Key, int Index)
{
    if (Key.isEmpty()) return;
    std::vector<int>& List = Map[Key];
    if (List.empty() || List.back() != Index) List.push_back(Index);
}

const std::vector<int>* Find(const TKeyMap& Map, const QString& Key)
{
    const auto It = Map.find(Key);
    return It == Map.end() ? nullptr : &It->second;
}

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
    QString K = S.trimmed().toCaseFolded();
    if (K.startsWith(DegreeSign)) K.remove(0, 1);
    return K;
}

QString TQelUnitResolver::Plain(const QString& S)
{
    const QString Decomposed = Key(S).normalized(QString::NormalizationForm_KD);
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

int TQelUnitResolver::Closeness(const QString& Typed, const QString& Candidate)
{
    if (!Typed.isEmpty() && Candidate.startsWith(Typed)) return 0;
    return EditDistance(Typed, Candidate);
}

// --- Tables -------------------------------------------------------------------------------------

// One measurement's units by key, in the stages of resolution.
struct TQelUnitResolver::TTables {
    TKeyMap Names, EnglishNames, Abbrevs;  // the older rules
    TKeyMap Aliases;
    TKeyMap Wider;      // every language's names
    TKeyMap BaseNames;  // names of every language without their qualifier
    TKeyMap PlainNames, PlainAbbrevs;
    bool WiderMade = false;
    std::vector<QString> NameKeys, AbbrevKeys;  // by index, for the closest candidates
};

// One unit of the search list, its keys made once per display language.
struct TQelUnitResolver::TSearchEntry {
    TQelMeasurement Measurement;
    int Index;
    QString Name, Abbrev;             // display language
    QString PlainName, PlainEnglish;  // keys without accents
    QString PlainAbbrev;
    std::vector<qsizetype> WordStarts, EnglishWordStarts;
};

TQelUnitResolver::TQelUnitResolver(const TQelUnitConversion& Converter)
    : FConverter(Converter), FLanguage(Converter.Language())
{
}

TQelUnitResolver::~TQelUnitResolver() = default;

void TQelUnitResolver::CheckLanguage() const
{
    if (FConverter.Language() == FLanguage) return;
    FLanguage = FConverter.Language();
    for (auto& T : FTables) T.reset();
    FSearch.clear();
}

const TQelUnitResolver::TTables& TQelUnitResolver::Tables(TQelMeasurement Measurement) const
{
    auto& Slot = FTables[size_t(Measurement)];
    if (Slot) return *Slot;
    Slot = std::make_unique<TTables>();
    TTables& T = *Slot;
    const TQelTableConversion* Obj = FConverter.ConversionClass(Measurement);
    if (!Obj) return T;
    const int Count = Obj->GetNoUnits();
    for (int i = 0; i < Count; ++i) {
        const QString Name = Key(Obj->UnitName(i, FLanguage));
        const QString Abbrev = Key(Obj->UnitAbbrev(i, FLanguage));
        Add(T.Names, Name, i);
        Add(T.Abbrevs, Abbrev, i);
        T.NameKeys.push_back(Name);
        T.AbbrevKeys.push_back(Abbrev);
        if (FLanguage != elEnglishInt) Add(T.EnglishNames, Key(Obj->UnitName(i, elEnglishInt)), i);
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
        for (int L = 0; L <= int(elUSER); ++L) {
            const QString Other = Key(Obj->UnitName(i, TQelLanguage(L)));
            Add(T.Wider, Other, i);
            Add(T.BaseNames, BaseName(Other), i);
            Add(T.PlainNames, Plain(Other), i);
            Add(T.PlainNames, BaseName(Plain(Other)), i);
        }
        Add(T.PlainAbbrevs, Plain(T.AbbrevKeys[size_t(i)]), i);
    }
    for (const TAlias& A : UnitAliases)
        if (A.Measurement == Measurement && A.Unit < Count) Add(T.Aliases, QString::fromUtf8(A.Text), A.Unit);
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
    if (Found < 0) {
        // The closest names in the display language.
        std::vector<std::pair<int, int>> Scored;
        for (int M = 0; M < QelMeasurementCount; ++M)
            Scored.push_back({Closeness(Typed, Key(FConverter.GetMeasurementName(TQelMeasurement(M)))), M});
        std::stable_sort(Scored.begin(), Scored.end());
        for (size_t i = 0; i < 3 && i < Scored.size(); ++i) R.Candidates.append(Scored[i].second);
        return R;
    }
    R.Index = Found;
    R.Kind = Kind;
    R.Status =
        FConverter.IsAvailable(TQelMeasurement(Found)) ? TQelResolveStatus::rsFound : TQelResolveStatus::rsUnavailable;
    return R;
}

// --- Units --------------------------------------------------------------------------------------

TQelResolution TQelUnitResolver::ResolveUnit(TQelMeasurement Measurement, const QString& Text, bool AllowNumber) const
{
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
        // The older rules: a name wins over an abbreviation.
        if (const auto* U = Find(T.Names, Typed)) return FoundIn(*U, TQelMatchKind::mkName);
        if (const auto* U = Find(T.EnglishNames, Typed)) return FoundIn(*U, TQelMatchKind::mkName);
        if (const auto* U = Find(T.Abbrevs, Typed)) return FoundIn(*U, TQelMatchKind::mkAbbreviation);
        // Then the spellings they did not know.
        WiderTables(Measurement);
        if (const auto* U = Find(T.Aliases, Typed)) return FoundIn(*U, TQelMatchKind::mkAlias);
        if (const auto* U = Find(T.Wider, Typed)) return FoundIn(*U, TQelMatchKind::mkVariant);
        const QStringList Forms = Variants(Typed);
        for (const QString& V : Forms)
            for (const TKeyMap* Map : {&T.Names, &T.EnglishNames, &T.Wider})
                if (const auto* U = Find(*Map, V)) return FoundIn(*U, TQelMatchKind::mkVariant);
        // A name without its qualifier comes after the plurals: "inch" is Inches, not
        // "Inch (Tenths of)".
        if (const auto* U = Find(T.BaseNames, Typed)) return FoundIn(*U, TQelMatchKind::mkVariant);
        for (const QString& V : Forms)
            if (const auto* U = Find(T.BaseNames, V)) return FoundIn(*U, TQelMatchKind::mkVariant);
        for (const QString& V : Forms)
            if (const auto* U = Find(T.Abbrevs, V); U && (V.contains(QChar(0x00B2)) || V.contains(QChar(0x00B3))))
                return FoundIn(*U, TQelMatchKind::mkVariant);
        const QString P = Plain(Typed);
        if (const auto* U = Find(T.PlainNames, P)) return FoundIn(*U, TQelMatchKind::mkAccents);
        if (const auto* U = Find(T.PlainAbbrevs, P)) return FoundIn(*U, TQelMatchKind::mkAccents);
        for (const QString& V : Variants(P))
            if (const auto* U = Find(T.PlainNames, V)) return FoundIn(*U, TQelMatchKind::mkAccents);
    }
    // Nothing fits: the closest names or abbreviations.
    if (!Closest) return R;
    std::vector<std::pair<int, int>> Scored;
    for (int i = 0; i < Count; ++i) {
        int Best = Closeness(Typed, T.NameKeys[size_t(i)]);
        if (!T.AbbrevKeys[size_t(i)].isEmpty()) Best = std::min(Best, Closeness(Typed, T.AbbrevKeys[size_t(i)]));
        Scored.push_back({Best, i});
    }
    std::stable_sort(Scored.begin(), Scored.end());
    for (size_t i = 0; i < 3 && i < Scored.size(); ++i) R.Candidates.append(Scored[i].second);
    return R;
}

std::vector<TQelUnitResolver::TMatch> TQelUnitResolver::ResolveUnitAnywhere(const QString& Text) const
{
    std::vector<TMatch> Matches;
    for (int M = 0; M < QelMeasurementCount; ++M) {
        const auto Meas = TQelMeasurement(M);
        if (!FConverter.IsAvailable(Meas)) continue;
        TQelResolution R = Resolve(Meas, Text, false, false);
        if (R.Found()) Matches.push_back({Meas, std::move(R)});
    }
    std::stable_sort(Matches.begin(), Matches.end(),
                     [](const TMatch& A, const TMatch& B) { return A.Resolution.Kind < B.Resolution.Kind; });
    return Matches;
}

// --- Search -------------------------------------------------------------------------------------

namespace {
std::vector<qsizetype> WordStarts(const QString& Key)
{
    std::vector<qsizetype> Starts;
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
    if (Name.size() > Typed.size() && Name.startsWith(Typed) &&
        (QStringView(Name).mid(Typed.size()) == u"s" || QStringView(Name).mid(Typed.size()) == u"es"))
        return 1;
    if (Name.startsWith(Typed)) return 2;
    const qsizetype At = Name.indexOf(Typed);
    if (At < 0) return 6;
    for (qsizetype S : Starts)
        if (QStringView(Name).mid(S).startsWith(Typed)) return 4;
    return 5;
}
}  // namespace

const std::vector<TQelUnitResolver::TSearchEntry>& TQelUnitResolver::SearchEntries() const
{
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
    if (Typed.isEmpty()) return Hits;
    // A typed spelling of the alias table counts as the unit's exact name.
    std::vector<std::pair<int, int>> Aliased;
    for (const TAlias& A : UnitAliases)
        if (Plain(QString::fromUtf8(A.Text)) == Typed) Aliased.push_back({A.Measurement, A.Unit});
    for (const TSearchEntry& E : SearchEntries()) {
        int Rank = 6;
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
        H.Hidden = FConverter.ConversionClass(H.Measurement)->GetHidden(H.Index);
        H.MeasurementName = FConverter.GetMeasurementName(H.Measurement);
    }
    std::stable_sort(Hits.begin(), Hits.end(), [](const TQelUnitHit& A, const TQelUnitHit& B) {
        if (A.Rank != B.Rank) return A.Rank < B.Rank;
        return !A.Hidden && B.Hidden;
    });
    return Hits;
}

QString TQelUnitHit::Text() const
{
    QString T = Name;
    if (!Abbrev.isEmpty() && Abbrev != Name) T += QStringLiteral(" (") + Abbrev + QLatin1Char(')');
    return T + QStringLiteral(" \u2014 ") + MeasurementName;
}
