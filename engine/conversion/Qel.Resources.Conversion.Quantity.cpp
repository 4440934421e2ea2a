/*
 * Supplies display names and abbreviations for the 26 quantity units to TQelUnitResources.
 * International English names all 26, Chinese 15 and Brazilian Portuguese 13. Neither of those two
 * covers the 11 large counts from small gross through myriads, and Portuguese also skips great
 * gross and trebles. Only 10 of the 26 abbreviations are non-empty: cpl, doz for each of the three
 * dozens, gr, dbl, tpl, trb, c and cr. The other 16, such as units, hundreds and lakh, are empty
 * strings.
 */
#include "Qel.Resources.Conversion.Quantity.h"

#include "Qel.Conversion.Globals.h"

namespace {
// Names by unit; no unit has a US spelling of its own.
const TQelTextOf<TQelQuantity> QuantityNames[] = {
    {eqtUnits, elEnglishInt, "Units"},
    {eqtPairs, elEnglishInt, "Pairs"},
    {eqtCouples, elEnglishInt, "Couples"},
    {eqtDozens, elEnglishInt, "Dozens"},
    {eqtDozensBakers, elEnglishInt, "Dozens (Baker's)"},
    {eqtDozensMetric, elEnglishInt, "Dozens (Metric)"},
    {eqtScores, elEnglishInt, "Scores"},
    {eqtGross, elEnglishInt, "Gross"},
    {eqtGreatGross, elEnglishInt, "Great Gross"},
    {eqtBraces, elEnglishInt, "Braces"},
    {eqtDoubles, elEnglishInt, "Doubles"},
    {eqtTriples, elEnglishInt, "Triples"},
    {eqtTrebles, elEnglishInt, "Trebles"},
    {eqtCenturiesQty, elEnglishInt, "Centuries"},
    {eqtHalfCenturies, elEnglishInt, "Half Centuries"},
    {eqtSmallGross, elEnglishInt, "Small Gross"},
    {eqtGreatHundreds, elEnglishInt, "Great Hundreds"},
    {eqtHundreds, elEnglishInt, "Hundreds"},
    {eqtThousands, elEnglishInt, "Thousands"},
    {eqtMillions, elEnglishInt, "Millions"},
    {eqtBillions, elEnglishInt, "Billions"},
    {eqtTrillions, elEnglishInt, "Trillions"},
    {eqtQuadrillions, elEnglishInt, "Quadrillions"},
    {eqtLakh, elEnglishInt, "Lakh"},
    {eqtCrore, elEnglishInt, "Crore"},
    {eqtMyriads, elEnglishInt, "Myriads"},

    {eqtUnits, elBrazPort, "Unidades"},
    {eqtPairs, elBrazPort, "Pares"},
    {eqtCouples, elBrazPort, "Casais"},
    {eqtDozens, elBrazPort, "Dúzias"},
    {eqtDozensBakers, elBrazPort, "Dúzias (de Padeiro)"},
    {eqtDozensMetric, elBrazPort, "Dúzias (Métricas)"},
    {eqtScores, elBrazPort, "Vintenas"},
    {eqtGross, elBrazPort, "Grosas"},
    {eqtBraces, elBrazPort, "Parelhas"},
    {eqtDoubles, elBrazPort, "Duplas"},
    {eqtTriples, elBrazPort, "Triplas"},
    {eqtCenturiesQty, elBrazPort, "Centenas"},
    {eqtHalfCenturies, elBrazPort, "Meias Centenas"},

    {eqtUnits, elChineseSimplified, "个"},
    {eqtPairs, elChineseSimplified, "对"},
    {eqtCouples, elChineseSimplified, "双"},
    {eqtDozens, elChineseSimplified, "打"},
    {eqtDozensBakers, elChineseSimplified, "面包师打"},
    {eqtDozensMetric, elChineseSimplified, "打 (公制)"},
    {eqtScores, elChineseSimplified, "二十个"},
    {eqtGross, elChineseSimplified, "罗"},
    {eqtGreatGross, elChineseSimplified, "大罗"},
    {eqtBraces, elChineseSimplified, "副"},
    {eqtDoubles, elChineseSimplified, "两倍"},
    {eqtTriples, elChineseSimplified, "三倍"},
    {eqtTrebles, elChineseSimplified, "三重"},
    {eqtCenturiesQty, elChineseSimplified, "百个"},
    {eqtHalfCenturies, elChineseSimplified, "五十个"},
};

// Abbreviations stand under international English only; an empty one is a unit without.
const TQelTextOf<TQelQuantity> QuantityAbbrevs[] = {
    {eqtUnits, elEnglishInt, ""},      {eqtPairs, elEnglishInt, ""},           {eqtCouples, elEnglishInt, "cpl"},
    {eqtDozens, elEnglishInt, "doz"},  {eqtDozensBakers, elEnglishInt, "doz"}, {eqtDozensMetric, elEnglishInt, "doz"},
    {eqtScores, elEnglishInt, ""},     {eqtGross, elEnglishInt, "gr"},         {eqtGreatGross, elEnglishInt, ""},
    {eqtBraces, elEnglishInt, ""},     {eqtDoubles, elEnglishInt, "dbl"},      {eqtTriples, elEnglishInt, "tpl"},
    {eqtTrebles, elEnglishInt, "trb"}, {eqtCenturiesQty, elEnglishInt, "c"},   {eqtHalfCenturies, elEnglishInt, ""},
    {eqtSmallGross, elEnglishInt, ""}, {eqtGreatHundreds, elEnglishInt, ""},   {eqtHundreds, elEnglishInt, ""},
    {eqtThousands, elEnglishInt, ""},  {eqtMillions, elEnglishInt, ""},        {eqtBillions, elEnglishInt, ""},
    {eqtTrillions, elEnglishInt, ""},  {eqtQuadrillions, elEnglishInt, ""},    {eqtLakh, elEnglishInt, ""},
    {eqtCrore, elEnglishInt, "cr"},    {eqtMyriads, elEnglishInt, ""},
};
}  // namespace

// Passes both tables to the base. The abbreviation table lays out three entries to a row, 26 in
// all, one per unit. Because doz serves plain, baker's and metric dozens alike, the abbreviation
// cannot tell these three apart, and only their names differ. Centuries use c, the same single
// letter the luminous intensity tables give candles, but the two sit in separate resource objects.
TQelQuantityResources::TQelQuantityResources() : TQelUnitResources(QuantityNames, QuantityAbbrevs) {}
