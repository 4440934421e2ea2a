/*
 * Supplies the display text for force units to TQelUnitResources: a names table and an
 * abbreviations table, each entry pairing a unit value with a language and a string, and a
 * constructor that hands both to the base. International English names all 26 units, and the
 * single US English entry respells Joules per Metre. The abbreviation table has 25 entries and
 * leaves Crinals out. Several abbreviations repeat across units (tnf for both ton forces, kipf for
 * kilopounds and kips, sn for funals and sthenes), so an abbreviation alone does not pick out one
 * unit.
 */
#include "Qel.Resources.Conversion.Force.h"

#include "Qel.Conversion.Globals.h"

namespace {
// The element type is plain TQelText, whereas the other unit files use TQelTextOf with their own
// unit type; each entry still carries its unit, its language and its text.
const TQelText ForceNames[] = {
    {eftNewtons, elEnglishInt, "Newtons"},
    {eftMillinewtons, elEnglishInt, "Millinewtons"},
    {eftMicronewtons, elEnglishInt, "Micronewtons"},
    {eftNanonewtons, elEnglishInt, "Nanonewtons"},
    {eftKilonewtons, elEnglishInt, "Kilonewtons"},
    {eftMeganewtons, elEnglishInt, "Meganewtons"},
    {eftGiganewtons, elEnglishInt, "Giganewtons"},
    {eftDynes, elEnglishInt, "Dynes"},
    {eftPoundals, elEnglishInt, "Poundals"},
    {eftKilogramsForce, elEnglishInt, "Kilograms Force"},
    {eftKiloponds, elEnglishInt, "Kiloponds"},
    {eftGramsForce, elEnglishInt, "Grams Force"},
    {eftTonnesForce, elEnglishInt, "Tonnes Force"},
    {eftPoundsForce, elEnglishInt, "Pounds Force"},
    {eftOuncesForce, elEnglishInt, "Ounces Force"},
    {eftTonsForce, elEnglishInt, "Tons (Long) Force"},
    {eftShortTonsForce, elEnglishInt, "Tons (Short) Force"},
    {eftKilopoundsForce, elEnglishInt, "Kilopounds Force"},
    {eftKipsForce, elEnglishInt, "Kips Force"},
    {eftJoulesPerMetre, elEnglishInt, "Joules per Metre"},
    {eftCrinals, elEnglishInt, "Crinals"},
    {eftAUForce, elEnglishInt, "Atomic Units of Force"},
    {eftFunals, elEnglishInt, "Funals"},
    {eftSthenes, elEnglishInt, "Sthènes"},
    {eftPiconewtons, elEnglishInt, "Piconewton"},
    {eftPonds, elEnglishInt, "Ponds"},

    // US English holds only the spellings that differ.
    {eftJoulesPerMetre, elEnglishUS, "Joules per Meter"},
};

// Abbreviations stand under international English only; a unit without one has no entry.
const TQelText ForceAbbrevs[] = {
    {eftNewtons, elEnglishInt, "N"},
    {eftMillinewtons, elEnglishInt, "mN"},
    {eftMicronewtons, elEnglishInt, "µN"},
    {eftNanonewtons, elEnglishInt, "nN"},
    {eftKilonewtons, elEnglishInt, "kN"},
    {eftMeganewtons, elEnglishInt, "MN"},
    {eftGiganewtons, elEnglishInt, "GN"},
    {eftDynes, elEnglishInt, "dyn"},
    {eftPoundals, elEnglishInt, "pdl"},
    {eftKilogramsForce, elEnglishInt, "kgf"},
    {eftKiloponds, elEnglishInt, "kp"},
    {eftGramsForce, elEnglishInt, "gf"},
    {eftTonnesForce, elEnglishInt, "tf"},
    {eftPoundsForce, elEnglishInt, "lbf"},
    {eftOuncesForce, elEnglishInt, "ozf"},
    {eftTonsForce, elEnglishInt, "tnf"},
    {eftShortTonsForce, elEnglishInt, "tnf"},
    {eftKilopoundsForce, elEnglishInt, "kipf"},
    {eftKipsForce, elEnglishInt, "kipf"},
    {eftJoulesPerMetre, elEnglishInt, "j/m"},
    {eftAUForce, elEnglishInt, "au"},
    {eftFunals, elEnglishInt, "sn"},
    {eftSthenes, elEnglishInt, "sn"},
    {eftPiconewtons, elEnglishInt, "pN"},
    {eftPonds, elEnglishInt, "p"},
};
}  // namespace

// Passes both file-local tables to the base. They are const arrays with static storage duration
// inside an anonymous namespace, so they exist for the whole run and no other file can name them.
TQelForceResources::TQelForceResources() : TQelUnitResources(ForceNames, ForceAbbrevs) {}
