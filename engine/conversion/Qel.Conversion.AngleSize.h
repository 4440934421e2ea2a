#pragma once
// Angle size: 16 units through the radian, three of them slope measures (grade, grade per mil,
// rise ratio), and two composites: degrees-minutes and degrees-minutes-seconds (unit indices 16
// and 17, travelling through the engine as degrees).

#include "Qel.Conversion.Globals.h"
#include "Qel.Conversion.h"

class TQelAngleSizeConversion : public TQelMeasurementConversion<TQelAngleSize, TQelCompositeAngleSize> {
public:
    TQelAngleSizeConversion();

    // A slope read at a right angle (or given as a rise ratio of 0, or read as one at a zero
    // angle) raises EMathError "Division by Zero" in the object's language.
    void SetAngleSize(double Value, TQelAngleSize AngleType) { Set(Value, AngleType); }
    double GetAngleSize(TQelAngleSize AngleType) const { return Get(AngleType); }

    // Read typed parts: each followed by its name or mark (° ' ") in the current language, or by
    // one of the English words degs/deg/d, mins/min/m, secs/sec/s in any letter case ("45d 30m",
    // "45 deg 30 min"), or numbers separated by single blanks ("45 30"), or one decimal number of
    // degrees. Parts of a whole larger one or more carry upwards; unreadable parts are 0.
    void ParseDegreesAndMinutes(const QString& S, double& Degrees, double& Minutes, QString* Error = nullptr) const;
    void ParseDegreesMinutesAndSeconds(const QString& S, double& Degrees, double& Minutes, double& Seconds,
                                       QString* Error = nullptr) const;
    // A value in degrees as whole degrees (and minutes) and the rest ("45° 30' 0.0000\""), in the
    // formatter's format.
    QString DoubleToDegreesMinutesStr(double Value) const;
    QString DoubleToDegreesMinutesSecondsStr(double Value) const;

    bool CompositeStrToValue(int CompositeOrdinal, const QString& S, double& Value,
                             QString* Error = nullptr) const override;
    bool CompositeValueToStr(int CompositeOrdinal, double Value, QString& Text) const override;
    QStringList CompositeWords() const override;

    // An English word accepted after a part besides the unit's own name and mark.
    struct TFixedWord {
        const char* Word;
        TQelAngleSize Unit;
    };

protected:
    Extended ToBase(int Type, Extended Value) const override;
    Extended FromBase(int Type, Extended Base) const override;

private:
    // The typed text with the words of the given units (smallest first) and then the fixed words
    // replaced by the units' marks.
    QString MarkedText(const QString& S, std::span<const TQelAngleSize> Units, std::span<const TFixedWord> Words,
                       QString* Error) const;
};

using TQelAngleSizeEvent = TQelAngleSizeConversion::TUnitEvent;
