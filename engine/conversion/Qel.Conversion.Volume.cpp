#include "Qel.Conversion.Volume.h"

#include "Qel.Resources.Conversion.Volume.h"

namespace {
// Constants written as a product or quotient, each computed once in extended precision.
constexpr Extended CubicYard = 0.9144L * 0.9144L * 0.9144L;
constexpr Extended CubicFathom = 1.8288L * 1.8288L * 1.8288L;
constexpr Extended TablespoonMetricOther = 3 * 0.000005L;
constexpr Extended BarrelWineUK = 210 * 0.00056826125L;
constexpr Extended HogsheadBeer = 3 * 0.08182962L;
constexpr Extended Ligula = 0.0255L / 2304;
constexpr Extended DropWater = 0.000001L / 24;
constexpr Extended DropThick = 0.000001L / 12;

// One row per unit, as in the unit table.
// clang-format off
const TQelUnitRow<TQelVolume> VolumeUnits[] = {
    {evtCubicMetres, [](Extended V) { return V; }, [](Extended base) { return base; }},
    {evtCubicCentimetres, [](Extended V) { return V * 0.000001L; }, [](Extended base) { return base * 1000000; }},
    {evtCubicMillimetres, [](Extended V) { return V * 1e-9L; }, [](Extended base) { return base * 1e9L; }},
    {evtCubicDecimetres, [](Extended V) { return V * 0.001L; }, [](Extended base) { return base * 1000; }},
    {evtCubicMicrons, [](Extended V) { return V * 1e-18L; }, [](Extended base) { return base * 1e18L; }},
    {evtLitres, [](Extended V) { return V * 0.001L; }, [](Extended base) { return base * 1000; }},
    {evtDeciLitres, [](Extended V) { return V * 0.0001L; }, [](Extended base) { return base * 10000; }},
    {evtCentilitres, [](Extended V) { return V * 0.00001L; }, [](Extended base) { return base * 100000; }},
    {evtMillilitres, [](Extended V) { return V * 0.000001L; }, [](Extended base) { return base * 1000000; }},
    {evtMicrolitres, [](Extended V) { return V * 1e-9L; }, [](Extended base) { return base * 1e9L; }},
    {evtDecalitres, [](Extended V) { return V * 0.01L; }, [](Extended base) { return base * 100; }},
    {evtHectolitres, [](Extended V) { return V * 0.1L; }, [](Extended base) { return base * 10; }},
    {evtKilolitres, [](Extended V) { return V; }, [](Extended base) { return base; }},
    {evtCubicInches, [](Extended V) { return V * 0.000016387064L; }, [](Extended base) { return base / 0.000016387064L; }},
    {evtCubicFeet, [](Extended V) { return V * 0.028316846592L; }, [](Extended base) { return base / 0.028316846592L; }},
    {evtCubicYards, [](Extended V) { return V * CubicYard; }, [](Extended base) { return base / CubicYard; }},
    {evtCubicFathoms, [](Extended V) { return V * CubicFathom; }, [](Extended base) { return base / CubicFathom; }},
    {evtPintsUK, [](Extended V) { return V * 0.00056826125L; }, [](Extended base) { return base / 0.00056826125L; }},
    {evtPintsUS, [](Extended V) { return V * 0.000473176473L; }, [](Extended base) { return base / 0.000473176473L; }},
    {evtPintsUKDry, [](Extended V) { return V * 0.00056826125L; }, [](Extended base) { return base / 0.00056826125L; }},
    {evtPintsUSDry, [](Extended V) { return V * 0.0005506104713575L; }, [](Extended base) { return base / 0.0005506104713575L; }},
    {evtQuartsUK, [](Extended V) { return V * 0.00056826125L * 2; }, [](Extended base) { return base * 0.5L / 0.00056826125L; }},
    {evtQuartsUS, [](Extended V) { return V * 0.000473176473L * 2; }, [](Extended base) { return base * 0.5L / 0.000473176473L; }},
    {evtQuartsUKDry, [](Extended V) { return V * 0.00056826125L * 2; }, [](Extended base) { return base * 0.5L / 0.00056826125L; }},
    {evtQuartsUSDry, [](Extended V) { return V * 0.0005506104713575L * 2; }, [](Extended base) { return base * 0.5L / 0.0005506104713575L; }},
    {evtGallonsUK, [](Extended V) { return V * 0.00454609L; }, [](Extended base) { return base / 0.00454609L; }},
    {evtGallonsUS, [](Extended V) { return V * 0.003785411784L; }, [](Extended base) { return base / 0.003785411784L; }},
    {evtGallonsUKDry, [](Extended V) { return V * 0.00454609L; }, [](Extended base) { return base / 0.00454609L; }},
    {evtGallonsUSDry, [](Extended V) { return V * 0.00440488377086L; }, [](Extended base) { return base / 0.00440488377086L; }},
    {evtMegaGallonsUK, [](Extended V) { return V * 0.00454609L * 1000000; }, [](Extended base) { return base * 0.000001L / 0.00454609L; }},
    {evtMegaGallonsUS, [](Extended V) { return V * 0.003785411784L * 1000000; }, [](Extended base) { return base * 0.000001L / 0.003785411784L; }},
    {evtFluidOuncesUK, [](Extended V) { return V * 0.0000284130625L; }, [](Extended base) { return base / 0.0000284130625L; }},
    {evtFluidOuncesUS, [](Extended V) { return V * 0.0000295735295625L; }, [](Extended base) { return base / 0.0000295735295625L; }},
    {evtGillsUK, [](Extended V) { return V * 0.0000284130625L * 5; }, [](Extended base) { return base * 0.2L / 0.0000284130625L; }},
    {evtGillsUS, [](Extended V) { return V * 0.0000295735295625L * 4; }, [](Extended base) { return base * 0.25L / 0.0000295735295625L; }},
    {evtFluidDramsUK, [](Extended V) { return V * 0.0000284130625L * 0.125L; }, [](Extended base) { return base * 8 / 0.0000284130625L; }},
    {evtFluidDramsUS, [](Extended V) { return V * 0.0000295735295625L * 0.125L; }, [](Extended base) { return base * 8 / 0.0000295735295625L; }},
    {evtTeaspoonsUS, [](Extended V) { return V * 0.00000492892159375L; }, [](Extended base) { return base / 0.00000492892159375L; }},
    {evtTeaspoonsUK, [](Extended V) { return V * 0.0000035516328125L; }, [](Extended base) { return base / 0.0000035516328125L; }},
    {evtTeaspoonsMetric, [](Extended V) { return V * 0.000005L; }, [](Extended base) { return base / 0.000005L; }},
    {evtDessertspoonsUS, [](Extended V) { return V * 0.00000492892159375L * 2; }, [](Extended base) { return base * 0.5L / 0.00000492892159375L; }},
    {evtDessertspoonsUK, [](Extended V) { return V * 0.0000035516328125L * 2; }, [](Extended base) { return base * 0.5L / 0.0000035516328125L; }},
    {evtDessertspoonsMetric, [](Extended V) { return V * 0.000005L * 2; }, [](Extended base) { return base * 0.5L / 0.000005L; }},
    {evtTablespoonsUS, [](Extended V) { return V * 0.00000492892159375L * 3; }, [](Extended base) { return base / 0.00001478676478125L; }},
    {evtTablespoonsUK, [](Extended V) { return V * 0.0000035516328125L * 4; }, [](Extended base) { return base * 0.25L / 0.0000035516328125L; }},
    {evtTablespoonsMetricAus, [](Extended V) { return V * 0.000005L * 4; }, [](Extended base) { return base * 0.25L / 0.000005L; }},
    {evtTablespoonsMetricOther, [](Extended V) { return V * 0.000005L * 3; }, [](Extended base) { return base / TablespoonMetricOther; }},
    {evtCupsMetric, [](Extended V) { return V * 0.00025L; }, [](Extended base) { return base / 0.00025L; }},
    {evtCupsUS, [](Extended V) { return V * 0.0002365882365L; }, [](Extended base) { return base / 0.0002365882365L; }},
    {evtCupsUS12, [](Extended V) { return V * 0.00035488235475L; }, [](Extended base) { return base / 0.00035488235475L; }},
    {evtCupsCanada, [](Extended V) { return V * 0.0002273045L; }, [](Extended base) { return base / 0.0002273045L; }},
    {evtCupsUK, [](Extended V) { return V * 0.000284130625L; }, [](Extended base) { return base / 0.000284130625L; }},
    {evtPecksUK, [](Extended V) { return V * 0.00454609L * 2; }, [](Extended base) { return base * 0.5L / 0.00454609L; }},
    {evtPecksUS, [](Extended V) { return V * 0.00440488377086L * 2; }, [](Extended base) { return base * 0.5L / 0.00440488377086L; }},
    {evtBushelsUK, [](Extended V) { return V * 0.00454609L * 8; }, [](Extended base) { return base * 0.125L / 0.00454609L; }},
    {evtBushelsUS, [](Extended V) { return V * 0.00440488377086L * 8; }, [](Extended base) { return base * 0.125L / 0.00440488377086L; }},
    {evtBarrelsOil, [](Extended V) { return V * 0.158987294928L; }, [](Extended base) { return base / 0.158987294928L; }},
    {evtBarrelsLiquid, [](Extended V) { return V * 0.119240471196L; }, [](Extended base) { return base / 0.119240471196L; }},
    {evtBarrelsBeerUS, [](Extended V) { return V * 0.117347765304L; }, [](Extended base) { return base / 0.117347765304L; }},
    {evtBarrelsBeerUK, [](Extended V) { return V * 0.16365924L; }, [](Extended base) { return base / 0.16365924L; }},
    {evtBarrelsWineUK, [](Extended V) { return V * BarrelWineUK; }, [](Extended base) { return base / BarrelWineUK; }},
    {evtBarrelsDry, [](Extended V) { return V * 0.115627123584L; }, [](Extended base) { return base / 0.115627123584L; }},
    {evtKegsBeerUS, [](Extended V) { return V * 0.058673882652L; }, [](Extended base) { return base / 0.058673882652L; }},
    {evtKegsWineUS, [](Extended V) { return V * 0.045424941408L; }, [](Extended base) { return base / 0.045424941408L; }},
    {evtKegsBeerUK, [](Extended V) { return V * 0.05000699L; }, [](Extended base) { return base / 0.05000699L; }},
    {evtKegs25, [](Extended V) { return V * 0.025L; }, [](Extended base) { return base / 0.025L; }},
    {evtKegs50, [](Extended V) { return V * 0.05L; }, [](Extended base) { return base / 0.05L; }},
    {evtFirkinsBeer, [](Extended V) { return V * 0.04091481L; }, [](Extended base) { return base / 0.04091481L; }},
    {evtKilderkinsBeer, [](Extended V) { return V * 0.08182962L; }, [](Extended base) { return base / 0.08182962L; }},
    {evtHogsheadsBeer, [](Extended V) { return V * HogsheadBeer; }, [](Extended base) { return base / HogsheadBeer; }},
    {evtAcreFeet, [](Extended V) { return V * 1233.48183754752L; }, [](Extended base) { return base / 1233.48183754752L; }},
    {evtAcreInches, [](Extended V) { return V * 102.79015312896L; }, [](Extended base) { return base / 102.79015312896L; }},
    {evtCongiiUK, [](Extended V) { return V * 0.00454609L; }, [](Extended base) { return base / 0.00454609L; }},
    {evtLigulae, [](Extended V) { return V * Ligula; }, [](Extended base) { return base / Ligula; }},
    {evtAcetabula, [](Extended V) { return V * Ligula * 6; }, [](Extended base) { return base / 0.00006640625L; }},
    {evtHeminae, [](Extended V) { return V * Ligula * 24; }, [](Extended base) { return base / 0.000265625L; }},
    {evtSextarii, [](Extended V) { return V * Ligula * 48; }, [](Extended base) { return base / 0.00053125L; }},
    {evtCongii, [](Extended V) { return V * Ligula * 288; }, [](Extended base) { return base / 0.0031875L; }},
    {evtModii, [](Extended V) { return V * Ligula * 768; }, [](Extended base) { return base / 0.0085L; }},
    {evtUrnae, [](Extended V) { return V * Ligula * 1152; }, [](Extended base) { return base / 0.01275L; }},
    {evtAmphorae, [](Extended V) { return V * Ligula * 2304; }, [](Extended base) { return base / 0.0255L; }},
    {evtSuperFeet, [](Extended V) { return V * 0.002359737216L; }, [](Extended base) { return base / 0.002359737216L; }},
    {evtBoardFeet, [](Extended V) { return V * 0.002359737216L; }, [](Extended base) { return base / 0.002359737216L; }},
    {evtDropsWater, [](Extended V) { return V * DropWater; }, [](Extended base) { return base / DropWater; }},
    {evtDropsThick, [](Extended V) { return V * DropThick; }, [](Extended base) { return base / DropThick; }},
};
// clang-format on
}  // namespace

TQelVolumeConversion::TQelVolumeConversion()
    : TQelMeasurementConversion(std::make_unique<TQelVolumeResources>(), VolumeUnits)
{
}
