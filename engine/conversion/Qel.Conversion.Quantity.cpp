/*
 * Gives each counting unit a pair of formulas, from a count in the unit to single items and back,
 * and hands the table to the shared measurement conversion. Where the reciprocal has a short
 * decimal form, the way back multiplies by it (0.5 for pairs, 0.05 for scores). For 3, 12, 13,
 * 120, 144 and 1728 the way back is QEL_OVER of the count itself.
 */
#include "Qel.Conversion.Quantity.h"

#include "Qel.Resources.Conversion.Quantity.h"

namespace {
// Each unit's formulas as written, left to right, in extended precision; n is the value in
// items.
const TQelUnitRow<TQelQuantity> QuantityUnits[] = {
    {eqtUnits, Same, Same},
    {eqtPairs, QEL_TIMES(2.0L), QEL_TIMES(0.5L)},
    {eqtCouples, QEL_TIMES(2.0L), QEL_TIMES(0.5L)},
    {eqtDozens, QEL_TIMES(12.0L), QEL_OVER(12.0L)},
    {eqtDozensBakers, QEL_TIMES(13.0L), QEL_OVER(13.0L)},
    {eqtDozensMetric, QEL_TIMES(10.0L), QEL_TIMES(0.1L)},
    {eqtScores, QEL_TIMES(20.0L), QEL_TIMES(0.05L)},
    {eqtGross, QEL_TIMES(144.0L), QEL_OVER(144.0L)},
    {eqtGreatGross, QEL_TIMES(1728.0L), QEL_OVER(1728.0L)},
    {eqtBraces, QEL_TIMES(2.0L), QEL_TIMES(0.5L)},
    {eqtDoubles, QEL_TIMES(2.0L), QEL_TIMES(0.5L)},
    {eqtTriples, QEL_TIMES(3.0L), QEL_OVER(3.0L)},
    {eqtTrebles, QEL_TIMES(3.0L), QEL_OVER(3.0L)},
    {eqtCenturiesQty, QEL_TIMES(100.0L), QEL_TIMES(0.01L)},
    {eqtHalfCenturies, QEL_TIMES(50.0L), QEL_TIMES(0.02L)},
    {eqtSmallGross, QEL_TIMES(120.0L), QEL_OVER(120.0L)},
    {eqtGreatHundreds, QEL_TIMES(120.0L), QEL_OVER(120.0L)},
    {eqtHundreds, QEL_TIMES(100.0L), QEL_TIMES(0.01L)},
    {eqtThousands, QEL_TIMES(1000.0L), QEL_TIMES(0.001L)},
    {eqtMillions, QEL_TIMES(1000000.0L), QEL_TIMES(0.000001L)},
    {eqtBillions, QEL_TIMES(1e9L), QEL_TIMES(1e-9L)},
    {eqtTrillions, QEL_TIMES(1e12L), QEL_TIMES(1e-12L)},
    {eqtQuadrillions, QEL_TIMES(1e15L), QEL_TIMES(1e-15L)},
    {eqtLakh, QEL_TIMES(100000.0L), QEL_TIMES(0.00001L)},
    {eqtCrore, QEL_TIMES(1e7L), QEL_TIMES(0.0000001L)},
    {eqtMyriads, QEL_TIMES(10000.0L), QEL_TIMES(0.0001L)},
};
}  // namespace

// Passes the base the quantity resources, as a unique_ptr it takes over, and the table. Through
// the rows, 3 dozen is 36 items, which is 0.25 gross.
TQelQuantityConversion::TQelQuantityConversion()
    : TQelMeasurementConversion(std::make_unique<TQelQuantityResources>(), QuantityUnits)
{
}
