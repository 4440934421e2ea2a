/*
 * Holds the display text of thirteen electric current units and passes both tables, typed as
 * TQelTextOf<TQelElectricCurrent>, to TQelUnitResources. International English and simplified
 * Chinese name all thirteen. Brazilian Portuguese names twelve, leaving out Biots, and German
 * names ten, leaving out Biots and both the electromagnetic and electrostatic units. German uses
 * the unchanged forms Ampere and Coulomb where English uses plurals.
 */
#include "Qel.Resources.Conversion.ElectricCurrent.h"

#include "Qel.Conversion.Globals.h"

namespace {
// Names by unit; no unit has a US spelling of its own.
const TQelTextOf<TQelElectricCurrent> ElectricCurrentNames[] = {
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

    {ectAmps, elBrazPort, "Ampères"},
    {ectKiloamps, elBrazPort, "Quiloampères"},
    {ectMegaamps, elBrazPort, "Megaampères"},
    {ectMilliamps, elBrazPort, "Miliampères"},
    {ectMicroamps, elBrazPort, "Microampères"},
    {ectAbamps, elBrazPort, "Abampères"},
    {ectEMUCurrent, elBrazPort, "Unidade Eletromagnética de Corrente"},
    {ectStatamps, elBrazPort, "Statampères"},
    {ectESUCurrent, elBrazPort, "Unidade Eletrostática de Corrente"},
    {ectCoulombsPerSecond, elBrazPort, "Coulombs por Segundo"},
    {ectCoulombsperMinute, elBrazPort, "Coulombs por Minuto"},
    {ectCoulombsperHour, elBrazPort, "Coulombs por Hora"},

    {ectAmps, elChineseSimplified, "安培"},
    {ectKiloamps, elChineseSimplified, "千安培"},
    {ectMegaamps, elChineseSimplified, "兆安培"},
    {ectMilliamps, elChineseSimplified, "毫安培"},
    {ectMicroamps, elChineseSimplified, "微安培"},
    {ectAbamps, elChineseSimplified, "绝对安培"},
    {ectBiots, elChineseSimplified, "毕奥"},
    {ectEMUCurrent, elChineseSimplified, "电磁单位电流"},
    {ectStatamps, elChineseSimplified, "静电安培"},
    {ectESUCurrent, elChineseSimplified, "静电单位电流"},
    {ectCoulombsPerSecond, elChineseSimplified, "库仑每秒"},
    {ectCoulombsperMinute, elChineseSimplified, "库仑每分钟"},
    {ectCoulombsperHour, elChineseSimplified, "库仑每小时"},

    {ectAmps, elGerman, "Ampere"},
    {ectKiloamps, elGerman, "Kiloampere"},
    {ectMegaamps, elGerman, "Megaampere"},
    {ectMilliamps, elGerman, "Milliampere"},
    {ectMicroamps, elGerman, "Mikroampere"},
    {ectAbamps, elGerman, "Abampere"},
    {ectStatamps, elGerman, "Statampere"},
    {ectCoulombsPerSecond, elGerman, "Coulomb pro Sekunde"},
    {ectCoulombsperMinute, elGerman, "Coulomb pro Minute"},
    {ectCoulombsperHour, elGerman, "Coulomb pro Stunde"},
};

// Abbreviations stand under international English only; an empty one is a unit without.
const TQelTextOf<TQelElectricCurrent> ElectricCurrentAbbrevs[] = {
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

// Every unit has exactly one international English abbreviation. The three coulomb-rate units
// abbreviate as C over the time symbol, giving C/s, C/min and C/h, in the same style as rad/s in
// the angular velocity table. Megaamperes and milliamperes, MA and mA, differ only by the case of
// the prefix letter.
TQelElectricCurrentResources::TQelElectricCurrentResources()
    : TQelUnitResources(ElectricCurrentNames, ElectricCurrentAbbrevs)
{
}
