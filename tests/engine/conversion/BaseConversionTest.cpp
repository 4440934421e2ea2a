// The base conversion class and the per-measurement pattern, proved on a small measurement that
// exists only here.

#include "Qel.Conversion.h"
#include "TestLocale.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Unit order is the row order of TestLengthUnits. The half-scale and offset units exercise a scale
// that divides and a formula that adds.
enum TTestLength { etlMetres, etlKilometres, etlFeet, etlInches, etlMils, etlHalfScale, etlOffset };
// The single composite unit pairs feet with inches. It takes the index after the seven base units.
enum TTestCompositeLength { etcFeetInches };

// Each row holds a unit, its formula into the base unit (metres) and its formula back. For
// example, 2 km gives 2 x 1000 = 2000 m, and offset 0 gives 0 + 10 = 10 m.
const TQelUnitRow<TTestLength> TestLengthUnits[] = {
    {etlMetres, [](Extended v) { return v; }, [](Extended m) { return m; }},
    {etlKilometres, [](Extended v) { return v * 1000; }, [](Extended m) { return m / 1000; }},
    {etlFeet, [](Extended v) { return v * 0.3048L; }, [](Extended m) { return m / 0.3048L; }},
    {etlInches, [](Extended v) { return v * 0.0254L; }, [](Extended m) { return m / 0.0254L; }},
    {etlMils, [](Extended v) { return v * 0.0254L * 0.001L; }, [](Extended m) { return m * 1000 / 0.0254L; }},
    {etlHalfScale, [](Extended v) { return v / 2; }, [](Extended m) { return m * 2; }},
    {etlOffset, [](Extended v) { return v + 10; }, [](Extended m) { return m - 10; }},
};

// Only metres has US English and German names. Other units fall back to the international English
// entry, so feet reads "Feet" even in German.
const TQelText TestLengthNames[] = {
    {etlMetres, elEnglishInt, "Metres"},
    {etlMetres, elEnglishUS, "Meters"},
    {etlMetres, elGerman, "Meter"},
    {etlKilometres, elEnglishInt, "Kilometres"},
    {etlFeet, elEnglishInt, "Feet"},
    {etlInches, elEnglishInt, "Inches"},
    {etlMils, elEnglishInt, "Mils"},
    {etlHalfScale, elEnglishInt, "Half metres"},
    {etlOffset, elEnglishInt, "Offset metres"},
};
// The mils abbreviation is empty on purpose; AbbrevList can substitute the unit name for it.
const TQelText TestLengthAbbrevs[] = {
    {etlMetres, elEnglishInt, "m"},  {etlKilometres, elEnglishInt, "km"}, {etlFeet, elEnglishInt, "ft"},
    {etlInches, elEnglishInt, "in"}, {etlMils, elEnglishInt, ""},         {etlHalfScale, elEnglishInt, "hm"},
    {etlOffset, elEnglishInt, "om"},
};

// Seven base units plus one composite give eight units in all, which is the GetNoUnits of 8
// checked below.
class TTestLengthConversion : public TQelMeasurementConversion<TTestLength, TTestCompositeLength> {
public:
    // The resources are handed over as a unique_ptr, together with the unit rows and one composite
    // made of feet then inches.
    TTestLengthConversion()
        : TQelMeasurementConversion(std::make_unique<TQelUnitResources>(TestLengthNames, TestLengthAbbrevs),
                                    TestLengthUnits, {{etlFeet, etlInches}})
    {
    }
    // Typed wrappers over the base class's Set and Get, in units of this measurement.
    void SetTestLength(double Value, TTestLength Type) { Set(Value, Type); }
    double GetTestLength(TTestLength Type) const { return Get(Type); }
};

TEST(BaseConversion, ChangeDetectionKeepsValuesWithinTheTolerance)
{
    TTestLengthConversion C;
    int Events = 0;
    C.OnChange = [&](TQelBaseClass*) { ++Events; };
    // Moving from the initial value to 1 + 1e-14 raises one event. Setting 1.0 afterwards falls
    // within the tolerance, so there is no event and the held value stays 1 + 1e-14.
    C.SetValue(1.0 + 1e-14);
    ASSERT_EQ(Events, 1);
    C.SetValue(1.0);
    EXPECT_EQ(Events, 1);
    EXPECT_EQ(C.GetValue(), 1.0 + 1e-14);

    // The tolerance is not purely relative: going from 1e-300 to 0 still counts as a change and
    // stores 0.
    C.SetValue(1e-300);
    Events = 0;
    C.SetValue(0);
    EXPECT_EQ(Events, 1);
    EXPECT_EQ(C.GetValue(), 0.0);
}

TEST(BaseConversion, SetRaisesChangeTwiceForARealChangeAndIgnoresOtherIndices)
{
    TTestLengthConversion C;
    int Events = 0;
    C.OnChange = [&](TQelBaseClass*) { ++Events; };
    // 2 km is held as 2000 m in the base unit, and a real change raises OnChange twice.
    C.SetTestLength(2, etlKilometres);
    EXPECT_EQ(C.GetValue(), 2000.0);
    EXPECT_EQ(Events, 2);
    Events = 0;
    // Setting the same value again raises no event.
    C.SetTestLength(2, etlKilometres);
    EXPECT_EQ(Events, 0);
    // SetIn ignores every index that is not a base unit: the composite, one past the end and a
    // negative index. GetIn on such an index returns the held base value.
    C.SetIn(5, C.IndexOf(etcFeetInches));  // a composite index is not a base unit
    C.SetIn(5, 999);
    C.SetIn(5, -1);
    EXPECT_EQ(C.GetValue(), 2000.0);
    EXPECT_EQ(C.GetIn(C.IndexOf(etcFeetInches)), 2000.0);
    EXPECT_EQ(C.GetIn(-7), 2000.0);
    EXPECT_EQ(C.GetTestLength(etlKilometres), 2.0);
}

TEST(BaseConversion, ConvertUsesExtendedFormulasAndKeepsTheValue)
{
    TTestLengthConversion C;
    C.SetValue(42);
    // 1 / 0.3048 is worked in extended precision and then returned as a double, which makes the
    // exact comparison possible.
    EXPECT_EQ(C.Convert(1, etlMetres, etlFeet), 3.2808398950131235);
    // 1 in = 0.0254 m, and 0.0254 x 1000 / 0.0254 = 1000 mils.
    EXPECT_EQ(C.Convert(1, etlInches, etlMils), 1000.0);
    // Offset 0 becomes 0 + 10 = 10 m, and 10 m in half scale is 10 x 2 = 20.
    EXPECT_EQ(C.Convert(0, etlOffset, etlHalfScale), 20.0);
    // Convert leaves the held value as it was before the call.
    EXPECT_EQ(C.GetValue(), 42.0);
}

TEST(BaseConversion, ConvertRestoresTheValueWhenAHandlerThrows)
{
    TTestLengthConversion C;
    C.SetValue(7);
    bool Armed = true;
    C.OnChange = [&](TQelBaseClass*) {
        if (Armed) throw std::runtime_error("handler failed");
    };
    // The handler throws during Convert. The exception propagates, yet the held value is back at 7
    // afterwards.
    EXPECT_THROW(C.Convert(3, etlKilometres, etlMetres), std::runtime_error);
    // Disarmed so that no later change throws from the handler.
    Armed = false;
    EXPECT_EQ(C.GetValue(), 7.0);
}

TEST(BaseConversion, HiddenUnitsAndTheirStatusText)
{
    TTestLengthConversion C;
    // The status text has one character per unit, with '1' marking a hidden unit.
    ASSERT_EQ(C.GetNoUnits(), 8);
    EXPECT_EQ(C.GetHiddenStatusAsStr(), QStringLiteral("00000000"));

    // "x1" and "1 1" show that every character other than '1' reads as visible.
    struct Case {
        const char* Status;
        const char* Expected;
    } Cases[] = {
        {"0101", "01010000"}, {"x1", "01000000"},
        {"", "00000000"},     {"111111111111", "11111111"},  // characters past the unit count are ignored
        {"1 1", "10100000"},
    };
    for (const auto& K : Cases) {
        SCOPED_TRACE(K.Status);
        C.SetHiddenStatusAsStr(QString::fromLatin1(K.Status));
        EXPECT_EQ(C.GetHiddenStatusAsStr(), QString::fromLatin1(K.Expected));
        // The hidden count equals the number of '1' characters in the status text.
        EXPECT_EQ(C.GetNoHiddenUnits(), QString::fromLatin1(K.Expected).count(QLatin1Char('1')));
    }
    // An empty status text makes every unit visible again.
    C.SetHiddenStatusAsStr(QString());
    // Out-of-range indices are ignored both when hiding and when reading.
    C.SetHidden(8, true);
    C.SetHidden(-1, true);
    EXPECT_FALSE(C.GetHidden(8));
    EXPECT_FALSE(C.GetHidden(-1));
    EXPECT_EQ(C.GetNoHiddenUnits(), 0);
}

TEST(BaseConversion, UnitAndAbbreviationLists)
{
    TTestLengthConversion C;
    // Hides feet, index 2. The visible list skips it yet keeps the feet/inches composite at index
    // 7, whose name joins its parts with " / ".
    C.SetHidden(2, true);
    const TQelUnitList Visible = C.UnitList(false);
    const TQelUnitList Expected = {{"Metres", 0},      {"Kilometres", 1},    {"Inches", 3},       {"Mils", 4},
                                   {"Half metres", 5}, {"Offset metres", 6}, {"Feet / Inches", 7}};
    EXPECT_EQ(Visible, Expected);
    EXPECT_EQ(C.UnitList(true).size(), 8);

    // The first flag includes hidden units (seven entries without them). The second flag
    // substitutes the unit name for an empty abbreviation.
    const TQelUnitList Abbrevs = C.AbbrevList(true, true);
    EXPECT_EQ(Abbrevs[4], (TQelListItem{"Mils", 4}));  // empty abbreviation: the name
    EXPECT_EQ(Abbrevs[7], (TQelListItem{"ft / in", 7}));
    EXPECT_EQ(C.AbbrevList(true, false)[4], (TQelListItem{"", 4}));
    EXPECT_EQ(C.AbbrevList(false, false).size(), 7);
}

TEST(BaseConversion, LanguageAndNameEvents)
{
    TTestLengthConversion C;
    EXPECT_EQ(C.GetLanguage(), elEnglishInt);
    QList<TQelLanguage> Seen;
    C.OnLanguageChange = [&](TQelBaseClass*, TQelLanguage& L) {
        Seen << L;
        if (L == elFrench) L = elGerman;  // a handler may substitute a language
    };
    // US English selects the "Meters" entry.
    C.SetLanguage(elEnglishUS);
    EXPECT_EQ(C.GetUnit(etlMetres), QStringLiteral("Meters"));
    // Setting the current language again raises no event, so only two languages are seen.
    C.SetLanguage(elEnglishUS);
    // The handler receives the language by reference and swaps French for German. GetLanguage then
    // reports the substitute.
    C.SetLanguage(elFrench);
    EXPECT_EQ(Seen, (QList<TQelLanguage>{elEnglishUS, elFrench}));
    EXPECT_EQ(C.GetLanguage(), elGerman);
    EXPECT_EQ(C.GetUnit(etlMetres), QStringLiteral("Meter"));
    EXPECT_EQ(C.GetUnit(etlFeet), QStringLiteral("Feet"));  // no German entry

    QList<TTestLength> Asked;
    // The handler gets the resolved name by reference and may replace it: inches becomes "Zoll".
    C.OnGetUnitName = [&](TQelBaseClass*, TTestLength Type, QString& Name) {
        Asked << Type;
        if (Type == etlInches) Name = QStringLiteral("Zoll");
    };
    C.OnGetAbbrev = [&](TQelBaseClass*, TTestLength, QString& A) { A = A.toUpper(); };
    // The events are raised for each part of a composite, not for the composite.
    EXPECT_EQ(C.GetUnit(etcFeetInches), QStringLiteral("Feet / Zoll"));
    EXPECT_EQ(Asked, (QList<TTestLength>{etlFeet, etlInches}));
    EXPECT_EQ(C.GetAbbrev(etcFeetInches), QStringLiteral("FT / IN"));
}

TEST(BaseConversion, FormatterLinkIsDroppedWhenTheFormatterGoes)
{
    TTestLengthConversion C;
    {
        TQelFloatFormatter F;
        C.SetFormatter(&F);
        // Setting the same formatter twice still leaves this conversion listed only once.
        C.SetFormatter(&F);  // unregisters and registers again: still listed once
        EXPECT_EQ(F.NotificationList().count(&C), 1);
        EXPECT_EQ(C.Formatter(), &F);
    }
    // Destroying the formatter resets the conversion's link to null.
    EXPECT_EQ(C.Formatter(), nullptr);

    TQelFloatFormatter F2;
    {
        // The reverse order: a conversion destroyed first unregisters from the formatter.
        TTestLengthConversion Short;
        Short.SetFormatter(&F2);
        EXPECT_EQ(F2.NotificationList().size(), 1);
    }
    EXPECT_TRUE(F2.NotificationList().isEmpty());  // a destroyed holder unregisters
}

// --- Composite text helpers ---------------------------------------------------------------------

struct ReadCase {
    const char* Name;
    const char* Text;
    // 1-based positions of the first and second markers in Text, with 0 for a marker that is
    // absent.
    int P1, P2;
    double First, Second;
};

TEST(CompositeText, ReadTwoParts)
{
    // With no markers a blank separates the parts, with only the first marker the second part is
    // read after it, and unreadable parts come out as 0.
    const ReadCase Cases[] = {
        {"both markers", "5'6\"", 2, 4, 5, 6},
        {"second read after the first marker", "5'6", 2, 0, 5, 6},
        {"only the second marker", "6\"", 0, 2, 0, 6},
        {"blank separated", "5 6", 0, 0, 5, 6},
        {"one number", "5", 0, 0, 5, 0},
        {"fractions and signs", "-5.5'2.25\"", 5, 10, -5.5, 2.25},
        {"exponent", "1e1'", 4, 0, 10, 0},
        {"marker at the start", "'6", 1, 0, 0, 6},
        {"unreadable parts are zero", "x y", 0, 0, 0, 0},
        {"empty", "", 0, 0, 0, 0},
    };
    TTestLengthConversion C;
    for (const auto& K : Cases) {
        SCOPED_TRACE(K.Name);
        // Preset to -1 so each case proves that both parts are written, including for the empty
        // text.
        double A = -1, B = -1;
        C.ReadTwoParts(QString::fromUtf8(K.Text), K.P1, K.P2, A, B);
        EXPECT_EQ(A, K.First);
        EXPECT_EQ(B, K.Second);
    }
}

TEST(CompositeText, ReadThreeAndFourParts)
{
    TTestLengthConversion C;
    double A, B, Cc, D;
    // The markers h, m and s stand at 1-based positions 2, 4 and 6.
    C.ReadThreeParts(QStringLiteral("1h2m3s"), 2, 4, 6, A, B, Cc);
    EXPECT_EQ((std::vector<double>{A, B, Cc}), (std::vector<double>{1, 2, 3}));
    C.ReadThreeParts(QStringLiteral("1 2 3"), 0, 0, 0, A, B, Cc);
    EXPECT_EQ((std::vector<double>{A, B, Cc}), (std::vector<double>{1, 2, 3}));
    C.ReadThreeParts(QStringLiteral("1 2"), 0, 0, 0, A, B, Cc);
    EXPECT_EQ((std::vector<double>{A, B, Cc}), (std::vector<double>{1, 2, 0}));
    // Only the first marker is given, so the last part is read after it and the middle part stays
    // 0.
    C.ReadThreeParts(QStringLiteral("1h30"), 2, 0, 0, A, B, Cc);  // the last part from after the first marker
    EXPECT_EQ((std::vector<double>{A, B, Cc}), (std::vector<double>{1, 0, 30}));

    C.ReadFourParts(QStringLiteral("1d2h3m4s"), 2, 4, 6, 8, A, B, Cc, D);
    EXPECT_EQ((std::vector<double>{A, B, Cc, D}), (std::vector<double>{1, 2, 3, 4}));
    C.ReadFourParts(QStringLiteral("1 2 3 4"), 0, 0, 0, 0, A, B, Cc, D);
    EXPECT_EQ((std::vector<double>{A, B, Cc, D}), (std::vector<double>{1, 2, 3, 4}));
    C.ReadFourParts(QStringLiteral("1 2"), 0, 0, 0, 0, A, B, Cc, D);
    EXPECT_EQ((std::vector<double>{A, B, Cc, D}), (std::vector<double>{1, 2, 0, 0}));
}

// NumberBefore returns the number that ends just before the 1-based position. It returns an empty
// string when the character before that position is not part of a number, or when there is nothing
// before it.
TEST(CompositeText, NumberBeforeUsesTheFormattersSeparator)
{
    TTestLengthConversion C;
    EXPECT_EQ(C.NumberBefore(QStringLiteral("ab12.5'"), 7), QStringLiteral("12.5"));
    EXPECT_EQ(C.NumberBefore(QStringLiteral("5'"), 1), QString());
    EXPECT_EQ(C.NumberBefore(QStringLiteral("'"), 2), QString());
    EXPECT_EQ(C.NumberBefore(QStringLiteral("x'"), 2), QString());
    TQelFloatFormatter F;
    F.Settings()->SetFormatSettings(TestGermanSettings());
    // A formatter with German settings makes the comma the decimal separator, both here and in
    // ReadTwoParts.
    C.SetFormatter(&F);
    EXPECT_EQ(C.NumberBefore(QStringLiteral("12,5'"), 5), QStringLiteral("12,5"));
    double A, B;
    // The markers stand at 1-based positions 4 and 8.
    C.ReadTwoParts(QStringLiteral("5,5'2,5\""), 4, 8, A, B);
    EXPECT_EQ(A, 5.5);
    EXPECT_EQ(B, 2.5);
}

TEST(CompositeText, CarryKeepsOnlyTheLastFraction)
{
    double Major = 5, Minor = 18;
    // 18 in = 1 x 12 + 6, so 5 ft 18 in becomes 6 ft 6 in.
    TQelBaseConversion::CarryTwoParts(Major, Minor, 12);
    EXPECT_EQ(Major, 6);
    EXPECT_EQ(Minor, 6);
    Major = -5, Minor = 6;
    // The total is kept: -5 x 12 + 6 = -54 in, which comes out as -4 ft and -6 in, both with the
    // same sign.
    TQelBaseConversion::CarryTwoParts(Major, Minor, 12);
    EXPECT_EQ(Major, -4);
    EXPECT_EQ(Minor, -6);

    double A = 1, B = 90, Cc = 90;  // 1 h 90 min 90 s
    // 1 h 90 min 90 s is 9090 s, which is 2 h 31 min 30 s.
    TQelBaseConversion::CarryThreeParts(A, B, Cc, 60, 60);
    EXPECT_EQ(A, 2);
    EXPECT_EQ(B, 31);
    EXPECT_NEAR(Cc, 30, 1e-9);

    double D = 90;
    A = 0, B = 36, Cc = 0;  // 36 hours and 90 seconds
    // 36 h is 1 day 12 h, and 90 s is 1 min 30 s.
    TQelBaseConversion::CarryFourParts(A, B, Cc, D, 24, 60, 60);
    EXPECT_EQ(A, 1);
    EXPECT_EQ(B, 12);
    EXPECT_EQ(Cc, 1);
    EXPECT_NEAR(D, 30, 1e-9);

    // Parts that do not come out whole still add up to the same quantity.
    A = 0, B = 25, Cc = 0, D = 0;
    // 25 h is 90000 s. The check compares only that total.
    TQelBaseConversion::CarryFourParts(A, B, Cc, D, 24, 60, 60);
    EXPECT_NEAR(A * 86400 + B * 3600 + Cc * 60 + D, 25 * 3600, 1e-9);
}

}  // namespace
