// Energy, power and pressure: anchor values of the unit formulas, units that share one factor,
// and the unit texts that look like slips but are the system's own.

#include "FactoryAnchors.h"
#include "Qel.Conversion.Energy.h"
#include "Qel.Conversion.Power.h"
#include "Qel.Conversion.Pressure.h"

#include <gtest/gtest.h>

namespace {

using namespace Anchors;

TEST(Energy, AnchorValues)
{
    Check({
        {ectEnergy, 1, eetKilowattHours, eetJoules, 3.6e6, Exact},
        {ectEnergy, 1, eetKilowattHours, eetMegajoules, 3.6, Near},
        {ectEnergy, 1, eetThermsIT, eetBritishThermalUnitsIT, 100000, Exact},
        {ectEnergy, 1, eetWattYears, eetWattHours, 8765.82, Near},
        {ectEnergy, 1, eetHorsepowerHours, eetFootPounds, 1980000, Exact},
        {ectEnergy, 1, eetJoules, eetErgs, 1e7, Exact},
        {ectEnergy, 1, eetGigaElectronVolts, eetMegaElectronVolts, 1000, Exact},
        {ectEnergy, 1, eetKilocaloriesIT, eetJoules, 4186.8, Near},
        {ectEnergy, 1, eetKilocaloriesTh, eetCaloriesTh, 1000, Exact},
        {ectEnergy, 1, eetThermies, eetCalories15C, 1e6, Near},
        {ectEnergy, 1, eetElectronVolts, eetJoules, 1.602176565e-19, Near},
        {ectEnergy, 1, eetRydbergs, eetJoules, 2.17987217036804e-18, About},
        {ectEnergy, 2.5, eetFootPoundals, eetJoules, 0.105350275234512, Near},
    });
}

TEST(Energy, UnitsOfOneFactorAgree)
{
    // CheckSameFactor compares base values with EXPECT_EQ for 1, 123.456 and 1e-7, so the joule,
    // newton-metre and watt-second must carry the identical double as their factor; two factors
    // that only agree after rounding would fail.
    CheckSameFactor(ectEnergy, {eetJoules, eetNewtonMetresEnergy, eetWattSeconds});
    CheckSameFactor(ectEnergy, {eetKilojoules, eetKilowattSeconds});
}

// The imperial horsepower in watts is 550 ft·lbf/s × 1.3558179483314004 J per ft·lbf =
// 745.69987158227022, the metric one is 75 × 9.80665 = 735.49875, and a kilowatt in joules per
// hour is 1000 × 3600.
TEST(Power, AnchorValues)
{
    Check({
        {ectPower, 1, eptHorsepower, eptFootPoundsPerSecond, 550, Exact},
        {ectPower, 1, eptHorsepower, eptWatts, 745.69987158227022, Near},
        {ectPower, 1, eptHorsepowerMetric, eptKilogramMetresPerSecond, 75, Exact},
        {ectPower, 1, eptHorsepowerMetric, eptWatts, 735.49875, Near},
        {ectPower, 1, eptRefTons, eptBTUsITPerHour, 12000, Exact},
        {ectPower, 1, eptKilowatts, eptJoulesPerHour, 3.6e6, Exact},
        {ectPower, 1, eptKilocaloriesThPerMinute, eptCaloriesThPerSecond, 1000.0 / 60, Near},
        {ectPower, 1, eptBTUs59FPerHour, eptWatts, 1054.804 / 3600, Near},
    });
}

TEST(Power, UnitsOfOneFactorAgree)
{
    CheckSameFactor(ectPower, {eptWatts, eptJoulesPerSecond});
    CheckSameFactor(ectPower, {eptAbwatts, eptErgsPerSecond});
    // Three enumerators for the metric horsepower must resolve to one factor, so converting
    // between any two of them gives back the input exactly.
    CheckSameFactor(ectPower, {eptHorsepowerMetric, eptPferdestarke, eptChevalVapeur});
}

// A metre of sea water is 1025 × 9.80665 = 10051.81625 Pa, a long ton per square foot is 2240 /
// 2000 = 1.12 short tons per square foot, and a nanonewton per square micron is 1e-9 N over 1e-12
// m², that is 1000 Pa or exactly 1 kPa.
TEST(Pressure, AnchorValues)
{
    Check({
        {ectPressure, 1, eptAtmospheres, eptTorrs, 760, Exact},
        {ectPressure, 1, eptBars, eptPSI, 14.50377377302092, Near},
        {ectPressure, 1, eptInchesOfMercury0C, eptMillimetresOfMercury0C, 25.4, Near},
        {ectPressure, 1, eptFeetOfWater4C, eptInchesOfWater4C, 12, Exact},
        {ectPressure, 1, eptKilogramsPerSqCentimetre, eptMetresOfWater4C, 10, Exact},
        {ectPressure, 1, eptShortTonsPerSqInch, eptPSI, 2000, Exact},
        {ectPressure, 1, eptMetresOfSeaWater, eptPascals, 10051.81625, Near},
        {ectPressure, 1, eptPoundsPerSqFoot, eptPascals, 47.88025898033584, Near},
        {ectPressure, 1, eptTonsPerSqFoot, eptShortTonsPerSqFoot, 1.12, Near},
        {ectPressure, 1, eptNanonewtonsPerSqMicron, eptKilopascals, 1, Exact},
    });
}

TEST(Pressure, UnitsOfOneFactorAgree)
{
    CheckSameFactor(ectPressure, {eptPascals, eptNewtonsPerSqMetre});
    CheckSameFactor(ectPressure, {eptHectopascals, eptMillibars});
    CheckSameFactor(ectPressure, {eptTorrs, eptMillimetresOfMercury0C});
    CheckSameFactor(ectPressure, {eptMillimetresOfWater4C, eptKilogramsPerSqMetre});
    CheckSameFactor(ectPressure, {eptBaryes, eptDynesPerSqCentimetre});
    // PoundsPerSqInch and PSI are separate enumerators that must share one factor.
    CheckSameFactor(ectPressure, {eptPoundsPerSqInch, eptPSI});
}

// The texts are pinned as stored. Ergs have an empty abbreviation, and the 39 F unit name is
// written with a space and a bare F while the 59°F name carries the degree sign.
TEST(EnergyPowerPressure, UnitTextsAreKeptAsTheSystemWritesThem)
{
    TQelEnergyConversion E;
    EXPECT_EQ(E.GetAbbrev(eetJoules), QStringLiteral("J"));
    EXPECT_EQ(E.GetAbbrev(eetMegajoules), QStringLiteral("MJ"));
    EXPECT_EQ(E.GetAbbrev(eetMicrojoules), QStringLiteral(u"\u00B5J"));  // the micro sign
    EXPECT_EQ(E.GetAbbrev(eetErgs), QString());
    EXPECT_EQ(E.GetUnit(eetBritishThermalUnits39F), QStringLiteral("British Thermal Units (39 F)"));
    EXPECT_EQ(E.GetUnit(eetBritishThermalUnits59F), QStringLiteral(u"British Thermal Units (59\u00B0F)"));

    TQelPowerConversion P;
    EXPECT_EQ(P.GetAbbrev(eptMicrowatts), QStringLiteral(u"\u00B5W"));
    EXPECT_EQ(P.GetUnit(eptPferdestarke), QStringLiteral(u"Pferdest\u00E4rke"));
    EXPECT_EQ(P.GetUnit(eptBTUsITPerHour), QStringLiteral("BTUs (IT) Per Hour"));

    TQelPressureConversion Pr;
    // The two water-column abbreviations differ in one character, a digit zero here and a letter O
    // below. Each is pinned as stored, so a change to either one makes this test fail.
    EXPECT_EQ(Pr.GetAbbrev(eptMillimetresOfWater4C), QStringLiteral("mmH20"));  // digit zero
    EXPECT_EQ(Pr.GetAbbrev(eptCentimetresOfWater4C), QStringLiteral("cmH2O"));  // letter O
    EXPECT_EQ(Pr.GetAbbrev(eptNanonewtonsPerSqMicron), QStringLiteral(u"nN/\u00B5\u00B2"));
    EXPECT_EQ(Pr.GetUnit(eptPSI), QStringLiteral("PSI"));
}

}  // namespace
