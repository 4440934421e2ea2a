/*
 * Builds the math message table from a fixed array of item, language and text rows, passes it to
 * the string-resource base, and offers one shared instance through QelMathStrings. Only some items
 * have German, French, Norwegian or Spanish rows, and the base decides how a missing pair is
 * found. SetOnGetName adapts the typed TQelMathEvent to the base's integer-indexed hook. Because
 * the instance is shared, a hook set on it applies to every caller of QelMathStrings, and setting
 * a new hook replaces the previous one.
 */
#include "Qel.Resources.Math.h"

namespace {
// International English holds every text; US English holds none (it falls back).
const TQelText MathTexts[] = {
    {emtAngleTooLarge, elEnglishInt, "Angle Magnitude Too Large"},
    {emtAtLeastFour, elEnglishInt, "Must have at Least 4 Values"},
    {emtAtLeastOne, elEnglishInt, "Must have at Least 1 Value"},
    {emtAtLeastThree, elEnglishInt, "Must have at Least 3 Values"},
    {emtAtLeastTwo, elEnglishInt, "Must have at Least 2 Values"},
    {emtBaseInvalid, elEnglishInt, "Invalid character found during Base Conversion"},
    {emtBaseRange, elEnglishInt, "Base must be in the range of 2 to 36"},
    {emtBinomDistInvalid, elEnglishInt, "Invalid Binomial Distribution"},
    {emtBinomInvalid, elEnglishInt, "Invalid Binomial Coefficient"},
    {emtBinomOverflowed, elEnglishInt, "Binomial Coefficient Overflowed"},
    {emtCannot, elEnglishInt, "Cannot have more than "},
    {emtCDivideByZero, elEnglishInt, "Complex Division by Zero"},
    {emtDecimalPlaces, elEnglishInt, " Decimal Places"},
    {emtDF, elEnglishInt, "Degrees of Freedom must be > 0"},
    {emtDivideByZero, elEnglishInt, "Division by Zero"},
    {emtDoesNotConverge, elEnglishInt, "Does Not Converge"},
    {emtExpDistInvalid, elEnglishInt, "Invalid Exponential Distribution"},
    {emtFactOverflow, elEnglishInt, "Factorial Calculation cannot exceed 1754"},
    {emtHyperGeometricInvalid, elEnglishInt, "Invalid HyperGeometric Distribution"},
    {emtInvalidAngle, elEnglishInt, "Invalid Angle"},
    {emtInvalidEquation, elEnglishInt, "Invalid Equation"},
    {emtInvalidValue, elEnglishInt, "Invalid Value"},
    {emtInvalidXtoY, elEnglishInt, "Invalid XtoY"},
    {emtIPAddrComp, elEnglishInt, "IP Address Components must be between 0 and 255"},
    {emtLowerBound, elEnglishInt, "Your entered Value is below the acceptable limit of "},
    {emtMedianNotFound, elEnglishInt, "Median Not Found"},
    {emtNotDefinedForOne, elEnglishInt, "Not Defined for 1"},
    {emtNotDefinedForValue, elEnglishInt, "Not Defined for that Value"},
    {emtPermInvalid, elEnglishInt, "Invalid Permutation"},
    {emtPermOverflowed, elEnglishInt, "Permutation Overflowed"},
    {emtPoissonInvalid, elEnglishInt, "Invalid Poisson Distribution"},
    {emtPowerInt64, elEnglishInt, "Power would cause Int64 overflow"},
    {emtQuartilesNotFound, elEnglishInt, "Quartiles Not Found"},
    {emtSameValue, elEnglishInt, "Cannot have Same Value"},
    {emtSqRootNeg, elEnglishInt, "Square Root of Negative"},
    {emtSSError, elEnglishInt, "Error with Social Security No"},
    {emtStdDev, elEnglishInt, "Standard Deviation must be > 0"},
    {emtUpperBound, elEnglishInt, "Your entered Value is above the acceptable limit of "},
    {emtValue01, elEnglishInt, "Value must be strictly between 0 and 1"},
    {emtValue01Inc, elEnglishInt, "Value must be between 0 and 1 inclusive"},
    {emtValue2, elEnglishInt, "Value must be strictly between 0.000002 and 0.999998"},
    {emtValueGEZero, elEnglishInt, "Value must be >= 0"},
    {emtValueGZero, elEnglishInt, "Value must be > 0"},
    {emtValueLEOne, elEnglishInt, "Value must be <= 1"},
    {emtValueLEZero, elEnglishInt, "Value must be <= 0"},
    {emtValueLZero, elEnglishInt, "Value must be < 0"},
    {emtValueNotZero, elEnglishInt, "Value must not be 0"},
    {emtZeroToNegPower, elEnglishInt, "Cannot Raise 0 to a Negative Power"},
    {emtDenomNotZero, elEnglishInt, "Denominator cannot be 0"},
    {emtAngleNotLEPi, elEnglishInt, "Angle must be less than or equal to Pi"},
    {emtInvalidSides, elEnglishInt, "Invalid Sides"},
    {emtLengthNotNeg, elEnglishInt, "Length must not be Negative"},
    {emtInvalidCol, elEnglishInt, "Invalid Column Number"},
    {emtInvalidRow, elEnglishInt, "Invalid Row Number"},
    {emtMagZero, elEnglishInt, "Cannot find Angle when Magnitude is Zero"},
    {emtMatrixIsEmpty, elEnglishInt, "Matrix is Empty"},
    {emtMatrixMult, elEnglishInt, "Number of Columns in X does not equal\rthe Number of Rows in Y"},
    {emtMatrixNeg, elEnglishInt, "Matrix contains Negatives"},
    {emtMatrixNotPos, elEnglishInt, "Matrix contains values <= 0"},
    {emtMatrixRect, elEnglishInt, "Rectangular Matrix Required"},
    {emtMatrixSqr, elEnglishInt, "Square Matrix Required"},
    {emtMatrixZero, elEnglishInt, "Matrix contains Zeroes"},
    {emtNoInvert, elEnglishInt, "Unable to Invert the Matrix"},
    {emtSameDimensions, elEnglishInt, "Must have the Same Dimensions"},
    {emtVectorG1, elEnglishInt, "Vector must have more than 1 Element"},
    {emtVectorG2, elEnglishInt, "Vector must have more than 2 Elements"},
    {emtVectorG3, elEnglishInt, "Vector must have more than 3 Elements"},
    {emtVectorIsEmpty, elEnglishInt, "Vector is Empty"},
    {emtVectorNeg, elEnglishInt, "Vector contains Negatives"},
    {emtVectorNotPos, elEnglishInt, "Vector contains values <= 0"},
    {emtVectorZero, elEnglishInt, "Vector contains Zeroes"},
    {emtEast, elEnglishInt, "East"},
    {emtEastAbbr, elEnglishInt, "E"},
    {emtInvalidLatitude, elEnglishInt, "Invalid Latitude"},
    {emtInvalidLongitude, elEnglishInt, "Invalid Longitude"},
    {emtLatitude, elEnglishInt, "Latitude"},
    {emtLongitude, elEnglishInt, "Longitude"},
    {emtNorth, elEnglishInt, "North"},
    {emtNorthAbbr, elEnglishInt, "N"},
    {emtSouth, elEnglishInt, "South"},
    {emtSouthAbbr, elEnglishInt, "S"},
    {emtWest, elEnglishInt, "West"},
    {emtWestAbbr, elEnglishInt, "W"},
    {emtInvalidMean, elEnglishInt, "Mean must be Positive"},
    {emtInvalidShape, elEnglishInt, "Invalid Shape"},
    {emtInvalidStdDev, elEnglishInt, "Standard Deviation must be Positive"},
    {emtShapeTooSmall, elEnglishInt, "Shape Too Small"},
    {emtVectorEmpty, elEnglishInt, "Vector Empty"},
    {emtVectorTooSmall, elEnglishInt, "Vector Too Small"},

    // German: the messages the math functions and the calculator raise.
    {emtDivideByZero, elGerman, "Division durch Null"},
    {emtInvalidEquation, elGerman, "Ungültige Gleichung"},
    {emtInvalidValue, elGerman, "Ungültiger Wert"},
    {emtInvalidXtoY, elGerman, "Ungültige Potenz X hoch Y"},
    {emtNotDefinedForValue, elGerman, "Für diesen Wert nicht definiert"},
    {emtSqRootNeg, elGerman, "Quadratwurzel einer negativen Zahl"},
    {emtValueGZero, elGerman, "Wert muss > 0 sein"},
    {emtZeroToNegPower, elGerman, "0 kann nicht mit einer negativen Zahl potenziert werden"},
    {emtLengthNotNeg, elGerman, "Länge darf nicht negativ sein"},
    // French
    {emtDivideByZero, elFrench, "Division par 0"},
    // Norwegian
    {emtDivideByZero, elNorwegian, "Dele med null"},
    // Spanish
    {emtDivideByZero, elSpanish, "División por Cero"},
};
}  // namespace

// The row array has static storage duration, so it stays valid for as long as the base keeps any
// view of it.
TQelMathStrings::TQelMathStrings() : TQelStringResources(MathTexts) {}

void TQelMathStrings::SetOnGetName(TQelMathEvent Event)
{
    // Wrapping an empty std::function in the lambda would give a non-empty hook that throws
    // std::bad_function_call on its first lookup, so an empty handler clears the base hook
    // instead.
    if (!Event) {
        OnGetName = nullptr;
        return;
    }
    // The lambda takes ownership of the moved handler and casts the base's int index to
    // TQelResMath without a range check. The base must therefore pass only indexes of this table,
    // 0 to 88 as QelResMathCount is 89.
    OnGetName = [Event = std::move(Event)](TQelBaseClass* Sender, TQelLanguage Language, QString& Value, int Index) {
        Event(Sender, Language, Value, TQelResMath(Index));
    };
}

// A function-local static is constructed on the first call, is initialised only once even if
// several threads make that first call together, and is destroyed at program exit.
TQelMathStrings& QelMathStrings()
{
    static TQelMathStrings Table;
    return Table;
}
