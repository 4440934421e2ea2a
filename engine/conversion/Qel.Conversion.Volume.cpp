/*
 * Holds the volume unit table. Each row pairs a unit with a formula into cubic metres and one back
 * out. The constructor hands the table and the volume names to the generic measurement converter,
 * which runs every Set and Get through it. Many units are a known unit times a count: a UK quart
 * is 2 × 0.00056826125 = 0.0011365225 m³ and reads back as base × 0.5 / 0.00056826125. Products
 * that would be long to repeat are computed once below.
 */
#include "Qel.Conversion.Volume.h"

#include "Qel.Resources.Conversion.Volume.h"

namespace {
// Constants written as a product or quotient, each computed once in extended precision.
constexpr Extended CubicYard = 0.9144L * 0.9144L * 0.9144L;
// 1.8288³ ≈ 6.11643886 m³. Like CubicYard above (0.9144³ ≈ 0.76455486 m³), it is one value shared
// by the forward and inverse rows.
constexpr Extended CubicFathom = 1.8288L * 1.8288L * 1.8288L;
// 3 × 0.000005 = 0.000015 m³. The row multiplies 0.000005 × 3 inline going to the base and divides
// by this constant coming back. The US tablespoon row does the same with the literal
// 0.00001478676478125, which is 3 × 0.00000492892159375.
constexpr Extended TablespoonMetricOther = 3 * 0.000005L;
// 210 UK pints: 210 × 0.00056826125 = 0.1193348625 m³.
constexpr Extended BarrelWineUK = 210 * 0.00056826125L;
// Three of the kilderkin row's factor: 3 × 0.08182962 = 0.24548886 m³.
constexpr Extended HogsheadBeer = 3 * 0.08182962L;
constexpr Extended Ligula = 0.0255L / 2304;
// 1e-6 / 24 ≈ 4.1667e-8 m³, so 24 of these drops make one cubic centimetre.
constexpr Extended DropWater = 0.000001L / 24;
// 1e-6 / 12 ≈ 8.333e-8 m³, so 12 of these drops make one cubic centimetre.
constexpr Extended DropThick = 0.000001L / 12;

// One row per unit, as in the unit table.
// clang-format off
const TQelUnitRow<TQelVolume> VolumeUnits[] = {
    {evtCubicMetres, Same, Same},
    {evtCubicCentimetres, QEL_TIMES(0.000001L), QEL_TIMES(1000000.0L)},
    {evtCubicMillimetres, QEL_TIMES(1e-9L), QEL_TIMES(1e9L)},
    {evtCubicDecimetres, QEL_TIMES(0.001L), QEL_TIMES(1000.0L)},
    {evtCubicMicrons, QEL_TIMES(1e-18L), QEL_TIMES(1e18L)},
    {evtLitres, QEL_TIMES(0.001L), QEL_TIMES(1000.0L)},
    {evtDeciLitres, QEL_TIMES(0.0001L), QEL_TIMES(10000.0L)},
    {evtCentilitres, QEL_TIMES(0.00001L), QEL_TIMES(100000.0L)},
    {evtMillilitres, QEL_TIMES(0.000001L), QEL_TIMES(1000000.0L)},
    {evtMicrolitres, QEL_TIMES(1e-9L), QEL_TIMES(1e9L)},
    {evtDecalitres, QEL_TIMES(0.01L), QEL_TIMES(100.0L)},
    {evtHectolitres, QEL_TIMES(0.1L), QEL_TIMES(10.0L)},
    {evtKilolitres, Same, Same},
    {evtCubicInches, QEL_TIMES(0.000016387064L), QEL_OVER(0.000016387064L)},
    {evtCubicFeet, QEL_TIMES(0.028316846592L), QEL_OVER(0.028316846592L)},
    {evtCubicYards, QEL_TIMES(CubicYard), QEL_OVER(CubicYard)},
    {evtCubicFathoms, QEL_TIMES(CubicFathom), QEL_OVER(CubicFathom)},
    {evtPintsUK, QEL_TIMES(0.00056826125L), QEL_OVER(0.00056826125L)},
    {evtPintsUS, QEL_TIMES(0.000473176473L), QEL_OVER(0.000473176473L)},
    {evtPintsUKDry, QEL_TIMES(0.00056826125L), QEL_OVER(0.00056826125L)},
    {evtPintsUSDry, QEL_TIMES(0.0005506104713575L), QEL_OVER(0.0005506104713575L)},
    {evtQuartsUK, [](Extended V) { return V * 0.00056826125L * 2; }, [](Extended base) { return base * 0.5L / 0.00056826125L; }},
    {evtQuartsUS, [](Extended V) { return V * 0.000473176473L * 2; }, [](Extended base) { return base * 0.5L / 0.000473176473L; }},
    {evtQuartsUKDry, [](Extended V) { return V * 0.00056826125L * 2; }, [](Extended base) { return base * 0.5L / 0.00056826125L; }},
    {evtQuartsUSDry, [](Extended V) { return V * 0.0005506104713575L * 2; }, [](Extended base) { return base * 0.5L / 0.0005506104713575L; }},
    {evtGallonsUK, QEL_TIMES(0.00454609L), QEL_OVER(0.00454609L)},
    {evtGallonsUS, QEL_TIMES(0.003785411784L), QEL_OVER(0.003785411784L)},
    {evtGallonsUKDry, QEL_TIMES(0.00454609L), QEL_OVER(0.00454609L)},
    {evtGallonsUSDry, QEL_TIMES(0.00440488377086L), QEL_OVER(0.00440488377086L)},
    {evtMegaGallonsUK, [](Extended V) { return V * 0.00454609L * 1000000; }, [](Extended base) { return base * 0.000001L / 0.00454609L; }},
    {evtMegaGallonsUS, [](Extended V) { return V * 0.003785411784L * 1000000; }, [](Extended base) { return base * 0.000001L / 0.003785411784L; }},
    {evtFluidOuncesUK, QEL_TIMES(0.0000284130625L), QEL_OVER(0.0000284130625L)},
    {evtFluidOuncesUS, QEL_TIMES(0.0000295735295625L), QEL_OVER(0.0000295735295625L)},
    {evtGillsUK, [](Extended V) { return V * 0.0000284130625L * 5; }, [](Extended base) { return base * 0.2L / 0.0000284130625L; }},
    {evtGillsUS, [](Extended V) { return V * 0.0000295735295625L * 4; }, [](Extended base) { return base * 0.25L / 0.0000295735295625L; }},
    {evtFluidDramsUK, [](Extended V) { return V * 0.0000284130625L * 0.125L; }, [](Extended base) { return base * 8 / 0.0000284130625L; }},
    {evtFluidDramsUS, [](Extended V) { return V * 0.0000295735295625L * 0.125L; }, [](Extended base) { return base * 8 / 0.0000295735295625L; }},
    {evtTeaspoonsUS, QEL_TIMES(0.00000492892159375L), QEL_OVER(0.00000492892159375L)},
    {evtTeaspoonsUK, QEL_TIMES(0.0000035516328125L), QEL_OVER(0.0000035516328125L)},
    {evtTeaspoonsMetric, QEL_TIMES(0.000005L), QEL_OVER(0.000005L)},
    {evtDessertspoonsUS, [](Extended V) { return V * 0.00000492892159375L * 2; }, [](Extended base) { return base * 0.5L / 0.00000492892159375L; }},
    {evtDessertspoonsUK, [](Extended V) { return V * 0.0000035516328125L * 2; }, [](Extended base) { return base * 0.5L / 0.0000035516328125L; }},
    {evtDessertspoonsMetric, [](Extended V) { return V * 0.000005L * 2; }, [](Extended base) { return base * 0.5L / 0.000005L; }},
    {evtTablespoonsUS, [](Extended V) { return V * 0.00000492892159375L * 3; }, [](Extended base) { return base / 0.00001478676478125L; }},
    {evtTablespoonsUK, [](Extended V) { return V * 0.0000035516328125L * 4; }, [](Extended base) { return base * 0.25L / 0.0000035516328125L; }},
    {evtTablespoonsMetricAus, [](Extended V) { return V * 0.000005L * 4; }, [](Extended base) { return base * 0.25L / 0.000005L; }},
    {evtTablespoonsMetricOther, [](Extended V) { return V * 0.000005L * 3; }, [](Extended base) { return base / TablespoonMetricOther; }},
    {evtCupsMetric, QEL_TIMES(0.00025L), QEL_OVER(0.00025L)},
    {evtCupsUS, QEL_TIMES(0.0002365882365L), QEL_OVER(0.0002365882365L)},
    {evtCupsUS12, QEL_TIMES(0.00035488235475L), QEL_OVER(0.00035488235475L)},
    {evtCupsCanada, QEL_TIMES(0.0002273045L), QEL_OVER(0.0002273045L)},
    {evtCupsUK, QEL_TIMES(0.000284130625L), QEL_OVER(0.000284130625L)},
    {evtPecksUK, [](Extended V) { return V * 0.00454609L * 2; }, [](Extended base) { return base * 0.5L / 0.00454609L; }},
    {evtPecksUS, [](Extended V) { return V * 0.00440488377086L * 2; }, [](Extended base) { return base * 0.5L / 0.00440488377086L; }},
    {evtBushelsUK, [](Extended V) { return V * 0.00454609L * 8; }, [](Extended base) { return base * 0.125L / 0.00454609L; }},
    {evtBushelsUS, [](Extended V) { return V * 0.00440488377086L * 8; }, [](Extended base) { return base * 0.125L / 0.00440488377086L; }},
    {evtBarrelsOil, QEL_TIMES(0.158987294928L), QEL_OVER(0.158987294928L)},
    {evtBarrelsLiquid, QEL_TIMES(0.119240471196L), QEL_OVER(0.119240471196L)},
    {evtBarrelsBeerUS, QEL_TIMES(0.117347765304L), QEL_OVER(0.117347765304L)},
    {evtBarrelsBeerUK, QEL_TIMES(0.16365924L), QEL_OVER(0.16365924L)},
    {evtBarrelsWineUK, QEL_TIMES(BarrelWineUK), QEL_OVER(BarrelWineUK)},
    {evtBarrelsDry, QEL_TIMES(0.115627123584L), QEL_OVER(0.115627123584L)},
    {evtKegsBeerUS, QEL_TIMES(0.058673882652L), QEL_OVER(0.058673882652L)},
    {evtKegsWineUS, QEL_TIMES(0.045424941408L), QEL_OVER(0.045424941408L)},
    {evtKegsBeerUK, QEL_TIMES(0.05000699L), QEL_OVER(0.05000699L)},
    {evtKegs25, QEL_TIMES(0.025L), QEL_OVER(0.025L)},
    {evtKegs50, QEL_TIMES(0.05L), QEL_OVER(0.05L)},
    {evtFirkinsBeer, QEL_TIMES(0.04091481L), QEL_OVER(0.04091481L)},
    {evtKilderkinsBeer, QEL_TIMES(0.08182962L), QEL_OVER(0.08182962L)},
    {evtHogsheadsBeer, QEL_TIMES(HogsheadBeer), QEL_OVER(HogsheadBeer)},
    {evtAcreFeet, QEL_TIMES(1233.48183754752L), QEL_OVER(1233.48183754752L)},
    {evtAcreInches, QEL_TIMES(102.79015312896L), QEL_OVER(102.79015312896L)},
    {evtCongiiUK, QEL_TIMES(0.00454609L), QEL_OVER(0.00454609L)},
    {evtLigulae, QEL_TIMES(Ligula), QEL_OVER(Ligula)},
    {evtAcetabula, [](Extended V) { return V * Ligula * 6; }, [](Extended base) { return base / 0.00006640625L; }},
    {evtHeminae, [](Extended V) { return V * Ligula * 24; }, [](Extended base) { return base / 0.000265625L; }},
    {evtSextarii, [](Extended V) { return V * Ligula * 48; }, [](Extended base) { return base / 0.00053125L; }},
    {evtCongii, [](Extended V) { return V * Ligula * 288; }, [](Extended base) { return base / 0.0031875L; }},
    {evtModii, [](Extended V) { return V * Ligula * 768; }, [](Extended base) { return base / 0.0085L; }},
    {evtUrnae, [](Extended V) { return V * Ligula * 1152; }, [](Extended base) { return base / 0.01275L; }},
    {evtAmphorae, [](Extended V) { return V * Ligula * 2304; }, [](Extended base) { return base / 0.0255L; }},
    {evtSuperFeet, QEL_TIMES(0.002359737216L), QEL_OVER(0.002359737216L)},
    {evtBoardFeet, QEL_TIMES(0.002359737216L), QEL_OVER(0.002359737216L)},
    {evtDropsWater, QEL_TIMES(DropWater), QEL_OVER(DropWater)},
    {evtDropsThick, QEL_TIMES(DropThick), QEL_OVER(DropThick)},
};
// clang-format on
}  // namespace

// The resources are moved into the generic converter, which owns them; the row table is static, so
// it outlives the converter that reads it.
TQelVolumeConversion::TQelVolumeConversion()
    : TQelMeasurementConversion(std::make_unique<TQelVolumeResources>(), VolumeUnits)
{
}
