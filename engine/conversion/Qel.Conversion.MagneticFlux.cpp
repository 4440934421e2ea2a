#include "Qel.Conversion.MagneticFlux.h"

#include "Qel.Resources.Conversion.MagneticFlux.h"

namespace {
// Each unit's formulas as written, left to right, in extended precision; Wb is the value in
// webers.
const TQelUnitRow<TQelMagneticFlux> MagneticFluxUnits[] = {
    {emtWebers, Same, Same},
    {emtMilliwebers, Times<0.001L>, Times<1000.0L>},
    {emtMicrowebers, Times<0.000001L>, Times<1000000.0L>},
    {emtMaxwells, Times<1e-8L>, Times<1e8L>},
    {emtLines, Times<1e-8L>, Times<1e8L>},
    {emtKilolines, Times<0.00001L>, Times<100000.0L>},
    {emtMegalines, Times<0.01L>, Times<100.0L>},
    {emtJoulesPerAmp, Same, Same},
    {emtVoltSeconds, Same, Same},
};
}  // namespace

TQelMagneticFluxConversion::TQelMagneticFluxConversion()
    : TQelMeasurementConversion(std::make_unique<TQelMagneticFluxResources>(), MagneticFluxUnits)
{
}
