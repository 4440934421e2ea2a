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
#include <QStandardPaths>

#include <sys/stat.h>

namespace {

const QString ConversionPrefix = QStringLiteral("convert:");
const QString UnitPrefix = QStringLiteral("unit:");

// The finder's ranks a desktop search shows: exact abbreviations and names from the first letter,
// and the starts of names and abbreviations and of words in names from the third, so that ordinary
// words typed to find a file or a program do not fill the search with units.
constexpr int ExactRanks = 1;
constexpr int MostRank = 4;
constexpr int PrefixLength = 3;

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
    struct stat St {};
    std::array<qint64, 4> Stamp{};  // all zero: no file
    if (::stat(QFile::encodeName(FUserUnitsFile).constData(), &St) == 0)
        Stamp = {qint64(St.st_ino), qint64(St.st_mtim.tv_sec), qint64(St.st_mtim.tv_nsec), qint64(St.st_size)};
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
    QList<TSearchResult> Results;
    const QList<TQelUnitHit> Hits = FResolver->Search(Text);
    for (const TQelUnitHit& H : Hits) {
        if (H.Rank > MostRank || Results.size() == MostUnits) break;
        if (H.Hidden || (H.Rank > ExactRanks && Text.size() < PrefixLength)) continue;
        if (const auto R = UnitResult(int(H.Measurement), H.Index, H.Rank, int(Results.size()))) Results << *R;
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
    const TQelTableConversion* Obj = FConverter->ConversionClass(Q.Measurement);
    const bool CompositeFrom = FConverter->IsComposite(Q.Measurement, Q.From);
    const bool CompositeTo = FConverter->IsComposite(Q.Measurement, Q.To);
    const QString Abbrev = Obj->UnitAbbrev(Q.To);
    const QString ShownTo = Abbrev.isEmpty() ? Obj->UnitName(Q.To) : Abbrev;

    TSearchResult R;
    R.Id = ConversionPrefix + Text;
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
    R.ProgramArguments = {QStringLiteral("--convert=") + Text};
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
