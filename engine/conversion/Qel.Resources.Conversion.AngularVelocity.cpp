#include "Qel.Resources.Conversion.AngularVelocity.h"

#include "Qel.Conversion.Globals.h"

namespace {
// clang-format off
const TQelText AngularVelocityNames[] = {
    {eatRadiansPerSec, elEnglishInt, "Radians per Second"},
    {eatRadiansPerMin, elEnglishInt, "Radians per Minute"},
    {eatRadiansPerHr, elEnglishInt, "Radians per Hour"},
    {eatDegreesPerSec, elEnglishInt, "Degrees per Second"},
    {eatDegreesPerMin, elEnglishInt, "Degrees per Minute"},
    {eatDegreesPerHr, elEnglishInt, "Degrees per Hour"},
    {eatRevPerSec, elEnglishInt, "Revolutions per Second"},
    {eatRevPerMin, elEnglishInt, "Revolutions per Minute"},
    {eatRevPerHr, elEnglishInt, "Revolutions per Hour"},
    {eatRPM, elEnglishInt, "RPMs"},
    {eatRadiansPerMillisecond, elEnglishInt, "Radians per Millisecond"},
    {eatRadiansPerMicrosecond, elEnglishInt, "Radians per Microsecond"},
    {eatDegreesPerMillisecond, elEnglishInt, "Degrees per Millisecond"},
    {eatDegreesPerMicrosecond, elEnglishInt, "Degrees per Microsecond"},

    {eatRadiansPerSec, elBrazPort, "Radianos por Segundo"},
    {eatRadiansPerMin, elBrazPort, "Radianos por Minuto"},
    {eatRadiansPerHr, elBrazPort, "Radianos por Hora"},
    {eatDegreesPerSec, elBrazPort, "Graus por Segundo"},
    {eatDegreesPerMin, elBrazPort, "Graus por Minuto"},
    {eatDegreesPerHr, elBrazPort, "Graus por Hora"},
    {eatRevPerSec, elBrazPort, "Rotações por Segundo"},
    {eatRevPerMin, elBrazPort, "Rotações por Minuto"},
    {eatRevPerHr, elBrazPort, "Rotações por Hora"},
    {eatRadiansPerMillisecond, elBrazPort, "Radianos por Milissegundo"},
    {eatRadiansPerMicrosecond, elBrazPort, "Radianos por Microssegundo"},
    {eatDegreesPerMillisecond, elBrazPort, "Graus por Milissegundo"},
    {eatDegreesPerMicrosecond, elBrazPort, "Graus por Microssegundo"},

    {eatRadiansPerSec, elChineseSimplified, "弧度/秒"},
    {eatRadiansPerMin, elChineseSimplified, "弧度/分钟"},
    {eatRadiansPerHr, elChineseSimplified, "弧度/小时"},
    {eatDegreesPerSec, elChineseSimplified, "度/秒"},
    {eatDegreesPerMin, elChineseSimplified, "度/分钟"},
    {eatDegreesPerHr, elChineseSimplified, "度/小时"},
    {eatRevPerSec, elChineseSimplified, "转/秒"},
    {eatRevPerMin, elChineseSimplified, "转/分钟"},
    {eatRevPerHr, elChineseSimplified, "转/小时"},
    {eatRadiansPerMillisecond, elChineseSimplified, "弧度/毫秒"},
    {eatRadiansPerMicrosecond, elChineseSimplified, "弧度/微秒"},
    {eatDegreesPerMillisecond, elChineseSimplified, "度/毫秒"},
    {eatDegreesPerMicrosecond, elChineseSimplified, "度/微秒"},

    {eatRadiansPerSec, elGerman, "Radiant / Sekunde"},
    {eatRadiansPerMin, elGerman, "Radiant / Minute"},
    {eatRadiansPerHr, elGerman, "Radiant / Stunde"},
    {eatDegreesPerSec, elGerman, "Grad / Sekunde"},
    {eatDegreesPerMin, elGerman, "Grad / Minute"},
    {eatDegreesPerHr, elGerman, "Grad / Stunde"},
    {eatRevPerSec, elGerman, "Umdrehungen / Sekunde"},
    {eatRevPerMin, elGerman, "Umdrehungen / Minute"},
    {eatRevPerHr, elGerman, "Umdrehungen / Stunde"},
    {eatRadiansPerMillisecond, elGerman, "Radiant / Millisekunde"},
    {eatRadiansPerMicrosecond, elGerman, "Radiant / Mikrosekunde"},
    {eatDegreesPerMillisecond, elGerman, "Grad / Millisekunde"},
    {eatDegreesPerMicrosecond, elGerman, "Grad / Mikrosekunde"},
};

// Abbreviations stand under international English only; a unit without one has no entry.
const TQelText AngularVelocityAbbrevs[] = {
    {eatRadiansPerSec, elEnglishInt, "rad/s"},
    {eatRadiansPerMin, elEnglishInt, "rad/min"},
    {eatRadiansPerHr, elEnglishInt, "rad/h"},
    {eatDegreesPerSec, elEnglishInt, "°/s"},
    {eatDegreesPerMin, elEnglishInt, "°/min"},
    {eatDegreesPerHr, elEnglishInt, "°/h"},
    {eatRevPerSec, elEnglishInt, "rps"},
    {eatRevPerMin, elEnglishInt, "rpm"},
    {eatRevPerHr, elEnglishInt, "rph"},
    {eatRPM, elEnglishInt, "rpm"},
    {eatRadiansPerMillisecond, elEnglishInt, "rad/ms"},
    {eatRadiansPerMicrosecond, elEnglishInt, "rad/µs"},
    {eatDegreesPerMillisecond, elEnglishInt, "°/ms"},
    {eatDegreesPerMicrosecond, elEnglishInt, "°/µs"},
};
// clang-format on
}  // namespace

// Every unit has an abbreviation, fourteen in all, mostly written as symbol over time: °/ms for
// degrees per millisecond and rad/µs for radians per microsecond. Revolutions per Minute and RPMs
// share "rpm", so two rows of the abbreviation table carry the same text for different units.
// Revolutions per second and per hour use the run-together forms rps and rph rather than a slash.
// The constructor body is empty; all the work is the base constructor taking the two arrays.
TQelAngularVelocityResources::TQelAngularVelocityResources() : TQelUnitResources(AngularVelocityNames, AngularVelocityAbbrevs) {}
