#include "Qel.Resources.Conversion.Temperature.h"

namespace {
// No scale has a US spelling of its own.
const TQelText TemperatureNames[] = {
    {0, elEnglishInt, "Kelvin"},
    {1, elEnglishInt, "Celsius"},
    {2, elEnglishInt, "Fahrenheit"},
    {3, elEnglishInt, "Réaumur"},
    {4, elEnglishInt, "Rankine"},
    {5, elEnglishInt, "Rømer"},
    {6, elEnglishInt, "Delisle"},
    {7, elEnglishInt, "Newton"},

    {0, elChineseSimplified, "开尔文"},
    {1, elChineseSimplified, "摄氏度"},
    {2, elChineseSimplified, "华氏度"},
    {3, elChineseSimplified, "列氏度"},
    {4, elChineseSimplified, "兰氏度"},
    {5, elChineseSimplified, "罗默度"},
    {6, elChineseSimplified, "德利尔度"},
    {7, elChineseSimplified, "牛顿度"},

    {0, elCzech, "Kelviny"},
    {1, elCzech, "Stupně Celsia"},
    {2, elCzech, "Stupně Fahrenheita"},
    {4, elCzech, "Stupně Rankina"},

    {0, elPolish, "Kelwiny"},
    {1, elPolish, "Stopnie Celsjusza"},

    {0, elRussian, "Кельвины"},
    {1, elRussian, "Градусы Цельсия"},
    {2, elRussian, "Градусы Фаренгейта"},
    {4, elRussian, "Градусы Ранкина"},
};

// Abbreviations stand under international English only.
const TQelText TemperatureAbbrevs[] = {
    {0, elEnglishInt, "K"},   {1, elEnglishInt, "°C"},  {2, elEnglishInt, "°F"},  {3, elEnglishInt, "°Ré"},
    {4, elEnglishInt, "°Ra"}, {5, elEnglishInt, "°Rø"}, {6, elEnglishInt, "°De"}, {7, elEnglishInt, "°N"},
};
}  // namespace

TQelTemperatureResources::TQelTemperatureResources() : TQelUnitResources(TemperatureNames, TemperatureAbbrevs) {}
