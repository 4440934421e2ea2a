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
    {emtMilliteslas, Times<0.001L>, Times<1000.0L>},
    {emtMicroteslas, Times<0.000001L>, Times<1000000.0L>},
    {emtNanoteslas, Times<1e-9L>, Times<1e9L>},
    {emtGauss, Times<0.0001L>, Times<10000.0L>},
    {emtGammas, Times<1e-9L>, Times<1e9L>},
    {emtWebersPerSqM, Same, Same},
    {emtWebersPerSqCm, Times<10000.0L>, Times<0.0001L>},
    {emtMaxwellsPerSqIn, [](Extended V) { return V * MaxwellPerSqInch; },
     [](Extended T) { return T / MaxwellPerSqInch; }},
    {emtLinesPerSqIn, Times<MaxwellPerSqInch>, Over<MaxwellPerSqInch>},
};
}  // namespace

TQelMagneticFluxDensityConversion::TQelMagneticFluxDensityConversion()
    : TQelMeasurementConversion(std::make_unique<TQelMagneticFluxDensityResources>(), MagneticFluxDensityUnits)
{
}
