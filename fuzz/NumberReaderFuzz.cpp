// The lenient number reader: TryTextToNumber, TextToNumber, StrToDouble and StrToExtended, with
// the separators picked by the first input byte and the rest as the typed text.
//
// Promises checked:
// - nothing raises, and no NaN or infinity ever comes back; a text that does not convert gives 0;
// - the reader accepts exactly its own syntax, judged here by an independent model (a regular
//   expression over the text left after the lenient clean-up): no "inf", "nan", hexadecimal or
//   anything else a strtod-based reader would let through, and every text of the syntax whose value
//   is within range is read, to the same value the C library reads;
// - the formatter's StrToDouble and StrToExtended are the routines with its separators;
// - what the formatting routines write reads back within their rounding.

#include "FuzzSupport.h"

#include "Qel.Formatters.Numeric.h"

#include <cerrno>
#include <regex>

namespace {

bool IsBlank(QChar C) { return C.unicode() <= 32; }

QString TrimBlanks(QString T)
{
    qsizetype First = 0, Last = T.size();
    while (First < Last && IsBlank(T[First])) ++First;
    while (Last > First && IsBlank(T[Last - 1])) --Last;
    return T.mid(First, Last - First);
}

// The text the reader's syntax applies to, after the lenient clean-up, and whether the clean-up
// asked for negation. Empty when nothing is left.
struct TCleaned {
    std::string Core;  // UTF-8
    bool Negate = false;
};

TCleaned Clean(const QString& Text, const TFormatSettings& S)
{
    TCleaned R;
    QString T = Text;
    T.remove(QLatin1Char('%'));
    T.remove(S.ThousandSeparator);
    T = TrimBlanks(T);
    if (T.contains(QLatin1Char('(')) || T.contains(QLatin1Char(')'))) {
        R.Negate = true;
        T.remove(QLatin1Char('('));
        T.remove(QLatin1Char(')'));
        T = TrimBlanks(T);
    }
    while (T.startsWith(QLatin1Char('-'))) {
        T.remove(0, 1);
        R.Negate = true;
    }
    while (T.endsWith(QLatin1Char('-'))) {
        T.chop(1);
        R.Negate = true;
    }
    T = TrimBlanks(T);
    static const QString Unfinished = QStringLiteral("eE-+");
    while (!T.isEmpty() && (Unfinished.contains(T.back()) || T.back() == S.DecimalSeparator))
        T = TrimBlanks(T.chopped(1));
    R.Core = T.toStdString();
    return R;
}

// [sign] digits with at most one decimal separator (at least one digit), then an optional
// exponent: "e" or "E", an optional sign and digits.
const std::regex& Syntax(QChar DecimalSeparator)
{
    static const std::regex Period(R"(^[+-]?([0-9]+(\.[0-9]*)?|\.[0-9]+)([eE][+-]?[0-9]+)?$)");
    static const std::regex Comma(R"(^[+-]?([0-9]+(,[0-9]*)?|,[0-9]+)([eE][+-]?[0-9]+)?$)");
    return DecimalSeparator == QLatin1Char(',') ? Comma : Period;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    if (Size == 0) return 0;
    const TFormatSettings S = fuzz::SettingsFor(Data[0]);
    const QString Text = fuzz::TextOf(Data + 1, Size - 1);

    double D = -1;
    Extended X = -1;
    const bool OkD = TryTextToNumber(Text, S, D);
    const bool OkX = TryTextToNumber(Text, S, X);
    FUZZ_REQUIRE(std::isfinite(D) && std::isfinite(X), Text, fuzz::Number(D) + " / " + fuzz::Number(X));
    FUZZ_REQUIRE(OkD || D == 0, Text, "a failed read gives 0, not " + fuzz::Number(D));
    FUZZ_REQUIRE(OkX || X == 0, Text, "a failed read gives 0, not " + fuzz::Number(X));
    FUZZ_REQUIRE(!OkD || OkX, Text, "the extended reader refuses what the double reader reads");

    const double TD = TextToNumber(Text, S);
    const Extended TX = TextToNumberExt(Text, S);
    FUZZ_REQUIRE(fuzz::SameBits(TD, OkD ? D : 0.0), Text, fuzz::Number(TD));
    FUZZ_REQUIRE(fuzz::SameBits(TX, OkX ? X : 0.0L), Text, fuzz::Number(TX));

    static TQelFloatFormatter Formatter;
    Formatter.Settings()->SetFormatSettings(S);
    FUZZ_REQUIRE(fuzz::SameBits(Formatter.StrToDouble(Text), TD), Text, "StrToDouble differs from TextToNumber");
    FUZZ_REQUIRE(fuzz::SameBits(Formatter.StrToExtended(Text), TX), Text, "StrToExtended differs from TextToNumberExt");

    // Exactly the documented syntax.
    const TCleaned C = Clean(Text, S);
    const bool InSyntax = !C.Core.empty() && std::regex_match(C.Core, Syntax(S.DecimalSeparator));
    FUZZ_REQUIRE(InSyntax || !OkD, Text, "read outside the syntax as " + fuzz::Number(D));
    FUZZ_REQUIRE(InSyntax || !OkX, Text, "read outside the syntax as " + fuzz::Number(X));
    if (InSyntax) {
        std::string Ascii = C.Core;
        for (char& Ch : Ascii)
            if (Ch == ',') Ch = '.';
        errno = 0;
        const double Want = std::strtod(Ascii.c_str(), nullptr);
        const bool InRange = errno != ERANGE && std::isfinite(Want);
        errno = 0;
        const Extended WantX = std::strtold(Ascii.c_str(), nullptr);
        const bool InRangeX = errno != ERANGE && std::isfinite(WantX);
        if (InRange) {
            FUZZ_REQUIRE(OkD, Text, "a number of the syntax is refused: " + Ascii);
            FUZZ_REQUIRE(fuzz::SameBits(D, C.Negate ? -Want : Want), Text,
                         fuzz::Number(D) + " instead of " + fuzz::Number(C.Negate ? -Want : Want));
        }
        if (InRange && InRangeX) {
            FUZZ_REQUIRE(OkX, Text, "a number of the syntax is refused by the extended reader: " + Ascii);
            FUZZ_REQUIRE(fuzz::SameBits(X, C.Negate ? -WantX : WantX), Text,
                         fuzz::Number(X) + " instead of " + fuzz::Number(C.Negate ? -WantX : WantX));
        }
    }

    // What the formatting routines write reads back within their rounding.
    if (OkD && std::fabs(D) < 1e300) {
        const QString Sci = FormatScientific(S, 16, false, true, false, D);
        double Back = 0;
        FUZZ_REQUIRE(TryTextToNumber(Sci, S, Back), Sci, "scientific text of " + fuzz::Number(D) + " is refused");
        // The double routines write at most 15 significant digits.
        FUZZ_REQUIRE(std::fabs(Back - D) <= 6e-15 * std::fabs(D), Sci,
                     fuzz::Number(Back) + " read back for " + fuzz::Number(D));
    }
    if (OkD && std::fabs(D) < 1e12) {
        const int Places = Data[0] % 7;
        const QString Grouped = FormatFixedGrouped(S, Places, false, (Data[0] & 8) != 0, (Data[0] & 16) != 0,
                                                   (Data[0] & 32) != 0, (Data[0] & 64) != 0, D);
        double Back = 0;
        const bool Read = TryTextToNumber(Grouped, S, Back);
        FUZZ_REQUIRE(Read || Grouped.isEmpty(), Grouped, "grouped text of " + fuzz::Number(D) + " is refused");
        FUZZ_REQUIRE(std::fabs(Back - D) <= 0.5000001 * std::pow(10.0, -Places) + 1e-14 * std::fabs(D), Grouped,
                     fuzz::Number(Back) + " read back for " + fuzz::Number(D));
    }
    return 0;
}
