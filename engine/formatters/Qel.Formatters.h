#pragma once
// The locale record every formatter works with, the object that holds one, and the first two
// links of the formatter chain (data formatter, integer formatter).

#include "Qel.Classes.h"

#include <QChar>
#include <QString>

#include <array>
#include <memory>

// A full copy of a locale's format record. The number routines read only the two separators; the
// other fields are carried for the date, currency and percent formatters.
struct TFormatSettings {
    QString CurrencyString;
    std::uint8_t CurrencyFormat = 0;
    std::uint8_t CurrencyDecimals = 0;
    QChar DateSeparator;
    QChar TimeSeparator;
    QChar ListSeparator;
    QString ShortDateFormat;
    QString LongDateFormat;
    QString TimeAMString;
    QString TimePMString;
    QString ShortTimeFormat;
    QString LongTimeFormat;
    QChar ThousandSeparator;
    QChar DecimalSeparator;
    std::uint16_t TwoDigitYearCenturyWindow = 0;
    std::uint8_t NegCurrFormat = 0;
    std::array<QString, 12> ShortMonthNames;
    std::array<QString, 12> LongMonthNames;
    std::array<QString, 7> ShortDayNames;
    std::array<QString, 7> LongDayNames;

    bool operator==(const TFormatSettings&) const = default;
};

// The system's format record: read from the desktop's locale once, on first use. Tests replace it
// so that results never depend on the machine's locale.
const TFormatSettings& QelSystemFormatSettings();
void SetQelSystemFormatSettings(const TFormatSettings& Settings);
// The record of a named locale ("de_DE", "en_US"); an unknown name gives the "C" locale's record.
TFormatSettings QelLocaleFormatSettings(const QString& LocaleName);

// Holds one locale record. By default it follows the system's settings (UseRegional); assigning a
// whole record or a locale name stops that. Single fields can be set only while it does not follow.
class TQelFormatSettings : public TQelBaseClass {
public:
    TQelFormatSettings();
    void Reset() override;

    const TFormatSettings& FormatSettings() const { return FSettings; }
    void SetFormatSettings(const TFormatSettings& Value);

    bool UseRegional() const { return FUseRegional; }
    void SetUseRegional(bool Value);
    const QString& LocaleName() const { return FLocaleName; }
    void SetLocaleName(const QString& Value);

    void SetCurrencyString(const QString& Value) { SetField(&TFormatSettings::CurrencyString, Value); }
    void SetCurrencyFormat(std::uint8_t Value) { SetField(&TFormatSettings::CurrencyFormat, Value); }
    void SetCurrencyDecimals(std::uint8_t Value) { SetField(&TFormatSettings::CurrencyDecimals, Value); }
    void SetDateSeparator(QChar Value) { SetField(&TFormatSettings::DateSeparator, Value); }
    void SetTimeSeparator(QChar Value) { SetField(&TFormatSettings::TimeSeparator, Value); }
    void SetListSeparator(QChar Value) { SetField(&TFormatSettings::ListSeparator, Value); }
    void SetShortDateFormat(const QString& Value) { SetField(&TFormatSettings::ShortDateFormat, Value); }
    void SetLongDateFormat(const QString& Value) { SetField(&TFormatSettings::LongDateFormat, Value); }
    void SetTimeAMString(const QString& Value) { SetField(&TFormatSettings::TimeAMString, Value); }
    void SetTimePMString(const QString& Value) { SetField(&TFormatSettings::TimePMString, Value); }
    void SetShortTimeFormat(const QString& Value) { SetField(&TFormatSettings::ShortTimeFormat, Value); }
    void SetLongTimeFormat(const QString& Value) { SetField(&TFormatSettings::LongTimeFormat, Value); }
    void SetThousandSeparator(QChar Value) { SetField(&TFormatSettings::ThousandSeparator, Value); }
    void SetDecimalSeparator(QChar Value) { SetField(&TFormatSettings::DecimalSeparator, Value); }
    void SetTwoDigitYearCenturyWindow(std::uint16_t Value)
    {
        SetField(&TFormatSettings::TwoDigitYearCenturyWindow, Value);
    }
    void SetNegCurrFormat(std::uint8_t Value) { SetField(&TFormatSettings::NegCurrFormat, Value); }

private:
    template <typename T>
    void SetField(T TFormatSettings::*Field, const T& Value)
    {
        if (FUseRegional || FSettings.*Field == Value) return;
        FSettings.*Field = Value;
        NotifyChange();
    }

    TFormatSettings FSettings;
    bool FUseRegional = true;
    QString FLocaleName;
};

using TQelFormatSettingsEvent = std::function<void(TQelBaseClass* Sender, TFormatSettings& CustomSettings)>;

// A custom-formatting hook that supplies a copy of a record held elsewhere (the formatter
// component wires one into each of its formatters). A formatter whose hook is one of these reads
// that record in place: the same record, without copying all its texts on every conversion.
class TQelSharedRecordHook {
public:
    explicit TQelSharedRecordHook(const TFormatSettings* Record) : FRecord(Record) {}
    void operator()(TQelBaseClass*, TFormatSettings& CustomSettings) const { CustomSettings = *FRecord; }
    const TFormatSettings& Record() const { return *FRecord; }

private:
    const TFormatSettings* FRecord;
};

// First link of the formatter chain: the locale record and the blank-for-zero option. Registered
// holders are told (NotifyChange) of every option change, and of changes of the held record.
class TQelBaseDataFormatter : public TQelBaseClass {
public:
    TQelBaseDataFormatter();
    ~TQelBaseDataFormatter() override;

    void ObjectChanged(TQelBaseClass* Sender) override;
    void Reset() override;
    virtual bool UsingDefaults() const;

    // The record every conversion uses: the custom-formatting hook's when one is set, else a copy
    // of the held one.
    TFormatSettings GetEffectiveSettings() const;
    // Calls Fn with the effective record and returns what it returns. The held record and a shared
    // record hook's record are read in place; only another hook's record is copied.
    template <typename F>
    auto WithSettings(F&& Fn) const
    {
        if (!OnCustomFormatting) return Fn(FSettings->FormatSettings());
        if (const auto* Shared = OnCustomFormatting.target<TQelSharedRecordHook>()) return Fn(Shared->Record());
        const TFormatSettings Custom = GetEffectiveSettings();
        return Fn(Custom);
    }

    TQelFormatSettings* Settings() const { return FSettings.get(); }

    bool BlankWhenZero() const { return FBlankWhenZero; }
    void SetBlankWhenZero(bool Value) { SetOption(FBlankWhenZero, Value); }

    TQelFormatSettingsEvent OnCustomFormatting;

protected:
    template <typename T>
    void SetOption(T& Field, const T& Value)
    {
        if (Field == Value) return;
        Field = Value;
        NotifyChange();
    }

private:
    std::unique_ptr<TQelFormatSettings> FSettings;
    bool FBlankWhenZero = false;
};

class TQelIntegerFormatter : public TQelBaseDataFormatter {
public:
    void Reset() override;
    bool UsingDefaults() const override;

    bool ShowPlusSign() const { return FShowPlusSign; }
    void SetShowPlusSign(bool Value) { SetOption(FShowPlusSign, Value); }
    bool ShowThousands() const { return FShowThousands; }
    void SetShowThousands(bool Value);
    bool LakhFormatting() const { return FLakhFormatting; }
    void SetLakhFormatting(bool Value);

    // Whole numbers as text with this formatter's options and separators, and back. StrToInt
    // clamps to the 32-bit range and reads text that is not a whole number as 0.
    QString IntToStr(int Value) const;
    int StrToInt(const QString& ValueStr) const;

private:
    bool FShowPlusSign = false;
    bool FLakhFormatting = false;
    bool FShowThousands = false;
};
