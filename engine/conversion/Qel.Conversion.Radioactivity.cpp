#include "Qel.Conversion.Radioactivity.h"

#include "Qel.Resources.Conversion.Radioactivity.h"

namespace {
// Each unit's formulas as written, left to right, in extended precision; Bq is the value in
// becquerels.
const TQelUnitRow<TQelRadioActivity> RadioactivityUnits[] = {
    {ertBecquerels, [](Extended V) { return V; }, [](Extended Bq) { return Bq; }},
    {ertKilobecquerels, [](Extended V) { return V * 1000; }, [](Extended Bq) { return Bq * 0.001L; }},
    {ertMegabecquerels, [](Extended V) { return V * 1000000; }, [](Extended Bq) { return Bq * 0.000001L; }},
    {ertGigabecquerels, [](Extended V) { return V * 1e9L; }, [](Extended Bq) { return Bq * 1e-9L; }},
    {ertCuries, [](Extended V) { return V * 37000000000.0L; }, [](Extended Bq) { return Bq / 37000000000.0L; }},
    {ertMillicuries, [](Extended V) { return V * 37000000000.0L * 0.001L; },
     [](Extended Bq) { return Bq * 1000 / 37000000000.0L; }},
    {ertMicrocuries, [](Extended V) { return V * 37000000000.0L * 0.000001L; },
     [](Extended Bq) { return Bq * 1000000 / 37000000000.0L; }},
    {ertRutherfords, [](Extended V) { return V * 1000000; }, [](Extended Bq) { return Bq * 0.000001L; }},
};
}  // namespace

TQelRadioactivityConversion::TQelRadioactivityConversion()
    : TQelMeasurementConversion(std::make_unique<TQelRadioactivityResources>(), RadioactivityUnits)
{
}
