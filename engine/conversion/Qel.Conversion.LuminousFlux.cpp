#include "Qel.Conversion.LuminousFlux.h"

#include "Qel.Resources.Conversion.LuminousFlux.h"

#include <numbers>

namespace {
constexpr Extended Pi = std::numbers::pi_v<Extended>;
// Constants written as a product or quotient, each computed once in extended precision.
// The candela over the full sphere.
constexpr Extended SphericalCandlePower = Extended(4) * Pi;

// Each unit's formulas as written, left to right, in extended precision; lm is the value in
// lumens.
const TQelUnitRow<TQelLuminousFlux> LuminousFluxUnits[] = {
    {eltLumens, Same, Same},
    {eltMillilumens, QEL_TIMES(0.001L), QEL_TIMES(1000.0L)},
    {eltKilolumens, QEL_TIMES(1000.0L), QEL_TIMES(0.001L)},
    {eltCandelaSteradians, Same, Same},
    {eltCandlepowerSpherical, [](Extended V) { return V * SphericalCandlePower; },
     [](Extended lm) { return lm / SphericalCandlePower; }},
};
}  // namespace

TQelLuminousFluxConversion::TQelLuminousFluxConversion()
    : TQelMeasurementConversion(std::make_unique<TQelLuminousFluxResources>(), LuminousFluxUnits)
{
}
