#include "Qel.Conversion.Measurements.h"

// One include and one case per measurement class, in measurement order.

std::unique_ptr<TQelTableConversion> CreateMeasurementConversion(TQelMeasurement Measurement)
{
    switch (Measurement) {
    default:
        return nullptr;
    }
}
