/*
 * Tests the base helpers: relative floating-point comparison and its tolerance rules, checked
 * arithmetic that raises typed exceptions, the Nullable marker, global texts, and unit text tables
 * with their English fallback. The last tests cover notification lists between base objects and
 * components, and section activity and defaults. Most tests are table driven, and SCOPED_TRACE
 * names the failing row.
 */
#include "Qel.Classes.h"
#include "Qel.Globals.h"
#include "Qel.Resources.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// One comparison case: A against B with Epsilon, and the expected results. Differs is checked as
// the negation of Same rather than listed.
struct ComparisonCase {
    const char* Name;
    double A, B, Epsilon;
    bool Same, Greater, Less;
};

TEST(RelativeComparison, DoubleCases)
{
    const ComparisonCase Cases[] = {
        {"equal", 1.0, 1.0, 1e-13, true, false, false},
        {"within relative tolerance", 1.0 + 1e-14, 1.0, 1e-13, true, false, false},
        {"beyond relative tolerance", 1.0 + 1e-12, 1.0, 1e-13, false, true, false},
        {"smaller beyond tolerance", 1.0, 1.0 + 1e-12, 1e-13, false, false, true},
        {"scales with magnitude", 1e20 + 1e6, 1e20, 1e-13, true, false, false},
        {"change from zero always differs", 0.0, 1e-300, 1e-13, false, false, true},
        {"change to zero always differs", 1e-300, 0.0, 1e-13, false, true, false},
        {"both zero", 0.0, 0.0, 1e-13, true, false, false},
        {"negative epsilon uses its magnitude", 1.0 + 1e-14, 1.0, -1e-13, true, false, false},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Name);
        // The four functions are checked together on every row, so the Greater and Less results
        // must agree with Same.
        EXPECT_EQ(SameWithin(C.A, C.B, C.Epsilon), C.Same);
        EXPECT_EQ(DiffersWithin(C.A, C.B, C.Epsilon), !C.Same);
        EXPECT_EQ(GreaterWithin(C.A, C.B, C.Epsilon), C.Greater);
        EXPECT_EQ(LessWithin(C.A, C.B, C.Epsilon), C.Less);
    }
}

TEST(RelativeComparison, ToleranceRules)
{
    EXPECT_DOUBLE_EQ(ToleranceOf(2.0, 4.0, 1e-13), 2e-13);   // smaller magnitude
    EXPECT_DOUBLE_EQ(ToleranceOf(0.0, -5.0, 1e-13), 0.5);    // a tenth of the non-zero one
    EXPECT_DOUBLE_EQ(ToleranceOf(0.0, 0.0, -1e-13), 1e-13);  // |Epsilon|
    // The extended version resolves what a double cannot.
    const Extended One = 1.0L;
    // A difference of 1e-17 on 1 is below what a double can hold. Here it is still seen, and with
    // tolerance 1e-18 it counts as a difference.
    EXPECT_TRUE(DiffersWithin(One + 1e-17L, One, 1e-18L));
    EXPECT_TRUE(SameWithin(One + 1e-17L, One, QelEpsilonExt));
}

TEST(CheckedArithmetic, FaultsBecomeExceptions)
{
    // A non-zero value over zero raises EZeroDivide, but 0/0 raises EInvalidOp.
    EXPECT_THROW(CheckedDivide(1, 0), EZeroDivide);
    EXPECT_THROW(CheckedDivide(0, 0), EInvalidOp);
    EXPECT_THROW(CheckFloat(std::numeric_limits<Extended>::infinity()), EOverflow);
    EXPECT_THROW(CheckFloat(std::nanl("")), EInvalidOp);
    // 1e400 is beyond the range of a double, so narrowing it is reported as overflow.
    EXPECT_THROW(CheckDouble(1e400L), EOverflow);
    EXPECT_EQ(CheckedDivide(1, 4), 0.25L);
    // Caught through the EMathError base, so the check also proves EZeroDivide derives from it. If
    // it did not, the exception would escape and fail the test.
    try {
        CheckedDivide(1, 0);
    } catch (const EMathError& E) {
        EXPECT_EQ(E.Message(), QStringLiteral("Floating point division by zero"));
    }
}

TEST(NullableValue, MarkerRules)
{
    // A default-constructed Nullable is null, and reading its value raises.
    Nullable<int> N;
    EXPECT_TRUE(N.IsNull());
    try {
        (void)N.Value();
        FAIL() << "reading a null value must raise";
    } catch (const EQelException& E) {
        EXPECT_EQ(E.Message(), QStringLiteral("Field is Null"));
    }
    N = 5;
    EXPECT_FALSE(N.IsNull());
    // Assigning a value sets the marker to "N", and nulling it clears the marker.
    EXPECT_EQ(N.FNull, QStringLiteral("N"));
    EXPECT_EQ(N.Value(), 5);
    N.SetIsNull(true);
    EXPECT_TRUE(N.IsNull());
    EXPECT_TRUE(N.FNull.isEmpty());
    // Clearing the null flag brings back the value held before.
    N.SetIsNull(false);  // keeps the old value
    EXPECT_EQ(N.Value(), 5);
    N.FNull = QStringLiteral("n");  // only the exact marker counts
    EXPECT_TRUE(N.IsNull());
}

TEST(GlobalTexts, DefaultLanguageAndFallback)
{
    EXPECT_EQ(QelDefaultLanguage(), elEnglishInt);
    EXPECT_EQ(QelGlobalText(egtEmpty), QStringLiteral("<empty>"));
    // Swedish has no text of its own here, so the English one is returned.
    EXPECT_EQ(QelGlobalText(egtFieldIsNull, elSwedish), QStringLiteral("Field is Null"));
}

// --- Text tables ----------------------------------------------------------------------------

const TQelText Names[] = {
    {1, elEnglishInt, "Celsius"},     {1, elChineseSimplified, "摄氏度"},
    {2, elEnglishInt, "Metres"},      {2, elEnglishUS, "Meters"},
    {3, elEnglishInt, "Barleycorns"}, {4, elEnglishInt, ""},
    {4, elGerman, "Nur Deutsch"},     {5, elGerman, ""},
    {5, elEnglishInt, "Fallback"},
};
// Abbreviation 3 is empty, so its lookup yields an empty string, as GetAbbrev checks below.
const TQelText Abbrevs[] = {{1, elEnglishInt, "°C"}, {2, elEnglishInt, "m"}, {3, elEnglishInt, ""}};

TEST(TextTables, LookupFallsBackOnceToInternationalEnglish)
{
    // Names and abbreviations come from separate tables, looked up through GetName and GetAbbrev.
    const TQelUnitResources R(Names, Abbrevs);
    struct Case {
        const char* Name;
        TQelLanguage Language;
        int Index;
        QString Expected;
    } Cases[] = {
        {"no Danish entry", elDanish, 1, QStringLiteral("Celsius")},
        {"translated", elChineseSimplified, 1, QStringLiteral("摄氏度")},
        {"US spelling", elEnglishUS, 2, QStringLiteral("Meters")},
        {"international spelling", elEnglishInt, 2, QStringLiteral("Metres")},
        {"user language reads English", elUSER, 2, QStringLiteral("Metres")},
        {"Swedish reads English", elSwedish, 1, QStringLiteral("Celsius")},
        {"empty English stays empty", elEnglishInt, 4, QString()},
        {"no second fallback from US", elEnglishUS, 4, QString()},
        {"empty entry reads as missing", elGerman, 5, QStringLiteral("Fallback")},
        {"unknown index", elGerman, 999, QString()},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Name);
        EXPECT_EQ(R.GetName(C.Language, C.Index), C.Expected);
    }
    EXPECT_EQ(R.GetAbbrev(elGerman, 2), QStringLiteral("m"));
    EXPECT_EQ(R.GetAbbrev(elFrench, 3), QString());
    EXPECT_EQ(R.Units().value(QelTextKey(1, elChineseSimplified)), QStringLiteral("摄氏度"));
    EXPECT_EQ(QelTextKey(1, elRussian), 11001);
}

TEST(TextTables, StringResourcesHookMayReplaceEveryText)
{
    TQelStringResources R(Names);
    EXPECT_EQ(R.GetName(elEnglishUS, 2), QStringLiteral("Meters"));
    // The hook runs on each lookup with the table's text in Value. Changing Value replaces it, and
    // leaving it alone keeps the table text, as the English lookup after it shows.
    R.OnGetName = [](TQelBaseClass*, TQelLanguage Language, QString& Value, int Index) {
        if (Language == elUSER) Value = QStringLiteral("user %1").arg(Index);
    };
    EXPECT_EQ(R.GetName(elUSER, 2), QStringLiteral("user 2"));
    EXPECT_EQ(R.GetName(elEnglishInt, 2), QStringLiteral("Metres"));
}

// --- Notification lists -----------------------------------------------------------------------

struct Listener : TQelBaseClass {
    // Records each sender, so the test can check who notified and how often.
    QList<TQelBaseClass*> Freed, Changed;
    void ObjectFreed(TQelBaseClass* Sender) override { Freed << Sender; }
    void ObjectChanged(TQelBaseClass* Sender) override { Changed << Sender; }
};

TEST(NotificationList, RegisterOnceAndNotifyInOrder)
{
    Listener A, B;
    quintptr SourceAddress = 0;
    {
        TQelBaseClass Source;
        SourceAddress = reinterpret_cast<quintptr>(&Source);
        Source.RegisterForNotification(&A);
        // Registering the same listener twice, or null, leaves one entry per listener, in
        // registration order.
        Source.RegisterForNotification(&A);
        Source.RegisterForNotification(nullptr);
        Source.RegisterForNotification(&B);
        EXPECT_EQ(Source.NotificationList(), (QList<TQelBaseClass*>{&A, &B}));
        Source.UnregisterForNotification(&B);
        Source.UnregisterForNotification(&B);  // not listed: nothing happens
        // Only A remains registered, so only A hears the change.
        Source.NotifyChange();
        EXPECT_EQ(A.Changed.size(), 1);
        EXPECT_TRUE(B.Changed.isEmpty());
        EXPECT_EQ(Source.Version(), QStringLiteral("7.0.0 (Beta 1)"));
    }
    ASSERT_EQ(A.Freed.size(), 1);
    // Source is gone by now, so only its address is compared, as an integer, never dereferenced.
    EXPECT_EQ(reinterpret_cast<quintptr>(A.Freed[0]), SourceAddress);
    EXPECT_TRUE(B.Freed.isEmpty());
}

struct ComponentListener : TQelBaseComponent {
    int Freed = 0, Changed = 0;
    void ComponentFreed(TQelBaseComponent*) override { ++Freed; }
    void ComponentChanged(TQelBaseComponent*) override { ++Changed; }
};

TEST(NotificationList, ComponentsAreToldThroughTheirInterface)
{
    ComponentListener L;
    {
        TQelBaseComponent C;
        C.RegisterForNotification(&L);
        // The duplicate registration is ignored, so the component hears each notice once.
        C.RegisterForNotification(&L);
        C.NotifyChange();
    }
    EXPECT_EQ(L.Changed, 1);
    EXPECT_EQ(L.Freed, 1);
}

struct CountingSection : TQelBaseSection {
    int Resets = 0;
    void Reset() override { ++Resets; }
};

TEST(Sections, ActiveAndAllDefaults)
{
    CountingSection S;
    int Changes = 0;
    S.OnChange = [&](TQelBaseSection*) { ++Changes; };
    EXPECT_TRUE(S.Active());
    // Setting Active to its current value sends no change.
    S.SetActive(true);
    EXPECT_EQ(Changes, 0);
    S.SetActive(false);
    EXPECT_EQ(Changes, 1);
    EXPECT_TRUE(S.AllDefaults());
    // Clearing AllDefaults does not reset the section; setting it true calls Reset.
    S.SetAllDefaults(false);
    EXPECT_EQ(S.Resets, 0);
    S.SetAllDefaults(true);
    EXPECT_EQ(S.Resets, 1);
}

}  // namespace
