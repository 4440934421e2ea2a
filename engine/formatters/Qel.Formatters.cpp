#include "Qel.Formatters.h"

#include <QLocale>

#include <optional>

namespace {
QChar FirstChar(const QString& Text, QChar Default) { return Text.isEmpty() ? Default : Text.at(0); }

TFormatSettings FromLocale(const QLocale& L)
{
    TFormatSettings S;
    S.CurrencyString = L.currencySymbol();
    S.CurrencyDecimals = 2;
    S.DateSeparator = QLatin1Char('/');
    S.TimeSeparator = QLatin1Char(':');
    S.ListSeparator = QLatin1Char(',');
    S.ShortDateFormat = L.dateFormat(QLocale::ShortFormat);
    S.LongDateFormat = L.dateFormat(QLocale::LongFormat);
    S.TimeAMString = L.amText();
    S.TimePMString = L.pmText();
    S.ShortTimeFormat = L.timeFormat(QLocale::ShortFormat);
    S.LongTimeFormat = L.timeFormat(QLocale::LongFormat);
    S.DecimalSeparator = FirstChar(L.decimalPoint(), QLatin1Char('.'));
    S.ThousandSeparator = FirstChar(L.groupSeparator(), QLatin1Char(','));
    S.TwoDigitYearCenturyWindow = 50;
    for (int i = 0; i < 12; ++i) {
        S.ShortMonthNames[i] = L.monthName(i + 1, QLocale::ShortFormat);
        S.LongMonthNames[i] = L.monthName(i + 1, QLocale::LongFormat);
    }
    for (int i = 0; i < 7; ++i) {
        // Sunday first, as the record has always had it.
        const int day = i == 0 ? 7 : i;
        S.ShortDayNames[i] = L.dayName(day, QLocale::ShortFormat);
        S.LongDayNames[i] = L.dayName(day, QLocale::LongFormat);
    }
    return S;
}

std::optional<TFormatSettings>& SystemOverride()
{
    static std::optional<TFormatSettings> Override;
    return Override;
}
}  // namespace

const TFormatSettings& QelSystemFormatSettings()
{
    if (SystemOverride()) return *SystemOverride();
    static const TFormatSettings System = FromLocale(QLocale::system());
    return System;
}

void SetQelSystemFormatSettings(const TFormatSettings& Settings) { SystemOverride() = Settings; }

TFormatSettings QelLocaleFormatSettings(const QString& LocaleName) { return FromLocale(QLocale(LocaleName)); }

// --- TQelFormatSettings -------------------------------------------------------------------------

TQelFormatSettings::TQelFormatSettings() : FSettings(QelSystemFormatSettings()) {}

void TQelFormatSettings::Reset()
{
    FSettings = QelSystemFormatSettings();
    FUseRegional = true;
    FLocaleName.clear();
    NotifyChange();
}

void TQelFormatSettings::SetFormatSettings(const TFormatSettings& Value)
{
    if (FSettings == Value) return;
    FSettings = Value;
    FUseRegional = false;
    NotifyChange();
}

void TQelFormatSettings::SetUseRegional(bool Value)
{
    if (Value) {
        FUseRegional = true;
        FSettings = QelSystemFormatSettings();
        NotifyChange();
    } else if (FUseRegional) {
        FUseRegional = false;
        NotifyChange();
    }
}

void TQelFormatSettings::SetLocaleName(const QString& Value)
{
    if (Value == FLocaleName) return;
    FLocaleName = Value;
    if (Value.isEmpty()) {
        SetUseRegional(true);
        return;
    }
    FSettings = QelLocaleFormatSettings(Value);
    FUseRegional = false;
    NotifyChange();
}

// --- TQelBaseDataFormatter ----------------------------------------------------------------------

TQelBaseDataFormatter::TQelBaseDataFormatter() : FSettings(std::make_unique<TQelFormatSettings>())
{
    FSettings->RegisterForNotification(this);
}

TQelBaseDataFormatter::~TQelBaseDataFormatter() { FSettings->UnregisterForNotification(this); }

void TQelBaseDataFormatter::ObjectChanged(TQelBaseClass* Sender)
{
    // The held record changed, and with it every text this formatter writes.
    if (Sender == FSettings.get()) NotifyChange();
}

void TQelBaseDataFormatter::Reset()
{
    FBlankWhenZero = false;
    FSettings->Reset();  // notifies through ObjectChanged
}

bool TQelBaseDataFormatter::UsingDefaults() const
{
    return !FBlankWhenZero && FSettings->FormatSettings() == QelSystemFormatSettings();
}

TFormatSettings TQelBaseDataFormatter::GetEffectiveSettings() const
{
    if (OnCustomFormatting) {
        TFormatSettings Custom;
        OnCustomFormatting(const_cast<TQelBaseDataFormatter*>(this), Custom);
        return Custom;
    }
    return FSettings->FormatSettings();
}

// --- TQelIntegerFormatter -----------------------------------------------------------------------

void TQelIntegerFormatter::Reset()
{
    FShowPlusSign = false;
    FLakhFormatting = false;
    FShowThousands = false;
    TQelBaseDataFormatter::Reset();
}

bool TQelIntegerFormatter::UsingDefaults() const
{
    return !FShowPlusSign && !FLakhFormatting && !FShowThousands && TQelBaseDataFormatter::UsingDefaults();
}

void TQelIntegerFormatter::SetShowThousands(bool Value)
{
    if (FShowThousands == Value) return;
    FShowThousands = Value;
    if (!Value) FLakhFormatting = false;
    NotifyChange();
}

void TQelIntegerFormatter::SetLakhFormatting(bool Value)
{
    if (FLakhFormatting == Value) return;
    FLakhFormatting = Value;
    if (Value) FShowThousands = true;
    NotifyChange();
}
