#include "Qel.Resources.Conversion.ElectricCurrent.h"

#include "Qel.Conversion.Globals.h"

namespace {
// Names by unit; no unit has a US spelling of its own.
const TQelText ElectricCurrentNames[] = {
    {ectAmps, elEnglishInt, "Amperes"},
    {ectKiloamps, elEnglishInt, "Kiloamperes"},
    {ectMegaamps, elEnglishInt, "Megaamperes"},
    {ectMilliamps, elEnglishInt, "Milliamperes"},
    {ectMicroamps, elEnglishInt, "Microamperes"},
    {ectAbamps, elEnglishInt, "Abamperes"},
    {ectBiots, elEnglishInt, "Biots"},
    {ectEMUCurrent, elEnglishInt, "Electromagnetic Unit of Current"},
    {ectStatamps, elEnglishInt, "Statamperes"},
    {ectESUCurrent, elEnglishInt, "Electrostatic Unit of Current"},
    {ectCoulombsPerSecond, elEnglishInt, "Coulombs per Second"},
    {ectCoulombsperMinute, elEnglishInt, "Coulombs per Minute"},
    {ectCoulombsperHour, elEnglishInt, "Coulombs per Hour"},
};

// Abbreviations stand under international English only; an empty one is a unit without.
const TQelText ElectricCurrentAbbrevs[] = {
    {ectAmps, elEnglishInt, "A"},
    {ectKiloamps, elEnglishInt, "kA"},
    {ectMegaamps, elEnglishInt, "MA"},
    {ectMilliamps, elEnglishInt, "mA"},
    {ectMicroamps, elEnglishInt, "µA"},
    {ectAbamps, elEnglishInt, "abA"},
    {ectBiots, elEnglishInt, "Bi"},
    {ectEMUCurrent, elEnglishInt, "emu"},
    {ectStatamps, elEnglishInt, "statA"},
    {ectESUCurrent, elEnglishInt, "esu"},
    {ectCoulombsPerSecond, elEnglishInt, "C/s"},
    {ectCoulombsperMinute, elEnglishInt, "C/min"},
    {ectCoulombsperHour, elEnglishInt, "C/h"},
};
}  // namespace

TQelElectricCurrentResources::TQelElectricCurrentResources()
    : TQelUnitResources(ElectricCurrentNames, ElectricCurrentAbbrevs)
{
}
