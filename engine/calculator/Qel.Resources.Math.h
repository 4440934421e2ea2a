#pragma once
// The math library's message table (and a few geographic words). The library shares one
// instance, created on first use; the calculator engine asks it for its own errors too.

#include "Qel.Resources.h"

// Item indexes of the math texts. The ordinal is the item index of the table key.
enum TQelResMath : int {
    emtAngleTooLarge = 0,
    emtAtLeastFour,
    emtAtLeastOne,
    emtAtLeastThree,
    emtAtLeastTwo,
    emtBaseInvalid,
    emtBaseRange,
    emtBinomDistInvalid,
    emtBinomInvalid,
    emtBinomOverflowed,
    emtCannot,
    emtCDivideByZero,
    emtDecimalPlaces,
    emtDF,
    emtDivideByZero,
    emtDoesNotConverge,
    emtExpDistInvalid,
    emtFactOverflow,
    emtHyperGeometricInvalid,
    emtInvalidAngle,
    emtInvalidEquation,
    emtInvalidValue,
    emtInvalidXtoY,
    emtIPAddrComp,
    emtLowerBound,
    emtMedianNotFound,
    emtNotDefinedForOne,
    emtNotDefinedForValue,
    emtPermInvalid,
    emtPermOverflowed,
    emtPoissonInvalid,
    emtPowerInt64,
    emtQuartilesNotFound,
    emtSameValue,
    emtSqRootNeg,
    emtSSError,
    emtStdDev,
    emtUpperBound,
    emtValue01,
    emtValue01Inc,
    emtValue2,
    emtValueGEZero,
    emtValueGZero,
    emtValueLEOne,
    emtValueLEZero,
    emtValueLZero,
    emtValueNotZero,
    emtZeroToNegPower,
    emtDenomNotZero,
    emtAngleNotLEPi,
    emtInvalidSides,
    emtLengthNotNeg,
    emtInvalidCol,
    emtInvalidRow,
    emtMagZero,
    emtMatrixIsEmpty,
    emtMatrixMult,
    emtMatrixNeg,
    emtMatrixNotPos,
    emtMatrixRect,
    emtMatrixSqr,
    emtMatrixZero,
    emtNoInvert,
    emtSameDimensions,
    emtVectorG1,
    emtVectorG2,
    emtVectorG3,
    emtVectorIsEmpty,
    emtVectorNeg,
    emtVectorNotPos,
    emtVectorZero,
    emtEast,
    emtEastAbbr,
    emtInvalidLatitude,
    emtInvalidLongitude,
    emtLatitude,
    emtLongitude,
    emtNorth,
    emtNorthAbbr,
    emtSouth,
    emtSouthAbbr,
    emtWest,
    emtWestAbbr,
    emtInvalidMean,
    emtInvalidShape,
    emtInvalidStdDev,
    emtShapeTooSmall,
    emtVectorEmpty,
    emtVectorTooSmall,
};
constexpr int QelResMathCount = emtVectorTooSmall + 1;

// The ordinals other parts of the system rely on.
static_assert(emtDivideByZero == 14 && emtInvalidEquation == 20 && emtInvalidValue == 21 && emtInvalidXtoY == 22);
static_assert(emtLowerBound == 24 && emtNotDefinedForValue == 27 && emtSqRootNeg == 34 && emtUpperBound == 37);
static_assert(emtValueGZero == 42 && emtZeroToNegPower == 47 && emtLengthNotNeg == 51 && QelResMathCount == 89);

class TQelMathStrings : public TQelStringResources {
public:
    // Called after every lookup; the handler may replace the text.
    using TQelMathEvent =
        std::function<void(TQelBaseClass* Sender, TQelLanguage Language, QString& Value, TQelResMath Item)>;

    TQelMathStrings();

    using TQelStringResources::GetName;
    QString GetName(TQelLanguage Language, TQelResMath Item) const
    {
        return TQelStringResources::GetName(Language, int(Item));
    }

    // Installs (or with an empty handler removes) the typed lookup hook.
    void SetOnGetName(TQelMathEvent Event);
};

// The library's shared math table: created on first use, freed when the program ends.
TQelMathStrings& QelMathStrings();
