// Electricity, magnetism, radiation, light and thermal conductivity: anchor values of the unit
// formulas, units that share one factor, and the two micro signs.

#include "FactoryAnchors.h"
#include "Qel.Conversion.ElectricCharge.h"
#include "Qel.Conversion.MagneticFluxDensity.h"
#include "Qel.Conversion.RadiationAbsorption.h"
#include "Qel.Conversion.Radioactivity.h"

#include <gtest/gtest.h>

namespace {

using namespace Anchors;

TEST(Electricity, AnchorValues)
{
    // The CGS rows scale by the speed of light in cm/s: 1 abcoulomb is 29979245800 statcoulombs,
    // and 1 A is 2997924580 statamps. 1 C divided by the elementary charge gives about 6.2415e18,
    // and 1 faraday is about 96485.33 C. 1 gauss is 6.4516 maxwells per square inch because a
    // square inch is 6.4516 cm².
    Check({
        {ectElectricCharge, 1, eetAmpHours, eetCoulombs, 3600, Exact},
        {ectElectricCharge, 1, eetMilliampHours, eetCoulombs, 3.6, Near},
        {ectElectricCharge, 1, eetAbcoulombs, eetStatcoulombs, 29979245800.0, Exact},
        {ectElectricCharge, 1, eetCoulombs, eetElementaryCharges, 6.241509343260179e18, Near},
        {ectElectricCharge, 1, eetFaradays, eetCoulombs, 96485.33645956869, Near},
        {ectElectricCurrent, 1, ectAmps, ectStatamps, 2997924580.0, Exact},
        {ectElectricCurrent, 1, ectCoulombsperMinute, ectCoulombsperHour, 60, Exact},
        {ectElectricCurrent, 250, ectMilliamps, ectAmps, 0.25, Near},
        {ectMagneticFlux, 1, emtWebers, emtMaxwells, 1e8, Exact},
        {ectMagneticFlux, 1, emtMegalines, emtKilolines, 1000, Near},
        {ectMagneticFluxDensity, 1, emtTeslas, emtGauss, 10000, Exact},
        {ectMagneticFluxDensity, 1, emtGauss, emtMaxwellsPerSqIn, 6.4516, Near},
        {ectMagneticFluxDensity, 1, emtWebersPerSqCm, emtTeslas, 10000, Exact},
    });
}

TEST(Electricity, UnitsOfOneFactorAgree)
{
    // Each group lists units that must convert with the same factor, such as coulombs, amp-seconds
    // and farad-volts.
    CheckSameFactor(ectElectricCharge, {eetCoulombs, eetAmpSeconds, eetFaradVolts});
    CheckSameFactor(ectElectricCharge, {eetAbcoulombs, eetEMUCharge});
    CheckSameFactor(ectElectricCharge, {eetStatcoulombs, eetESUCharge, eetFranklins});
    CheckSameFactor(ectElectricCurrent, {ectAmps, ectCoulombsPerSecond});
    CheckSameFactor(ectElectricCurrent, {ectAbamps, ectBiots, ectEMUCurrent});
    CheckSameFactor(ectElectricCurrent, {ectStatamps, ectESUCurrent});
    CheckSameFactor(ectMagneticFlux, {emtWebers, emtJoulesPerAmp, emtVoltSeconds});
    CheckSameFactor(ectMagneticFlux, {emtMaxwells, emtLines});
    CheckSameFactor(ectMagneticFluxDensity, {emtTeslas, emtWebersPerSqM});
    CheckSameFactor(ectMagneticFluxDensity, {emtNanoteslas, emtGammas});
    CheckSameFactor(ectMagneticFluxDensity, {emtMaxwellsPerSqIn, emtLinesPerSqIn});
}

TEST(Radiation, AnchorValues)
{
    // 1 Ci is 37 GBq and 1 Rd is 1 MBq. 1 Gy is 100 rad, and 1 rem is 10 mSv, so 1 mrem is 10 µSv.
    Check({
        {ectRadioactivity, 1, ertCuries, ertGigabecquerels, 37, Exact},
        {ectRadioactivity, 1, ertRutherfords, ertMegabecquerels, 1, Exact},
        {ectRadioactivity, 1, ertMicrocuries, ertBecquerels, 37000, Near},
        {ectRadiationAbsorption, 1, ertGrays, ertRads, 100, Exact},
        {ectRadiationAbsorption, 1, ertMicrorads, ertMicrograys, 0.01, Near},
        {ectRadiationDose, 1, ertRems, ertMillisieverts, 10, Exact},
        {ectRadiationDose, 1, ertMillirems, ertMicrosieverts, 10, Near},
    });
}

TEST(Light, AnchorValues)
{
    // A foot-candle is one lumen per 0.09290304 m², which is about 10.7639 lux. 1 stilb is 10⁴π
    // apostilbs, and a foot-lambert is 1/π cd/ft². A lambert is 10⁴/π cd/m², and spherical
    // candlepower is 4π lumens. The violle row expects the ratio 20.17/0.903.
    Check({
        {ectIllumination, 1, eitFootCandles, eitLux, 10.763910416709722, Near},
        {ectIllumination, 1, eitNoonSun, eitFootCandles, 10000, Exact},
        {ectIllumination, 1, eitPhots, eitMilliPhots, 1000, Exact},
        {ectLuminance, 1, eltStilbs, eltApostilbs, 31415.926535897932, Near},
        {ectLuminance, 1, eltFootLamberts, eltCandelasPerSqFt, 0.3183098861837907, Near},
        {ectLuminance, 1, eltLamberts, eltCandelasPerSqM, 3183.098861837907, Near},
        {ectLuminousFlux, 1, eltCandlepowerSpherical, eltLumens, 12.566370614359172, Near},
        {ectLuminousIntensity, 1, eltCarcels, eltCandelas, 9.74, Near},
        {ectLuminousIntensity, 1, eltViolle, eltHefnerUnits, 20.17 / 0.903, Near},
    });
}

TEST(Light, UnitsOfOneFactorAgree)
{
    // Lux, lumens per square metre and metre-candles must share one factor, and each later line
    // names another such group.
    CheckSameFactor(ectIllumination, {eitLux, eitLumensPerSqM, eitMetreCandles});
    CheckSameFactor(ectIllumination, {eitMillilux, eitNox});
    CheckSameFactor(ectIllumination, {eitLumensPerSqCm, eitPhots});
    CheckSameFactor(ectIllumination, {eitFootCandles, eitLumensPerSqFt});
    CheckSameFactor(ectLuminousIntensity, {eltCandelas, eltLumensPerSteradian});
    CheckSameFactor(ectLuminance, {eltCandelasPerSqM, eltNits});
    CheckSameFactor(ectLuminance, {eltCandelasPerSqCm, eltStilbs});
    CheckSameFactor(ectLuminousFlux, {eltLumens, eltCandelaSteradians});
}

TEST(ThermalConductivity, AnchorValues)
{
    // Going from per foot-°F to per metre-kelvin multiplies by 1.8/0.3048, about 5.9055. An
    // international-table calorie is 4.1868 J, so per second per centimetre per degree it gives
    // 418.68 W/(m·K).
    Check({
        {ectThermalConductivity, 1, etcWattsPerFootFahrenheit, etcWattsperMetreKelvin, 5.905511811023622, Near},
        {ectThermalConductivity, 1, etcWattsPerInchFahrenheit, etcWattsPerFootFahrenheit, 12, Exact},
        {ectThermalConductivity, 1, etcKilowattsPerCentimetreCelsius, etcWattsperCentimetreCelsius, 1000, Exact},
        {ectThermalConductivity, 1, etcCaloriesITPerSecondPerCentimetreCelsius, etcWattsperMetreKelvin, 418.68, Near},
        {ectThermalConductivity, 1, etcKilocaloriesThPerSecondPerCentimetreCelsius,
         etcCaloriesThPerSecondPerCentimetreCelsius, 1000, Exact},
    });
}

// Two different micro signs stand in these tables: U+00B5 for charge, current and magnetism,
// U+03BC for radioactivity and radiation; the gamma is the Greek letter.
TEST(ElectricityRadiation, MicroSignsAsWritten)
{
    TQelElectricChargeConversion Q;
    // Charge and magnetic flux density write micro with U+00B5, while the radioactivity and
    // radiation absorption abbreviations below use U+03BC.
    EXPECT_EQ(Q.GetAbbrev(eetMicrocoulombs), QStringLiteral(u"\u00B5C"));
    TQelMagneticFluxDensityConversion B;
    EXPECT_EQ(B.GetAbbrev(emtMicroteslas), QStringLiteral(u"\u00B5T"));
    // The gamma is written with the Greek letter U+03B3.
    EXPECT_EQ(B.GetAbbrev(emtGammas), QStringLiteral(u"\u03B3"));
    TQelRadioactivityConversion A;
    EXPECT_EQ(A.GetAbbrev(ertMicrocuries), QStringLiteral(u"\u03BCCi"));
    TQelRadiationAbsorptionConversion D;
    EXPECT_EQ(D.GetAbbrev(ertMicrorads), QStringLiteral(u"\u03BCrad"));
}

}  // namespace
