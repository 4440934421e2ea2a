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
