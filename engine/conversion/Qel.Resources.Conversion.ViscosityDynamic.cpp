#include "Qel.Resources.Conversion.ViscosityDynamic.h"

#include "Qel.Conversion.Globals.h"

namespace {
// clang-format off
const TQelTextOf<TQelViscosityDynamic> ViscosityDynamicNames[] = {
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

    {evtPascalSecs, elBrazPort, "Pascal-Segundos"},
    {evtKGSecsPerSqM, elBrazPort, "Quilograma-Segundos por Metro Quadrado"},
    {evtGSecsPerSqCM, elBrazPort, "Grama-Segundos por Centímetro Quadrado"},
    {evtDyneSecsPerSqCm, elBrazPort, "Dina-Segundos por Centímetro Quadrado"},
    {evtLbSecsPerSqFt, elBrazPort, "Libra-Segundos por Pé Quadrado"},
    {evtLbSecsPerSqInch, elBrazPort, "Libra-Segundos por Polegada Quadrada"},
    {evtPSISecs, elBrazPort, "PSI-Segundos"},

    {evtPascalSecs, elChineseSimplified, "帕斯卡秒"},
    {evtPoiseuille, elChineseSimplified, "泊肃叶"},
    {evtPoise, elChineseSimplified, "泊"},
    {evtCentipoise, elChineseSimplified, "厘泊"},
    {evtKGSecsPerSqM, elChineseSimplified, "千克秒每平方米"},
    {evtGSecsPerSqCM, elChineseSimplified, "克秒每平方厘米"},
    {evtDyneSecsPerSqCm, elChineseSimplified, "达因秒每平方厘米"},
    {evtLbSecsPerSqFt, elChineseSimplified, "磅秒每平方英尺"},
    {evtLbSecsPerSqInch, elChineseSimplified, "磅秒每平方英寸"},
    {evtPSISecs, elChineseSimplified, "磅力每平方英寸秒"},
    {evtReynolds, elChineseSimplified, "雷恩"},

    {evtKGSecsPerSqM, elGerman, "Kilogrammsekunden pro Quadratmeter"},
    {evtGSecsPerSqCM, elGerman, "Grammsekunden pro Quadratzentimeter"},
    {evtDyneSecsPerSqCm, elGerman, "Dynsekunden pro Quadratzentimeter"},
    {evtLbSecsPerSqFt, elGerman, "Pfundsekunden pro Quadratfuß"},
    {evtLbSecsPerSqInch, elGerman, "Pfundsekunden pro Quadratzoll"},
    {evtPSISecs, elGerman, "PSI-Sekunden"},
};

// Abbreviations stand under international English only; a unit without one has no entry.
const TQelTextOf<TQelViscosityDynamic> ViscosityDynamicAbbrevs[] = {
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

// Only the constructor is defined; the class adds nothing to TQelUnitResources but these two
// tables, names first and abbreviations second.
TQelViscosityDynamicResources::TQelViscosityDynamicResources()
    : TQelUnitResources(ViscosityDynamicNames, ViscosityDynamicAbbrevs)
{
}
