/*
 * Builds format records from Qt locales, keeps one process-wide system record that tests can
 * replace, and implements the record holder and the first two formatter links. Each data formatter
 * owns one holder, registers for its notifications and passes them on through ObjectChanged, so a
 * change to the record reaches the formatter's own holders. Conversions read the record through
 * WithSettings, where a custom-formatting hook wins over the held record. Integer text is grouped
 * by GroupThousands and read back by removing separators, parsing as 64 bits and clamping.
 */
#include "Qel.Formatters.h"

#include "Qel.Formatters.Numeric.h"  // GroupThousands

#include <QLocale>

#include <climits>
#include <cstdlib>
#include <optional>

namespace {
// Qt gives separators as strings; only their first character is kept, and an empty one falls back
// to Default.
QChar FirstChar(const QString& Text, QChar Default) { return Text.isEmpty() ? Default : Text.at(0); }

// Date, time and list separators, currency decimals and the century window are fixed values; only
// formats, names, symbols and the two number separators come from the locale.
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
    // Qt numbers months from 1, so array slot i holds month i+1.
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
    // Empty until SetQelSystemFormatSettings assigns it; once engaged, later assignments overwrite
    // the same object.
    static std::optional<TFormatSettings> Override;
    return Override;
}
}  // namespace

const TFormatSettings& QelSystemFormatSettings()
{
    // An override wins on every call; the locale record below is built once, on the first call
    // without one, and never rebuilt.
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
    // An equal record changes nothing, not even UseRegional.
    if (FSettings == Value) return;
    FSettings = Value;
    FUseRegional = false;
    NotifyChange();
}

void TQelFormatSettings::SetUseRegional(bool Value)
{
    // Turning on always re-copies the system record and notifies; turning off keeps the current
    // record and notifies only on a real change.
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
    // An empty name returns to following the system; SetUseRegional sends the notification.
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
    // FBlankWhenZero is cleared without its own notification; the holder's Reset always notifies,
    // which covers it.
    FSettings->Reset();  // notifies through ObjectChanged
}

bool TQelBaseDataFormatter::UsingDefaults() const
{
    // The whole record is compared, so a locale whose record equals the system's still counts as
    // default.
    return !FBlankWhenZero && FSettings->FormatSettings() == QelSystemFormatSettings();
}

TFormatSettings TQelBaseDataFormatter::GetEffectiveSettings() const
{
    if (OnCustomFormatting) {
        // The hook fills a default record, so fields it leaves alone keep empty separators and
        // zero numbers.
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
    // Lakh grouping needs thousands grouping: clearing one clears Lakh, and setting Lakh sets
    // thousands below.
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

QString TQelIntegerFormatter::IntToStr(int Value) const
{
    // A blank result comes before any sign.
    if (BlankWhenZero() && Value == 0) return {};
    if (!FShowThousands) {
        QString T = QString::number(Value);
        if (FShowPlusSign && Value > 0) T.prepend(QLatin1Char('+'));
        return T;
    }
    // The magnitude through 64 bits: -2147483648 has no 32-bit opposite.
    const QString Digits = QString::number(std::abs(static_cast<qint64>(Value)));
    // With Lakh, -1234567 gives the digits "1234567", grouped as "12,34,567", then "-12,34,567".
    QString T = WithSettings([&](const TFormatSettings& S) { return GroupThousands(S, Digits, FLakhFormatting); });
    if (Value < 0)
        T.prepend(QLatin1Char('-'));
    else if (FShowPlusSign && Value > 0)
        T.prepend(QLatin1Char('+'));
    return T;
}

int TQelIntegerFormatter::StrToInt(const QString& ValueStr) const
{
    const QChar Sep = WithSettings([](const TFormatSettings& S) { return S.ThousandSeparator; });
    QString T;
    T.reserve(ValueStr.size());
    // Separators are removed anywhere, so "1,2,3" reads as 123.
    for (QChar C : ValueStr)
        if (C != Sep) T += C;
    T = T.trimmed();
    if (T.isEmpty()) return 0;
    bool Ok = false;
    const qint64 V = T.toLongLong(&Ok, 10);
    if (!Ok) {
        // Beyond 64 bits, a run of digits still clamps by its sign; anything else is not a number.
        const bool Signed = T.front() == QLatin1Char('+') || T.front() == QLatin1Char('-');
        if (T.size() == qsizetype(Signed)) return 0;
        for (qsizetype i = Signed; i < T.size(); ++i)
            if (!T.at(i).isDigit() || T.at(i).unicode() > '9') return 0;
        // For example "99999999999999999999" gives INT_MAX, its negative gives INT_MIN, and a lone
        // "+" gave 0 above.
        return T.front() == QLatin1Char('-') ? INT_MIN : INT_MAX;
    }
    if (V > INT_MAX) return INT_MAX;
    if (V < INT_MIN) return INT_MIN;
    return int(V);
}
