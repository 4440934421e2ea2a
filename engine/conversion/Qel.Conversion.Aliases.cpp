#include "Qel.Conversion.Aliases.h"

namespace {

// Written as people type them. The reader joins unit factors with one blank ("N·m", "N*m" and
// "N m" are one spelling), drops blanks around "/", reads "per" as "/" and "^2", "2" after a
// letter as "²", so each spelling is listed once in that form. A spelling in lower case letters
// only is matched in any case ("KPH", "Gpm"); one with a capital is matched as written, since
// case is meaning in symbols ("Mb" megabits, "MB" megabytes).
const TQelUnitAlias UnitAliases[] = {
    // Fuel
    {"l/100km", ectFuelConsumption, eftLitresPer100Kilometres},
    {"l/100 km", ectFuelConsumption, eftLitresPer100Kilometres},
    {"litres/100km", ectFuelConsumption, eftLitresPer100Kilometres},
    {"liters/100km", ectFuelConsumption, eftLitresPer100Kilometres},
    {"km/l", ectFuelConsumption, eftKilometresPerLitre},
    {"kmpl", ectFuelConsumption, eftKilometresPerLitre},
    {"mi/l", ectFuelConsumption, eftMilesPerLitre},
    // mpg is regional: both gallons are listed and the region chooses.
    {"mi/gal", ectFuelConsumption, eftMilesPerGallonUK},
    {"mi/gal", ectFuelConsumption, eftMilesPerGallonUS},
    // Area
    {"sq ft", ectArea, eatSqFeet},
    {"sqft", ectArea, eatSqFeet},
    {"sq in", ectArea, eatSqInches},
    {"sq yd", ectArea, eatSqYards},
    {"sq mi", ectArea, eatSqMiles},
    {"sq m", ectArea, eatSqMetres},
    {"sqm", ectArea, eatSqMetres},
    {"sq cm", ectArea, eatSqCentimetres},
    {"sq mm", ectArea, eatSqMillimetres},
    {"sq km", ectArea, eatSqKilometres},
    {"acre", ectArea, eatAcres},
    // Volume
    {"cu ft", ectVolume, evtCubicFeet},
    {"cu in", ectVolume, evtCubicInches},
    {"cu yd", ectVolume, evtCubicYards},
    {"cu m", ectVolume, evtCubicMetres},
    {"cu cm", ectVolume, evtCubicCentimetres},
    {"cc", ectVolume, evtCubicCentimetres},
    {"L", ectVolume, evtLitres},        // a single letter is read only as written
    {"mL", ectVolume, evtMillilitres},  // "mL" is also millilamberts, so not read from "ml" in another case
    {"litre", ectVolume, evtLitres},
    {"liter", ectVolume, evtLitres},
    {"tbs", ectVolume, evtTablespoonsUS},
    {"tbs", ectVolume, evtTablespoonsUK},
    {"tbs", ectVolume, evtTablespoonsMetricOther},
    {"floz", ectVolume, evtFluidOuncesUK},
    {"floz", ectVolume, evtFluidOuncesUS},
    // Speed
    {"kmh", ectVelocity, evtKilometresPerHr},
    {"km/hr", ectVelocity, evtKilometresPerHr},
    {"kmph", ectVelocity, evtKilometresPerHr},
    {"mi/h", ectVelocity, evtMilesPerHr},
    {"mi/hr", ectVelocity, evtMilesPerHr},
    {"ft/s", ectVelocity, evtFeetPerSec},
    {"ft/min", ectVelocity, evtFeetPerMin},
    // Flow
    {"gpm", ectFlowLiquid, eftGallonsUKPerMinute},
    {"gpm", ectFlowLiquid, eftGallonsUSPerMinute},
    {"gph", ectFlowLiquid, eftGallonsUKPerHour},
    {"gph", ectFlowLiquid, eftGallonsUSPerHour},
    {"gpd", ectFlowLiquid, eftGallonsUKPerDay},
    {"gpd", ectFlowLiquid, eftGallonsUSPerDay},
    {"lpm", ectFlowLiquid, eftLitresPerMinute},
    {"lps", ectFlowLiquid, eftLitresPerSecond},
    {"lph", ectFlowLiquid, eftLitresPerHour},
    {"cfm", ectFlowLiquid, eftCubicFeetPerMinute},
    {"cfs", ectFlowLiquid, eftCubicFeetPerSecond},
    {"m³/hr", ectFlowLiquid, eftCubicMetresPerHour},
    {"bpd", ectFlowLiquid, eftBarrelsOilPerDay},
    // Mass
    {"lbs", ectMass, emtPounds},
    {"tonne", ectMass, emtTonnes},
    {"ton", ectMass, emtTons},
    {"ton", ectMass, emtShortTons},
    {"ton", ectMass, emtTonnes},
    {"tons", ectMass, emtTons},
    {"tons", ectMass, emtShortTons},
    {"tons", ectMass, emtTonnes},
    {"hundredweight", ectMass, emtHundredWeights},
    {"hundredweight", ectMass, emtShortHundredWeights},
    {"hundredweights", ectMass, emtHundredWeights},
    {"hundredweights", ectMass, emtShortHundredWeights},
    // Force and torque: "Nm" is also the nanometre people type without minding the case.
    {"lbs", ectForce, eftPoundsForce},
    {"Nm", ectTorque, ettNewtonMetres},
    {"N-m", ectTorque, ettNewtonMetres},
    {"Ncm", ectTorque, ettNewtonCentimetres},
    {"lbf ft", ectTorque, ettPoundFeet},
    {"ft lbf", ectTorque, ettPoundFeet},
    {"ft lb", ectTorque, ettPoundFeet},
    {"ft-lbf", ectTorque, ettPoundFeet},
    {"ft-lb", ectTorque, ettPoundFeet},
    {"lb-ft", ectTorque, ettPoundFeet},
    {"lbf in", ectTorque, ettPoundInches},
    {"in lbf", ectTorque, ettPoundInches},
    {"in lb", ectTorque, ettPoundInches},
    {"in-lb", ectTorque, ettPoundInches},
    {"ozf in", ectTorque, ettOunceInches},
    {"kgf m", ectTorque, ettKilogramMetres},
    {"Nm", ectEnergy, eetNewtonMetresEnergy},
    {"Nm", ectDistance, edtNanometres},
    {"ft lbf", ectEnergy, eetFootPounds},
    {"ft·lb", ectEnergy, eetFootPounds},
    // Energy and power
    {"kW h", ectEnergy, eetKilowattHours},
    {"kW·h", ectEnergy, eetKilowattHours},
    {"W h", ectEnergy, eetWattHours},
    {"erg", ectEnergy, eetErgs},
    {"Cal", ectEnergy, eetKilocaloriesTh},  // the food calorie
    {"hp", ectPower, eptHorsepower},
    {"bhp", ectPower, eptHorsepower},
    {"btu/hr", ectPower, eptBTUsITPerHour},
    // Pressure
    {"mb", ectPressure, eptMillibars},
    {"kgf/cm²", ectPressure, eptKilogramsPerSqCentimetre},
    {"mm Hg", ectPressure, eptMillimetresOfMercury0C},
    {"in Hg", ectPressure, eptInchesOfMercury0C},
    {"mmH2O", ectPressure, eptMillimetresOfWater4C},
    {"N/mm²", ectPressure, eptMegapascals},
    // Storage: SI prefixes are decimal, IEC ones binary; bits spelt "b" or "bit".
    {"kB", ectComputerStorage, ectKiloBytes10},
    {"b", ectComputerStorage, ectBits},
    {"bit", ectComputerStorage, ectBits},
    {"kb", ectComputerStorage, ectKilobits10},
    {"Kb", ectComputerStorage, ectKilobits10},
    {"kbit", ectComputerStorage, ectKilobits10},
    {"Mb", ectComputerStorage, ectMegabits10},
    {"Mbit", ectComputerStorage, ectMegabits10},
    {"Gb", ectComputerStorage, ectGigabits10},
    {"Gbit", ectComputerStorage, ectGigabits10},
    {"Tb", ectComputerStorage, ectTerabits10},
    {"Tbit", ectComputerStorage, ectTerabits10},
    {"Kibit", ectComputerStorage, ectKibibits},
    {"Mibit", ectComputerStorage, ectMebibits},
    {"Gibit", ectComputerStorage, ectGibibits},
    {"Tibit", ectComputerStorage, ectTebibits},
    // Data rates
    {"bit/s", ectDataRate, edtBitsPS},
    {"b/s", ectDataRate, edtBitsPS},
    {"B/s", ectDataRate, edtBytesPS},
    {"kbit/s", ectDataRate, edtKilobitsPS},
    {"kb/s", ectDataRate, edtKilobitsPS},
    {"Kb/s", ectDataRate, edtKilobitsPS},
    {"kbps", ectDataRate, edtKilobitsPS},
    {"kB/s", ectDataRate, edtKilobytesPS},
    {"KB/s", ectDataRate, edtKilobytesPS},
    {"kBps", ectDataRate, edtKilobytesPS},
    {"Mbit/s", ectDataRate, edtMegabitsPS},
    {"Mb/s", ectDataRate, edtMegabitsPS},
    {"MB/s", ectDataRate, edtMegabytesPS},
    {"Gbit/s", ectDataRate, edtGigabitsPS},
    {"Gb/s", ectDataRate, edtGigabitsPS},
    {"GB/s", ectDataRate, edtGigabytesPS},
    {"Tbit/s", ectDataRate, edtTerabitsPS},
    {"Tb/s", ectDataRate, edtTerabitsPS},
    {"TB/s", ectDataRate, edtTerabytesPS},
    // Distance and time
    {"au", ectDistance, edtAstronomicalUnits},
    {"foot", ectDistance, edtFeet},
    {"feet and inches", ectDistance, FeetInchesIndex},
    {"feet inches", ectDistance, FeetInchesIndex},
    {"ft in", ectDistance, FeetInchesIndex},
    {"ft/in", ectDistance, FeetInchesIndex},
    {"sec", ectTime, ettSeconds},
    {"secs", ectTime, ettSeconds},
    {"mins", ectTime, ettMinutes},
    {"hr", ectTime, ettHours},
    {"hrs", ectTime, ettHours},
    {"yr", ectTime, ettYears},
    {"yrs", ectTime, ettYears},
    {"wk", ectTime, ettWeeks},
    {"wks", ectTime, ettWeeks},
    // Angles and temperatures
    {"deg", ectAngleSize, eatDegrees},
    {"degc", ectTemperature, ettCelsius},
    {"deg c", ectTemperature, ettCelsius},
    {"degf", ectTemperature, ettFahrenheit},
    {"deg f", ectTemperature, ettFahrenheit},
    {"degk", ectTemperature, ettKelvin},
    {"centigrade", ectTemperature, ettCelsius},
};

// The unit a shared symbol stands for when nothing else decides. SI and IEC: "kB", "MB", "GB",
// "TB" are powers of 1000 (the binary ones are "KiB", "MiB", ...); "t" is the tonne; the British
// thermal unit and the nautical mile are the international ones. Lower case texts are matched in
// any case ("BTU").
const TQelUnitAlias PreferredReadings[] = {
    {"KB", ectComputerStorage, ectKiloBytes10},
    {"MB", ectComputerStorage, ectMegaBytes10},
    {"GB", ectComputerStorage, ectGigaBytes10},
    {"TB", ectComputerStorage, ectTeraBytes10},
    {"PB", ectComputerStorage, ectPetaBytes10},
    {"EB", ectComputerStorage, ectExaBytes10},
    {"t", ectMass, emtTonnes},
    {"btu", ectEnergy, eetBritishThermalUnitsIT},
    {"nmi", ectDistance, edtNauticalMilesInt},
};

// Words read by region. A text whose readings include a row's units takes the region's unit.
const TQelRegionalUnits RegionalUnits[] = {
    {ectVolume, evtCupsUS, evtCupsUK, evtCupsMetric},
    {ectVolume, evtGallonsUS, evtGallonsUK, -1},
    {ectVolume, evtPintsUS, evtPintsUK, -1},
    {ectVolume, evtQuartsUS, evtQuartsUK, -1},
    {ectVolume, evtFluidOuncesUS, evtFluidOuncesUK, -1},
    {ectVolume, evtGillsUS, evtGillsUK, -1},
    {ectVolume, evtFluidDramsUS, evtFluidDramsUK, -1},
    {ectVolume, evtTablespoonsUS, evtTablespoonsUK, evtTablespoonsMetricOther},
    {ectVolume, evtTeaspoonsUS, evtTeaspoonsUK, evtTeaspoonsMetric},
    {ectVolume, evtDessertspoonsUS, evtDessertspoonsUK, evtDessertspoonsMetric},
    {ectVolume, evtMegaGallonsUS, evtMegaGallonsUK, -1},
    {ectVolume, evtPecksUS, evtPecksUK, -1},
    {ectVolume, evtBushelsUS, evtBushelsUK, -1},
    {ectVolume, evtBarrelsOil, evtBarrelsBeerUK, -1},
    {ectMass, emtShortTons, emtTons, emtTonnes},
    {ectMass, emtShortHundredWeights, emtHundredWeights, -1},
    {ectMass, emtShortQuarters, emtQuarters, -1},
    {ectForce, eftShortTonsForce, eftTonsForce, eftTonnesForce},
    {ectFuelConsumption, eftMilesPerGallonUS, eftMilesPerGallonUK, -1},
    {ectFuelConsumption, eftMPGUS, eftMPGUK, -1},
    {ectFlowLiquid, eftGallonsUSPerSecond, eftGallonsUKPerSecond, -1},
    {ectFlowLiquid, eftGallonsUSPerMinute, eftGallonsUKPerMinute, -1},
    {ectFlowLiquid, eftGallonsUSPerHour, eftGallonsUKPerHour, -1},
    {ectFlowLiquid, eftGallonsUSPerDay, eftGallonsUKPerDay, -1},
    {ectFlowLiquid, eftMegaGallonsUSPerYear, eftMegaGallonsUKPerYear, -1},
    {ectFlowLiquid, eftFluidOuncesUSPerSecond, eftFluidOuncesUKPerSecond, -1},
    {ectFlowLiquid, eftFluidOuncesUSPerMinute, eftFluidOuncesUKPerMinute, -1},
    {ectFlowLiquid, eftFluidOuncesUSPerHour, eftFluidOuncesUKPerHour, -1},
    {ectDensity, edtPoundsPerUSGallon, edtPoundsPerUKGallon, -1},
    {ectDensity, edtOuncesPerUSGallon, edtOuncesPerUKGallon, -1},
    {ectTorque, ettShortTonFeet, ettTonFeet, -1},
    {ectPressure, eptShortTonsPerSqFoot, eptTonsPerSqFoot, -1},
    {ectPressure, eptShortTonsPerSqInch, eptTonsPerSqInch, -1},
};

}  // namespace

std::span<const TQelUnitAlias> QelUnitAliases() { return UnitAliases; }
std::span<const TQelUnitAlias> QelPreferredReadings() { return PreferredReadings; }
std::span<const TQelRegionalUnits> QelRegionalUnits() { return RegionalUnits; }

bool QelRegionOfQualifier(const QString& Word, TQelRegion& Region)
{
    const QString W = Word.toCaseFolded();
    if (W == QLatin1String("us") || W == QLatin1String("usa") || W == QLatin1String("american")) {
        Region = TQelRegion::erUS;
        return true;
    }
    if (W == QLatin1String("uk") || W == QLatin1String("imp") || W == QLatin1String("imperial") ||
        W == QLatin1String("british") || W == QLatin1String("brit")) {
        Region = TQelRegion::erImperial;
        return true;
    }
    if (W == QLatin1String("metric")) {
        Region = TQelRegion::erMetric;
        return true;
    }
    return false;
}

QString QelRegionText(TQelRegion Region)
{
    switch (Region) {
        case TQelRegion::erUS:
            return QStringLiteral("the reading in the United States");
        case TQelRegion::erImperial:
            return QStringLiteral("the reading in the United Kingdom");
        case TQelRegion::erMetric:
            break;
    }
    return QStringLiteral("the metric reading");
}
