#pragma once
// The unit conversion facade: the one component through which a program uses the conversion
// engine. It owns one conversion object per measurement, converts a value between any two unit
// indices of a measurement (composite units included) in one call, lists measurements, units
// and abbreviations in its language, and hands the attached formatter's float formatter to every
// conversion object.

#include "Qel.Conversion.Globals.h"
#include "Qel.Conversion.h"
#include "Qel.Formatters.Components.h"
#include "Qel.Resources.Conversion.Measurement.h"

#include <array>
#include <memory>

class TQelDistanceConversion;
class TQelMassConversion;
class TQelTimeConversion;
class TQelAngleSizeConversion;

class TQelUnitConversion : public TQelBaseComponent {
public:
    using TLanguageChangeEvent = std::function<void(TQelUnitConversion* Sender, TQelLanguage& Language)>;

    explicit TQelUnitConversion(TQelBaseComponent* Owner = nullptr);
    ~TQelUnitConversion() override;

    // The attached formatter is going away: drop it everywhere.
    void ComponentFreed(TQelBaseComponent* Sender) override;
    // Changes of the formatter reach the conversion objects through its float formatter.
    void ComponentChanged(TQelBaseComponent* Sender) override {}

    // Value converted from one unit index to another. Equal indices return the value untouched;
    // a composite index is converted through its carrier unit (feet-and-inches as feet). An
    // unknown measurement gives 0; one without a conversion object raises EQelException.
    double DoConversion(TQelMeasurement Measurement, int FromIndex, int ToIndex, double FromValue);

    // The unit index a composite index is converted through (other indices unchanged).
    static int CarrierIndex(TQelMeasurement Measurement, int Index);

    // The 37 measurement names in the current language, in measurement order, with ordinals.
    TQelUnitList GetMeasurementList() const;
    QString GetMeasurementName(TQelMeasurement Measurement) const { return GetMeasurementName(Measurement, FLanguage); }
    QString GetMeasurementName(TQelMeasurement Measurement, TQelLanguage Language) const;
    int GetNoMeasurements() const { return QelMeasurementCount; }
    // Sums over the conversion objects this build has.
    int GetNoUnits() const;
    int GetNoHiddenUnits() const;

    // Empty for a measurement without a conversion object.
    TQelUnitList GetUnitList(TQelMeasurement Measurement, bool ReturnAll) const;
    TQelUnitList GetAbbrevList(TQelMeasurement Measurement, bool ReturnAll, bool SubsUnit = false) const;
    // The measurement's conversion object (not a copy), or nullptr when this build has none.
    TQelTableConversion* ConversionClass(TQelMeasurement Measurement) const;
    // Counts the changes of the user units (TQelUserUnits::Apply), so that what is made from the
    // unit lists (the resolver's tables) knows when to make them again.
    int UserUnitsVersion() const { return FUserUnitsVersion; }
    void UserUnitsChanged() { ++FUserUnitsVersion; }

    // Composite text of the distance object.
    void ParseFeetAndInches(const QString& S, double& Feet, double& Inches) const;
    QString DoubleToFeetInchesStr(double Value) const;
    // Composite text of the mass object (values in pounds, or in stones).
    void ParsePoundsAndOunces(const QString& S, double& Pounds, double& Ounces) const;
    void ParseStonesAndPounds(const QString& S, double& Stones, double& Pounds) const;
    void ParseStonesPoundsAndOunces(const QString& S, double& Stones, double& Pounds, double& Ounces) const;
    QString DoubleToPoundsOuncesStr(double Value) const;
    QString DoubleToStonesPoundsStr(double Value) const;
    QString DoubleToStonesPoundsOuncesStr(double Value) const;
    // Composite text of the time object (values in hours, days or minutes).
    void ParseHoursAndMinutes(const QString& S, double& Hours, double& Minutes) const;
    void ParseHoursMinutesAndSeconds(const QString& S, double& Hours, double& Minutes, double& Seconds) const;
    void ParseDaysHoursMinutesAndSeconds(const QString& S, double& Days, double& Hours, double& Minutes,
                                         double& Seconds) const;
    void ParseMinutesAndSeconds(const QString& S, double& Minutes, double& Seconds) const;
    QString DoubleToHoursMinutesStr(double Value) const;
    QString DoubleToHoursMinutesSecondsStr(double Value) const;
    QString DoubleToDaysHoursMinutesSecondsStr(double Value) const;
    QString DoubleToMinutesSecondsStr(double Value) const;
    // Composite text of the angle object (values in degrees).
    void ParseDegreesAndMinutes(const QString& S, double& Degrees, double& Minutes) const;
    void ParseDegreesMinutesAndSeconds(const QString& S, double& Degrees, double& Minutes, double& Seconds) const;
    QString DoubleToDegreesMinutesStr(double Value) const;
    QString DoubleToDegreesMinutesSecondsStr(double Value) const;

    // Composite text for any measurement, by unit index: whether Index is a composite unit, its
    // typed text as a value in the composite's largest part, and that value as text. The last two
    // return false when the index is not a composite unit this build can read or write.
    bool IsComposite(TQelMeasurement Measurement, int Index) const;
    bool CompositeStrToValue(TQelMeasurement Measurement, int Index, const QString& S, double& Value) const;
    // The same, refusing a text that is not all read (a fraction with a zero denominator, a
    // stray word, a number without its unit): false with the reason in Error. Error stays empty
    // when Index is no composite.
    bool CompositeStrToValue(TQelMeasurement Measurement, int Index, const QString& S, double& Value,
                             QString& Error) const;
    bool CompositeValueToStr(TQelMeasurement Measurement, int Index, double Value, QString& Text) const;

    TQelLanguage Language() const { return FLanguage; }
    void SetLanguage(TQelLanguage Value);
    // The language is stored with the component only when it differs from the library default.
    bool LanguageStored() const { return FLanguage != QelDefaultLanguage(); }

    TQelFormatter* Formatter() const { return FFormatter; }
    void SetFormatter(TQelFormatter* Value);

    // Inches of the feet-and-inches composite written as fractions: the denominator (2, 4, 8, 16,
    // 32 or 64), or 0 for decimals. Held by the distance object.
    int InchFractions() const;
    void SetInchFractions(int Denominator);

    TLanguageChangeEvent OnLanguageChange;

private:
    TQelDistanceConversion* Distance() const;
    TQelMassConversion* Mass() const;
    TQelTimeConversion* Time() const;
    TQelAngleSizeConversion* AngleSize() const;
    void HandFormatter(TQelFloatFormatter* Float);

    TQelLanguage FLanguage;
    TQelFormatter* FFormatter = nullptr;
    TQelBaseComponent* FFormatterBase = nullptr;  // the same object, for the identity test when it goes
    std::array<std::unique_ptr<TQelTableConversion>, QelMeasurementCount> FConverters;
    std::unique_ptr<TQelMeasurementResources> FMeasurements;
    int FUserUnitsVersion = 0;
};
