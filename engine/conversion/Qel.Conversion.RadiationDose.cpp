#include "Qel.Conversion.RadiationDose.h"

#include "Qel.Resources.Conversion.RadiationDose.h"

namespace {
// Each unit's formulas as written, left to right, in extended precision; Sv is the value in
// sieverts.
const TQelUnitRow<TQelRadiationDose> RadiationDoseUnits[] = {
    {ertSieverts, [](Extended V) { return V; }, [](Extended Sv) { return Sv; }},
    {ertMillisieverts, [](Extended V) { return V * 0.001L; }, [](Extended Sv) { return Sv * 1000; }},
    {ertMicrosieverts, [](Extended V) { return V * 0.000001L; }, [](Extended Sv) { return Sv * 1000000; }},
    {ertRems, [](Extended V) { return V * 0.01L; }, [](Extended Sv) { return Sv * 100; }},
    {ertMillirems, [](Extended V) { return V * 0.00001L; }, [](Extended Sv) { return Sv * 100000; }},
    {ertMicrorems, [](Extended V) { return V * 1e-8L; }, [](Extended Sv) { return Sv * 1e8L; }},
};
}  // namespace

TQelRadiationDoseConversion::TQelRadiationDoseConversion()
    : TQelMeasurementConversion(std::make_unique<TQelRadiationDoseResources>(), RadiationDoseUnits)
{
}
