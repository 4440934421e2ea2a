/*
 * Ten thermal conductivity units, each row holding two formulas: one from the unit to watts per
 * metre kelvin and one back. The constructor passes the rows and the units' resources to the
 * shared measurement conversion. Calorie rows multiply by the calorie's joules and by 100 per
 * centimetre, so 1 cal(IT)/(s·cm·°C) gives 4.1868 × 100 = 418.68 W/(m·K).
 */
#include "Qel.Conversion.ThermalConductivity.h"

#include "Qel.Resources.Conversion.ThermalConductivity.h"

namespace {
// Each unit's formulas as written, left to right, in extended precision; k is the value in
// watts per metre kelvin.
const TQelUnitRow<TQelThermalConductivity> ThermalConductivityUnits[] = {
    {etcWattsperMetreKelvin, Same, Same},
    {etcWattsperCentimetreCelsius, QEL_TIMES(100.0L), QEL_TIMES(0.01L)},
    {etcKilowattsPerMetreKelvin, QEL_TIMES(1000.0L), QEL_TIMES(0.001L)},
    {etcKilowattsPerCentimetreCelsius, QEL_TIMES(100000.0L), QEL_TIMES(0.00001L)},
    {etcCaloriesITPerSecondPerCentimetreCelsius, [](Extended V) { return V * 4.1868L * 100; },
     [](Extended k) { return k * 0.01L / 4.1868L; }},
    {etcCaloriesThPerSecondPerCentimetreCelsius, [](Extended V) { return V * 4.184L * 100; },
     [](Extended k) { return k * 0.01L / 4.184L; }},
    {etcKilocaloriesITPerSecondPerCentimetreCelsius, [](Extended V) { return V * 4.1868L * 100000; },
     [](Extended k) { return k * 0.00001L / 4.1868L; }},
    {etcKilocaloriesThPerSecondPerCentimetreCelsius, [](Extended V) { return V * 4.184L * 100000; },
     [](Extended k) { return k * 0.00001L / 4.184L; }},
    {etcWattsPerFootFahrenheit, [](Extended V) { return V * 1.8L / 0.3048L; },
     [](Extended k) { return k * 0.3048L / 1.8L; }},
    {etcWattsPerInchFahrenheit, [](Extended V) { return V * 1.8L / 0.0254L; },
     [](Extended k) { return k * 0.0254L / 1.8L; }},
};
}  // namespace

// The resources move in by unique_ptr, and the table has static storage, so it outlives every
// converter.
TQelThermalConductivityConversion::TQelThermalConductivityConversion()
    : TQelMeasurementConversion(std::make_unique<TQelThermalConductivityResources>(), ThermalConductivityUnits)
{
}
