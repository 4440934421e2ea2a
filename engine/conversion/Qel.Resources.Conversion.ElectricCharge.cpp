#include "Qel.Resources.Conversion.ElectricCharge.h"

#include "Qel.Conversion.Globals.h"

namespace {
// Names by unit; no unit has a US spelling of its own.
const TQelText ElectricChargeNames[] = {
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
};

// Abbreviations stand under international English only; an empty one is a unit without.
const TQelText ElectricChargeAbbrevs[] = {
    {eetCoulombs, elEnglishInt, "C"},
    {eetKilocoulombs, elEnglishInt, "kC"},
    {eetMegacoulombs, elEnglishInt, "MC"},
    {eetMillicoulombs, elEnglishInt, "mC"},
    {eetMicrocoulombs, elEnglishInt, "µC"},
    {eetAbcoulombs, elEnglishInt, "abC"},
    {eetEMUCharge, elEnglishInt, "emu"},
    {eetStatcoulombs, elEnglishInt, "statC"},
    {eetESUCharge, elEnglishInt, "esu"},
    {eetFranklins, elEnglishInt, "Fr"},
    {eetAmpSeconds, elEnglishInt, "As"},
    {eetAmpMinutes, elEnglishInt, "Am"},
    {eetAmpHours, elEnglishInt, "Ah"},
    {eetMilliampSeconds, elEnglishInt, "mAs"},
    {eetMilliampHours, elEnglishInt, "mAh"},
    {eetElementaryCharges, elEnglishInt, "e"},
    {eetFaradays, elEnglishInt, "F"},
    {eetFaradVolts, elEnglishInt, "FV"},
};
}  // namespace

TQelElectricChargeResources::TQelElectricChargeResources()
    : TQelUnitResources(ElectricChargeNames, ElectricChargeAbbrevs)
{
}
