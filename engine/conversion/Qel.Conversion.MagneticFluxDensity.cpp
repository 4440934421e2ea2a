#include "Qel.Conversion.MagneticFluxDensity.h"

#include "Qel.Resources.Conversion.MagneticFluxDensity.h"

namespace {
// Constants written as a product or quotient, each computed once in extended precision.
// A maxwell (1e-8 weber) per square inch.
constexpr Extended MaxwellPerSqInch = 1e-8L / 0.00064516L;

// Each unit's formulas as written, left to right, in extended precision; T is the value in
// teslas.
const TQelUnitRow<TQelMagneticFluxDensity> MagneticFluxDensityUnits[] = {
    {emtTeslas, [](Extended V) { return V; }, [](Extended T) { return T; }},
    {emtMilliteslas, [](Extended V) { return V * 0.001L; }, [](Extended T) { return T * 1000; }},
    {emtMicroteslas, [](Extended V) { return V * 0.000001L; }, [](Extended T) { return T * 1000000; }},
    {emtNanoteslas, [](Extended V) { return V * 1e-9L; }, [](Extended T) { return T * 1e9L; }},
    {emtGauss, [](Extended V) { return V * 0.0001L; }, [](Extended T) { return T * 10000; }},
    {emtGammas, [](Extended V) { return V * 1e-9L; }, [](Extended T) { return T * 1e9L; }},
    {emtWebersPerSqM, [](Extended V) { return V; }, [](Extended T) { return T; }},
    {emtWebersPerSqCm, [](Extended V) { return V * 10000; }, [](Extended T) { return T * 0.0001L; }},
    {emtMaxwellsPerSqIn, [](Extended V) { return V * MaxwellPerSqInch; },
     [](Extended T) { return T / MaxwellPerSqInch; }},
    {emtLinesPerSqIn, [](Extended V) { return V * MaxwellPerSqInch; }, [](Extended T) { return T / MaxwellPerSqInch; }},
};
}  // namespace

TQelMagneticFluxDensityConversion::TQelMagneticFluxDensityConversion()
    : TQelMeasurementConversion(std::make_unique<TQelMagneticFluxDensityResources>(), MagneticFluxDensityUnits)
{
}
