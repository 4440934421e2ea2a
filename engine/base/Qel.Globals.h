#pragma once
// Library-wide types and helpers: display languages, the relative comparisons, the zero
// thresholds, the nullable value record, the exception classes and the global text table.

#include <QHash>
#include <QString>

#include <cfloat>
#include <cstdint>
#include <exception>
#include <functional>

// The engine computes with the x87 80-bit extended type; results shift in the last digit without it.
using Extended = long double;
static_assert(LDBL_MANT_DIG == 64, "Extended must be the 80-bit x87 extended-precision type");

// Display languages, in their fixed order (the ordinals are part of every table key).
enum TQelLanguage : std::uint8_t {
    elEnglishInt = 0,
    elEnglishUS = 1,
    elBrazPort = 2,
    elChineseSimplified = 3,
    elCzech = 4,
    elDanish = 5,
    elFinnish = 6,
    elFrench = 7,
    elGerman = 8,
    elNorwegian = 9,
    elPolish = 10,
    elRussian = 11,
    elSpanish = 12,
    elSwedish = 13,
    elUSER = 14,
};
constexpr int QelLanguageCount = 15;

// The library default language: every conversion object and the facade start in it.
TQelLanguage QelDefaultLanguage();
void SetQelDefaultLanguage(TQelLanguage Language);

// Relative tolerances and the magnitudes that count as zero for display and division.
constexpr double QelEpsilon = 1e-13;
constexpr Extended QelEpsilonExt = 1e-15L;
constexpr double QelTinyDouble = 5e-250;
constexpr Extended QelTinyExtended = 5e-3240L;

// Relative comparisons: the tolerance is |Epsilon| x the smaller magnitude when both values are
// non-zero, a tenth of the non-zero magnitude when exactly one is zero, |Epsilon| when both are.
double ToleranceOf(double A, double B, double Epsilon);
bool SameWithin(double A, double B, double Epsilon);
bool DiffersWithin(double A, double B, double Epsilon);
bool GreaterWithin(double A, double B, double Epsilon);
bool LessWithin(double A, double B, double Epsilon);

Extended ToleranceOf(Extended A, Extended B, Extended Epsilon);
bool SameWithin(Extended A, Extended B, Extended Epsilon);
bool DiffersWithin(Extended A, Extended B, Extended Epsilon);
bool GreaterWithin(Extended A, Extended B, Extended Epsilon);
bool LessWithin(Extended A, Extended B, Extended Epsilon);

// The library's general exception: a translated message.
class EQelException : public std::exception {
public:
    explicit EQelException(QString Message) : FMessage(std::move(Message)), FUtf8(FMessage.toUtf8()) {}
    const QString& Message() const { return FMessage; }
    const char* what() const noexcept override { return FUtf8.constData(); }

private:
    QString FMessage;
    QByteArray FUtf8;
};

// The math error: raised by arithmetic that cannot be done, with a text of the math message table.
class EMathError : public EQelException {
public:
    using EQelException::EQelException;
};

// Floating-point faults of the processor, raised by the checked helpers below.
class EInvalidOp : public EMathError {
public:
    EInvalidOp() : EMathError(QStringLiteral("Invalid floating point operation")) {}
};
class EZeroDivide : public EMathError {
public:
    EZeroDivide() : EMathError(QStringLiteral("Floating point division by zero")) {}
};
class EOverflow : public EMathError {
public:
    EOverflow() : EMathError(QStringLiteral("Floating point overflow")) {}
};

// Checked arithmetic: where a result would be an infinity or a NaN the processor would have
// faulted; these raise the matching exception instead.
Extended CheckFloat(Extended Value);             // NaN: EInvalidOp; infinity: EOverflow
double CheckDouble(Extended Value);              // as CheckFloat, and overflow when rounding to double
Extended CheckedDivide(Extended A, Extended B);  // x/0: EZeroDivide; 0/0: EInvalidOp

// Global texts of the library (single-table resource, see Qel.Resources.h).
enum TQelGlobalText : int {
    egtEmpty = 0,        // "<empty>"
    egtTrue = 1,         // "True"
    egtFalse = 2,        // "False"
    egtNull = 3,         // "Null"
    egtFieldIsNull = 4,  // "Field is Null"
};
QString QelGlobalText(TQelGlobalText Index, TQelLanguage Language);
inline QString QelGlobalText(TQelGlobalText Index) { return QelGlobalText(Index, QelDefaultLanguage()); }

// A value that may be null. It holds a value exactly when FNull is the marker "N", so a fresh
// record is null; reading the value of a null record raises "Field is Null".
template <typename T>
struct Nullable {
    T FValue{};
    QString FNull;

    Nullable() = default;
    Nullable(const T& Value) { SetValue(Value); }  // NOLINT: assignment from a plain value is intended
    Nullable& operator=(const T& Value)
    {
        SetValue(Value);
        return *this;
    }

    bool IsNull() const { return FNull != QLatin1String("N"); }
    void SetIsNull(bool Null)
    {
        if (Null)
            FNull.clear();
        else
            FNull = QStringLiteral("N");
    }
    bool HasValue() const { return !IsNull(); }

    const T& Value() const
    {
        if (IsNull()) throw EQelException(QelGlobalText(egtFieldIsNull));
        return FValue;
    }
    void SetValue(const T& Value)
    {
        FValue = Value;
        FNull = QStringLiteral("N");
    }
    T ValueOr(const T& Default) const { return IsNull() ? Default : FValue; }
};
