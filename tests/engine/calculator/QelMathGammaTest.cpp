/*
 * Tests the hyperbolic and gamma-family functions against high-precision expected values and
 * against the platform's tgamma and lgamma, and checks which error each raises outside its domain.
 * Domain errors are compared by message through MathErrorOf. Processor faults such as EOverflow,
 * EZeroDivide and EInvalidOp are checked by exact type with EXPECT_THROW, because MathErrorOf
 * would prefix them. The last part runs a table of domain-error cases under explicit languages and
 * under the shared default language. MathErrorLanguage puts the default back after each test,
 * while the hook test clears the shared OnGetName handler itself before it ends.
 */
#include "MathTestSupport.h"
#include "Qel.Math.Hyperbolics.h"
#include "Qel.Math.h"
#include "Qel.Math.Gamma.h"

#include <algorithm>
#include <cfloat>

namespace {
// Square root of pi. gamma(0.5) equals it, and gamma(x) = gamma(x+1)/x gives gamma(-0.5) =
// -2·sqrt(pi) and gamma(-1.5) = gamma(-0.5)/(-1.5) = 4·sqrt(pi)/3.
constexpr long double SqrtPi = 1.77245385090551602730L;
}  // namespace

// --- Hyperbolic functions -----------------------------------------------------------------------

TEST(MathHyperbolic, MainValues)
{
    // F must bind to a function taking exactly one long double, so each named function needs that
    // exact signature; a defaulted language parameter alone would not let the pointer match.
    const struct {
        const char* Name;
        long double (*F)(long double);
        long double X, Expected;
    } Cases[] = {
        {"sinh", MathSinh, 1, 1.17520119364380145688L},
        {"sinh", MathSinh, -2, -3.62686040784701876767L},
        {"cosh", MathCosh, 1, 1.54308063481524377848L},
        {"cosh", MathCosh, -3, 10.0676619957777658420L},
        {"tanh", MathTanh, 0.5L, 0.46211715726000975850L},
        {"tanh", MathTanh, -1, -0.76159415595576488812L},
        {"arsinh", MathArsinh, 1, 0.88137358701954302523L},
        {"arsinh", MathArsinh, -0.5L, -0.48121182505960344750L},
        // Negative arguments keep their digits where x + sqrt(x^2 + 1) would cancel.
        {"arsinh", MathArsinh, -1e10L, -23.7189981105004021484L},
        {"arsinh", MathArsinh, -1e300L, -691.46867507877365051L},
    };
    // A relative bound of 1e-17 is tighter than double precision, so these results must keep
    // extended digits.
    for (const auto& C : Cases) {
        // The argument is cast to double only for the trace label.
        SCOPED_TRACE(testing::Message() << C.Name << " " << double(C.X));
        EXPECT_TRUE(CloseTo(C.F(C.X), C.Expected, 1e-17L));
    }
    // Zero arguments must give exact results, so no tolerance is used.
    EXPECT_EQ(MathSinh(0), 0);
    EXPECT_EQ(MathCosh(0), 1);
    EXPECT_EQ(MathTanh(0), 0);
    EXPECT_EQ(MathArsinh(0), 0);
    EXPECT_TRUE(CloseTo(MathArcosh(2), 1.31695789692481670863L, 1e-17L));
    // arcosh(1) is the edge of its domain and must be exactly 0, not a small residue.
    EXPECT_EQ(MathArcosh(1), 0);
    EXPECT_TRUE(CloseTo(MathArtanh(0.5L), 0.54930614433405484570L, 1e-17L));
    EXPECT_TRUE(CloseTo(MathArtanh(-0.9L), -1.47221948958322023006L, 1e-17L));
}

TEST(MathHyperbolic, TanhSaturatesInsteadOfOverflowing)
{
    // At 20000, sinh and cosh overflow (see DomainErrorsAndFaults), yet tanh must still return
    // exactly ±1, so it cannot be their quotient.
    EXPECT_EQ(MathTanh(30), 1);
    EXPECT_EQ(MathTanh(20000), 1);
    EXPECT_EQ(MathTanh(-20000), -1);
}

TEST(MathHyperbolic, DomainErrorsAndFaults)
{
    // Below 1 for arcosh, and at or beyond ±1 for artanh, the argument is a domain error: a plain
    // EMathError whose message MathErrorOf returns without the fault prefix.
    EXPECT_EQ(MathErrorOf([] { MathArcosh(0.5L); }), "Not Defined for that Value");
    EXPECT_EQ(MathErrorOf([] { MathArcosh(-2); }), "Not Defined for that Value");
    EXPECT_EQ(MathErrorOf([] { MathArtanh(1); }), "Not Defined for that Value");
    EXPECT_EQ(MathErrorOf([] { MathArtanh(-1); }), "Not Defined for that Value");
    EXPECT_EQ(MathErrorOf([] { MathArtanh(3); }), "Not Defined for that Value");
    // Faults are EMathError subclasses, so they are checked by exact type here instead.
    EXPECT_THROW(MathSinh(20000), EOverflow);
    EXPECT_THROW(MathCosh(20000), EOverflow);
    EXPECT_THROW(MathCosh(-20000), EZeroDivide);  // 1/e^x of an underflowed e^x
    // A NaN argument surfaces as an invalid-operation fault, not as a domain message.
    EXPECT_THROW(MathSinh(NAN), EInvalidOp);
}

// --- Gamma family -------------------------------------------------------------------------------

TEST(MathGamma, MainValues)
{
    // gamma(5) = 4! = 24; the 1e-14 bound is near double precision, looser than in the hyperbolic
    // tests.
    EXPECT_TRUE(CloseTo(MathGamma(5), 24, 1e-14L));
    EXPECT_TRUE(CloseTo(MathGamma(1), 1, 1e-14L));
    EXPECT_TRUE(CloseTo(MathGamma(0.5), SqrtPi, 1e-14L));
    EXPECT_TRUE(CloseTo(MathGamma(-0.5), -2 * SqrtPi, 1e-14L));
    EXPECT_TRUE(CloseTo(MathGamma(-1.5), 4 * SqrtPi / 3, 1e-14L));
    // ln gamma(-1.5) = ln(4·sqrt(pi)/3) is real because that gamma is positive; a negative gamma
    // makes the logarithm invalid, as PolesAndFaults shows.
    EXPECT_TRUE(CloseTo(MathLnGamma(-1.5), 0.86004701537648101451L, 1e-14L));
    EXPECT_TRUE(CloseTo(MathLnGamma(10), 12.8018274800814696112L, 1e-14L));
    // gamma(1e300) is far past any range, but its logarithm, about x·ln x - x = 1e300·690.78 -
    // 1e300, stays finite.
    EXPECT_TRUE(CloseTo(MathLnGamma(1e300), 6.897755278982137e302L, 1e-14L));
}

// Against the platform's gamma over both sides of zero, the shifting range below 10 and the
// series range above it, up to the edge of the double range.
TEST(MathGamma, AgreesWithThePlatformAcrossTheRange)
{
    // |gamma(-170.5)| is about 3e-308 and gamma(170.5) about 5e305, so the two ends reach the
    // extremes of the double exponent range.
    for (double X : {-170.5, -20.25, -7.75, -3.3, -1.5, -0.999, -0.1, -1e-10, 1e-10, 0.1,
                     0.999,  1.5,    2.5,   3.3,  9.9,  10.1,   20.0, 57.5,   100.0, 170.5}) {
        SCOPED_TRACE(X);
        // 3e-14 allows for std::tgamma itself carrying only double precision.
        EXPECT_TRUE(CloseTo(MathGamma(X), std::tgamma(X), 3e-14L));
        // None of these X is a pole, so 1/tgamma stays finite.
        EXPECT_TRUE(CloseTo(MathRecipGamma(X), 1 / std::tgamma(X), 3e-14L));
        // lgamma gives ln|gamma|, so only positive gamma is compared; there MathLnGamma has a real
        // value.
        if (std::tgamma(X) > 0) {
            // Absolute bound scaled by the log's size: near X = 1 or 2 ln gamma is close to 0 and
            // a relative bound would be too strict.
            EXPECT_NEAR(MathLnGamma(X), std::lgamma(X), 1e-14 * std::max(1.0, std::fabs(std::lgamma(X))));
        }
    }
}

TEST(MathGamma, PolesAndFaults)
{
    // Poles: zero, values within 1e-260 of it, negative integers, and -2.0000000000000004, the
    // next double below -2, which must still count as the pole at -2.
    for (double X : {0.0, 1e-260, -1e-260, -1.0, -2.0, -2.0000000000000004, -170.0}) {
        SCOPED_TRACE(X);
        // Both functions report a pole with the same domain message.
        EXPECT_EQ(MathErrorOf([X] { MathGamma(X); }), "Not Defined for that Value");
        EXPECT_EQ(MathErrorOf([X] { MathLnGamma(X); }), "Not Defined for that Value");
    }
    // ln of the negative gamma(-0.5) has no real value.
    EXPECT_THROW(MathLnGamma(-0.5), EInvalidOp);
    // gamma(172) = 171!, about 1.24e309, beyond the largest double.
    EXPECT_THROW(MathGamma(172), EOverflow);
    // ln gamma(DBL_MAX) is about DBL_MAX·(ln DBL_MAX - 1), far beyond DBL_MAX itself.
    EXPECT_THROW(MathLnGamma(DBL_MAX), EOverflow);
    // 1/gamma grows past the double range; far-out arguments must not walk every unit step.
    EXPECT_THROW(MathGamma(-1000.5), EOverflow);
    // Below 2^52 this is still an exact half-integer as a double, so it is no pole; gamma there is
    // tiny and its reciprocal overflows.
    EXPECT_THROW(MathRecipGamma(-4.5e14 - 0.5), EOverflow);
    // At the pole 0 the reciprocal is simply 0, where MathGamma raises.
    EXPECT_EQ(MathRecipGamma(0), 0);
}

// --- Messages in the caller's language ----------------------------------------------------------

namespace {
// One language case: Raise calls a function with the given language, or with std::nullopt for the
// default, and English and German hold the expected texts.
struct TDomainErrorCase {
    const char* Name;
    std::function<void(TQelMathLanguage)> Raise;
    const char* English;
    const char* German;
};

// Every row must raise a plain domain error; the texts must match the table exactly, accents
// included.
const TDomainErrorCase DomainErrors[] = {
    {"log10", [](TQelMathLanguage L) { MathLog10(QelTinyExtended, 0, L); }, "Value must be > 0", "Wert muss > 0 sein"},
    {"log2 double", [](TQelMathLanguage L) { MathLog2Double(QelTinyDouble, -1, L); }, "Value must be > 0",
     "Wert muss > 0 sein"},
    {"int power", [](TQelMathLanguage L) { MathIntPower(-1, 0, L); }, "Cannot Raise 0 to a Negative Power",
     "0 kann nicht mit einer negativen Zahl potenziert werden"},
    {"power double", [](TQelMathLanguage L) { MathPowerDouble(0, -2, L); }, "Cannot Raise 0 to a Negative Power",
     "0 kann nicht mit einer negativen Zahl potenziert werden"},
    {"power", [](TQelMathLanguage L) { MathPower(-8, 0.5L, L); }, "Invalid XtoY", "Ungültige Potenz X hoch Y"},
    {"power double xtoy", [](TQelMathLanguage L) { MathPowerDouble(-8, 0.5, L); }, "Invalid XtoY",
     "Ungültige Potenz X hoch Y"},
    {"cube root", [](TQelMathLanguage L) { MathCubeRoot(INFINITY, L); }, "Invalid XtoY", "Ungültige Potenz X hoch Y"},
    {"tan", [](TQelMathLanguage L) { MathTan(QelHalfPi, L); }, "Division by Zero", "Division durch Null"},
    {"tan degrees", [](TQelMathLanguage L) { MathTan(90, amDegrees, L); }, "Division by Zero", "Division durch Null"},
    {"arcsin", [](TQelMathLanguage L) { MathArcSin(2, L); }, "Invalid Value", "Ungültiger Wert"},
    {"arccos", [](TQelMathLanguage L) { MathArcCos(-2, amDegrees, L); }, "Invalid Value", "Ungültiger Wert"},
    {"arcosh", [](TQelMathLanguage L) { MathArcosh(0, L); }, "Not Defined for that Value",
     "Für diesen Wert nicht definiert"},
    {"artanh", [](TQelMathLanguage L) { MathArtanh(1, L); }, "Not Defined for that Value",
     "Für diesen Wert nicht definiert"},
    {"gamma", [](TQelMathLanguage L) { MathGamma(-3, L); }, "Not Defined for that Value",
     "Für diesen Wert nicht definiert"},
    {"ln gamma", [](TQelMathLanguage L) { MathLnGamma(0, L); }, "Not Defined for that Value",
     "Für diesen Wert nicht definiert"},
};
}  // namespace

using MathErrorLanguage = MathLanguageFixture;

TEST_F(MathErrorLanguage, DomainErrorsSpeakTheGivenOrTheDefaultLanguage)
{
    // The default is reset at each row's start because the row's second half switches it to
    // German.
    for (const auto& C : DomainErrors) {
        SCOPED_TRACE(C.Name);
        SetQelDefaultLanguage(elEnglishInt);
        // std::nullopt passes no language, so the default, English here, applies.
        EXPECT_EQ(MathErrorOf([&] { C.Raise(std::nullopt); }), C.English);
        EXPECT_EQ(MathErrorOf([&] { C.Raise(elGerman); }), C.German);
        // US English has no texts of its own and yields the international English text.
        EXPECT_EQ(MathErrorOf([&] { C.Raise(elEnglishUS); }), C.English);

        // With German as default, the unspecified language now gives German.
        SetQelDefaultLanguage(elGerman);
        EXPECT_EQ(MathErrorOf([&] { C.Raise(std::nullopt); }), C.German);
        EXPECT_EQ(MathErrorOf([&] { C.Raise(elEnglishInt); }), C.English);  // the given language wins
    }
}

TEST_F(MathErrorLanguage, MessagesWithoutATranslationFallBackAndTheHookApplies)
{
    // Spanish has a text for division by zero but not for Invalid Value, which falls back to
    // international English.
    SetQelDefaultLanguage(elSpanish);
    EXPECT_EQ(MathErrorOf([] { MathTan(QelHalfPi); }), "División por Cero");
    EXPECT_EQ(MathErrorOf([] { MathArcSin(2); }), "Invalid Value");

    // The hook runs after the lookup and may overwrite Value; it replaces only the Spanish
    // invalid-value text, so all other items keep their table texts.
    QelMathStrings().SetOnGetName([](TQelBaseClass*, TQelLanguage Language, QString& Value, TQelResMath Item) {
        if (Item == emtInvalidValue && Language == elSpanish) Value = QStringLiteral("Valor no válido");
    });
    EXPECT_EQ(MathErrorOf([] { MathArcSin(2); }), "Valor no válido");
    // The hook sits on the shared table and would outlive the test, so it is cleared here; the
    // fixture restores only the language.
    QelMathStrings().SetOnGetName(nullptr);
}
