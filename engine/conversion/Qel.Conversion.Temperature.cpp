#include "Qel.Conversion.Temperature.h"

#include "Qel.Resources.Conversion.Temperature.h"

#include <cmath>

double TQelTemperatureConversion::CelsiusToFahrenheit(double C) { return double((Extended(C) * 9 + 160) * 0.2L); }
double TQelTemperatureConversion::FahrenheitToCelsius(double F) { return double((Extended(F) - 32) * 5 / 9); }
double TQelTemperatureConversion::CelsiusToRomer(double C) { return double(Extended(C) * 21 / 40 + 7.5L); }
double TQelTemperatureConversion::RomerToCelsius(double R) { return double((Extended(R) - 7.5L) * 40 / 21); }
double TQelTemperatureConversion::CelsiusToDelisle(double C) { return double((100 - Extended(C)) * 1.5L); }
double TQelTemperatureConversion::DelisleToCelsius(double D) { return double(100 - Extended(D) * 2 / 3); }

namespace {
using T = TQelTemperatureConversion;

constexpr Extended IcePoint = 273.15L;  // 0 °C in kelvin

// Celsius from the stored kelvin value, rounded to a double where a helper takes it.
inline Extended Celsius(Extended K) { return K - IcePoint; }
inline double CelsiusD(Extended K) { return double(K - IcePoint); }
// The residue of the 273.15 offset reads as zero: on the results of the scales other than kelvin,
// and on the kelvin value stored from them (absolute zero typed as −273.15 °C would otherwise be
// stored as about 2.3e-14 K). A value typed in kelvin is stored as it is.
inline Extended Snap(Extended V) { return std::fabs(V) < 1e-13L ? 0 : V; }

const TQelUnitRow<TQelTemperature> TemperatureUnits[] = {
    {ettKelvin, Same, Same},
    {ettCelsius, [](Extended V) { return Snap(V + IcePoint); }, [](Extended K) { return Snap(Celsius(K)); }},
    {ettFahrenheit, [](Extended V) { return Snap(T::FahrenheitToCelsius(double(V)) + IcePoint); },
     [](Extended K) { return Snap(T::CelsiusToFahrenheit(CelsiusD(K))); }},
    {ettReaumur, [](Extended V) { return Snap(V * 1.25L + IcePoint); },
     [](Extended K) { return Snap(Celsius(K) * 0.8L); }},
    {ettRankine, [](Extended V) { return Snap(T::FahrenheitToCelsius(double(V - 459.67L)) + IcePoint); },
     [](Extended K) { return Snap(T::CelsiusToFahrenheit(CelsiusD(K)) + 459.67L); }},
    {ettRomer, [](Extended V) { return Snap(T::RomerToCelsius(double(V)) + IcePoint); },
     [](Extended K) { return Snap(T::CelsiusToRomer(CelsiusD(K))); }},
    {ettDelisle, [](Extended V) { return Snap(T::DelisleToCelsius(double(V)) + IcePoint); },
     [](Extended K) { return Snap(T::CelsiusToDelisle(CelsiusD(K))); }},
    {ettNewton, [](Extended V) { return Snap(V * 100 / 33 + IcePoint); },
     [](Extended K) { return Snap(Celsius(K) * 0.33L); }},
};
}  // namespace

TQelTemperatureConversion::TQelTemperatureConversion()
    : TQelMeasurementConversion(std::make_unique<TQelTemperatureResources>(), TemperatureUnits)
{
}
