#include "Qel.Conversion.RadiationAbsorption.h"

#include "Qel.Resources.Conversion.RadiationAbsorption.h"

namespace {
// Each unit's formulas as written, left to right, in extended precision; Gy is the value in
// grays.
const TQelUnitRow<TQelRadiationAbsorption> RadiationAbsorptionUnits[] = {
    {ertGrays, [](Extended V) { return V; }, [](Extended Gy) { return Gy; }},
    {ertMilligrays, [](Extended V) { return V * 0.001L; }, [](Extended Gy) { return Gy * 1000; }},
    {ertMicrograys, [](Extended V) { return V * 0.000001L; }, [](Extended Gy) { return Gy * 1000000; }},
    {ertRads, [](Extended V) { return V * 0.01L; }, [](Extended Gy) { return Gy * 100; }},
    {ertMillirads, [](Extended V) { return V * 0.00001L; }, [](Extended Gy) { return Gy * 100000; }},
    {ertMicrorads, [](Extended V) { return V * 1e-8L; }, [](Extended Gy) { return Gy * 1e8L; }},
};
}  // namespace

TQelRadiationAbsorptionConversion::TQelRadiationAbsorptionConversion()
    : TQelMeasurementConversion(std::make_unique<TQelRadiationAbsorptionResources>(), RadiationAbsorptionUnits)
{
}
