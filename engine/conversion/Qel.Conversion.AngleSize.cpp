/*
 * Converts angle sizes through the radian, and reads and writes degrees-minutes and
 * degrees-minutes-seconds text. Each plain unit is a row holding a to-radian and a from-radian
 * function, handed to the base class. ToBase and FromBase check the slope units for a division by
 * zero before they delegate to those rows. Composite text is read in steps: unit words become the
 * marks ° ' ", the parts are checked and read before each mark, and then the sign and carry are
 * applied. CompositeStrToValue sums the parts into degrees, and writing splits a degree value with
 * the factor 60.
 */
#include "Qel.Conversion.AngleSize.h"

#include "Qel.Math.Convert.h"
#include "Qel.Math.h"
#include "Qel.Resources.Conversion.AngleSize.h"

#include <array>

#include <cmath>

namespace {
// Multipliers for 1/60 and 1/3600: the arc-minute and arc-second rows scale into degrees with them
// before the degree-to-radian call, so 30 arc minutes becomes 0.5 degrees first.
constexpr Extended Sixtieth = 0.016666666666666666667L;
constexpr Extended ThirtySixHundredth = 0.00027777777777777777778L;

// One row per unit, as in the unit table; r is the angle in radians. The library's angle
// functions take and give doubles; the slopes use the platform's extended arctangent one way
// and the library's guarded tangent the other.
// clang-format off
const TQelUnitRow<TQelAngleSize> AngleSizeUnits[] = {
    {eatRadians, Same, Same},
    {eatMilliradians, QEL_TIMES(0.001L), QEL_TIMES(1000.0L)},
    {eatMicroradians, QEL_TIMES(0.000001L), QEL_TIMES(1000000.0L)},
    {eatNanoradians, QEL_TIMES(1e-9L), QEL_TIMES(1e9L)},
    {eatDegrees, [](Extended V) { return Extended(DegToRad(double(V))); }, [](Extended r) { return Extended(RadToDeg(double(r))); }},
    {eatGrads, [](Extended V) { return Extended(GradToRad(double(V))); }, [](Extended r) { return Extended(RadToGrad(double(r))); }},
    {eatArcMinutes, [](Extended V) { return Extended(DegToRad(double(V * Sixtieth))); }, [](Extended r) { return RadToDeg(double(r)) * 60.0L; }},
    {eatArcSeconds, [](Extended V) { return Extended(DegToRad(double(V * ThirtySixHundredth))); }, [](Extended r) { return RadToDeg(double(r)) * 3600.0L; }},
    {eatMillidegrees, [](Extended V) { return Extended(DegToRad(double(V * 0.001L))); }, [](Extended r) { return RadToDeg(double(r)) * 1000.0L; }},
    {eatMicrodegrees, [](Extended V) { return Extended(DegToRad(double(V * 0.000001L))); }, [](Extended r) { return RadToDeg(double(r)) * 1000000.0L; }},
    {eatBinaryDegrees, [](Extended V) { return Extended(BinDegToRad(double(V))); }, [](Extended r) { return Extended(RadToBinDeg(double(r))); }},
    {eatBinaryRadians, [](Extended V) { return Extended(BinDegToRad(double(V))); }, [](Extended r) { return Extended(RadToBinDeg(double(r))); }},
    {eatPointsAngle, [](Extended V) { return Extended(PointsToRad(double(V))); }, [](Extended r) { return Extended(RadToPoints(double(r))); }},
    {eatGrade, [](Extended V) { return std::atan(V * 0.01L); }, [](Extended r) { return MathTanDouble(double(r)) * 100.0L; }},
    {eatGradePerMil, [](Extended V) { return std::atan(V * 0.001L); }, [](Extended r) { return MathTanDouble(double(r)) * 1000.0L; }},
    {eatRiseRatio, [](Extended V) { return std::atan(1 / V); }, [](Extended r) { return 1 / Extended(MathTanDouble(double(r))); }},
};
// clang-format on

constexpr double MinutesPerDegree = 60;
constexpr double SecondsPerMinute = 60;

// English words accepted after a part besides the units' own names and marks, in the order they
// are replaced.
using TFixedWord = TQelAngleSizeConversion::TFixedWord;
// clang-format off
const TFixedWord DegreesMinutesWords[] = {
    {" degs", eatDegrees}, {"degs", eatDegrees}, {" deg", eatDegrees}, {"deg", eatDegrees},
    {" mins", eatArcMinutes}, {"mins", eatArcMinutes}, {" min", eatArcMinutes}, {"min", eatArcMinutes},
    {" m", eatArcMinutes}, {"m", eatArcMinutes}, {" d", eatDegrees}, {"d", eatDegrees},
};
// Each list is replaced in order, so a word comes before any shorter word it contains, and the
// blank-led form comes before the bare one. "45 deg 30 min" becomes "45° 30 min" and then "45°
// 30'"; replacing " d" first would leave "45°eg". Here "s" follows "secs", "mins" and "degs".
const TFixedWord DegreesMinutesSecondsWords[] = {
    {" degs", eatDegrees}, {"degs", eatDegrees}, {" deg", eatDegrees}, {"deg", eatDegrees},
    {" mins", eatArcMinutes}, {"mins", eatArcMinutes}, {" min", eatArcMinutes}, {"min", eatArcMinutes},
    {" secs", eatArcSeconds}, {"secs", eatArcSeconds}, {" sec", eatArcSeconds}, {"sec", eatArcSeconds},
    {" d", eatDegrees}, {"d", eatDegrees}, {" m", eatArcMinutes}, {"m", eatArcMinutes},
    {" s", eatArcSeconds}, {"s", eatArcSeconds},
};
// clang-format on

// Each part is followed by its mark once its words are replaced: the degree sign, the apostrophe
// and the double quote, the international abbreviations of the three units.
QChar MarkOf(TQelAngleSize Unit)
{
    // Arc seconds, and any other unit passed, take the double quote.
    switch (Unit) {
        case eatDegrees:
            return QChar(0x00B0);
        case eatArcMinutes:
            return QLatin1Char('\'');
        default:
            return QLatin1Char('"');
    }
}

// One-based position of the unit's mark in the marked text, or 0 when the mark is missing, since
// indexOf then returns -1.
int PartPosition(const QString& T, TQelAngleSize Unit) { return int(T.indexOf(MarkOf(Unit))) + 1; }

// The three slope units, whose rows go through the arctangent and the tangent rather than a fixed
// factor.
bool IsSlope(int Type) { return Type == eatGrade || Type == eatGradePerMil || Type == eatRiseRatio; }
}  // namespace

// Besides the resources and the rows, the base class receives each composite's component units,
// largest first.
TQelAngleSizeConversion::TQelAngleSizeConversion()
    : TQelMeasurementConversion(std::make_unique<TQelAngleSizeResources>(), AngleSizeUnits,
                                {{eatDegrees, eatArcMinutes}, {eatDegrees, eatArcMinutes, eatArcSeconds}})
{
}

QString TQelAngleSizeConversion::MarkedText(const QString& S, std::span<const TQelAngleSize> Units,
                                            std::span<const TFixedWord> Words, QString* Error) const
{
    // CompositeText runs first and may fill Error. For each unit the blank-led name or
    // abbreviation is replaced before the bare one, so a name typed after a blank leaves "45°"
    // rather than "45 °". The fixed English words go last, after the language's own words.
    QString T = CompositeText(S, Error);
    const QString Blank = QStringLiteral(" ");
    for (TQelAngleSize U : Units) ReplaceByMark(T, Blank + GetUnit(U), MarkOf(U));
    for (TQelAngleSize U : Units) ReplaceByMark(T, GetUnit(U), MarkOf(U));
    for (TQelAngleSize U : Units) ReplaceByMark(T, Blank + GetAbbrev(U), MarkOf(U));
    for (TQelAngleSize U : Units) ReplaceByMark(T, GetAbbrev(U), MarkOf(U));
    for (const TFixedWord& W : Words) ReplaceByMark(T, QString::fromLatin1(W.Word), MarkOf(W.Unit));
    return T;
}

Extended TQelAngleSizeConversion::ToBase(int Type, Extended Value) const
{
    // A rise ratio of 0 is a vertical slope, whose reciprocal does not exist.
    if (Type == eatRiseRatio && Value == 0) RaiseMathError(emtDivideByZero, GetLanguage());
    // Other values go through the row table; a rise ratio of 2 gives atan(1/2), about 0.4636
    // radians.
    return TQelMeasurementConversion::ToBase(Type, Value);
}

Extended TQelAngleSizeConversion::FromBase(int Type, Extended Base) const
{
    if (IsSlope(Type)) {
        // The tangent's guard first, so that a right angle is reported in this object's language;
        // a flat slope has no finite rise ratio.
        const double Tangent = MathTanDouble(double(Base), GetLanguage());
        // A base of pi/4 has tangent 1, which gives a grade of 100 or a rise ratio of 1. A base of
        // 0 has tangent 0, which is a grade of 0 but raises for the rise ratio.
        if (Type == eatRiseRatio && std::fabs(Tangent) < QelTinyDouble) RaiseMathError(emtDivideByZero, GetLanguage());
    }
    return TQelMeasurementConversion::FromBase(Type, Base);
}

void TQelAngleSizeConversion::ParseDegreesAndMinutes(const QString& S, double& Degrees, double& Minutes,
                                                     QString* Error) const
{
    // The units are passed smallest first to MarkedText, and a missing mark gives position 0 to
    // ReadTwoParts. The minutes go to SignFromFirstPart so that they follow the degrees, and
    // CarryTwoParts uses 60 minutes per degree.
    const TQelAngleSize Units[] = {eatArcMinutes, eatDegrees};
    const QString T = MarkedText(S, Units, DegreesMinutesWords, Error);
    CheckParts(T, std::array{MarkOf(eatDegrees), MarkOf(eatArcMinutes)}, Error);
    ReadTwoParts(T, PartPosition(T, eatDegrees), PartPosition(T, eatArcMinutes), Degrees, Minutes);
    SignFromFirstPart(Degrees, {&Minutes});
    CarryTwoParts(Degrees, Minutes, MinutesPerDegree);
}

void TQelAngleSizeConversion::ParseDegreesMinutesAndSeconds(const QString& S, double& Degrees, double& Minutes,
                                                            double& Seconds, QString* Error) const
{
    // Same steps as for two parts: the seconds' mark is read too, both smaller parts go to
    // SignFromFirstPart, and the carry uses 60 at each step.
    const TQelAngleSize Units[] = {eatArcSeconds, eatArcMinutes, eatDegrees};
    const QString T = MarkedText(S, Units, DegreesMinutesSecondsWords, Error);
    CheckParts(T, std::array{MarkOf(eatDegrees), MarkOf(eatArcMinutes), MarkOf(eatArcSeconds)}, Error);
    ReadThreeParts(T, PartPosition(T, eatDegrees), PartPosition(T, eatArcMinutes), PartPosition(T, eatArcSeconds),
                   Degrees, Minutes, Seconds);
    SignFromFirstPart(Degrees, {&Minutes, &Seconds});
    CarryThreeParts(Degrees, Minutes, Seconds, MinutesPerDegree, SecondsPerMinute);
}

QString TQelAngleSizeConversion::DoubleToDegreesMinutesStr(double Value) const
{
    // CompositeStrings splits the degrees by the one factor into P[0] and P[1]. The output uses
    // the language's abbreviations, not the marks the parser makes.
    const double Factors[] = {MinutesPerDegree};
    const QStringList P = CompositeStrings(Value, Factors);
    return P[0] + GetAbbrev(eatDegrees) + QLatin1Char(' ') + P[1] + GetAbbrev(eatArcMinutes);
}

QString TQelAngleSizeConversion::DoubleToDegreesMinutesSecondsStr(double Value) const
{
    const double Factors[] = {MinutesPerDegree, SecondsPerMinute};
    const QStringList P = CompositeStrings(Value, Factors);
    return P[0] + GetAbbrev(eatDegrees) + QLatin1Char(' ') + P[1] + GetAbbrev(eatArcMinutes) + QLatin1Char(' ') + P[2] +
           GetAbbrev(eatArcSeconds);
}

bool TQelAngleSizeConversion::CompositeStrToValue(int CompositeOrdinal, const QString& S, double& Value,
                                                  QString* Error) const
{
    // Errors go into the local Refused, so a refusal is caught even when the caller passes no
    // Error, and Value then stays unchanged. Example: 45° 30' 36" sums as 45 + 30/60 + 36/3600 =
    // 45.51 degrees, in extended precision before the cast to double.
    double A = 0, B = 0, C = 0;
    Extended Read = 0;
    QString Refused;
    switch (CompositeOrdinal) {
        case eatDegreesMinutes:  // in degrees
            ParseDegreesAndMinutes(S, A, B, &Refused);
            Read = Extended(A) + Extended(B) / 60;
            break;
        case eatDegreesMinutesSeconds:  // in degrees
            ParseDegreesMinutesAndSeconds(S, A, B, C, &Refused);
            Read = Extended(A) + Extended(B) / 60 + Extended(C) / 3600;
            break;
        default:
            // An unknown ordinal leaves Value and Error untouched.
            return false;
    }
    if (!Refused.isEmpty()) {
        if (Error) *Error = Refused;
        return false;
    }
    Value = double(Read);
    return true;
}

bool TQelAngleSizeConversion::CompositeValueToStr(int CompositeOrdinal, double Value, QString& Text) const
{
    switch (CompositeOrdinal) {
        case eatDegreesMinutes:
            Text = DoubleToDegreesMinutesStr(Value);
            return true;
        case eatDegreesMinutesSeconds:
            Text = DoubleToDegreesMinutesSecondsStr(Value);
            return true;
        default:
            return false;
    }
}

QStringList TQelAngleSizeConversion::CompositeWords() const
{
    QStringList Words;
    // Trimming folds " deg" into "deg". After duplicates are removed, the nine words are degs,
    // deg, mins, min, m, d, secs, sec and s, in first-seen order.
    for (const TFixedWord& W : DegreesMinutesWords) Words << QString::fromLatin1(W.Word).trimmed();
    for (const TFixedWord& W : DegreesMinutesSecondsWords) Words << QString::fromLatin1(W.Word).trimmed();
    Words.removeDuplicates();
    return Words;
}
