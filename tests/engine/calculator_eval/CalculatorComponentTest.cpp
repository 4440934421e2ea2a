// The calculator component: its defaults and storage rules, the settings and events it passes to
// its engine, the formatter link and its removal, and evaluation through it.

#include "Qel.VCL.Calculators.h"
#include "TestLocale.h"

#include <gtest/gtest.h>

namespace {

class CalculatorComponent : public ::testing::Test {
protected:
    // Each test starts from English system format settings, so the expected displays read with a
    // point for decimals and a comma for thousands, as in "14,000.0000".
    void SetUp() override { SetQelSystemFormatSettings(TestEnglishSettings()); }
    // Google Test builds a new fixture for every test, so each test gets a freshly constructed
    // calculator with its defaults.
    TQelCalculator Calc;
};

TEST_F(CalculatorComponent, FreshComponentHasItsDefaults)
{
    EXPECT_EQ(double(Calc.Value()), 0.0);
    // Zero shows with four decimals, matching the default DecimalPlaces of 4 checked below.
    EXPECT_EQ(Calc.ValueDisplayed(), QStringLiteral("0.0000"));
    // A fresh engine's paper already holds one line, the zero value, and one operand.
    EXPECT_EQ(Calc.CalcEngine()->HistoryLines(), QStringList{QStringLiteral("0.0000")});
    EXPECT_EQ(Calc.CalcEngine()->OperandCount(), 1);
    EXPECT_TRUE(Calc.Precedence());
    EXPECT_TRUE(Calc.PrefixFunctions());
    EXPECT_EQ(Calc.DecimalPlaces(), 4);
    EXPECT_FALSE(Calc.OperatorSameLine());
    EXPECT_FALSE(Calc.BinaryPercent());
    EXPECT_FALSE(Calc.IgnoreError());
    EXPECT_TRUE(Calc.Radians());
    EXPECT_EQ(double(Calc.Memory()), 0.0);
    EXPECT_EQ(Calc.Formatter(), nullptr);
    EXPECT_EQ(Calc.UICtrl(), nullptr);
    EXPECT_TRUE(Calc.StoreValue());
    EXPECT_TRUE(Calc.Expression().isEmpty());
    EXPECT_EQ(Calc.Title(), QStringLiteral("Calculator"));
    EXPECT_EQ(Calc.ExitHint(), QStringLiteral("Exit and Transfer Result"));
    EXPECT_EQ(Calc.CalculatorType(), ctStandard);
    EXPECT_EQ(Calc.Position(), poScreenCenter);
    EXPECT_FALSE(Calc.SmallCalc());
    EXPECT_FALSE(Calc.OverrideDecimalPlaces());
    EXPECT_FALSE(Calc.ReadOnlyDecimalPlaces());
    EXPECT_TRUE(Calc.LastError().isEmpty());
    // The default language is whatever QelDefaultLanguage returns, not a fixed language.
    EXPECT_EQ(Calc.Language(), QelDefaultLanguage());
}

// Each Is...Stored check is false while its property still equals the default. The value is the
// exception: it counts as stored while StoreValue is true.
TEST_F(CalculatorComponent, StorageRulesCompareWithTheDefaults)
{
    EXPECT_FALSE(Calc.IsLanguageStored());
    EXPECT_FALSE(Calc.IsTitleStored());
    EXPECT_FALSE(Calc.IsExitHintStored());
    EXPECT_TRUE(Calc.IsValueStored());

    // Picks a language that is sure to differ from the default (German, or French when German is
    // the default), so the language must now count as stored.
    Calc.SetLanguage(QelDefaultLanguage() == elGerman ? elFrench : elGerman);
    EXPECT_TRUE(Calc.IsLanguageStored());
    // The texts compare with the engine's texts in its current language.
    EXPECT_TRUE(Calc.IsTitleStored() || Calc.Title() == Calc.CalcEngine()->GetName(ectCalculator));
    // A title equal to the engine's calculator name in the current language counts as the default
    // again. After the language change the stored default follows the engine's texts.
    Calc.SetTitle(Calc.CalcEngine()->GetName(ectCalculator));
    EXPECT_FALSE(Calc.IsTitleStored());
    Calc.SetExitHint(QStringLiteral("Done"));
    EXPECT_TRUE(Calc.IsExitHintStored());
    // IsValueStored follows StoreValue and ignores the value itself.
    Calc.SetStoreValue(false);
    EXPECT_FALSE(Calc.IsValueStored());
}

TEST_F(CalculatorComponent, SettingsAndEventsAreTheEngines)
{
    TQelCalcEngine* Engine = Calc.CalcEngine();
    // Radians false is passed on as amDegrees, which the engine names "deg".
    Calc.SetRadians(false);
    EXPECT_FALSE(Calc.Radians());
    EXPECT_EQ(Engine->AngleMode(), amDegrees);
    EXPECT_EQ(Engine->GetAngleModeStr(), QStringLiteral("deg"));
    Calc.SetRadians(true);
    EXPECT_EQ(Engine->GetAngleModeStr(), QStringLiteral("rad"));

    Calc.SetPrecedence(false);
    Calc.SetPrefixFunctions(false);
    Calc.SetBinaryPercent(true);
    Calc.SetIgnoreError(true);
    Calc.SetDecimalPlaces(2);
    EXPECT_FALSE(Engine->Precedence());
    EXPECT_FALSE(Engine->PrefixFunctions());
    EXPECT_TRUE(Engine->BinaryPercent());
    EXPECT_TRUE(Engine->IgnoreError());
    EXPECT_EQ(Engine->DecimalPlaces(), 2);

    int Memory = 0, Errors = 0;
    Calc.OnMemoryChange() = [&](TQelBaseClass*) { ++Memory; };
    Calc.OnError() = [&](TQelBaseClass*) { ++Errors; };
    EXPECT_TRUE(bool(Engine->OnMemoryChange));
    // One SetMemory call reaches the engine's register and raises the memory handler exactly once.
    Calc.SetMemory(3);
    EXPECT_EQ(double(Engine->Memory()), 3.0);
    EXPECT_EQ(Memory, 1);

    // IgnoreError was switched on above. It is turned off here so that the division by zero is
    // reported and the error handler runs once.
    Calc.SetIgnoreError(false);
    Calc.EvaluateStr(QStringLiteral("1/0"));
    EXPECT_EQ(Errors, 1);

    Calc.SetValue(2.5L);
    EXPECT_EQ(double(Calc.AsFloat()), 2.5);
    // Variable slot 3 set through the component is the engine's own slot, so both getters read 4.
    Calc.SetVariable(3, 4);
    EXPECT_EQ(double(Engine->GetVariable(3)), 4.0);
    EXPECT_EQ(double(Calc.GetVariable(3)), 4.0);
}

TEST_F(CalculatorComponent, EvaluatesWithTheLinkedFormatter)
{
    TQelFormatter Formatter;
    // With thousands separators on, "1,000" in the text reads as 1000: 2 x (3 + 4) x 1000 = 14000,
    // shown as "14,000.0000".
    Formatter.FloatSettings().SetShowThousands(true);
    Calc.SetFormatter(&Formatter);
    // The engine is handed the formatter's float formatter, not the formatter component itself.
    EXPECT_EQ(Calc.CalcEngine()->Formatter(), Formatter.GetFloatFormatter());

    EXPECT_EQ(double(Calc.EvaluateStr(QStringLiteral("2 x (3 + 4) x 1,000"))), 14000.0);
    EXPECT_EQ(Calc.ValueDisplayed(), QStringLiteral("14,000.0000"));
    // The evaluation starts from a cleared engine: the paper holds this calculation only.
    EXPECT_EQ(Calc.CalcEngine()->HistoryLines().front(), QStringLiteral("2.0000"));

    // Passing null unlinks both the component and its engine.
    Calc.SetFormatter(nullptr);
    EXPECT_EQ(Calc.CalcEngine()->Formatter(), nullptr);
}

// The formatter component's record is read where it stands: what is changed on the component
// after an evaluation applies to the next one, and a hook the host sets instead is honoured.
TEST_F(CalculatorComponent, FormatterChangesApplyToTheNextEvaluation)
{
    TQelFormatter Formatter;
    Formatter.FloatSettings().SetShowThousands(true);
    Calc.SetFormatter(&Formatter);
    EXPECT_EQ(double(Calc.EvaluateStr(QStringLiteral("1,234.5 x 2"))), 2469.0);
    EXPECT_EQ(Calc.ValueDisplayed(), QStringLiteral("2,469.0000"));

    // New German settings on the linked formatter apply to the next evaluation. "1.234,5" reads as
    // 1234.5, and 1234.5 x 2 = 2469 shows as "2.469,0000".
    Formatter.FormatSettings().SetSettings(TestGermanSettings());
    EXPECT_EQ(double(Calc.EvaluateStr(QStringLiteral("1.234,5 x 2"))), 2469.0);
    EXPECT_EQ(Calc.ValueDisplayed(), QStringLiteral("2.469,0000"));
    // After the currency text is set to "EUR", the lower-case "eur" in the text is accepted: 1,5 +
    // 1 = 2.5.
    Formatter.FormatSettings().SetCurrencyString(QStringLiteral("EUR"));
    EXPECT_EQ(double(Calc.EvaluateStr(QStringLiteral("eur 1,5 + 1"))), 2.5);
    // With thousands off, 2468 shows with no group separator but keeps the German decimal comma.
    Formatter.FloatSettings().SetShowThousands(false);
    Calc.EvaluateStr(QStringLiteral("1234 x 2"));
    EXPECT_EQ(Calc.ValueDisplayed(), QStringLiteral("2468,0000"));

    // The custom-formatting hook swaps in English settings at evaluation time. "1.5" therefore
    // reads as one and a half, even though the formatter still holds German settings.
    Formatter.FloatSettings().SetOnCustomFormatting(
        [](TQelBaseClass*, TFormatSettings& S) { S = TestEnglishSettings(); });
    EXPECT_EQ(double(Calc.EvaluateStr(QStringLiteral("1.5 x 2"))), 3.0);
    EXPECT_EQ(Calc.ValueDisplayed(), QStringLiteral("3.0000"));
    // Unlinks before the local formatter is destroyed at the end of the body, while the fixture's
    // calculator lives on.
    Calc.SetFormatter(nullptr);
}

TEST_F(CalculatorComponent, FreeingTheFormatterDropsTheLink)
{
    // Held in a unique_ptr so the formatter can be destroyed in the middle of the test.
    auto Formatter = std::make_unique<TQelFormatter>();
    Formatter->FloatSettings().SetShowThousands(true);
    Calc.SetFormatter(Formatter.get());
    // Destroying the formatter clears the link on both the component and its engine, as the next
    // two checks show.
    Formatter.reset();
    EXPECT_EQ(Calc.Formatter(), nullptr);
    EXPECT_EQ(Calc.CalcEngine()->Formatter(), nullptr);
    // The engine falls back to the plain value conversion.
    EXPECT_EQ(double(Calc.EvaluateStr(QStringLiteral("1234 x 1000"))), 1234000.0);
    // Without a formatter no thousands separator is shown, while the English system settings still
    // give the point and four decimals.
    EXPECT_EQ(Calc.ValueDisplayed(), QStringLiteral("1234000.0000"));
}

TEST_F(CalculatorComponent, FreeingTheUIControlDropsTheLink)
{
    auto UICtrl = std::make_unique<TQelBaseComponent>();
    Calc.SetUICtrl(UICtrl.get());
    EXPECT_EQ(Calc.UICtrl(), UICtrl.get());
    UICtrl.reset();
    EXPECT_EQ(Calc.UICtrl(), nullptr);
}

// A plain test without the fixture: the formatter outlives a calculator that links to it.
TEST(CalculatorComponentLifetime, ComponentGoingFirstLeavesTheFormatterUsable)
{
    TQelFormatter Formatter;
    {
        TQelCalculator Calc;
        Calc.SetFormatter(&Formatter);
    }
    // The calculator's destruction removes it from the formatter's notification list.
    EXPECT_TRUE(Formatter.NotificationList().isEmpty());
    // The formatter still formats after its listener has gone.
    EXPECT_EQ(Formatter.DoubleToStr(1.5), QStringLiteral("1.5000"));
}

}  // namespace
