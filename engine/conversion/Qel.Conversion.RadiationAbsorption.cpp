#include "Qel.Conversion.RadiationAbsorption.h"

#include "Qel.Resources.Conversion.RadiationAbsorption.h"

namespace {
// Each unit's formulas as written, left to right, in extended precision; Gy is the value in
// grays.
const TQelUnitRow<TQelRadiationAbsorption> RadiationAbsorptionUnits[] = {
    {ertGrays, Same, Same},
    {ertMilligrays, Times<0.001L>, Times<1000.0L>},
    {ertMicrograys, Times<0.000001L>, Times<1000000.0L>},
    {ertRads, Times<0.01L>, Times<100.0L>},
    {ertMillirads, Times<0.00001L>, Times<100000.0L>},
    {ertMicrorads, Times<1e-8L>, Times<1e8L>},
};
}  // namespace

TQelRadiationAbsorptionConversion::TQelRadiationAbsorptionConversion()
    : TQelMeasurementConversion(std::make_unique<TQelRadiationAbsorptionResources>(), RadiationAbsorptionUnits)
{
}
