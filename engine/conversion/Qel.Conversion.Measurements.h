#pragma once
// Creates the conversion object of a measurement: the one place that knows which class serves
// which measurement. A measurement whose class is not built yet gives nothing.

#include "Qel.Conversion.Globals.h"
#include "Qel.Conversion.h"

#include <memory>

std::unique_ptr<TQelTableConversion> CreateMeasurementConversion(TQelMeasurement Measurement);
