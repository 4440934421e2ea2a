#include "Qel.Resources.Conversion.Density.h"

#include "Qel.Conversion.Globals.h"

namespace {
// Parts per million is named in lowercase ppm, the same text as its abbreviation. Plasmatic
// Glucose carries its measure, mmol/l, inside the name. Units whose names have neither metre nor
// litre get no US row, for example Picograms per Cubic Micron and all the pound and ounce units.
const TQelText DensityNames[] = {
    {edtKilogramsPerCuMetre, elEnglishInt, "Kilograms per Cubic Metre"},
    {edtKilogramsPerCuCentimetre, elEnglishInt, "Kilograms per Cubic Centimetre"},
    {edtGramsPerCuMetre, elEnglishInt, "Grams per Cubic Metre"},
    {edtGramsPerCuCentimetre, elEnglishInt, "Grams per Cubic Centimetre"},
    {edtPicogramsPerCuMicron, elEnglishInt, "Picograms per Cubic Micron"},
    {edtKilogramsPerLitre, elEnglishInt, "Kilograms per Litre"},
    {edtGramsPerLitre, elEnglishInt, "Grams per Litre"},
    {edtMilligramsPerLitre, elEnglishInt, "Milligrams per Litre"},
    {edtMilligramsPerDecilitre, elEnglishInt, "Milligrams per Decilitre"},
    {edtPPM, elEnglishInt, "ppm"},
    {edtPoundsPerCuFoot, elEnglishInt, "Pounds per Cubic Foot"},
    {edtPoundsPerCuInch, elEnglishInt, "Pounds per Cubic Inch"},
    {edtOuncesPerCuFoot, elEnglishInt, "Ounces per Cubic Foot"},
    {edtOuncesPerCuInch, elEnglishInt, "Ounces per Cubic Inch"},
    {edtPoundsPerUSGallon, elEnglishInt, "Pounds per Gallon (US)"},
    {edtPoundsPerUKGallon, elEnglishInt, "Pounds per Gallon (UK)"},
    {edtOuncesPerUSGallon, elEnglishInt, "Ounces per Gallon (US)"},
    {edtOuncesPerUKGallon, elEnglishInt, "Ounces per Gallon (UK)"},
    {edtPlasmaticGlucose, elEnglishInt, "Plasmatic Glucose (mmol/l)"},

    // US English holds only the spellings that differ.
    {edtKilogramsPerCuMetre, elEnglishUS, "Kilograms per Cubic Meter"},
    {edtKilogramsPerCuCentimetre, elEnglishUS, "Kilograms per Cubic Centimeter"},
    {edtGramsPerCuMetre, elEnglishUS, "Grams per Cubic Meter"},
    {edtGramsPerCuCentimetre, elEnglishUS, "Grams per Cubic Centimeter"},
    {edtKilogramsPerLitre, elEnglishUS, "Kilograms per Liter"},
    {edtGramsPerLitre, elEnglishUS, "Grams per Liter"},
    {edtMilligramsPerLitre, elEnglishUS, "Milligrams per Liter"},
    {edtMilligramsPerDecilitre, elEnglishUS, "Milligrams per Deciliter"},
};

// Abbreviations stand under international English only; a unit without one has no entry.
const TQelText DensityAbbrevs[] = {
    {edtKilogramsPerCuMetre, elEnglishInt, "kg/m³"},
    {edtKilogramsPerCuCentimetre, elEnglishInt, "kg/cm³"},
    {edtGramsPerCuMetre, elEnglishInt, "g/m³"},
    {edtGramsPerCuCentimetre, elEnglishInt, "g/cm³"},
    {edtPicogramsPerCuMicron, elEnglishInt, "pg/µ³"},
    {edtKilogramsPerLitre, elEnglishInt, "kg/l"},
    {edtGramsPerLitre, elEnglishInt, "g/l"},
    {edtMilligramsPerLitre, elEnglishInt, "mg/l"},
    {edtMilligramsPerDecilitre, elEnglishInt, "mg/dl"},
    {edtPPM, elEnglishInt, "ppm"},
    {edtPoundsPerCuFoot, elEnglishInt, "lb/ft³"},
    {edtPoundsPerCuInch, elEnglishInt, "lb/in³"},
    {edtOuncesPerCuFoot, elEnglishInt, "oz/ft³"},
    {edtOuncesPerCuInch, elEnglishInt, "oz/in³"},
    {edtPoundsPerUSGallon, elEnglishInt, "lb/gal"},
    {edtPoundsPerUKGallon, elEnglishInt, "lb/gal"},
    {edtOuncesPerUSGallon, elEnglishInt, "oz/gal"},
    {edtOuncesPerUKGallon, elEnglishInt, "oz/gal"},
    {edtPlasmaticGlucose, elEnglishInt, "mmol/l (PG)"},
};
}  // namespace

// The US and UK gallon units differ only in their names. Both pound units abbreviate to lb/gal and
// both ounce units to oz/gal, so the abbreviation on its own does not say which gallon applies.
// Plasmatic Glucose appends (PG) to mmol/l, so its abbreviation differs from a bare mmol/l.
TQelDensityResources::TQelDensityResources() : TQelUnitResources(DensityNames, DensityAbbrevs) {}
