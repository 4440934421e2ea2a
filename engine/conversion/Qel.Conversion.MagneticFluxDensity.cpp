#include "Qel.Conversion.MagneticFluxDensity.h"

#include "Qel.Resources.Conversion.MagneticFluxDensity.h"

namespace {
// Constants written as a product or quotient, each computed once in extended precision.
// A maxwell (1e-8 weber) per square inch.
constexpr Extended MaxwellPerSqInch = 1e-8L / 0.00064516L;

// Each unit's formulas as written, left to right, in extended precision; T is the value in
// teslas.
const TQelUnitRow<TQelMagneticFluxDensity> MagneticFluxDensityUnits[] = {
    {emtTeslas, Same, Same},
    {emtMilliteslas, QEL_TIMES(0.001L), QEL_TIMES(1000.0L)},
    {emtMicroteslas, QEL_TIMES(0.000001L), QEL_TIMES(1000000.0L)},
    {emtNanoteslas, QEL_TIMES(1e-9L), QEL_TIMES(1e9L)},
    {emtGauss, QEL_TIMES(0.0001L), QEL_TIMES(10000.0L)},
    {emtGammas, QEL_TIMES(1e-9L), QEL_TIMES(1e9L)},
    {emtWebersPerSqM, Same, Same},
    {emtWebersPerSqCm, QEL_TIMES(10000.0L), QEL_TIMES(0.0001L)},
    {emtMaxwellsPerSqIn, [](Extended V) { return V * MaxwellPerSqInch; },
     [](Extended T) { return T / MaxwellPerSqInch; }},
    {emtLinesPerSqIn, QEL_TIMES(MaxwellPerSqInch), QEL_OVER(MaxwellPerSqInch)},
};
}  // namespace

TQelMagneticFluxDensityConversion::TQelMagneticFluxDensityConversion()
    : TQelMeasurementConversion(std::make_unique<TQelMagneticFluxDensityResources>(), MagneticFluxDensityUnits)
{
}
