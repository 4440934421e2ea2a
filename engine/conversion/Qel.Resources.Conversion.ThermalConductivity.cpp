/*
 * Supplies the names and abbreviations of ten thermal conductivity units to the resource base
 * class. International English and simplified Chinese name all ten. US English has eight rows, one
 * for each unit whose name contains Metre or Centimetre, so the per-Foot and per-Inch Fahrenheit
 * units have no US row. The calorie and kilocalorie units come in IT and Th variants, which the
 * names tell apart with a bracketed tag. The abbreviations do not: both calorie variants read
 * cal/s/(cm °C) and both kilocalorie variants read kcal/s/(cm °C), so only the name shows which
 * variant is meant.
 */
#include "Qel.Resources.Conversion.ThermalConductivity.h"

#include "Qel.Conversion.Globals.h"

namespace {
// Names by unit (US English only where the spelling differs).
const TQelTextOf<TQelThermalConductivity> ThermalConductivityNames[] = {
    {etcWattsperMetreKelvin, elEnglishInt, "Watts per Metre Kelvin"},
    {etcWattsperCentimetreCelsius, elEnglishInt, "Watts per Centimetre Celsius"},
    {etcKilowattsPerMetreKelvin, elEnglishInt, "Kilowatts per Metre Kelvin"},
    {etcKilowattsPerCentimetreCelsius, elEnglishInt, "Kilowatts per Centimetre Celsius"},
    {etcCaloriesITPerSecondPerCentimetreCelsius, elEnglishInt, "Calories (IT) per Second per Centimetre Celsius"},
    {etcCaloriesThPerSecondPerCentimetreCelsius, elEnglishInt, "Calories (Th) per Second per Centimetre Celsius"},
    {etcKilocaloriesITPerSecondPerCentimetreCelsius, elEnglishInt,
     "Kilocalories (IT) per Second per Centimetre Celsius"},
    {etcKilocaloriesThPerSecondPerCentimetreCelsius, elEnglishInt,
     "Kilocalories (Th) per Second per Centimetre Celsius"},
    {etcWattsPerFootFahrenheit, elEnglishInt, "Watts per Foot Fahrenheit"},
    {etcWattsPerInchFahrenheit, elEnglishInt, "Watts per Inch Fahrenheit"},

    {etcWattsperMetreKelvin, elEnglishUS, "Watts per Meter Kelvin"},
    {etcWattsperCentimetreCelsius, elEnglishUS, "Watts per Centimeter Celsius"},
    {etcKilowattsPerMetreKelvin, elEnglishUS, "Kilowatts per Meter Kelvin"},
    {etcKilowattsPerCentimetreCelsius, elEnglishUS, "Kilowatts per Centimeter Celsius"},
    {etcCaloriesITPerSecondPerCentimetreCelsius, elEnglishUS, "Calories (IT) per Second per Centimeter Celsius"},
    {etcCaloriesThPerSecondPerCentimetreCelsius, elEnglishUS, "Calories (Th) per Second per Centimeter Celsius"},
    {etcKilocaloriesITPerSecondPerCentimetreCelsius, elEnglishUS,
     "Kilocalories (IT) per Second per Centimeter Celsius"},
    {etcKilocaloriesThPerSecondPerCentimetreCelsius, elEnglishUS,
     "Kilocalories (Th) per Second per Centimeter Celsius"},

    {etcWattsperMetreKelvin, elChineseSimplified, "瓦特每米开尔文"},
    {etcWattsperCentimetreCelsius, elChineseSimplified, "瓦特每厘米摄氏度"},
    {etcKilowattsPerMetreKelvin, elChineseSimplified, "千瓦每米开尔文"},
    {etcKilowattsPerCentimetreCelsius, elChineseSimplified, "千瓦每厘米摄氏度"},
    {etcCaloriesITPerSecondPerCentimetreCelsius, elChineseSimplified, "卡路里 (国际蒸汽表) 每秒每厘米摄氏度"},
    {etcCaloriesThPerSecondPerCentimetreCelsius, elChineseSimplified, "卡路里 (热化学) 每秒每厘米摄氏度"},
    {etcKilocaloriesITPerSecondPerCentimetreCelsius, elChineseSimplified, "千卡 (国际蒸汽表) 每秒每厘米摄氏度"},
    {etcKilocaloriesThPerSecondPerCentimetreCelsius, elChineseSimplified, "千卡 (热化学) 每秒每厘米摄氏度"},
    {etcWattsPerFootFahrenheit, elChineseSimplified, "瓦特每英尺华氏度"},
    {etcWattsPerInchFahrenheit, elChineseSimplified, "瓦特每英寸华氏度"},
};

// Abbreviations stand under international English only; an empty one is a unit without.
const TQelTextOf<TQelThermalConductivity> ThermalConductivityAbbrevs[] = {
    {etcWattsperMetreKelvin, elEnglishInt, "W/(m K)"},
    {etcWattsperCentimetreCelsius, elEnglishInt, "W/(cm °C)"},
    {etcKilowattsPerMetreKelvin, elEnglishInt, "kW/(m K)"},
    {etcKilowattsPerCentimetreCelsius, elEnglishInt, "kW/(cm °C)"},
    {etcCaloriesITPerSecondPerCentimetreCelsius, elEnglishInt, "cal/s/(cm °C)"},
    {etcCaloriesThPerSecondPerCentimetreCelsius, elEnglishInt, "cal/s/(cm °C)"},
    {etcKilocaloriesITPerSecondPerCentimetreCelsius, elEnglishInt, "kcal/s/(cm °C)"},
    {etcKilocaloriesThPerSecondPerCentimetreCelsius, elEnglishInt, "kcal/s/(cm °C)"},
    {etcWattsPerFootFahrenheit, elEnglishInt, "W/(ft °F)"},
    {etcWattsPerInchFahrenheit, elEnglishInt, "W/(in °F)"},
};
}  // namespace

// Passes the names table first and the abbreviation table second, in the same order as the other
// unit resource classes. Both arrays have the same element type, so swapping the two arguments
// would still compile; the order has to be checked by eye.
TQelThermalConductivityResources::TQelThermalConductivityResources()
    : TQelUnitResources(ThermalConductivityNames, ThermalConductivityAbbrevs)
{
}
