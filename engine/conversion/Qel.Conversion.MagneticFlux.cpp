#include "Qel.Conversion.MagneticFlux.h"

#include "Qel.Resources.Conversion.MagneticFlux.h"

namespace {
// Each unit's formulas as written, left to right, in extended precision; Wb is the value in
// webers.
const TQelUnitRow<TQelMagneticFlux> MagneticFluxUnits[] = {
    {emtWebers, [](Extended V) { return V; }, [](Extended Wb) { return Wb; }},
    {emtMilliwebers, [](Extended V) { return V * 0.001L; }, [](Extended Wb) { return Wb * 1000; }},
    {emtMicrowebers, [](Extended V) { return V * 0.000001L; }, [](Extended Wb) { return Wb * 1000000; }},
    {emtMaxwells, [](Extended V) { return V * 1e-8L; }, [](Extended Wb) { return Wb * 1e8L; }},
    {emtLines, [](Extended V) { return V * 1e-8L; }, [](Extended Wb) { return Wb * 1e8L; }},
    {emtKilolines, [](Extended V) { return V * 0.00001L; }, [](Extended Wb) { return Wb * 100000; }},
    {emtMegalines, [](Extended V) { return V * 0.01L; }, [](Extended Wb) { return Wb * 100; }},
    {emtJoulesPerAmp, [](Extended V) { return V; }, [](Extended Wb) { return Wb; }},
    {emtVoltSeconds, [](Extended V) { return V; }, [](Extended Wb) { return Wb; }},
};
}  // namespace

TQelMagneticFluxConversion::TQelMagneticFluxConversion()
    : TQelMeasurementConversion(std::make_unique<TQelMagneticFluxResources>(), MagneticFluxUnits)
{
}
