#pragma once
// Enumerations shared by the conversion engine: the measurements, and for each measurement its
// base units (and composite units, for the four measurements that have them).

#include <cstdint>

// The 37 measurements, in their fixed order.
enum TQelMeasurement : std::uint8_t {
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
constexpr int QelMeasurementCount = 37;

// Temperature scales (base unit: kelvin).
enum TQelTemperature : std::uint8_t {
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
    edtMilesUSSurvey,  // 77
};
enum TQelCompositeDistance : std::uint8_t {
    edtFeetInches = 0,  // unit index 78
};
