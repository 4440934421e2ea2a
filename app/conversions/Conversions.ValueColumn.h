#pragma once
// The value column of the To grid: the From value in every unit of the measurement at once, each
// written as the To field would write it, and the rows as tab-separated text for the clipboard
// (the same lines `mesurio convert <measurement> <from> all <value>` prints).

#include "Conversions.UnitGrid.h"
#include "Qel.Conversion.Globals.h"

#include <QList>
#include <QStringList>

class TQelFormatter;
class TQelUnitConversion;

// The text of each row of Rows: Value (in the From unit, scale applied) converted into the row's
// unit and formatted as the To field formats it (composite text for a composite unit), or
// ErrorText where the conversion fails or has no finite result. Rows' order is kept.
QStringList UnitValueTexts(TQelUnitConversion& Converter, TQelFormatter& Formatter, TQelMeasurement Measurement,
                           int FromUnit, double Value, const TUnitGridModel& Rows, const QString& ErrorText);

// The given rows (all rows when empty) as text: the unit's name, a tab, its value, one a line.
QString UnitValueRowsText(const TUnitGridModel& Model, QList<int> Rows);
