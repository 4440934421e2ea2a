/*
 * Maps the distance units onto the metre through a row table and adds the feet-and-inches
 * composite. It reads text such as 5' 6" into feet and inches, writes a value in feet back as
 * text, and serves the composite hooks the facade calls by ordinal. Parsing turns the localised
 * names and abbreviations into foot and inch marks before reading, signing and carrying the parts.
 * Writing uses inch fractions when a denominator is set, otherwise the attached float formatter,
 * otherwise a plain split. FInchFractions is the only state added here.
 */
#include "Qel.Conversion.Distance.h"

#include "Qel.Resources.Conversion.Distance.h"

#include <QRegularExpression>

#include <cmath>
#include <numeric>

namespace {
// Constants written as a quotient or product, each computed once in extended precision.
constexpr Extended FootUSSurvey = Extended(12) * 100 / 3937;
// US survey units are exact ratios. A survey inch is 100/3937 m, a survey foot is twelve of them
// (about 0.3048006 m), and a survey mile is 5280 survey feet, 6336000/3937 ≈ 1609.3472 m.
constexpr Extended InchUSSurvey = Extended(100) / 3937;
constexpr Extended Uncia = 0.29589984L / 12;
constexpr Extended LightMicrosecond = Extended(299792458) * 0.000001L;
// These are fractions of the 0.0254 m inch: a point is 1/72 inch (about 0.35278 mm), a pica 1/6
// and a barleycorn 1/3.
constexpr Extended Point = 0.0254L / 72;
constexpr Extended Pica = 0.0254L / 6;
constexpr Extended Barleycorn = 0.0254L / 3;
constexpr Extended ParisPoint = 0.02L / 3;
constexpr Extended MileUSSurvey = Extended(6336000) / 3937;

// Example: 3 feet are 3 × 0.3048 = 0.9144 m, which the yards row reads back as 1.
const TQelUnitRow<TQelDistance> DistanceUnits[] = {
    {edtMetres, Same, Same},
    {edtDecimetres, QEL_TIMES(0.1L), QEL_TIMES(10.0L)},
    {edtCentimetres, QEL_TIMES(0.01L), QEL_TIMES(100.0L)},
    {edtMillimetres, QEL_TIMES(0.001L), QEL_TIMES(1000.0L)},
    {edtMicrons, QEL_TIMES(0.000001L), QEL_TIMES(1000000.0L)},
    {edtMicrometres, QEL_TIMES(0.000001L), QEL_TIMES(1000000.0L)},
    {edtNanometres, QEL_TIMES(1e-9L), QEL_TIMES(1e9L)},
    {edtAngstroms, QEL_TIMES(1e-10L), QEL_TIMES(1e10L)},
    {edtDecametres, QEL_TIMES(10.0L), QEL_TIMES(0.1L)},
    {edtKilometres, QEL_TIMES(1000.0L), QEL_TIMES(0.001L)},
    {edtFeet, QEL_TIMES(0.3048L), QEL_OVER(0.3048L)},
    {edtInches, QEL_TIMES(0.0254L), QEL_OVER(0.0254L)},
    {edtMils, [](Extended V) { return V * 0.0254L * 0.001L; }, [](Extended m) { return m * 1000 / 0.0254L; }},
    {edtThous, [](Extended V) { return V * 0.0254L * 0.001L; }, [](Extended m) { return m * 1000 / 0.0254L; }},
    {edtInchTenth, [](Extended V) { return V * 0.0254L * 0.1L; }, [](Extended m) { return m * 10 / 0.0254L; }},
    {edtInchSixteenth, [](Extended V) { return V * 0.0254L / 16; }, [](Extended m) { return m * 16 / 0.0254L; }},
    {edtInchThirtySecond, [](Extended V) { return V * 0.0254L / 32; }, [](Extended m) { return m * 32 / 0.0254L; }},
    {edtInchSixtyFourth, [](Extended V) { return V * 0.0254L / 64; }, [](Extended m) { return m * 64 / 0.0254L; }},
    {edtMicroinches, [](Extended V) { return V * 0.0254L * 0.000001L; },
     [](Extended m) { return m * 1000000 / 0.0254L; }},
    {edtYards, QEL_TIMES(0.9144L), QEL_OVER(0.9144L)},
    {edtMiles, QEL_TIMES(1609.344L), QEL_OVER(1609.344L)},
    {edtNauticalMilesUK, QEL_TIMES(1853.7936L), QEL_OVER(1853.7936L)},
    {edtNauticalMilesUS, QEL_TIMES(1852.0L), QEL_OVER(1852.0L)},
    {edtNauticalMilesInt, QEL_TIMES(1852.0L), QEL_OVER(1852.0L)},
    {edtNauticalMilesTelegraph, QEL_TIMES(1855.3248L), QEL_OVER(1855.3248L)},
    {edtGeographicalMiles, QEL_TIMES(1855.3248L), QEL_OVER(1855.3248L)},
    {edtAdmiraltyMiles, QEL_TIMES(1853.184L), QEL_OVER(1853.184L)},
    {edtFurlongs, QEL_TIMES(201.168L), QEL_OVER(201.168L)},
    {edtChains, QEL_TIMES(20.1168L), QEL_OVER(20.1168L)},
    {edtEngChains, QEL_TIMES(30.48L), QEL_OVER(30.48L)},
    {edtLinks, QEL_TIMES(0.201168L), QEL_OVER(0.201168L)},
    {edtEngLinks, QEL_TIMES(0.3048L), QEL_OVER(0.3048L)},
    {edtRods, QEL_TIMES(5.0292L), QEL_OVER(5.0292L)},
    {edtPoles, QEL_TIMES(5.0292L), QEL_OVER(5.0292L)},
    {edtPerchesDist, QEL_TIMES(5.0292L), QEL_OVER(5.0292L)},
    {edtFathoms, QEL_TIMES(1.8288L), QEL_OVER(1.8288L)},
    {edtShackles12, QEL_TIMES(22.86L), QEL_OVER(22.86L)},
    {edtShackles15, QEL_TIMES(27.432L), QEL_OVER(27.432L)},
    {edtHands, QEL_TIMES(0.1016L), QEL_OVER(0.1016L)},
    {edtSpans, QEL_TIMES(0.2286L), QEL_OVER(0.2286L)},
    {edtFeetUSSurvey, QEL_TIMES(FootUSSurvey), QEL_OVER(FootUSSurvey)},
    {edtInchesUSSurvey, QEL_TIMES(InchUSSurvey), QEL_OVER(InchUSSurvey)},
    {edtLeaguesUKLand, QEL_TIMES(4828.032L), QEL_OVER(4828.032L)},
    {edtLeaguesUKSea, QEL_TIMES(5561.3808L), QEL_OVER(5561.3808L)},
    {edtLeaguesUS, QEL_TIMES(5556.0L), QEL_OVER(5556.0L)},
    {edtRomanMiles, QEL_TIMES(1479.4992L), QEL_OVER(1479.4992L)},
    {edtRomanFeet, QEL_TIMES(0.29589984L), QEL_OVER(0.29589984L)},
    {edtUnciae, QEL_TIMES(Uncia), QEL_OVER(Uncia)},
    {edtScottishMiles, QEL_TIMES(1810.512L), QEL_OVER(1810.512L)},
    {edtIrishMiles, QEL_TIMES(2048.256L), QEL_OVER(2048.256L)},
    {edtCubitsCommon, QEL_TIMES(0.4572L), QEL_OVER(0.4572L)},
    {edtCubitsRoman, QEL_TIMES(0.444L), QEL_OVER(0.444L)},
    {edtCubitsGreek, QEL_TIMES(0.462L), QEL_OVER(0.462L)},
    {edtCubitsShort, QEL_TIMES(0.3302L), QEL_OVER(0.3302L)},
    {edtAstronomicalUnits, [](Extended V) { return V * 149597870700.0L; },
     [](Extended m) { return m / 149597870700.0L; }},
    {edtLightYears, [](Extended V) { return V * 9460730472580800.0L; },
     [](Extended m) { return m / 9460730472580800.0L; }},
    {edtLightYears365, [](Extended V) { return V * 9454254955488000.0L; },
     [](Extended m) { return m / 9454254955488000.0L; }},
    {edtLightMilliseconds, QEL_TIMES(299792.458L), QEL_OVER(299792.458L)},
    {edtLightMicroseconds, [](Extended V) { return V * LightMicrosecond; },
     [](Extended m) { return m / LightMicrosecond; }},
    {edtLightSeconds, QEL_TIMES(299792458.0L), QEL_OVER(299792458.0L)},
    {edtLightMinutes, QEL_TIMES(17987547480.0L), QEL_OVER(17987547480.0L)},
    {edtLightHours, QEL_TIMES(1079252848800.0L), QEL_OVER(1079252848800.0L)},
    {edtLightDays, QEL_TIMES(25902068371200.0L), QEL_OVER(25902068371200.0L)},
    {edtParsecs, [](Extended V) { return V * 3.08567758146719e16L; },
     [](Extended m) { return m / 3.08567758146719e16L; }},
    {edtPoints, QEL_TIMES(Point), QEL_OVER(Point)},
    {edtPicas, QEL_TIMES(Pica), QEL_OVER(Pica)},
    {edtPouces, QEL_TIMES(0.02706878L), QEL_OVER(0.02706878L)},
    {edtPieds, QEL_TIMES(0.32482536L), QEL_OVER(0.32482536L)},
    {edtBarleycorn, QEL_TIMES(Barleycorn), QEL_OVER(Barleycorn)},
    {edtParisPoint, QEL_TIMES(ParisPoint), QEL_OVER(ParisPoint)},
    {edtSmoots, QEL_TIMES(1.7018L), QEL_OVER(1.7018L)},
    {edtPicometres, QEL_TIMES(1e-12L), QEL_TIMES(1e12L)},
    {edtFemtometres, QEL_TIMES(1e-15L), QEL_TIMES(1e15L)},
    {edtFermi, QEL_TIMES(1e-15L), QEL_TIMES(1e15L)},
    {edtBohrRadius, QEL_TIMES(5.2917721092e-11L), QEL_OVER(5.2917721092e-11L)},
    {edtMegaparsecs, [](Extended V) { return V * 3.08567758146719e22L; },
     [](Extended m) { return m / 3.08567758146719e22L; }},
    {edtGigaparsecs, [](Extended V) { return V * 3.08567758146719e25L; },
     [](Extended m) { return m / 3.08567758146719e25L; }},
    {edtMilesUSSurvey, QEL_TIMES(MileUSSurvey), QEL_OVER(MileUSSurvey)},
};

// This factor is used to split and carry feet and inches, and to divide the inches when a
// composite is read back as feet.
constexpr double InchesPerFoot = 12;

}  // namespace

TQelDistanceConversion::TQelDistanceConversion()
    : TQelMeasurementConversion(std::make_unique<TQelDistanceResources>(), DistanceUnits, {{edtFeet, edtInches}})
{
}

void TQelDistanceConversion::ParseFeetAndInches(const QString& S, double& Feet, double& Inches, QString* Error) const
{
    // CompositeText may record a refusal in Error, but parsing goes on, so the outputs are set
    // even for refused text.
    QString T = CompositeText(S, Error);

    const QChar FootMark = QLatin1Char('\'');
    const QChar InchMark = QLatin1Char('"');
    const QString Blank = QStringLiteral(" ");
    const QString FeetName = GetUnit(edtFeet), InchName = GetUnit(edtInches);
    const QString FeetAbbrev = GetAbbrev(edtFeet), InchAbbrev = GetAbbrev(edtInches);
    // Longer spellings go first: blank-led names before bare names, and names before
    // abbreviations. That way a shorter form inside a longer one is not matched ahead of it, and a
    // blank before the unit goes with it.
    ReplaceByMark(T, Blank + FeetName, FootMark);
    ReplaceByMark(T, Blank + InchName, InchMark);
    ReplaceByMark(T, FeetName, FootMark);
    ReplaceByMark(T, InchName, InchMark);
    ReplaceByMark(T, Blank + FeetAbbrev, FootMark);
    ReplaceByMark(T, Blank + InchAbbrev, InchMark);
    ReplaceByMark(T, FeetAbbrev, FootMark);
    ReplaceByMark(T, InchAbbrev, InchMark);
    const QChar Marks[] = {FootMark, InchMark};
    CheckParts(T, Marks, Error);

    // Positions are one-based, and a missing mark gives 0 because indexOf returns -1. For the text
    // 5' 6", P1 is 2 and P2 is 5.
    const int P1 = int(T.indexOf(FootMark)) + 1;
    const int P2 = int(T.indexOf(InchMark)) + 1;
    ReadTwoParts(T, P1, P2, Feet, Inches);
    SignFromFirstPart(Feet, {&Inches});
    CarryTwoParts(Feet, Inches, InchesPerFoot);
}

bool TQelDistanceConversion::TryParseFeetAndInches(const QString& S, double& Feet, double& Inches, QString& Error) const
{
    // Success is judged only by Error being empty afterwards, so a message left from an earlier
    // call would read as a refusal.
    Error.clear();
    ParseFeetAndInches(S, Feet, Inches, &Error);
    return Error.isEmpty();
}

void TQelDistanceConversion::SetInchFractions(int Denominator)
{
    // Only the power-of-two denominators from 2 to 64 are kept. Any other value, such as 1, 3, 128
    // or a negative one, gives 0, meaning decimal inches.
    const bool Known = Denominator == 2 || Denominator == 4 || Denominator == 8 || Denominator == 16 ||
                       Denominator == 32 || Denominator == 64;
    FInchFractions = Known ? Denominator : 0;
}

QString TQelDistanceConversion::DoubleToFeetInchesStr(double Value) const
{
    // An empty fractional text (too large, NaN or infinite) falls through to the decimal forms.
    if (FInchFractions > 0) {
        const QString Text = FractionalFeetInchesStr(Value);
        if (!Text.isEmpty()) return Text;
    }
    QString A, B;
    if (Formatter()) {
        Formatter()->DoubleToStrings(Value, InchesPerFoot, A, B);
    } else {
        const double Factors[] = {InchesPerFoot};
        const QStringList Parts = SplitParts(Value, Factors);
        A = Parts.at(0);
        B = Parts.at(1);
    }
    // The decimal form uses the localised abbreviations, whereas the fractional form always writes
    // the ' and " marks.
    return A + GetAbbrev(edtFeet) + QLatin1Char(' ') + B + GetAbbrev(edtInches);
}

QString TQelDistanceConversion::FractionalFeetInchesStr(double Value) const
{
    // The whole value in the smallest fraction, rounded to the nearest: carrying into the inches
    // and the feet is then whole-number arithmetic.
    const qint64 D = FInchFractions;
    const Extended Steps = std::round(std::fabs(Extended(Value)) * Extended(InchesPerFoot) * D);
    // Beyond 2^53 steps a fraction of an inch is below the value's own precision (and NaN or an
    // infinity is no length): such values keep the decimal text.
    if (!(Steps < 9007199254740992.0L)) return {};
    const qint64 N = qint64(Steps);
    const qint64 PerFoot = qint64(InchesPerFoot) * D;
    // Example with D = 16 and 5.53125 ft: 5.53125 × 12 × 16 = 1062 steps. With PerFoot 192 that is
    // 5 feet and rest 102, which is 6 inches and 6/16, reduced by gcd 2 to 3/8: 5' 6 3/8".
    const qint64 Feet = N / PerFoot, Rest = N % PerFoot;
    const qint64 Inches = Rest / D;
    qint64 Numerator = Rest % D, Denominator = D;
    const qint64 Common = std::gcd(Numerator, Denominator);
    // A zero numerator is skipped because gcd(0, D) is D and would make the denominator 1; whole
    // inches print without it anyway.
    if (Numerator > 0) {
        Numerator /= Common;
        Denominator /= Common;
    }
    QString Text;
    // The minus sign is written only when something survives rounding. For example, -0.001 ft at D
    // = 16 is 0.192 steps, which rounds to 0 and prints 0' 0".
    if (Value < 0 && N > 0) Text += QLatin1Char('-');
    Text += QString::number(Feet) + QStringLiteral("' ");
    // Whole inches print bare, a fraction under an inch prints alone (0' 3/8"), and otherwise
    // inches and fraction are separated by a blank.
    if (Numerator == 0)
        Text += QString::number(Inches);
    else if (Inches == 0)
        Text += QStringLiteral("%1/%2").arg(Numerator).arg(Denominator);
    else
        Text += QStringLiteral("%1 %2/%3").arg(Inches).arg(Numerator).arg(Denominator);
    return Text + QLatin1Char('"');
}

bool TQelDistanceConversion::CompositeStrToValue(int CompositeOrdinal, const QString& S, double& Value,
                                                 QString* Error) const
{
    // Any other ordinal returns false with Value and Error untouched.
    if (CompositeOrdinal != edtFeetInches) return false;
    double Feet = 0, Inches = 0;
    // The refusal is collected locally so it decides the result even when the caller passes no
    // Error. On refusal Value keeps its old content.
    QString Refused;
    ParseFeetAndInches(S, Feet, Inches, &Refused);
    if (!Refused.isEmpty()) {
        if (Error) *Error = Refused;
        return false;
    }
    // The sum is taken in extended precision: 5' 6" gives 5 + 6/12 = 5.5 feet.
    Value = double(Extended(Feet) + Extended(Inches) / 12);
    return true;
}

bool TQelDistanceConversion::CompositeValueToStr(int CompositeOrdinal, double Value, QString& Text) const
{
    if (CompositeOrdinal != edtFeetInches) return false;
    Text = DoubleToFeetInchesStr(Value);
    return true;
}
