#pragma once
// Distance: 78 length units through the metre, and the composite feet-and-inches (unit index 78),
// which travels through the engine as a number of feet.

#include "Qel.Conversion.Globals.h"
#include "Qel.Conversion.h"

class TQelDistanceConversion : public TQelMeasurementConversion<TQelDistance, TQelCompositeDistance> {
public:
    TQelDistanceConversion();

    void SetDistance(double Value, TQelDistance DistanceType) { Set(Value, DistanceType); }
    double GetDistance(TQelDistance DistanceType) const { return Get(DistanceType); }

    // Reads typed feet and inches: each part followed by its mark (' and "), its name or its
    // abbreviation in any letter case ("5ft 6in", "5 feet 6 inches"), or two numbers ("5 6"), or
    // decimal feet ("5.5"). Inches of 12 or more carry into feet; unreadable parts are 0.
    void ParseFeetAndInches(const QString& S, double& Feet, double& Inches) const;
    // Decimal feet as whole feet and inches ("5ft 6.0000in"), in the formatter's format.
    QString DoubleToFeetInchesStr(double Value) const;

    bool CompositeStrToValue(int CompositeOrdinal, const QString& S, double& Value) const override;
    bool CompositeValueToStr(int CompositeOrdinal, double Value, QString& Text) const override;
};
