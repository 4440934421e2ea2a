/*
 * Supplies the names and abbreviations of fifteen torque units to the resource base class.
 * International English names all fifteen and US English adds seven rows; no other language has
 * rows. Every unit has an abbreviation, but the long and short ton-foot units share tn ft, so only
 * their names tell them apart.
 */
#include "Qel.Resources.Conversion.Torque.h"

#include "Qel.Conversion.Globals.h"

namespace {
// The seven US rows are exactly the units whose English names contain Metre or Centimetre; Newton
// Microns, Nanonewton Microns and the imperial units have none.
const TQelText TorqueNames[] = {
    {ettNewtonMetres, elEnglishInt, "Newton Metres"},
    {ettNewtonCentimetres, elEnglishInt, "Newton Centimetres"},
    {ettNewtonMicrons, elEnglishInt, "Newton Microns"},
    {ettNanonewtonMetres, elEnglishInt, "Nanonewton Metres"},
    {ettNanonewtonMicrons, elEnglishInt, "Nanonewton Microns"},
    {ettDyneCentimetres, elEnglishInt, "Dyne Centimetres"},
    {ettKilogramMetres, elEnglishInt, "Kilogram Metres"},
    {ettGramCentimetres, elEnglishInt, "Gram Centimetres"},
    {ettTonneMetres, elEnglishInt, "Tonne Metres"},
    {ettPoundFeet, elEnglishInt, "Pound Feet"},
    {ettPoundInches, elEnglishInt, "Pound Inches"},
    {ettOunceInches, elEnglishInt, "Ounce Inches"},
    {ettPoundalFeet, elEnglishInt, "Poundal Feet"},
    {ettTonFeet, elEnglishInt, "Ton (Long) Feet"},
    {ettShortTonFeet, elEnglishInt, "Ton (Short) Feet"},

    // US English holds only the spellings that differ.
    {ettNewtonMetres, elEnglishUS, "Newton Meters"},
    {ettNewtonCentimetres, elEnglishUS, "Newton Centimeters"},
    {ettNanonewtonMetres, elEnglishUS, "Nanonewton Meters"},
    {ettDyneCentimetres, elEnglishUS, "Dyne Centimeters"},
    {ettKilogramMetres, elEnglishUS, "Kilogram Meters"},
    {ettGramCentimetres, elEnglishUS, "Gram Centimeters"},
    {ettTonneMetres, elEnglishUS, "Tonne Meters"},
};

// Abbreviations stand under international English only; a unit without one has no entry.
const TQelText TorqueAbbrevs[] = {
    {ettNewtonMetres, elEnglishInt, "N m"},
    {ettNewtonCentimetres, elEnglishInt, "N cm"},
    {ettNewtonMicrons, elEnglishInt, "N µ"},
    {ettNanonewtonMetres, elEnglishInt, "nN m"},
    {ettNanonewtonMicrons, elEnglishInt, "nN µ"},
    {ettDyneCentimetres, elEnglishInt, "dyn cm"},
    {ettKilogramMetres, elEnglishInt, "kg m"},
    {ettGramCentimetres, elEnglishInt, "g cm"},
    {ettTonneMetres, elEnglishInt, "t m"},
    {ettPoundFeet, elEnglishInt, "lb ft"},
    {ettPoundInches, elEnglishInt, "lb in"},
    {ettOunceInches, elEnglishInt, "oz in"},
    {ettPoundalFeet, elEnglishInt, "pdl ft"},
    {ettTonFeet, elEnglishInt, "tn ft"},
    {ettShortTonFeet, elEnglishInt, "tn ft"},
};
}  // namespace

// Both tables go to TQelUnitResources as they stand.
TQelTorqueResources::TQelTorqueResources() : TQelUnitResources(TorqueNames, TorqueAbbrevs) {}
