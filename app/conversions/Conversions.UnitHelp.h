#pragma once
// The help page of each measurement, made from the converter's own tables when it is opened, so
// the page lists exactly the units, abbreviations and factors the program converts with.

#include "Qel.Conversion.Components.h"

#include <QString>

// The page of a measurement help topic (see MeasurementHelpTopic), empty for any other topic.
QString MeasurementHelpPage(TQelUnitConversion& Converter, int Topic);
