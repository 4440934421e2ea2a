#include "Qel.Resources.Conversion.ViscosityDynamic.h"

#include "Qel.Conversion.Globals.h"

namespace {
// clang-format off
const TQelText ViscosityDynamicNames[] = {
    {evtPascalSecs, elEnglishInt, "Pascal Seconds"},
    {evtPoiseuille, elEnglishInt, "Poiseuilles"},
    {evtPoise, elEnglishInt, "Poises"},
    {evtCentipoise, elEnglishInt, "Centipoises"},
    {evtKGSecsPerSqM, elEnglishInt, "Kilogram Seconds per Square Metre"},
    {evtGSecsPerSqCM, elEnglishInt, "Gram Seconds per Square Centimetre"},
    {evtDyneSecsPerSqCm, elEnglishInt, "Dyne Seconds per Square Centimetre"},
    {evtLbSecsPerSqFt, elEnglishInt, "Pound Seconds per Square Foot"},
    {evtLbSecsPerSqInch, elEnglishInt, "Pound Seconds per Square Inch"},
    {evtPSISecs, elEnglishInt, "PSI Seconds"},
    {evtReynolds, elEnglishInt, "Reynolds"},

    {evtKGSecsPerSqM, elEnglishUS, "Kilogram Seconds per Square Meter"},
    {evtGSecsPerSqCM, elEnglishUS, "Gram Seconds per Square Centimeter"},
    {evtDyneSecsPerSqCm, elEnglishUS, "Dyne Seconds per Square Centimeter"},
};

// Abbreviations stand under international English only; a unit without one has no entry.
const TQelText ViscosityDynamicAbbrevs[] = {
    {evtPascalSecs, elEnglishInt, "Pa-s"},
    {evtPoiseuille, elEnglishInt, "Pl"},
    {evtPoise, elEnglishInt, "P"},
    {evtCentipoise, elEnglishInt, "cP"},
    {evtKGSecsPerSqM, elEnglishInt, "kgf-s/m²"},
    {evtGSecsPerSqCM, elEnglishInt, "gf-s/cm²"},
    {evtDyneSecsPerSqCm, elEnglishInt, "dyn-s/cm²"},
    {evtLbSecsPerSqFt, elEnglishInt, "lbf-s/ft²"},
    {evtLbSecsPerSqInch, elEnglishInt, "lbf-s/in²"},
    {evtPSISecs, elEnglishInt, "psi-s"},
    {evtReynolds, elEnglishInt, "reyn"},
};
// clang-format on
}  // namespace

TQelViscosityDynamicResources::TQelViscosityDynamicResources() : TQelUnitResources(ViscosityDynamicNames, ViscosityDynamicAbbrevs) {}
