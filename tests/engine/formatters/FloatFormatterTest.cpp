/*
 * Tests number text in both directions. TQelFloatFormatter and the free functions
 * FormatScientific, GroupThousands and PadIntegerDigits write doubles and extended values under
 * decimal, grouping, lakh, trimming, zero, sign and scientific-range options. TryTextToNumber,
 * TextToNumber and the formatter's StrTo methods read lenient text back. Table tests build a fresh
 * formatter per case and set every option through Apply, so no case sees another's settings.
 * Separators come from the test locale records, either held by the formatter's settings object or
 * passed straight to the free functions; readers are checked against std::from_chars, against
 * their own full lenient path, and by reading written text back.
 */
#include "Qel.Formatters.Numeric.h"
#include "TestLocale.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <utility>

namespace {

struct Options {
    int Decimals = 4;
    bool Thousands = false, Lakh = false, Trim = false, Blank = false, Brackets = false, Plus = false;
    bool SciRange = false;
};

struct FormatCase {
    const char* Name;
    Options O;
    double Value;
    const char* Expected;
};

// Every option is set, false ones included, so only the case's Options decide the text. Lakh must
// be set after thousands: switching grouping off also switches lakh off, so the reverse order
// would leave Lakh1 without lakh grouping.
void Apply(TQelFloatFormatter& F, const Options& O)
{
    F.SetDecimalPlaces(O.Decimals);
    F.SetShowThousands(O.Thousands);
    F.SetLakhFormatting(O.Lakh);
    F.SetTrimTrailingZeroes(O.Trim);
    F.SetBlankWhenZero(O.Blank);
    F.SetBracketsForNegative(O.Brackets);
    F.SetShowPlusSign(O.Plus);
    F.SetSciRange(O.SciRange);
}

Options Dec(int D)
{
    Options O;
    O.Decimals = D;
    return O;
}

TEST(FloatFormatter, DoubleToStrCases)
{
    Options Grouped;
    Grouped.Thousands = true;
    Options Trim;
    Trim.Trim = true;
    Options Blank;
    Blank.Blank = true;
    Options Plus;
    Plus.Plus = true;
    Options BracketsGrouped;
    BracketsGrouped.Brackets = true;
    BracketsGrouped.Thousands = true;
    Options Brackets;
    Brackets.Brackets = true;
    Options Sci;
    Sci.SciRange = true;
    Options Lakh1;
    // Lakh keeps the last three whole digits together and pairs the rest, so 12345678 gives
    // 1,23,45,678; Thousands may stay false because switching lakh on also switches grouping on.
    Lakh1.Lakh = true;
    Lakh1.Decimals = 1;
    Options TrimGrouped;
    TrimGrouped.Trim = true;
    TrimGrouped.Thousands = true;
    Options SciTrim;
    SciTrim.SciRange = true;
    SciTrim.Trim = true;
    // 1234.5e10 is exactly 12345000000000, so at three decimals the half rounds away from zero to
    // 1.235E+13.
    SciTrim.Decimals = 3;

    // Worked cases: 2.5 with no decimals gives 3 because halves round away from zero, while 1.005
    // is stored just below 1.005 and gives 1.00. At most fifteen significant digits are kept, so
    // 123456789.123456789, with nine whole digits, keeps six decimals. 1e15, or a value rounding
    // up to it, goes scientific. SciMax starts at 1e9, so in range mode 1e9 stays fixed and 2e9
    // does not. -1e-300 counts as zero and loses its sign, but -0.001 rounded to two decimals
    // keeps it.
    const FormatCase Cases[] = {
        {"defaults", {}, 1234.5, "1234.5000"},
        {"grouped", Grouped, 1234.5, "1,234.5000"},
        {"trimmed", Trim, 1234.5, "1234.5"},
        {"trimmed whole number loses the separator", Trim, 12.0, "12"},
        {"zero", {}, 0.0, "0.0000"},
        {"tiny counts as zero, no sign", {}, -1e-300, "0.0000"},
        {"blank when zero", Blank, 0.0, ""},
        {"trimmed zero", Trim, 0.0, "0"},
        {"zero decimals", Dec(0), 2.5, "3"},
        {"halves away from zero", Dec(2), 0.125, "0.13"},
        {"negative halves away from zero", Dec(2), -0.125, "-0.13"},
        {"binary value below the half", Dec(2), 1.005, "1.00"},
        {"carry through nines", Dec(2), 9.999, "10.00"},
        {"plus sign", Plus, 3.0, "+3.0000"},
        {"brackets enclose the whole grouped number", BracketsGrouped, -1234.5, "(1,234.5000)"},
        {"brackets without grouping", Brackets, -2.0, "(2.0000)"},
        {"minus", {}, -1234.5, "-1234.5000"},
        {"fifteen significant digits", Dec(4), 0.1 + 0.2, "0.3000"},
        {"digits beyond the fifteenth read 0", Dec(6), 123456789.123456789, "123456789.123457"},
        {"fifteen digits at most", Dec(8), 1.0 / 3.0, "0.33333333"},
        {"long fraction", Dec(20), 1.0 / 3.0, "0.33333333333333300000"},
        {"small value", Dec(10), 1.5e-7, "0.0000001500"},
        {"rounds to zero keeps the sign", Dec(2), -0.001, "-0.00"},
        {"largest fixed", Dec(0), 999999999999999.0, "999999999999999"},
        {"1e15 is scientific", {}, 1e15, "1.0000E+15"},
        {"rounding up to 1e15 is scientific", Dec(0), 999999999999999.9, "1E+15"},
        {"range: 1e9 stays fixed", Sci, 1e9, "1000000000.0000"},
        {"range: 2e9 scientific", Sci, 2e9, "2.0000E+9"},
        {"range: 1e-8 scientific", Sci, 1e-8, "1.0000E-8"},
        {"range: zero fixed", Sci, 0.0, "0.0000"},
        {"range: negative scientific", Sci, -2.5e10, "-2.5000E+10"},
        {"range: trimmed scientific", SciTrim, 1234.5e10, "1.235E+13"},
        {"lakh", Lakh1, 12345678.9, "1,23,45,678.9"},
        {"lakh seven digits", Lakh1, 1234567.0, "12,34,567.0"},
        {"grouping three digits unchanged", Grouped, 999.0, "999.0000"},
        {"grouped trimmed", TrimGrouped, -1234567.25, "-1,234,567.25"},
        {"grouped large number falls back to scientific", Grouped, 2e15, "2.0000E+15"},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Name);
        // A fresh formatter per case, so settings from one case cannot reach the next.
        TQelFloatFormatter F;
        Apply(F, C.O);
        EXPECT_EQ(F.DoubleToStr(C.Value), QString::fromUtf8(C.Expected));
    }
}

TEST(FloatFormatter, LocaleRecordOfTheFormatterWins)
{
    TQelFloatFormatter F;
    // The formatter's own German record is used instead of the English system record, and setting
    // it stops the formatter following the regional settings.
    F.Settings()->SetFormatSettings(TestGermanSettings());
    F.SetShowThousands(true);
    EXPECT_EQ(F.DoubleToStr(1234.5), QStringLiteral("1.234,5000"));
    EXPECT_EQ(F.StrToDouble(QStringLiteral("1.234,5")), 1234.5);
    EXPECT_FALSE(F.Settings()->UseRegional());

    // The custom-formatting hook supplies the record instead.
    F.OnCustomFormatting = [](TQelBaseClass*, TFormatSettings& S) {
        S = TestEnglishSettings();
        S.ThousandSeparator = QLatin1Char('\'');
    };
    EXPECT_EQ(F.DoubleToStr(1234.5), QStringLiteral("1'234.5000"));
}

TEST(FloatFormatter, ExtendedVariants)
{
    TQelFloatFormatter F;
    F.SetDecimalPlaces(17);
    // Eighteen significant digits where a double shows fifteen.
    EXPECT_EQ(F.ExtendedToStr(1.0L / 3.0L), QStringLiteral("0.33333333333333333"));
    // A double keeps fifteen significant digits, so the last two of the seventeen decimals are
    // zeros.
    EXPECT_EQ(F.DoubleToStr(1.0 / 3.0), QStringLiteral("0.33333333333333300"));
    F.SetDecimalPlaces(0);
    // Eighteen whole digits still print fixed for an extended value; 1e18 has nineteen and goes
    // scientific.
    EXPECT_EQ(F.ExtendedToStr(123456789012345678.0L), QStringLiteral("123456789012345678"));
    EXPECT_EQ(F.ExtendedToStr(1e18L), QStringLiteral("1E+18"));
    // A magnitude a double cannot hold is still a number, and the extended zero threshold is lower.
    F.SetDecimalPlaces(4);
    // Fixed text with four decimals rounds 1e-300 to zero, while the scientific form keeps it.
    EXPECT_EQ(F.ExtendedToStr(1e-300L), QStringLiteral("0.0000"));
    EXPECT_EQ(F.ExtendedToSciStr(1e-300L), QStringLiteral("1.0000E-300"));
    // 1e4000 and 5e-3300 lie outside the double range and are still written as numbers.
    EXPECT_EQ(F.ExtendedToSciStr(1e4000L), QStringLiteral("1.0000E+4000"));
    EXPECT_EQ(F.ExtendedToSciStr(5e-3300L), QStringLiteral("5.0000E-3300"));

    // Scientific text unless the range rule keeps a value fixed; never with brackets.
    EXPECT_EQ(F.ExtendedToSciStr(1234.5L), QStringLiteral("1.2345E+3"));
    F.SetSciRange(true);
    F.SetBracketsForNegative(true);
    EXPECT_EQ(F.ExtendedToSciStr(-1234.5L), QStringLiteral("-1234.5000"));
    EXPECT_EQ(F.ExtendedToSciStr(0.0L), QStringLiteral("0.0000"));
    EXPECT_EQ(F.ExtendedToSciStr(2e9L), QStringLiteral("2.0000E+9"));
    EXPECT_EQ(F.ExtendedToSciStr(1e9L), QStringLiteral("1000000000.0000"));
}

TEST(FloatFormatter, FormattingNeverRaises)
{
    TQelFloatFormatter F;
    // Non-finite values give INF, -INF or NAN instead of raising.
    EXPECT_EQ(F.DoubleToStr(std::numeric_limits<double>::infinity()), QStringLiteral("INF"));
    EXPECT_EQ(F.DoubleToStr(-std::numeric_limits<double>::infinity()), QStringLiteral("-INF"));
    EXPECT_EQ(F.DoubleToStr(std::nan("")), QStringLiteral("NAN"));
    // A negative decimal count acts as zero, so 1.5 rounds away from zero to 2.
    EXPECT_EQ(F.DoubleToStr(1.5, -3), QStringLiteral("2"));
    // The largest double is written in scientific form even when two decimals are asked for.
    EXPECT_EQ(F.DoubleToStr(std::numeric_limits<double>::max(), 2), QStringLiteral("1.80E+308"));
    EXPECT_EQ(F.DoubleToStr(std::numeric_limits<double>::denorm_min()), QStringLiteral("0.0000"));
}

TEST(FormatScientific, ExponentWithoutLeadingZeroes)
{
    const TFormatSettings S = TestEnglishSettings();
    // After the record come decimals, blank when zero, plus sign and trim, as the results show;
    // the exponent carries a sign and no padding.
    EXPECT_EQ(FormatScientific(S, 3, false, false, false, 1234.5), QStringLiteral("1.235E+3"));
    EXPECT_EQ(FormatScientific(S, 2, false, true, false, 0.000123), QStringLiteral("+1.23E-4"));
    // 9.999 rounds to 10.00 and is renormalised to one whole digit, with the exponent raised by
    // one.
    EXPECT_EQ(FormatScientific(S, 2, false, false, false, 9.999), QStringLiteral("1.00E+1"));
    EXPECT_EQ(FormatScientific(S, 2, false, false, false, 0.0), QStringLiteral("0.00E+0"));
    EXPECT_EQ(FormatScientific(S, 2, true, false, false, 0.0), QString());
    EXPECT_EQ(FormatScientific(S, 0, false, false, true, 5.0), QStringLiteral("5E+0"));
    EXPECT_EQ(FormatScientific(S, 4, false, false, true, 1e100), QStringLiteral("1E+100"));
}

TEST(GroupThousands, PlainAndLakh)
{
    // Plain grouping puts a separator every three digits from the right; lakh does so for the last
    // three and then every two, so the styles first differ at six digits.
    const TFormatSettings S = TestEnglishSettings();
    struct Case {
        const char* Digits;
        bool Lakh;
        const char* Expected;
    } Cases[] = {
        {"1", false, "1"},
        {"123", false, "123"},
        {"1234", false, "1,234"},
        {"1234567", false, "1,234,567"},
        {"123", true, "123"},
        {"1234", true, "1,234"},
        {"12345", true, "12,345"},
        {"1234567", true, "12,34,567"},
        {"12345678", true, "1,23,45,678"},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Digits);
        EXPECT_EQ(GroupThousands(S, QString::fromLatin1(C.Digits), C.Lakh), QString::fromLatin1(C.Expected));
    }
}

TEST(FloatFormatter, OptionSettersNotifyOnlyOnChange)
{
    // Counter counts the formatter's notifications; it is declared before F and so is destroyed
    // after it.
    struct Counter : TQelBaseClass {
        int Changes = 0;
        void ObjectChanged(TQelBaseClass*) override { ++Changes; }
    } Holder;
    TQelFloatFormatter F;
    F.RegisterForNotification(&Holder);
    // Four is already the decimal count, so setting it again sends nothing.
    F.SetDecimalPlaces(4);
    EXPECT_EQ(Holder.Changes, 0);
    F.SetDecimalPlaces(2);
    EXPECT_EQ(Holder.Changes, 1);
    F.SetSciMax(1e9 * (1 + 1e-15));  // within the tolerance: no change
    EXPECT_EQ(Holder.Changes, 1);
    F.SetSciMax(-5e9);  // stored as its magnitude
    EXPECT_EQ(F.SciMax(), 5e9);
    EXPECT_EQ(Holder.Changes, 2);
    F.SetLakhFormatting(true);  // also switches grouping on
    EXPECT_TRUE(F.ShowThousands());
    F.SetShowThousands(false);  // also switches lakh off
    EXPECT_FALSE(F.LakhFormatting());
    F.Settings()->SetThousandSeparator(QLatin1Char(' '));  // follows the system: ignored
    EXPECT_EQ(F.Settings()->FormatSettings().ThousandSeparator, QLatin1Char(','));
    const int Before = Holder.Changes;
    // Once the record stops following the system, its separator setter takes effect.
    F.Settings()->SetUseRegional(false);
    F.Settings()->SetThousandSeparator(QLatin1Char(' '));
    EXPECT_EQ(F.Settings()->FormatSettings().ThousandSeparator, QLatin1Char(' '));
    EXPECT_GT(Holder.Changes, Before);  // a record change reaches the formatter's holders

    EXPECT_FALSE(F.UsingDefaults());
    // Reset restores four decimals and regional settings, which UsingDefaults then reports.
    F.Reset();
    EXPECT_TRUE(F.UsingDefaults());
    EXPECT_EQ(F.DecimalPlaces(), 4);
    EXPECT_TRUE(F.Settings()->UseRegional());
}

TEST(FloatFormatter, LocaleNameLoadsThatLocale)
{
    TQelFormatSettings S;
    // Naming a locale loads that locale's record and stops regional following; an empty name goes
    // back to the system record, whose decimal separator is a period here.
    S.SetLocaleName(QStringLiteral("de_DE"));
    EXPECT_FALSE(S.UseRegional());
    EXPECT_EQ(S.FormatSettings().DecimalSeparator, QLatin1Char(','));
    S.SetLocaleName(QString());
    EXPECT_TRUE(S.UseRegional());
    EXPECT_EQ(S.FormatSettings().DecimalSeparator, QLatin1Char('.'));
}

// --- Reading --------------------------------------------------------------------------------

TEST(TextToNumber, LenientReading)
{
    // A failed read sets the value to 0, and TextToNumber returns the same value as
    // TryTextToNumber; V starts at -99 so an untouched output would show.
    const TFormatSettings S = TestEnglishSettings();
    // Brackets, a trailing minus and a trailing percent sign still read; a repeated minus is one
    // negation; an exponent mark without digits is ignored; hex, inf, nan and values beyond the
    // double range are refused.
    struct Case {
        const char* Text;
        bool Ok;
        double Value;
    } Cases[] = {
        {"(1,234.5)", true, -1234.5},
        {"12.5-", true, -12.5},
        {"3e", true, 3},
        {"45%", true, 45},
        {"abc", false, 0},
        {"", false, 0},
        {"   ", false, 0},
        {"  7  ", true, 7},
        {"--5", true, -5},
        {"-(5)", true, -5},  // brackets and minus together are still one negation
        {"+5", true, 5},
        {".5", true, 0.5},
        {"5.", true, 5},
        {"1e3", true, 1000},
        {"1E-2", true, 0.01},
        {"1.5e+", true, 1.5},
        {"1e400", false, 0},  // outside the double range
        {"1.2.3", false, 0},
        {"1 2", false, 0},
        {"e5", false, 0},
        {"-", false, 0},
        {"%", false, 0},
        {"()", false, 0},
        {"1,234,567", true, 1234567},
        {"0x10", false, 0},
        {"inf", false, 0},
        {"nan", false, 0},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Text);
        double V = -99;
        EXPECT_EQ(TryTextToNumber(QString::fromUtf8(C.Text), S, V), C.Ok);
        EXPECT_EQ(V, C.Value);
        EXPECT_EQ(TextToNumber(QString::fromUtf8(C.Text), S), C.Value);
    }
}

TEST(TextToNumber, SeparatorsOfTheRecordAndExtendedRange)
{
    const TFormatSettings G = TestGermanSettings();
    // In the German record the comma is the decimal separator and the period groups thousands.
    EXPECT_EQ(TextToNumber(QStringLiteral("1.234,5"), G), 1234.5);
    EXPECT_EQ(TextToNumber(QStringLiteral("1,5e3"), G), 1500);
    EXPECT_EQ(TextToNumber(QStringLiteral("1.5"), G), 15);  // the period is a thousands separator here
    Extended V = 0;
    // The extended overload reads 1e400, which the double reader refuses.
    EXPECT_TRUE(TryTextToNumber(QStringLiteral("1e400"), TestEnglishSettings(), V));
    EXPECT_EQ(V, 1e400L);
    EXPECT_EQ(TextToNumberExt(QStringLiteral("0.1"), TestEnglishSettings()), 0.1L);
    TQelFloatFormatter F;
    EXPECT_EQ(F.StrToExtended(QStringLiteral("(2)")), -2.0L);
}

// Short plain numbers are read without the platform's number reader (whole digits over an exact
// power of ten); every value must still be exactly the one that reader gives.
TEST(TextToNumber, ShortNumbersGiveThePlatformReadersValue)
{
    const TFormatSettings S = TestEnglishSettings();
    // Each result is compared with std::from_chars for the same type; outputs and references start
    // at different values, so a result left unwritten cannot match by chance.
    auto Check = [&](const std::string& Text) {
        SCOPED_TRACE(Text);
        Extended X = -1, RefX = -2;
        double D = -1, RefD = -2;
        std::from_chars(Text.data(), Text.data() + Text.size(), RefX);
        std::from_chars(Text.data(), Text.data() + Text.size(), RefD);
        ASSERT_TRUE(TryTextToNumber(QString::fromStdString(Text), S, X));
        ASSERT_TRUE(TryTextToNumber(QString::fromStdString(Text), S, D));
        EXPECT_EQ(X, RefX);
        EXPECT_EQ(D, RefD);
    };
    // Halfway cases, the largest whole numbers each type holds exactly, the deepest exact power.
    for (const char* T : {"0.1", "0.3", "2.675", "4.35", "9007199254740993", "999999999999999", "9999999999999999999",
                          "18446744073709551615", "1234567890.123456789", "0.000000000000000000000000001",
                          "0.0000000000000000000000000001", "123456789012345678.9", "0.5", "0"})
        Check(T);
    // Random texts of 1 to 21 digits; three in four get a decimal point at any place, including
    // the ends, giving texts like ".123" or "123.".
    std::mt19937_64 Random(17);
    for (int i = 0; i < 20000; ++i) {
        std::string T;
        const int Digits = 1 + int(Random() % 21);
        for (int d = 0; d < Digits; ++d) T += char('0' + Random() % 10);
        if (Random() % 4 != 0) T.insert(size_t(Random() % (T.size() + 1)), 1, '.');
        Check(T);
    }
}

// A plain number ("-12.5") is read where it stands, without the lenient reader's steps. A blank
// in front makes the reader take every step: the value must be the same to the last bit and the
// sign of zero, whatever the record's separators make of the text.
TEST(TextToNumber, APlainNumberReadsAsTheLenientReaderReadsIt)
{
    // Records whose separators clash with plain-number characters: a period, a digit and a minus
    // each used for thousands.
    TFormatSettings SameSeparators = TestEnglishSettings();
    SameSeparators.ThousandSeparator = QLatin1Char('.');
    TFormatSettings DigitGroups = TestEnglishSettings();
    DigitGroups.ThousandSeparator = QLatin1Char('0');
    TFormatSettings MinusGroups = TestGermanSettings();
    MinusGroups.ThousandSeparator = QLatin1Char('-');
    const std::pair<const char*, TFormatSettings> Records[] = {{"English", TestEnglishSettings()},
                                                               {"German", TestGermanSettings()},
                                                               {"thousands as decimals", SameSeparators},
                                                               {"a digit for thousands", DigitGroups},
                                                               {"a minus for thousands", MinusGroups}};
    for (const auto& [Name, S] : Records) {
        for (const char* Text :
             {"0", "-0", "7", "-12", "12.5", "12,5", "-0.25", ".5", "5.", "-.5", "100", "1234567890123456789",
              "12345678901234567890", "0.000000000000000000000000001", "1.2.3", "-", ".", "1-", "-1-2"}) {
            SCOPED_TRACE(testing::Message() << Name << ": " << Text);
            const QString T = QString::fromLatin1(Text);
            Extended X = -7, RefX = -7;
            double D = -7, RefD = -7;
            // The leading blank sends the text through every lenient step; success, value and sign
            // must agree, failing texts included.
            EXPECT_EQ(TryTextToNumber(T, S, X), TryTextToNumber(QLatin1Char(' ') + T, S, RefX));
            EXPECT_EQ(TryTextToNumber(T, S, D), TryTextToNumber(QLatin1Char(' ') + T, S, RefD));
            EXPECT_EQ(X, RefX);
            EXPECT_EQ(D, RefD);
            EXPECT_EQ(std::signbit(X), std::signbit(RefX));  // -0 stays -0
            EXPECT_EQ(std::signbit(D), std::signbit(RefD));
        }
    }
}

TEST(TextToNumber, WrittenTextReadsBack)
{
    TQelFloatFormatter F;
    // Grouping, brackets and fifteen decimals together must still give text that reads back to the
    // exact double.
    F.SetShowThousands(true);
    F.SetBracketsForNegative(true);
    F.SetDecimalPlaces(15);
    const double Values[] = {-1234567.125, 0.5, 1e-5, 98765.4321, -3.0};
    for (double V : Values) {
        SCOPED_TRACE(V);
        EXPECT_EQ(F.StrToDouble(F.DoubleToStr(V)), V);
    }
}

// --- Composite split -------------------------------------------------------------------------

struct SplitCase {
    const char* Name;
    double Value;
    // Factors between consecutive parts, largest unit first: one factor gives two parts, three
    // give four.
    std::vector<double> Factors;
    int Decimals;
    bool Leading;
    QStringList Expected;
};

TEST(DoubleToStrings, SplitWithCarries)
{
    // Worked cases: 5.99999 ft leaves 0.99999 × 12 = 11.99988 in, which is 12.00 at two decimals
    // and carries, giving 6 and 0.00. 1.5125 h leaves 0.5125 × 60 = 30.75 min, split again into 30
    // min and 0.75 × 60 = 45 s. 2.03125 leaves exactly half an ounce, which rounds away from zero
    // to 1.
    const SplitCase Cases[] = {
        {"feet and inches", 5.5, {12}, 4, false, {"5", "6.0000"}},
        {"negative puts the sign on the first part", -5.5, {12}, 4, false, {"-5", "6.0000"}},
        {"rounding carries into the whole part", 5.99999, {12}, 2, false, {"6", "0.00"}},
        {"leading zeroes", 5.5, {12}, 4, true, {"5", "06.0000"}},
        {"carry runs all the way up", 1.999999999, {24, 60, 60}, 2, false, {"2", "0", "0", "0.00"}},
        {"hours minutes seconds", 1.5125, {60, 60}, 1, false, {"1", "30", "45.0"}},
        // 7199.5 s in hours is a double a little below 1 h 59 min 59.5 s: the seconds round as
        // 7199.5 s itself does, up.
        {"a half second rounds up", 7199.5 / 3600, {60, 60}, 0, false, {"2", "0", "0"}},
        {"a half ounce rounds up", 2.03125, {16}, 0, false, {"2", "1"}},
        {"a large count of the first unit", 1e12 + 0.25, {12}, 1, false, {"1000000000000", "3.0"}},
        {"leading zeroes on every lower part",
         1.0 + 1.0 / 24 + 2.0 / 1440,
         {24, 60, 60},
         0,
         true,
         {"1", "01", "02", "00"}},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Name);
        TQelFloatFormatter F;
        F.SetDecimalPlaces(C.Decimals);
        F.SetLeadingZeroes(C.Leading);
        QStringList Got;
        QString A, B, Cc, D;
        switch (C.Factors.size()) {
            case 1:
                F.DoubleToStrings(C.Value, C.Factors[0], A, B);
                Got = {A, B};
                break;
            case 2:
                F.DoubleToStrings(C.Value, C.Factors[0], C.Factors[1], A, B, Cc);
                Got = {A, B, Cc};
                break;
            default:
                F.DoubleToStrings(C.Value, C.Factors[0], C.Factors[1], C.Factors[2], A, B, Cc, D);
                Got = {A, B, Cc, D};
        }
        EXPECT_EQ(Got, C.Expected);
    }
}

TEST(DoubleToStrings, WithoutFormatterAndBadFactors)
{
    const double Foot[] = {12};
    EXPECT_EQ(SplitParts(5.25, Foot), (QStringList{"5", "3.0000"}));
    const double Zero[] = {0};
    // A zero factor raises EMathError from SplitParts, while the formatter's DoubleToStrings gives
    // empty texts instead; A and B start as x and y so that clearing shows.
    EXPECT_THROW(SplitParts(5.25, Zero), EMathError);
    TQelFloatFormatter F;
    QString A = QStringLiteral("x"), B = QStringLiteral("y");
    F.DoubleToStrings(5.25, 0, A, B);  // formatting never raises: empty texts
    EXPECT_TRUE(A.isEmpty() && B.isEmpty());
}

TEST(PadIntegerDigits, PadsBeforeTheSeparator)
{
    const TFormatSettings S = TestEnglishSettings();
    // Pads the whole part with zeroes up to the width, before the record's decimal separator;
    // parts already that wide are left as they are, and text without a separator is padded whole.
    EXPECT_EQ(PadIntegerDigits(S, QStringLiteral("6.25"), 2), QStringLiteral("06.25"));
    EXPECT_EQ(PadIntegerDigits(S, QStringLiteral("16.25"), 2), QStringLiteral("16.25"));
    EXPECT_EQ(PadIntegerDigits(S, QStringLiteral("7"), 3), QStringLiteral("007"));
}

}  // namespace
