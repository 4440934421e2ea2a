/*
 * Holds the display text of eighteen electric charge units and passes both tables, typed as
 * TQelTextOf<TQelElectricCharge>, to TQelUnitResources. International English and simplified
 * Chinese name all eighteen. Brazilian Portuguese names only seven: the electromagnetic and
 * electrostatic units, the three ampere-time units, elementary charges and farad-volts. German
 * names only the five ampere- and milliampere-time units. The two milliampere units carry their
 * abbreviation in parentheses inside the name, in English, Chinese and German alike.
 */
#include "Qel.Resources.Conversion.ElectricCharge.h"

#include "Qel.Conversion.Globals.h"

namespace {
// Names by unit; no unit has a US spelling of its own.
const TQelTextOf<TQelElectricCharge> ElectricChargeNames[] = {
    {eetCoulombs, elEnglishInt, "Coulombs"},
    {eetKilocoulombs, elEnglishInt, "Kilocoulombs"},
    {eetMegacoulombs, elEnglishInt, "Megacoulombs"},
    {eetMillicoulombs, elEnglishInt, "Millicoulombs"},
    {eetMicrocoulombs, elEnglishInt, "Microcoulombs"},
    {eetAbcoulombs, elEnglishInt, "Abcoulombs"},
    {eetEMUCharge, elEnglishInt, "Electromagnetic Unit of Charge"},
    {eetStatcoulombs, elEnglishInt, "Statcoulombs"},
    {eetESUCharge, elEnglishInt, "Electrostatic Unit of Charge"},
    {eetFranklins, elEnglishInt, "Franklins"},
    {eetAmpSeconds, elEnglishInt, "Ampere Seconds"},
    {eetAmpMinutes, elEnglishInt, "Ampere Minutes"},
    {eetAmpHours, elEnglishInt, "Ampere Hours"},
    {eetMilliampSeconds, elEnglishInt, "Milliamp Seconds (mAs)"},
    {eetMilliampHours, elEnglishInt, "Milliamp Hours (mAh)"},
    {eetElementaryCharges, elEnglishInt, "Elementary Charges"},
    {eetFaradays, elEnglishInt, "Faradays"},
    {eetFaradVolts, elEnglishInt, "Farad Volts"},

    {eetCoulombs, elChineseSimplified, "库仑"},
    {eetKilocoulombs, elChineseSimplified, "千库仑"},
    {eetMegacoulombs, elChineseSimplified, "兆库仑"},
    {eetMillicoulombs, elChineseSimplified, "毫库仑"},
    {eetMicrocoulombs, elChineseSimplified, "微库仑"},
    {eetAbcoulombs, elChineseSimplified, "绝对库仑"},
    {eetEMUCharge, elChineseSimplified, "电磁单位电荷"},
    {eetStatcoulombs, elChineseSimplified, "静电库仑"},
    {eetESUCharge, elChineseSimplified, "静电单位电荷"},
    {eetFranklins, elChineseSimplified, "富兰克林"},
    {eetAmpSeconds, elChineseSimplified, "安培秒"},
    {eetAmpMinutes, elChineseSimplified, "安培分"},
    {eetAmpHours, elChineseSimplified, "安培时"},
    {eetMilliampSeconds, elChineseSimplified, "毫安秒 (mAs)"},
    {eetMilliampHours, elChineseSimplified, "毫安时 (mAh)"},
    {eetElementaryCharges, elChineseSimplified, "元电荷"},
    {eetFaradays, elChineseSimplified, "法拉第"},
    {eetFaradVolts, elChineseSimplified, "法拉伏特"},

    {eetEMUCharge, elBrazPort, "Unidade Eletromagnética de Carga"},
    {eetESUCharge, elBrazPort, "Unidade Eletrostática de Carga"},
    {eetAmpSeconds, elBrazPort, "Ampère-Segundos"},
    {eetAmpMinutes, elBrazPort, "Ampère-Minutos"},
    {eetAmpHours, elBrazPort, "Ampère-Horas"},
    {eetElementaryCharges, elBrazPort, "Cargas Elementares"},
    {eetFaradVolts, elBrazPort, "Farad-Volts"},

    {eetAmpSeconds, elGerman, "Amperesekunden"},
    {eetAmpMinutes, elGerman, "Ampereminuten"},
    {eetAmpHours, elGerman, "Amperestunden"},
    {eetMilliampSeconds, elGerman, "Milliamperesekunden (mAs)"},
    {eetMilliampHours, elGerman, "Milliamperestunden (mAh)"},
};

// Abbreviations stand under international English only; an empty one is a unit without.
const TQelTextOf<TQelElectricCharge> ElectricChargeAbbrevs[] = {
    {eetCoulombs, elEnglishInt, "C"},        {eetKilocoulombs, elEnglishInt, "kC"},
    {eetMegacoulombs, elEnglishInt, "MC"},   {eetMillicoulombs, elEnglishInt, "mC"},
    {eetMicrocoulombs, elEnglishInt, "µC"},  {eetAbcoulombs, elEnglishInt, "abC"},
    {eetEMUCharge, elEnglishInt, "emu"},     {eetStatcoulombs, elEnglishInt, "statC"},
    {eetESUCharge, elEnglishInt, "esu"},     {eetFranklins, elEnglishInt, "Fr"},
    {eetAmpSeconds, elEnglishInt, "As"},     {eetAmpMinutes, elEnglishInt, "Am"},
    {eetAmpHours, elEnglishInt, "Ah"},       {eetMilliampSeconds, elEnglishInt, "mAs"},
    {eetMilliampHours, elEnglishInt, "mAh"}, {eetElementaryCharges, elEnglishInt, "e"},
    {eetFaradays, elEnglishInt, "F"},        {eetFaradVolts, elEnglishInt, "FV"},
};
}  // namespace

TQelElectricChargeResources::TQelElectricChargeResources()
    : TQelUnitResources(ElectricChargeNames, ElectricChargeAbbrevs)
{
}
