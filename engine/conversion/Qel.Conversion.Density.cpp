#include "Qel.Conversion.Density.h"

#include "Qel.Resources.Conversion.Density.h"

namespace {
// Constants written as a product or quotient, each computed once in extended precision.
constexpr Extended PoundPerCuFoot = 0.45359237L / 0.028316846592L;
constexpr Extended PoundPerCuInch = 0.45359237L / 0.000016387064L;
constexpr Extended OuncePerCuFoot = 0.028349523125L / 0.028316846592L;
constexpr Extended OuncePerCuInch = 0.028349523125L / 0.000016387064L;
constexpr Extended PoundPerUSGallon = 0.45359237L / 0.003785411784L;
constexpr Extended PoundPerUKGallon = 0.45359237L / 0.00454609L;
constexpr Extended OuncePerUSGallon = 0.028349523125L / 0.003785411784L;
constexpr Extended OuncePerUKGallon = 0.028349523125L / 0.00454609L;

// One row per unit, as in the unit table.
// clang-format off
const TQelUnitRow<TQelDensity> DensityUnits[] = {
    {edtKilogramsPerCuMetre, [](Extended V) { return V; }, [](Extended base) { return base; }},
    {edtKilogramsPerCuCentimetre, [](Extended V) { return V * 1000000; }, [](Extended base) { return base * 0.000001L; }},
    {edtGramsPerCuMetre, [](Extended V) { return V * 0.001L; }, [](Extended base) { return base * 1000; }},
    {edtGramsPerCuCentimetre, [](Extended V) { return V * 1000; }, [](Extended base) { return base * 0.001L; }},
    {edtPicogramsPerCuMicron, [](Extended V) { return V * 1000; }, [](Extended base) { return base * 0.001L; }},
    {edtKilogramsPerLitre, [](Extended V) { return V * 1000; }, [](Extended base) { return base * 0.001L; }},
    {edtGramsPerLitre, [](Extended V) { return V; }, [](Extended base) { return base; }},
    {edtMilligramsPerLitre, [](Extended V) { return V * 0.001L; }, [](Extended base) { return base * 1000; }},
    {edtMilligramsPerDecilitre, [](Extended V) { return V * 0.01L; }, [](Extended base) { return base * 100; }},
    {edtPPM, [](Extended V) { return V * 0.001L; }, [](Extended base) { return base * 1000; }},
    {edtPoundsPerCuFoot, [](Extended V) { return V * PoundPerCuFoot; }, [](Extended base) { return base / PoundPerCuFoot; }},
    {edtPoundsPerCuInch, [](Extended V) { return V * PoundPerCuInch; }, [](Extended base) { return base / PoundPerCuInch; }},
    {edtOuncesPerCuFoot, [](Extended V) { return V * OuncePerCuFoot; }, [](Extended base) { return base / OuncePerCuFoot; }},
    {edtOuncesPerCuInch, [](Extended V) { return V * OuncePerCuInch; }, [](Extended base) { return base / OuncePerCuInch; }},
    {edtPoundsPerUSGallon, [](Extended V) { return V * PoundPerUSGallon; }, [](Extended base) { return base / PoundPerUSGallon; }},
    {edtPoundsPerUKGallon, [](Extended V) { return V * PoundPerUKGallon; }, [](Extended base) { return base / PoundPerUKGallon; }},
    {edtOuncesPerUSGallon, [](Extended V) { return V * OuncePerUSGallon; }, [](Extended base) { return base / OuncePerUSGallon; }},
    {edtOuncesPerUKGallon, [](Extended V) { return V * OuncePerUKGallon; }, [](Extended base) { return base / OuncePerUKGallon; }},
    {edtPlasmaticGlucose, [](Extended V) { return V * 0.18L; }, [](Extended base) { return base / 0.18L; }},
};
// clang-format on
}  // namespace

TQelDensityConversion::TQelDensityConversion()
    : TQelMeasurementConversion(std::make_unique<TQelDensityResources>(), DensityUnits)
{
}
