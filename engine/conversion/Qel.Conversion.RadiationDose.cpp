#include "Qel.Conversion.RadiationDose.h"

#include "Qel.Resources.Conversion.RadiationDose.h"

namespace {
// Each unit's formulas as written, left to right, in extended precision; Sv is the value in
// sieverts.
const TQelUnitRow<TQelRadiationDose> RadiationDoseUnits[] = {
    {ertSieverts, Same, Same},
    {ertMillisieverts, Times<0.001L>, Times<1000.0L>},
    {ertMicrosieverts, Times<0.000001L>, Times<1000000.0L>},
    {ertRems, Times<0.01L>, Times<100.0L>},
    {ertMillirems, Times<0.00001L>, Times<100000.0L>},
    {ertMicrorems, Times<1e-8L>, Times<1e8L>},
};
}  // namespace

TQelRadiationDoseConversion::TQelRadiationDoseConversion()
    : TQelMeasurementConversion(std::make_unique<TQelRadiationDoseResources>(), RadiationDoseUnits)
{
}
