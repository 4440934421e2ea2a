/*
 * Defines the illumination conversion: a table of twelve rows, each pairing a unit with a formula
 * into lux and one back out of lux, which the constructor passes to the measurement base together
 * with the illumination resources.
 */
#include "Qel.Conversion.Illumination.h"

#include "Qel.Resources.Conversion.Illumination.h"

namespace {
// Each unit's formulas as written, left to right, in extended precision; lx is the value in
// lux.
const TQelUnitRow<TQelIllumination> IlluminationUnits[] = {
    {eitLux, Same, Same},
    {eitMillilux, QEL_TIMES(0.001L), QEL_TIMES(1000.0L)},
    {eitKilolux, QEL_TIMES(1000.0L), QEL_TIMES(0.001L)},
    {eitLumensPerSqM, Same, Same},
    {eitLumensPerSqCm, QEL_TIMES(10000.0L), QEL_TIMES(0.0001L)},
    {eitMetreCandles, Same, Same},
    {eitFootCandles, QEL_OVER(0.09290304L), QEL_TIMES(0.09290304L)},
    {eitPhots, QEL_TIMES(10000.0L), QEL_TIMES(0.0001L)},
    {eitMilliPhots, QEL_TIMES(10.0L), QEL_TIMES(0.1L)},
    {eitNoonSun, [](Extended V) { return V * 10000 / 0.09290304L; },
     [](Extended lx) { return lx * 0.09290304L * 0.0001L; }},
    {eitLumensPerSqFt, QEL_OVER(0.09290304L), QEL_TIMES(0.09290304L)},
    {eitNox, QEL_TIMES(0.001L), QEL_TIMES(1000.0L)},
};
}  // namespace

// The resources are made here and moved in as a unique pointer, so the base takes sole ownership
// of them.
TQelIlluminationConversion::TQelIlluminationConversion()
    : TQelMeasurementConversion(std::make_unique<TQelIlluminationResources>(), IlluminationUnits)
{
}
