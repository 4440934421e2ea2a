#include "Qel.Conversion.Quantity.h"

#include "Qel.Resources.Conversion.Quantity.h"

namespace {
// Each unit's formulas as written, left to right, in extended precision; n is the value in
// items.
const TQelUnitRow<TQelQuantity> QuantityUnits[] = {
    {eqtUnits, [](Extended V) { return V; }, [](Extended n) { return n; }},
    {eqtPairs, [](Extended V) { return V * 2; }, [](Extended n) { return n * 0.5L; }},
    {eqtCouples, [](Extended V) { return V * 2; }, [](Extended n) { return n * 0.5L; }},
    {eqtDozens, [](Extended V) { return V * 12; }, [](Extended n) { return n / 12; }},
    {eqtDozensBakers, [](Extended V) { return V * 13; }, [](Extended n) { return n / 13; }},
    {eqtDozensMetric, [](Extended V) { return V * 10; }, [](Extended n) { return n * 0.1L; }},
    {eqtScores, [](Extended V) { return V * 20; }, [](Extended n) { return n * 0.05L; }},
    {eqtGross, [](Extended V) { return V * 144; }, [](Extended n) { return n / 144; }},
    {eqtGreatGross, [](Extended V) { return V * 1728; }, [](Extended n) { return n / 1728; }},
    {eqtBraces, [](Extended V) { return V * 2; }, [](Extended n) { return n * 0.5L; }},
    {eqtDoubles, [](Extended V) { return V * 2; }, [](Extended n) { return n * 0.5L; }},
    {eqtTriples, [](Extended V) { return V * 3; }, [](Extended n) { return n / 3; }},
    {eqtTrebles, [](Extended V) { return V * 3; }, [](Extended n) { return n / 3; }},
    {eqtCenturiesQty, [](Extended V) { return V * 100; }, [](Extended n) { return n * 0.01L; }},
    {eqtHalfCenturies, [](Extended V) { return V * 50; }, [](Extended n) { return n * 0.02L; }},
    {eqtSmallGross, [](Extended V) { return V * 120; }, [](Extended n) { return n / 120; }},
    {eqtGreatHundreds, [](Extended V) { return V * 120; }, [](Extended n) { return n / 120; }},
    {eqtHundreds, [](Extended V) { return V * 100; }, [](Extended n) { return n * 0.01L; }},
    {eqtThousands, [](Extended V) { return V * 1000; }, [](Extended n) { return n * 0.001L; }},
    {eqtMillions, [](Extended V) { return V * 1000000; }, [](Extended n) { return n * 0.000001L; }},
    {eqtBillions, [](Extended V) { return V * 1e9L; }, [](Extended n) { return n * 1e-9L; }},
    {eqtTrillions, [](Extended V) { return V * 1e12L; }, [](Extended n) { return n * 1e-12L; }},
    {eqtQuadrillions, [](Extended V) { return V * 1e15L; }, [](Extended n) { return n * 1e-15L; }},
    {eqtLakh, [](Extended V) { return V * 100000; }, [](Extended n) { return n * 0.00001L; }},
    {eqtCrore, [](Extended V) { return V * 1e7L; }, [](Extended n) { return n * 0.0000001L; }},
    {eqtMyriads, [](Extended V) { return V * 10000; }, [](Extended n) { return n * 0.0001L; }},
};
}  // namespace

TQelQuantityConversion::TQelQuantityConversion()
    : TQelMeasurementConversion(std::make_unique<TQelQuantityResources>(), QuantityUnits)
{
}
