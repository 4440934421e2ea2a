#include "Qel.Conversion.Illumination.h"

#include "Qel.Resources.Conversion.Illumination.h"

namespace {
// Each unit's formulas as written, left to right, in extended precision; lx is the value in
// lux.
const TQelUnitRow<TQelIllumination> IlluminationUnits[] = {
    {eitLux, Same, Same},
    {eitMillilux, Times<0.001L>, Times<1000.0L>},
    {eitKilolux, Times<1000.0L>, Times<0.001L>},
    {eitLumensPerSqM, Same, Same},
    {eitLumensPerSqCm, Times<10000.0L>, Times<0.0001L>},
    {eitMetreCandles, Same, Same},
    {eitFootCandles, Over<0.09290304L>, Times<0.09290304L>},
    {eitPhots, Times<10000.0L>, Times<0.0001L>},
    {eitMilliPhots, Times<10.0L>, Times<0.1L>},
    {eitNoonSun, [](Extended V) { return V * 10000 / 0.09290304L; },
     [](Extended lx) { return lx * 0.09290304L * 0.0001L; }},
    {eitLumensPerSqFt, Over<0.09290304L>, Times<0.09290304L>},
    {eitNox, Times<0.001L>, Times<1000.0L>},
};
}  // namespace

TQelIlluminationConversion::TQelIlluminationConversion()
    : TQelMeasurementConversion(std::make_unique<TQelIlluminationResources>(), IlluminationUnits)
{
}
