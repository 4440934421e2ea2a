/*
 * Radioactivity rows hold, per unit, a formula to becquerels and one back; a curie is 3.7e10 Bq
 * and a rutherford 1e6 Bq, and the milli and micro curie rows scale the curie factor.
 */
#include "Qel.Conversion.Radioactivity.h"

#include "Qel.Resources.Conversion.Radioactivity.h"

namespace {
// Each unit's formulas as written, left to right, in extended precision; Bq is the value in
// becquerels.
const TQelUnitRow<TQelRadioActivity> RadioactivityUnits[] = {
    {ertBecquerels, Same, Same},
    {ertKilobecquerels, QEL_TIMES(1000.0L), QEL_TIMES(0.001L)},
    {ertMegabecquerels, QEL_TIMES(1000000.0L), QEL_TIMES(0.000001L)},
    {ertGigabecquerels, QEL_TIMES(1e9L), QEL_TIMES(1e-9L)},
    {ertCuries, QEL_TIMES(37000000000.0L), QEL_OVER(37000000000.0L)},
    {ertMillicuries, [](Extended V) { return V * 37000000000.0L * 0.001L; },
     [](Extended Bq) { return Bq * 1000 / 37000000000.0L; }},
    {ertMicrocuries, [](Extended V) { return V * 37000000000.0L * 0.000001L; },
     [](Extended Bq) { return Bq * 1000000 / 37000000000.0L; }},
    {ertRutherfords, QEL_TIMES(1000000.0L), QEL_TIMES(0.000001L)},
};
}  // namespace

// Traced through the millicurie row: 2 mCi becomes 2 × 3.7e10 × 0.001 = 7.4e7 Bq, and 7.4e7 × 1000
// / 3.7e10 gives 2 back.
TQelRadioactivityConversion::TQelRadioactivityConversion()
    : TQelMeasurementConversion(std::make_unique<TQelRadioactivityResources>(), RadioactivityUnits)
{
}
