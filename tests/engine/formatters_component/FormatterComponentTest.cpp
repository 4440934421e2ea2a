// The formatter component: section defaults, change events and notifications, the shared locale
// record, and integer text.

#include "Qel.Formatters.Components.h"
#include "TestLocale.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

// A component that counts the notifications it receives.
class Listener : public TQelBaseComponent {
public:
    // Each ComponentChanged call adds one to Changed, so the tests can count how many times the
    // formatter notified this listener.
    void ComponentChanged(TQelBaseComponent*) override { ++Changed; }
    // Counts the notices a registered component gets when the formatter is destroyed; only
    // DestructionTellsRegisteredComponents reads it.
    void ComponentFreed(TQelBaseComponent*) override { ++Freed; }
    int Changed = 0;
    int Freed = 0;
};

class FormatterComponent : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The system record is set before the formatter is built, so a formatter that follows the
        // system picks up the English test record, with ',' grouping and '.' decimals.
        SetQelSystemFormatSettings(TestEnglishSettings());
        F = std::make_unique<TQelFormatter>();
        // Registered so that every notification the formatter sends shows up in L.Changed.
        F->RegisterForNotification(&L);
        // Log returns a handler that appends its label to Events, so the order in which the
        // section events and OnChange fire can be compared as a list of names. Name is a string
        // literal, so the captured pointer stays valid.
        auto Log = [this](const char* Name) { return [this, Name](TQelFormatter*) { Events.push_back(Name); }; };
        F->OnFormatSettingsChange = Log("format");
        F->OnNullSettingsChange = Log("null");
        F->OnIntegerSettingsChange = Log("integer");
        F->OnFloatSettingsChange = Log("float");
        F->OnCurrencySettingsChange = Log("currency");
        F->OnPercentSettingsChange = Log("percent");
        F->OnDateSettingsChange = Log("date");
        F->OnChange = Log("change");
    }
    void TearDown() override
    {
        // The null check is needed because DestructionTellsRegisteredComponents has already
        // destroyed the formatter.
        if (F) F->UnregisterForNotification(&L);
    }

    Listener L;
    std::unique_ptr<TQelFormatter> F;
    std::vector<std::string> Events;
};

TEST_F(FormatterComponent, FreshComponentHasTheDocumentedDefaults)
{
    EXPECT_EQ(F->FloatSettings().DecimalPlaces(), 4);
    EXPECT_EQ(F->FloatSettings().SciMax(), 1e9);
    EXPECT_EQ(F->FloatSettings().SciMin(), 1e-7);
    EXPECT_FALSE(F->FloatSettings().SciRange());
    EXPECT_TRUE(F->FormatSettings().UseRegional());
    EXPECT_TRUE(F->FormatSettings().LocaleName().isEmpty());
    EXPECT_EQ(F->NullSettings().NullStr(), QStringLiteral("<empty>"));
    EXPECT_FALSE(F->NullSettings().BlankWhenNull());
    EXPECT_TRUE(F->CurrencySettings().ShowCurrencySymbol());
    EXPECT_TRUE(F->PercentSettings().ShowPercentSymbol());
    EXPECT_EQ(F->PercentSettings().DecimalPlaces(), 2);
    EXPECT_FALSE(F->IntegerSettings().ShowThousands());
    EXPECT_FALSE(F->FloatSettings().SciMaxStored());
    EXPECT_FALSE(F->FloatSettings().SciMinStored());
    EXPECT_FALSE(F->NullSettings().NullStrStored());
    EXPECT_FALSE(F->FormatSettings().SettingsStored());
    // With the defaults of 4 decimal places and no grouping, 1234.5 becomes "1234.5000".
    EXPECT_EQ(F->DoubleToStr(1234.5), QStringLiteral("1234.5000"));
}

TEST_F(FormatterComponent, SectionChangeRaisesItsEventThenOnChangeAndNotifiesOnce)
{
    // One option change raises its section's event first and OnChange second, and notifies the
    // listener once.
    F->FloatSettings().SetDecimalPlaces(2);
    EXPECT_EQ(Events, (std::vector<std::string>{"float", "change"}));
    EXPECT_EQ(L.Changed, 1);
    // With 2 places, 1.5 is written as "1.50".
    EXPECT_EQ(F->DoubleToStr(1.5), QStringLiteral("1.50"));

    // The same value again: nothing.
    F->FloatSettings().SetDecimalPlaces(2);
    // Setting the value it already holds raises nothing: the list still has its two earlier
    // entries.
    EXPECT_EQ(Events.size(), 2u);
    EXPECT_EQ(L.Changed, 1);

    // Each row pairs a change in one section with the label that section's event should log before
    // "change".
    struct Case {
        std::function<void(TQelFormatter&)> Change;
        const char* Event;
    } Cases[] = {
        {[](TQelFormatter& C) { C.NullSettings().SetBlankWhenNull(true); }, "null"},
        {[](TQelFormatter& C) { C.IntegerSettings().SetShowPlusSign(true); }, "integer"},
        {[](TQelFormatter& C) { C.CurrencySettings().SetShowCurrencySymbol(false); }, "currency"},
        {[](TQelFormatter& C) { C.PercentSettings().SetDecimalPlaces(3); }, "percent"},
        {[](TQelFormatter& C) { C.DateSettings().SetDisplayFormat(QStringLiteral("yyyy")); }, "date"},
    };
    for (const Case& C : Cases) {
        // Events is cleared for each row so that each row sees only its own pair, while L.Changed
        // keeps adding up.
        Events.clear();
        C.Change(*F);
        EXPECT_EQ(Events, (std::vector<std::string>{C.Event, "change"}));
    }
    // The float change counts 1 and the five rows add 5, giving 6.
    EXPECT_EQ(L.Changed, 6);
}

TEST_F(FormatterComponent, InactiveSectionAndUpdateAndLoadingPassNothingOn)
{
    F->FloatSettings().SetActive(false);
    // Turning Active off counts as a change of the section, so the log and the count are reset
    // before the change under test.
    Events.clear();  // switching Active itself is a change of the section
    L.Changed = 0;
    // While the section is inactive, changing it raises no event.
    F->FloatSettings().SetDecimalPlaces(6);
    EXPECT_TRUE(Events.empty());
    EXPECT_EQ(F->DoubleToStr(1.0), QStringLiteral("1.000000"));  // the option itself is taken
    F->FloatSettings().SetActive(true);
    Events.clear();
    L.Changed = 0;

    // Changes made while InUpdate is true raise no events and send no notification, and setting
    // InUpdate back to false does not send the held change either.
    F->SetInUpdate(true);
    F->IntegerSettings().SetShowThousands(true);
    F->SetInUpdate(false);
    EXPECT_TRUE(Events.empty());
    EXPECT_EQ(L.Changed, 0);

    // Between BeginLoading and Loaded no events fire, and Loaded raises none itself. The listener
    // is notified exactly once, although two options changed.
    F->BeginLoading();
    F->NullSettings().SetNullStr(QStringLiteral("-"));
    F->FloatSettings().SetSciRange(true);
    EXPECT_TRUE(Events.empty());
    F->Loaded();
    EXPECT_TRUE(Events.empty());
    EXPECT_EQ(L.Changed, 1);  // once after loading
}

TEST_F(FormatterComponent, RecordFieldsCanBeSetOnlyWhenNotFollowingTheSystem)
{
    // While UseRegional is true, a record field cannot be set: the separator stays the English ','
    // and nothing is raised or sent.
    F->FormatSettings().SetThousandSeparator(QLatin1Char('\''));
    EXPECT_EQ(F->FormatSettings().ThousandSeparator(), QLatin1Char(','));
    EXPECT_TRUE(Events.empty());
    EXPECT_EQ(L.Changed, 0);

    F->FormatSettings().SetUseRegional(false);
    // Switching UseRegional off is itself a change, so its events and notification are cleared
    // before the field change is checked.
    Events.clear();
    L.Changed = 0;
    F->FormatSettings().SetThousandSeparator(QLatin1Char('\''));
    EXPECT_EQ(Events, (std::vector<std::string>{"format", "change"}));
    EXPECT_EQ(L.Changed, 1);
    // Once a record field has been set, the record is marked as stored.
    EXPECT_TRUE(F->FormatSettings().SettingsStored());

    // Every data formatter now formats with the component's record, and holds it itself.
    F->FloatSettings().SetShowThousands(true);
    F->IntegerSettings().SetShowThousands(true);
    // With ''' as the separator and 4 places, 1234567.5 becomes "1'234'567.5000".
    EXPECT_EQ(F->DoubleToStr(1234567.5), QStringLiteral("1'234'567.5000"));
    EXPECT_EQ(F->IntToStr(1234567), QStringLiteral("1'234'567"));
    // StrToInt strips the component's separator, so "1'234" reads as 1234.
    EXPECT_EQ(F->StrToInt(QStringLiteral("1'234")), 1234);
    EXPECT_FALSE(F->GetFloatFormatter()->Settings()->UseRegional());
    // The sub-formatters hold their own copy of the record: the percent formatter's record has the
    // apostrophe too.
    EXPECT_EQ(F->GetPercentFormatter()->Settings()->FormatSettings().ThousandSeparator, QLatin1Char('\''));
    TFormatSettings Copy;
    // GetFormatSettingsRecord fills a caller-owned record with the component's current fields.
    F->GetFormatSettingsRecord(Copy);
    EXPECT_EQ(Copy.ThousandSeparator, QLatin1Char('\''));
}

TEST_F(FormatterComponent, WholeRecordAndLocaleNameStopFollowingTheSystem)
{
    // Assigning a whole record turns UseRegional off by itself and raises "format" then "change".
    F->FormatSettings().SetSettings(TestGermanSettings());
    EXPECT_FALSE(F->FormatSettings().UseRegional());
    EXPECT_EQ(Events, (std::vector<std::string>{"format", "change"}));
    F->FloatSettings().SetShowThousands(true);
    // The German record groups with '.' and uses ',' for decimals, so 1234.5 becomes "1.234,5000",
    // and StrToExtended reads that form back.
    EXPECT_EQ(F->DoubleToStr(1234.5), QStringLiteral("1.234,5000"));
    EXPECT_EQ(F->StrToExtended(QStringLiteral("1.234,5")), 1234.5L);

    // Back to the system's record.
    Events.clear();
    F->FormatSettings().SetUseRegional(true);
    EXPECT_EQ(Events, (std::vector<std::string>{"format", "change"}));
    // Following the system again brings back the English record: "1,234.5000".
    EXPECT_EQ(F->DoubleToStr(1234.5), QStringLiteral("1,234.5000"));

    // Setting a locale name also stops the component following the system, and the fields come
    // from that locale.
    F->FormatSettings().SetLocaleName(QStringLiteral("de_DE"));
    EXPECT_FALSE(F->FormatSettings().UseRegional());
    EXPECT_EQ(F->FormatSettings().DecimalSeparator(), QLatin1Char(','));
}

TEST_F(FormatterComponent, CurrencyFormatsReadUnknownValuesAsTheUnknownMember)
{
    // UseRegional is switched off first, because record fields cannot be set while it is on.
    F->FormatSettings().SetUseRegional(false);
    F->FormatSettings().SetCurrencyFormat(3);
    EXPECT_EQ(F->FormatSettings().CurrencyFormat(), 3);
    F->FormatSettings().SetCurrencyFormat(9);
    // 3 reads back unchanged, while 9 reads back as 4, the member for unknown formats. The
    // negative format works the same way: 15 stays 15 and 40 reads back as 16.
    EXPECT_EQ(F->FormatSettings().CurrencyFormat(), 4);
    F->FormatSettings().SetNegCurrencyFormat(15);
    EXPECT_EQ(F->FormatSettings().NegCurrencyFormat(), 15);
    F->FormatSettings().SetNegCurrencyFormat(40);
    EXPECT_EQ(F->FormatSettings().NegCurrencyFormat(), 16);
}

TEST_F(FormatterComponent, OptionHoldersAndTheirStoredRules)
{
    EXPECT_EQ(F->GetNullFormatter()->GetNullStr(), QStringLiteral("<empty>"));
    F->NullSettings().SetBlankWhenNull(true);
    // BlankWhenNull changes what the null formatter returns, but the NullStr option keeps its
    // text.
    EXPECT_EQ(F->GetNullFormatter()->GetNullStr(), QString());
    EXPECT_EQ(F->NullSettings().NullStr(), QStringLiteral("<empty>"));
    F->NullSettings().SetNullStr(QStringLiteral("n/a"));
    EXPECT_TRUE(F->NullSettings().NullStrStored());

    // The difference here is 1e-14 of the value, which counts as equal to the default 1e9, so the
    // option is not marked stored.
    F->FloatSettings().SetSciMax(1e9 * (1 + 1e-14));  // within the tolerance: not a change
    EXPECT_FALSE(F->FloatSettings().SciMaxStored());
    F->FloatSettings().SetSciMax(2e9);
    // Only the magnitude is kept, so -1e-5 is stored as 1e-5.
    F->FloatSettings().SetSciMin(-1e-5);  // magnitudes only
    EXPECT_TRUE(F->FloatSettings().SciMaxStored());
    EXPECT_EQ(F->FloatSettings().SciMin(), 1e-5);

    F->PercentSettings().SetDecimalPlaces(5);
    F->PercentSettings().SetShowPercentSymbol(false);
    Events.clear();
    // Restoring the defaults resets both changed options but raises a single "percent" event and a
    // single "change".
    F->PercentSettings().SetAllDefaults(true);
    EXPECT_EQ(F->PercentSettings().DecimalPlaces(), 2);
    EXPECT_TRUE(F->PercentSettings().ShowPercentSymbol());
    EXPECT_EQ(Events, (std::vector<std::string>{"percent", "change"}));
}

TEST_F(FormatterComponent, DestructionTellsRegisteredComponents)
{
    // Destroying the formatter calls ComponentFreed once on each registered component.
    F.reset();
    EXPECT_EQ(L.Freed, 1);
}

// --- Integer text -------------------------------------------------------------------------------

struct IntCase {
    const char* Name;
    int Value;
    // These flags map in order to SetShowThousands, SetLakhFormatting, SetShowPlusSign and
    // SetBlankWhenZero.
    bool Thousands, Lakh, Plus, BlankZero;
    const char* Text;
};

TEST(IntegerText, IntToStrFollowsTheOptions)
{
    SetQelSystemFormatSettings(TestEnglishSettings());
    const IntCase Cases[] = {
        {"plain", 1234567, false, false, false, false, "1234567"},
        {"plain negative", -1234567, false, false, false, false, "-1234567"},
        {"plus sign", 5, false, false, true, false, "+5"},
        {"plus sign, negative", -5, false, false, true, false, "-5"},
        {"plus sign, zero", 0, false, false, true, false, "0"},
        {"blank zero", 0, false, false, false, true, ""},
        {"blank zero, grouped", 0, true, false, false, true, ""},
        {"grouped", 1234567, true, false, false, false, "1,234,567"},
        {"grouped negative", -1234567, true, false, false, false, "-1,234,567"},
        {"lakh", 1234567, true, true, false, false, "12,34,567"},
        {"lakh with plus", 1234567, true, true, true, false, "+12,34,567"},
        {"grouped smallest", INT_MIN, true, false, false, false, "-2,147,483,648"},
        {"grouped short", 999, true, false, true, false, "+999"},
    };
    for (const IntCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        // A fresh formatter for each row, so that no option carries over from the previous row.
        TQelIntegerFormatter F;
        F.SetShowThousands(C.Thousands);
        F.SetLakhFormatting(C.Lakh);
        F.SetShowPlusSign(C.Plus);
        F.SetBlankWhenZero(C.BlankZero);
        // Worked cases: lakh grouping puts three digits last and then pairs, so 1234567 becomes
        // "12,34,567". A plus sign is added only to positive values, never to 0 or negatives.
        // Blank-zero wins over grouping, and INT_MIN keeps all its digits: "-2,147,483,648".
        EXPECT_EQ(F.IntToStr(C.Value), QString::fromUtf8(C.Text));
    }
}

TEST(IntegerText, StrToIntClampsAndReadsNonNumbersAsZero)
{
    SetQelSystemFormatSettings(TestEnglishSettings());
    const struct {
        const char* Text;
        int Value;
    } Cases[] = {
        {"1234", 1234},
        {" 1,234 ", 1234},
        {"+42", 42},
        {"-17", -17},
        {"", 0},
        {"  ", 0},
        {"3,000,000,000", INT_MAX},
        {"-3,000,000,000", INT_MIN},
        {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN},
        {"123456789012345678901234567890", INT_MAX},
        {"-123456789012345678901234567890", INT_MIN},
        {"12.5", 0},
        {"abc", 0},
        {"1e3", 0},
        {"-", 0},
    };
    TQelIntegerFormatter F;
    // Spaces are trimmed, ',' separators are removed and a sign is read. Empty or all-space text
    // gives 0, and values outside int, even 30-digit ones, clamp to INT_MAX or INT_MIN. A decimal
    // point, letters, an exponent or a lone '-' give 0.
    for (const auto& C : Cases) EXPECT_EQ(F.StrToInt(QString::fromUtf8(C.Text)), C.Value) << '"' << C.Text << '"';

    // The separator removed is the formatter's own.
    TQelIntegerFormatter G;
    // G holds the German record, where '.' is the separator, so "3.000" reads as 3000 and not as
    // 3.
    G.Settings()->SetFormatSettings(TestGermanSettings());
    EXPECT_EQ(G.StrToInt(QStringLiteral("3.000")), 3000);
}

}  // namespace
