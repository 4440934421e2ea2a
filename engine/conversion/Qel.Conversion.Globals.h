/*
 * Gives every measurement, and every unit within a measurement, a small integer. TQelMeasurement
 * numbers the 37 measurements, and one enum per measurement numbers its plain units from 0 upward.
 * Four composite enums number the multi-part units of distance, mass, time and plane angle. A
 * composite's index is its measurement's plain-unit count plus its own enumerator, so composites
 * sit just past the last plain unit. All enums are unscoped with std::uint8_t storage, so their
 * values promote to int where conversion code takes an int type, and every enumerator name shares
 * one scope.
 */
#pragma once
// Enumerations shared by the conversion engine: the measurements, and for each measurement its
// base units (and composite units, for the four measurements that have them).

#include <cstdint>

// The 37 measurements, in their fixed order.
enum TQelMeasurement : std::uint8_t {
    // Only this first enumerator has an explicit value; each later one is the previous plus one.
    // Inserting or removing a measurement therefore renumbers every measurement after it.
    ectTemperature = 0,
    ectDistance,
    ectMass,
    ectArea,
    ectVolume,
    ectVelocity,
    ectAcceleration,
    ectForce,
    ectEnergy,
    ectPower,
    ectPressure,
    ectFuelConsumption,
    ectFlowLiquid,
    ectFlowMass,
    ectTorque,
    ectRadioactivity,
    ectRadiationAbsorption,
    ectRadiationDose,
    ectAngleSize,
    ectQuantity,
    ectIllumination,
    ectLuminousIntensity,
    ectLuminance,
    ectLuminousFlux,
    ectAngularVelocity,
    ectAngularAcceleration,
    ectDensity,
    ectTime,
    ectComputerStorage,
    ectDataRate,
    ectViscosityDynamic,
    ectViscosityKinematic,
    ectElectricCharge,
    ectElectricCurrent,
    ectMagneticFlux,
    ectMagneticFluxDensity,
    ectThermalConductivity,
};
// Written by hand, not derived from the enum. The last measurement, ectThermalConductivity, is 36,
// so the count is 37; a measurement added to the enum needs this raised as well.
constexpr int QelMeasurementCount = 37;

// Temperature scales (base unit: kelvin).
enum TQelTemperature : std::uint8_t {
    // Each unit enum follows the same pattern: 0 is given explicitly and the rest count up by one.
    // The trailing markers every tenth entry and on the last entry let a reader recheck the
    // numbering after an edit.
    ettKelvin = 0,
    ettCelsius,
    ettFahrenheit,
    ettReaumur,
    ettRankine,
    ettRomer,
    ettDelisle,
    ettNewton,
};

// Lengths (base unit: metre).
enum TQelDistance : std::uint8_t {
    // Distance has 78 plain units, indices 0 to 77.
    edtMetres = 0,
    edtDecimetres,
    edtCentimetres,
    edtMillimetres,
    edtMicrons,
    edtMicrometres,
    edtNanometres,
    edtAngstroms,
    edtDecametres,
    edtKilometres,
    edtFeet,  // 10
    edtInches,
    edtMils,
    edtThous,
    edtInchTenth,
    edtInchSixteenth,
    edtInchThirtySecond,
    edtInchSixtyFourth,
    edtMicroinches,
    edtYards,
    edtMiles,  // 20
    edtNauticalMilesUK,
    edtNauticalMilesUS,
    edtNauticalMilesInt,
    edtNauticalMilesTelegraph,
    edtGeographicalMiles,
    edtAdmiraltyMiles,
    edtFurlongs,
    edtChains,
    edtEngChains,
    edtLinks,  // 30
    edtEngLinks,
    edtRods,
    edtPoles,
    edtPerchesDist,
    edtFathoms,
    edtShackles12,
    edtShackles15,
    edtHands,
    edtSpans,
    edtFeetUSSurvey,  // 40
    edtInchesUSSurvey,
    edtLeaguesUKLand,
    edtLeaguesUKSea,
    edtLeaguesUS,
    edtRomanMiles,
    edtRomanFeet,
    edtUnciae,
    edtScottishMiles,
    edtIrishMiles,
    edtCubitsCommon,  // 50
    edtCubitsRoman,
    edtCubitsGreek,
    edtCubitsShort,
    edtAstronomicalUnits,
    edtLightYears,
    edtLightYears365,
    edtLightMilliseconds,
    edtLightMicroseconds,
    edtLightSeconds,
    edtLightMinutes,  // 60
    edtLightHours,
    edtLightDays,
    edtParsecs,
    edtPoints,
    edtPicas,
    edtPouces,
    edtPieds,
    edtBarleycorn,
    edtParisPoint,
    edtSmoots,  // 70
    edtPicometres,
    edtFemtometres,
    edtFermi,
    edtBohrRadius,
    edtMegaparsecs,
    edtGigaparsecs,
    // DistanceUnitCount is computed from this enumerator as the last distance unit. A unit
    // appended after it must take its place in that expression; otherwise the new unit's index
    // would equal FeetInchesIndex.
    edtMilesUSSurvey,  // 77
};
// Composite enums restart at 0 rather than continuing the plain-unit numbering. Their working
// index is only formed by adding the measurement's unit count, as FeetInchesIndex does, which
// keeps composites clear of every plain index.
enum TQelCompositeDistance : std::uint8_t {
    // 78 is DistanceUnitCount (77 + 1) plus edtFeetInches (0).
    edtFeetInches = 0,  // unit index 78
};
// The units of the measurements with composite units; a composite's unit index follows them.
constexpr int DistanceUnitCount = edtMilesUSSurvey + 1;
// Worked through: DistanceUnitCount = edtMilesUSSurvey + 1 = 77 + 1 = 78, and adding edtFeetInches
// (0) gives 78. Adding a second distance composite would give it 79 by the same sum.
constexpr int FeetInchesIndex = DistanceUnitCount + edtFeetInches;

// Masses (base unit: kilogram).
enum TQelMass : std::uint8_t {
    // Mass has 54 plain units, indices 0 to 53.
    emtKilograms = 0,
    emtGrams,
    emtMilligrams,
    emtMicrograms,
    emtNanograms,
    emtPicograms,
    emtFemtograms,
    emtTonnes,
    emtKilotonnes,
    emtMegatonnes,
    emtGigatonnes,  // 10
    emtPounds,
    emtOunces,
    emtKilopounds,
    emtKips,
    emtStones,
    emtQuarters,
    emtShortQuarters,
    emtTons,
    emtShortTons,
    emtHundredWeights,  // 20
    emtShortHundredWeights,
    emtDrams,
    emtTroyPounds,
    emtTroyOunces,
    emtPennyweights,
    emtGrains,
    emtMetricGrains,
    emtCarats,
    emtMassPoints,
    emtScruples,  // 30
    emtRomanOunces,
    emtRomanPounds,
    emtLibras,
    emtLibrasMetric,
    emtSlugs,
    emtZentners,
    emtPfund,
    emtLivre,
    emtTolas,
    emtTaelsChina,  // 40
    emtTaelsJap,
    emtMomme,
    emtZolotnik,
    emtBerkovets,
    emtPood,
    emtFunt,
    emtLot,
    emtDolya,
    emtQuintals,
    emtQuintalsMetric,  // 50
    emtCentners,
    emtCentnersMetric,
    // MassUnitCount is derived from this enumerator as the last mass unit, so it must stay last
    // among plain mass units.
    emtCentnersShortMetric,  // 53
};
enum TQelCompositeMass : std::uint8_t {
    // Each mass composite's index is MassUnitCount (54) plus its enumerator: 54 + 0, 54 + 1 and 54
    // + 2. Unlike distance, no named index constant is formed here, so the sum is left to the code
    // that uses these values.
    emtPoundsOunces = 0,    // unit index 54
    emtStonesPounds,        // 55
    emtStonesPoundsOunces,  // 56
};
// 53 + 1 = 54, the number of plain mass units and so the first composite index.
constexpr int MassUnitCount = emtCentnersShortMetric + 1;

// Areas (base unit: square metre).
enum TQelArea : std::uint8_t {
    // Area has no composite enum and so no unit-count constant; its last index 46 means 47 units.
    eatSqMetres = 0,
    eatSqCentimetres,
    eatSqMillimetres,
    eatSqKilometres,
    eatHectares,
    eatAres,
    eatSqMicrons,
    eatSqFeet,
    eatSqInches,
    eatSqYards,
    eatSqMiles,  // 10
    eatSections,
    eatTownships,
    eatAcres,
    eatRoods,
    eatPerches,
    eatSqPerches,
    eatSqRods,
    eatSqPoles,
    eatSqChains,
    eatSqLinks,  // 20
    eatSqFurlongs,
    eatSqFathoms,
    eatCircularMils,
    eatSqMils,
    eatDunams,
    eatTsubo,
    eatTatami,
    eatPyong,
    eatPing,
    eatWah,  // 30
    eatNgan,
    eatRai,
    eatCentsArea,
    eatMCM,
    eatCentiares,
    eatDeciares,
    eatDecares,
    eatSqMicrometres,
    eatSqNanometres,
    eatSqPicometres,  // 40
    eatSqFemtometres,
    eatBarns,
    eatSqInchesUSSurvey,
    eatSqFeetUSSurvey,
    eatSqMilesUSSurvey,
    eatAcresUSSurvey,  // 46
};

// Volumes (base unit: cubic metre).
enum TQelVolume : std::uint8_t {
    // Volume is the largest unit enum, at 85 units (0 to 84). That is well inside the 0 to 255
    // range the std::uint8_t storage allows.
    evtCubicMetres = 0,
    evtCubicCentimetres,
    evtCubicMillimetres,
    evtCubicDecimetres,
    evtCubicMicrons,
    evtLitres,
    evtDeciLitres,
    evtCentilitres,
    evtMillilitres,
    evtMicrolitres,
    evtDecalitres,  // 10
    evtHectolitres,
    evtKilolitres,
    evtCubicInches,
    evtCubicFeet,
    evtCubicYards,
    evtCubicFathoms,
    evtPintsUK,
    evtPintsUS,
    evtPintsUKDry,
    evtPintsUSDry,  // 20
    evtQuartsUK,
    evtQuartsUS,
    evtQuartsUKDry,
    evtQuartsUSDry,
    evtGallonsUK,
    evtGallonsUS,
    evtGallonsUKDry,
    evtGallonsUSDry,
    evtMegaGallonsUK,
    evtMegaGallonsUS,  // 30
    evtFluidOuncesUK,
    evtFluidOuncesUS,
    evtGillsUK,
    evtGillsUS,
    evtFluidDramsUK,
    evtFluidDramsUS,
    evtTeaspoonsUS,
    evtTeaspoonsUK,
    evtTeaspoonsMetric,
    evtDessertspoonsUS,  // 40
    evtDessertspoonsUK,
    evtDessertspoonsMetric,
    evtTablespoonsUS,
    evtTablespoonsUK,
    evtTablespoonsMetricAus,
    evtTablespoonsMetricOther,
    evtCupsMetric,
    evtCupsUS,
    evtCupsUS12,
    evtCupsCanada,  // 50
    evtCupsUK,
    evtPecksUK,
    evtPecksUS,
    evtBushelsUK,
    evtBushelsUS,
    evtBarrelsOil,
    evtBarrelsLiquid,
    evtBarrelsBeerUS,
    evtBarrelsBeerUK,
    evtBarrelsWineUK,  // 60
    evtBarrelsDry,
    evtKegsBeerUS,
    evtKegsWineUS,
    evtKegsBeerUK,
    evtKegs25,
    evtKegs50,
    evtFirkinsBeer,
    evtKilderkinsBeer,
    evtHogsheadsBeer,
    evtAcreFeet,  // 70
    evtAcreInches,
    evtCongiiUK,
    evtLigulae,
    evtAcetabula,
    evtHeminae,
    evtSextarii,
    evtCongii,
    evtModii,
    evtUrnae,
    evtAmphorae,  // 80
    evtSuperFeet,
    evtBoardFeet,
    evtDropsWater,
    evtDropsThick,  // 84
};

// Velocities (base unit: metre per second).
enum TQelVelocity : std::uint8_t {
    // Velocity shares the evt prefix with volume and both viscosity enums. Because unscoped
    // enumerators share one scope, a new velocity name must not repeat any evt name in those three
    // enums, or the header fails to compile.
    evtMetresPerSec = 0,
    evtMetresPerMin,
    evtMetresPerHr,
    evtCentimetresPerSec,
    evtCentimetresPerMin,
    evtCentimetresPerHr,
    evtMillimetresPerSec,
    evtMillimetresPerMin,
    evtMillimetresPerHr,
    evtMicronsPerSec,
    evtMicronsPerMicrosecond,  // 10
    evtKilometresPerSec,
    evtKilometresPerMin,
    evtKilometresPerHr,
    evtKPH,
    evtFeetPerSec,
    evtFeetPerMin,
    evtFeetPerHr,
    evtInchesPerSec,
    evtInchesPerMin,
    evtInchesPerHr,  // 20
    evtMilesPerSec,
    evtMilesPerMin,
    evtMilesPerHr,
    evtMPH,
    evtKnotsUK,
    evtKnotsUS,
    evtSpeedOfLight,
    evtSpeedOfSound,
    evtMach,  // 29
};

// Accelerations (base unit: metre per second squared).
enum TQelAcceleration : std::uint8_t {
    // Acceleration, area, plane angle, angular velocity and angular acceleration all use the eat
    // prefix. Every new name in any of these five enums must therefore differ from all the others.
    eatMetresPerSec2 = 0,
    eatCentimetresPerSec2,
    eatMillimetresPerSec2,
    eatFeetPerSec2,
    eatInchesPerSec2,
    eatGravity,
    eatGalileos,
    eatMilligals,
    eatMicrogals,  // 8
};

// Forces (base unit: newton).
enum TQelForce : std::uint8_t {
    // Force, liquid flow, mass flow and fuel consumption share the eft prefix. Force has 26 units,
    // matching the 26 rows of the force table, which lists them in this order.
    eftNewtons = 0,
    eftMillinewtons,
    eftMicronewtons,
    eftNanonewtons,
    eftKilonewtons,
    eftMeganewtons,
    eftGiganewtons,
    eftDynes,
    eftPoundals,
    // The force table converts eftKilogramsForce and eftKiloponds with the same factor 9.80665 in
    // both directions. The two indices therefore give identical results: 1 kilopond is 9.80665 N.
    eftKilogramsForce,
    eftKiloponds,  // 10
    eftGramsForce,
    eftTonnesForce,
    eftPoundsForce,
    eftOuncesForce,
    eftTonsForce,
    eftShortTonsForce,
    // eftKilopoundsForce and eftKipsForce use identical lambdas in the force table, V ×
    // 4.4482216152605 × 1000. So 2 kips give about 8896.443 N, the same as one short ton-force.
    eftKilopoundsForce,
    eftKipsForce,
    // Converted with Same in both directions, exactly like eftNewtons at index 0.
    eftJoulesPerMetre,
    eftCrinals,  // 20
    eftAUForce,
    eftFunals,
    eftSthenes,
    eftPiconewtons,
    // Ponds convert like grams-force, V × 9.80665 × 0.001: 500 ponds give 4.903325 N.
    eftPonds,  // 25
};

// Torques (base unit: newton metre).
enum TQelTorque : std::uint8_t {
    // Torque reuses the ett prefix of temperature and time. Its names must also avoid theirs,
    // which is why a name here could not be, for example, plain ettSeconds.
    ettNewtonMetres = 0,
    ettNewtonCentimetres,
    ettNewtonMicrons,
    ettNanonewtonMetres,
    ettNanonewtonMicrons,
    ettDyneCentimetres,
    ettKilogramMetres,
    ettGramCentimetres,
    ettTonneMetres,
    ettPoundFeet,
    ettPoundInches,  // 10
    ettOunceInches,
    ettPoundalFeet,
    ettTonFeet,
    ettShortTonFeet,  // 14
};

// Densities (base unit: kilogram per cubic metre).
enum TQelDensity : std::uint8_t {
    // Density shares the edt prefix with distance and data rate. Of the 19 units (0 to 18), none
    // may repeat a name from either of those enums.
    edtKilogramsPerCuMetre = 0,
    edtKilogramsPerCuCentimetre,
    edtGramsPerCuMetre,
    edtGramsPerCuCentimetre,
    edtPicogramsPerCuMicron,
    edtKilogramsPerLitre,
    edtGramsPerLitre,
    edtMilligramsPerLitre,
    edtMilligramsPerDecilitre,
    edtPPM,
    edtPoundsPerCuFoot,  // 10
    edtPoundsPerCuInch,
    edtOuncesPerCuFoot,
    edtOuncesPerCuInch,
    edtPoundsPerUSGallon,
    edtPoundsPerUKGallon,
    edtOuncesPerUSGallon,
    edtOuncesPerUKGallon,
    edtPlasmaticGlucose,  // 18
};

// Durations (base unit: the day, not the second).
enum TQelTime : std::uint8_t {
    // Time has 40 plain units, indices 0 to 39.
    ettSeconds = 0,
    ettMilliseconds,
    ettMicroseconds,
    ettNanoseconds,
    ettPicoseconds,
    ettFemtoseconds,
    ettKiloseconds,
    ettMegaseconds,
    ettGigaseconds,
    ettMinutes,
    ettHours,  // 10
    ettDays,
    ettWeeks,
    ettFortnights,
    ettMonths,
    ettMonths28,
    ettMonths30,
    ettSiderealDays,
    ettSiderealMonths,
    ettYears,
    ettYears360,  // 20
    ettYears365,
    ettYearsGregorian,
    ettYearsJulian,
    ettDecades,
    ettDecades360,
    ettDecades365,
    ettDecadesGregorian,
    ettDecadesJulian,
    ettCenturies,
    ettCenturies360,  // 30
    ettCenturies365,
    ettCenturiesGregorian,
    ettCenturiesJulian,
    ettMarsYears,
    ettMarsSolarDays,
    ettMarsSiderealDays,
    ettVenusYears,
    ettVenusSolarDays,
    // TimeUnitCount is derived from this enumerator, so further plain durations must go before it
    // or replace it in that expression.
    ettVenusSiderealDays,  // 39
};
enum TQelCompositeTime : std::uint8_t {
    // The four time composites take indices 40 to 43: TimeUnitCount (40) plus 0, 1, 2 and 3.
    // ettMinutesSeconds is 43 because of its place in this enum, not the size of the span it
    // covers.
    ettHoursMinutes = 0,         // unit index 40
    ettHoursMinutesSeconds,      // 41
    ettDaysHoursMinutesSeconds,  // 42
    ettMinutesSeconds,           // 43
};
// 39 + 1 = 40 plain durations.
constexpr int TimeUnitCount = ettVenusSiderealDays + 1;

// Energy units (base unit: joule).
enum TQelEnergy : std::uint8_t {
    // Energy shares the eet prefix with electric charge. Its 51 units run from 0 to 50.
    eetJoules = 0,
    eetMillijoules,
    eetMicrojoules,
    eetNanojoules,
    eetKilojoules,
    eetMegajoules,
    eetGigajoules,
    eetTerajoules,
    eetErgs,
    eetFootPounds,
    eetFootPoundals,  // 10
    eetNewtonMetresEnergy,
    eetKilogramMetresEnergy,
    eetCaloriesTh,
    eetCaloriesIT,
    eetCaloriesMean,
    eetCalories15C,
    eetCalories20C,
    eetKilocaloriesTh,
    eetKilocaloriesIT,
    eetKilocaloriesMean,  // 20
    eetKilocalories15C,
    eetKilocalories20C,
    eetBritishThermalUnitsTh,
    eetBritishThermalUnitsIT,
    eetBritishThermalUnitsMean,
    eetBritishThermalUnits39F,
    eetBritishThermalUnits59F,
    eetBritishThermalUnits60F,
    eetThermsTh,
    eetThermsIT,  // 30
    eetThermsMean,
    eetTherms39F,
    eetTherms59F,
    eetTherms60F,
    eetThermies,
    eetWattSeconds,
    eetWattMinutes,
    eetWattHours,
    eetWattYears,
    eetKilowattSeconds,  // 40
    eetKilowattMinutes,
    eetKilowattHours,
    eetElectronVolts,
    eetKiloElectronVolts,
    eetMegaElectronVolts,
    eetGigaElectronVolts,
    eetHorsepowerSeconds,
    eetHorsepowerMinutes,
    eetHorsepowerHours,
    eetRydbergs,  // 50
};

// Power units (base unit: watt).
enum TQelPower : std::uint8_t {
    // Power and pressure both use the ept prefix. Power has 51 units (0 to 50) and pressure 41 (0
    // to 40).
    eptWatts = 0,
    eptKilowatts,
    eptMegawatts,
    eptGigawatts,
    eptTerawatts,
    eptMilliwatts,
    eptMicrowatts,
    eptNanowatts,
    eptAbwatts,
    eptHorsepower,
    eptHorsepowerMetric,  // 10
    eptHorsepowerElectrical,
    eptFootPoundsPerSecond,
    eptKilogramMetresPerSecond,
    eptJoulesPerSecond,
    eptJoulesPerMinute,
    eptJoulesPerHour,
    eptErgsPerSecond,
    eptCaloriesITPerSecond,
    eptCaloriesITPerMinute,
    eptCaloriesITPerHour,  // 20
    eptCaloriesThPerSecond,
    eptCaloriesThPerMinute,
    eptCaloriesThPerHour,
    eptKilocaloriesITPerSecond,
    eptKilocaloriesITPerMinute,
    eptKilocaloriesITPerHour,
    eptKilocaloriesThPerSecond,
    eptKilocaloriesThPerMinute,
    eptKilocaloriesThPerHour,
    eptBTUsITPerSecond,  // 30
    eptBTUsITPerMinute,
    eptBTUsITPerHour,
    eptBTUsThPerSecond,
    eptBTUsThPerMinute,
    eptBTUsThPerHour,
    eptBTUsMeanPerSecond,
    eptBTUsMeanPerMinute,
    eptBTUsMeanPerHour,
    eptBTUs39FPerSecond,
    eptBTUs39FPerMinute,  // 40
    eptBTUs39FPerHour,
    eptBTUs59FPerSecond,
    eptBTUs59FPerMinute,
    eptBTUs59FPerHour,
    eptBTUs60FPerSecond,
    eptBTUs60FPerMinute,
    eptBTUs60FPerHour,
    eptPferdestarke,
    eptChevalVapeur,
    eptRefTons,  // 50
};

// Pressure units (base unit: pascal).
enum TQelPressure : std::uint8_t {
    eptPascals = 0,
    eptHectopascals,
    eptKilopascals,
    eptMegapascals,
    eptGigapascals,
    eptBars,
    eptMillibars,
    eptHectobars,
    eptAtmospheres,
    eptTorrs,
    eptMillimetresOfMercury0C,  // 10
    eptCentimetresOfMercury0C,
    eptInchesOfMercury0C,
    eptInchesOfWater4C,
    eptFeetOfWater4C,
    eptMillimetresOfWater4C,
    eptCentimetresOfWater4C,
    eptMetresOfWater4C,
    eptFeetOfSeaWater,
    eptMetresOfSeaWater,
    eptKilogramsPerSqMetre,  // 20
    eptKilogramsPerSqCentimetre,
    eptGramsPerSqMetre,
    eptGramsPerSqCentimetre,
    eptTonnesPerSqMetre,
    eptTonnesPerSqCentimetre,
    eptNewtonsPerSqMetre,
    eptNanonewtonsPerSqMicron,
    eptBaryes,
    eptDynesPerSqCentimetre,
    eptDynesPerSqMetre,  // 30
    eptPoundsPerSqInch,
    eptPSI,
    eptPoundsPerSqFoot,
    eptPoundsPerSqYard,
    eptShortTonsPerSqFoot,
    eptShortTonsPerSqInch,
    eptTonsPerSqFoot,
    eptTonsPerSqInch,
    eptOuncesPerSqFoot,
    eptOuncesPerSqYard,  // 40
};

// Computer storage units (base unit: byte).
enum TQelComputerStorage : std::uint8_t {
    // Computer storage shares the ect prefix with the measurement enum and with electric current,
    // so a storage unit name must not repeat a measurement name such as ectTemperature.
    ectBytes = 0,
    ectOctets,
    ectBits,
    ectNibbles,
    ectBlocks,
    ectKiloBytes,
    ectMegaBytes,
    ectGigaBytes,
    ectTeraBytes,
    ectPetaBytes,
    ectExaBytes,  // 10
    ectKibiBytes,
    ectMebiBytes,
    ectGibiBytes,
    ectTebiBytes,
    ectPebiBytes,
    ectExbiBytes,
    ectKiloBytes10,
    ectMegaBytes10,
    ectGigaBytes10,
    ectTeraBytes10,  // 20
    ectPetaBytes10,
    ectExaBytes10,
    ectKilobits,
    ectMegabits,
    ectGigabits,
    ectTerabits,
    ectPetabits,
    ectExabits,
    ectKibibits,
    ectMebibits,  // 30
    ectGibibits,
    ectTebibits,
    ectPebibits,
    ectExbibits,
    ectKilobits10,
    ectMegabits10,
    ectGigabits10,
    ectTerabits10,
    ectPetabits10,
    ectExabits10,     // 40
    // Index 41, making 42 storage units in all.
    ectAudioMinutes,  // 41
};

// Data rate units (base unit: bit per second).
enum TQelDataRate : std::uint8_t {
    // Data rate has 31 units (0 to 30), whole numbers of bits or bytes per second, minute and
    // hour.
    edtBitsPS = 0,
    edtKilobitsPS,
    edtMegabitsPS,
    edtGigabitsPS,
    edtTerabitsPS,
    edtBytesPS,
    edtKilobytesPS,
    edtMegabytesPS,
    edtGigabytesPS,
    edtTerabytesPS,
    edtBaud,  // 10
    edtBitsPM,
    edtKilobitsPM,
    edtMegabitsPM,
    edtGigabitsPM,
    edtTerabitsPM,
    edtBytesPM,
    edtKilobytesPM,
    edtMegabytesPM,
    edtGigabytesPM,
    edtTerabytesPM,  // 20
    edtBitsPH,
    edtKilobitsPH,
    edtMegabitsPH,
    edtGigabitsPH,
    edtTerabitsPH,
    edtBytesPH,
    edtKilobytesPH,
    edtMegabytesPH,
    edtGigabytesPH,
    edtTerabytesPH,  // 30
};

// Quantity units (base unit: item).
enum TQelQuantity : std::uint8_t {
    // Quantity has 26 units (0 to 25) and is the only enum using the eqt prefix.
    eqtUnits = 0,
    eqtPairs,
    eqtCouples,
    eqtDozens,
    eqtDozensBakers,
    eqtDozensMetric,
    eqtScores,
    eqtGross,
    eqtGreatGross,
    eqtBraces,
    eqtDoubles,  // 10
    eqtTriples,
    eqtTrebles,
    eqtCenturiesQty,
    eqtHalfCenturies,
    eqtSmallGross,
    eqtGreatHundreds,
    eqtHundreds,
    eqtThousands,
    eqtMillions,
    eqtBillions,  // 20
    eqtTrillions,
    eqtQuadrillions,
    eqtLakh,
    eqtCrore,
    eqtMyriads,  // 25
};

// Electric charge units (base unit: coulomb).
enum TQelElectricCharge : std::uint8_t {
    eetCoulombs = 0,
    eetKilocoulombs,
    eetMegacoulombs,
    eetMillicoulombs,
    eetMicrocoulombs,
    eetAbcoulombs,
    eetEMUCharge,
    eetStatcoulombs,
    eetESUCharge,
    eetFranklins,
    eetAmpSeconds,  // 10
    eetAmpMinutes,
    eetAmpHours,
    eetMilliampSeconds,
    eetMilliampHours,
    eetElementaryCharges,
    eetFaradays,
    eetFaradVolts,  // 17
};

// Electric current units (base unit: ampere).
enum TQelElectricCurrent : std::uint8_t {
    ectAmps = 0,
    ectKiloamps,
    ectMegaamps,
    ectMilliamps,
    ectMicroamps,
    ectAbamps,
    ectBiots,
    ectEMUCurrent,
    ectStatamps,
    ectESUCurrent,
    ectCoulombsPerSecond,  // 10
    ectCoulombsperMinute,
    ectCoulombsperHour,  // 12
};

// Magnetic flux units (base unit: weber).
enum TQelMagneticFlux : std::uint8_t {
    // Mass, magnetic flux and magnetic flux density share the emt prefix. Flux has 9 units (0 to
    // 8) and flux density 10 (0 to 9).
    emtWebers = 0,
    emtMilliwebers,
    emtMicrowebers,
    emtMaxwells,
    emtLines,
    emtKilolines,
    emtMegalines,
    emtJoulesPerAmp,
    emtVoltSeconds,  // 8
};

// Magnetic flux density units (base unit: tesla).
enum TQelMagneticFluxDensity : std::uint8_t {
    emtTeslas = 0,
    emtMilliteslas,
    emtMicroteslas,
    emtNanoteslas,
    emtGauss,
    emtGammas,
    emtWebersPerSqM,
    emtWebersPerSqCm,
    emtMaxwellsPerSqIn,
    emtLinesPerSqIn,  // 9
};

// Radioactivity units (base unit: becquerel).
enum TQelRadioActivity : std::uint8_t {
    // The three radiation enums share the ert prefix: 8, 6 and 6 units respectively.
    ertBecquerels = 0,
    ertKilobecquerels,
    ertMegabecquerels,
    ertGigabecquerels,
    ertCuries,
    ertMillicuries,
    ertMicrocuries,
    ertRutherfords,  // 7
};

// Radiation absorption units (base unit: gray).
enum TQelRadiationAbsorption : std::uint8_t {
    ertGrays = 0,
    ertMilligrays,
    ertMicrograys,
    ertRads,
    ertMillirads,
    ertMicrorads,  // 5
};

// Radiation dose units (base unit: sievert).
enum TQelRadiationDose : std::uint8_t {
    ertSieverts = 0,
    ertMillisieverts,
    ertMicrosieverts,
    ertRems,
    ertMillirems,
    ertMicrorems,  // 5
};

// Illumination units (base unit: lux).
enum TQelIllumination : std::uint8_t {
    eitLux = 0,
    eitMillilux,
    eitKilolux,
    eitLumensPerSqM,
    eitLumensPerSqCm,
    eitMetreCandles,
    eitFootCandles,
    eitPhots,
    eitMilliPhots,
    eitNoonSun,
    eitLumensPerSqFt,  // 10
    eitNox,            // 11
};

// Luminous intensity units (base unit: candela).
enum TQelLuminousIntensity : std::uint8_t {
    // The three luminous enums share the elt prefix, with 9, 9 and 5 units.
    eltCandelas = 0,
    eltMillicandelas,
    eltKilocandelas,
    eltCandles,
    eltHefnerUnits,
    eltViolle,
    eltLumensPerSteradian,
    eltBougies,
    eltCarcels,  // 8
};

// Luminance units (base unit: candela per square metre).
enum TQelLuminance : std::uint8_t {
    eltCandelasPerSqM = 0,
    eltCandelasPerSqCm,
    eltCandelasPerSqFt,
    eltLamberts,
    eltMillilamberts,
    eltFootLamberts,
    eltNits,
    eltStilbs,
    eltApostilbs,  // 8
};

// Luminous flux units (base unit: lumen).
enum TQelLuminousFlux : std::uint8_t {
    eltLumens = 0,
    eltMillilumens,
    eltKilolumens,
    eltCandelaSteradians,
    eltCandlepowerSpherical,  // 4
};

// Thermal conductivity units (base unit: watt per metre kelvin).
enum TQelThermalConductivity : std::uint8_t {
    // Thermal conductivity alone uses the etc prefix; it has 10 units (0 to 9).
    etcWattsperMetreKelvin = 0,
    etcWattsperCentimetreCelsius,
    etcKilowattsPerMetreKelvin,
    etcKilowattsPerCentimetreCelsius,
    etcCaloriesITPerSecondPerCentimetreCelsius,
    etcCaloriesThPerSecondPerCentimetreCelsius,
    etcKilocaloriesITPerSecondPerCentimetreCelsius,
    etcKilocaloriesThPerSecondPerCentimetreCelsius,
    etcWattsPerFootFahrenheit,
    etcWattsPerInchFahrenheit,  // 9
};

// Plane angles (base unit: radian), three of them slope measures.
enum TQelAngleSize : std::uint8_t {
    // Plane angle has 16 plain units, indices 0 to 15.
    eatRadians = 0,
    eatMilliradians,
    eatMicroradians,
    eatNanoradians,
    eatDegrees,
    eatGrads,
    eatArcMinutes,
    eatArcSeconds,
    eatMillidegrees,
    eatMicrodegrees,
    eatBinaryDegrees,
    eatBinaryRadians,
    eatPointsAngle,
    eatGrade,
    eatGradePerMil,
    // AngleSizeUnitCount is derived from this enumerator as the last plain angle unit.
    eatRiseRatio,  // 15
};
enum TQelCompositeAngleSize : std::uint8_t {
    // Indices 16 and 17 are AngleSizeUnitCount (16) plus 0 and 1.
    eatDegreesMinutes = 0,     // unit index 16
    eatDegreesMinutesSeconds,  // 17
};
// 15 + 1 = 16 plain angle units.
constexpr int AngleSizeUnitCount = eatRiseRatio + 1;

// Angular velocity units (base unit: radian per second).
enum TQelAngularVelocity : std::uint8_t {
    eatRadiansPerSec = 0,
    eatRadiansPerMin,
    eatRadiansPerHr,
    eatDegreesPerSec,
    eatDegreesPerMin,
    eatDegreesPerHr,
    eatRevPerSec,
    eatRevPerMin,
    eatRevPerHr,
    eatRPM,
    eatRadiansPerMillisecond,
    eatRadiansPerMicrosecond,
    eatDegreesPerMillisecond,
    eatDegreesPerMicrosecond,  // 13
};

// Angular acceleration units (base unit: radian per second squared).
enum TQelAngularAcceleration : std::uint8_t {
    eatRadiansPerSec2 = 0,
    eatDegreesPerSec2,
    eatRevPerSec2,
    eatRPMPerSec,  // 3
};

// Liquid flow units (base unit: cubic metre per second).
enum TQelFlow : std::uint8_t {
    // Liquid flow has 51 units, indices 0 to 50.
    eftCubicMetresPerSecond = 0,
    eftCubicMetresPerMinute,
    eftCubicMetresPerHour,
    eftCubicMetresPerDay,
    eftCubicCentimetresPerSecond,
    eftCubicCentimetresPerMinute,
    eftCubicCentimetresPerHour,
    eftCubicMillimetresPerSecond,
    eftCubicMillimetresPerMinute,
    eftCubicMillimetresPerHour,
    eftLitresPerSecond,  // 10
    eftLitresPerMinute,
    eftLitresPerHour,
    eftLitresPerDay,
    eftMillilitresPerSecond,
    eftMillilitresPerMinute,
    eftMillilitresPerHour,
    eftKilolitresPerSecond,
    eftKilolitresPerMinute,
    eftKilolitresPerHour,
    eftKilolitresPerDay,  // 20
    eftGallonsUKPerSecond,
    eftGallonsUKPerMinute,
    eftGallonsUKPerHour,
    eftGallonsUKPerDay,
    eftGallonsUSPerSecond,
    eftGallonsUSPerMinute,
    eftGallonsUSPerHour,
    eftGallonsUSPerDay,
    eftMegaGallonsUKPerYear,
    eftMegaGallonsUSPerYear,  // 30
    eftFluidOuncesUKPerSecond,
    eftFluidOuncesUKPerMinute,
    eftFluidOuncesUKPerHour,
    eftFluidOuncesUSPerSecond,
    eftFluidOuncesUSPerMinute,
    eftFluidOuncesUSPerHour,
    eftCubicInchesPerSecond,
    eftCubicInchesPerMinute,
    eftCubicInchesPerHour,
    eftCubicFeetPerSecond,  // 40
    eftCubicFeetPerMinute,
    eftCubicFeetPerHour,
    eftCusec,
    eftCubicYardsPerSecond,
    eftCubicYardsPerMinute,
    eftCubicYardsPerHour,
    eftAcreFeetPerDay,
    eftAcreFeetPerYear,
    eftAcreInchesPerDay,
    eftBarrelsOilPerDay,  // 50
};

// Mass flow units (base unit: kilogram per second).
enum TQelFlowMass : std::uint8_t {
    // 15 enumerators, 0 to 14, one for each unit of the mass-flow converter.
    eftKilogramsPerSecond = 0,
    eftKilogramsPerMinute,
    eftKilogramsPerHour,
    eftGramsPerSecond,
    eftGramsPerMinute,
    eftGramsPerHour,
    eftPoundsPerSecond,
    eftPoundsPerMinute,
    eftPoundsPerHour,
    eftOuncesPerSecond,
    eftOuncesPerMinute,
    eftOuncesPerHour,
    eftSlugsPerSecond,
    eftSlugsPerMinute,
    eftSlugsPerHour,  // 14
};

// Fuel consumption units (base unit: kilometre per litre).
enum TQelFuelConsumption : std::uint8_t {
    // eftKilometresPerLitre and eftKPL both convert with Same in the fuel-consumption table, so
    // they give identical results.
    eftKilometresPerLitre = 0,
    eftKPL,
    // The fuel-consumption table converts this unit as 100 divided by the value, in both
    // directions. So 5 L/100 km gives 20 km/L, and 20 km/L gives 5 L/100 km back. A magnitude
    // below QelTinyDouble on either side raises a division-by-zero error instead of being divided.
    eftLitresPer100Kilometres,
    eftMilesPerLitre,
    // One mile per UK gallon is 1.609344 / 4.54609, about 0.354006 km/L. For US gallons, 1.609344
    // / 3.785411784 is about 0.425144 km/L.
    eftMilesPerGallonUK,
    eftMilesPerGallonUS,
    // eftMPGUK and eftMPGUS reuse the same constants as the two miles-per-gallon units above. Each
    // pair therefore converts identically.
    eftMPGUK,
    eftMPGUS,  // 7
};

// Dynamic viscosity units (base unit: pascal second).
enum TQelViscosityDynamic : std::uint8_t {
    // Dynamic viscosity has 11 units (0 to 10) and kinematic viscosity 5 (0 to 4).
    evtPascalSecs = 0,
    evtPoiseuille,
    evtPoise,
    evtCentipoise,
    evtKGSecsPerSqM,
    evtGSecsPerSqCM,
    evtDyneSecsPerSqCm,
    evtLbSecsPerSqFt,
    evtLbSecsPerSqInch,
    evtPSISecs,
    evtReynolds,  // 10
};

// Kinematic viscosity units (base unit: square metre per second).
enum TQelViscosityKinematic : std::uint8_t {
    evtSqMetresPerSec = 0,
    evtSqCentimetresPerSec,
    evtStokes,
    evtCentistokes,
    evtSqFeetPerSec,  // 4
};
