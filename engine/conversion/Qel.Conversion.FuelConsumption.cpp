#include "Qel.Conversion.FuelConsumption.h"

#include "Qel.Math.Globals.h"
#include "Qel.Resources.Conversion.FuelConsumption.h"

#include <cmath>

namespace {
// Constants written as a product or quotient, each computed once in extended precision.
// Kilometres per mile, and kilometres per litre in one mile per UK and US gallon.
constexpr Extended KilometresPerMile = 1609.344L * 0.001L;
constexpr Extended MilePerGallonUK = 1.609344L / 4.54609L;
constexpr Extended MilePerGallonUS = 1.609344L / 3.785411784L;

// One row per unit, as in the unit table, left to right in extended precision; b is the base in kilometres per litre.
// clang-format off
const TQelUnitRow<TQelFuelConsumption> FuelConsumptionUnits[] = {
    {eftKilometresPerLitre, Same, Same},
    {eftKPL, Same, Same},
    {eftLitresPer100Kilometres, [](Extended V) { return 100 / V; }, [](Extended b) { return 100 / b; }},
    {eftMilesPerLitre, QEL_TIMES(KilometresPerMile), QEL_OVER(KilometresPerMile)},
    {eftMilesPerGallonUK, QEL_TIMES(MilePerGallonUK), QEL_OVER(MilePerGallonUK)},
    {eftMilesPerGallonUS, QEL_TIMES(MilePerGallonUS), QEL_OVER(MilePerGallonUS)},
    {eftMPGUK, QEL_TIMES(MilePerGallonUK), QEL_OVER(MilePerGallonUK)},
    {eftMPGUS, QEL_TIMES(MilePerGallonUS), QEL_OVER(MilePerGallonUS)},
};
// clang-format on
}  // namespace

TQelFuelConsumptionConversion::TQelFuelConsumptionConversion()
    : TQelMeasurementConversion(std::make_unique<TQelFuelConsumptionResources>(), FuelConsumptionUnits)
{
}

// Litres per 100 kilometres divide 100 by the value: a zero is refused before the division, so no
// infinity reaches the held value or the caller.
Extended TQelFuelConsumptionConversion::ToBase(int Type, Extended Value) const
{
    if (Type == eftLitresPer100Kilometres && std::fabs(Value) < QelTinyDouble)
        RaiseMathError(emtDivideByZero, GetLanguage());
    return TQelMeasurementConversion::ToBase(Type, Value);
}

Extended TQelFuelConsumptionConversion::FromBase(int Type, Extended Base) const
{
    if (Type == eftLitresPer100Kilometres && std::fabs(Base) < QelTinyDouble)
        RaiseMathError(emtDivideByZero, GetLanguage());
    return TQelMeasurementConversion::FromBase(Type, Base);
}
