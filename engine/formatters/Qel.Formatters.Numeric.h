#pragma once
// The float formatter and the number-text routines underneath it. The routines take the locale
// record explicitly; callers without a formatter pass QelSystemFormatSettings().
//
// Double routines round to at most 15 significant digits and treat magnitudes below 5e-250 as
// zero; the extended overloads use 18 digits and 5e-3240. Halves round away from zero.

#include "Qel.Formatters.h"

#include <QStringList>

#include <span>

// --- Number to text -----------------------------------------------------------------------------

QString FormatFixed(const TFormatSettings& S, int D, bool BlankWhenZero, bool Brackets, bool Plus, bool Trim,
                    double Value);
QString FormatFixed(const TFormatSettings& S, int D, bool BlankWhenZero, bool Brackets, bool Plus, bool Trim,
                    Extended Value);

QString FormatFixedGrouped(const TFormatSettings& S, int D, bool BlankWhenZero, bool Lakh, bool Brackets, bool Plus,
                           bool Trim, double Value);
QString FormatFixedGrouped(const TFormatSettings& S, int D, bool BlankWhenZero, bool Lakh, bool Brackets, bool Plus,
                           bool Trim, Extended Value);

QString FormatScientific(const TFormatSettings& S, int D, bool BlankWhenZero, bool Plus, bool Trim, double Value);
QString FormatScientific(const TFormatSettings& S, int D, bool BlankWhenZero, bool Plus, bool Trim, Extended Value);

// Groups a run of digits with the record's thousands separator: threes from the right, or with
// Lakh the last three and then twos (12,34,567).
QString GroupThousands(const TFormatSettings& S, const QString& Digits, bool Lakh);

// Puts "0" in front until at least N digits stand before the decimal separator.
QString PadIntegerDigits(const TFormatSettings& S, const QString& Text, int N);

// --- Text to number (lenient: "%", thousands separators, brackets and trailing minus) -----------

bool TryTextToNumber(const QString& Text, const TFormatSettings& S, double& Value);
bool TryTextToNumber(const QString& Text, const TFormatSettings& S, Extended& Value);
bool TryTextToNumber(QStringView Text, const TFormatSettings& S, Extended& Value);
double TextToNumber(const QString& Text, const TFormatSettings& S);
Extended TextToNumberExt(const QString& Text, const TFormatSettings& S);

// Unicode's vulgar fraction characters written out as fractions of whole numbers: "½" as "1/2",
// "6¼" as "6 1/4" (a blank keeps the whole number apart), and the fraction slash as "/". The
// typed-value readers take the written-out form.
QString ExpandVulgarFractions(QStringView Text);

// --- Composite split ----------------------------------------------------------------------------

// Splits Value (in the largest unit) into a whole count of it and the lower parts, Factors[k]
// being how many part k+1 units make one part k unit. Rounding of the last part carries upwards.
// Raises EMathError for a factor below 5e-250.
QStringList SplitParts(const TFormatSettings& S, int D, bool Trim, bool Leading, double Value,
                       std::span<const double> Factors);
// The same for a caller without a formatter: system record, 4 decimals, no trimming, no padding.
QStringList SplitParts(double Value, std::span<const double> Factors);

// --- The formatter ------------------------------------------------------------------------------

class TQelFloatFormatter : public TQelIntegerFormatter {
public:
    static constexpr int DefaultDecimalPlaces = 4;
    static constexpr double DefaultSciMin = 1e-7;
    static constexpr double DefaultSciMax = 1e9;

    void Reset() override;
    bool UsingDefaults() const override;

    int DecimalPlaces() const { return FDecimalPlaces; }
    void SetDecimalPlaces(int Value) { SetOption(FDecimalPlaces, std::uint8_t(std::clamp(Value, 0, 255))); }
    bool TrimTrailingZeroes() const { return FTrimTrailingZeroes; }
    void SetTrimTrailingZeroes(bool Value) { SetOption(FTrimTrailingZeroes, Value); }
    bool LeadingZeroes() const { return FLeadingZeroes; }
    void SetLeadingZeroes(bool Value) { SetOption(FLeadingZeroes, Value); }
    bool SciRange() const { return FSciRange; }
    void SetSciRange(bool Value) { SetOption(FSciRange, Value); }
    double SciMin() const { return FSciMin; }
    void SetSciMin(double Value);
    double SciMax() const { return FSciMax; }
    void SetSciMax(double Value);
    bool BracketsForNegative() const { return FBracketsForNegative; }
    void SetBracketsForNegative(bool Value) { SetOption(FBracketsForNegative, Value); }

    QString DoubleToStr(double Value) const { return DoubleToStr(Value, FDecimalPlaces); }
    QString DoubleToStr(double Value, int vDecimalPlaces) const;
    QString ExtendedToStr(Extended Value) const { return ExtendedToStr(Value, FDecimalPlaces); }
    QString ExtendedToStr(Extended Value, int vDecimalPlaces) const;
    QString ExtendedToSciStr(Extended Value) const { return ExtendedToSciStr(Value, FDecimalPlaces); }
    QString ExtendedToSciStr(Extended Value, int vDecimalPlaces) const;

    double StrToDouble(const QString& ValueStr) const;
    Extended StrToExtended(const QString& ValueStr) const;

    void DoubleToStrings(double Value, double Factor, QString& Str1, QString& Str2) const;
    void DoubleToStrings(double Value, double Factor1, double Factor2, QString& Str1, QString& Str2,
                         QString& Str3) const;
    void DoubleToStrings(double Value, double Factor1, double Factor2, double Factor3, QString& Str1, QString& Str2,
                         QString& Str3, QString& Str4) const;

private:
    QStringList Split(double Value, std::span<const double> Factors) const;

    std::uint8_t FDecimalPlaces = DefaultDecimalPlaces;
    bool FTrimTrailingZeroes = false;
    bool FLeadingZeroes = false;
    bool FSciRange = false;
    double FSciMin = DefaultSciMin;
    double FSciMax = DefaultSciMax;
    bool FBracketsForNegative = false;
};
