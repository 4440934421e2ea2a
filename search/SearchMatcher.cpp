#include "SearchMatcher.h"

#include "Qel.Conversion.Components.h"
#include "Qel.Conversion.h"
#include "Qel.Conversion.Query.h"
#include "Qel.Conversion.Resolver.h"
#include "Qel.Formatters.Components.h"
#include "Qel.Conversion.UserUnits.h"
#include "Qel.Storage.UserUnits.h"
#include "Qel.VCL.Calculators.h"
#include "Qel.VCL.StoreCtrls.h"

#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>

#include <sys/stat.h>

#include <algorithm>

namespace {

const QString ConversionPrefix = QStringLiteral("convert:");
const QString UnitPrefix = QStringLiteral("unit:");
const QString FavouritePrefix = QStringLiteral("favourite:");

// The finder's ranks a desktop search shows: exact abbreviations and names from the first letter,
// and the starts of names and abbreviations and of words in names from the third, so that ordinary
// words typed to find a file or a program do not fill the search with units.
constexpr int ExactRanks = 1;
constexpr int MostRank = 4;
constexpr int PrefixLength = 3;
// A favourite ranks below a whole conversion and above every unit.
constexpr double FavouriteRelevance = 0.95;

// What a file is now (inode, time and size; all zero for no file): a replaced file is a new inode.
std::array<qint64, 4> FileStamp(const QString& FileName)
{
    struct stat St {};
    std::array<qint64, 4> Stamp{};
    if (::stat(QFile::encodeName(FileName).constData(), &St) == 0)
        Stamp = {qint64(St.st_ino), qint64(St.st_mtim.tv_sec), qint64(St.st_mtim.tv_nsec), qint64(St.st_size)};
    return Stamp;
}

// A word typed before the others that is the value: it starts with a digit, or a sign or a
// decimal separator and a digit.
bool StartsLikeNumber(const QString& Word)
{
    qsizetype I = 0;
    if (I < Word.size() && (Word[I] == QLatin1Char('-') || Word[I] == QLatin1Char('+'))) ++I;
    if (I < Word.size() && (Word[I] == QLatin1Char('.') || Word[I] == QLatin1Char(','))) ++I;
    return I < Word.size() && Word[I].isDigit();
}

// Whether each typed word names something of the favourite: a whole word of its names, an
// abbreviation, or from the third letter the start of a word of its names.
bool WordsMatch(const QStringList& Typed, const QStringList& Names, const QStringList& Abbrevs)
{
    static const QRegularExpression Between(QStringLiteral("[^\\w]+"));
    QStringList Words;
    for (const QString& N : Names) Words << N.split(Between, Qt::SkipEmptyParts);
    for (const QString& T : Typed) {
        const bool Found = Abbrevs.contains(T) || std::any_of(Words.begin(), Words.end(), [&](const QString& W) {
                               return T.size() >= PrefixLength ? W.startsWith(T, Qt::CaseInsensitive)
                                                               : W.compare(T, Qt::CaseInsensitive) == 0;
                           });
        if (!Found) return false;
    }
    return true;
}

}  // namespace

TSearchMatcher::TSearchMatcher()
    : FFormatter(std::make_unique<TQelFormatter>()),
      FConverter(std::make_unique<TQelUnitConversion>()),
      FCalculator(std::make_unique<TQelCalculator>())
{
    // As the desktop program shows a result, without the zeros that pad it to four decimals:
    // "1.524 m", not "1.5240 m".
    FFormatter->FloatSettings().SetShowThousands(true);
    FFormatter->FloatSettings().SetSciRange(true);
    FFormatter->FloatSettings().SetTrimTrailingZeroes(true);
    FCalculator->SetFormatter(FFormatter.get());
    FConverter->SetFormatter(FFormatter.get());
    FResolver = std::make_unique<TQelUnitResolver>(*FConverter);
    FUserUnitsFile = QelUserUnitsFileName(
        QelSettingsFolder(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)));
    CheckUserUnits();
    SetSettingsFile(QelSettingsFileName(
        QelSettingsFolder(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))));
    // The resolver makes its tables on first need: make them now, so the first query a desktop
    // sends after starting the service is answered as fast as the next.
    FResolver->Search(QStringLiteral("m"));
    FResolver->ResolveUnitAnywhere(QStringLiteral("m"));
}

TSearchMatcher::~TSearchMatcher() { FConverter->SetFormatter(nullptr); }

void TSearchMatcher::SetUserUnitsFile(const QString& FileName)
{
    FUserUnitsFile = FileName;
    FUserUnitsStamp.reset();
    CheckUserUnits();
}

void TSearchMatcher::CheckUserUnits() const
{
    const std::array<qint64, 4> Stamp = FileStamp(FUserUnitsFile);
    if (FUserUnitsStamp == Stamp) return;
    FUserUnitsStamp = Stamp;
    TQelUserUnitsFile File(*FConverter);
    File.Load(FUserUnitsFile);  // what cannot be read is left out; the service has nobody to tell
    bool Any = !File.Units.isEmpty();
    for (int m = 0; m < QelMeasurementCount && !Any; ++m)
        if (const TQelTableConversion* Obj = FConverter->ConversionClass(TQelMeasurement(m)))
            Any = Obj->UserUnitCount() > 0;
    if (Any) QelApplyUserUnits(*FConverter, File.Units);
}

void TSearchMatcher::SetSettingsFile(const QString& FileName)
{
    FSettingsFile = FileName;
    FSettingsStamp.reset();
    CheckFavourites();
}

void TSearchMatcher::CheckFavourites() const
{
    const std::array<qint64, 4> Stamp = FileStamp(FSettingsFile);
    if (FSettingsStamp == Stamp) return;
    FSettingsStamp = Stamp;
    // Read as it stands: the service never writes the program's settings.
    TQelIniFile File(FSettingsFile);
    File.Load();
    FFavourites = QelReadFavourites(File, QString::fromLatin1(QelFavouritesSection));
}

QList<TSearchResult> TSearchMatcher::FavouriteResults(const QString& Text) const
{
    CheckFavourites();
    QStringList Words = Text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QString Value;
    if (!Words.isEmpty() && StartsLikeNumber(Words.first())) Value = Words.takeFirst();
    QList<TSearchResult> Results;
    if (Words.isEmpty()) return Results;
    for (const TFavourite& F : FFavourites) {
        if (Results.size() == MostUnits) break;
        // A line this version cannot read, or whose units are gone, is not offered.
        const TResolvedFavourite R = QelResolveFavourite(*FConverter, F);
        if (!R.Ok) continue;
        const TQelTableConversion* Obj = FConverter->ConversionClass(R.Measurement);
        const QStringList Names{F.Name, FConverter->GetMeasurementName(R.Measurement),
                                FConverter->GetMeasurementName(R.Measurement, elEnglishInt), Obj->UnitName(R.From),
                                Obj->UnitName(R.To)};
        if (!WordsMatch(Words, Names, {Obj->UnitAbbrev(R.From), Obj->UnitAbbrev(R.To)})) continue;
        auto Result = FavouriteResult(F, Value, int(Results.size()));
        // A typed value the From unit cannot read leaves the favourite's own.
        if (!Result && !Value.isEmpty()) Result = FavouriteResult(F, QString(), int(Results.size()));
        if (Result) Results << *Result;
    }
    return Results;
}

std::optional<TSearchResult> TSearchMatcher::FavouriteResult(const TFavourite& F, const QString& Value,
                                                             int Position) const
{
    const TResolvedFavourite R = QelResolveFavourite(*FConverter, F);
    if (!R.Ok) return std::nullopt;
    // The typed value, else the pinned one, else one of the From unit. The separator of the
    // stored line cannot be in a value the identifier carries.
    QString ValueText = Value.isEmpty() ? F.Value : Value;
    if (ValueText.isEmpty()) ValueText = QStringLiteral("1");
    if (ValueText.contains(QLatin1Char('|'))) return std::nullopt;
    const TQelQueryReader Reader(*FConverter, *FResolver, *FCalculator);
    const TQelConversionQuery Q = Reader.Convert(R.Measurement, R.From, R.To, ValueText);
    if (!Q.Ok) return std::nullopt;
    TSearchResult Result = QueryResult(Reader, Q);
    Result.Id = FavouritePrefix + QStringList{F.Measurement, F.From, F.To, Q.ValueText}.join(QLatin1Char('|'));
    // Named as the user named it when that favourite is still there.
    QString Name = F.Name;
    for (const TFavourite& Kept : FFavourites)
        if (Name.isEmpty() && Kept.SamePair(F)) Name = Kept.Name;
    Result.Description =
        (Name.isEmpty() ? QStringLiteral("Favourite: ") : QStringLiteral("Favourite \"%1\": ").arg(Name)) +
        Result.Description;
    Result.Relevance = FavouriteRelevance - 0.01 * Position;
    // The program opens a typed line; when that line would be read as other units, the From unit
    // alone is opened.
    const TQelTableConversion* Obj = FConverter->ConversionClass(R.Measurement);
    auto Shown = [&](int Unit) {
        const QString Abbrev = Obj->UnitAbbrev(Unit);
        return Abbrev.isEmpty() ? Obj->UnitName(Unit) : Abbrev;
    };
    QString Line = Q.ValueText;
    if (!FConverter->IsComposite(R.Measurement, R.From)) Line += QLatin1Char(' ') + Shown(R.From);
    Line += QStringLiteral(" to ") + Shown(R.To);
    const TQelConversionQuery Again = Reader.Read(Line);
    if (Again.Ok && Again.Measurement == R.Measurement && Again.From == R.From && Again.To == R.To)
        Result.ProgramArguments = {QStringLiteral("--convert=") + Line};
    else
        Result.ProgramArguments = {QStringLiteral("--unit=%1:%2").arg(int(R.Measurement)).arg(R.From)};
    return Result;
}

QString TSearchMatcher::QueryText(const QStringList& Terms)
{
    if (Terms.size() > MostTerms) return {};
    qsizetype Length = 0;
    for (const QString& T : Terms) Length += T.size() + 1;
    if (Length > MostCharacters + 1) return {};
    QString Text = Terms.join(QLatin1Char(' ')).simplified();
    // Control characters and unpaired surrogates are nothing anyone types; they end the query.
    for (qsizetype I = 0; I < Text.size(); ++I) {
        const QChar C = Text.at(I);
        if (C.category() == QChar::Other_Control) return {};
        if (C.isHighSurrogate() && I + 1 < Text.size() && Text.at(I + 1).isLowSurrogate()) {
            ++I;
            continue;
        }
        if (C.isSurrogate()) return {};
    }
    return Text.size() > MostCharacters ? QString() : Text;
}

QStringList TSearchMatcher::FinderArguments(const QStringList& Terms)
{
    return {QStringLiteral("--find=") + QueryText(Terms)};
}

QList<TSearchResult> TSearchMatcher::Match(const QStringList& Terms) const
{
    CheckUserUnits();
    const QString Text = QueryText(Terms);
    if (Text.isEmpty()) return {};
    if (TQelQueryReader::LooksLikeConversion(Text)) {
        const auto R = ConversionResult(Text);
        return R ? QList<TSearchResult>{*R} : QList<TSearchResult>{};
    }
    QList<TSearchResult> Results = FavouriteResults(Text);
    const int Favourites = int(Results.size());
    const QList<TQelUnitHit> Hits = FResolver->Search(Text);
    for (const TQelUnitHit& H : Hits) {
        if (H.Rank > MostRank || Results.size() - Favourites == MostUnits) break;
        if (H.Hidden || (H.Rank > ExactRanks && Text.size() < PrefixLength)) continue;
        if (const auto R = UnitResult(int(H.Measurement), H.Index, H.Rank, int(Results.size()) - Favourites))
            Results << *R;
    }
    return Results;
}

std::optional<TSearchResult> TSearchMatcher::Result(const QString& Id) const
{
    CheckUserUnits();
    if (Id.startsWith(ConversionPrefix)) {
        const QString Text = QueryText({Id.mid(ConversionPrefix.size())});
        if (Text.isEmpty() || !TQelQueryReader::LooksLikeConversion(Text)) return std::nullopt;
        return ConversionResult(Text);
    }
    if (Id.startsWith(FavouritePrefix)) {
        const QString Text = QueryText({Id.mid(FavouritePrefix.size())});
        const QStringList Parts = Text.split(QLatin1Char('|'));
        if (Parts.size() != 4 || Parts[3].isEmpty()) return std::nullopt;
        CheckFavourites();
        return FavouriteResult(TFavourite::FromLine(Text + QLatin1Char('|')), Parts[3], 0);
    }
    if (Id.startsWith(UnitPrefix)) {
        const QStringList Parts = Id.mid(UnitPrefix.size()).split(QLatin1Char(':'));
        if (Parts.size() != 2) return std::nullopt;
        bool MOk = false, UOk = false;
        const int M = Parts[0].toInt(&MOk), U = Parts[1].toInt(&UOk);
        if (!MOk || !UOk) return std::nullopt;
        return UnitResult(M, U, ExactRanks, 0);
    }
    return std::nullopt;
}

std::optional<TSearchResult> TSearchMatcher::ConversionResult(const QString& Text) const
{
    const TQelQueryReader Reader(*FConverter, *FResolver, *FCalculator);
    const TQelConversionQuery Q = Reader.Read(Text);
    if (!Q.Ok) return std::nullopt;
    TSearchResult R = QueryResult(Reader, Q);
    R.Id = ConversionPrefix + Text;
    R.ProgramArguments = {QStringLiteral("--convert=") + Text};
    return R;
}

TSearchResult TSearchMatcher::QueryResult(const TQelQueryReader& Reader, const TQelConversionQuery& Q) const
{
    const TQelTableConversion* Obj = FConverter->ConversionClass(Q.Measurement);
    const bool CompositeFrom = FConverter->IsComposite(Q.Measurement, Q.From);
    const bool CompositeTo = FConverter->IsComposite(Q.Measurement, Q.To);
    const QString Abbrev = Obj->UnitAbbrev(Q.To);
    const QString ShownTo = Abbrev.isEmpty() ? Obj->UnitName(Q.To) : Abbrev;

    TSearchResult R;
    R.Name = Reader.ResultLine(Q);
    R.Answer = Reader.ResultText(Q);
    if (!CompositeTo) R.Answer += QLatin1Char(' ') + ShownTo;
    // The fifteen significant digits a double holds (the name rounds to the program's decimals),
    // written with the separators the result uses; a composite result has only its text.
    QString Full = Reader.ResultText(Q);
    if (!CompositeTo) {
        Full = QString::number(Q.Result, 'g', 15);
        Full.replace(QLatin1Char('.'), FFormatter->FormatSettings().DecimalSeparator());
        Full += QLatin1Char(' ') + Obj->UnitName(Q.To);
    }
    R.Description = Q.ValueText;
    if (!CompositeFrom) R.Description += QLatin1Char(' ') + Obj->UnitName(Q.From);
    R.Description += QStringLiteral(" = ") + Full;
    // Which unit a shared or regional word was read as, so the answer never looks surer than it is.
    if (!Q.Notes.isEmpty())
        R.Description += QStringLiteral(" (") + Q.Notes.join(QStringLiteral("; ")) + QLatin1Char(')');
    R.Relevance = 1;
    R.Conversion = true;
    return R;
}

std::optional<TSearchResult> TSearchMatcher::UnitResult(int Measurement, int Unit, int Rank, int Position) const
{
    if (Measurement < 0 || Measurement >= QelMeasurementCount) return std::nullopt;
    const auto M = TQelMeasurement(Measurement);
    const TQelTableConversion* Obj = FConverter->ConversionClass(M);
    if (!Obj || Unit < 0 || Unit >= Obj->GetNoUnits()) return std::nullopt;
    const QString Name = Obj->UnitName(Unit), Abbrev = Obj->UnitAbbrev(Unit);
    TSearchResult R;
    R.Id = UnitPrefix + QString::number(Measurement) + QLatin1Char(':') + QString::number(Unit);
    R.Name = Abbrev.isEmpty() || Abbrev == Name ? Name : Name + QStringLiteral(" (") + Abbrev + QLatin1Char(')');
    R.Description = FConverter->GetMeasurementName(M);
    R.Answer = Abbrev.isEmpty() ? Name : Abbrev;
    // Below a conversion, in the finder's order: the rank first, then the place in the list.
    R.Relevance = 0.9 - 0.1 * Rank - 0.01 * Position;
    R.ProgramArguments = {QStringLiteral("--unit=%1:%2").arg(Measurement).arg(Unit)};
    return R;
}
