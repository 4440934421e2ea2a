/*
 * Tests the calculator and math string tables. Their keys are language·1000 + item, and GetName
 * returns an item's text for a language, falling back to international English where that language
 * has none. The tests count keys per language and pin selected items to their English texts, so a
 * shifted enumeration is caught. They check some translations and the fallback, and confirm that
 * an OnGetName handler sees the text found in the table and may replace it. The math table from
 * QelMathStrings is one shared object whose hook reaches every lookup, so the test that sets it
 * clears it again.
 */
#include "Qel.Resources.Calculator.h"
#include "Qel.Resources.Math.h"

#include <gtest/gtest.h>

namespace {
// toStdString gives UTF-8, so accented texts compare against the tests' UTF-8 literals.
std::string Utf8(const QString& S) { return S.toStdString(); }

// Number of texts a table holds for one language (key / 1000 is the language).
int CountTexts(const TQelTextTable& Table, TQelLanguage Language)
{
    int Count = 0;
    // Integer division picks the language: for example, a key of 2005 counts for language 2.
    for (auto It = Table.cbegin(); It != Table.cend(); ++It)
        if (It.key() / 1000 == int(Language)) ++Count;
    return Count;
}
}  // namespace

// --- Calculator texts ---------------------------------------------------------------------------

TEST(CalculatorStrings, EveryItemHasAnInternationalEnglishTextAndNoOtherKeys)
{
    TQelCalculatorStrings Strings;
    // International English holds exactly one text per item, and US English holds none.
    EXPECT_EQ(CountTexts(Strings.Strings(), elEnglishInt), QelResCalcCount);
    EXPECT_EQ(CountTexts(Strings.Strings(), elEnglishUS), 0);
    for (int Item = 0; Item < QelResCalcCount; ++Item) {
        SCOPED_TRACE(Item);
        EXPECT_FALSE(Strings.GetName(elEnglishInt, TQelResCalc(Item)).isEmpty());
    }
    // Keys of every language must name a valid item in their last three digits.
    for (auto It = Strings.Strings().cbegin(); It != Strings.Strings().cend(); ++It)
        EXPECT_LT(It.key() % 1000, QelResCalcCount) << "key " << It.key();
}

// Texts at the ordinals the engine and the windows read: a shifted enumeration shows up here.
TEST(CalculatorStrings, ItemsCarryTheirTexts)
{
    const struct {
        TQelResCalc Item;
        const char* Text;
    } Cases[] = {
        {ectACKey, "AC"},
        {ectCalculator, "Calculator"},
        {ectDegAbbrev, "deg"},
        {ectGraAbbrev, "gra"},
        {ectRadAbbrev, "rad"},
        {ectUnknownFunction, "Unknown Function"},
        {ectXORKey, "xor"},
        {ectErrorMsg, "Error!"},
        {ectErrorSeparator, " - "},
        {ect10toXPaper, "10^x"},
        {ectDividePaper, "/"},
        {ectLnGammaPaper, "ln gamma"},
        {ectPaperErrLine, "- - - - ERROR - - - -"},
        {ectPaperLine, "- - - - - - - - - - -"},
        {ectSquarePaper, "x^2"},
        {ectXpaper, "x"},
        {ectXpwrInvYPaper, "x ^ 1/y"},
        {ectXpwrYPaper, "x ^ y"},
        {ectACHint, "All Clear"},
        {ectExitHint, "Exit and Transfer Result"},
        {ectXORHint, "exclusive or"},
        {ectComboBin, "Bin"},
        {ectCombo8Bits, "8 bits"},
        {ectChangeTruncate, "Truncate"},
    };
    TQelCalculatorStrings Strings;
    // The item ordinal is printed on failure, so a shifted enumeration shows where it went wrong.
    for (const auto& C : Cases) EXPECT_EQ(Utf8(Strings.GetName(elEnglishInt, C.Item)), C.Text) << "item " << C.Item;
}

TEST(CalculatorStrings, TranslationsAndFallbackToInternationalEnglish)
{
    TQelCalculatorStrings Strings;
    EXPECT_EQ(Utf8(Strings.GetName(elDanish, ectErrorMsg)), "Fejl!");
    EXPECT_EQ(Utf8(Strings.GetName(elBrazPort, ectErrorMsg)), "Erro!");
    EXPECT_EQ(Utf8(Strings.GetName(elSpanish, ectErrorMsg)), "¡Error!");
    EXPECT_EQ(Utf8(Strings.GetName(elNorwegian, ectErrorMsg)), "Feil!");
    // The German table has no text for it.
    EXPECT_EQ(Utf8(Strings.GetName(elGerman, ectErrorMsg)), "Error!");
    // US English holds nothing of its own.
    for (int Item = 0; Item < QelResCalcCount; ++Item)
        EXPECT_EQ(Strings.GetName(elEnglishUS, TQelResCalc(Item)), Strings.GetName(elEnglishInt, TQelResCalc(Item)));
}

TEST(CalculatorStrings, OnGetNameMayReplaceATextAfterTheLookup)
{
    TQelCalculatorStrings Strings;
    TQelBaseClass* SeenSender = nullptr;
    QString SeenValue;
    TQelLanguage SeenLanguage = elEnglishInt;
    // The handler acts only on the error-message lookup, so other lookups leave the recorded
    // values untouched.
    Strings.SetOnGetName([&](TQelBaseClass* Sender, TQelLanguage Language, QString& Value, TQelResCalc Item) {
        if (Item != ectErrorMsg) return;
        SeenSender = Sender;
        SeenLanguage = Language;
        // Value holds the table text when the handler runs; whatever the handler leaves there
        // becomes GetName's result.
        SeenValue = Value;
        Value = QStringLiteral("Oops");
    });
    EXPECT_EQ(Utf8(Strings.GetName(elDanish, ectErrorMsg)), "Oops");
    // The sender passed to the handler is the table itself.
    EXPECT_EQ(SeenSender, &Strings);
    EXPECT_EQ(SeenLanguage, elDanish);
    EXPECT_EQ(Utf8(SeenValue), "Fejl!");  // the handler sees the looked-up text
    // Items the handler ignores come back unchanged.
    EXPECT_EQ(Utf8(Strings.GetName(elEnglishInt, ectCalculator)), "Calculator");

    // A null handler restores plain lookups.
    Strings.SetOnGetName(nullptr);
    EXPECT_EQ(Utf8(Strings.GetName(elDanish, ectErrorMsg)), "Fejl!");
}

// --- Math texts ---------------------------------------------------------------------------------

TEST(MathStrings, EveryItemHasAnInternationalEnglishTextAndNoOtherKeys)
{
    TQelMathStrings Strings;
    EXPECT_EQ(CountTexts(Strings.Strings(), elEnglishInt), QelResMathCount);
    EXPECT_EQ(CountTexts(Strings.Strings(), elEnglishUS), 0);
    for (int Item = 0; Item < QelResMathCount; ++Item) {
        SCOPED_TRACE(Item);
        EXPECT_FALSE(Strings.GetName(elEnglishInt, TQelResMath(Item)).isEmpty());
    }
    for (auto It = Strings.Strings().cbegin(); It != Strings.Strings().cend(); ++It)
        EXPECT_LT(It.key() % 1000, QelResMathCount) << "key " << It.key();
}

TEST(MathStrings, ItemsCarryTheirTexts)
{
    // Leading and trailing spaces and the embedded carriage return are compared verbatim.
    const struct {
        TQelResMath Item;
        const char* Text;
    } Cases[] = {
        {emtAngleTooLarge, "Angle Magnitude Too Large"},
        {emtCannot, "Cannot have more than "},
        {emtDecimalPlaces, " Decimal Places"},
        {emtDivideByZero, "Division by Zero"},
        {emtInvalidEquation, "Invalid Equation"},
        {emtInvalidValue, "Invalid Value"},
        {emtInvalidXtoY, "Invalid XtoY"},
        {emtLowerBound, "Your entered Value is below the acceptable limit of "},
        {emtNotDefinedForValue, "Not Defined for that Value"},
        {emtSqRootNeg, "Square Root of Negative"},
        {emtUpperBound, "Your entered Value is above the acceptable limit of "},
        {emtValueGZero, "Value must be > 0"},
        {emtZeroToNegPower, "Cannot Raise 0 to a Negative Power"},
        {emtLengthNotNeg, "Length must not be Negative"},
        {emtMatrixMult, "Number of Columns in X does not equal\rthe Number of Rows in Y"},
        {emtEast, "East"},
        {emtWestAbbr, "W"},
        {emtVectorTooSmall, "Vector Too Small"},
    };
    TQelMathStrings Strings;
    for (const auto& C : Cases) EXPECT_EQ(Utf8(Strings.GetName(elEnglishInt, C.Item)), C.Text) << "item " << C.Item;
}

TEST(MathStrings, TranslationsAndFallbackToInternationalEnglish)
{
    TQelMathStrings Strings;
    EXPECT_EQ(Utf8(Strings.GetName(elGerman, emtDivideByZero)), "Division durch Null");
    EXPECT_EQ(Utf8(Strings.GetName(elFrench, emtDivideByZero)), "Division par 0");
    EXPECT_EQ(Utf8(Strings.GetName(elSpanish, emtDivideByZero)), "División por Cero");
    EXPECT_EQ(Utf8(Strings.GetName(elNorwegian, emtDivideByZero)), "Dele med null");
    // French has no Invalid Value text and falls back to international English.
    EXPECT_EQ(Utf8(Strings.GetName(elFrench, emtInvalidValue)), "Invalid Value");
    // elUSER falls back to international English too.
    EXPECT_EQ(Utf8(Strings.GetName(elUSER, emtEast)), "East");
    for (int Item = 0; Item < QelResMathCount; ++Item)
        EXPECT_EQ(Strings.GetName(elEnglishUS, TQelResMath(Item)), Strings.GetName(elEnglishInt, TQelResMath(Item)));
}

TEST(MathStrings, TheSharedTableIsOneObjectAndItsHookReachesEveryLookup)
{
    // The same shared object reports the math functions' error messages, so its hook affects those
    // messages.
    TQelMathStrings& Shared = QelMathStrings();
    EXPECT_EQ(&Shared, &QelMathStrings());
    Shared.SetOnGetName([](TQelBaseClass*, TQelLanguage, QString& Value, TQelResMath Item) {
        if (Item == emtInvalidXtoY) Value = QStringLiteral("x^y impossible");
    });
    EXPECT_EQ(Utf8(QelMathStrings().GetName(elEnglishInt, emtInvalidXtoY)), "x^y impossible");
    // The hook changes only the item it tests for.
    EXPECT_EQ(Utf8(QelMathStrings().GetName(elEnglishInt, emtInvalidValue)), "Invalid Value");
    // Cleared because the shared hook would otherwise change the messages seen by later tests.
    Shared.SetOnGetName(nullptr);
    EXPECT_EQ(Utf8(QelMathStrings().GetName(elEnglishInt, emtInvalidXtoY)), "Invalid XtoY");
}
