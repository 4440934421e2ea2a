/*
 * Builds the conversion object for a measurement: each case makes a new object of its class with
 * the default constructor and hands it back as the common table-conversion base, owned by the
 * caller through the unique pointer. Twenty-nine measurements have a case; any other value gives a
 * null pointer, so callers must check the result before use.
 */
#include "Qel.Conversion.Measurements.h"

#include "Qel.Conversion.Temperature.h"
#include "Qel.Conversion.Distance.h"
#include "Qel.Conversion.Mass.h"
#include "Qel.Conversion.Area.h"
#include "Qel.Conversion.Volume.h"
#include "Qel.Conversion.Velocity.h"
#include "Qel.Conversion.Acceleration.h"
#include "Qel.Conversion.Force.h"
#include "Qel.Conversion.Energy.h"
#include "Qel.Conversion.Power.h"
#include "Qel.Conversion.Pressure.h"
#include "Qel.Conversion.Torque.h"
#include "Qel.Conversion.Radioactivity.h"
#include "Qel.Conversion.RadiationAbsorption.h"
#include "Qel.Conversion.RadiationDose.h"
#include "Qel.Conversion.Quantity.h"
#include "Qel.Conversion.Illumination.h"
#include "Qel.Conversion.LuminousIntensity.h"
#include "Qel.Conversion.Luminance.h"
#include "Qel.Conversion.LuminousFlux.h"
#include "Qel.Conversion.Density.h"
#include "Qel.Conversion.Time.h"
#include "Qel.Conversion.ComputerStorage.h"
#include "Qel.Conversion.DataRate.h"
#include "Qel.Conversion.ElectricCharge.h"
#include "Qel.Conversion.ElectricCurrent.h"
#include "Qel.Conversion.MagneticFlux.h"
#include "Qel.Conversion.MagneticFluxDensity.h"
#include "Qel.Conversion.ThermalConductivity.h"

// One include and one case per measurement class, in measurement order.

std::unique_ptr<TQelTableConversion> CreateMeasurementConversion(TQelMeasurement Measurement)
{
    // A new object is built on every call, so two calls for one measurement give two separate
    // objects rather than a shared one.
    switch (Measurement) {
    case ectTemperature:
        return std::make_unique<TQelTemperatureConversion>();
    case ectDistance:
        return std::make_unique<TQelDistanceConversion>();
    case ectMass:
        // Made like the rest; its constructor also gives the base the part lists of the three mass
        // composites.
        return std::make_unique<TQelMassConversion>();
    case ectArea:
        return std::make_unique<TQelAreaConversion>();
    case ectVolume:
        return std::make_unique<TQelVolumeConversion>();
    case ectVelocity:
        return std::make_unique<TQelVelocityConversion>();
    case ectAcceleration:
        return std::make_unique<TQelAccelerationConversion>();
    case ectForce:
        return std::make_unique<TQelForceConversion>();
    case ectEnergy:
        return std::make_unique<TQelEnergyConversion>();
    case ectPower:
        return std::make_unique<TQelPowerConversion>();
    case ectPressure:
        return std::make_unique<TQelPressureConversion>();
    case ectTorque:
        return std::make_unique<TQelTorqueConversion>();
    case ectRadioactivity:
        return std::make_unique<TQelRadioactivityConversion>();
    case ectRadiationAbsorption:
        return std::make_unique<TQelRadiationAbsorptionConversion>();
    case ectRadiationDose:
        return std::make_unique<TQelRadiationDoseConversion>();
    case ectQuantity:
        return std::make_unique<TQelQuantityConversion>();
    case ectIllumination:
        return std::make_unique<TQelIlluminationConversion>();
    case ectLuminousIntensity:
        return std::make_unique<TQelLuminousIntensityConversion>();
    case ectLuminance:
        return std::make_unique<TQelLuminanceConversion>();
    case ectLuminousFlux:
        return std::make_unique<TQelLuminousFluxConversion>();
    case ectDensity:
        return std::make_unique<TQelDensityConversion>();
    case ectTime:
        return std::make_unique<TQelTimeConversion>();
    case ectComputerStorage:
        return std::make_unique<TQelComputerStorageConversion>();
    case ectDataRate:
        return std::make_unique<TQelDataRateConversion>();
    case ectElectricCharge:
        return std::make_unique<TQelElectricChargeConversion>();
    case ectElectricCurrent:
        return std::make_unique<TQelElectricCurrentConversion>();
    case ectMagneticFlux:
        return std::make_unique<TQelMagneticFluxConversion>();
    case ectMagneticFluxDensity:
        return std::make_unique<TQelMagneticFluxDensityConversion>();
    case ectThermalConductivity:
        return std::make_unique<TQelThermalConductivityConversion>();
    // Reached by any measurement value without a case above, including one cast from an
    // out-of-range number; the result is null, not an exception.
    default:
        return nullptr;
    }
}
