#include "Qel.Formatters.Numeric.h"

#include "Qel.Formatters.Digits.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>
#include <vector>

namespace {

// What distinguishes the double routines from the extended ones.
struct TPrecision {
    int Digits;     // significant digits shown; those beyond read as 0
    Extended Tiny;  // magnitudes below this are zero for display
};
constexpr TPrecision DoublePrecision{15, 5e-250L};
constexpr TPrecision ExtendedPrecision{18, 5e-3240L};

constexpr int MaxDigits = 18;

// A positive value as decimal digits: Digit[0].Digit[1]... x 10^Exp. Digits past Count are 0.
struct TDecimal {
    char Digit[MaxDigits + 2];
    int Count = 0;  // 0: the value is zero
    int Exp = 0;
};

// The 18 leading significant digits of a positive finite value, correctly rounded. This is the
// platform conversion every rounding below starts from.
TDecimal ToDecimal(Extended Value)
{
    TDecimal R;
    if (Value == 0) return R;
    char Buf[64];
    // A value a double holds exactly has the same digits either way; the double conversion is
    // several times faster, and whole-number arithmetic faster again where it fits.
    const double AsDouble = static_cast<double>(Value);
    std::uint64_t Digits = 0;
    if (Extended(AsDouble) == Value && ExactLeadingDigits(AsDouble, MaxDigits, Digits, R.Exp)) {
        for (int i = MaxDigits - 1; i >= 0; --i) {
            R.Digit[i] = char('0' + Digits % 10);
            Digits /= 10;
        }
        R.Count = MaxDigits;
        return R;
    }
    const auto Res = Extended(AsDouble) == Value
                         ? std::to_chars(Buf, Buf + sizeof Buf, AsDouble, std::chars_format::scientific, MaxDigits - 1)
                         : std::to_chars(Buf, Buf + sizeof Buf, Value, std::chars_format::scientific, MaxDigits - 1);
    // Buf: d.ddddddddddddddddde[+-]xx
    const char* P = Buf;
    R.Digit[0] = *P++;
    ++P;  // '.'
    for (int i = 1; i < MaxDigits; ++i) R.Digit[i] = *P++;
    R.Count = MaxDigits;
    ++P;  // 'e'
    int Exp = 0;
    std::from_chars(*P == '+' ? P + 1 : P, Res.ptr, Exp);
    R.Exp = Exp;
    return R;
}

// Keeps K significant digits, rounding the rest half away from zero (a carry may add a digit in
// front). K of 0 or less leaves at most a 1 in the next-higher place.
void RoundDigits(TDecimal& D, int K)
{
    if (D.Count == 0 || K >= D.Count) return;
    if (K < 0) {
        D.Count = 0;
        return;
    }
    const bool Up = D.Digit[K] >= '5';
    D.Count = K;
    if (!Up) {
        if (K == 0) D.Count = 0;
        return;
    }
    int i = K - 1;
    while (i >= 0 && D.Digit[i] == '9') D.Digit[i--] = '0';
    if (i >= 0) {
        ++D.Digit[i];
    } else {
        // All nines (or nothing kept): the value becomes 1 in the next-higher place.
        D.Digit[0] = '1';
        D.Count = std::max(K, 1);
        for (int j = 1; j < D.Count; ++j) D.Digit[j] = '0';
        ++D.Exp;
    }
}

inline char DigitAt(const TDecimal& D, int i) { return (i >= 0 && i < D.Count) ? D.Digit[i] : '0'; }

// Number text is built in one stack buffer and turned into a QString once: the appends of a
// growing QString cost more than the digit conversion itself. The largest text is 255 decimals
// plus 18 integer digits with their separators, a sign and brackets.
class TTextBuffer {
public:
    void Put(char C) { FText[FSize++] = char16_t(C); }
    void Put(QChar C) { FText[FSize++] = C.unicode(); }
    int Size() const { return FSize; }
    char16_t At(int i) const { return FText[i]; }
    void Truncate(int n) { FSize = n; }
    QString Str(int From = 0) const { return QString(reinterpret_cast<const QChar*>(FText + From), FSize - From); }

private:
    char16_t FText[400];
    int FSize = 0;
};

QString NonFinite(Extended Value)
{
    if (std::isnan(Value)) return QStringLiteral("NAN");
    return Value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
}

void TrimZeroes(const TFormatSettings& S, TTextBuffer& T, int From)
{
    int n = T.Size();
    while (n > From && T.At(n - 1) == u'0') --n;
    if (n > From && T.At(n - 1) == S.DecimalSeparator.unicode()) --n;
    T.Truncate(n);
}

QString ZeroText(const TFormatSettings& S, int D, bool BlankWhenZero, bool Trim)
{
    if (BlankWhenZero) return {};
    if (Trim || D <= 0) return QStringLiteral("0");
    TTextBuffer T;
    T.Put('0');
    T.Put(S.DecimalSeparator);
    for (int j = 0; j < D; ++j) T.Put('0');
    return T.Str();
}

// Separator before the digit that has FromRight digits left (itself included)?
inline bool GroupBoundary(int FromRight, bool Lakh)
{
    return Lakh ? (FromRight == 3 || (FromRight > 3 && (FromRight - 3) % 2 == 0)) : (FromRight % 3 == 0);
}

QString Scientific(const TFormatSettings& S, int D, bool BlankWhenZero, bool Plus, bool Trim, Extended Value,
                   const TPrecision& P)
{
    if (!std::isfinite(Value)) return NonFinite(Value);
    const Extended Abs = std::fabs(Value);
    if (Abs < P.Tiny && BlankWhenZero) return {};
    D = std::clamp(D, 0, 255);
    TDecimal Dec = ToDecimal(Abs);
    RoundDigits(Dec, std::min(P.Digits, D + 1));
    TTextBuffer T;
    if (Value < 0)
        T.Put('-');
    else if (Plus && Value > 0)
        T.Put('+');
    const int Mantissa = T.Size();
    T.Put(Dec.Count == 0 ? '0' : Dec.Digit[0]);
    if (D > 0) {
        T.Put(S.DecimalSeparator);
        for (int j = 1; j <= D; ++j) T.Put(DigitAt(Dec, j));
        if (Trim) TrimZeroes(S, T, Mantissa);
    }
    const int Exp = Dec.Count == 0 ? 0 : Dec.Exp;
    T.Put('E');
    T.Put(Exp < 0 ? '-' : '+');
    char ExpDigits[8];
    const auto End = std::to_chars(ExpDigits, ExpDigits + sizeof ExpDigits, std::abs(Exp)).ptr;
    for (const char* c = ExpDigits; c != End; ++c) T.Put(*c);
    return T.Str();
}

// The fixed routines: zero text, digits rounded to D decimals and the precision, optional
// grouping of the integer digits, trimming, then the sign or brackets.
QString Fixed(const TFormatSettings& S, int D, bool BlankWhenZero, bool Group, bool Lakh, bool Brackets, bool Plus,
              bool Trim, Extended Value, const TPrecision& P)
{
    if (!std::isfinite(Value)) return NonFinite(Value);
    D = std::clamp(D, 0, 255);
    const Extended Abs = std::fabs(Value);
    if (Abs < P.Tiny) return ZeroText(S, D, BlankWhenZero, Trim);

    TDecimal Dec = ToDecimal(Abs);
    RoundDigits(Dec, std::min(P.Digits, Dec.Exp + 1 + D));
    // More integer digits than the precision shows: only the exponent form can show the value.
    if (Dec.Count > 0 && Dec.Exp + 1 > P.Digits) return Scientific(S, D, BlankWhenZero, Plus, Trim, Value, P);

    TTextBuffer T;
    if (Value < 0)
        T.Put(Brackets ? '(' : '-');
    else if (Plus)
        T.Put('+');
    const int Body = T.Size();
    if (Dec.Count == 0 || Dec.Exp < 0) {
        T.Put('0');
    } else {
        const int IntDigits = Dec.Exp + 1;
        for (int i = 0; i < IntDigits; ++i) {
            if (Group && i > 0 && GroupBoundary(IntDigits - i, Lakh)) T.Put(S.ThousandSeparator);
            T.Put(DigitAt(Dec, i));
        }
    }
    if (D > 0) {
        T.Put(S.DecimalSeparator);
        for (int j = 1; j <= D; ++j) T.Put(Dec.Count == 0 ? '0' : DigitAt(Dec, Dec.Exp + j));
        if (Trim) TrimZeroes(S, T, Body);
    }
    if (Value < 0 && Brackets) T.Put(')');
    return T.Str();
}

// Formatting never raises to its caller: anything that goes wrong yields an empty text.
template <typename F>
QString NeverRaises(F&& Fn)
{
    try {
        return Fn();
    } catch (...) {
        return {};
    }
}

inline bool IsBlank(QChar C) { return C.unicode() <= 32; }

QStringView Trimmed(QStringView V)
{
    while (!V.isEmpty() && IsBlank(V.front())) V = V.mid(1);
    while (!V.isEmpty() && IsBlank(V.back())) V.chop(1);
    return V;
}

// The powers of ten a fraction's digits are divided by, all exact in an extended (5^27 < 2^64).
constexpr int ExactPowers = 28;
constexpr std::array<Extended, ExactPowers> PowersOfTen = [] {
    std::array<Extended, ExactPowers> P{};
    Extended V = 1;
    for (Extended& E : P) {
        E = V;
        V *= 10;
    }
    return P;
}();

// What a number type holds exactly: whole numbers of up to MaxDigits digits and the powers of ten
// up to 10^MaxPower. A quotient of two exact values is rounded once, correctly, so it is the value
// the platform reader gives for the same digits.
template <typename Number>
struct TExactRange;
template <>
struct TExactRange<double> {
    static constexpr int MaxDigits = 15;  // below 2^53
    static constexpr int MaxPower = 22;   // 5^22 < 2^53
};
template <>
struct TExactRange<Extended> {
    static constexpr int MaxDigits = 19;  // below 2^64
    static constexpr int MaxPower = 27;   // 5^27 < 2^64
};

// A plain decimal text, [-]digits[separator digits], with few enough digits to be exact: the value
// the lenient reader below gives for it, read where it stands. False for any other text, and
// for separators with which the reader would see such a text differently (a thousands separator
// that is a digit, a minus or the decimal separator itself is taken out first).
template <typename Number>
bool TryReadPlain(QStringView Text, const TFormatSettings& S, Number& Value)
{
    const char16_t Sep = S.DecimalSeparator.unicode();
    const char16_t Thousands = S.ThousandSeparator.unicode();
    if ((Sep != u'.' && Sep != u',') || Thousands == Sep || Thousands == u'-' ||
        (Thousands >= u'0' && Thousands <= u'9'))
        return false;
    const qsizetype Len = Text.size();
    qsizetype i = 0;
    const bool Minus = Len > 0 && Text[0] == QLatin1Char('-');
    if (Minus) ++i;
    int Digits = 0, Decimals = 0;
    bool SeenSep = false;
    std::uint64_t Mantissa = 0;
    for (; i < Len; ++i) {
        const char16_t C = Text[i].unicode();
        if (C >= u'0' && C <= u'9') {
            Mantissa = Mantissa * 10 + (C - u'0');
            ++Digits;
            Decimals += SeenSep;
        } else if (C == Sep && !SeenSep) {
            SeenSep = true;
        } else {
            return false;
        }
    }
    if (Digits == 0 || Digits > TExactRange<Number>::MaxDigits || Decimals > TExactRange<Number>::MaxPower)
        return false;
    // Exact digits over an exact power of ten: one correct rounding, as in the reader.
    const Number Result = Decimals == 0 ? Number(Mantissa) : Number(Mantissa) / Number(PowersOfTen[size_t(Decimals)]);
    Value = Minus ? -Result : Result;
    return true;
}

// The lenient reader. Number is double or Extended.
template <typename Number>
bool TryRead(QStringView Text, const TFormatSettings& S, Number& Value)
{
    if (TryReadPlain(Text, S, Value)) return true;
    Value = 0;
    // What steps 1 to 3 have to remove; most texts hold none of it and are read where they stand.
    bool HasDropped = false, HasBrackets = false;
    for (QChar C : Text) {
        if (C == QLatin1Char('%') || C == S.ThousandSeparator)
            HasDropped = true;
        else if (C == QLatin1Char('(') || C == QLatin1Char(')'))
            HasBrackets = true;
    }
    // 1-2: percent signs and thousands separators go, then blanks at both ends.
    QString Work;
    QStringView V = Text;
    if (HasDropped) {
        Work.reserve(Text.size());
        for (QChar C : Text)
            if (C != QLatin1Char('%') && C != S.ThousandSeparator) Work += C;
        V = Work;
    }
    V = Trimmed(V);
    if (V.isEmpty()) return false;

    // 3: brackets anywhere, and minus signs at either end, mean negative.
    bool Negate = false;
    QString NoBrackets;
    if (HasBrackets) {
        Negate = true;
        for (QChar C : V)
            if (C != QLatin1Char('(') && C != QLatin1Char(')')) NoBrackets += C;
        V = Trimmed(NoBrackets);
    }
    while (!V.isEmpty() && V.front() == QLatin1Char('-')) {
        V = V.mid(1);
        Negate = true;
    }
    while (!V.isEmpty() && V.back() == QLatin1Char('-')) {
        V.chop(1);
        Negate = true;
    }
    V = Trimmed(V);
    if (V.isEmpty()) return false;

    // 4: an unfinished exponent, separator or sign at the end is dropped.
    auto Unfinished = [&](QChar C) {
        return C == QLatin1Char('e') || C == QLatin1Char('E') || C == S.DecimalSeparator || C == QLatin1Char('-') ||
               C == QLatin1Char('+');
    };
    while (!V.isEmpty() && Unfinished(V.back())) V = Trimmed(V.chopped(1));
    if (V.isEmpty()) return false;

    // 5: [sign] digits [separator digits] [e [sign] digits], all of it.
    qsizetype i = 0;
    const qsizetype Len = V.size();
    bool Minus = false;
    if (V[i] == QLatin1Char('+') || V[i] == QLatin1Char('-')) Minus = V[i++] == QLatin1Char('-');
    const qsizetype NumberStart = i;
    int Digits = 0;
    int Decimals = 0;            // digits after the separator
    std::uint64_t Mantissa = 0;  // the digits as a whole number while there are few enough
    qsizetype SepAt = -1;        // where the decimal separator stands
    for (; i < Len; ++i) {
        const QChar C = V[i];
        if (C >= QLatin1Char('0') && C <= QLatin1Char('9')) {
            if (++Digits <= TExactRange<Number>::MaxDigits) Mantissa = Mantissa * 10 + (C.unicode() - u'0');
            if (SepAt >= 0) ++Decimals;
        } else if (C == S.DecimalSeparator && SepAt < 0) {
            SepAt = i;
        } else {
            break;
        }
    }
    if (Digits == 0) return false;
    bool HasExponent = false;
    if (i < Len && (V[i] == QLatin1Char('e') || V[i] == QLatin1Char('E'))) {
        HasExponent = true;
        ++i;
        if (i < Len && (V[i] == QLatin1Char('+') || V[i] == QLatin1Char('-'))) ++i;
        int ExpDigits = 0;
        for (; i < Len && V[i] >= QLatin1Char('0') && V[i] <= QLatin1Char('9'); ++i) ++ExpDigits;
        if (ExpDigits == 0) return false;
    }
    if (i != Len) return false;

    Number Result{};
    if (!HasExponent && Digits <= TExactRange<Number>::MaxDigits && Decimals <= TExactRange<Number>::MaxPower) {
        // Exact digits over an exact power of ten: one correct rounding, as the platform reader.
        Result = Decimals == 0 ? Number(Mantissa) : Number(Mantissa) / Number(PowersOfTen[size_t(Decimals)]);
    } else {
        // The platform reader, on the same characters with a period for the separator.
        std::string Ascii;
        Ascii.reserve(size_t(Len - NumberStart));
        for (qsizetype k = NumberStart; k < Len; ++k) Ascii += k == SepAt ? '.' : char(V[k].unicode());
        const auto Res = std::from_chars(Ascii.data(), Ascii.data() + Ascii.size(), Result, std::chars_format::general);
        if (Res.ec != std::errc() || Res.ptr != Ascii.data() + Ascii.size() || !std::isfinite(Result)) return false;
    }
    if (Minus) Result = -Result;
    if (Negate) Result = -Result;
    Value = Result;
    return true;
}

}  // namespace

QString FormatFixed(const TFormatSettings& S, int D, bool BlankWhenZero, bool Brackets, bool Plus, bool Trim,
                    double Value)
{
    return NeverRaises(
        [&] { return Fixed(S, D, BlankWhenZero, false, false, Brackets, Plus, Trim, Value, DoublePrecision); });
}
QString FormatFixed(const TFormatSettings& S, int D, bool BlankWhenZero, bool Brackets, bool Plus, bool Trim,
                    Extended Value)
{
    return NeverRaises(
        [&] { return Fixed(S, D, BlankWhenZero, false, false, Brackets, Plus, Trim, Value, ExtendedPrecision); });
}

QString FormatFixedGrouped(const TFormatSettings& S, int D, bool BlankWhenZero, bool Lakh, bool Brackets, bool Plus,
                           bool Trim, double Value)
{
    return NeverRaises(
        [&] { return Fixed(S, D, BlankWhenZero, true, Lakh, Brackets, Plus, Trim, Value, DoublePrecision); });
}
QString FormatFixedGrouped(const TFormatSettings& S, int D, bool BlankWhenZero, bool Lakh, bool Brackets, bool Plus,
                           bool Trim, Extended Value)
{
    return NeverRaises(
        [&] { return Fixed(S, D, BlankWhenZero, true, Lakh, Brackets, Plus, Trim, Value, ExtendedPrecision); });
}

QString FormatScientific(const TFormatSettings& S, int D, bool BlankWhenZero, bool Plus, bool Trim, double Value)
{
    return NeverRaises([&] { return Scientific(S, D, BlankWhenZero, Plus, Trim, Value, DoublePrecision); });
}
QString FormatScientific(const TFormatSettings& S, int D, bool BlankWhenZero, bool Plus, bool Trim, Extended Value)
{
    return NeverRaises([&] { return Scientific(S, D, BlankWhenZero, Plus, Trim, Value, ExtendedPrecision); });
}

QString GroupThousands(const TFormatSettings& S, const QString& Digits, bool Lakh)
{
    const qsizetype n = Digits.size();
    if (n <= 3) return Digits;
    QString R;
    R.reserve(n + n / 2);
    for (qsizetype i = 0; i < n; ++i) {
        if (i > 0 && GroupBoundary(int(n - i), Lakh)) R += S.ThousandSeparator;
        R += Digits.at(i);
    }
    return R;
}

QString PadIntegerDigits(const TFormatSettings& S, const QString& Text, int N)
{
    QString R = Text;
    for (;;) {
        const qsizetype Sep = R.indexOf(S.DecimalSeparator);
        const qsizetype Before = Sep < 0 ? R.size() : Sep;
        if (Before >= N) return R;
        R.prepend(QLatin1Char('0'));
    }
}

bool TryTextToNumber(const QString& Text, const TFormatSettings& S, double& Value) { return TryRead(Text, S, Value); }
bool TryTextToNumber(const QString& Text, const TFormatSettings& S, Extended& Value) { return TryRead(Text, S, Value); }
bool TryTextToNumber(QStringView Text, const TFormatSettings& S, Extended& Value) { return TryRead(Text, S, Value); }

double TextToNumber(const QString& Text, const TFormatSettings& S)
{
    try {
        double V = 0;
        return TryRead(Text, S, V) ? V : 0.0;
    } catch (...) {
        return 0.0;
    }
}

Extended TextToNumberExt(const QString& Text, const TFormatSettings& S)
{
    try {
        Extended V = 0;
        return TryRead(Text, S, V) ? V : 0.0L;
    } catch (...) {
        return 0.0L;
    }
}

QString ExpandVulgarFractions(QStringView Text)
{
    constexpr char16_t FractionSlash = 0x2044;
    QString Out;
    Out.reserve(Text.size() + 8);
    for (const QChar C : Text) {
        if (C.unicode() == FractionSlash) {
            Out += QLatin1Char('/');
            continue;
        }
        // Every vulgar fraction decomposes to digits, the fraction slash and digits ("1⁄4");
        // U+215F, a numerator alone, has no denominator and stays as it is.
        const QString D = C.decompositionTag() == QChar::Fraction ? C.decomposition() : QString();
        const qsizetype Slash = D.indexOf(QChar(FractionSlash));
        if (Slash <= 0 || Slash + 1 >= D.size()) {
            Out += C;
            continue;
        }
        if (!Out.isEmpty() && Out.back().isDigit()) Out += QLatin1Char(' ');
        Out += D.left(Slash) + QLatin1Char('/') + D.mid(Slash + 1);
    }
    return Out;
}

QStringList SplitParts(const TFormatSettings& S, int D, bool Trim, bool Leading, double Value,
                       std::span<const double> Factors)
{
    for (double F : Factors)
        if (!(std::fabs(F) >= 5e-250)) throw EMathError(QStringLiteral("Invalid Argument"));

    const size_t Count = Factors.size() + 1;
    const bool Negative = Value < 0;
    // The parts are taken from the value in the smallest unit, as a double holds it: the value a
    // conversion to that unit gives. Splitting the value in the largest unit step by step instead
    // multiplies its last-digit error by every factor, so 7199.5 s as hours came out as 1 h 59 min
    // 59.4999... s and rounded to 59 s where the seconds themselves round to 7,200.
    std::vector<Extended> Size(Count, 1);  // part k's unit in smallest units
    for (size_t k = Count - 1; k-- > 0;) Size[k] = Size[k + 1] * Extended(Factors[k]);
    const Extended InSmallest = std::fabs(Extended(Value)) * Size[0];
    const double AsDouble = static_cast<double>(InSmallest);
    Extended Part = std::isfinite(AsDouble) ? Extended(AsDouble) : InSmallest;
    // Whole counts of every part but the last (the remainders are exact), then the last part.
    std::vector<Extended> Whole(Count, 0);
    for (size_t k = 0; k + 1 < Count; ++k) {
        const Extended Rest = std::fmod(Part, Size[k]);
        Whole[k] = std::trunc((Part - Rest) / Size[k] + 0.5L);
        Part = Rest;
    }
    const double Last = static_cast<double>(Part);

    QStringList Texts;
    Texts.resize(qsizetype(Count));
    // The last part: when it rounds to a whole unit of the part above, it carries.
    QString LastText = FormatFixed(S, D, false, false, false, Trim, Last);
    if (LastText == FormatFixed(S, D, false, false, false, Trim, Factors.back())) {
        LastText = FormatFixed(S, D, false, false, false, Trim, 0.0);
        Whole[Count - 2] += 1;
    }
    Texts[qsizetype(Count - 1)] = LastText;
    // Middle parts, bottom-up.
    for (size_t k = Count - 2; k >= 1; --k) {
        if (Whole[k] >= Extended(Factors[k - 1])) {
            Whole[k] -= Extended(Factors[k - 1]);
            Whole[k - 1] += 1;
        }
    }
    for (size_t k = 0; k + 1 < Count; ++k)
        Texts[qsizetype(k)] = FormatFixed(S, 0, false, false, false, false, static_cast<double>(Whole[k]));
    if (Leading)
        for (size_t k = 1; k < Count; ++k)
            Texts[qsizetype(k)] =
                PadIntegerDigits(S, Texts[qsizetype(k)], int(std::trunc(std::log10(Factors[k - 1]))) + 1);
    if (Negative) Texts[0].prepend(QLatin1Char('-'));
    return Texts;
}

QStringList SplitParts(double Value, std::span<const double> Factors)
{
    return SplitParts(QelSystemFormatSettings(), TQelFloatFormatter::DefaultDecimalPlaces, false, false, Value,
                      Factors);
}

// --- TQelFloatFormatter -------------------------------------------------------------------------

void TQelFloatFormatter::Reset()
{
    FDecimalPlaces = DefaultDecimalPlaces;
    FTrimTrailingZeroes = false;
    FLeadingZeroes = false;
    FSciRange = false;
    FSciMin = DefaultSciMin;
    FSciMax = DefaultSciMax;
    FBracketsForNegative = false;
    TQelIntegerFormatter::Reset();
}

bool TQelFloatFormatter::UsingDefaults() const
{
    return FDecimalPlaces == DefaultDecimalPlaces && !FTrimTrailingZeroes && !FLeadingZeroes && !FSciRange &&
           !FBracketsForNegative && SameWithin(FSciMax, DefaultSciMax, QelEpsilon) &&
           SameWithin(FSciMin, DefaultSciMin, QelEpsilon) && TQelIntegerFormatter::UsingDefaults();
}

void TQelFloatFormatter::SetSciMin(double Value)
{
    Value = std::fabs(Value);
    if (!DiffersWithin(FSciMin, Value, QelEpsilon)) return;
    FSciMin = Value;
    NotifyChange();
}

void TQelFloatFormatter::SetSciMax(double Value)
{
    Value = std::fabs(Value);
    if (!DiffersWithin(FSciMax, Value, QelEpsilon)) return;
    FSciMax = Value;
    NotifyChange();
}

QString TQelFloatFormatter::DoubleToStr(double Value, int vDecimalPlaces) const
{
    return WithSettings([&](const TFormatSettings& S) {
        const double Abs = std::fabs(Value);
        if (FSciRange && Abs >= QelTinyDouble &&
            (GreaterWithin(Abs, FSciMax, QelEpsilon) || LessWithin(Abs, FSciMin, QelEpsilon)))
            return FormatScientific(S, vDecimalPlaces, BlankWhenZero(), ShowPlusSign(), FTrimTrailingZeroes, Value);
        if (ShowThousands())
            return FormatFixedGrouped(S, vDecimalPlaces, BlankWhenZero(), LakhFormatting(), FBracketsForNegative,
                                      ShowPlusSign(), FTrimTrailingZeroes, Value);
        return FormatFixed(S, vDecimalPlaces, BlankWhenZero(), FBracketsForNegative, ShowPlusSign(),
                           FTrimTrailingZeroes, Value);
    });
}

QString TQelFloatFormatter::ExtendedToStr(Extended Value, int vDecimalPlaces) const
{
    return WithSettings([&](const TFormatSettings& S) {
        const Extended Abs = std::fabs(Value);
        if (FSciRange && Abs >= QelTinyExtended &&
            (GreaterWithin(Abs, Extended(FSciMax), QelEpsilonExt) || LessWithin(Abs, Extended(FSciMin), QelEpsilonExt)))
            return FormatScientific(S, vDecimalPlaces, BlankWhenZero(), ShowPlusSign(), FTrimTrailingZeroes, Value);
        if (ShowThousands())
            return FormatFixedGrouped(S, vDecimalPlaces, BlankWhenZero(), LakhFormatting(), FBracketsForNegative,
                                      ShowPlusSign(), FTrimTrailingZeroes, Value);
        return FormatFixed(S, vDecimalPlaces, BlankWhenZero(), FBracketsForNegative, ShowPlusSign(),
                           FTrimTrailingZeroes, Value);
    });
}

QString TQelFloatFormatter::ExtendedToSciStr(Extended Value, int vDecimalPlaces) const
{
    return WithSettings([&](const TFormatSettings& S) {
        const Extended Abs = std::fabs(Value);
        const bool Fixed =
            FSciRange && (Abs < QelTinyExtended || (!GreaterWithin(Abs, Extended(FSciMax), QelEpsilonExt) &&
                                                    !LessWithin(Abs, Extended(FSciMin), QelEpsilonExt)));
        if (Fixed)
            return FormatFixed(S, vDecimalPlaces, BlankWhenZero(), false, ShowPlusSign(), FTrimTrailingZeroes, Value);
        return FormatScientific(S, vDecimalPlaces, BlankWhenZero(), ShowPlusSign(), FTrimTrailingZeroes, Value);
    });
}

double TQelFloatFormatter::StrToDouble(const QString& ValueStr) const
{
    return WithSettings([&](const TFormatSettings& S) { return TextToNumber(ValueStr, S); });
}

Extended TQelFloatFormatter::StrToExtended(const QString& ValueStr) const
{
    return WithSettings([&](const TFormatSettings& S) { return TextToNumberExt(ValueStr, S); });
}

QStringList TQelFloatFormatter::Split(double Value, std::span<const double> Factors) const
{
    try {
        return WithSettings([&](const TFormatSettings& S) {
            return SplitParts(S, FDecimalPlaces, FTrimTrailingZeroes, FLeadingZeroes, Value, Factors);
        });
    } catch (...) {
        return QStringList(qsizetype(Factors.size() + 1));  // formatting never raises: empty texts
    }
}

void TQelFloatFormatter::DoubleToStrings(double Value, double Factor, QString& Str1, QString& Str2) const
{
    const double F[] = {Factor};
    const QStringList P = Split(Value, F);
    Str1 = P[0];
    Str2 = P[1];
}

void TQelFloatFormatter::DoubleToStrings(double Value, double Factor1, double Factor2, QString& Str1, QString& Str2,
                                         QString& Str3) const
{
    const double F[] = {Factor1, Factor2};
    const QStringList P = Split(Value, F);
    Str1 = P[0];
    Str2 = P[1];
    Str3 = P[2];
}

void TQelFloatFormatter::DoubleToStrings(double Value, double Factor1, double Factor2, double Factor3, QString& Str1,
                                         QString& Str2, QString& Str3, QString& Str4) const
{
    const double F[] = {Factor1, Factor2, Factor3};
    const QStringList P = Split(Value, F);
    Str1 = P[0];
    Str2 = P[1];
    Str3 = P[2];
    Str4 = P[3];
}
