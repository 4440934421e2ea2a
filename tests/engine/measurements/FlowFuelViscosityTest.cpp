// Liquid and mass flow, fuel consumption and viscosity: anchor values, units that share one
// factor, and the reciprocal fuel unit that refuses a zero on either side.

#include "FactoryAnchors.h"
#include "Qel.Conversion.Components.h"
#include "Qel.Conversion.FlowLiquid.h"
#include "Qel.Conversion.FlowMass.h"
#include "Qel.Conversion.FuelConsumption.h"
#include "Qel.Conversion.ViscosityDynamic.h"
#include "Qel.Conversion.ViscosityKinematic.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace Anchors;

// Cubic metres per second in litres per minute are 1000 × 60 = 60000. The acre-feet row divides by
// a 365-day year, 1 / 365 = 0.0027397260273972603, and the megagallons row uses the same year.
// Litres per day in cubic millimetres per hour are 1e6 / 24.
TEST(FlowLiquid, AnchorValues)
{
    Check({
        {ectFlowLiquid, 1, eftCubicMetresPerSecond, eftLitresPerMinute, 60000, Exact},
        {ectFlowLiquid, 1, eftCusec, eftCubicFeetPerMinute, 60, Exact},
        {ectFlowLiquid, 1, eftBarrelsOilPerDay, eftGallonsUSPerDay, 42, Exact},
        {ectFlowLiquid, 1, eftCubicYardsPerHour, eftCubicFeetPerHour, 27, Exact},
        {ectFlowLiquid, 1, eftAcreFeetPerYear, eftAcreFeetPerDay, 0.0027397260273972603, Near},
        {ectFlowLiquid, 1, eftGallonsUKPerMinute, eftFluidOuncesUKPerMinute, 160, Near},
        {ectFlowLiquid, 1, eftGallonsUSPerHour, eftFluidOuncesUSPerHour, 128, Near},
        {ectFlowLiquid, 1, eftCubicFeetPerSecond, eftCubicInchesPerSecond, 1728, Near},
        {ectFlowLiquid, 1, eftAcreFeetPerDay, eftAcreInchesPerDay, 12, Near},
        {ectFlowLiquid, 1, eftMegaGallonsUSPerYear, eftGallonsUSPerDay, 1e6 / 365, Near},
        {ectFlowLiquid, 1, eftLitresPerDay, eftCubicMillimetresPerHour, 1e6 / 24, Near},
    });
    // Cubic metres pair with kilolitres, and cubic centimetres with millilitres, in each of the
    // time units, and each pair must share its factor bit for bit.
    CheckSameFactor(ectFlowLiquid, {eftCubicMetresPerSecond, eftKilolitresPerSecond});
    CheckSameFactor(ectFlowLiquid, {eftCubicMetresPerMinute, eftKilolitresPerMinute});
    CheckSameFactor(ectFlowLiquid, {eftCubicMetresPerHour, eftKilolitresPerHour});
    CheckSameFactor(ectFlowLiquid, {eftCubicMetresPerDay, eftKilolitresPerDay});
    CheckSameFactor(ectFlowLiquid, {eftCubicCentimetresPerSecond, eftMillilitresPerSecond});
    CheckSameFactor(ectFlowLiquid, {eftCubicCentimetresPerMinute, eftMillilitresPerMinute});
    CheckSameFactor(ectFlowLiquid, {eftCubicCentimetresPerHour, eftMillilitresPerHour});
    CheckSameFactor(ectFlowLiquid, {eftCubicFeetPerSecond, eftCusec});
}

TEST(FlowLiquid, TextsThatLookLikeSlipsAreTheSystemsOwn)
{
    TQelFlowConversion C;
    // Cubic millimetres per second have their own symbol, no longer that of cubic metres per second.
    EXPECT_EQ(C.GetAbbrev(eftCubicMillimetresPerSecond), QStringLiteral("mm³/s"));
    EXPECT_EQ(C.GetAbbrev(eftCubicInchesPerHour), QStringLiteral("in³/hr"));
    // SetLanguage changes the object's state, so every later GetUnit call returns that language's
    // text until the language is set again.
    C.SetLanguage(elEnglishUS);
    EXPECT_EQ(C.GetUnit(eftLitresPerMinute), QStringLiteral("Liters per Minute"));
    EXPECT_EQ(C.GetUnit(eftGallonsUKPerMinute), QStringLiteral("Gallons (UK) per Minute"));
    C.SetLanguage(elGerman);
    EXPECT_EQ(C.GetUnit(eftLitresPerMinute), QStringLiteral("Liter / Minute"));
}

// A slug is 14.593902937206364 kg. Pounds per hour in ounces per minute are 16 / 60, which is
// inexact in binary, so that row is Near.
TEST(FlowMass, AnchorValues)
{
    Check({
        {ectFlowMass, 1, eftKilogramsPerSecond, eftKilogramsPerHour, 3600, Exact},
        {ectFlowMass, 1, eftPoundsPerSecond, eftOuncesPerSecond, 16, Exact},
        {ectFlowMass, 1, eftGramsPerMinute, eftGramsPerHour, 60, Near},
        {ectFlowMass, 1, eftSlugsPerSecond, eftKilogramsPerSecond, 14.593902937206364, Near},
        {ectFlowMass, 1, eftPoundsPerHour, eftOuncesPerMinute, 16.0 / 60, Near},
    });
}

// 10 km/l × 3.785411784 / 1.609344 gives 23.5214583 US mpg, and 8 l/100 km is 100 / 8 = 12.5 km/l,
// or 29.4018 US mpg. The rows with 4 and -4 show that the reciprocal carries the sign through (25
// and -25) instead of refusing negative input.
TEST(FuelConsumption, AnchorValues)
{
    Check({
        {ectFuelConsumption, 10, eftKilometresPerLitre, eftMPGUS, 23.52145833333333, Near},
        {ectFuelConsumption, 8, eftLitresPer100Kilometres, eftMilesPerGallonUS, 29.401822916666667, Near},
        {ectFuelConsumption, 30, eftMilesPerGallonUK, eftLitresPer100Kilometres, 9.416031211060739, Near},
        {ectFuelConsumption, 4, eftLitresPer100Kilometres, eftKilometresPerLitre, 25, Exact},
        {ectFuelConsumption, -4, eftLitresPer100Kilometres, eftKilometresPerLitre, -25, Exact},
        {ectFuelConsumption, 1, eftMilesPerLitre, eftKilometresPerLitre, 1.609344, Near},
        {ectFuelConsumption, 1, eftMilesPerGallonUK, eftKilometresPerLitre, 0.35400618993464713633, Near},
    });
    // The short-named enumerators KPL, MPGUK and MPGUS must resolve to the same factors as their
    // long-named twins.
    CheckSameFactor(ectFuelConsumption, {eftKilometresPerLitre, eftKPL});
    CheckSameFactor(ectFuelConsumption, {eftMilesPerGallonUK, eftMPGUK});
    CheckSameFactor(ectFuelConsumption, {eftMilesPerGallonUS, eftMPGUS});
}

// Runs Call and returns the message of an EMathError it throws, or an empty QString when nothing
// is thrown. Other exception types are not caught and reach gtest, so a wrong exception type fails
// the test instead of matching.
QString MathErrorOf(const std::function<void()>& Call)
{
    try {
        Call();
    } catch (const EMathError& E) {
        return E.Message();
    }
    return {};
}

// The first three cases put a zero (0, negative zero, or the tiny 1e-300) into litres per 100 km.
// The other two convert a zero out of km/l or mpg into litres per 100 km. Each case builds its own
// conversion object.
TEST(FuelConsumption, ZeroToOrFromLitresPer100KilometresRaisesDivisionByZero)
{
    struct TCase {
        const char* Name;
        double Value;
        TQelFuelConsumption From, To;
    };
    const TCase Cases[] = {
        {"0 l/100 km in", 0, eftLitresPer100Kilometres, eftKilometresPerLitre},
        {"-0 l/100 km in", -0.0, eftLitresPer100Kilometres, eftMPGUK},
        {"a denormal l/100 km in", 1e-300, eftLitresPer100Kilometres, eftKilometresPerLitre},
        {"0 km/l out", 0, eftKilometresPerLitre, eftLitresPer100Kilometres},
        {"0 mpg out", 0, eftMilesPerGallonUS, eftLitresPer100Kilometres},
    };
    for (const TCase& K : Cases) {
        SCOPED_TRACE(K.Name);
        TQelFuelConsumptionConversion C;
        // The value is preset to 12.5 km/l so that the GetValue checks after each throw prove that
        // a failed Convert leaves the stored value untouched.
        C.SetFuelConsumption(12.5, eftKilometresPerLitre);
        int Changes = 0;
        C.OnChange = [&](TQelBaseClass*) { ++Changes; };
        EXPECT_EQ(MathErrorOf([&] { C.Convert(K.Value, K.From, K.To); }), QStringLiteral("Division by Zero"));
        EXPECT_EQ(C.GetValue(), 12.5);
        // In German the same call raises the same error type, but with the translated message, and
        // the stored value still does not change.
        C.SetLanguage(elGerman);
        EXPECT_EQ(MathErrorOf([&] { C.Convert(K.Value, K.From, K.To); }), QStringLiteral("Division durch Null"));
        EXPECT_EQ(C.GetValue(), 12.5);
    }
    // Setting directly stores nothing either.
    TQelFuelConsumptionConversion C;
    // 20 km/l reads back as 100 / 20 = 5 l/100 km, and this value must survive the
    // SetFuelConsumption(0, …) call that throws.
    C.SetFuelConsumption(20, eftKilometresPerLitre);
    EXPECT_THROW(C.SetFuelConsumption(0, eftLitresPer100Kilometres), EMathError);
    EXPECT_EQ(C.GetFuelConsumption(eftLitresPer100Kilometres), 5);
}

TEST(FuelConsumption, FacadePassesTheErrorOnAndKeepsTheValue)
{
    // SetIn(8, l/100 km) on the object from ConversionClass stores 100 / 8 = 12.5 in the base
    // unit. Its value after the failing DoConversion shows whether that call changed it.
    TQelUnitConversion U;
    TQelTableConversion* C = U.ConversionClass(ectFuelConsumption);
    C->SetIn(8, eftLitresPer100Kilometres);
    EXPECT_EQ(
        MathErrorOf([&] { U.DoConversion(ectFuelConsumption, eftLitresPer100Kilometres, eftKilometresPerLitre, 0); }),
        QStringLiteral("Division by Zero"));
    EXPECT_EQ(C->GetValue(), 12.5);
    // After the error the facade still converts normally: 100 / 4 = 25 km/l.
    EXPECT_EQ(U.DoConversion(ectFuelConsumption, eftLitresPer100Kilometres, eftKilometresPerLitre, 4), 25);
}

// A gram-second per square centimetre is 1e-3 / 1e-4 = 10 kilogram-seconds per square metre, and
// one of those is 9.80665 pascal-seconds, the kilogram-force factor. A square foot per second is
// 30.48² = 929.0304 square centimetres per second.
TEST(Viscosity, AnchorValues)
{
    Check({
        {ectViscosityDynamic, 1, evtPoise, evtCentipoise, 100, Exact},
        {ectViscosityDynamic, 1, evtReynolds, evtPSISecs, 1, Exact},
        {ectViscosityDynamic, 1, evtLbSecsPerSqInch, evtLbSecsPerSqFt, 144, Exact},
        {ectViscosityDynamic, 1, evtGSecsPerSqCM, evtKGSecsPerSqM, 10, Near},
        {ectViscosityDynamic, 1, evtKGSecsPerSqM, evtPascalSecs, 9.80665, Exact},
        {ectViscosityDynamic, 1, evtLbSecsPerSqFt, evtPascalSecs, 47.880258980335840, Near},
        {ectViscosityKinematic, 1, evtStokes, evtCentistokes, 100, Exact},
        {ectViscosityKinematic, 1, evtSqFeetPerSec, evtSqCentimetresPerSec, 929.0304, Near},
        {ectViscosityKinematic, 1, evtSqMetresPerSec, evtStokes, 10000, Exact},
    });
    CheckSameFactor(ectViscosityDynamic, {evtPascalSecs, evtPoiseuille});
    CheckSameFactor(ectViscosityDynamic, {evtPoise, evtDyneSecsPerSqCm});
    // Pound-seconds per square inch, PSI-seconds and reynolds must all carry one factor, which
    // matches the Exact row of 1 reyn = 1 PSI-second.
    CheckSameFactor(ectViscosityDynamic, {evtLbSecsPerSqInch, evtPSISecs, evtReynolds});
    CheckSameFactor(ectViscosityKinematic, {evtSqCentimetresPerSec, evtStokes});
}

// Under US English the square-metre name takes "Meters" while the square-centimetre name keeps
// "Centimetres", and the dynamic gram-second unit turns to "Centimeter". The abbreviation is read
// under US English as well.
TEST(Viscosity, OnlyTheUnitsWithAUsNameChangeInUsEnglish)
{
    TQelViscosityKinematicConversion K;
    K.SetLanguage(elEnglishUS);
    EXPECT_EQ(K.GetUnit(evtSqMetresPerSec), QStringLiteral("Square Meters per Second"));
    EXPECT_EQ(K.GetUnit(evtSqCentimetresPerSec), QStringLiteral("Square Centimetres per Second"));
    TQelViscosityDynamicConversion D;
    D.SetLanguage(elEnglishUS);
    EXPECT_EQ(D.GetUnit(evtGSecsPerSqCM), QStringLiteral("Gram Seconds per Square Centimeter"));
    EXPECT_EQ(D.GetAbbrev(evtLbSecsPerSqFt), QStringLiteral("lbf-s/ft²"));
}

}  // namespace
