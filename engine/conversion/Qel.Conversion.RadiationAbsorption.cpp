#include "Qel.Conversion.RadiationAbsorption.h"

#include "Qel.Resources.Conversion.RadiationAbsorption.h"

namespace {
// Each unit's formulas as written, left to right, in extended precision; Gy is the value in
// grays.
const TQelUnitRow<TQelRadiationAbsorption> RadiationAbsorptionUnits[] = {
    {ertGrays, Same, Same},
    {ertMilligrays, QEL_TIMES(0.001L), QEL_TIMES(1000.0L)},
    {ertMicrograys, QEL_TIMES(0.000001L), QEL_TIMES(1000000.0L)},
    {ertRads, QEL_TIMES(0.01L), QEL_TIMES(100.0L)},
    {ertMillirads, QEL_TIMES(0.00001L), QEL_TIMES(100000.0L)},
    {ertMicrorads, QEL_TIMES(1e-8L), QEL_TIMES(1e8L)},
};
}  // namespace

TQelRadiationAbsorptionConversion::TQelRadiationAbsorptionConversion()
    : TQelMeasurementConversion(std::make_unique<TQelRadiationAbsorptionResources>(), RadiationAbsorptionUnits)
{
}
