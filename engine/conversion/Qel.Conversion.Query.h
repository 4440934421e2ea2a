#pragma once
// A whole conversion typed as one line: "5 ft to m", "5.5 feet in metres", "100 km/h -> mph",
// "98.6 °F to C", "2 x (3 + 4) lb in kg", "5' 6\" to cm", "30 mpg in L/100km".
//
// The value is a number, a mixed number ("7 3/8"), an expression read by the calculator
// component, or a composite text ("5' 6\"", "5ft 7-3/8in", which needs no unit name); then the
// From unit, "to", "in", "into", "->" or "→", and the To unit. Units are found by the resolver in
// every measurement; the two must share one. A text that several units share means the one the
// resolver takes (the preferred one, the region's reading, else the lowest number), and the reader
// says which it took.

#include "Qel.Conversion.Globals.h"
#include "Qel.Globals.h"

#include <QString>
#include <QStringList>
#include <QStringView>

class TQelCalculator;
class TQelFormatter;
class TQelUnitConversion;
class TQelUnitResolver;

struct TQelConversionQuery {
    // The text has the shape of a conversion: a separator with text on both sides. A finder lists
    // units for a text without it.
    bool IsConversion = false;
    bool Ok = false;
    TQelMeasurement Measurement = ectTemperature;
    int From = -1, To = -1;
    QString ValueText;  // the value as typed
    double Value = 0;   // in the From unit
    double Result = 0;  // in the To unit
    QString Error;      // when not Ok: which part could not be read, or why it cannot convert
    QStringList Notes;  // the unit a shared abbreviation or name was taken as, and by which region
};

class TQelQueryReader {
public:
    // All three must outlive the reader; the calculator reads the values.
    TQelQueryReader(TQelUnitConversion& Converter, const TQelUnitResolver& Resolver, TQelCalculator& Calculator);

    // Reads and converts one line. Its numbers are read as TQelTypedNumbers reads them: a point is
    // always the decimal point, a comma too where the formatter writes one; a number that could be
    // read two ways is refused with the readings in Error.
    TQelConversionQuery Read(const QString& Text) const;
    // Whether the text has the shape of a conversion (a separator with text on both sides);
    // the reader's IsConversion says the same.
    static bool LooksLikeConversion(const QString& Text);
    // The value text read in the From unit and converted to the To unit, as a typed line naming
    // these units would give it (IsConversion is set).
    TQelConversionQuery Convert(TQelMeasurement Measurement, int From, int To, const QString& ValueText) const;

    // "5 ft = 1.5240 m": the value as typed with its From unit, and the result in the formatter's
    // format (composite text for a composite To unit) with its To unit. Empty when not Ok.
    QString ResultLine(const TQelConversionQuery& Query) const;
    // The result alone, as ResultLine writes it.
    QString ResultText(const TQelConversionQuery& Query) const;

private:
    struct TAttempt;
    void TrySplit(const QString& Left, const QString& Right, TAttempt& Best, TQelConversionQuery& Query) const;
    bool ReadFromValue(TQelMeasurement Measurement, int From, const QString& ValueText, double& Value,
                       QString& Error) const;
    bool Finish(TQelConversionQuery& Query) const;

    TQelUnitConversion& FConverter;
    const TQelUnitResolver& FResolver;
    TQelCalculator& FCalculator;
};

// A value read as the desktop program's From field reads it: a plain number straight away,
// anything else through the calculator with its errors suppressed. False when it cannot be read,
// with the reason in Why (the calculator's message, or empty for an empty text).
bool QelReadValue(TQelCalculator& Calculator, QStringView Text, double& Value, QString& Why);
// The same in extended precision; a value beyond the double range is read too.
bool QelReadExtendedValue(TQelCalculator& Calculator, QStringView Text, Extended& Value, QString& Why);

// Mixed numbers and fractions of whole numbers ("7 3/8", "7-3/8", "3/8", "-1 1/2", "1 ¾", "½") as a value.
// False when the text is not one; a zero denominator is read (true) but refused with Error set.
bool QelReadFraction(QStringView Text, Extended& Value, QString& Error);
