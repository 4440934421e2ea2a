// The translated texts of every name and message table: how many each language holds, that they
// are real text in the language's own script, and a few rows by name.

#include "Qel.Conversion.Components.h"
#include "Qel.Resources.Calculator.h"
#include "Qel.Resources.Conversion.Acceleration.h"
#include "Qel.Resources.Conversion.AngleSize.h"
#include "Qel.Resources.Conversion.AngularAcceleration.h"
#include "Qel.Resources.Conversion.AngularVelocity.h"
#include "Qel.Resources.Conversion.Area.h"
#include "Qel.Resources.Conversion.ComputerStorage.h"
#include "Qel.Resources.Conversion.DataRate.h"
#include "Qel.Resources.Conversion.Density.h"
#include "Qel.Resources.Conversion.Distance.h"
#include "Qel.Resources.Conversion.ElectricCharge.h"
#include "Qel.Resources.Conversion.ElectricCurrent.h"
#include "Qel.Resources.Conversion.Energy.h"
#include "Qel.Resources.Conversion.FlowLiquid.h"
#include "Qel.Resources.Conversion.FlowMass.h"
#include "Qel.Resources.Conversion.Force.h"
#include "Qel.Resources.Conversion.FuelConsumption.h"
#include "Qel.Resources.Conversion.Illumination.h"
#include "Qel.Resources.Conversion.Luminance.h"
#include "Qel.Resources.Conversion.LuminousFlux.h"
#include "Qel.Resources.Conversion.LuminousIntensity.h"
#include "Qel.Resources.Conversion.MagneticFlux.h"
#include "Qel.Resources.Conversion.MagneticFluxDensity.h"
#include "Qel.Resources.Conversion.Mass.h"
#include "Qel.Resources.Conversion.Measurement.h"
#include "Qel.Resources.Conversion.Power.h"
#include "Qel.Resources.Conversion.Pressure.h"
#include "Qel.Resources.Conversion.Quantity.h"
#include "Qel.Resources.Conversion.RadiationAbsorption.h"
#include "Qel.Resources.Conversion.RadiationDose.h"
#include "Qel.Resources.Conversion.Radioactivity.h"
#include "Qel.Resources.Conversion.Temperature.h"
#include "Qel.Resources.Conversion.ThermalConductivity.h"
#include "Qel.Resources.Conversion.Time.h"
#include "Qel.Resources.Conversion.Torque.h"
#include "Qel.Resources.Conversion.Velocity.h"
#include "Qel.Resources.Conversion.ViscosityDynamic.h"
#include "Qel.Resources.Conversion.ViscosityKinematic.h"
#include "Qel.Resources.Conversion.Volume.h"
#include "Qel.Resources.Math.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>

namespace {
// The languages are taken to be numbered 0 to elSwedish with no gaps, one count for each; elUSER
// lies outside this range and is checked separately.
constexpr int LanguageCount = int(elSwedish) + 1;
using TCounts = std::array<int, LanguageCount>;

// Non-empty texts of one language (an empty entry reads as missing).
int CountTexts(const TQelTextTable& Table, TQelLanguage Language)
{
    int Count = 0;
    for (auto It = Table.cbegin(); It != Table.cend(); ++It)
        if (It.key() / 1000 == int(Language) && !It.value().isEmpty()) ++Count;
    return Count;
}

// One unit table to check: Name is what TellingRowsByName looks for, Make builds a new resources
// object on each call, and Counts gives the expected non-empty texts per language.
struct TTable {
    const char* Name;
    std::function<std::unique_ptr<TQelUnitResources>()> Make;
    // International English, US English, Brazilian Portuguese, Simplified Chinese, Czech, Danish,
    // Finnish, French, German, Norwegian, Polish, Russian, Spanish, Swedish.
    TCounts Counts;
};

// Returns a factory rather than an object, so UnitTables stays a constant array and each test
// builds its own resources.
template <class T>
std::function<std::unique_ptr<TQelUnitResources>()> Maker()
{
    return [] { return std::make_unique<T>(); };
}

// A zero means the language has no entries, so lookups for it are expected to give the
// international English text (see the rows marked "English only").
const TTable UnitTables[] = {
    // clang-format off
    {"measurements", Maker<TQelMeasurementResources>(), {37, 0, 35, 37, 18, 21, 0, 15, 36, 20, 17, 18, 26, 0}},
    {"temperature", Maker<TQelTemperatureResources>(), {8, 0, 0, 8, 4, 0, 0, 0, 0, 0, 2, 4, 0, 0}},
    {"distance", Maker<TQelDistanceResources>(), {78, 10, 49, 73, 34, 31, 0, 22, 44, 24, 30, 30, 35, 0}},
    {"mass", Maker<TQelMassResources>(), {54, 0, 29, 53, 19, 9, 0, 10, 27, 9, 16, 18, 22, 0}},
    {"area", Maker<TQelAreaResources>(), {47, 8, 16, 34, 13, 9, 0, 4, 20, 10, 11, 11, 16, 0}},
    {"volume", Maker<TQelVolumeResources>(), {85, 15, 68, 82, 41, 19, 0, 9, 31, 22, 41, 40, 51, 0}},
    {"velocity", Maker<TQelVelocityResources>(), {30, 12, 27, 28, 25, 26, 0, 20, 27, 24, 23, 22, 24, 0}},
    {"acceleration", Maker<TQelAccelerationResources>(), {9, 2, 6, 6, 5, 5, 0, 4, 6, 5, 5, 5, 5, 0}},
    {"force", Maker<TQelForceResources>(), {26, 1, 12, 22, 15, 13, 0, 4, 18, 13, 14, 15, 14, 0}},
    {"energy", Maker<TQelEnergyResources>(), {51, 2, 39, 49, 36, 34, 0, 12, 31, 36, 31, 36, 41, 0}},
    {"power", Maker<TQelPowerResources>(), {51, 1, 42, 49, 23, 21, 0, 18, 43, 23, 23, 21, 23, 0}},
    {"pressure", Maker<TQelPressureResources>(), {41, 15, 35, 40, 32, 34, 0, 10, 38, 31, 31, 29, 35, 0}},
    {"fuel consumption", Maker<TQelFuelConsumptionResources>(), {8, 3, 5, 7, 8, 2, 0, 5, 5, 3, 6, 4, 5, 0}},
    {"flow (liquid)", Maker<TQelFlowResources>(), {51, 21, 47, 51, 36, 41, 0, 36, 44, 36, 36, 36, 44, 0}},
    {"flow (mass)", Maker<TQelFlowMassResources>(), {15, 0, 15, 15, 15, 15, 0, 15, 15, 15, 15, 15, 15, 0}},
    {"torque", Maker<TQelTorqueResources>(), {15, 7, 13, 15, 11, 12, 0, 6, 8, 11, 8, 9, 14, 0}},
    {"radioactivity", Maker<TQelRadioactivityResources>(), {8, 0, 5, 8, 6, 5, 0, 0, 5, 5, 6, 5, 3, 0}},
    {"radiation absorption", Maker<TQelRadiationAbsorptionResources>(), {6, 0, 0, 6, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0}},
    {"radiation dose", Maker<TQelRadiationDoseResources>(), {6, 0, 0, 6, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0}},
    {"angle", Maker<TQelAngleSizeResources>(), {16, 0, 16, 13, 6, 6, 1, 2, 6, 5, 6, 5, 6, 0}},
    {"quantity", Maker<TQelQuantityResources>(), {26, 0, 13, 15, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"illumination", Maker<TQelIlluminationResources>(), {12, 3, 6, 12, 0, 2, 0, 1, 2, 4, 0, 0, 6, 0}},
    {"luminous intensity", Maker<TQelLuminousIntensityResources>(), {9, 0, 4, 9, 0, 1, 0, 0, 1, 1, 0, 0, 3, 0}},
    {"luminance", Maker<TQelLuminanceResources>(), {9, 2, 5, 9, 0, 3, 0, 2, 6, 0, 0, 0, 5, 0}},
    {"luminous flux", Maker<TQelLuminousFluxResources>(), {5, 0, 2, 5, 0, 1, 0, 0, 1, 0, 0, 0, 3, 0}},
    {"angular velocity", Maker<TQelAngularVelocityResources>(), {14, 0, 13, 13, 0, 13, 0, 13, 13, 0, 0, 0, 13, 0}},
    {"angular acceleration", Maker<TQelAngularAccelerationResources>(), {4, 0, 4, 4, 0, 0, 0, 0, 4, 0, 0, 0, 0, 0}},
    {"density", Maker<TQelDensityResources>(), {19, 8, 18, 18, 0, 9, 0, 4, 18, 0, 0, 0, 9, 0}},
    {"time", Maker<TQelTimeResources>(), {40, 0, 37, 38, 14, 16, 0, 13, 36, 14, 13, 13, 28, 0}},
    {"computer storage", Maker<TQelComputerStorageResources>(), {42, 0, 2, 42, 0, 1, 0, 9, 0, 0, 0, 0, 4, 0}},
    {"data rate", Maker<TQelDataRateResources>(), {31, 0, 30, 31, 0, 0, 0, 0, 30, 0, 0, 0, 31, 0}},
    {"viscosity (dynamic)", Maker<TQelViscosityDynamicResources>(), {11, 3, 7, 11, 0, 0, 0, 0, 6, 0, 0, 0, 0, 0}},
    {"viscosity (kinematic)", Maker<TQelViscosityKinematicResources>(), {5, 1, 3, 5, 0, 0, 0, 0, 3, 0, 0, 0, 0, 0}},
    {"electric charge", Maker<TQelElectricChargeResources>(), {18, 0, 7, 18, 0, 0, 0, 0, 5, 0, 0, 0, 0, 0}},
    {"electric current", Maker<TQelElectricCurrentResources>(), {13, 0, 12, 13, 0, 0, 0, 0, 10, 0, 0, 0, 0, 0}},
    {"magnetic flux", Maker<TQelMagneticFluxResources>(), {9, 0, 5, 9, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0}},
    {"magnetic flux density", Maker<TQelMagneticFluxDensityResources>(), {10, 0, 4, 10, 0, 0, 0, 0, 4, 0, 0, 0, 0, 0}},
    {"thermal conductivity", Maker<TQelThermalConductivityResources>(), {10, 8, 0, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    // clang-format on
};

// Every table as one list of texts, unit tables and message tables alike.
struct TTexts {
    std::string Name;
    TQelTextTable Texts;
    TCounts Counts;
};

// Rebuilt on every call; the unit tables come from Units(), and the calculator and math message
// tables are added with their own expected counts.
std::vector<TTexts> AllTextTables()
{
    std::vector<TTexts> All;
    for (const TTable& T : UnitTables) All.push_back({T.Name, T.Make()->Units(), T.Counts});
    All.push_back(
        {"calculator", TQelCalculatorStrings().Strings(), {156, 0, 67, 70, 35, 47, 0, 38, 34, 41, 36, 41, 56, 0}});
    All.push_back({"math", TQelMathStrings().Strings(), {89, 0, 84, 85, 68, 81, 7, 77, 86, 77, 77, 81, 85, 7}});
    return All;
}

// True when any code point lies in the closed range From..To; an empty string gives false.
// Converting to UCS-4 compares characters outside the Basic Multilingual Plane as whole code
// points, not surrogate halves.
bool HasScript(const QString& S, char32_t From, char32_t To)
{
    for (char32_t C : S.toUcs4())
        if (C >= From && C <= To) return true;
    return false;
}
}  // namespace

TEST(Translations, EveryTableHoldsTheCountedTextsPerLanguage)
{
    for (const TTexts& T : AllTextTables()) {
        SCOPED_TRACE(T.Name);
        for (int L = 0; L < LanguageCount; ++L)
            EXPECT_EQ(CountTexts(T.Texts, TQelLanguage(L)), T.Counts[L]) << "language " << L;
        // No table may hold texts under the user language.
        EXPECT_EQ(CountTexts(T.Texts, elUSER), 0);
    }
}

TEST(Translations, TextsAreWrittenInTheLanguagesOwnScript)
{
    for (const TTexts& T : AllTextTables()) {
        SCOPED_TRACE(T.Name);
        for (auto It = T.Texts.cbegin(); It != T.Texts.cend(); ++It) {
            const QString& Text = It.value();
            SCOPED_TRACE(It.key());
            // A broken UTF-8 sequence in the source turns into replacement characters.
            EXPECT_FALSE(Text.contains(QChar(0xFFFD)));
            // A text must already be in composed form (NFC), so an accented letter stored as a
            // base letter plus a combining mark fails here.
            EXPECT_EQ(Text, Text.normalized(QString::NormalizationForm_C));
            const int Language = It.key() / 1000;
            // Russian texts need at least one Cyrillic character (U+0400 to U+04FF), and
            // Simplified Chinese texts need at least one CJK unified ideograph (U+4E00 to U+9FFF).
            if (Language == elRussian) EXPECT_TRUE(HasScript(Text, 0x0400, 0x04FF)) << Text.toStdString();
            if (Language == elChineseSimplified) EXPECT_TRUE(HasScript(Text, 0x4E00, 0x9FFF)) << Text.toStdString();
        }
    }
}

TEST(Translations, AbbreviationsStandUnderInternationalEnglishOnly)
{
    for (const TTable& T : UnitTables) {
        SCOPED_TRACE(T.Name);
        const auto R = T.Make();
        int Others = 0;
        // Abbreviations keyed below 1000 belong to language 0, international English; any key from
        // 1000 up counts as another language.
        for (auto It = R->Abbrevs().cbegin(); It != R->Abbrevs().cend(); ++It)
            if (It.key() >= 1000) ++Others;
        // Three US-English square-measure abbreviations are the one exception.
        EXPECT_EQ(Others, std::string(T.Name) == "area" ? 3 : 0);
        // With no Russian abbreviation stored, the Russian lookup for row 0 is expected to give
        // the international English abbreviation.
        EXPECT_EQ(R->GetAbbrev(elRussian, 0), R->GetAbbrev(elEnglishInt, 0));
    }
}

TEST(Translations, MessagesFollowedByANumberKeepTheirBlanksInEveryLanguage)
{
    // The blank separates the text from the number or text that the caller appends.
    const TQelMathStrings Strings;
    // These messages are joined to a following number or text, so a blank dropped or added in
    // translation would glue or split the words.
    for (TQelResMath Item : {emtLowerBound, emtUpperBound, emtCannot, emtDecimalPlaces}) {
        const QString English = Strings.GetName(elEnglishInt, Item);
        // The loop starts at elBrazPort, so only the translated languages are compared with
        // international English.
        for (int L = elBrazPort; L <= elSwedish; ++L) {
            const QString Text = Strings.GetName(TQelLanguage(L), Item);
            SCOPED_TRACE(Text.toStdString());
            // Each side must agree with English on whether it has a leading blank and a trailing
            // blank.
            EXPECT_EQ(Text.endsWith(u' '), English.endsWith(u' '));
            EXPECT_EQ(Text.startsWith(u' '), English.startsWith(u' '));
        }
    }
}

TEST(Translations, TellingRowsByName)
{
    struct TRow {
        const char* Table;
        TQelLanguage Language;
        int Index;
        const char* Text;
    };
    const TRow Rows[] = {
        {"temperature", elChineseSimplified, 1, "摄氏度"},
        {"temperature", elCzech, 1, "Stupně Celsia"},
        {"temperature", elPolish, 1, "Stopnie Celsjusza"},
        {"temperature", elRussian, 1, "Градусы Цельсия"},
        {"temperature", elChineseSimplified, 6, "德利尔度"},
        {"temperature", elDanish, 1, "Celsius"},  // no Danish entry: the international name
        {"temperature", elRussian, 6, "Delisle"},
        {"electric charge", elGerman, 12, "Amperestunden"},
        {"electric charge", elChineseSimplified, 12, "安培时"},
        {"illumination", elBrazPort, 6, "Velas-Pé"},
        {"illumination", elChineseSimplified, 6, "英尺烛光"},
        {"distance", elPolish, 55, "Lata świetlne"},
        {"distance", elFrench, 22, "Milles marins (É.-U.)"},
        {"distance", elChineseSimplified, 75, "Megaparsecs"},  // English only
        {"mass", elRussian, 45, "Пуды"},
        {"mass", elChineseSimplified, 6, "Femtograms"},  // English only
        {"volume", elDanish, 43, "Spiseskeer (US)"},
        {"pressure", elNorwegian, 31, "Pund per kvadrattomme"},
        {"energy", elCzech, 42, "Kilowatthodiny"},
        {"time", elSpanish, 12, "Semanas"},
        {"time", elChineseSimplified, 4, "Picoseconds"},  // English only
        {"angle", elFinnish, 1, "Milliradiaanit"},
        {"angle", elFinnish, 0, "Radians"},
        {"velocity", elEnglishUS, 0, "Meters per Second"},
        {"velocity", elSwedish, 13, "Kilometres per Hour"},
        {"flow (liquid)", elGerman, 11, "Liter / Minute"},
        {"flow (mass)", elPolish, 0, "Kilogramy na sekundę"},
    };
    for (const TRow& R : Rows) {
        SCOPED_TRACE(std::string(R.Table) + " " + std::to_string(R.Index) + " language " + std::to_string(R.Language));
        // Finds the table by name; the ASSERT stops the row at once if the name matches no table,
        // instead of dereferencing the end iterator.
        const auto It = std::find_if(std::begin(UnitTables), std::end(UnitTables),
                                     [&](const TTable& T) { return std::string(T.Name) == R.Table; });
        ASSERT_NE(It, std::end(UnitTables));
        // Each row builds a new resources object and looks up the name by language and row index.
        EXPECT_EQ(It->Make()->GetName(R.Language, R.Index).toStdString(), R.Text);
    }
}

TEST(Translations, MeasurementNamesInEveryLanguageThroughTheFacade)
{
    struct TRow {
        TQelLanguage Language;
        const char* Distance;
        const char* Time;
    };
    // US English, Finnish and Swedish have 0 measurement texts in UnitTables, so their rows expect
    // the international English names.
    const TRow Rows[] = {
        {elEnglishInt, "Distance (Length)", "Time"},      {elEnglishUS, "Distance (Length)", "Time"},
        {elBrazPort, "Distância (Comprimento)", "Tempo"}, {elChineseSimplified, "距离 (长度)", "时间"},
        {elCzech, "Vzdálenost (délka)", "Čas"},           {elDanish, "Afstand (længde)", "Tid"},
        {elFinnish, "Distance (Length)", "Time"},         {elFrench, "Distance (longueur)", "Temps"},
        {elGerman, "Entfernung (Länge)", "Zeit"},         {elNorwegian, "Avstand (lengde)", "Tid"},
        {elPolish, "Odległość (długość)", "Czas"},        {elRussian, "Расстояние (длина)", "Время"},
        {elSpanish, "Distancia (longitud)", "Tiempo"},    {elSwedish, "Distance (Length)", "Time"},
    };
    // Goes through the converter's GetMeasurementName rather than a resources table, so the lookup
    // path the program uses is covered as well.
    TQelUnitConversion C;
    for (const TRow& R : Rows) {
        SCOPED_TRACE(int(R.Language));
        EXPECT_EQ(C.GetMeasurementName(ectDistance, R.Language).toStdString(), R.Distance);
        EXPECT_EQ(C.GetMeasurementName(ectTime, R.Language).toStdString(), R.Time);
    }
}

TEST(Translations, CalculatorAndMathRowsByName)
{
    const TQelCalculatorStrings Calc;
    EXPECT_EQ(Calc.GetName(elRussian, ectErrorMsg).toStdString(), "Ошибка!");
    EXPECT_EQ(Calc.GetName(elChineseSimplified, ectUnknownFunction).toStdString(), "未知函数");
    EXPECT_EQ(Calc.GetName(elPolish, ectPaperErrLine).toStdString(), "- - - - BŁĄD - - - -");
    // The calculator table has 0 Finnish texts, so the international English name is expected.
    EXPECT_EQ(Calc.GetName(elFinnish, ectCalculator).toStdString(), "Calculator");
    EXPECT_EQ(Calc.GetName(elCzech, ectExitHint).toStdString(), "Ukončit a přenést výsledek");

    const TQelMathStrings Math;
    // Finnish has 7 math texts, none of them this one, so English is expected; the same holds for
    // the Swedish row below.
    EXPECT_EQ(Math.GetName(elFinnish, emtNotDefinedForValue).toStdString(), "Not defined for that value");
    EXPECT_EQ(Math.GetName(elSwedish, emtDivideByZero).toStdString(), "Division by zero");
    EXPECT_EQ(Math.GetName(elFinnish, emtLengthNotNeg).toStdString(), "Length must not be Negative");
    EXPECT_EQ(Math.GetName(elCzech, emtSqRootNeg).toStdString(), "Druhá odmocnina záporného čísla");
    EXPECT_EQ(Math.GetName(elRussian, emtDivideByZero).toStdString(), "Деление на ноль");
    EXPECT_EQ(Math.GetName(elChineseSimplified, emtLatitude).toStdString(), "纬度");
    // "\r" separates the two lines of the matrix message in every language.
    EXPECT_TRUE(Math.GetName(elPolish, emtMatrixMult).contains(u'\r'));
}
