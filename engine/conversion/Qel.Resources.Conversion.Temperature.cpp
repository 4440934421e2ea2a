/*
 * Supplies the names and abbreviations of the eight temperature scales to the resource base class.
 * International English and simplified Chinese name all eight. Czech and Russian name only Kelvin,
 * Celsius, Fahrenheit and Rankine, and Polish names only Kelvin and Celsius. Every scale has an
 * abbreviation row.
 */
#include "Qel.Resources.Conversion.Temperature.h"

#include "Qel.Conversion.Globals.h"

namespace {
// No scale has a US spelling of its own.
const TQelTextOf<TQelTemperature> TemperatureNames[] = {
    {ettKelvin, elEnglishInt, "Kelvin"},
    {ettCelsius, elEnglishInt, "Celsius"},
    {ettFahrenheit, elEnglishInt, "Fahrenheit"},
    {ettReaumur, elEnglishInt, "Réaumur"},
    {ettRankine, elEnglishInt, "Rankine"},
    {ettRomer, elEnglishInt, "Rømer"},
    {ettDelisle, elEnglishInt, "Delisle"},
    {ettNewton, elEnglishInt, "Newton"},

    {ettKelvin, elChineseSimplified, "开尔文"},
    {ettCelsius, elChineseSimplified, "摄氏度"},
    {ettFahrenheit, elChineseSimplified, "华氏度"},
    {ettReaumur, elChineseSimplified, "列氏度"},
    {ettRankine, elChineseSimplified, "兰氏度"},
    {ettRomer, elChineseSimplified, "罗默度"},
    {ettDelisle, elChineseSimplified, "德利尔度"},
    {ettNewton, elChineseSimplified, "牛顿度"},

    {ettKelvin, elCzech, "Kelviny"},
    {ettCelsius, elCzech, "Stupně Celsia"},
    {ettFahrenheit, elCzech, "Stupně Fahrenheita"},
    {ettRankine, elCzech, "Stupně Rankina"},

    {ettKelvin, elPolish, "Kelwiny"},
    {ettCelsius, elPolish, "Stopnie Celsjusza"},

    {ettKelvin, elRussian, "Кельвины"},
    {ettCelsius, elRussian, "Градусы Цельсия"},
    {ettFahrenheit, elRussian, "Градусы Фаренгейта"},
    {ettRankine, elRussian, "Градусы Ранкина"},
};

// Abbreviations stand under international English only.
const TQelTextOf<TQelTemperature> TemperatureAbbrevs[] = {
    {ettKelvin, elEnglishInt, "K"},    {ettCelsius, elEnglishInt, "°C"},  {ettFahrenheit, elEnglishInt, "°F"},
    {ettReaumur, elEnglishInt, "°Ré"}, {ettRankine, elEnglishInt, "°Ra"}, {ettRomer, elEnglishInt, "°Rø"},
    {ettDelisle, elEnglishInt, "°De"}, {ettNewton, elEnglishInt, "°N"},
};
}  // namespace

// Passes the two tables to TQelUnitResources; both are constant arrays in an unnamed namespace, so
// no other file can reach them.
TQelTemperatureResources::TQelTemperatureResources() : TQelUnitResources(TemperatureNames, TemperatureAbbrevs) {}
