#include "Qel.Conversion.Quantity.h"

#include "Qel.Resources.Conversion.Quantity.h"

namespace {
// Each unit's formulas as written, left to right, in extended precision; n is the value in
// items.
const TQelUnitRow<TQelQuantity> QuantityUnits[] = {
    {eqtUnits, Same, Same},
    {eqtPairs, Times<2.0L>, Times<0.5L>},
    {eqtCouples, Times<2.0L>, Times<0.5L>},
    {eqtDozens, Times<12.0L>, Over<12.0L>},
    {eqtDozensBakers, Times<13.0L>, Over<13.0L>},
    {eqtDozensMetric, Times<10.0L>, Times<0.1L>},
    {eqtScores, Times<20.0L>, Times<0.05L>},
    {eqtGross, Times<144.0L>, Over<144.0L>},
    {eqtGreatGross, Times<1728.0L>, Over<1728.0L>},
    {eqtBraces, Times<2.0L>, Times<0.5L>},
    {eqtDoubles, Times<2.0L>, Times<0.5L>},
    {eqtTriples, Times<3.0L>, Over<3.0L>},
    {eqtTrebles, Times<3.0L>, Over<3.0L>},
    {eqtCenturiesQty, Times<100.0L>, Times<0.01L>},
    {eqtHalfCenturies, Times<50.0L>, Times<0.02L>},
    {eqtSmallGross, Times<120.0L>, Over<120.0L>},
    {eqtGreatHundreds, Times<120.0L>, Over<120.0L>},
    {eqtHundreds, Times<100.0L>, Times<0.01L>},
    {eqtThousands, Times<1000.0L>, Times<0.001L>},
    {eqtMillions, Times<1000000.0L>, Times<0.000001L>},
    {eqtBillions, Times<1e9L>, Times<1e-9L>},
    {eqtTrillions, Times<1e12L>, Times<1e-12L>},
    {eqtQuadrillions, Times<1e15L>, Times<1e-15L>},
    {eqtLakh, Times<100000.0L>, Times<0.00001L>},
    {eqtCrore, Times<1e7L>, Times<0.0000001L>},
    {eqtMyriads, Times<10000.0L>, Times<0.0001L>},
};
}  // namespace

TQelQuantityConversion::TQelQuantityConversion()
    : TQelMeasurementConversion(std::make_unique<TQelQuantityResources>(), QuantityUnits)
{
}
