/*
 * Supplies the display texts of the acceleration measurement. Two constant tables, local to this
 * file, pair a TQelAcceleration unit and a language with a text: one table holds the full names,
 * the other the abbreviations. The resources constructor at the end hands both tables to
 * TQelUnitResources and keeps no data of its own. Each row names its unit and language itself, so
 * adding a unit or a translation means adding a row to the matching table. The tables are filled
 * at static initialisation and never changed afterwards.
 */
#include "Qel.Resources.Conversion.Acceleration.h"

#include "Qel.Conversion.Globals.h"

namespace {
// Rows are grouped by language, with international English first and the only language with a row
// for all nine units. Every other language lists fewer units. Brazilian Portuguese, Chinese and
// German cover metres through Gravity. Czech, Danish, Norwegian, Polish, Russian and Spanish also
// leave out millimetres. French leaves out both centimetres and millimetres. Only international
// English names Galileos, Milligals and Microgals. A new language block should use the same unit
// identifiers and keep each unit to at most one row per language.
const TQelTextOf<TQelAcceleration> AccelerationNames[] = {
    {eatMetresPerSec2, elEnglishInt, "Metres per Second Squared"},
    {eatCentimetresPerSec2, elEnglishInt, "Centimetres per Second Squared"},
    {eatMillimetresPerSec2, elEnglishInt, "Millimetres per Second Squared"},
    {eatFeetPerSec2, elEnglishInt, "Feet per Second Squared"},
    {eatInchesPerSec2, elEnglishInt, "Inches per Second Squared"},
    {eatGravity, elEnglishInt, "Gravity"},
    {eatGalileos, elEnglishInt, "Galileos"},
    {eatMilligals, elEnglishInt, "Milligals"},
    {eatMicrogals, elEnglishInt, "Microgals"},

    // US English holds only the spellings that differ.
    {eatMetresPerSec2, elEnglishUS, "Meters per Second Squared"},
    {eatCentimetresPerSec2, elEnglishUS, "Centimeters per Second Squared"},

    {eatMetresPerSec2, elBrazPort, "Metros por Segundo ao Quadrado"},
    {eatCentimetresPerSec2, elBrazPort, "Centímetros por Segundo ao Quadrado"},
    {eatMillimetresPerSec2, elBrazPort, "Milímetros por Segundo ao Quadrado"},
    {eatFeetPerSec2, elBrazPort, "Pés por Segundo ao Quadrado"},
    {eatInchesPerSec2, elBrazPort, "Polegadas por Segundo ao Quadrado"},
    {eatGravity, elBrazPort, "Gravidade"},

    {eatMetresPerSec2, elChineseSimplified, "米每二次方秒"},
    {eatCentimetresPerSec2, elChineseSimplified, "厘米每二次方秒"},
    {eatMillimetresPerSec2, elChineseSimplified, "毫米每二次方秒"},
    {eatFeetPerSec2, elChineseSimplified, "英尺每二次方秒"},
    {eatInchesPerSec2, elChineseSimplified, "英寸每二次方秒"},
    {eatGravity, elChineseSimplified, "重力加速度"},

    {eatMetresPerSec2, elCzech, "Metry za sekundu na druhou"},
    {eatCentimetresPerSec2, elCzech, "Centimetry za sekundu na druhou"},
    {eatFeetPerSec2, elCzech, "Stopy za sekundu na druhou"},
    {eatInchesPerSec2, elCzech, "Palce za sekundu na druhou"},
    {eatGravity, elCzech, "Tíhové zrychlení"},

    {eatMetresPerSec2, elDanish, "Meter pr. sekund i anden"},
    {eatCentimetresPerSec2, elDanish, "Centimeter pr. sekund i anden"},
    {eatFeetPerSec2, elDanish, "Fod pr. sekund i anden"},
    {eatInchesPerSec2, elDanish, "Tommer pr. sekund i anden"},
    {eatGravity, elDanish, "Tyngdeacceleration"},

    {eatMetresPerSec2, elFrench, "Mètres par seconde carrée"},
    {eatFeetPerSec2, elFrench, "Pieds par seconde carrée"},
    {eatInchesPerSec2, elFrench, "Pouces par seconde carrée"},
    {eatGravity, elFrench, "Gravité"},

    {eatMetresPerSec2, elGerman, "Meter pro Quadratsekunde"},
    {eatCentimetresPerSec2, elGerman, "Zentimeter pro Quadratsekunde"},
    {eatMillimetresPerSec2, elGerman, "Millimeter pro Quadratsekunde"},
    {eatFeetPerSec2, elGerman, "Fuß pro Quadratsekunde"},
    {eatInchesPerSec2, elGerman, "Zoll pro Quadratsekunde"},
    {eatGravity, elGerman, "Erdbeschleunigung"},

    {eatMetresPerSec2, elNorwegian, "Meter per sekund i andre"},
    {eatCentimetresPerSec2, elNorwegian, "Centimeter per sekund i andre"},
    {eatFeetPerSec2, elNorwegian, "Fot per sekund i andre"},
    {eatInchesPerSec2, elNorwegian, "Tommer per sekund i andre"},
    {eatGravity, elNorwegian, "Tyngdeakselerasjon"},

    {eatMetresPerSec2, elPolish, "Metry na sekundę kwadrat"},
    {eatCentimetresPerSec2, elPolish, "Centymetry na sekundę kwadrat"},
    {eatFeetPerSec2, elPolish, "Stopy na sekundę kwadrat"},
    {eatInchesPerSec2, elPolish, "Cale na sekundę kwadrat"},
    {eatGravity, elPolish, "Przyspieszenie ziemskie"},

    {eatMetresPerSec2, elRussian, "Метры в секунду в квадрате"},
    {eatCentimetresPerSec2, elRussian, "Сантиметры в секунду в квадрате"},
    {eatFeetPerSec2, elRussian, "Футы в секунду в квадрате"},
    {eatInchesPerSec2, elRussian, "Дюймы в секунду в квадрате"},
    {eatGravity, elRussian, "Ускорение свободного падения"},

    {eatMetresPerSec2, elSpanish, "Metros por segundo al cuadrado"},
    {eatCentimetresPerSec2, elSpanish, "Centímetros por segundo al cuadrado"},
    {eatFeetPerSec2, elSpanish, "Pies por segundo al cuadrado"},
    {eatInchesPerSec2, elSpanish, "Pulgadas por segundo al cuadrado"},
    {eatGravity, elSpanish, "Gravedad"},
};

// Abbreviations stand under international English only; a unit without one has no entry.
const TQelTextOf<TQelAcceleration> AccelerationAbbrevs[] = {
    {eatMetresPerSec2, elEnglishInt, "m/s²"},
    {eatCentimetresPerSec2, elEnglishInt, "cm/s²"},
    {eatMillimetresPerSec2, elEnglishInt, "mm/s²"},
    {eatFeetPerSec2, elEnglishInt, "ft/s²"},
    {eatInchesPerSec2, elEnglishInt, "in/s²"},
    {eatGravity, elEnglishInt, "g"},
    {eatGalileos, elEnglishInt, "Gal"},
    {eatMilligals, elEnglishInt, "mGal"},
    {eatMicrogals, elEnglishInt, "µGal"},
};
}  // namespace

// Names go first and abbreviations second, in the order the TQelUnitResources constructor takes
// them. Swapping the two would show abbreviations as names. How a language without a row for a
// unit is answered is left to TQelUnitResources.
TQelAccelerationResources::TQelAccelerationResources() : TQelUnitResources(AccelerationNames, AccelerationAbbrevs) {}
