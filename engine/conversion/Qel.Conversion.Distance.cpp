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
    {edtMetres, Same, Same},
    {edtDecimetres, Times<0.1L>, Times<10.0L>},
    {edtCentimetres, Times<0.01L>, Times<100.0L>},
    {edtMillimetres, Times<0.001L>, Times<1000.0L>},
    {edtMicrons, Times<0.000001L>, Times<1000000.0L>},
    {edtMicrometres, Times<0.000001L>, Times<1000000.0L>},
    {edtNanometres, Times<1e-9L>, Times<1e9L>},
    {edtAngstroms, Times<1e-10L>, Times<1e10L>},
    {edtDecametres, Times<10.0L>, Times<0.1L>},
    {edtKilometres, Times<1000.0L>, Times<0.001L>},
    {edtFeet, Times<0.3048L>, Over<0.3048L>},
    {edtInches, Times<0.0254L>, Over<0.0254L>},
    {edtMils, [](Extended V) { return V * 0.0254L * 0.001L; }, [](Extended m) { return m * 1000 / 0.0254L; }},
    {edtThous, [](Extended V) { return V * 0.0254L * 0.001L; }, [](Extended m) { return m * 1000 / 0.0254L; }},
    {edtInchTenth, [](Extended V) { return V * 0.0254L * 0.1L; }, [](Extended m) { return m * 10 / 0.0254L; }},
    {edtInchSixteenth, [](Extended V) { return V * 0.0254L / 16; }, [](Extended m) { return m * 16 / 0.0254L; }},
    {edtInchThirtySecond, [](Extended V) { return V * 0.0254L / 32; }, [](Extended m) { return m * 32 / 0.0254L; }},
    {edtInchSixtyFourth, [](Extended V) { return V * 0.0254L / 64; }, [](Extended m) { return m * 64 / 0.0254L; }},
    {edtMicroinches, [](Extended V) { return V * 0.0254L * 0.000001L; },
     [](Extended m) { return m * 1000000 / 0.0254L; }},
    {edtYards, Times<0.9144L>, Over<0.9144L>},
    {edtMiles, Times<1609.344L>, Over<1609.344L>},
    {edtNauticalMilesUK, Times<1853.7936L>, Over<1853.7936L>},
    {edtNauticalMilesUS, Times<1852.0L>, Over<1852.0L>},
    {edtNauticalMilesInt, Times<1852.0L>, Over<1852.0L>},
    {edtNauticalMilesTelegraph, Times<1855.3248L>, Over<1855.3248L>},
    {edtGeographicalMiles, Times<1855.3248L>, Over<1855.3248L>},
    {edtAdmiraltyMiles, Times<1853.184L>, Over<1853.184L>},
    {edtFurlongs, Times<201.168L>, Over<201.168L>},
    {edtChains, Times<20.1168L>, Over<20.1168L>},
    {edtEngChains, Times<30.48L>, Over<30.48L>},
    {edtLinks, Times<0.201168L>, Over<0.201168L>},
    {edtEngLinks, Times<0.3048L>, Over<0.3048L>},
    {edtRods, Times<5.0292L>, Over<5.0292L>},
    {edtPoles, Times<5.0292L>, Over<5.0292L>},
    {edtPerchesDist, Times<5.0292L>, Over<5.0292L>},
    {edtFathoms, Times<1.8288L>, Over<1.8288L>},
    {edtShackles12, Times<22.86L>, Over<22.86L>},
    {edtShackles15, Times<27.432L>, Over<27.432L>},
    {edtHands, Times<0.1016L>, Over<0.1016L>},
    {edtSpans, Times<0.2286L>, Over<0.2286L>},
    {edtFeetUSSurvey, Times<FootUSSurvey>, Over<FootUSSurvey>},
    {edtInchesUSSurvey, Times<InchUSSurvey>, Over<InchUSSurvey>},
    {edtLeaguesUKLand, Times<4828.032L>, Over<4828.032L>},
    {edtLeaguesUKSea, Times<5561.3808L>, Over<5561.3808L>},
    {edtLeaguesUS, Times<5556.0L>, Over<5556.0L>},
    {edtRomanMiles, Times<1479.4992L>, Over<1479.4992L>},
    {edtRomanFeet, Times<0.29589984L>, Over<0.29589984L>},
    {edtUnciae, Times<Uncia>, Over<Uncia>},
    {edtScottishMiles, Times<1810.512L>, Over<1810.512L>},
    {edtIrishMiles, Times<2048.256L>, Over<2048.256L>},
    {edtCubitsCommon, Times<0.4572L>, Over<0.4572L>},
    {edtCubitsRoman, Times<0.444L>, Over<0.444L>},
    {edtCubitsGreek, Times<0.462L>, Over<0.462L>},
    {edtCubitsShort, Times<0.3302L>, Over<0.3302L>},
    {edtAstronomicalUnits, [](Extended V) { return V * 149597870700.0L; },
     [](Extended m) { return m / 149597870700.0L; }},
    {edtLightYears, [](Extended V) { return V * 9460730472580800.0L; },
     [](Extended m) { return m / 9460730472580800.0L; }},
    {edtLightYears365, [](Extended V) { return V * 9454254955488000.0L; },
     [](Extended m) { return m / 9454254955488000.0L; }},
    {edtLightMilliseconds, Times<299792.458L>, Over<299792.458L>},
    {edtLightMicroseconds, [](Extended V) { return V * LightMicrosecond; },
     [](Extended m) { return m / LightMicrosecond; }},
    {edtLightSeconds, Times<299792458.0L>, Over<299792458.0L>},
    {edtLightMinutes, Times<17987547480.0L>, Over<17987547480.0L>},
    {edtLightHours, Times<1079252848800.0L>, Over<1079252848800.0L>},
    {edtLightDays, Times<25902068371200.0L>, Over<25902068371200.0L>},
    {edtParsecs, [](Extended V) { return V * 3.08567758146719e16L; },
     [](Extended m) { return m / 3.08567758146719e16L; }},
    {edtPoints, Times<Point>, Over<Point>},
    {edtPicas, Times<Pica>, Over<Pica>},
    {edtPouces, Times<0.02706878L>, Over<0.02706878L>},
    {edtPieds, Times<0.32482536L>, Over<0.32482536L>},
    {edtBarleycorn, Times<Barleycorn>, Over<Barleycorn>},
    {edtParisPoint, Times<ParisPoint>, Over<ParisPoint>},
    {edtSmoots, Times<1.7018L>, Over<1.7018L>},
    {edtPicometres, Times<1e-12L>, Times<1e12L>},
    {edtFemtometres, Times<1e-15L>, Times<1e15L>},
    {edtFermi, Times<1e-15L>, Times<1e15L>},
    {edtBohrRadius, Times<5.2917721092e-11L>, Over<5.2917721092e-11L>},
    {edtMegaparsecs, [](Extended V) { return V * 3.08567758146719e22L; },
     [](Extended m) { return m / 3.08567758146719e22L; }},
    {edtGigaparsecs, [](Extended V) { return V * 3.08567758146719e25L; },
     [](Extended m) { return m / 3.08567758146719e25L; }},
    {edtMilesUSSurvey, Times<MileUSSurvey>, Over<MileUSSurvey>},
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
