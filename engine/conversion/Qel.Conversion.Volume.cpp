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
    {evtCubicMetres, Same, Same},
    {evtCubicCentimetres, Times<0.000001L>, Times<1000000.0L>},
    {evtCubicMillimetres, Times<1e-9L>, Times<1e9L>},
    {evtCubicDecimetres, Times<0.001L>, Times<1000.0L>},
    {evtCubicMicrons, Times<1e-18L>, Times<1e18L>},
    {evtLitres, Times<0.001L>, Times<1000.0L>},
    {evtDeciLitres, Times<0.0001L>, Times<10000.0L>},
    {evtCentilitres, Times<0.00001L>, Times<100000.0L>},
    {evtMillilitres, Times<0.000001L>, Times<1000000.0L>},
    {evtMicrolitres, Times<1e-9L>, Times<1e9L>},
    {evtDecalitres, Times<0.01L>, Times<100.0L>},
    {evtHectolitres, Times<0.1L>, Times<10.0L>},
    {evtKilolitres, Same, Same},
    {evtCubicInches, Times<0.000016387064L>, Over<0.000016387064L>},
    {evtCubicFeet, Times<0.028316846592L>, Over<0.028316846592L>},
    {evtCubicYards, Times<CubicYard>, Over<CubicYard>},
    {evtCubicFathoms, Times<CubicFathom>, Over<CubicFathom>},
    {evtPintsUK, Times<0.00056826125L>, Over<0.00056826125L>},
    {evtPintsUS, Times<0.000473176473L>, Over<0.000473176473L>},
    {evtPintsUKDry, Times<0.00056826125L>, Over<0.00056826125L>},
    {evtPintsUSDry, Times<0.0005506104713575L>, Over<0.0005506104713575L>},
    {evtQuartsUK, [](Extended V) { return V * 0.00056826125L * 2; }, [](Extended base) { return base * 0.5L / 0.00056826125L; }},
    {evtQuartsUS, [](Extended V) { return V * 0.000473176473L * 2; }, [](Extended base) { return base * 0.5L / 0.000473176473L; }},
    {evtQuartsUKDry, [](Extended V) { return V * 0.00056826125L * 2; }, [](Extended base) { return base * 0.5L / 0.00056826125L; }},
    {evtQuartsUSDry, [](Extended V) { return V * 0.0005506104713575L * 2; }, [](Extended base) { return base * 0.5L / 0.0005506104713575L; }},
    {evtGallonsUK, Times<0.00454609L>, Over<0.00454609L>},
    {evtGallonsUS, Times<0.003785411784L>, Over<0.003785411784L>},
    {evtGallonsUKDry, Times<0.00454609L>, Over<0.00454609L>},
    {evtGallonsUSDry, Times<0.00440488377086L>, Over<0.00440488377086L>},
    {evtMegaGallonsUK, [](Extended V) { return V * 0.00454609L * 1000000; }, [](Extended base) { return base * 0.000001L / 0.00454609L; }},
    {evtMegaGallonsUS, [](Extended V) { return V * 0.003785411784L * 1000000; }, [](Extended base) { return base * 0.000001L / 0.003785411784L; }},
    {evtFluidOuncesUK, Times<0.0000284130625L>, Over<0.0000284130625L>},
    {evtFluidOuncesUS, Times<0.0000295735295625L>, Over<0.0000295735295625L>},
    {evtGillsUK, [](Extended V) { return V * 0.0000284130625L * 5; }, [](Extended base) { return base * 0.2L / 0.0000284130625L; }},
    {evtGillsUS, [](Extended V) { return V * 0.0000295735295625L * 4; }, [](Extended base) { return base * 0.25L / 0.0000295735295625L; }},
    {evtFluidDramsUK, [](Extended V) { return V * 0.0000284130625L * 0.125L; }, [](Extended base) { return base * 8 / 0.0000284130625L; }},
    {evtFluidDramsUS, [](Extended V) { return V * 0.0000295735295625L * 0.125L; }, [](Extended base) { return base * 8 / 0.0000295735295625L; }},
    {evtTeaspoonsUS, Times<0.00000492892159375L>, Over<0.00000492892159375L>},
    {evtTeaspoonsUK, Times<0.0000035516328125L>, Over<0.0000035516328125L>},
    {evtTeaspoonsMetric, Times<0.000005L>, Over<0.000005L>},
    {evtDessertspoonsUS, [](Extended V) { return V * 0.00000492892159375L * 2; }, [](Extended base) { return base * 0.5L / 0.00000492892159375L; }},
    {evtDessertspoonsUK, [](Extended V) { return V * 0.0000035516328125L * 2; }, [](Extended base) { return base * 0.5L / 0.0000035516328125L; }},
    {evtDessertspoonsMetric, [](Extended V) { return V * 0.000005L * 2; }, [](Extended base) { return base * 0.5L / 0.000005L; }},
    {evtTablespoonsUS, [](Extended V) { return V * 0.00000492892159375L * 3; }, [](Extended base) { return base / 0.00001478676478125L; }},
    {evtTablespoonsUK, [](Extended V) { return V * 0.0000035516328125L * 4; }, [](Extended base) { return base * 0.25L / 0.0000035516328125L; }},
    {evtTablespoonsMetricAus, [](Extended V) { return V * 0.000005L * 4; }, [](Extended base) { return base * 0.25L / 0.000005L; }},
    {evtTablespoonsMetricOther, [](Extended V) { return V * 0.000005L * 3; }, [](Extended base) { return base / TablespoonMetricOther; }},
    {evtCupsMetric, Times<0.00025L>, Over<0.00025L>},
    {evtCupsUS, Times<0.0002365882365L>, Over<0.0002365882365L>},
    {evtCupsUS12, Times<0.00035488235475L>, Over<0.00035488235475L>},
    {evtCupsCanada, Times<0.0002273045L>, Over<0.0002273045L>},
    {evtCupsUK, Times<0.000284130625L>, Over<0.000284130625L>},
    {evtPecksUK, [](Extended V) { return V * 0.00454609L * 2; }, [](Extended base) { return base * 0.5L / 0.00454609L; }},
    {evtPecksUS, [](Extended V) { return V * 0.00440488377086L * 2; }, [](Extended base) { return base * 0.5L / 0.00440488377086L; }},
    {evtBushelsUK, [](Extended V) { return V * 0.00454609L * 8; }, [](Extended base) { return base * 0.125L / 0.00454609L; }},
    {evtBushelsUS, [](Extended V) { return V * 0.00440488377086L * 8; }, [](Extended base) { return base * 0.125L / 0.00440488377086L; }},
    {evtBarrelsOil, Times<0.158987294928L>, Over<0.158987294928L>},
    {evtBarrelsLiquid, Times<0.119240471196L>, Over<0.119240471196L>},
    {evtBarrelsBeerUS, Times<0.117347765304L>, Over<0.117347765304L>},
    {evtBarrelsBeerUK, Times<0.16365924L>, Over<0.16365924L>},
    {evtBarrelsWineUK, Times<BarrelWineUK>, Over<BarrelWineUK>},
    {evtBarrelsDry, Times<0.115627123584L>, Over<0.115627123584L>},
    {evtKegsBeerUS, Times<0.058673882652L>, Over<0.058673882652L>},
    {evtKegsWineUS, Times<0.045424941408L>, Over<0.045424941408L>},
    {evtKegsBeerUK, Times<0.05000699L>, Over<0.05000699L>},
    {evtKegs25, Times<0.025L>, Over<0.025L>},
    {evtKegs50, Times<0.05L>, Over<0.05L>},
    {evtFirkinsBeer, Times<0.04091481L>, Over<0.04091481L>},
    {evtKilderkinsBeer, Times<0.08182962L>, Over<0.08182962L>},
    {evtHogsheadsBeer, Times<HogsheadBeer>, Over<HogsheadBeer>},
    {evtAcreFeet, Times<1233.48183754752L>, Over<1233.48183754752L>},
    {evtAcreInches, Times<102.79015312896L>, Over<102.79015312896L>},
    {evtCongiiUK, Times<0.00454609L>, Over<0.00454609L>},
    {evtLigulae, Times<Ligula>, Over<Ligula>},
    {evtAcetabula, [](Extended V) { return V * Ligula * 6; }, [](Extended base) { return base / 0.00006640625L; }},
    {evtHeminae, [](Extended V) { return V * Ligula * 24; }, [](Extended base) { return base / 0.000265625L; }},
    {evtSextarii, [](Extended V) { return V * Ligula * 48; }, [](Extended base) { return base / 0.00053125L; }},
    {evtCongii, [](Extended V) { return V * Ligula * 288; }, [](Extended base) { return base / 0.0031875L; }},
    {evtModii, [](Extended V) { return V * Ligula * 768; }, [](Extended base) { return base / 0.0085L; }},
    {evtUrnae, [](Extended V) { return V * Ligula * 1152; }, [](Extended base) { return base / 0.01275L; }},
    {evtAmphorae, [](Extended V) { return V * Ligula * 2304; }, [](Extended base) { return base / 0.0255L; }},
    {evtSuperFeet, Times<0.002359737216L>, Over<0.002359737216L>},
    {evtBoardFeet, Times<0.002359737216L>, Over<0.002359737216L>},
    {evtDropsWater, Times<DropWater>, Over<DropWater>},
    {evtDropsThick, Times<DropThick>, Over<DropThick>},
};
// clang-format on
}  // namespace

TQelVolumeConversion::TQelVolumeConversion()
    : TQelMeasurementConversion(std::make_unique<TQelVolumeResources>(), VolumeUnits)
{
}
