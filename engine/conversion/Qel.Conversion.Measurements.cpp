#include "Qel.Conversion.Measurements.h"

#include "Qel.Conversion.Temperature.h"
#include "Qel.Conversion.Distance.h"

// One include and one case per measurement class, in measurement order.

std::unique_ptr<TQelTableConversion> CreateMeasurementConversion(TQelMeasurement Measurement)
{
    switch (Measurement) {
    case ectTemperature:
        return std::make_unique<TQelTemperatureConversion>();
    case ectDistance:
        return std::make_unique<TQelDistanceConversion>();
    default:
        return nullptr;
    }
}
