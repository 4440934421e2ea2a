#include "Qel.Conversion.Mass.h"

#include "Qel.Resources.Conversion.Mass.h"

#include <array>

namespace {
// Constants written as a product or quotient, each computed once in extended precision.
constexpr Extended Kilopound = 1000 * 0.45359237L;
constexpr Extended ShortTon = 2000 * 0.45359237L;
constexpr Extended Slug = 0.45359237L * 9.80665L / 0.3048L;
constexpr Extended TaelChinese = 0.45359237L / 12;
constexpr Extended Funt = 0.00426575L * 96;
constexpr Extended Lot = 0.00426575L * 3;  // three zolotniks: 32 lots make the funt
constexpr Extended Dolya = 0.00426575L / 96;

// One row per unit, as in the unit table.
// clang-format off
const TQelUnitRow<TQelMass> MassUnits[] = {
    {emtKilograms, [](Extended V) { return V; }, [](Extended kg) { return kg; }},
    {emtGrams, [](Extended V) { return V * 0.001L; }, [](Extended kg) { return kg * 1000; }},
    {emtMilligrams, [](Extended V) { return V * 0.000001L; }, [](Extended kg) { return kg * 1000000; }},
    {emtMicrograms, [](Extended V) { return V * 1e-9L; }, [](Extended kg) { return kg * 1e9L; }},
    {emtNanograms, [](Extended V) { return V * 1e-12L; }, [](Extended kg) { return kg * 1e12L; }},
    {emtPicograms, [](Extended V) { return V * 1e-15L; }, [](Extended kg) { return kg * 1e15L; }},
    {emtFemtograms, [](Extended V) { return V * 1e-18L; }, [](Extended kg) { return kg * 1e18L; }},
    {emtTonnes, [](Extended V) { return V * 1000; }, [](Extended kg) { return kg * 0.001L; }},
    {emtKilotonnes, [](Extended V) { return V * 1000000; }, [](Extended kg) { return kg * 0.000001L; }},
    {emtMegatonnes, [](Extended V) { return V * 1e9L; }, [](Extended kg) { return kg * 1e-9L; }},
    {emtGigatonnes, [](Extended V) { return V * 1e12L; }, [](Extended kg) { return kg * 1e-12L; }},
    {emtPounds, [](Extended V) { return V * 0.45359237L; }, [](Extended kg) { return kg / 0.45359237L; }},
    {emtOunces, [](Extended V) { return V * 0.028349523125L; }, [](Extended kg) { return kg / 0.028349523125L; }},
    {emtKilopounds, [](Extended V) { return V * Kilopound; }, [](Extended kg) { return kg / Kilopound; }},
    {emtKips, [](Extended V) { return V * Kilopound; }, [](Extended kg) { return kg / Kilopound; }},
    {emtStones, [](Extended V) { return V * 6.35029318L; }, [](Extended kg) { return kg / 6.35029318L; }},
    {emtQuarters, [](Extended V) { return V * 12.70058636L; }, [](Extended kg) { return kg / 12.70058636L; }},
    {emtShortQuarters, [](Extended V) { return V * 11.33980925L; }, [](Extended kg) { return kg / 11.33980925L; }},
    {emtTons, [](Extended V) { return V * 1016.0469088L; }, [](Extended kg) { return kg / 1016.0469088L; }},
    {emtShortTons, [](Extended V) { return V * ShortTon; }, [](Extended kg) { return kg / ShortTon; }},
    {emtHundredWeights, [](Extended V) { return V * 50.80234544L; }, [](Extended kg) { return kg / 50.80234544L; }},
    {emtShortHundredWeights, [](Extended V) { return V * 45.359237L; }, [](Extended kg) { return kg / 45.359237L; }},
    {emtDrams, [](Extended V) { return V * 0.0017718451953125L; }, [](Extended kg) { return kg / 0.0017718451953125L; }},
    {emtTroyPounds, [](Extended V) { return V * 0.3732417216L; }, [](Extended kg) { return kg / 0.3732417216L; }},
    {emtTroyOunces, [](Extended V) { return V * 0.0311034768L; }, [](Extended kg) { return kg / 0.0311034768L; }},
    {emtPennyweights, [](Extended V) { return V * 0.00155517384L; }, [](Extended kg) { return kg / 0.00155517384L; }},
    {emtGrains, [](Extended V) { return V * 0.00006479891L; }, [](Extended kg) { return kg / 0.00006479891L; }},
    {emtMetricGrains, [](Extended V) { return V * 0.00005L; }, [](Extended kg) { return kg / 0.00005L; }},
    {emtCarats, [](Extended V) { return V * 0.0002L; }, [](Extended kg) { return kg / 0.0002L; }},
    {emtMassPoints, [](Extended V) { return V * 0.000002L; }, [](Extended kg) { return kg / 0.000002L; }},
    {emtScruples, [](Extended V) { return V * 0.0012959782L; }, [](Extended kg) { return kg / 0.0012959782L; }},
    {emtRomanOunces, [](Extended V) { return V * 0.028349523125L; }, [](Extended kg) { return kg / 0.028349523125L; }},
    {emtRomanPounds, [](Extended V) { return V * 0.3401942775L; }, [](Extended kg) { return kg / 0.3401942775L; }},
    {emtLibras, [](Extended V) { return V * 0.3401942775L; }, [](Extended kg) { return kg / 0.3401942775L; }},
    {emtLibrasMetric, [](Extended V) { return V; }, [](Extended kg) { return kg; }},
    {emtSlugs, [](Extended V) { return V * Slug; }, [](Extended kg) { return kg / Slug; }},
    {emtZentners, [](Extended V) { return V * 50; }, [](Extended kg) { return kg * 0.02L; }},
    {emtPfund, [](Extended V) { return V * 0.5L; }, [](Extended kg) { return kg * 2; }},
    {emtLivre, [](Extended V) { return V * 0.4895L; }, [](Extended kg) { return kg / 0.4895L; }},
    {emtTolas, [](Extended V) { return V * 0.0116638038L; }, [](Extended kg) { return kg / 0.0116638038L; }},
    {emtTaelsChina, [](Extended V) { return V * TaelChinese; }, [](Extended kg) { return kg / TaelChinese; }},
    {emtTaelsJap, [](Extended V) { return V * 0.0375L; }, [](Extended kg) { return kg / 0.0375L; }},
    {emtMomme, [](Extended V) { return V * 0.00375L; }, [](Extended kg) { return kg / 0.00375L; }},
    {emtZolotnik, [](Extended V) { return V * 0.00426575L; }, [](Extended kg) { return kg / 0.00426575L; }},
    {emtBerkovets, [](Extended V) { return V * 163.8048L; }, [](Extended kg) { return kg / 163.8048L; }},
    {emtPood, [](Extended V) { return V * 16.38048L; }, [](Extended kg) { return kg / 16.38048L; }},
    {emtFunt, [](Extended V) { return V * Funt; }, [](Extended kg) { return kg / Funt; }},
    {emtLot, [](Extended V) { return V * Lot; }, [](Extended kg) { return kg / Lot; }},
    {emtDolya, [](Extended V) { return V * Dolya; }, [](Extended kg) { return kg / Dolya; }},
    {emtQuintals, [](Extended V) { return V * 45.359237L; }, [](Extended kg) { return kg / 45.359237L; }},
    {emtQuintalsMetric, [](Extended V) { return V * 100; }, [](Extended kg) { return kg * 0.01L; }},
    {emtCentners, [](Extended V) { return V * 45.359237L; }, [](Extended kg) { return kg / 45.359237L; }},
    {emtCentnersMetric, [](Extended V) { return V * 100; }, [](Extended kg) { return kg * 0.01L; }},
    {emtCentnersShortMetric, [](Extended V) { return V * 50; }, [](Extended kg) { return kg * 0.02L; }},
};
// clang-format on

constexpr double OuncesPerPound = 16;
constexpr double PoundsPerStone = 14;
const QChar StoneMark = QLatin1Char('?');
const QChar PoundMark = QLatin1Char('\'');
const QChar OunceMark = QLatin1Char('"');

struct TPartWords {
    QString Name, Abbrev;
    QChar Mark;
};
}  // namespace

TQelMassConversion::TQelMassConversion()
    : TQelMeasurementConversion(std::make_unique<TQelMassResources>(), MassUnits,
                                {{emtPounds, emtOunces}, {emtStones, emtPounds}, {emtStones, emtPounds, emtOunces}})
{
}

namespace {
// The typed text with each part's words replaced by its mark: blank + name, name, blank +
// abbreviation, abbreviation, each round over the parts from the largest.
template <size_t N>
void MarkParts(QString& T, const TPartWords (&Parts)[N], void (*Replace)(QString&, const QString&, QChar))
{
    const QString Blank = QStringLiteral(" ");
    for (const TPartWords& P : Parts) Replace(T, Blank + P.Name, P.Mark);
    for (const TPartWords& P : Parts) Replace(T, P.Name, P.Mark);
    for (const TPartWords& P : Parts) Replace(T, Blank + P.Abbrev, P.Mark);
    for (const TPartWords& P : Parts) Replace(T, P.Abbrev, P.Mark);
}

int MarkPosition(const QString& T, QChar Mark) { return int(T.indexOf(Mark)) + 1; }
}  // namespace

void TQelMassConversion::ParsePoundsAndOunces(const QString& S, double& Pounds, double& Ounces, QString* Error) const
{
    QString T = CompositeText(S, Error);
    const TPartWords Parts[] = {{GetUnit(emtPounds), GetAbbrev(emtPounds), PoundMark},
                                {GetUnit(emtOunces), GetAbbrev(emtOunces), OunceMark}};
    MarkParts(T, Parts, ReplaceByMark);
    CheckParts(T, std::array{PoundMark, OunceMark}, Error);
    ReadTwoParts(T, MarkPosition(T, PoundMark), MarkPosition(T, OunceMark), Pounds, Ounces);
    SignFromFirstPart(Pounds, {&Ounces});
    CarryTwoParts(Pounds, Ounces, OuncesPerPound);
}

void TQelMassConversion::ParseStonesAndPounds(const QString& S, double& Stones, double& Pounds, QString* Error) const
{
    // Two parts use the marks of two: stones take the first, pounds the second.
    QString T = CompositeText(S, Error);
    const TPartWords Parts[] = {{GetUnit(emtStones), GetAbbrev(emtStones), PoundMark},
                                {GetUnit(emtPounds), GetAbbrev(emtPounds), OunceMark}};
    MarkParts(T, Parts, ReplaceByMark);
    CheckParts(T, std::array{PoundMark, OunceMark}, Error);
    ReadTwoParts(T, MarkPosition(T, PoundMark), MarkPosition(T, OunceMark), Stones, Pounds);
    SignFromFirstPart(Stones, {&Pounds});
    CarryTwoParts(Stones, Pounds, PoundsPerStone);
}

void TQelMassConversion::ParseStonesPoundsAndOunces(const QString& S, double& Stones, double& Pounds, double& Ounces,
                                                    QString* Error) const
{
    QString T = CompositeText(S, Error);
    const TPartWords Parts[] = {{GetUnit(emtStones), GetAbbrev(emtStones), StoneMark},
                                {GetUnit(emtPounds), GetAbbrev(emtPounds), PoundMark},
                                {GetUnit(emtOunces), GetAbbrev(emtOunces), OunceMark}};
    MarkParts(T, Parts, ReplaceByMark);
    CheckParts(T, std::array{StoneMark, PoundMark, OunceMark}, Error);
    ReadThreeParts(T, MarkPosition(T, StoneMark), MarkPosition(T, PoundMark), MarkPosition(T, OunceMark), Stones,
                   Pounds, Ounces);
    SignFromFirstPart(Stones, {&Pounds, &Ounces});
    CarryThreeParts(Stones, Pounds, Ounces, PoundsPerStone, OuncesPerPound);
}

QString TQelMassConversion::DoubleToPoundsOuncesStr(double Value) const
{
    const double Factors[] = {OuncesPerPound};
    const QStringList P = CompositeStrings(Value, Factors);
    return P[0] + GetAbbrev(emtPounds) + QLatin1Char(' ') + P[1] + GetAbbrev(emtOunces);
}

QString TQelMassConversion::DoubleToStonesPoundsStr(double Value) const
{
    const double Factors[] = {PoundsPerStone};
    const QStringList P = CompositeStrings(Value, Factors);
    return P[0] + GetAbbrev(emtStones) + QLatin1Char(' ') + P[1] + GetAbbrev(emtPounds);
}

QString TQelMassConversion::DoubleToStonesPoundsOuncesStr(double Value) const
{
    const double Factors[] = {PoundsPerStone, OuncesPerPound};
    const QStringList P = CompositeStrings(Value, Factors);
    return P[0] + GetAbbrev(emtStones) + QLatin1Char(' ') + P[1] + GetAbbrev(emtPounds) + QLatin1Char(' ') + P[2] +
           GetAbbrev(emtOunces);
}

bool TQelMassConversion::CompositeStrToValue(int CompositeOrdinal, const QString& S, double& Value,
                                             QString* Error) const
{
    double A = 0, B = 0, C = 0;
    Extended Read = 0;
    QString Refused;
    switch (CompositeOrdinal) {
        case emtPoundsOunces:
            ParsePoundsAndOunces(S, A, B, &Refused);
            Read = Extended(A) + Extended(B) / OuncesPerPound;
            break;
        case emtStonesPounds:
            ParseStonesAndPounds(S, A, B, &Refused);
            Read = Extended(A) + Extended(B) / PoundsPerStone;
            break;
        case emtStonesPoundsOunces:
            ParseStonesPoundsAndOunces(S, A, B, C, &Refused);
            Read = Extended(A) + Extended(B) / PoundsPerStone + Extended(C) / (PoundsPerStone * OuncesPerPound);
            break;
        default:
            return false;
    }
    if (!Refused.isEmpty()) {
        if (Error) *Error = Refused;
        return false;
    }
    Value = double(Read);
    return true;
}

bool TQelMassConversion::CompositeValueToStr(int CompositeOrdinal, double Value, QString& Text) const
{
    switch (CompositeOrdinal) {
        case emtPoundsOunces:
            Text = DoubleToPoundsOuncesStr(Value);
            return true;
        case emtStonesPounds:
            Text = DoubleToStonesPoundsStr(Value);
            return true;
        case emtStonesPoundsOunces:
            Text = DoubleToStonesPoundsOuncesStr(Value);
            return true;
        default:
            return false;
    }
}
