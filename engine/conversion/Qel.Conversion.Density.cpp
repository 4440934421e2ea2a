/*
 * Maps 19 density units onto kilograms per cubic metre. The row table pairs each unit with its
 * formula into that base and back, and the constructor hands it, with the name resources, to
 * TQelMeasurementConversion. Imperial rows use ratio constants computed once from the kilogram per
 * pound or ounce and the cubic metres per volume unit.
 */
#include "Qel.Conversion.Density.h"

#include "Qel.Resources.Conversion.Density.h"

namespace {
// Constants written as a product or quotient, each computed once in extended precision.
constexpr Extended PoundPerCuFoot = 0.45359237L / 0.028316846592L;
// Each ratio is mass over volume. PoundPerCuFoot is 0.45359237 kg over 0.028316846592 m³, about
// 16.0185, so 2 pounds per cubic foot go in as about 32.037 kg/m³, and dividing by the same
// constant comes back.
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
    {edtKilogramsPerCuCentimetre, QEL_TIMES(1000000.0L), QEL_TIMES(0.000001L)},
    {edtGramsPerCuMetre, QEL_TIMES(0.001L), QEL_TIMES(1000.0L)},
    {edtGramsPerCuCentimetre, QEL_TIMES(1000.0L), QEL_TIMES(0.001L)},
    {edtPicogramsPerCuMicron, QEL_TIMES(1000.0L), QEL_TIMES(0.001L)},
    {edtKilogramsPerLitre, QEL_TIMES(1000.0L), QEL_TIMES(0.001L)},
    {edtGramsPerLitre, Same, Same},
    {edtMilligramsPerLitre, QEL_TIMES(0.001L), QEL_TIMES(1000.0L)},
    {edtMilligramsPerDecilitre, QEL_TIMES(0.01L), QEL_TIMES(100.0L)},
    {edtPPM, QEL_TIMES(0.001L), QEL_TIMES(1000.0L)},
    {edtPoundsPerCuFoot, QEL_TIMES(PoundPerCuFoot), QEL_OVER(PoundPerCuFoot)},
    {edtPoundsPerCuInch, QEL_TIMES(PoundPerCuInch), QEL_OVER(PoundPerCuInch)},
    {edtOuncesPerCuFoot, QEL_TIMES(OuncePerCuFoot), QEL_OVER(OuncePerCuFoot)},
    {edtOuncesPerCuInch, QEL_TIMES(OuncePerCuInch), QEL_OVER(OuncePerCuInch)},
    {edtPoundsPerUSGallon, QEL_TIMES(PoundPerUSGallon), QEL_OVER(PoundPerUSGallon)},
    {edtPoundsPerUKGallon, QEL_TIMES(PoundPerUKGallon), QEL_OVER(PoundPerUKGallon)},
    {edtOuncesPerUSGallon, QEL_TIMES(OuncePerUSGallon), QEL_OVER(OuncePerUSGallon)},
    {edtOuncesPerUKGallon, QEL_TIMES(OuncePerUKGallon), QEL_OVER(OuncePerUKGallon)},
    {edtPlasmaticGlucose, QEL_TIMES(0.18L), QEL_OVER(0.18L)},
};
// clang-format on
}  // namespace

// Metric rows are powers of ten: 1 gram per cubic centimetre is 1000 kg/m³, and 5 milligrams per
// decilitre is 0.05.
TQelDensityConversion::TQelDensityConversion()
    : TQelMeasurementConversion(std::make_unique<TQelDensityResources>(), DensityUnits)
{
}
