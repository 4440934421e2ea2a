/*
 * Owns one table conversion object per measurement and routes every call to the object for the
 * requested measurement. DoConversion maps composite unit indices to the plain unit they travel as
 * (CarrierIndex) and leaves the arithmetic to the object. The composite text methods turn a facade
 * index into the object's own composite ordinal. Language and formatter changes are pushed into
 * every object that exists, and the formatter registration is kept in step so that ComponentFreed
 * can drop it. Slots may be empty: lists and counts skip them.
 */
#include "Qel.Conversion.Components.h"

#include "Qel.Conversion.Distance.h"
#include "Qel.Conversion.Mass.h"
#include "Qel.Conversion.Time.h"
#include "Qel.Conversion.AngleSize.h"
#include "Qel.Conversion.Measurements.h"

TQelUnitConversion::TQelUnitConversion(TQelBaseComponent* Owner)
    : TQelBaseComponent(Owner),
      FLanguage(QelDefaultLanguage()),
      FMeasurements(std::make_unique<TQelMeasurementResources>())
{
    // Each slot gets whatever CreateMeasurementConversion returns for its ordinal. A null result
    // leaves the slot empty, and the other methods test for that: DoConversion throws, and the
    // lists come back empty.
    for (int m = 0; m < QelMeasurementCount; ++m)
        FConverters[size_t(m)] = CreateMeasurementConversion(TQelMeasurement(m));
}

TQelUnitConversion::~TQelUnitConversion()
{
    // The converters are released before the resources and before unregistering. The unregister
    // runs only while a formatter is still attached, because ComponentFreed has already nulled
    // FFormatterBase when the formatter went first.
    for (auto& Converter : FConverters) Converter.reset();
    FMeasurements.reset();
    if (FFormatterBase) FFormatterBase->UnregisterForNotification(this);
}

void TQelUnitConversion::ComponentFreed(TQelBaseComponent* Sender)
{
    // Notifications from any component other than the attached formatter are ignored.
    if (!FFormatterBase || Sender != FFormatterBase) return;
    // The formatter is half destroyed: its float formatter has already told the objects, and it
    // must not be called any more. Forget it and make sure no object still holds a reference.
    FFormatter = nullptr;
    FFormatterBase = nullptr;
    HandFormatter(nullptr);
}

void TQelUnitConversion::SetFormatter(TQelFormatter* Value)
{
    // Setting the same formatter again does nothing, so it is never registered twice. The old
    // formatter is unregistered before the new one registers. Null detaches, and every object then
    // receives a null float formatter.
    if (Value == FFormatter) return;
    if (FFormatterBase) FFormatterBase->UnregisterForNotification(this);
    FFormatter = Value;
    FFormatterBase = Value;
    if (Value) Value->RegisterForNotification(this);
    HandFormatter(Value ? Value->GetFloatFormatter() : nullptr);
}

void TQelUnitConversion::HandFormatter(TQelFloatFormatter* Float)
{
    for (auto& Converter : FConverters)
        if (Converter) Converter->SetFormatter(Float);
}

void TQelUnitConversion::SetLanguage(TQelLanguage Value)
{
    // An unchanged language fires no event. The handler runs before the objects are updated and
    // gets FLanguage itself by reference, so whatever it leaves there is what every object is
    // given.
    if (Value == FLanguage) return;
    FLanguage = Value;
    if (OnLanguageChange) OnLanguageChange(this, FLanguage);
    for (auto& Converter : FConverters)
        if (Converter) Converter->SetLanguage(FLanguage);
}

// Plain units come first, then composites. Index DistanceUnitCount + edtFeetInches gives composite
// ordinal edtFeetInches and travels as edtFeet, so 5.5 there means 5.5 feet. Unlisted distance,
// mass and angle ordinals give 0, while an unlisted time ordinal travels as days. Lower indices,
// and any index of another measurement, come back unchanged.
int TQelUnitConversion::CarrierIndex(TQelMeasurement Measurement, int Index)
{
    // A composite unit travels as a number of its largest part; an index past the composites is
    // the measurement's first unit.
    auto Composite = [Index](int UnitCount) { return Index - UnitCount; };
    switch (Measurement) {
        case ectDistance:
            if (Index < DistanceUnitCount) break;
            return Composite(DistanceUnitCount) == edtFeetInches ? edtFeet : 0;
        case ectMass:
            if (Index < MassUnitCount) break;
            switch (Composite(MassUnitCount)) {
                case emtPoundsOunces:
                    return emtPounds;
                case emtStonesPounds:
                case emtStonesPoundsOunces:
                    return emtStones;
                default:
                    return 0;
            }
        case ectAngleSize:
            if (Index < AngleSizeUnitCount) break;
            return Composite(AngleSizeUnitCount) <= eatDegreesMinutesSeconds ? eatDegrees : 0;
        case ectTime:
            if (Index < TimeUnitCount) break;
            switch (Composite(TimeUnitCount)) {
                case ettHoursMinutes:
                case ettHoursMinutesSeconds:
                    return ettHours;
                case ettMinutesSeconds:
                    return ettMinutes;
                default:
                    return ettDays;
            }
        default:
            break;
    }
    return Index;
}

double TQelUnitConversion::DoConversion(TQelMeasurement Measurement, int FromIndex, int ToIndex, double FromValue)
{
    // An ordinal past the table quietly gives 0. A known measurement with an empty slot throws,
    // naming it in the current language.
    if (int(Measurement) >= QelMeasurementCount) return 0;
    TQelTableConversion* Converter = FConverters[size_t(Measurement)].get();
    if (!Converter)
        throw EQelException(
            QStringLiteral("The measurement \"%1\" is not available.").arg(GetMeasurementName(Measurement)));
    // Equal indices return before any carrier mapping, so a composite converted to itself is
    // untouched.
    if (FromIndex == ToIndex) return FromValue;
    // User units follow the composites and are converted as they are.
    auto Carrier = [&](int Index) { return Converter->IsUserUnit(Index) ? Index : CarrierIndex(Measurement, Index); };
    // Example: 5.5 in feet-and-inches to inches maps the source index to edtFeet, leaves the
    // target as is, and gives 5.5 × 0.3048 / 0.0254 = 66.
    return Converter->ConvertUnits(FromValue, Carrier(FromIndex), Carrier(ToIndex));
}

TQelUnitList TQelUnitConversion::GetMeasurementList() const
{
    // Each entry pairs a name with its ordinal, so list position and ordinal agree.
    TQelUnitList List;
    List.reserve(QelMeasurementCount);
    for (int m = 0; m < QelMeasurementCount; ++m) List.append({GetMeasurementName(TQelMeasurement(m)), m});
    return List;
}

QString TQelUnitConversion::GetMeasurementName(TQelMeasurement Measurement, TQelLanguage Language) const
{
    return FMeasurements->GetName(Language, Measurement);
}

int TQelUnitConversion::GetNoUnits() const
{
    int Count = 0;
    for (const auto& Converter : FConverters)
        if (Converter) Count += Converter->GetNoUnits();
    return Count;
}

int TQelUnitConversion::GetNoHiddenUnits() const
{
    int Count = 0;
    for (const auto& Converter : FConverters)
        if (Converter) Count += Converter->GetNoHiddenUnits();
    return Count;
}

TQelTableConversion* TQelUnitConversion::ConversionClass(TQelMeasurement Measurement) const
{
    // The range check matches DoConversion. The pointer stays owned by FConverters.
    return int(Measurement) < QelMeasurementCount ? FConverters[size_t(Measurement)].get() : nullptr;
}

TQelUnitList TQelUnitConversion::GetUnitList(TQelMeasurement Measurement, bool ReturnAll) const
{
    const TQelTableConversion* Converter = ConversionClass(Measurement);
    return Converter ? Converter->UnitList(ReturnAll) : TQelUnitList();
}

TQelUnitList TQelUnitConversion::GetAbbrevList(TQelMeasurement Measurement, bool ReturnAll, bool SubsUnit) const
{
    const TQelTableConversion* Converter = ConversionClass(Measurement);
    return Converter ? Converter->AbbrevList(ReturnAll, SubsUnit) : TQelUnitList();
}

TQelDistanceConversion* TQelUnitConversion::Distance() const
{
    // The slot is cast without a type check, so it must hold the distance object. The Parse and
    // DoubleTo shortcuts below call through it without a null test, while InchFractions and
    // SetInchFractions test it first.
    return static_cast<TQelDistanceConversion*>(FConverters[ectDistance].get());
}

void TQelUnitConversion::ParseFeetAndInches(const QString& S, double& Feet, double& Inches) const
{
    Distance()->ParseFeetAndInches(S, Feet, Inches);
}

QString TQelUnitConversion::DoubleToFeetInchesStr(double Value) const
{
    return Distance()->DoubleToFeetInchesStr(Value);
}

TQelMassConversion* TQelUnitConversion::Mass() const
{
    return static_cast<TQelMassConversion*>(FConverters[ectMass].get());
}

void TQelUnitConversion::ParsePoundsAndOunces(const QString& S, double& Pounds, double& Ounces) const
{
    Mass()->ParsePoundsAndOunces(S, Pounds, Ounces);
}

void TQelUnitConversion::ParseStonesAndPounds(const QString& S, double& Stones, double& Pounds) const
{
    Mass()->ParseStonesAndPounds(S, Stones, Pounds);
}

void TQelUnitConversion::ParseStonesPoundsAndOunces(const QString& S, double& Stones, double& Pounds,
                                                    double& Ounces) const
{
    Mass()->ParseStonesPoundsAndOunces(S, Stones, Pounds, Ounces);
}

QString TQelUnitConversion::DoubleToPoundsOuncesStr(double Value) const
{
    return Mass()->DoubleToPoundsOuncesStr(Value);
}
QString TQelUnitConversion::DoubleToStonesPoundsStr(double Value) const
{
    return Mass()->DoubleToStonesPoundsStr(Value);
}
QString TQelUnitConversion::DoubleToStonesPoundsOuncesStr(double Value) const
{
    return Mass()->DoubleToStonesPoundsOuncesStr(Value);
}

TQelTimeConversion* TQelUnitConversion::Time() const
{
    return static_cast<TQelTimeConversion*>(FConverters[ectTime].get());
}

void TQelUnitConversion::ParseHoursAndMinutes(const QString& S, double& Hours, double& Minutes) const
{
    Time()->ParseHoursAndMinutes(S, Hours, Minutes);
}

void TQelUnitConversion::ParseHoursMinutesAndSeconds(const QString& S, double& Hours, double& Minutes,
                                                     double& Seconds) const
{
    Time()->ParseHoursMinutesAndSeconds(S, Hours, Minutes, Seconds);
}

void TQelUnitConversion::ParseDaysHoursMinutesAndSeconds(const QString& S, double& Days, double& Hours, double& Minutes,
                                                         double& Seconds) const
{
    Time()->ParseDaysHoursMinutesAndSeconds(S, Days, Hours, Minutes, Seconds);
}

void TQelUnitConversion::ParseMinutesAndSeconds(const QString& S, double& Minutes, double& Seconds) const
{
    Time()->ParseMinutesAndSeconds(S, Minutes, Seconds);
}

QString TQelUnitConversion::DoubleToHoursMinutesStr(double Value) const
{
    return Time()->DoubleToHoursMinutesStr(Value);
}
QString TQelUnitConversion::DoubleToHoursMinutesSecondsStr(double Value) const
{
    return Time()->DoubleToHoursMinutesSecondsStr(Value);
}
QString TQelUnitConversion::DoubleToDaysHoursMinutesSecondsStr(double Value) const
{
    return Time()->DoubleToDaysHoursMinutesSecondsStr(Value);
}
QString TQelUnitConversion::DoubleToMinutesSecondsStr(double Value) const
{
    return Time()->DoubleToMinutesSecondsStr(Value);
}

TQelAngleSizeConversion* TQelUnitConversion::AngleSize() const
{
    return static_cast<TQelAngleSizeConversion*>(FConverters[ectAngleSize].get());
}

void TQelUnitConversion::ParseDegreesAndMinutes(const QString& S, double& Degrees, double& Minutes) const
{
    AngleSize()->ParseDegreesAndMinutes(S, Degrees, Minutes);
}

void TQelUnitConversion::ParseDegreesMinutesAndSeconds(const QString& S, double& Degrees, double& Minutes,
                                                       double& Seconds) const
{
    AngleSize()->ParseDegreesMinutesAndSeconds(S, Degrees, Minutes, Seconds);
}

QString TQelUnitConversion::DoubleToDegreesMinutesStr(double Value) const
{
    return AngleSize()->DoubleToDegreesMinutesStr(Value);
}
QString TQelUnitConversion::DoubleToDegreesMinutesSecondsStr(double Value) const
{
    return AngleSize()->DoubleToDegreesMinutesSecondsStr(Value);
}

bool TQelUnitConversion::IsComposite(TQelMeasurement Measurement, int Index) const
{
    const TQelTableConversion* Converter = ConversionClass(Measurement);
    // Composite indices lie in [BaseUnitCount, FirstUserUnit), between the object's plain units
    // and its first user unit. An empty slot gives false.
    return Converter && Index >= Converter->BaseUnitCount() && Index < Converter->FirstUserUnit();
}

bool TQelUnitConversion::CompositeStrToValue(TQelMeasurement Measurement, int Index, const QString& S,
                                             double& Value) const
{
    if (!IsComposite(Measurement, Index)) return false;
    const TQelTableConversion* Converter = ConversionClass(Measurement);
    // The object takes its own composite ordinal, so index BaseUnitCount + 2 reaches composite 2.
    return Converter->CompositeStrToValue(Index - Converter->BaseUnitCount(), S, Value);
}

bool TQelUnitConversion::CompositeStrToValue(TQelMeasurement Measurement, int Index, const QString& S, double& Value,
                                             QString& Error) const
{
    // Error is cleared before the index test. An empty Error beside false is how a caller tells a
    // wrong index from a refused text.
    Error.clear();
    if (!IsComposite(Measurement, Index)) return false;
    const TQelTableConversion* Converter = ConversionClass(Measurement);
    return Converter->CompositeStrToValue(Index - Converter->BaseUnitCount(), S, Value, &Error);
}

// With no distance object the getter reports 0, the decimal setting, and the setter does nothing.
int TQelUnitConversion::InchFractions() const { return Distance() ? Distance()->InchFractions() : 0; }

void TQelUnitConversion::SetInchFractions(int Denominator)
{
    if (Distance()) Distance()->SetInchFractions(Denominator);
}

bool TQelUnitConversion::CompositeValueToStr(TQelMeasurement Measurement, int Index, double Value, QString& Text) const
{
    if (!IsComposite(Measurement, Index)) return false;
    const TQelTableConversion* Converter = ConversionClass(Measurement);
    // The index is reduced the same way as when reading. False from IsComposite leaves Text as it
    // was.
    return Converter->CompositeValueToStr(Index - Converter->BaseUnitCount(), Value, Text);
}
