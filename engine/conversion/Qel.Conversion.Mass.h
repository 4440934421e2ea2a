#pragma once
// Mass: 54 units through the kilogram, and three composites: pounds-and-ounces (unit index 54,
// travelling through the engine as pounds), stones-and-pounds and stones-pounds-and-ounces (55
// and 56, as stones).

#include "Qel.Conversion.Globals.h"
#include "Qel.Conversion.h"

class TQelMassConversion : public TQelMeasurementConversion<TQelMass, TQelCompositeMass> {
public:
    TQelMassConversion();

    void SetMass(double Value, TQelMass MassType) { Set(Value, MassType); }
    double GetMass(TQelMass MassType) const { return Get(MassType); }

    // Read typed parts: each followed by its name or abbreviation in any letter case ("2lb 4oz",
    // "10 stones 3 pounds 4 ounces"), or numbers separated by single blanks ("10 3 4"), or one
    // decimal number of the largest part. Smaller parts of a whole larger one or more carry
    // upwards; unreadable parts are 0.
    void ParsePoundsAndOunces(const QString& S, double& Pounds, double& Ounces, QString* Error = nullptr) const;
    void ParseStonesAndPounds(const QString& S, double& Stones, double& Pounds, QString* Error = nullptr) const;
    void ParseStonesPoundsAndOunces(const QString& S, double& Stones, double& Pounds, double& Ounces,
                                    QString* Error = nullptr) const;
    // A value in the composite's largest part as whole larger parts and the rest ("2lb 4.0000oz"),
    // in the formatter's format.
    QString DoubleToPoundsOuncesStr(double Value) const;
    QString DoubleToStonesPoundsStr(double Value) const;
    QString DoubleToStonesPoundsOuncesStr(double Value) const;

    bool CompositeStrToValue(int CompositeOrdinal, const QString& S, double& Value,
                             QString* Error = nullptr) const override;
    bool CompositeValueToStr(int CompositeOrdinal, double Value, QString& Text) const override;
};
