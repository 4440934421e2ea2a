// US-English names of the eighteen measurements: exactly the units with a US spelling of their
// own read differently; every other unit shows its international name.

#include "Qel.Conversion.Measurements.h"

#include <gtest/gtest.h>

namespace {

// Each measurement's names are read once in the default language and again after switching to US
// English. The number of names that change must equal UsSpellings, so a zero row proves that no
// name changes.
TEST(UnitNames, UsSpellingsPerMeasurement)
{
    const struct {
        TQelMeasurement Measurement;
        int UsSpellings;
    } Cases[] = {
        {ectEnergy, 2},
        {ectPower, 1},
        {ectPressure, 15},
        {ectComputerStorage, 0},
        {ectDataRate, 0},
        {ectQuantity, 0},
        {ectRadioactivity, 0},
        {ectRadiationAbsorption, 0},
        {ectRadiationDose, 0},
        {ectIllumination, 3},
        {ectLuminousIntensity, 0},
        {ectLuminance, 2},
        {ectLuminousFlux, 0},
        {ectElectricCharge, 0},
        {ectElectricCurrent, 0},
        {ectMagneticFlux, 0},
        {ectMagneticFluxDensity, 0},
        {ectThermalConductivity, 8},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(int(C.Measurement));
        const auto Conv = CreateMeasurementConversion(C.Measurement);
        ASSERT_TRUE(Conv);
        QStringList International;
        // The names are captured before SetLanguage, because afterwards UnitName answers in US
        // English.
        for (int U = 0; U < Conv->GetNoUnits(); ++U) International << Conv->UnitName(U);
        Conv->SetLanguage(elEnglishUS);
        int Differ = 0;
        for (int U = 0; U < Conv->GetNoUnits(); ++U) {
            const QString Us = Conv->UnitName(U);
            // Names that read the same in both languages count for nothing and are not checked.
            if (Us == International[U]) continue;
            ++Differ;
            // A US spelling differs in spelling only: "Metre" becomes "Meter", "Sq" may be spelt out.
            EXPECT_TRUE(International[U].contains(QStringLiteral("etre"))) << International[U].toStdString();
            EXPECT_TRUE(Us.contains(QStringLiteral("eter"))) << Us.toStdString();
        }
        EXPECT_EQ(Differ, C.UsSpellings);
    }
}

// A unit with no US entry keeps its international name, as the last two rows show. The metric
// mercury unit changes while the inches unit stays as it is.
TEST(UnitNames, TellingUsNames)
{
    const struct {
        TQelMeasurement Measurement;
        int Unit;
        const char* Us;
    } Cases[] = {
        {ectEnergy, eetNewtonMetresEnergy, "Newton Meters"},
        {ectThermalConductivity, etcWattsperMetreKelvin, "Watts per Meter Kelvin"},
        {ectIllumination, eitLumensPerSqCm, "Lumens per Square Centimeter"},
        {ectPressure, eptMillimetresOfMercury0C, "Millimeters of Mercury at 0\u00B0C"},
        {ectPressure, eptInchesOfMercury0C, "Inches of Mercury at 0\u00B0C"},  // no US entry
        {ectComputerStorage, ectKiloBytes, "Kilobytes (2)"},                   // no US entry
    };
    for (const auto& C : Cases) {
        const auto Conv = CreateMeasurementConversion(C.Measurement);
        Conv->SetLanguage(elEnglishUS);
        EXPECT_EQ(Conv->UnitName(C.Unit), QString::fromUtf8(C.Us));
    }
}

}  // namespace
