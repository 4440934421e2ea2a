/*
 * Fills the To grid's value column and copies it out. UnitValueTexts converts one value into the
 * unit of each model row, in row order. UnitValueRowsText reads the name and value cells back from
 * the model as tab-separated lines.
 */
#include "Conversions.ValueColumn.h"

#include "Qel.Conversion.Components.h"
#include "Qel.Formatters.Components.h"

#include <algorithm>
#include <cmath>
#include <exception>

QStringList UnitValueTexts(TQelUnitConversion& Converter, TQelFormatter& Formatter, TQelMeasurement Measurement,
                           int FromUnit, double Value, const TUnitGridModel& Rows, const QString& ErrorText)
{
    QStringList Texts;
    const int Count = Rows.rowCount();
    Texts.reserve(Count);
    for (int R = 0; R < Count; ++R) {
        const int Unit = Rows.Row(R).UnitNo;
        double Out = 0;
        // A non-finite input never reaches the converter; every row gets ErrorText.
        bool Ok = std::isfinite(Value);
        if (Ok) {
            try {
                Out = Converter.DoConversion(Measurement, FromUnit, Unit, Value);
                Ok = std::isfinite(Out);
            } catch (const std::exception&) {
                Ok = false;
            }
        }
        if (!Ok) {
            Texts.append(ErrorText);
            continue;
        }
        QString Text;
        // When CompositeValueToStr fails, a composite unit falls back to the plain formatted
        // number.
        if (Converter.IsComposite(Measurement, Unit) && Converter.CompositeValueToStr(Measurement, Unit, Out, Text))
            Texts.append(Text);
        else
            Texts.append(Formatter.DoubleToStr(Out));
    }
    return Texts;
}

QString UnitValueRowsText(const TUnitGridModel& Model, QList<int> Rows)
{
    // Rows is taken by value, so it can be filled and sorted here without touching the caller's
    // list. Sorting makes the copy follow grid order whatever order the selection came in; a
    // repeated row is copied twice.
    if (Rows.isEmpty())
        for (int R = 0; R < Model.rowCount(); ++R) Rows.append(R);
    std::sort(Rows.begin(), Rows.end());
    QString Text;
    for (const int R : Rows)
        Text += Model.CellText(ugcName, R) + QLatin1Char('\t') + Model.CellText(ugcValue, R) + QLatin1Char('\n');
    return Text;
}
