#include "Qel.Conversion.MagneticFlux.h"

#include "Qel.Resources.Conversion.MagneticFlux.h"

namespace {
// Each unit's formulas as written, left to right, in extended precision; Wb is the value in
// webers.
const TQelUnitRow<TQelMagneticFlux> MagneticFluxUnits[] = {
    {emtWebers, Same, Same},
    {emtMilliwebers, QEL_TIMES(0.001L), QEL_TIMES(1000.0L)},
    {emtMicrowebers, QEL_TIMES(0.000001L), QEL_TIMES(1000000.0L)},
    {emtMaxwells, QEL_TIMES(1e-8L), QEL_TIMES(1e8L)},
    {emtLines, QEL_TIMES(1e-8L), QEL_TIMES(1e8L)},
    {emtKilolines, QEL_TIMES(0.00001L), QEL_TIMES(100000.0L)},
    {emtMegalines, QEL_TIMES(0.01L), QEL_TIMES(100.0L)},
    {emtJoulesPerAmp, Same, Same},
    {emtVoltSeconds, Same, Same},
};
}  // namespace

TQelMagneticFluxConversion::TQelMagneticFluxConversion()
    : TQelMeasurementConversion(std::make_unique<TQelMagneticFluxResources>(), MagneticFluxUnits)
{
}
