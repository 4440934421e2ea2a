#include "Qel.Conversion.Illumination.h"

#include "Qel.Resources.Conversion.Illumination.h"

namespace {
// Each unit's formulas as written, left to right, in extended precision; lx is the value in
// lux.
const TQelUnitRow<TQelIllumination> IlluminationUnits[] = {
    {eitLux, [](Extended V) { return V; }, [](Extended lx) { return lx; }},
    {eitMillilux, [](Extended V) { return V * 0.001L; }, [](Extended lx) { return lx * 1000; }},
    {eitKilolux, [](Extended V) { return V * 1000; }, [](Extended lx) { return lx * 0.001L; }},
    {eitLumensPerSqM, [](Extended V) { return V; }, [](Extended lx) { return lx; }},
    {eitLumensPerSqCm, [](Extended V) { return V * 10000; }, [](Extended lx) { return lx * 0.0001L; }},
    {eitMetreCandles, [](Extended V) { return V; }, [](Extended lx) { return lx; }},
    {eitFootCandles, [](Extended V) { return V / 0.09290304L; }, [](Extended lx) { return lx * 0.09290304L; }},
    {eitPhots, [](Extended V) { return V * 10000; }, [](Extended lx) { return lx * 0.0001L; }},
    {eitMilliPhots, [](Extended V) { return V * 10; }, [](Extended lx) { return lx * 0.1L; }},
    {eitNoonSun, [](Extended V) { return V * 10000 / 0.09290304L; },
     [](Extended lx) { return lx * 0.09290304L * 0.0001L; }},
    {eitLumensPerSqFt, [](Extended V) { return V / 0.09290304L; }, [](Extended lx) { return lx * 0.09290304L; }},
    {eitNox, [](Extended V) { return V * 0.001L; }, [](Extended lx) { return lx * 1000; }},
};
}  // namespace

TQelIlluminationConversion::TQelIlluminationConversion()
    : TQelMeasurementConversion(std::make_unique<TQelIlluminationResources>(), IlluminationUnits)
{
}
