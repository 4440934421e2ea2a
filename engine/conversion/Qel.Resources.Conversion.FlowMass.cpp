/*
 * Names and abbreviates fifteen mass flow units in international English only, then passes both
 * tables to TQelUnitResources. The units are five masses (kilograms, grams, pounds, ounces and
 * slugs), each over seconds, minutes and hours. Both tables list them in that order, mass by mass.
 * Each abbreviation is the mass symbol over s, min or h, as in lb/min for Pounds per Minute.
 */
#include "Qel.Resources.Conversion.FlowMass.h"

#include "Qel.Conversion.Globals.h"

namespace {
// clang-format off
const TQelText FlowMassNames[] = {
    {eftKilogramsPerSecond, elEnglishInt, "Kilograms per Second"},
    {eftKilogramsPerMinute, elEnglishInt, "Kilograms per Minute"},
    {eftKilogramsPerHour, elEnglishInt, "Kilograms per Hour"},
    {eftGramsPerSecond, elEnglishInt, "Grams per Second"},
    {eftGramsPerMinute, elEnglishInt, "Grams per Minute"},
    {eftGramsPerHour, elEnglishInt, "Grams per Hour"},
    {eftPoundsPerSecond, elEnglishInt, "Pounds per Second"},
    {eftPoundsPerMinute, elEnglishInt, "Pounds per Minute"},
    {eftPoundsPerHour, elEnglishInt, "Pounds per Hour"},
    {eftOuncesPerSecond, elEnglishInt, "Ounces per Second"},
    {eftOuncesPerMinute, elEnglishInt, "Ounces per Minute"},
    {eftOuncesPerHour, elEnglishInt, "Ounces per Hour"},
    {eftSlugsPerSecond, elEnglishInt, "Slugs per Second"},
    {eftSlugsPerMinute, elEnglishInt, "Slugs per Minute"},
    {eftSlugsPerHour, elEnglishInt, "Slugs per Hour"},
};

// Abbreviations stand under international English only; a unit without one has no entry.
const TQelText FlowMassAbbrevs[] = {
    {eftKilogramsPerSecond, elEnglishInt, "kg/s"},
    {eftKilogramsPerMinute, elEnglishInt, "kg/min"},
    {eftKilogramsPerHour, elEnglishInt, "kg/h"},
    {eftGramsPerSecond, elEnglishInt, "g/s"},
    {eftGramsPerMinute, elEnglishInt, "g/min"},
    {eftGramsPerHour, elEnglishInt, "g/h"},
    {eftPoundsPerSecond, elEnglishInt, "lb/s"},
    {eftPoundsPerMinute, elEnglishInt, "lb/min"},
    {eftPoundsPerHour, elEnglishInt, "lb/h"},
    {eftOuncesPerSecond, elEnglishInt, "oz/s"},
    {eftOuncesPerMinute, elEnglishInt, "oz/min"},
    {eftOuncesPerHour, elEnglishInt, "oz/h"},
    {eftSlugsPerSecond, elEnglishInt, "slug/s"},
    {eftSlugsPerMinute, elEnglishInt, "slug/min"},
    {eftSlugsPerHour, elEnglishInt, "slug/h"},
};
// clang-format on
}  // namespace

// Both tables hold plain TQelText rows for a single language. Adding a translation means appending
// rows with another language tag to the name table, as the angle tables do.
TQelFlowMassResources::TQelFlowMassResources() : TQelUnitResources(FlowMassNames, FlowMassAbbrevs) {}
