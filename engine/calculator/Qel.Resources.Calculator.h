#pragma once
// The calculator's text table: key captions, hints, paper-tape texts and messages. Each
// calculator engine owns one; lookups fall back to international English.

#include "Qel.Resources.h"

// Item indexes of the calculator texts. The ordinal is the item index of the table key.
enum TQelResCalc : int {
    ectACKey = 0,
    ectANDKey,
    ectCalculator,
    ectCKey,
    ectClKey,
    ectCosKey,
    ectDegAbbrev,
    ectExpKey,
    ectGraAbbrev,
    ectHypKey,
    ectInvAbbrev,
    ectLg2Key,
    ectLnKey,
    ectLogKey,
    ectMAddKey,
    ectMCKey,
    ectMODKey,
    ectMRKey,
    ectMSubtractKey,
    ectNANDKey,
    ectNEGKey,
    ectNORKey,
    ectNOTKey,
    ectORKey,
    ectRadAbbrev,
    ectROLKey,
    ectRORKey,
    ectSHLKey,
    ectSHRKey,
    ectSinKey,
    ectTanKey,
    ectUnknownFunction,
    ectXNORKey,
    ectXORKey,
    ectErrorMsg,
    ectErrorSeparator,
    // Paper-tape texts.
    ect10toXPaper,
    ectAbsPaper,
    ectAddPaper,
    ectANDPaper,
    ectArccosPaper,
    ectArcoshPaper,
    ectArcsinPaper,
    ectArctanPaper,
    ectArsinhPaper,
    ectArtanhPaper,
    ectCeilingPaper,
    ectCoshPaper,
    ectCosPaper,
    ectDividePaper,
    ectEtoXPaper,
    ectFloorPaper,
    ectGammaPaper,
    ectInvertPaper,
    ectInvLog2Paper,
    ectLnGammaPaper,
    ectLnPaper,
    ectLog2Paper,
    ectLogPaper,
    ectMemAddPaper,
    ectMemClrPaper,
    ectMemRecPaper,
    ectMemSubPaper,
    ectMODPaper,
    ectMultiplyPaper,
    ectNANDPaper,
    ectNEGPaper,
    ectNORPaper,
    ectNOTPaper,
    ectORPaper,
    ectPaperErrLine,
    ectPaperLine,
    ectROLPaper,
    ectRORPaper,
    ectRoundPaper,
    ectSHLPaper,
    ectSHRPaper,
    ectSignPaper,
    ectSinhPaper,
    ectSinPaper,
    ectSqrtPaper,
    ectSquarePaper,
    ectSubtractPaper,
    ectTanhPaper,
    ectTanPaper,
    ectXNORPaper,
    ectXORPaper,
    ectXpaper,
    ectXpwrInvYPaper,
    ectXpwrYPaper,
    // Hints.
    ectACHint,
    ectAddHint,
    ectANDHint,
    ectBackspaceHint,
    ectBaseHint,
    ectBitsHint,
    ectCancelHint,
    ectChangeSignHint,
    ectClearHint,
    ectCopyHint,
    ectCosHint,
    ectDecimalsHint,
    ectDivideHint,
    ectExitHint,
    ectExpHint,
    ectHypHint,
    ectInvertHint,
    ectInvHint,
    ectLg2Hint,
    ectLnHint,
    ectLogHint,
    ectMAddHint,
    ectMCHint,
    ectMemoryHint,
    ectMODHint,
    ectMRHint,
    ectMSubtractHint,
    ectMultiplyHint,
    ectNANDHint,
    ectNaturalHint,
    ectNEGHint,
    ectNORHint,
    ectNOTHint,
    ectORHint,
    ectPasteHint,
    ectPercentHint,
    ectPiHint,
    ectPowerHint,
    ectRadHint,
    ectROLHint,
    ectRootHint,
    ectRORHint,
    ectSHLHint,
    ectSHRHint,
    ectSinHint,
    ectSquareHint,
    ectSubtractHint,
    ectTanHint,
    ectValueHint,
    ectXNORHint,
    ectXORHint,
    // Base, bit-length, spacing and change selectors of the programmer's calculator.
    ectComboBin,
    ectComboDec,
    ectComboHex,
    ectComboOct,
    ectCombo16Bits,
    ectCombo32Bits,
    ectCombo64Bits,
    ectCombo8Bits,
    ectSpacingByte,
    ectSpacingDWord,
    ectSpacingNone,
    ectSpacingWord,
    ectChangeClear,
    ectChangeExtend,
    ectChangeTruncate,
};
constexpr int QelResCalcCount = ectChangeTruncate + 1;

// The ordinals other parts of the system rely on.
static_assert(ectCalculator == 2 && ectDegAbbrev == 6 && ectGraAbbrev == 8 && ectRadAbbrev == 24);
static_assert(ectUnknownFunction == 31 && ectErrorMsg == 34 && ect10toXPaper == 36 && ectAbsPaper == 37);
static_assert(ectArccosPaper == 40 && ectArtanhPaper == 45 && ectCeilingPaper == 46 && ectCosPaper == 48);
static_assert(ectEtoXPaper == 50 && ectMemSubPaper == 62 && ectPaperErrLine == 70 && ectSignPaper == 77);
static_assert(ectSquarePaper == 81 && ectTanhPaper == 83 && ectTanPaper == 84 && ectXpwrInvYPaper == 88);
static_assert(ectXpwrYPaper == 89 && ectACHint == 90 && ectExitHint == 103 && ectXORHint == 140);
static_assert(ectComboBin == 141 && QelResCalcCount == 156);

class TQelCalculatorStrings : public TQelStringResources {
public:
    // Called after every lookup; the handler may replace the text.
    using TQelCalcEvent =
        std::function<void(TQelBaseClass* Sender, TQelLanguage Language, QString& Value, TQelResCalc Item)>;

    TQelCalculatorStrings();

    using TQelStringResources::GetName;
    QString GetName(TQelLanguage Language, TQelResCalc Item) const
    {
        return TQelStringResources::GetName(Language, int(Item));
    }

    // Installs (or with an empty handler removes) the typed lookup hook.
    void SetOnGetName(TQelCalcEvent Event);
};
