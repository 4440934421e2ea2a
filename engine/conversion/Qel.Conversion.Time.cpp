/*
 * Converts time values between 40 units through the day, and reads and writes the four composites
 * that split a value into days, hours, minutes and seconds. Each unit row pairs a function into
 * days with one back out of days. A composite is read in steps: the typed words of its parts
 * become one-character marks, the number before each mark is found, the parts are carried upward,
 * and they are then summed into the composite's largest unit. It is written by splitting a value
 * with CompositeStrings and appending each part's abbreviation. CompositeStrToValue and
 * CompositeValueToStr choose the composite by its ordinal.
 */
#include "Qel.Conversion.Time.h"

#include "Qel.Resources.Conversion.Time.h"

#include <array>

namespace {
// Constants written as a product or quotient, each computed once in extended precision.
constexpr Extended SecondInDays = Extended(1) / 86400;
// In the table below, a row's first function turns a value in its unit into days and the second
// turns days back. For 90 minutes the row multiplies by MinuteInDays: 90 / 1440 = 0.0625 day, and
// 0.0625 × 1440 gives 90 again. The second-based rows also go through SecondInDays and then their
// prefix factor, so 5000 milliseconds become 5000 × (1/86400) × 0.001 ≈ 0.0000579 day.
constexpr Extended MinuteInDays = Extended(1) / 1440;
// Hours follow the same pattern: 36 hours × 1/24 = 1.5 days.
constexpr Extended HourInDays = Extended(1) / 24;
// Weeks and fortnights run the other way round. Their rows multiply by 7 or 14 into days and by
// these reciprocals out of days, so 3 weeks are 21 days.
constexpr Extended DayInWeeks = Extended(1) / 7;
constexpr Extended DayInFortnights = Extended(1) / 14;
// The quotient is formed once in Extended, so both directions of the sidereal-month row divide and
// multiply by the same value.
constexpr Extended SiderealMonth = Extended(2360580) / 86400;
// The centuries row divides by this product on the way out of days, while its way in multiplies by
// the same two factors one after the other.
constexpr Extended TropicalCentury = 365.242191L * 100;

// One row per unit, as in the unit table.
// clang-format off
const TQelUnitRow<TQelTime> TimeUnits[] = {
    {ettSeconds, QEL_TIMES(SecondInDays), QEL_TIMES(86400.0L)},
    {ettMilliseconds, [](Extended V) { return V * SecondInDays * 0.001L; }, [](Extended d) { return d * 86400 * 1000; }},
    {ettMicroseconds, [](Extended V) { return V * SecondInDays * 0.000001L; }, [](Extended d) { return d * 86400 * 1000000; }},
    {ettNanoseconds, [](Extended V) { return V * SecondInDays * 1e-9L; }, [](Extended d) { return d * 86400 * 1e9L; }},
    {ettPicoseconds, [](Extended V) { return V * SecondInDays * 1e-12L; }, [](Extended d) { return d * 86400 * 1e12L; }},
    {ettFemtoseconds, [](Extended V) { return V * SecondInDays * 1e-15L; }, [](Extended d) { return d * 86400 * 1e15L; }},
    {ettKiloseconds, [](Extended V) { return V * SecondInDays * 1000; }, [](Extended d) { return d * 86400 * 0.001L; }},
    {ettMegaseconds, [](Extended V) { return V * SecondInDays * 1000000; }, [](Extended d) { return d * 86400 * 0.000001L; }},
    {ettGigaseconds, [](Extended V) { return V * SecondInDays * 1e9L; }, [](Extended d) { return d * 86400 * 1e-9L; }},
    {ettMinutes, QEL_TIMES(MinuteInDays), QEL_TIMES(1440.0L)},
    {ettHours, QEL_TIMES(HourInDays), QEL_TIMES(24.0L)},
    {ettDays, Same, Same},
    {ettWeeks, QEL_TIMES(7.0L), QEL_TIMES(DayInWeeks)},
    {ettFortnights, QEL_TIMES(14.0L), QEL_TIMES(DayInFortnights)},
    {ettMonths, QEL_TIMES(29.53059L), QEL_OVER(29.53059L)},
    {ettMonths28, QEL_TIMES(28.0L), QEL_OVER(28.0L)},
    {ettMonths30, QEL_TIMES(30.0L), QEL_OVER(30.0L)},
    {ettSiderealDays, QEL_TIMES(0.99726956828703703707L), QEL_OVER(0.99726956828703703707L)},
    {ettSiderealMonths, QEL_TIMES(SiderealMonth), QEL_OVER(SiderealMonth)},
    {ettYears, QEL_TIMES(365.242191L), QEL_OVER(365.242191L)},
    {ettYears360, QEL_TIMES(360.0L), QEL_OVER(360.0L)},
    {ettYears365, QEL_TIMES(365.0L), QEL_OVER(365.0L)},
    {ettYearsGregorian, QEL_TIMES(365.2425L), QEL_OVER(365.2425L)},
    {ettYearsJulian, QEL_TIMES(365.25L), QEL_OVER(365.25L)},
    {ettDecades, [](Extended V) { return V * 365.242191L * 10; }, [](Extended d) { return d / 3652.42191L; }},
    {ettDecades360, QEL_TIMES(3600.0L), QEL_OVER(3600.0L)},
    {ettDecades365, QEL_TIMES(3650.0L), QEL_OVER(3650.0L)},
    {ettDecadesGregorian, [](Extended V) { return V * 365.2425L * 10; }, [](Extended d) { return d / 3652.425L; }},
    {ettDecadesJulian, [](Extended V) { return V * 365.25L * 10; }, [](Extended d) { return d / 3652.5L; }},
    {ettCenturies, [](Extended V) { return V * 365.242191L * 100; }, [](Extended d) { return d / TropicalCentury; }},
    {ettCenturies360, QEL_TIMES(36000.0L), QEL_OVER(36000.0L)},
    {ettCenturies365, QEL_TIMES(36500.0L), QEL_OVER(36500.0L)},
    {ettCenturiesGregorian, [](Extended V) { return V * 365.2425L * 100; }, [](Extended d) { return d / 36524.25L; }},
    {ettCenturiesJulian, [](Extended V) { return V * 365.25L * 100; }, [](Extended d) { return d / 36525; }},
    {ettMarsYears, QEL_TIMES(686.98L), QEL_OVER(686.98L)},
    {ettMarsSolarDays, QEL_TIMES(1.02749125L), QEL_OVER(1.02749125L)},
    {ettMarsSiderealDays, QEL_TIMES(1.0259567476851851852L), QEL_OVER(1.0259567476851851852L)},
    {ettVenusYears, QEL_TIMES(224.70069L), QEL_OVER(224.70069L)},
    {ettVenusSolarDays, QEL_TIMES(116.75L), QEL_OVER(116.75L)},
    {ettVenusSiderealDays, QEL_TIMES(243.02L), QEL_OVER(243.02L)},
};
// clang-format on

constexpr double HoursPerDay = 24;
// Each factor is the count of one part in the next larger one. The same factor drives carrying
// while reading and splitting while writing, and it is a double like the parts it works on.
constexpr double MinutesPerHour = 60;
constexpr double SecondsPerMinute = 60;

// Each part is followed by its one-character mark once its words are replaced.
QChar MarkOf(TQelTime Unit)
{
    // Each mark is a single character, so PartPosition can find a part with indexOf. Seconds and
    // every unit not listed here share the double quote.
    switch (Unit) {
        case ettDays:
            return QLatin1Char('#');
        case ettHours:
            return QChar(0x00B0);  // degree sign
        case ettMinutes:
            return QLatin1Char('\'');
        default:
            return QLatin1Char('"');
    }
}

using TFixedWord = TQelTimeConversion::TFixedWord;

// clang-format off
// The English words each operation accepts, in the order they are replaced.
const TFixedWord HoursMinutesWords[] = {
    {" hrs", ettHours}, {"hrs", ettHours}, {" hr", ettHours}, {"hr", ettHours},
    {" mins", ettMinutes}, {"mins", ettMinutes}, {" min", ettMinutes}, {"min", ettMinutes},
    {" m", ettMinutes}, {"m", ettMinutes}, {" h", ettHours}, {"h", ettHours},
};
// Each table lists a word with a leading blank before the same word without it, so "2 hrs" becomes
// "2" followed directly by the mark. A longer spelling also comes before its shorter ones, so
// "hrs" is replaced whole before "hr" or "h" could match inside it.
const TFixedWord HoursMinutesSecondsWords[] = {
    {" hrs", ettHours}, {"hrs", ettHours}, {" hr", ettHours}, {"hr", ettHours},
    {" mins", ettMinutes}, {"mins", ettMinutes}, {" min", ettMinutes}, {"min", ettMinutes},
    {" secs", ettSeconds}, {"secs", ettSeconds}, {" sec", ettSeconds}, {"sec", ettSeconds},
    {" h", ettHours}, {"h", ettHours}, {" m", ettMinutes}, {"m", ettMinutes}, {" s", ettSeconds}, {"s", ettSeconds},
};
// "days" and "d" come before the bare "s" and the other one-letter words, so the "s" of "days" is
// consumed with its word and not taken as seconds.
const TFixedWord DaysHoursMinutesSecondsWords[] = {
    {" days", ettDays}, {"days", ettDays},
    {" hrs", ettHours}, {"hrs", ettHours}, {" hr", ettHours}, {"hr", ettHours},
    {" mins", ettMinutes}, {"mins", ettMinutes}, {" min", ettMinutes}, {"min", ettMinutes},
    {" secs", ettSeconds}, {"secs", ettSeconds}, {" sec", ettSeconds}, {"sec", ettSeconds},
    {" d", ettDays}, {"d", ettDays}, {" h", ettHours}, {"h", ettHours},
    {" m", ettMinutes}, {"m", ettMinutes}, {" s", ettSeconds}, {"s", ettSeconds},
};
// "mins" and "secs" both end in "s" and so precede the bare "s"; likewise "mins" precedes the bare
// "m".
const TFixedWord MinutesSecondsWords[] = {
    {" mins", ettMinutes}, {"mins", ettMinutes}, {" min", ettMinutes}, {"min", ettMinutes},
    {" secs", ettSeconds}, {"secs", ettSeconds}, {" sec", ettSeconds}, {"sec", ettSeconds},
    {" m", ettMinutes}, {"m", ettMinutes}, {" s", ettSeconds}, {"s", ettSeconds},
};
// clang-format on
}  // namespace

// Gathers the fixed words of all four composites with blanks trimmed. " hrs" and "hrs" therefore
// collapse into one entry, and removeDuplicates keeps the first occurrence of each word. The list
// comes out as hrs, hr, mins, min, m, h, secs, sec, s, days, d.
QStringList TQelTimeConversion::CompositeWords() const
{
    QStringList Words;
    for (const TFixedWord& W : HoursMinutesWords) Words << QString::fromLatin1(W.Word).trimmed();
    for (const TFixedWord& W : HoursMinutesSecondsWords) Words << QString::fromLatin1(W.Word).trimmed();
    for (const TFixedWord& W : DaysHoursMinutesSecondsWords) Words << QString::fromLatin1(W.Word).trimmed();
    for (const TFixedWord& W : MinutesSecondsWords) Words << QString::fromLatin1(W.Word).trimmed();
    Words.removeDuplicates();
    return Words;
}

// The four part lists, each with its largest part first, follow the composites in the order
// hours-minutes, hours-minutes-seconds, days-hours-minutes-seconds and minutes-seconds.
TQelTimeConversion::TQelTimeConversion()
    : TQelMeasurementConversion(std::make_unique<TQelTimeResources>(), TimeUnits,
                                {{ettHours, ettMinutes},
                                 {ettHours, ettMinutes, ettSeconds},
                                 {ettDays, ettHours, ettMinutes, ettSeconds},
                                 {ettMinutes, ettSeconds}})
{
}

QString TQelTimeConversion::MarkedText(const QString& S, std::span<const TQelTime> Units,
                                       std::span<const TFixedWord> Words, QString* Error) const
{
    // CompositeText is the only step here that is handed Error; the replacement passes below do
    // not receive it.
    QString T = CompositeText(S, Error);
    const QString Blank = QStringLiteral(" ");
    // Full unit names are replaced before any abbreviation. The blank-led form goes first, so a
    // number typed before a spaced name ends up touching its mark.
    for (TQelTime U : Units) ReplaceByMark(T, Blank + GetUnit(U), MarkOf(U));
    for (TQelTime U : Units) ReplaceByMark(T, GetUnit(U), MarkOf(U));
    // A one-letter abbreviation ("h", "s") would also take letters of the longer English words
    // ("hrs" would leave an "r" that belongs to no part): the words go before it.
    auto Abbreviations = [&](bool OneLetter) {
        for (TQelTime U : Units)
            if ((GetAbbrev(U).size() == 1) == OneLetter) ReplaceByMark(T, Blank + GetAbbrev(U), MarkOf(U));
        for (TQelTime U : Units)
            if ((GetAbbrev(U).size() == 1) == OneLetter) ReplaceByMark(T, GetAbbrev(U), MarkOf(U));
    };
    Abbreviations(false);
    // The fixed words are replaced in their table order, which puts blank-led and longer spellings
    // ahead of the rest.
    for (const TFixedWord& W : Words) ReplaceByMark(T, QString::fromLatin1(W.Word), MarkOf(W.Unit));
    Abbreviations(true);
    return T;
}

// Returns 0 when the mark is absent, because First is then -1. Otherwise it returns the 1-based
// position of the chosen mark: in "1°30'" the hours mark sits at index 1, so 2 is returned.
int TQelTimeConversion::PartPosition(const QString& T, TQelTime Unit) const
{
    // The abbreviations are replaced everywhere before the English words, so the seconds' "s" also
    // marks the ends of "hrs", "mins" and "days": in "2 hrs 5 mins 7 secs" the first seconds mark
    // follows "hr", with no number before it, and the 7 seconds would be lost. Read the part at
    // the first mark that has a number before it, else at the first mark.
    const QChar Mark = MarkOf(Unit);
    const qsizetype First = T.indexOf(Mark);
    for (qsizetype i = First; i >= 0; i = T.indexOf(Mark, i + 1))
        if (!NumberBefore(T, int(i) + 1).isEmpty()) return int(i) + 1;
    return int(First) + 1;
}

// The units go smallest first into MarkedText, while CheckParts and the reads take the marks
// largest first. The carry then moves whole hours out of the minutes, so 1 h 90 min becomes 2 h 30
// min.
void TQelTimeConversion::ParseHoursAndMinutes(const QString& S, double& Hours, double& Minutes, QString* Error) const
{
    const TQelTime Units[] = {ettMinutes, ettHours};
    const QString T = MarkedText(S, Units, HoursMinutesWords, Error);
    CheckParts(T, std::array{MarkOf(ettHours), MarkOf(ettMinutes)}, Error);
    ReadTwoParts(T, PartPosition(T, ettHours), PartPosition(T, ettMinutes), Hours, Minutes);
    SignFromFirstPart(Hours, {&Minutes});
    CarryTwoParts(Hours, Minutes, MinutesPerHour);
}

// Same steps with three parts. Seconds carry into minutes and minutes into hours, so 0 h 59 min 75
// s becomes 1 h 0 min 15 s.
void TQelTimeConversion::ParseHoursMinutesAndSeconds(const QString& S, double& Hours, double& Minutes, double& Seconds,
                                                     QString* Error) const
{
    const TQelTime Units[] = {ettSeconds, ettMinutes, ettHours};
    const QString T = MarkedText(S, Units, HoursMinutesSecondsWords, Error);
    CheckParts(T, std::array{MarkOf(ettHours), MarkOf(ettMinutes), MarkOf(ettSeconds)}, Error);
    ReadThreeParts(T, PartPosition(T, ettHours), PartPosition(T, ettMinutes), PartPosition(T, ettSeconds), Hours,
                   Minutes, Seconds);
    SignFromFirstPart(Hours, {&Minutes, &Seconds});
    CarryThreeParts(Hours, Minutes, Seconds, MinutesPerHour, SecondsPerMinute);
}

// Same steps with four parts, where a day is 24 hours: 1 d 25 h 0 min 0 s carries to 2 d 1 h.
void TQelTimeConversion::ParseDaysHoursMinutesAndSeconds(const QString& S, double& Days, double& Hours, double& Minutes,
                                                         double& Seconds, QString* Error) const
{
    const TQelTime Units[] = {ettSeconds, ettMinutes, ettHours, ettDays};
    const QString T = MarkedText(S, Units, DaysHoursMinutesSecondsWords, Error);
    CheckParts(T, std::array{MarkOf(ettDays), MarkOf(ettHours), MarkOf(ettMinutes), MarkOf(ettSeconds)}, Error);
    ReadFourParts(T, PartPosition(T, ettDays), PartPosition(T, ettHours), PartPosition(T, ettMinutes),
                  PartPosition(T, ettSeconds), Days, Hours, Minutes, Seconds);
    SignFromFirstPart(Days, {&Hours, &Minutes, &Seconds});
    CarryFourParts(Days, Hours, Minutes, Seconds, HoursPerDay, MinutesPerHour, SecondsPerMinute);
}

// Same steps with minutes as the largest part, so whole hours are never formed and 130 min stays
// 130 min.
void TQelTimeConversion::ParseMinutesAndSeconds(const QString& S, double& Minutes, double& Seconds,
                                                QString* Error) const
{
    const TQelTime Units[] = {ettSeconds, ettMinutes};
    const QString T = MarkedText(S, Units, MinutesSecondsWords, Error);
    CheckParts(T, std::array{MarkOf(ettMinutes), MarkOf(ettSeconds)}, Error);
    ReadTwoParts(T, PartPosition(T, ettMinutes), PartPosition(T, ettSeconds), Minutes, Seconds);
    SignFromFirstPart(Minutes, {&Seconds});
    CarryTwoParts(Minutes, Seconds, SecondsPerMinute);
}

// CompositeStrings returns one more string than there are factors: the whole larger parts, then
// the rest. For 1.5 hours they are 1 and 30. Each part is followed directly by its abbreviation in
// the current language, with one blank between parts.
QString TQelTimeConversion::DoubleToHoursMinutesStr(double Value) const
{
    const double Factors[] = {MinutesPerHour};
    const QStringList P = CompositeStrings(Value, Factors);
    return P[0] + GetAbbrev(ettHours) + QLatin1Char(' ') + P[1] + GetAbbrev(ettMinutes);
}

QString TQelTimeConversion::DoubleToHoursMinutesSecondsStr(double Value) const
{
    const double Factors[] = {MinutesPerHour, SecondsPerMinute};
    const QStringList P = CompositeStrings(Value, Factors);
    return P[0] + GetAbbrev(ettHours) + QLatin1Char(' ') + P[1] + GetAbbrev(ettMinutes) + QLatin1Char(' ') + P[2] +
           GetAbbrev(ettSeconds);
}

// The value is in days: 1.5 splits into 1, 12, 0 and 0.
QString TQelTimeConversion::DoubleToDaysHoursMinutesSecondsStr(double Value) const
{
    const double Factors[] = {HoursPerDay, MinutesPerHour, SecondsPerMinute};
    const QStringList P = CompositeStrings(Value, Factors);
    return P[0] + GetAbbrev(ettDays) + QLatin1Char(' ') + P[1] + GetAbbrev(ettHours) + QLatin1Char(' ') + P[2] +
           GetAbbrev(ettMinutes) + QLatin1Char(' ') + P[3] + GetAbbrev(ettSeconds);
}

QString TQelTimeConversion::DoubleToMinutesSecondsStr(double Value) const
{
    const double Factors[] = {SecondsPerMinute};
    const QStringList P = CompositeStrings(Value, Factors);
    return P[0] + GetAbbrev(ettMinutes) + QLatin1Char(' ') + P[1] + GetAbbrev(ettSeconds);
}

// Parses into local parts and sums them in Extended into the composite's largest unit. For
// example, 2 h 15 min 36 s gives 2 + 15/60 + 36/3600 = 2.26 hours. A refusal lands in a local
// string, so Value is left untouched and Error is written only when there is a refusal and Error
// is not null. An unknown ordinal returns false without touching either.
bool TQelTimeConversion::CompositeStrToValue(int CompositeOrdinal, const QString& S, double& Value,
                                             QString* Error) const
{
    double A = 0, B = 0, C = 0, D = 0;
    Extended Read = 0;
    QString Refused;
    switch (CompositeOrdinal) {
        case ettHoursMinutes:  // in hours
            ParseHoursAndMinutes(S, A, B, &Refused);
            Read = Extended(A) + Extended(B) / 60;
            break;
        case ettHoursMinutesSeconds:  // in hours
            ParseHoursMinutesAndSeconds(S, A, B, C, &Refused);
            Read = Extended(A) + Extended(B) / 60 + Extended(C) / 3600;
            break;
        case ettDaysHoursMinutesSeconds:  // in days
            ParseDaysHoursMinutesAndSeconds(S, A, B, C, D, &Refused);
            // 1 d 6 h 30 min 0 s gives 1 + 6/24 + 30/1440 ≈ 1.2708 days.
            Read = Extended(A) + Extended(B) / 24 + Extended(C) / 1440 + Extended(D) / 86400;
            break;
        case ettMinutesSeconds:  // in minutes
            ParseMinutesAndSeconds(S, A, B, &Refused);
            Read = Extended(A) + Extended(B) / 60;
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

// Value must already be in the composite's largest unit. For any other ordinal the method returns
// false and leaves Text unchanged.
bool TQelTimeConversion::CompositeValueToStr(int CompositeOrdinal, double Value, QString& Text) const
{
    switch (CompositeOrdinal) {
        case ettHoursMinutes:
            Text = DoubleToHoursMinutesStr(Value);
            return true;
        case ettHoursMinutesSeconds:
            Text = DoubleToHoursMinutesSecondsStr(Value);
            return true;
        case ettDaysHoursMinutesSeconds:
            Text = DoubleToDaysHoursMinutesSecondsStr(Value);
            return true;
        case ettMinutesSeconds:
            Text = DoubleToMinutesSecondsStr(Value);
            return true;
        default:
            return false;
    }
}
