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
    {emtKilograms, Same, Same},
    {emtGrams, Times<0.001L>, Times<1000.0L>},
    {emtMilligrams, Times<0.000001L>, Times<1000000.0L>},
    {emtMicrograms, Times<1e-9L>, Times<1e9L>},
    {emtNanograms, Times<1e-12L>, Times<1e12L>},
    {emtPicograms, Times<1e-15L>, Times<1e15L>},
    {emtFemtograms, Times<1e-18L>, Times<1e18L>},
    {emtTonnes, Times<1000.0L>, Times<0.001L>},
    {emtKilotonnes, Times<1000000.0L>, Times<0.000001L>},
    {emtMegatonnes, Times<1e9L>, Times<1e-9L>},
    {emtGigatonnes, Times<1e12L>, Times<1e-12L>},
    {emtPounds, Times<0.45359237L>, Over<0.45359237L>},
    {emtOunces, Times<0.028349523125L>, Over<0.028349523125L>},
    {emtKilopounds, Times<Kilopound>, Over<Kilopound>},
    {emtKips, Times<Kilopound>, Over<Kilopound>},
    {emtStones, Times<6.35029318L>, Over<6.35029318L>},
    {emtQuarters, Times<12.70058636L>, Over<12.70058636L>},
    {emtShortQuarters, Times<11.33980925L>, Over<11.33980925L>},
    {emtTons, Times<1016.0469088L>, Over<1016.0469088L>},
    {emtShortTons, Times<ShortTon>, Over<ShortTon>},
    {emtHundredWeights, Times<50.80234544L>, Over<50.80234544L>},
    {emtShortHundredWeights, Times<45.359237L>, Over<45.359237L>},
    {emtDrams, Times<0.0017718451953125L>, Over<0.0017718451953125L>},
    {emtTroyPounds, Times<0.3732417216L>, Over<0.3732417216L>},
    {emtTroyOunces, Times<0.0311034768L>, Over<0.0311034768L>},
    {emtPennyweights, Times<0.00155517384L>, Over<0.00155517384L>},
    {emtGrains, Times<0.00006479891L>, Over<0.00006479891L>},
    {emtMetricGrains, Times<0.00005L>, Over<0.00005L>},
    {emtCarats, Times<0.0002L>, Over<0.0002L>},
    {emtMassPoints, Times<0.000002L>, Over<0.000002L>},
    {emtScruples, Times<0.0012959782L>, Over<0.0012959782L>},
    {emtRomanOunces, Times<0.028349523125L>, Over<0.028349523125L>},
    {emtRomanPounds, Times<0.3401942775L>, Over<0.3401942775L>},
    {emtLibras, Times<0.3401942775L>, Over<0.3401942775L>},
    {emtLibrasMetric, Same, Same},
    {emtSlugs, Times<Slug>, Over<Slug>},
    {emtZentners, Times<50.0L>, Times<0.02L>},
    {emtPfund, Times<0.5L>, Times<2.0L>},
    {emtLivre, Times<0.4895L>, Over<0.4895L>},
    {emtTolas, Times<0.0116638038L>, Over<0.0116638038L>},
    {emtTaelsChina, Times<TaelChinese>, Over<TaelChinese>},
    {emtTaelsJap, Times<0.0375L>, Over<0.0375L>},
    {emtMomme, Times<0.00375L>, Over<0.00375L>},
    {emtZolotnik, Times<0.00426575L>, Over<0.00426575L>},
    {emtBerkovets, Times<163.8048L>, Over<163.8048L>},
    {emtPood, Times<16.38048L>, Over<16.38048L>},
    {emtFunt, Times<Funt>, Over<Funt>},
    {emtLot, Times<Lot>, Over<Lot>},
    {emtDolya, Times<Dolya>, Over<Dolya>},
    {emtQuintals, Times<45.359237L>, Over<45.359237L>},
    {emtQuintalsMetric, Times<100.0L>, Times<0.01L>},
    {emtCentners, Times<45.359237L>, Over<45.359237L>},
    {emtCentnersMetric, Times<100.0L>, Times<0.01L>},
    {emtCentnersShortMetric, Times<50.0L>, Times<0.02L>},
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
