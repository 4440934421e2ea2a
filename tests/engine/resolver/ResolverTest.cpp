// Names typed by people resolved to measurements and units, and the ranked unit search: the older
// rules of the command line first, then the aliases, singulars and plurals, other languages and
// names without accents; near misses give the closest candidates.

#include "Qel.Conversion.Components.h"
#include "Qel.Conversion.Resolver.h"
#include "TestLocale.h"

#include <gtest/gtest.h>

namespace {

class Resolver : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetQelSystemFormatSettings(TestEnglishSettings());
        // Units are resolved through the converter, so a language set on Converter changes the
        // names R matches against.
        R.SetRegion(TQelRegion::erImperial);  // regional words as read in the United Kingdom
    }
    TQelUnitConversion Converter;
    TQelUnitResolver R{Converter};
};

struct TUnitCase {
    // Behaviour labels the trace. Kind is the match rule expected to find the unit.
    const char* Behaviour;
    TQelMeasurement Measurement;
    const char* Text;
    int Index;
    TQelMatchKind Kind;
};

TEST_F(Resolver, UnitsByNumberNameAbbreviationAliasVariantAndAccents)
{
    using K = TQelMatchKind;
    const TUnitCase Cases[] = {
        {"number", ectDistance, "78", 78, K::mkNumber},
        {"name in any case", ectDistance, "METRES", edtMetres, K::mkName},
        {"abbreviation", ectDistance, "km", edtKilometres, K::mkAbbreviation},
        {"degree sign optional", ectTemperature, "C", ettCelsius, K::mkAbbreviation},
        {"symbol in another case where that changes nothing", ectEnergy, "KWH", eetKilowattHours, K::mkAlias},
        {"degree sign given", ectTemperature, "°F", ettFahrenheit, K::mkAbbreviation},
        {"name wins over abbreviation", ectVelocity, "MPH", evtMPH, K::mkName},
        {"shared abbreviation: lowest number", ectDistance, "ft", edtFeet, K::mkAbbreviation},
        {"composite by its abbreviation", ectDistance, "ft / in", 78, K::mkAbbreviation},
        {"alias: fuel", ectFuelConsumption, "L/100km", eftLitresPer100Kilometres, K::mkAlias},
        {"alias: area", ectArea, "sq ft", eatSqFeet, K::mkAlias},
        {"alias: speed", ectVelocity, "kmh", evtKilometresPerHr, K::mkAlias},
        {"alias: foot", ectDistance, "foot", edtFeet, K::mkAlias},
        {"alias: composite", ectDistance, "feet and inches", 78, K::mkAlias},
        {"alias: pounds", ectMass, "lbs", emtPounds, K::mkAlias},
        {"singular", ectDistance, "metre", edtMetres, K::mkVariant},
        {"singular of -es", ectDistance, "inch", edtInches, K::mkVariant},
        {"plural", ectMass, "kilogram", emtKilograms, K::mkVariant},
        {"US name in international English", ectDistance, "meters", edtMetres, K::mkVariant},
        {"name without its qualifier", ectVelocity, "knots", evtKnotsUK, K::mkVariant},
        {"singular without its qualifier", ectVolume, "gallon", evtGallonsUK, K::mkVariant},
        {"another language's name", ectDistance, "Fuß", edtFeet, K::mkVariant},
        {"power written with a digit", ectArea, "m2", eatSqMetres, K::mkAbbreviation},
        {"without accents", ectTemperature, "romer", 5, K::mkAccents},
        {"abbreviation without accents", ectTemperature, "Ro", 5, K::mkAccents},
        {"micro sign typed as u", ectDistance, "um", edtMicrometres, K::mkAccents},
    };
    for (const TUnitCase& C : Cases) {
        SCOPED_TRACE(C.Behaviour);
        const TQelResolution Found = R.ResolveUnit(C.Measurement, QString::fromUtf8(C.Text));
        ASSERT_TRUE(Found.Found()) << C.Text;
        EXPECT_EQ(Found.Index, C.Index) << C.Text;
        EXPECT_EQ(Found.Kind, C.Kind) << C.Text;
        // The chosen index always heads Candidates.
        EXPECT_EQ(Found.Candidates.front(), Found.Index);
    }
}

// The German name carries accents. Plain "angstrom" still finds it, and the upper-case accented
// text matches as a name, so name matching ignores case.
TEST_F(Resolver, AngstromFindsTheAccentedNameInEveryLanguage)
{
    EXPECT_EQ(R.ResolveUnit(ectDistance, QStringLiteral("angstrom")).Index, edtAngstroms);
    Converter.SetLanguage(elGerman);  // "Ångström"
    const TQelResolution Found = R.ResolveUnit(ectDistance, QStringLiteral("angstrom"));
    EXPECT_EQ(Found.Index, edtAngstroms);
    EXPECT_EQ(R.ResolveUnit(ectDistance, QStringLiteral("ÅNGSTRÖM")).Kind, TQelMatchKind::mkName);
}

TEST_F(Resolver, SharedAbbreviationListsEveryUnitItNames)
{
    const TQelResolution Found = R.ResolveUnit(ectDistance, QStringLiteral("ft"));
    // Candidates lists every unit sharing the text, with the chosen one first.
    EXPECT_EQ(Found.Candidates, (QList<int>{edtFeet, edtFeetUSSurvey, edtRomanFeet}));
}

TEST_F(Resolver, DisplayLanguageAndInternationalNamesBothCount)
{
    Converter.SetLanguage(elGerman);
    // Under German, both the display name "fuß" and the international name "feet" match as names.
    EXPECT_EQ(R.ResolveUnit(ectDistance, QStringLiteral("fuß")).Kind, TQelMatchKind::mkName);
    EXPECT_EQ(R.ResolveUnit(ectDistance, QStringLiteral("feet")).Kind, TQelMatchKind::mkName);
    Converter.SetLanguage(elEnglishUS);
    EXPECT_EQ(R.ResolveUnit(ectDistance, QStringLiteral("Meters")).Kind, TQelMatchKind::mkName);
}

// Each unknown text gives rsUnknown, Index -1 and exactly three candidates, one of them the
// expected near miss. Even the empty text gets three candidates.
TEST_F(Resolver, NearMissesGiveTheClosestCandidates)
{
    struct {
        TQelMeasurement Measurement;
        const char* Text;
        int Expected;
    } const Cases[] = {
        {ectDistance, "fet", edtFeet},
        {ectTemperature, "kelvn", 0},
        {ectMass, "kilogrm", emtKilograms},
        {ectDistance, "", edtMetres},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Text);
        const TQelResolution Found = R.ResolveUnit(C.Measurement, QString::fromUtf8(C.Text));
        EXPECT_EQ(Found.Status, TQelResolveStatus::rsUnknown);
        EXPECT_EQ(Found.Index, -1);
        EXPECT_EQ(Found.Candidates.size(), 3);
        EXPECT_TRUE(Found.Candidates.contains(C.Expected)) << Found.Candidates.size();
    }
    // Short texts grow into no other abbreviation: "m" is no plural of anything in time.
    EXPECT_EQ(R.ResolveUnit(ectTime, QStringLiteral("m")).Index, ettMonths);
    EXPECT_FALSE(R.ResolveUnit(ectDistance, QStringLiteral("zz")).Found());
    // A number is taken as a unit number, so "8" is past the temperature table and gives
    // rsOutOfRange. Passing false turns number reading off, so "1" is not found at all.
    EXPECT_EQ(R.ResolveUnit(ectTemperature, QStringLiteral("8")).Status, TQelResolveStatus::rsOutOfRange);
    EXPECT_FALSE(R.ResolveUnit(ectTemperature, QStringLiteral("1"), false).Found());
}

// Measurements resolve by number, full name, alias, another language's name, accent-free text and
// the start of a name.
TEST_F(Resolver, MeasurementsByNumberNameStartAliasAndOtherLanguages)
{
    using K = TQelMatchKind;
    struct {
        const char* Text;
        int Index;
        K Kind;
    } const Cases[] = {
        {"1", ectDistance, K::mkNumber},    {"distance (LENGTH)", ectDistance, K::mkName},
        {"dist", ectDistance, K::mkPrefix}, {"length", ectDistance, K::mkAlias},
        {"weight", ectMass, K::mkAlias},    {"Geschwindigkeit", ectVelocity, K::mkVariant},
        {"flache", ectArea, K::mkAccents},  {"geschw", ectVelocity, K::mkPrefix},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Text);
        const TQelResolution Found = R.ResolveMeasurement(QString::fromUtf8(C.Text));
        ASSERT_TRUE(Found.Found());
        EXPECT_EQ(Found.Index, C.Index);
        EXPECT_EQ(Found.Kind, C.Kind);
    }
    // A start shared by several measurements ("d") gives rsAmbiguous and lists them all.
    const TQelResolution Ambiguous = R.ResolveMeasurement(QStringLiteral("d"));
    EXPECT_EQ(Ambiguous.Status, TQelResolveStatus::rsAmbiguous);
    EXPECT_TRUE(Ambiguous.Candidates.contains(ectDistance) && Ambiguous.Candidates.contains(ectDensity));
    EXPECT_EQ(R.ResolveMeasurement(QStringLiteral("37")).Status, TQelResolveStatus::rsOutOfRange);
    const TQelResolution Unknown = R.ResolveMeasurement(QStringLiteral("lenght"));
    EXPECT_EQ(Unknown.Status, TQelResolveStatus::rsUnknown);
    // An unknown measurement name also gives three near-miss candidates.
    EXPECT_EQ(Unknown.Candidates.size(), 3);
}

TEST_F(Resolver, AUnitTextFoundInSeveralMeasurementsListsEach)
{
    // Each match carries its measurement, so a text valid in several measurements yields one match
    // for each.
    const auto Matches = R.ResolveUnitAnywhere(QStringLiteral("C"));
    std::vector<TQelMeasurement> Measurements;
    for (const auto& M : Matches) Measurements.push_back(M.Measurement);
    EXPECT_NE(std::find(Measurements.begin(), Measurements.end(), ectTemperature), Measurements.end());
    EXPECT_NE(std::find(Measurements.begin(), Measurements.end(), ectElectricCharge), Measurements.end());
    EXPECT_TRUE(R.ResolveUnitAnywhere(QStringLiteral("12")).empty());  // numbers are values here
}

// --- Search -------------------------------------------------------------------------------------

TEST_F(Resolver, SearchRanksExactAbbreviationThenNameThenStartsThenAnywhere)
{
    // "psi" matches an abbreviation exactly, so it comes first at rank 0. Text() writes the name,
    // the abbreviation in parentheses and the measurement after a dash. Ranks never decrease along
    // the list.
    const QList<TQelUnitHit> Hits = R.Search(QStringLiteral("psi"));
    ASSERT_FALSE(Hits.isEmpty());
    EXPECT_EQ(Hits.front().Measurement, ectPressure);
    EXPECT_EQ(Hits.front().Index, eptPSI);
    EXPECT_EQ(Hits.front().Rank, 0);
    EXPECT_EQ(Hits.front().Text(), QStringLiteral("PSI (psi) \u2014 Pressure"));
    for (qsizetype i = 1; i < Hits.size(); ++i) EXPECT_LE(Hits[i - 1].Rank, Hits[i].Rank);

    struct {
        const char* Text;
        TQelMeasurement Measurement;
        int Index;
        int Rank;
    } const Cases[] = {
        {"knot", ectVelocity, evtKnotsUK, 2},
        {"mmHg", ectPressure, eptMillimetresOfMercury0C, 0},
        {"gal", ectVolume, evtGallonsUK, 0},
        {"angstrom", ectDistance, edtAngstroms, 1},
        {"inch", ectPressure, eptPoundsPerSqInch, 4},
        {"ilogra", ectMass, emtKilograms, 5},
        {"sq ft", ectArea, eatSqFeet, 1},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Text);
        const QList<TQelUnitHit> Found = R.Search(QString::fromUtf8(C.Text));
        const auto It = std::find_if(Found.begin(), Found.end(), [&](const TQelUnitHit& H) {
            return H.Measurement == C.Measurement && H.Index == C.Index;
        });
        ASSERT_NE(It, Found.end());
        EXPECT_EQ(It->Rank, C.Rank);
    }
    // An empty text, and a text that matches nothing, both give an empty list.
    EXPECT_TRUE(R.Search(QString()).isEmpty());
    EXPECT_TRUE(R.Search(QStringLiteral("qqqxqq")).isEmpty());
}

TEST_F(Resolver, SearchFindsEveryOneOfTheUnitsByItsOwnName)
{
    // Units counts every unit visited in the loop's increment. The total must be 902, so adding or
    // removing a unit shows up here.
    int Units = 0;
    for (int M = 0; M < QelMeasurementCount; ++M) {
        const TQelTableConversion* Obj = Converter.ConversionClass(TQelMeasurement(M));
        for (int i = 0; i < Obj->GetNoUnits(); ++i, ++Units) {
            const QList<TQelUnitHit> Hits = R.Search(Obj->UnitName(i));
            const bool Found = std::any_of(Hits.begin(), Hits.end(), [&](const TQelUnitHit& H) {
                // Only ranks 0 and 1 count, so a unit found by its own name only further down the
                // ranking fails.
                return H.Measurement == M && H.Index == i && H.Rank <= 1;
            });
            EXPECT_TRUE(Found) << M << " " << i << " " << Obj->UnitName(i).toStdString();
        }
    }
    EXPECT_EQ(Units, 902);
}

TEST_F(Resolver, SearchIncludesHiddenUnitsMarkedAndAfterTheShownOnes)
{
    // The hidden flag is set on the converter's own object, and R searches through that same
    // converter.
    Converter.ConversionClass(ectVolume)->SetHidden(evtGallonsUK, true);
    const QList<TQelUnitHit> Hits = R.Search(QStringLiteral("gal"));
    qsizetype Hidden = -1, LastShownExact = -1;
    for (qsizetype i = 0; i < Hits.size(); ++i) {
        if (Hits[i].Measurement == ectVolume && Hits[i].Index == evtGallonsUK) Hidden = i;
        // LastShownExact is the last visible exact hit. The hidden unit must come after it, while
        // still being listed and marked.
        if (Hits[i].Rank == 0 && !Hits[i].Hidden) LastShownExact = i;
    }
    ASSERT_GE(Hidden, 0);
    EXPECT_TRUE(Hits[Hidden].Hidden);
    EXPECT_GT(Hidden, LastShownExact);
}

TEST_F(Resolver, SearchUsesTheDisplayLanguageAndInternationalEnglish)
{
    Converter.SetLanguage(elGerman);
    // "fuss" checks that ß may be typed as ss. Whatever was typed, Name shows the German display
    // name.
    for (const char* Text : {"fuß", "fuss", "feet"}) {
        SCOPED_TRACE(Text);
        const QList<TQelUnitHit> Hits = R.Search(QString::fromUtf8(Text));
        const auto It = std::find_if(Hits.begin(), Hits.end(), [](const TQelUnitHit& H) {
            return H.Measurement == ectDistance && H.Index == edtFeet;
        });
        ASSERT_NE(It, Hits.end());
        EXPECT_EQ(It->Name, QStringLiteral("Fuß"));  // shown in the display language
    }
}

}  // namespace

// Every symbol of the unit tables that another unit of any measurement writes in another case
// ("MJ" and "mJ", "Ms" and "ms", "MB" and "Mb", "T" and "t"): each reads as its own unit, in its
// own measurement, and never as its twin.
TEST_F(Resolver, SymbolsThatDifferOnlyInCaseReadAsTheirOwnUnits)
{
    // TSymbol records where a symbol comes from and its text after SymbolKey.
    struct TSymbol {
        TQelMeasurement Measurement;
        int Unit;
        QString Text;
    };
    // Keys are case-folded, so each bucket holds the symbols that are equal when case is ignored.
    std::unordered_map<QString, std::vector<TSymbol>> ByFolded;
    for (int M = 0; M < QelMeasurementCount; ++M) {
        const TQelTableConversion* Obj = Converter.ConversionClass(TQelMeasurement(M));
        for (int i = 0; i < Obj->GetNoUnits(); ++i) {
            const QString S = TQelUnitResolver::SymbolKey(Obj->UnitAbbrev(i));
            // Units whose symbol key is empty are left out.
            if (!S.isEmpty()) ByFolded[S.toCaseFolded()].push_back({TQelMeasurement(M), i, S});
        }
    }
    int Pairs = 0;
    for (const auto& [Folded, Symbols] : ByFolded)
        for (const TSymbol& A : Symbols)
            for (const TSymbol& B : Symbols) {
                // Only pairs that differ in case but match when case is ignored go on. Each pair
                // is visited as (A, B) and as (B, A), so Pairs counts both directions.
                if (A.Text == B.Text || A.Text.compare(B.Text, Qt::CaseInsensitive) != 0) continue;
                ++Pairs;
                SCOPED_TRACE(A.Text.toStdString() + " beside " + B.Text.toStdString());
                // Passing false stops a digit-only symbol from being read as a unit number.
                const TQelResolution Own = R.ResolveUnit(A.Measurement, A.Text, false);
                ASSERT_TRUE(Own.Found());
                EXPECT_TRUE(Own.Candidates.contains(A.Unit));
                // Within a shared measurement, A's text must not list its twin B at all.
                if (A.Measurement == B.Measurement) EXPECT_FALSE(Own.Candidates.contains(B.Unit));
                // The twin's measurement does not read it as the twin, unless the alias table says so
                // ("L" and "mL" are the litre's symbols as much as "l" and "ml").
                const auto Aliases = QelUnitAliases();
                // When the alias table gives A's text in B's measurement, that reading is
                // intended, and the twin check is skipped.
                if (std::any_of(Aliases.begin(), Aliases.end(), [&](const TQelUnitAlias& Al) {
                        return Al.Measurement == B.Measurement && QString::fromUtf8(Al.Text) == A.Text;
                    }))
                    continue;
                const TQelResolution There = R.ResolveUnit(B.Measurement, A.Text, false);
                // The check fails only when B's measurement reads A's text as B itself, with B's
                // exact symbol. Any other reading there is allowed.
                EXPECT_FALSE(There.Found() && There.Candidates.contains(B.Unit) &&
                             TQelUnitResolver::SymbolKey(
                                 Converter.ConversionClass(B.Measurement)->UnitAbbrev(There.Index)) == B.Text);
            }
    // At least 60 ordered pairs are checked.
    EXPECT_GE(Pairs, 60);
    // Spellings of the alias table keep their case too.
    struct {
        TQelMeasurement Measurement;
        const char* Text;
        int Unit;
    } const Aliased[] = {
        {ectComputerStorage, "Mb", ectMegabits10},  {ectComputerStorage, "MB", ectMegaBytes10},
        {ectComputerStorage, "kB", ectKiloBytes10}, {ectComputerStorage, "KiB", ectKibiBytes},
        {ectDataRate, "Mbit/s", edtMegabitsPS},     {ectDataRate, "MB/s", edtMegabytesPS},
        {ectPressure, "mb", eptMillibars},          {ectTemperature, "K", ettKelvin},
    };
    for (const auto& C : Aliased) {
        SCOPED_TRACE(C.Text);
        // Passing false keeps these symbols from being read as numbers, and each must resolve to
        // exactly the unit given.
        EXPECT_EQ(R.ResolveUnit(C.Measurement, QString::fromUtf8(C.Text), false).Index, C.Unit);
    }
    // In another case, a prefix changed or two readings left: no reading.
    for (const char* Text : {"Mm", "mPa", "mpa", "MS", "mB", "k", "M"}) {
        SCOPED_TRACE(Text);
        EXPECT_TRUE(R.ResolveUnitAnywhere(QString::fromUtf8(Text)).empty());
    }
}

TEST_F(Resolver, AWordOfTwoMeasurementsTakesTheOneBesideItAndListsBothAlone)
{
    // Read alone, with no unit beside it, "Nm" is found in distance, torque and energy.
    const auto Matches = R.ResolveUnitAnywhere(QStringLiteral("Nm"));
    std::vector<TQelMeasurement> Measurements;
    for (const auto& M : Matches) Measurements.push_back(M.Measurement);
    for (TQelMeasurement M : {ectDistance, ectTorque, ectEnergy})
        EXPECT_NE(std::find(Measurements.begin(), Measurements.end(), M), Measurements.end()) << M;
}
