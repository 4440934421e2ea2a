#pragma once
// The formatter component: one place where a program sets its number format. It gathers the
// library's formatters into option groups ("sections") that share one locale record, so every
// control, calculator and conversion object attached to it formats alike.
//
// Also here: the option holders of the null, currency, percent and date texts. They hold options
// only; their own text conversions are not part of the library.

#include "Qel.Formatters.Numeric.h"

#include <array>
#include <memory>

// --- Option holders -----------------------------------------------------------------------------

// What a field shows when it holds no value.
class TQelNullFormatter : public TQelBaseClass {
public:
    TQelNullFormatter();
    void Reset() override;

    // The empty text while BlankWhenNull is set.
    QString GetNullStr() const;
    const QString& NullStr() const { return FNullStr; }
    void SetNullStr(const QString& Value);
    bool BlankWhenNull() const { return FBlankWhenNull; }
    void SetBlankWhenNull(bool Value);

    // The default null text: the global "<empty>" in the library default language.
    static QString DefaultNullStr();

private:
    QString FNullStr;
    bool FBlankWhenNull = false;
};

class TQelCurrencyFormatter : public TQelIntegerFormatter {
public:
    void Reset() override;
    bool UsingDefaults() const override;

    bool ShowCurrencySymbol() const { return FShowCurrencySymbol; }
    void SetShowCurrencySymbol(bool Value) { SetOption(FShowCurrencySymbol, Value); }

private:
    bool FShowCurrencySymbol = true;
};

class TQelPercentFormatter : public TQelIntegerFormatter {
public:
    static constexpr int DefaultDecimalPlaces = 2;

    void Reset() override;
    bool UsingDefaults() const override;

    bool ShowPercentSymbol() const { return FShowPercentSymbol; }
    void SetShowPercentSymbol(bool Value) { SetOption(FShowPercentSymbol, Value); }
    int DecimalPlaces() const { return FDecimalPlaces; }
    void SetDecimalPlaces(int Value) { SetOption(FDecimalPlaces, std::uint8_t(std::clamp(Value, 0, 255))); }

private:
    bool FShowPercentSymbol = true;
    std::uint8_t FDecimalPlaces = DefaultDecimalPlaces;
};

// Date options. Dates are not formatted anywhere in the library; the holder keeps the options a
// host may persist, and follows the component's locale record like the number formatters.
class TQelDateFormatter : public TQelBaseDataFormatter {
public:
    void Reset() override;
    bool UsingDefaults() const override;

    // Empty: the locale record's short date format.
    const QString& DisplayFormat() const { return FDisplayFormat; }
    void SetDisplayFormat(const QString& Value) { SetOption(FDisplayFormat, Value); }

private:
    QString FDisplayFormat;
};

// --- Sections -----------------------------------------------------------------------------------
// Each section forwards its properties to what it owns; a setter that changes a value raises the
// section's OnChange (while the section is Active).

// The shared locale record. Single fields can be set only while UseRegional is false.
class TQelFormatSettingsSection : public TQelBaseSection {
public:
    TQelFormatSettingsSection();
    void Reset() override;

    const TFormatSettings& Settings() const { return FSettings.FormatSettings(); }
    // A whole record that differs stops the section following the system.
    void SetSettings(const TFormatSettings& Value);

    bool UseRegional() const { return FSettings.UseRegional(); }
    void SetUseRegional(bool Value);
    const QString& LocaleName() const { return FSettings.LocaleName(); }
    void SetLocaleName(const QString& Value);

    // Values above 3 read as 4, the unknown currency format.
    std::uint8_t CurrencyFormat() const { return std::min<std::uint8_t>(Settings().CurrencyFormat, 4); }
    // Values above 15 read as 16, the unknown negative currency format.
    std::uint8_t NegCurrencyFormat() const { return std::min<std::uint8_t>(Settings().NegCurrFormat, 16); }
    const QString& CurrencyString() const { return Settings().CurrencyString; }
    std::uint8_t CurrencyDecimals() const { return Settings().CurrencyDecimals; }
    const QString& TimeAMString() const { return Settings().TimeAMString; }
    const QString& TimePMString() const { return Settings().TimePMString; }
    const QString& ShortDateFormat() const { return Settings().ShortDateFormat; }
    const QString& LongDateFormat() const { return Settings().LongDateFormat; }
    const QString& ShortTimeFormat() const { return Settings().ShortTimeFormat; }
    const QString& LongTimeFormat() const { return Settings().LongTimeFormat; }
    QChar ThousandSeparator() const { return Settings().ThousandSeparator; }
    QChar DecimalSeparator() const { return Settings().DecimalSeparator; }
    QChar DateSeparator() const { return Settings().DateSeparator; }
    QChar TimeSeparator() const { return Settings().TimeSeparator; }
    QChar ListSeparator() const { return Settings().ListSeparator; }
    std::uint16_t TwoDigitYearCenturyWindow() const { return Settings().TwoDigitYearCenturyWindow; }

    void SetCurrencyString(const QString& V)
    {
        Apply([&] { FSettings.SetCurrencyString(V); });
    }
    void SetCurrencyFormat(std::uint8_t V)
    {
        Apply([&] { FSettings.SetCurrencyFormat(V); });
    }
    void SetNegCurrencyFormat(std::uint8_t V)
    {
        Apply([&] { FSettings.SetNegCurrFormat(V); });
    }
    void SetCurrencyDecimals(std::uint8_t V)
    {
        Apply([&] { FSettings.SetCurrencyDecimals(V); });
    }
    void SetTimeAMString(const QString& V)
    {
        Apply([&] { FSettings.SetTimeAMString(V); });
    }
    void SetTimePMString(const QString& V)
    {
        Apply([&] { FSettings.SetTimePMString(V); });
    }
    void SetShortDateFormat(const QString& V)
    {
        Apply([&] { FSettings.SetShortDateFormat(V); });
    }
    void SetLongDateFormat(const QString& V)
    {
        Apply([&] { FSettings.SetLongDateFormat(V); });
    }
    void SetShortTimeFormat(const QString& V)
    {
        Apply([&] { FSettings.SetShortTimeFormat(V); });
    }
    void SetLongTimeFormat(const QString& V)
    {
        Apply([&] { FSettings.SetLongTimeFormat(V); });
    }
    void SetThousandSeparator(QChar V)
    {
        Apply([&] { FSettings.SetThousandSeparator(V); });
    }
    void SetDecimalSeparator(QChar V)
    {
        Apply([&] { FSettings.SetDecimalSeparator(V); });
    }
    void SetDateSeparator(QChar V)
    {
        Apply([&] { FSettings.SetDateSeparator(V); });
    }
    void SetTimeSeparator(QChar V)
    {
        Apply([&] { FSettings.SetTimeSeparator(V); });
    }
    void SetListSeparator(QChar V)
    {
        Apply([&] { FSettings.SetListSeparator(V); });
    }
    void SetTwoDigitYearCenturyWindow(std::uint16_t V)
    {
        Apply([&] { FSettings.SetTwoDigitYearCenturyWindow(V); });
    }

    // The record fields are stored with the component only while the section does not follow
    // the system.
    bool SettingsStored() const { return !UseRegional(); }

private:
    // Runs a change and raises OnChange when the record or its flags moved.
    template <typename F>
    void Apply(F&& Change)
    {
        const TFormatSettings Before = FSettings.FormatSettings();
        const bool Regional = FSettings.UseRegional();
        const QString Locale = FSettings.LocaleName();
        Change();
        if (Before != FSettings.FormatSettings() || Regional != FSettings.UseRegional() ||
            Locale != FSettings.LocaleName())
            Changed();
    }

    TQelFormatSettings FSettings;
};

class TQelNullSection : public TQelBaseSection {
public:
    TQelNullSection();
    void Reset() override;

    TQelNullFormatter* Formatter() const { return FFormatter.get(); }

    const QString& NullStr() const { return FFormatter->NullStr(); }
    void SetNullStr(const QString& Value);
    bool BlankWhenNull() const { return FFormatter->BlankWhenNull(); }
    void SetBlankWhenNull(bool Value);
    // NullStr is stored only when it differs from its default text.
    bool NullStrStored() const { return NullStr() != TQelNullFormatter::DefaultNullStr(); }

private:
    std::unique_ptr<TQelNullFormatter> FFormatter;
};

class TQelIntegerSection : public TQelBaseSection {
public:
    TQelIntegerSection();
    ~TQelIntegerSection() override;
    void Reset() override;

    TQelIntegerFormatter* Formatter() const { return FFormatter.get(); }

    bool BlankWhenZero() const { return FFormatter->BlankWhenZero(); }
    void SetBlankWhenZero(bool Value)
    {
        Apply([&] { FFormatter->SetBlankWhenZero(Value); });
    }
    bool ShowPlusSign() const { return FFormatter->ShowPlusSign(); }
    void SetShowPlusSign(bool Value)
    {
        Apply([&] { FFormatter->SetShowPlusSign(Value); });
    }
    bool ShowThousands() const { return FFormatter->ShowThousands(); }
    void SetShowThousands(bool Value)
    {
        Apply([&] { FFormatter->SetShowThousands(Value); });
    }
    bool LakhFormatting() const { return FFormatter->LakhFormatting(); }
    void SetLakhFormatting(bool Value)
    {
        Apply([&] { FFormatter->SetLakhFormatting(Value); });
    }

    const TQelFormatSettingsEvent& OnCustomFormatting() const { return FFormatter->OnCustomFormatting; }
    void SetOnCustomFormatting(TQelFormatSettingsEvent Value) { FFormatter->OnCustomFormatting = std::move(Value); }

protected:
    explicit TQelIntegerSection(std::unique_ptr<TQelIntegerFormatter> Formatter);

    // Runs a setter of the owned formatter; raises OnChange when it reported a change.
    template <typename F>
    void Apply(F&& Change)
    {
        FChanged = false;
        Change();
        if (FChanged) Changed();
    }

private:
    // Listens to the owned formatter's change notification.
    class TListener : public TQelBaseClass {
    public:
        explicit TListener(bool& Flag) : FFlag(Flag) {}
        void ObjectChanged(TQelBaseClass*) override { FFlag = true; }

    private:
        bool& FFlag;
    };

    std::unique_ptr<TQelIntegerFormatter> FFormatter;
    bool FChanged = false;
    TListener FListener{FChanged};
};

class TQelFloatSection : public TQelIntegerSection {
public:
    TQelFloatSection();

    TQelFloatFormatter* Formatter() const { return static_cast<TQelFloatFormatter*>(TQelIntegerSection::Formatter()); }

    int DecimalPlaces() const { return Formatter()->DecimalPlaces(); }
    void SetDecimalPlaces(int Value)
    {
        Apply([&] { Formatter()->SetDecimalPlaces(Value); });
    }
    bool TrimTrailingZeroes() const { return Formatter()->TrimTrailingZeroes(); }
    void SetTrimTrailingZeroes(bool Value)
    {
        Apply([&] { Formatter()->SetTrimTrailingZeroes(Value); });
    }
    bool LeadingZeroes() const { return Formatter()->LeadingZeroes(); }
    void SetLeadingZeroes(bool Value)
    {
        Apply([&] { Formatter()->SetLeadingZeroes(Value); });
    }
    bool BracketsForNegative() const { return Formatter()->BracketsForNegative(); }
    void SetBracketsForNegative(bool Value)
    {
        Apply([&] { Formatter()->SetBracketsForNegative(Value); });
    }
    bool SciRange() const { return Formatter()->SciRange(); }
    void SetSciRange(bool Value)
    {
        Apply([&] { Formatter()->SetSciRange(Value); });
    }
    double SciMax() const { return Formatter()->SciMax(); }
    void SetSciMax(double Value)
    {
        Apply([&] { Formatter()->SetSciMax(Value); });
    }
    double SciMin() const { return Formatter()->SciMin(); }
    void SetSciMin(double Value)
    {
        Apply([&] { Formatter()->SetSciMin(Value); });
    }

    // The range limits are stored only when they differ from their defaults (relative 1e-13).
    bool SciMaxStored() const;
    bool SciMinStored() const;
};

class TQelCurrencySection : public TQelIntegerSection {
public:
    TQelCurrencySection();

    TQelCurrencyFormatter* Formatter() const
    {
        return static_cast<TQelCurrencyFormatter*>(TQelIntegerSection::Formatter());
    }

    bool ShowCurrencySymbol() const { return Formatter()->ShowCurrencySymbol(); }
    void SetShowCurrencySymbol(bool Value)
    {
        Apply([&] { Formatter()->SetShowCurrencySymbol(Value); });
    }
};

class TQelPercentSection : public TQelIntegerSection {
public:
    TQelPercentSection();

    TQelPercentFormatter* Formatter() const
    {
        return static_cast<TQelPercentFormatter*>(TQelIntegerSection::Formatter());
    }

    bool ShowPercentSymbol() const { return Formatter()->ShowPercentSymbol(); }
    void SetShowPercentSymbol(bool Value)
    {
        Apply([&] { Formatter()->SetShowPercentSymbol(Value); });
    }
    int DecimalPlaces() const { return Formatter()->DecimalPlaces(); }
    void SetDecimalPlaces(int Value)
    {
        Apply([&] { Formatter()->SetDecimalPlaces(Value); });
    }
};

class TQelDateSection : public TQelBaseSection {
public:
    TQelDateSection();
    void Reset() override;

    TQelDateFormatter* Formatter() const { return FFormatter.get(); }

    const QString& DisplayFormat() const { return FFormatter->DisplayFormat(); }
    void SetDisplayFormat(const QString& Value);

private:
    std::unique_ptr<TQelDateFormatter> FFormatter;
};

// --- The component ------------------------------------------------------------------------------

class TQelFormatter : public TQelBaseComponent {
public:
    using TNotifyEvent = std::function<void(TQelFormatter* Sender)>;

    explicit TQelFormatter(TQelBaseComponent* Owner = nullptr);
    ~TQelFormatter() override;

    TQelFormatSettingsSection& FormatSettings() { return *FFormatSettings; }
    TQelNullSection& NullSettings() { return *FNullSettings; }
    TQelIntegerSection& IntegerSettings() { return *FIntegerSettings; }
    TQelFloatSection& FloatSettings() { return *FFloatSettings; }
    TQelCurrencySection& CurrencySettings() { return *FCurrencySettings; }
    TQelPercentSection& PercentSettings() { return *FPercentSettings; }
    TQelDateSection& DateSettings() { return *FDateSettings; }

    QString IntToStr(int Value) const { return FIntegerSettings->Formatter()->IntToStr(Value); }
    int StrToInt(const QString& ValueStr) const { return FIntegerSettings->Formatter()->StrToInt(ValueStr); }
    QString DoubleToStr(double Value) const { return GetFloatFormatter()->DoubleToStr(Value); }
    QString DoubleToStr(double Value, int vDecimalPlaces) const
    {
        return GetFloatFormatter()->DoubleToStr(Value, vDecimalPlaces);
    }
    QString ExtendedToStr(Extended Value) const { return GetFloatFormatter()->ExtendedToStr(Value); }
    QString ExtendedToStr(Extended Value, int vDecimalPlaces) const
    {
        return GetFloatFormatter()->ExtendedToStr(Value, vDecimalPlaces);
    }
    QString ExtendedToSciStr(Extended Value) const { return GetFloatFormatter()->ExtendedToSciStr(Value); }
    QString ExtendedToSciStr(Extended Value, int vDecimalPlaces) const
    {
        return GetFloatFormatter()->ExtendedToSciStr(Value, vDecimalPlaces);
    }
    Extended StrToExtended(const QString& ValueStr) const { return GetFloatFormatter()->StrToExtended(ValueStr); }

    // A copy of the shared locale record.
    void GetFormatSettingsRecord(TFormatSettings& Settings) const { Settings = FFormatSettings->Settings(); }

    // The sections' formatter objects themselves (holders keep them, they are not copies).
    TQelNullFormatter* GetNullFormatter() const { return FNullSettings->Formatter(); }
    TQelIntegerFormatter* GetIntegerFormatter() const { return FIntegerSettings->Formatter(); }
    TQelFloatFormatter* GetFloatFormatter() const { return FFloatSettings->Formatter(); }
    TQelCurrencyFormatter* GetCurrencyFormatter() const { return FCurrencySettings->Formatter(); }
    TQelPercentFormatter* GetPercentFormatter() const { return FPercentSettings->Formatter(); }
    TQelDateFormatter* GetDateFormatter() const { return FDateSettings->Formatter(); }

    // While set, section changes are not passed on (no notifications, no events).
    bool InUpdate() const { return FInUpdate; }
    void SetInUpdate(bool Value) { FInUpdate = Value; }
    // Loading from a stored form: section changes are not passed on until Loaded, which then
    // notifies the registered components once.
    bool Loading() const { return FLoading; }
    void BeginLoading() { FLoading = true; }
    void Loaded();

    TNotifyEvent OnFormatSettingsChange;
    TNotifyEvent OnNullSettingsChange;
    TNotifyEvent OnIntegerSettingsChange;
    TNotifyEvent OnFloatSettingsChange;
    TNotifyEvent OnCurrencySettingsChange;
    TNotifyEvent OnPercentSettingsChange;
    TNotifyEvent OnDateSettingsChange;
    TNotifyEvent OnChange;

private:
    void FormatSettingsChanged();
    void SectionChanged(const TNotifyEvent& Event);
    // The data formatters that format with the component's record.
    std::array<TQelBaseDataFormatter*, 5> DataFormatters() const;

    bool FInUpdate = false;
    bool FLoading = false;
    std::unique_ptr<TQelFormatSettingsSection> FFormatSettings;
    std::unique_ptr<TQelNullSection> FNullSettings;
    std::unique_ptr<TQelIntegerSection> FIntegerSettings;
    std::unique_ptr<TQelFloatSection> FFloatSettings;
    std::unique_ptr<TQelCurrencySection> FCurrencySettings;
    std::unique_ptr<TQelPercentSection> FPercentSettings;
    std::unique_ptr<TQelDateSection> FDateSettings;
};
