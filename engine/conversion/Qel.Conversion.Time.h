#pragma once
// Time: 40 units through the day (not the second), and four composites: hours-minutes and
// hours-minutes-seconds (unit indices 40 and 41, travelling through the engine as hours),
// days-hours-minutes-seconds (42, as days) and minutes-seconds (43, as minutes).

#include "Qel.Conversion.Globals.h"
#include "Qel.Conversion.h"

class TQelTimeConversion : public TQelMeasurementConversion<TQelTime, TQelCompositeTime> {
public:
    TQelTimeConversion();

    void SetTime(double Value, TQelTime TimeType) { Set(Value, TimeType); }
    double GetTime(TQelTime TimeType) const { return Get(TimeType); }

    // Read typed parts: each followed by its name or abbreviation in the current language, or by
    // one of the English words hrs/hr/h, mins/min/m, secs/sec/s, days/d, in any letter case
    // ("1h 30m", "1 hr 30 mins"), or numbers separated by single blanks ("1 30"), or one decimal
    // number of the largest part. Parts of a whole larger one or more carry upwards; a colon is
    // no separator ("1:30" reads as nothing); unreadable parts are 0.
    void ParseHoursAndMinutes(const QString& S, double& Hours, double& Minutes, QString* Error = nullptr) const;
    void ParseHoursMinutesAndSeconds(const QString& S, double& Hours, double& Minutes, double& Seconds,
                                     QString* Error = nullptr) const;
    void ParseDaysHoursMinutesAndSeconds(const QString& S, double& Days, double& Hours, double& Minutes,
                                         double& Seconds, QString* Error = nullptr) const;
    void ParseMinutesAndSeconds(const QString& S, double& Minutes, double& Seconds, QString* Error = nullptr) const;
    // A value in the composite's largest part as whole larger parts and the rest
    // ("1d 12h 0min 0.0000s"), in the formatter's format.
    QString DoubleToHoursMinutesStr(double Value) const;
    QString DoubleToHoursMinutesSecondsStr(double Value) const;
    QString DoubleToDaysHoursMinutesSecondsStr(double Value) const;
    QString DoubleToMinutesSecondsStr(double Value) const;

    bool CompositeStrToValue(int CompositeOrdinal, const QString& S, double& Value,
                             QString* Error = nullptr) const override;
    bool CompositeValueToStr(int CompositeOrdinal, double Value, QString& Text) const override;
    QStringList CompositeWords() const override;

    // An English word accepted after a part besides the unit's own name and abbreviation.
    struct TFixedWord {
        const char* Word;
        TQelTime Unit;
    };

private:
    // The typed text with the words of the given units (smallest first) and then the fixed words
    // replaced by the units' marks.
    QString MarkedText(const QString& S, std::span<const TQelTime> Units, std::span<const TFixedWord> Words,
                       QString* Error) const;
    // The 1-based position of the unit's mark that a part is read at (0 when absent).
    int PartPosition(const QString& T, TQelTime Unit) const;
};
