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

    // Reads typed feet and inches: each part followed by its mark (' and ", or ′ ″), its name or
    // its abbreviation in any letter case ("5ft 6in", "5 feet 6 inches"), or two numbers ("5 6"),
    // or decimal feet ("5.5"). Inches of 12 or more carry into feet. Either part may be written
    // with a fraction of whole numbers: 5' 7 3/8", 5ft 7-3/8in, 7 3/8", 3/8", 5 7 3/8, 5' 6¼".
    // A text that is not all read (a zero denominator, a stray word, a number without its unit)
    // sets the reason in Error when given; the parts then hold what could be read.
    void ParseFeetAndInches(const QString& S, double& Feet, double& Inches, QString* Error = nullptr) const;
    // The same, false with the reason in Error for a text that is not all read.
    bool TryParseFeetAndInches(const QString& S, double& Feet, double& Inches, QString& Error) const;
    // Decimal feet as whole feet and inches ("5ft 6.0000in"), in the formatter's format. With
    // inch fractions on, the inches are rounded to the nearest fraction, reduced, and carried
    // into the feet at 12 (5' 7 3/8", 6' 0").
    QString DoubleToFeetInchesStr(double Value) const;

    // The denominator inch fractions are written with (2, 4, 8, 16, 32 or 64); 0, or any other
    // value given, writes decimals as before.
    int InchFractions() const { return FInchFractions; }
    void SetInchFractions(int Denominator);

    bool CompositeStrToValue(int CompositeOrdinal, const QString& S, double& Value,
                             QString* Error = nullptr) const override;
    bool CompositeValueToStr(int CompositeOrdinal, double Value, QString& Text) const override;

private:
    QString FractionalFeetInchesStr(double Value) const;

    int FInchFractions = 0;
};
