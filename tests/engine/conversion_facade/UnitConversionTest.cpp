// The unit conversion facade: the identity shortcut, the composite index mapping, measurements the
// build does not have, language and formatter propagation.

#include "Qel.Conversion.Components.h"
#include "Qel.Conversion.Distance.h"
#include "TestLocale.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A fixture with one facade. English settings fix the separators of its composite text.
class UnitConversion : public ::testing::Test {
protected:
    void SetUp() override { SetQelSystemFormatSettings(TestEnglishSettings()); }
    TQelUnitConversion C;
};

TEST_F(UnitConversion, EqualIndicesReturnTheValueUntouched)
{
    // Equal source and target indices return the input as it is, without going through the base
    // unit.
    EXPECT_EQ(C.DoConversion(ectTemperature, 2, 2, 98.6), 98.6);
    // Even where the base unit could not hold it exactly.
    EXPECT_EQ(C.DoConversion(ectDistance, 55, 55, 0.1), 0.1);
    // Index 500 is past every distance unit, but the equal-index shortcut still returns 7.0
    // unchanged.
    EXPECT_EQ(C.DoConversion(ectDistance, 500, 500, 7.0), 7.0);
}

TEST_F(UnitConversion, CompositeIndicesTravelThroughTheirCarrierUnit)
{
    // The composite's value is in feet: 5.5 feet is 66 inches.
    EXPECT_EQ(C.DoConversion(ectDistance, edtFeetInches + 78, edtInches, 5.5), 66.0);
    EXPECT_NEAR(C.DoConversion(ectDistance, 78, edtFeet, 5.5), 5.5, 1e-15);
    // 1 m in the composite's feet is 1/0.3048.
    EXPECT_DOUBLE_EQ(C.DoConversion(ectDistance, edtMetres, 78, 1.0), 1 / 0.3048);
    // Any other index above the base range reads as metres.
    EXPECT_EQ(C.DoConversion(ectDistance, 79, edtMetres, 2.0), 2.0);
    // Index 200 is read as metres: 2 m is 2000 mm.
    EXPECT_NEAR(C.DoConversion(ectDistance, 200, edtMillimetres, 2.0), 2000.0, 1e-12);

    // Composite indices map to the unit that carries their value, and any index above a
    // measurement's composites maps to 0. Indices in the base range map to themselves. Temperature
    // and area return the given index unchanged, even temperature's 9, which is past its eight
    // units.
    const struct {
        TQelMeasurement M;
        int Index, Carrier;
    } Map[] = {
        {ectDistance, 77, 77},  {ectDistance, 78, 10}, {ectDistance, 79, 0},  {ectMass, 53, 53},
        {ectMass, 54, 11},      {ectMass, 55, 15},     {ectMass, 56, 15},     {ectMass, 57, 0},
        {ectAngleSize, 16, 4},  {ectAngleSize, 17, 4}, {ectAngleSize, 18, 0}, {ectTime, 40, 10},
        {ectTime, 41, 10},      {ectTime, 42, 11},     {ectTime, 43, 9},      {ectTime, 44, 11},
        {ectTemperature, 9, 9}, {ectArea, 60, 60},
    };
    for (const auto& E : Map)
        EXPECT_EQ(TQelUnitConversion::CarrierIndex(E.M, E.Index), E.Carrier) << int(E.M) << " index " << E.Index;
}

TEST_F(UnitConversion, ConversionLeavesTheObjectsValueAsItWas)
{
    // The stored value of the measurement's own object is set here to check that a conversion
    // leaves it unchanged.
    auto* Distance = C.ConversionClass(ectDistance);
    Distance->SetValue(12.5);
    C.DoConversion(ectDistance, edtMiles, edtKilometres, 3);
    EXPECT_EQ(Distance->GetValue(), 12.5);
}

TEST_F(UnitConversion, EveryMeasurementHasItsObjectAndUnknownOnesGiveZero)
{
    // There are 37 measurements (0 to 36), so 37 is one past the end and gives 0.0, as does 255.
    EXPECT_EQ(C.DoConversion(TQelMeasurement(37), 0, 1, 5.0), 0.0);
    EXPECT_EQ(C.DoConversion(TQelMeasurement(255), 0, 1, 5.0), 0.0);
    // An unknown measurement has no object, and the null must be checked before dereferencing.
    EXPECT_EQ(C.ConversionClass(TQelMeasurement(40)), nullptr);

    int Units = 0;
    for (int M = 0; M < QelMeasurementCount; ++M) {
        const auto Meas = TQelMeasurement(M);
        SCOPED_TRACE(M);
        ASSERT_NE(C.ConversionClass(Meas), nullptr);
        Units += C.ConversionClass(Meas)->GetNoUnits();
        // With true, the list has one entry per unit, so it matches GetNoUnits.
        EXPECT_EQ(C.GetUnitList(Meas, true).size(), C.ConversionClass(Meas)->GetNoUnits());
    }
    // The facade's unit count is the sum of every object's count.
    EXPECT_EQ(C.GetNoUnits(), Units);
    // Temperature has 8 units, and distance has 79 (indices 0 to 78), so the total is at least 87.
    EXPECT_GE(Units, 8 + 79);
    EXPECT_EQ(C.GetNoMeasurements(), 37);
}

TEST_F(UnitConversion, ListsUnitsAbbreviationsAndHiddenCounts)
{
    const TQelUnitList Units = C.GetUnitList(ectTemperature, false);
    ASSERT_EQ(Units.size(), 8);
    // Each item pairs the unit's display name with its own unit index.
    EXPECT_EQ(Units[1], (TQelListItem{QStringLiteral("Celsius"), 1}));
    const TQelUnitList Abbrevs = C.GetAbbrevList(ectDistance, true, true);
    EXPECT_EQ(Abbrevs[78], (TQelListItem{QStringLiteral("ft / in"), 78}));
    EXPECT_EQ(Abbrevs[edtBarleycorn].Text, QStringLiteral("Barleycorns"));  // no abbreviation: the name
    EXPECT_TRUE(C.GetAbbrevList(ectDistance, true)[edtBarleycorn].Text.isEmpty());

    C.ConversionClass(ectDistance)->SetHidden(3, true);
    C.ConversionClass(ectTemperature)->SetHidden(0, true);
    // Hidden units are counted across all objects: one in distance plus one in temperature makes
    // 2.
    EXPECT_EQ(C.GetNoHiddenUnits(), 2);
    // With unit 3 hidden, the list without hidden units has 78 of distance's 79 units.
    EXPECT_EQ(C.GetUnitList(ectDistance, false).size(), 78);
}

TEST_F(UnitConversion, MeasurementListFollowsTheLanguageWithFallback)
{
    C.SetLanguage(elGerman);
    const TQelUnitList List = C.GetMeasurementList();
    ASSERT_EQ(List.size(), 37);
    // Item text follows the language, and its index still matches the measurement.
    EXPECT_EQ(List.first(), (TQelListItem{QStringLiteral("Temperatur"), 0}));
    EXPECT_EQ(List.last(), (TQelListItem{QStringLiteral("Thermal Conductivity"), 36}));  // no German entry
    // Entries stay in measurement order, so each index equals its position.
    for (int i = 0; i < List.size(); ++i) EXPECT_EQ(List[i].Index, i);
    EXPECT_EQ(C.GetMeasurementName(ectDistance, elEnglishInt), QStringLiteral("Distance (Length)"));
    // Swedish has no name for this measurement, so the English name is used.
    EXPECT_EQ(C.GetMeasurementName(ectDistance, elSwedish), QStringLiteral("Distance (Length)"));
}

TEST_F(UnitConversion, LanguageChangeRaisesTheFacadeEventOnceThenEachObjects)
{
    std::vector<std::string> Log;
    // The handler logs the language as a number. The log below shows elEnglishUS as 1.
    C.OnLanguageChange = [&](TQelUnitConversion*, TQelLanguage& L) { Log.push_back("facade " + std::to_string(L)); };
    for (int M = 0; M < QelMeasurementCount; ++M)
        if (auto* Obj = C.ConversionClass(TQelMeasurement(M)))
            Obj->OnLanguageChange = [&Log, M](TQelBaseClass*, TQelLanguage& L) {
                Log.push_back("object " + std::to_string(M) + " " + std::to_string(L));
            };

    // Setting the language the facade already has raises no event and stores nothing.
    C.SetLanguage(elEnglishInt);  // the current language
    EXPECT_TRUE(Log.empty());
    EXPECT_FALSE(C.LanguageStored());

    C.SetLanguage(elEnglishUS);
    ASSERT_GE(Log.size(), 3u);
    // The facade's event comes first, then each object's event in measurement order.
    EXPECT_EQ(Log[0], "facade 1");
    EXPECT_EQ(Log[1], "object 0 1");  // measurement order
    EXPECT_EQ(Log[2], "object 1 1");
    EXPECT_TRUE(C.LanguageStored());
    EXPECT_EQ(C.GetUnitList(ectDistance, true)[0].Text, QStringLiteral("Meters"));

    // The facade's handler may substitute the language; the objects get the substitute.
    Log.clear();
    // The handler takes the language by reference, so it can replace the one being set.
    C.OnLanguageChange = [](TQelUnitConversion*, TQelLanguage& L) { L = elRussian; };
    C.SetLanguage(elFrench);
    // The replacement is what the facade stores and passes to the objects, and the Russian unit
    // names show it took effect.
    EXPECT_EQ(C.Language(), elRussian);
    EXPECT_EQ(C.ConversionClass(ectDistance)->GetLanguage(), elRussian);
    EXPECT_EQ(C.GetUnitList(ectDistance, true)[0].Text, QStringLiteral("Метры"));
}

TEST_F(UnitConversion, FormatterIsHandedToEveryObjectAndDroppedWhenItGoes)
{
    // The formatter is held in a unique_ptr so it can be destroyed partway through the test.
    auto F = std::make_unique<TQelFormatter>();
    F->FloatSettings().SetDecimalPlaces(2);
    C.SetFormatter(F.get());
    EXPECT_EQ(C.Formatter(), F.get());
    for (int M = 0; M < QelMeasurementCount; ++M)
        if (auto* Obj = C.ConversionClass(TQelMeasurement(M))) EXPECT_EQ(Obj->Formatter(), F->GetFloatFormatter());
    // The formatter's 2 decimals replace the default 4 in composite text.
    EXPECT_EQ(C.DoubleToFeetInchesStr(5.5), QStringLiteral("5ft 6.00in"));

    // The formatter's own changes reach the objects without the facade.
    F->FloatSettings().SetDecimalPlaces(1);
    EXPECT_EQ(C.DoubleToFeetInchesStr(5.5), QStringLiteral("5ft 6.0in"));

    // Destroying the formatter clears the facade's pointer and every object's pointer.
    F.reset();
    EXPECT_EQ(C.Formatter(), nullptr);
    for (int M = 0; M < QelMeasurementCount; ++M)
        if (auto* Obj = C.ConversionClass(TQelMeasurement(M))) EXPECT_EQ(Obj->Formatter(), nullptr);
    // Composite text falls back to 4 decimals with the system's separators.
    EXPECT_EQ(C.DoubleToFeetInchesStr(5.5), QStringLiteral("5ft 6.0000in"));
}

TEST_F(UnitConversion, DetachingAndDestroyingLeaveNoStaleRegistrations)
{
    TQelFormatter F;
    // This snapshot holds the float formatter's own listeners, taken before the facade attaches
    // anything.
    const auto Own = F.GetFloatFormatter()->NotificationList();  // the component's own listeners
    C.SetFormatter(&F);
    C.SetFormatter(&F);  // the same one: nothing
    // The facade registers once on the whole formatter.
    EXPECT_EQ(F.NotificationList().size(), 1);
    C.SetFormatter(nullptr);
    // Detaching removes the facade's registration and each object's registration on the float
    // formatter, leaving only the snapshot.
    EXPECT_TRUE(F.NotificationList().isEmpty());
    EXPECT_EQ(F.GetFloatFormatter()->NotificationList(), Own);
    EXPECT_EQ(C.ConversionClass(ectDistance)->Formatter(), nullptr);

    // A facade that goes first leaves the formatter with nobody to tell.
    {
        TQelUnitConversion Short;
        Short.SetFormatter(&F);
        // Attaching adds the objects' registrations to the float formatter's list.
        EXPECT_GT(F.GetFloatFormatter()->NotificationList().size(), Own.size());
    }
    // When Short is destroyed at the closing brace, it removes every registration it made.
    EXPECT_TRUE(F.NotificationList().isEmpty());
    EXPECT_EQ(F.GetFloatFormatter()->NotificationList(), Own);
    F.FloatSettings().SetDecimalPlaces(3);  // nobody stale is told
}

TEST_F(UnitConversion, CompositeTextByUnitIndex)
{
    // Among distance indices 77, 78 and 79, only 78 is the composite, and temperature index 8 is
    // not one.
    EXPECT_TRUE(C.IsComposite(ectDistance, 78));
    EXPECT_FALSE(C.IsComposite(ectDistance, 77));
    EXPECT_FALSE(C.IsComposite(ectDistance, 79));
    EXPECT_FALSE(C.IsComposite(ectTemperature, 8));

    double Value = 0;
    ASSERT_TRUE(C.CompositeStrToValue(ectDistance, 78, QStringLiteral("5' 6\""), Value));
    EXPECT_EQ(Value, 5.5);
    QString Text;
    ASSERT_TRUE(C.CompositeValueToStr(ectDistance, 78, 5.5, Text));
    // With fractions off, the composite is written as decimal feet and inches with four decimals.
    EXPECT_EQ(Text, QStringLiteral("5ft 6.0000in"));
    // Index 10 is the composite's carrier unit, not a composite, so it is refused.
    EXPECT_FALSE(C.CompositeStrToValue(ectDistance, 10, QStringLiteral("5"), Value));
    EXPECT_FALSE(C.CompositeValueToStr(ectTemperature, 1, 5.0, Text));

    double Feet = 0, Inches = 0;
    C.ParseFeetAndInches(QStringLiteral("5ft 6in"), Feet, Inches);
    EXPECT_EQ(Feet, 5);
    EXPECT_EQ(Inches, 6);
}

}  // namespace

namespace {
TEST(UnitConversionOverflow, AResultBeyondTheDoubleRangeRaisesAndRestoresTheValue)
{
    TQelUnitConversion C;
    C.ConversionClass(ectDistance)->SetValue(3);
    // 1e300 light-years in metres and 1e306 m in millimetres (1e309) are both beyond the largest
    // double, about 1.8e308, so each conversion throws EOverflow.
    EXPECT_THROW(C.DoConversion(ectDistance, edtLightYears, edtMetres, 1e300), EOverflow);
    EXPECT_THROW(C.DoConversion(ectDistance, edtMetres, edtMillimetres, 1e306), EOverflow);
    // After each throw, the object's stored value is back to the 3 it held before.
    EXPECT_EQ(C.ConversionClass(ectDistance)->GetValue(), 3.0);
}
}  // namespace
