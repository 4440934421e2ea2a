// Velocity, acceleration, force, torque and density: anchor values and the texts that are easy
// to get wrong.

#include "TableAnchors.h"
#include "Qel.Conversion.Acceleration.h"
#include "Qel.Conversion.Density.h"
#include "Qel.Conversion.Force.h"
#include "Qel.Conversion.Torque.h"
#include "Qel.Conversion.Velocity.h"
#include "TestLocale.h"

#include <gtest/gtest.h>

namespace {

// 100 km/h is 100000 m / 3600 s = 27.777…, 60 mph is 60 × 5280 / 3600 = 88 feet per second, and a
// US knot is 1852 m per hour. The last field of each row is read by CheckAnchors.
TEST(Velocity, AnchorValues)
{
    const TAnchor Anchors[] = {
        {"100 km/h in m/s", evtKilometresPerHr, evtMetresPerSec, 100, 27.77777777777778, false},
        {"1 US knot in km/h", evtKnotsUS, evtKilometresPerHr, 1, 1.852, false},
        {"1 Mach in km/h", evtMach, evtKilometresPerHr, 1, 1229, true},
        {"60 MPH in feet per second", evtMPH, evtFeetPerSec, 60, 88, true},
        {"1 speed of light in km/s", evtSpeedOfLight, evtKilometresPerSec, 1, 299792.458, false},
        {"1 mile per minute in miles per hour", evtMilesPerMin, evtMilesPerHr, 1, 60, false},
        {"1 UK knot in feet per hour", evtKnotsUK, evtFeetPerHr, 1, 6082, false},
        {"1 micron per microsecond in m/s", evtMicronsPerMicrosecond, evtMetresPerSec, 1, 1, true},
    };
    TQelVelocityConversion C;
    CheckAnchors(C, Anchors);
}

// One gravity is 9.80665 / 0.3048 = 32.17404855643044 feet per second squared, and a galileo is
// 1000 milligals.
TEST(Acceleration, AnchorValues)
{
    const TAnchor Anchors[] = {
        {"1 gravity in ft/s2", eatGravity, eatFeetPerSec2, 1, 32.17404855643044, false},
        {"1 galileo in milligals", eatGalileos, eatMilligals, 1, 1000, true},
        {"1 milligal in microgals", eatMilligals, eatMicrogals, 1, 1000, false},
        {"1 foot per s2 in inches per s2", eatFeetPerSec2, eatInchesPerSec2, 1, 12, false},
    };
    TQelAccelerationConversion C;
    CheckAnchors(C, Anchors);
}

// A kilogram-force is 9.80665 N, and a short ton-force is 2000 lbf, which is 2 kips of 1000 lbf
// each. A sthène equals one kilonewton.
TEST(Force, AnchorValues)
{
    const TAnchor Anchors[] = {
        {"1 kilogram-force in newtons", eftKilogramsForce, eftNewtons, 1, 9.80665, false},
        {"1 long ton-force in pounds-force", eftTonsForce, eftPoundsForce, 1, 2240, true},
        {"1 newton in dynes", eftNewtons, eftDynes, 1, 100000, true},
        {"1 pound-force in ounces-force", eftPoundsForce, eftOuncesForce, 1, 16, false},
        {"1 short ton-force in kips", eftShortTonsForce, eftKipsForce, 1, 2, false},
        {"1 sthene in kilonewtons", eftSthenes, eftKilonewtons, 1, 1, false},
    };
    TQelForceConversion C;
    CheckAnchors(C, Anchors);
}

// A pound-foot is 0.3048 m × 4.4482216152605 N = 1.3558179483314003 N·m, and a kilogram-metre is
// 1000 × 100 = 100000 gram-centimetres.
TEST(Torque, AnchorValues)
{
    const TAnchor Anchors[] = {
        {"1 pound-foot in pound-inches", ettPoundFeet, ettPoundInches, 1, 12, true},
        {"1 pound-inch in ounce-inches", ettPoundInches, ettOunceInches, 1, 16, true},
        {"1 pound-foot in newton metres", ettPoundFeet, ettNewtonMetres, 1, 1.3558179483314003, false},
        {"1 long ton-foot in pound-feet", ettTonFeet, ettPoundFeet, 1, 2240, false},
        {"1 short ton-foot in pound-feet", ettShortTonFeet, ettPoundFeet, 1, 2000, false},
        {"1 kilogram metre in gram centimetres", ettKilogramMetres, ettGramCentimetres, 1, 100000, false},
    };
    TQelTorqueConversion C;
    CheckAnchors(C, Anchors);
}

// The plasma glucose row fixes the mmol/l to mg/dl factor at 18, and one ppm equals one milligram
// per litre in this table.
TEST(Density, AnchorValues)
{
    const TAnchor Anchors[] = {
        {"1 g/cm3 in kg/m3", edtGramsPerCuCentimetre, edtKilogramsPerCuMetre, 1, 1000, true},
        {"1 lb/US gal in oz/US gal", edtPoundsPerUSGallon, edtOuncesPerUSGallon, 1, 16, true},
        {"1 mmol/l glucose in mg/dl", edtPlasmaticGlucose, edtMilligramsPerDecilitre, 1, 18, true},
        {"1 lb/in3 in lb/ft3", edtPoundsPerCuInch, edtPoundsPerCuFoot, 1, 1728, false},
        {"1 ppm in mg/l", edtPPM, edtMilligramsPerLitre, 1, 1, true},
    };
    TQelDensityConversion C;
    CheckAnchors(C, Anchors);
}

// The pinned texts include the accent in "Sthènes", the singular "Piconewton", an empty
// abbreviation for crinals, and the micro sign in the newton-micron and micron-per-microsecond
// abbreviations.
TEST(MotionMeasurements, NamesAndAbbreviationsAreTheStoredTexts)
{
    TQelAccelerationConversion A;
    TQelForceConversion F;
    TQelTorqueConversion T;
    TQelDensityConversion D;
    TQelVelocityConversion V;
    EXPECT_EQ(F.GetUnit(eftSthenes), QStringLiteral("Sthènes"));
    EXPECT_EQ(F.GetUnit(eftPiconewtons), QStringLiteral("Piconewton"));
    EXPECT_EQ(F.GetAbbrev(eftJoulesPerMetre), QStringLiteral("J/m"));
    EXPECT_EQ(F.GetAbbrev(eftCrinals), QString());
    EXPECT_EQ(T.GetAbbrev(ettNewtonMicrons), QString::fromUtf8("N \u00B5"));
    EXPECT_EQ(D.GetAbbrev(edtPlasmaticGlucose), QStringLiteral("mmol/l (PG)"));
    EXPECT_EQ(V.GetAbbrev(evtMicronsPerMicrosecond), QString::fromUtf8("\u00B5/\u00B5s"));

    // SetLanguage is called through a TQelBaseConversion pointer, so switching the language
    // through the common base must reach each of the five objects.
    for (TQelBaseConversion* C : std::initializer_list<TQelBaseConversion*>{&A, &F, &T, &D, &V})
        C->SetLanguage(elEnglishUS);
    // Under US English the millimetre name keeps "Millimetres" while the centimetre name becomes
    // "Centimeters". Both texts are pinned.
    EXPECT_EQ(A.GetUnit(eatMillimetresPerSec2), QStringLiteral("Millimetres per Second Squared"));
    EXPECT_EQ(A.GetUnit(eatCentimetresPerSec2), QStringLiteral("Centimeters per Second Squared"));
    EXPECT_EQ(F.GetUnit(eftJoulesPerMetre), QStringLiteral("Joules per Meter"));
    EXPECT_EQ(T.GetUnit(ettNewtonMicrons), QStringLiteral("Newton Microns"));
    EXPECT_EQ(D.GetUnit(edtGramsPerLitre), QStringLiteral("Grams per Liter"));
    EXPECT_EQ(V.GetUnit(evtKilometresPerHr), QStringLiteral("Kilometers per Hour"));
}

}  // namespace
