#pragma once
// Temperature: eight scales through kelvin. The scales differ by offsets as well as factors, so
// the rows are small formulas, and a result within 1e-13 of zero on any scale but kelvin reads as
// exactly zero (273.15 K is 0 °C, not a residue of the subtraction).

#include "Qel.Conversion.Globals.h"
#include "Qel.Conversion.h"

class TQelTemperatureConversion : public TQelMeasurementConversion<TQelTemperature> {
public:
    TQelTemperatureConversion();

    void SetTemperature(double Value, TQelTemperature TemperatureType) { Set(Value, TemperatureType); }
    double GetTemperature(TQelTemperature TemperatureType) const { return Get(TemperatureType); }

    // Scale-to-scale formulas, each evaluated as written with extended intermediates.
    static double CelsiusToFahrenheit(double C);
    static double FahrenheitToCelsius(double F);
    static double CelsiusToRomer(double C);
    static double RomerToCelsius(double R);
    static double CelsiusToDelisle(double C);
    static double DelisleToCelsius(double D);
};
