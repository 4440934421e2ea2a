#include "Qel.Conversion.Radioactivity.h"

#include "Qel.Resources.Conversion.Radioactivity.h"

namespace {
// Each unit's formulas as written, left to right, in extended precision; Bq is the value in
// becquerels.
const TQelUnitRow<TQelRadioActivity> RadioactivityUnits[] = {
    {ertBecquerels, Same, Same},
    {ertKilobecquerels, Times<1000.0L>, Times<0.001L>},
    {ertMegabecquerels, Times<1000000.0L>, Times<0.000001L>},
    {ertGigabecquerels, Times<1e9L>, Times<1e-9L>},
    {ertCuries, Times<37000000000.0L>, Over<37000000000.0L>},
    {ertMillicuries, [](Extended V) { return V * 37000000000.0L * 0.001L; },
     [](Extended Bq) { return Bq * 1000 / 37000000000.0L; }},
    {ertMicrocuries, [](Extended V) { return V * 37000000000.0L * 0.000001L; },
     [](Extended Bq) { return Bq * 1000000 / 37000000000.0L; }},
    {ertRutherfords, Times<1000000.0L>, Times<0.000001L>},
};
}  // namespace

TQelRadioactivityConversion::TQelRadioactivityConversion()
    : TQelMeasurementConversion(std::make_unique<TQelRadioactivityResources>(), RadioactivityUnits)
{
}
