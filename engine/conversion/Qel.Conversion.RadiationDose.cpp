#include "Qel.Conversion.RadiationDose.h"

#include "Qel.Resources.Conversion.RadiationDose.h"

namespace {
// Each unit's formulas as written, left to right, in extended precision; Sv is the value in
// sieverts.
const TQelUnitRow<TQelRadiationDose> RadiationDoseUnits[] = {
    {ertSieverts, Same, Same},
    {ertMillisieverts, QEL_TIMES(0.001L), QEL_TIMES(1000.0L)},
    {ertMicrosieverts, QEL_TIMES(0.000001L), QEL_TIMES(1000000.0L)},
    {ertRems, QEL_TIMES(0.01L), QEL_TIMES(100.0L)},
    {ertMillirems, QEL_TIMES(0.00001L), QEL_TIMES(100000.0L)},
    {ertMicrorems, QEL_TIMES(1e-8L), QEL_TIMES(1e8L)},
};
}  // namespace

TQelRadiationDoseConversion::TQelRadiationDoseConversion()
    : TQelMeasurementConversion(std::make_unique<TQelRadiationDoseResources>(), RadiationDoseUnits)
{
}
