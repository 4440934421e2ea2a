#include "Qel.Conversion.Distance.h"

#include "Qel.Resources.Conversion.Distance.h"

#include <QRegularExpression>

#include <cmath>
#include <numeric>

namespace {
// Constants written as a quotient or product, each computed once in extended precision.
constexpr Extended FootUSSurvey = Extended(12) * 100 / 3937;
constexpr Extended InchUSSurvey = Extended(100) / 3937;
constexpr Extended Uncia = 0.29589984L / 12;
constexpr Extended LightMicrosecond = Extended(299792458) * 0.000001L;
constexpr Extended Point = 0.0254L / 72;
constexpr Extended Pica = 0.0254L / 6;
constexpr Extended Barleycorn = 0.0254L / 3;
constexpr Extended ParisPoint = 0.02L / 3;
constexpr Extended MileUSSurvey = Extended(6336000) / 3937;

const TQelUnitRow<TQelDistance> DistanceUnits[] = {
    {edtMetres, [](Extended V) { return V; }, [](Extended m) { return m; }},
    {edtDecimetres, [](Extended V) { return V * 0.1L; }, [](Extended m) { return m * 10; }},
    {edtCentimetres, [](Extended V) { return V * 0.01L; }, [](Extended m) { return m * 100; }},
    {edtMillimetres, [](Extended V) { return V * 0.001L; }, [](Extended m) { return m * 1000; }},
    {edtMicrons, [](Extended V) { return V * 0.000001L; }, [](Extended m) { return m * 1000000; }},
    {edtMicrometres, [](Extended V) { return V * 0.000001L; }, [](Extended m) { return m * 1000000; }},
    {edtNanometres, [](Extended V) { return V * 1e-9L; }, [](Extended m) { return m * 1e9L; }},
    {edtAngstroms, [](Extended V) { return V * 1e-10L; }, [](Extended m) { return m * 1e10L; }},
    {edtDecametres, [](Extended V) { return V * 10; }, [](Extended m) { return m * 0.1L; }},
    {edtKilometres, [](Extended V) { return V * 1000; }, [](Extended m) { return m * 0.001L; }},
    {edtFeet, [](Extended V) { return V * 0.3048L; }, [](Extended m) { return m / 0.3048L; }},
    {edtInches, [](Extended V) { return V * 0.0254L; }, [](Extended m) { return m / 0.0254L; }},
    {edtMils, [](Extended V) { return V * 0.0254L * 0.001L; }, [](Extended m) { return m * 1000 / 0.0254L; }},
    {edtThous, [](Extended V) { return V * 0.0254L * 0.001L; }, [](Extended m) { return m * 1000 / 0.0254L; }},
    {edtInchTenth, [](Extended V) { return V * 0.0254L * 0.1L; }, [](Extended m) { return m * 10 / 0.0254L; }},
    {edtInchSixteenth, [](Extended V) { return V * 0.0254L / 16; }, [](Extended m) { return m * 16 / 0.0254L; }},
    {edtInchThirtySecond, [](Extended V) { return V * 0.0254L / 32; }, [](Extended m) { return m * 32 / 0.0254L; }},
    {edtInchSixtyFourth, [](Extended V) { return V * 0.0254L / 64; }, [](Extended m) { return m * 64 / 0.0254L; }},
    {edtMicroinches, [](Extended V) { return V * 0.0254L * 0.000001L; },
     [](Extended m) { return m * 1000000 / 0.0254L; }},
    {edtYards, [](Extended V) { return V * 0.9144L; }, [](Extended m) { return m / 0.9144L; }},
    {edtMiles, [](Extended V) { return V * 1609.344L; }, [](Extended m) { return m / 1609.344L; }},
    {edtNauticalMilesUK, [](Extended V) { return V * 1853.7936L; }, [](Extended m) { return m / 1853.7936L; }},
    {edtNauticalMilesUS, [](Extended V) { return V * 1852; }, [](Extended m) { return m / 1852; }},
    {edtNauticalMilesInt, [](Extended V) { return V * 1852; }, [](Extended m) { return m / 1852; }},
    {edtNauticalMilesTelegraph, [](Extended V) { return V * 1855.3248L; }, [](Extended m) { return m / 1855.3248L; }},
    {edtGeographicalMiles, [](Extended V) { return V * 1855.3248L; }, [](Extended m) { return m / 1855.3248L; }},
    {edtAdmiraltyMiles, [](Extended V) { return V * 1853.184L; }, [](Extended m) { return m / 1853.184L; }},
    {edtFurlongs, [](Extended V) { return V * 201.168L; }, [](Extended m) { return m / 201.168L; }},
    {edtChains, [](Extended V) { return V * 20.1168L; }, [](Extended m) { return m / 20.1168L; }},
    {edtEngChains, [](Extended V) { return V * 30.48L; }, [](Extended m) { return m / 30.48L; }},
    {edtLinks, [](Extended V) { return V * 0.201168L; }, [](Extended m) { return m / 0.201168L; }},
    {edtEngLinks, [](Extended V) { return V * 0.3048L; }, [](Extended m) { return m / 0.3048L; }},
    {edtRods, [](Extended V) { return V * 5.0292L; }, [](Extended m) { return m / 5.0292L; }},
    {edtPoles, [](Extended V) { return V * 5.0292L; }, [](Extended m) { return m / 5.0292L; }},
    {edtPerchesDist, [](Extended V) { return V * 5.0292L; }, [](Extended m) { return m / 5.0292L; }},
    {edtFathoms, [](Extended V) { return V * 1.8288L; }, [](Extended m) { return m / 1.8288L; }},
    {edtShackles12, [](Extended V) { return V * 22.86L; }, [](Extended m) { return m / 22.86L; }},
    {edtShackles15, [](Extended V) { return V * 27.432L; }, [](Extended m) { return m / 27.432L; }},
    {edtHands, [](Extended V) { return V * 0.1016L; }, [](Extended m) { return m / 0.1016L; }},
    {edtSpans, [](Extended V) { return V * 0.2286L; }, [](Extended m) { return m / 0.2286L; }},
    {edtFeetUSSurvey, [](Extended V) { return V * FootUSSurvey; }, [](Extended m) { return m / FootUSSurvey; }},
    {edtInchesUSSurvey, [](Extended V) { return V * InchUSSurvey; }, [](Extended m) { return m / InchUSSurvey; }},
    {edtLeaguesUKLand, [](Extended V) { return V * 4828.032L; }, [](Extended m) { return m / 4828.032L; }},
    {edtLeaguesUKSea, [](Extended V) { return V * 5561.3808L; }, [](Extended m) { return m / 5561.3808L; }},
    {edtLeaguesUS, [](Extended V) { return V * 5556; }, [](Extended m) { return m / 5556; }},
    {edtRomanMiles, [](Extended V) { return V * 1479.4992L; }, [](Extended m) { return m / 1479.4992L; }},
    {edtRomanFeet, [](Extended V) { return V * 0.29589984L; }, [](Extended m) { return m / 0.29589984L; }},
    {edtUnciae, [](Extended V) { return V * Uncia; }, [](Extended m) { return m / Uncia; }},
    {edtScottishMiles, [](Extended V) { return V * 1810.512L; }, [](Extended m) { return m / 1810.512L; }},
    {edtIrishMiles, [](Extended V) { return V * 2048.256L; }, [](Extended m) { return m / 2048.256L; }},
    {edtCubitsCommon, [](Extended V) { return V * 0.4572L; }, [](Extended m) { return m / 0.4572L; }},
    {edtCubitsRoman, [](Extended V) { return V * 0.444L; }, [](Extended m) { return m / 0.444L; }},
    {edtCubitsGreek, [](Extended V) { return V * 0.462L; }, [](Extended m) { return m / 0.462L; }},
    {edtCubitsShort, [](Extended V) { return V * 0.3302L; }, [](Extended m) { return m / 0.3302L; }},
    {edtAstronomicalUnits, [](Extended V) { return V * 149597870700.0L; },
     [](Extended m) { return m / 149597870700.0L; }},
    {edtLightYears, [](Extended V) { return V * 9460536207068016.0L; },
     [](Extended m) { return m / 9460536207068016.0L; }},
    {edtLightYears365, [](Extended V) { return V * 9454254955488000.0L; },
     [](Extended m) { return m / 9454254955488000.0L; }},
    {edtLightMilliseconds, [](Extended V) { return V * 299792.458L; }, [](Extended m) { return m / 299792.458L; }},
    {edtLightMicroseconds, [](Extended V) { return V * LightMicrosecond; },
     [](Extended m) { return m / LightMicrosecond; }},
    {edtLightSeconds, [](Extended V) { return V * 299792458; }, [](Extended m) { return m / 299792458; }},
    {edtLightMinutes, [](Extended V) { return V * 17987547480.0L; }, [](Extended m) { return m / 17987547480.0L; }},
    {edtLightHours, [](Extended V) { return V * 1079252848800.0L; }, [](Extended m) { return m / 1079252848800.0L; }},
    {edtLightDays, [](Extended V) { return V * 25902068371200.0L; }, [](Extended m) { return m / 25902068371200.0L; }},
    {edtParsecs, [](Extended V) { return V * 3.08567758146719e16L; },
     [](Extended m) { return m / 3.08567758146719e16L; }},
    {edtPoints, [](Extended V) { return V * Point; }, [](Extended m) { return m / Point; }},
    {edtPicas, [](Extended V) { return V * Pica; }, [](Extended m) { return m / Pica; }},
    {edtPouces, [](Extended V) { return V * 0.02706878L; }, [](Extended m) { return m / 0.02706878L; }},
    {edtPieds, [](Extended V) { return V * 0.32482536L; }, [](Extended m) { return m / 0.32482536L; }},
    {edtBarleycorn, [](Extended V) { return V * Barleycorn; }, [](Extended m) { return m / Barleycorn; }},
    {edtParisPoint, [](Extended V) { return V * ParisPoint; }, [](Extended m) { return m / ParisPoint; }},
    {edtSmoots, [](Extended V) { return V * 1.7018L; }, [](Extended m) { return m / 1.7018L; }},
    {edtPicometres, [](Extended V) { return V * 1e-12L; }, [](Extended m) { return m * 1e12L; }},
    {edtFemtometres, [](Extended V) { return V * 1e-15L; }, [](Extended m) { return m * 1e15L; }},
    {edtFermi, [](Extended V) { return V * 1e-15L; }, [](Extended m) { return m * 1e15L; }},
    {edtBohrRadius, [](Extended V) { return V * 5.2917721092e-11L; }, [](Extended m) { return m / 5.2917721092e-11L; }},
    {edtMegaparsecs, [](Extended V) { return V * 3.08567758146719e22L; },
     [](Extended m) { return m / 3.08567758146719e22L; }},
    {edtGigaparsecs, [](Extended V) { return V * 3.08567758146719e25L; },
     [](Extended m) { return m / 3.08567758146719e25L; }},
    {edtMilesUSSurvey, [](Extended V) { return V * MileUSSurvey; }, [](Extended m) { return m / MileUSSurvey; }},
};

constexpr double InchesPerFoot = 12;

}  // namespace

TQelDistanceConversion::TQelDistanceConversion()
    : TQelMeasurementConversion(std::make_unique<TQelDistanceResources>(), DistanceUnits, {{edtFeet, edtInches}})
{
}

void TQelDistanceConversion::ParseFeetAndInches(const QString& S, double& Feet, double& Inches, QString* Error) const
{
    QString T = CompositeText(S, Error);

    const QChar FootMark = QLatin1Char('\'');
    const QChar InchMark = QLatin1Char('"');
    const QString Blank = QStringLiteral(" ");
    const QString FeetName = GetUnit(edtFeet), InchName = GetUnit(edtInches);
    const QString FeetAbbrev = GetAbbrev(edtFeet), InchAbbrev = GetAbbrev(edtInches);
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

    const int P1 = int(T.indexOf(FootMark)) + 1;
    const int P2 = int(T.indexOf(InchMark)) + 1;
    ReadTwoParts(T, P1, P2, Feet, Inches);
    SignFromFirstPart(Feet, {&Inches});
    CarryTwoParts(Feet, Inches, InchesPerFoot);
}

bool TQelDistanceConversion::TryParseFeetAndInches(const QString& S, double& Feet, double& Inches, QString& Error) const
{
    Error.clear();
    ParseFeetAndInches(S, Feet, Inches, &Error);
    return Error.isEmpty();
}

void TQelDistanceConversion::SetInchFractions(int Denominator)
{
    const bool Known = Denominator == 2 || Denominator == 4 || Denominator == 8 || Denominator == 16 ||
                       Denominator == 32 || Denominator == 64;
    FInchFractions = Known ? Denominator : 0;
}

QString TQelDistanceConversion::DoubleToFeetInchesStr(double Value) const
{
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
    const qint64 Feet = N / PerFoot, Rest = N % PerFoot;
    const qint64 Inches = Rest / D;
    qint64 Numerator = Rest % D, Denominator = D;
    const qint64 Common = std::gcd(Numerator, Denominator);
    if (Numerator > 0) {
        Numerator /= Common;
        Denominator /= Common;
    }
    QString Text;
    if (Value < 0 && N > 0) Text += QLatin1Char('-');
    Text += QString::number(Feet) + QStringLiteral("' ");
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
    if (CompositeOrdinal != edtFeetInches) return false;
    double Feet = 0, Inches = 0;
    QString Refused;
    ParseFeetAndInches(S, Feet, Inches, &Refused);
    if (!Refused.isEmpty()) {
        if (Error) *Error = Refused;
        return false;
    }
    Value = double(Extended(Feet) + Extended(Inches) / 12);
    return true;
}

bool TQelDistanceConversion::CompositeValueToStr(int CompositeOrdinal, double Value, QString& Text) const
{
    if (CompositeOrdinal != edtFeetInches) return false;
    Text = DoubleToFeetInchesStr(Value);
    return true;
}
