/*
 * Converts mass among 54 units through the kilogram and reads and writes three composites:
 * pounds-and-ounces, stones-and-pounds and stones-pounds-and-ounces. Typed composite text goes
 * through CompositeText, MarkParts turning each part's words into a one-character mark,
 * CheckParts, the reading of the number before each mark, SignFromFirstPart and the carry.
 * CompositeStrToValue folds the parts into one value of the largest part, and CompositeValueToStr
 * goes the other way through CompositeStrings and each unit's abbreviation.
 */
#include "Qel.Conversion.Mass.h"

#include "Qel.Resources.Conversion.Mass.h"

#include <array>

namespace {
// Constants written as a product or quotient, each computed once in extended precision.
constexpr Extended Kilopound = 1000 * 0.45359237L;
// Kilopound above feeds both the kilopound and kip rows; ShortTon is 2000 times the pound row's
// factor, folded once for both directions of its row.
constexpr Extended ShortTon = 2000 * 0.45359237L;
constexpr Extended Slug = 0.45359237L * 9.80665L / 0.3048L;
constexpr Extended TaelChinese = 0.45359237L / 12;
// Funt, Lot and Dolya are built from the zolotnik row's factor, so the four keep exact ratios: 96
// zolotniks, 3 zolotniks and a ninety-sixth of one.
constexpr Extended Funt = 0.00426575L * 96;
constexpr Extended Lot = 0.00426575L * 3;  // three zolotniks: 32 lots make the funt
constexpr Extended Dolya = 0.00426575L / 96;

// One row per unit, as in the unit table.
// clang-format off
const TQelUnitRow<TQelMass> MassUnits[] = {
    {emtKilograms, Same, Same},
    {emtGrams, QEL_TIMES(0.001L), QEL_TIMES(1000.0L)},
    {emtMilligrams, QEL_TIMES(0.000001L), QEL_TIMES(1000000.0L)},
    {emtMicrograms, QEL_TIMES(1e-9L), QEL_TIMES(1e9L)},
    {emtNanograms, QEL_TIMES(1e-12L), QEL_TIMES(1e12L)},
    {emtPicograms, QEL_TIMES(1e-15L), QEL_TIMES(1e15L)},
    {emtFemtograms, QEL_TIMES(1e-18L), QEL_TIMES(1e18L)},
    {emtTonnes, QEL_TIMES(1000.0L), QEL_TIMES(0.001L)},
    {emtKilotonnes, QEL_TIMES(1000000.0L), QEL_TIMES(0.000001L)},
    {emtMegatonnes, QEL_TIMES(1e9L), QEL_TIMES(1e-9L)},
    {emtGigatonnes, QEL_TIMES(1e12L), QEL_TIMES(1e-12L)},
    {emtPounds, QEL_TIMES(0.45359237L), QEL_OVER(0.45359237L)},
    {emtOunces, QEL_TIMES(0.028349523125L), QEL_OVER(0.028349523125L)},
    {emtKilopounds, QEL_TIMES(Kilopound), QEL_OVER(Kilopound)},
    {emtKips, QEL_TIMES(Kilopound), QEL_OVER(Kilopound)},
    {emtStones, QEL_TIMES(6.35029318L), QEL_OVER(6.35029318L)},
    {emtQuarters, QEL_TIMES(12.70058636L), QEL_OVER(12.70058636L)},
    {emtShortQuarters, QEL_TIMES(11.33980925L), QEL_OVER(11.33980925L)},
    {emtTons, QEL_TIMES(1016.0469088L), QEL_OVER(1016.0469088L)},
    {emtShortTons, QEL_TIMES(ShortTon), QEL_OVER(ShortTon)},
    {emtHundredWeights, QEL_TIMES(50.80234544L), QEL_OVER(50.80234544L)},
    {emtShortHundredWeights, QEL_TIMES(45.359237L), QEL_OVER(45.359237L)},
    {emtDrams, QEL_TIMES(0.0017718451953125L), QEL_OVER(0.0017718451953125L)},
    {emtTroyPounds, QEL_TIMES(0.3732417216L), QEL_OVER(0.3732417216L)},
    {emtTroyOunces, QEL_TIMES(0.0311034768L), QEL_OVER(0.0311034768L)},
    {emtPennyweights, QEL_TIMES(0.00155517384L), QEL_OVER(0.00155517384L)},
    {emtGrains, QEL_TIMES(0.00006479891L), QEL_OVER(0.00006479891L)},
    {emtMetricGrains, QEL_TIMES(0.00005L), QEL_OVER(0.00005L)},
    {emtCarats, QEL_TIMES(0.0002L), QEL_OVER(0.0002L)},
    {emtMassPoints, QEL_TIMES(0.000002L), QEL_OVER(0.000002L)},
    {emtScruples, QEL_TIMES(0.0012959782L), QEL_OVER(0.0012959782L)},
    {emtRomanOunces, QEL_TIMES(0.028349523125L), QEL_OVER(0.028349523125L)},
    {emtRomanPounds, QEL_TIMES(0.3401942775L), QEL_OVER(0.3401942775L)},
    {emtLibras, QEL_TIMES(0.3401942775L), QEL_OVER(0.3401942775L)},
    {emtLibrasMetric, Same, Same},
    {emtSlugs, QEL_TIMES(Slug), QEL_OVER(Slug)},
    {emtZentners, QEL_TIMES(50.0L), QEL_TIMES(0.02L)},
    {emtPfund, QEL_TIMES(0.5L), QEL_TIMES(2.0L)},
    {emtLivre, QEL_TIMES(0.4895L), QEL_OVER(0.4895L)},
    {emtTolas, QEL_TIMES(0.0116638038L), QEL_OVER(0.0116638038L)},
    {emtTaelsChina, QEL_TIMES(TaelChinese), QEL_OVER(TaelChinese)},
    {emtTaelsJap, QEL_TIMES(0.0375L), QEL_OVER(0.0375L)},
    {emtMomme, QEL_TIMES(0.00375L), QEL_OVER(0.00375L)},
    {emtZolotnik, QEL_TIMES(0.00426575L), QEL_OVER(0.00426575L)},
    {emtBerkovets, QEL_TIMES(163.8048L), QEL_OVER(163.8048L)},
    {emtPood, QEL_TIMES(16.38048L), QEL_OVER(16.38048L)},
    {emtFunt, QEL_TIMES(Funt), QEL_OVER(Funt)},
    {emtLot, QEL_TIMES(Lot), QEL_OVER(Lot)},
    {emtDolya, QEL_TIMES(Dolya), QEL_OVER(Dolya)},
    {emtQuintals, QEL_TIMES(45.359237L), QEL_OVER(45.359237L)},
    {emtQuintalsMetric, QEL_TIMES(100.0L), QEL_TIMES(0.01L)},
    {emtCentners, QEL_TIMES(45.359237L), QEL_OVER(45.359237L)},
    {emtCentnersMetric, QEL_TIMES(100.0L), QEL_TIMES(0.01L)},
    {emtCentnersShortMetric, QEL_TIMES(50.0L), QEL_TIMES(0.02L)},
};
// clang-format on

constexpr double OuncesPerPound = 16;
// Part ratios used both by the carry steps and by the folding in CompositeStrToValue; together
// they make 224 ounces in a stone.
constexpr double PoundsPerStone = 14;
const QChar StoneMark = QLatin1Char('?');
const QChar PoundMark = QLatin1Char('\'');
const QChar OunceMark = QLatin1Char('"');

// One part of a composite: its unit name and abbreviation as GetUnit and GetAbbrev give them, and
// the mark that replaces either.
struct TPartWords {
    QString Name, Abbrev;
    QChar Mark;
};
}  // namespace

// The third argument lists each composite's parts, largest first, in the same order as the
// composite cases in CompositeStrToValue.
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
    // Blank-led forms go first so the blank before a word is replaced along with it, and names go
    // before abbreviations so an abbreviation found inside a name cannot leave the rest of that
    // name behind.
    for (const TPartWords& P : Parts) Replace(T, Blank + P.Name, P.Mark);
    for (const TPartWords& P : Parts) Replace(T, P.Name, P.Mark);
    for (const TPartWords& P : Parts) Replace(T, Blank + P.Abbrev, P.Mark);
    for (const TPartWords& P : Parts) Replace(T, P.Abbrev, P.Mark);
}

// One past the index of the mark's first occurrence: 0 when the mark is absent, since indexOf
// gives -1, otherwise a 1-based position; in the text 2'4" the pound mark gives 2.
int MarkPosition(const QString& T, QChar Mark) { return int(T.indexOf(Mark)) + 1; }
}  // namespace

// The Error pointer goes to CompositeText and CheckParts alike and nothing returns early, so the
// parts are still read and carried after a refusal; the caller tells failure by Error.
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
    // Checking and reading therefore look for the pound and ounce marks only, and the carry below
    // uses 14 pounds per stone rather than 16.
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
    // All three marks are checked, and their positions are passed in part order, stone first,
    // matching the order of the Parts table.
    CheckParts(T, std::array{StoneMark, PoundMark, OunceMark}, Error);
    ReadThreeParts(T, MarkPosition(T, StoneMark), MarkPosition(T, PoundMark), MarkPosition(T, OunceMark), Stones,
                   Pounds, Ounces);
    SignFromFirstPart(Stones, {&Pounds, &Ounces});
    CarryThreeParts(Stones, Pounds, Ounces, PoundsPerStone, OuncesPerPound);
}

// Relies on CompositeStrings giving one string per part, one more than the factors: P[0] for
// pounds and P[1] for ounces, joined with a blank.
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

// Reads the parts, then folds them into one value of the composite's largest part in extended
// precision, narrowing to double only at the end; Value is written only on success, and an unknown
// ordinal returns false with Value and Error untouched.
bool TQelMassConversion::CompositeStrToValue(int CompositeOrdinal, const QString& S, double& Value,
                                             QString* Error) const
{
    double A = 0, B = 0, C = 0;
    Extended Read = 0;
    // A local error buffer, so a refusal is detected even when the caller passes no Error.
    QString Refused;
    switch (CompositeOrdinal) {
        case emtPoundsOunces:
            ParsePoundsAndOunces(S, A, B, &Refused);
            // The value is in pounds: 2 lb 4 oz gives 2 + 4/16 = 2.25.
            Read = Extended(A) + Extended(B) / OuncesPerPound;
            break;
        case emtStonesPounds:
            ParseStonesAndPounds(S, A, B, &Refused);
            // In stones: 10 st 7 lb gives 10 + 7/14 = 10.5.
            Read = Extended(A) + Extended(B) / PoundsPerStone;
            break;
        case emtStonesPoundsOunces:
            ParseStonesPoundsAndOunces(S, A, B, C, &Refused);
            // Ounces divide by 14 × 16 = 224, the ounces in a stone: 1 st 7 lb 8 oz gives 1 + 0.5
            // + 8/224 ≈ 1.5357.
            Read = Extended(A) + Extended(B) / PoundsPerStone + Extended(C) / (PoundsPerStone * OuncesPerPound);
            break;
        default:
            return false;
    }
    // Any refusal text fails the whole reading even though parts were read; the caller's Error
    // receives that text only when one is given.
    if (!Refused.isEmpty()) {
        if (Error) *Error = Refused;
        return false;
    }
    Value = double(Read);
    return true;
}

// The value is taken in the composite's largest part, as CompositeStrToValue yields it; an unknown
// ordinal returns false and leaves Text untouched.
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
