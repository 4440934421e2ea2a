/*
 * Gives the four angular acceleration units display names in international English, Brazilian
 * Portuguese, simplified Chinese and German, plus one international English abbreviation each.
 * Unlike the plain TQelText tables of the angle and angular velocity units, both tables here are
 * arrays of TQelTextOf<TQelAngularAcceleration>. The Chinese and German names are written as
 * ratios with a slash.
 */
#include "Qel.Resources.Conversion.AngularAcceleration.h"

#include "Qel.Conversion.Globals.h"

namespace {
// clang-format off
const TQelTextOf<TQelAngularAcceleration> AngularAccelerationNames[] = {
    {eatRadiansPerSec2, elEnglishInt, "Radians per Second Squared"},
    {eatDegreesPerSec2, elEnglishInt, "Degrees per Second Squared"},
    {eatRevPerSec2, elEnglishInt, "Revolutions per Second Squared"},
    {eatRPMPerSec, elEnglishInt, "RPM per Second"},

    {eatRadiansPerSec2, elBrazPort, "Radianos por Segundo ao Quadrado"},
    {eatDegreesPerSec2, elBrazPort, "Graus por Segundo ao Quadrado"},
    {eatRevPerSec2, elBrazPort, "Rotações por Segundo ao Quadrado"},
    {eatRPMPerSec, elBrazPort, "RPM por Segundo"},
    {eatRadiansPerSec2, elChineseSimplified, "弧度/秒²"},
    {eatDegreesPerSec2, elChineseSimplified, "度/秒²"},
    {eatRevPerSec2, elChineseSimplified, "转/秒²"},
    {eatRPMPerSec, elChineseSimplified, "转每分/秒"},
    {eatRadiansPerSec2, elGerman, "Radiant / Sekunde²"},
    {eatDegreesPerSec2, elGerman, "Grad / Sekunde²"},
    {eatRevPerSec2, elGerman, "Umdrehungen / Sekunde²"},
    {eatRPMPerSec, elGerman, "U/min / Sekunde"},
};

// Abbreviations stand under international English only; a unit without one has no entry.
const TQelTextOf<TQelAngularAcceleration> AngularAccelerationAbbrevs[] = {
    {eatRadiansPerSec2, elEnglishInt, "rad/s²"},
    {eatDegreesPerSec2, elEnglishInt, "°/s²"},
    {eatRevPerSec2, elEnglishInt, "rps²"},
    {eatRPMPerSec, elEnglishInt, "rpm/s"},
};
// clang-format on
}  // namespace

// Hands both typed tables to TQelUnitResources. Each of the four units has a row in every language
// of the name table and exactly one row in the abbreviation table.
TQelAngularAccelerationResources::TQelAngularAccelerationResources()
    : TQelUnitResources(AngularAccelerationNames, AngularAccelerationAbbrevs)
{
}
