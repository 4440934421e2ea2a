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
    {edtKilogramsPerCuMetre, Same, Same},
    {edtKilogramsPerCuCentimetre, Times<1000000.0L>, Times<0.000001L>},
    {edtGramsPerCuMetre, Times<0.001L>, Times<1000.0L>},
    {edtGramsPerCuCentimetre, Times<1000.0L>, Times<0.001L>},
    {edtPicogramsPerCuMicron, Times<1000.0L>, Times<0.001L>},
    {edtKilogramsPerLitre, Times<1000.0L>, Times<0.001L>},
    {edtGramsPerLitre, Same, Same},
    {edtMilligramsPerLitre, Times<0.001L>, Times<1000.0L>},
    {edtMilligramsPerDecilitre, Times<0.01L>, Times<100.0L>},
    {edtPPM, Times<0.001L>, Times<1000.0L>},
    {edtPoundsPerCuFoot, Times<PoundPerCuFoot>, Over<PoundPerCuFoot>},
    {edtPoundsPerCuInch, Times<PoundPerCuInch>, Over<PoundPerCuInch>},
    {edtOuncesPerCuFoot, Times<OuncePerCuFoot>, Over<OuncePerCuFoot>},
    {edtOuncesPerCuInch, Times<OuncePerCuInch>, Over<OuncePerCuInch>},
    {edtPoundsPerUSGallon, Times<PoundPerUSGallon>, Over<PoundPerUSGallon>},
    {edtPoundsPerUKGallon, Times<PoundPerUKGallon>, Over<PoundPerUKGallon>},
    {edtOuncesPerUSGallon, Times<OuncePerUSGallon>, Over<OuncePerUSGallon>},
    {edtOuncesPerUKGallon, Times<OuncePerUKGallon>, Over<OuncePerUKGallon>},
    {edtPlasmaticGlucose, Times<0.18L>, Over<0.18L>},
};
// clang-format on
}  // namespace

TQelDensityConversion::TQelDensityConversion()
    : TQelMeasurementConversion(std::make_unique<TQelDensityResources>(), DensityUnits)
{
}
