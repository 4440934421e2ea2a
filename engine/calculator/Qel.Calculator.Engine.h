#pragma once
// The key-driven calculator engine. It is fed one key at a time, like a hand-held scientific
// calculator: digits and separators build the entry, operator keys push numbers and pending
// operators onto two stacks that are reduced by precedence, function keys act at once (postfix)
// or wait on the operator stack (prefix). Every step is written to a paper tape, every failure
// becomes the display "Error!" instead of an exception, and visible changes are reported through
// the events.
//
// The display text and the paper lines that show numbers are formatted when they are read, not
// when a key sets them: most keys change the display, and when the engine is driven from typed
// text nobody reads the intermediate displays. The same holds for the thousands grouping of a
// typed entry shown on the display. A pending text is formatted with the decimal places
// in force when the key set it and with the attached formatter (changing or dropping the formatter
// formats everything pending first), so what a reader sees is what an immediate formatting would
// give; only an option changed on the same formatter in between already applies to it.

#include "Qel.Formatters.Numeric.h"
#include "Qel.Math.Globals.h"
#include "Qel.Resources.Calculator.h"

#include <QChar>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <vector>

// A digit key: 0 to 9 (anything else is ignored).
using TQelZeroToNine = int;

class TQelCalcEngine : public TQelBaseClass {
public:
    TQelCalcEngine();
    ~TQelCalcEngine() override;

    void ObjectFreed(TQelBaseClass* Sender) override;

    // --- Entry ----------------------------------------------------------------------------------
    void InputDigit(TQelZeroToNine Digit);
    void InputDecimalSeparator();
    void InputThousandsSeparator();
    void InputBackspace();
    void DoExp();         // starts the exponent of the entry ("E")
    void DoChangeSign();  // +/-
    void InputValue(Extended Value);
    void InputString(const QString& Value);

    // --- Operators and results ------------------------------------------------------------------
    void DoAdd();
    void DoSubtract();
    void DoMultiply();
    void DoDivide();
    void DoPower();  // x ^ y, with Inv x ^ 1/y
    void DoPercent();
    void InputLeftBracket();
    void InputRightBracket();
    void DoResult();  // completes the calculation without the "=" paper lines
    void DoEquals();

    // --- Toggles --------------------------------------------------------------------------------
    void DoInv();
    void DoHyp();
    bool IsInv() const { return FInv; }
    bool IsHyp() const { return FHyp; }

    // --- Function keys (prefix or postfix, see PrefixFunctions) ---------------------------------
    void DoSin();
    void DoCos();
    void DoTan();
    void DoLog();
    void DoLN();
    void DoLg2();
    void DoSqRoot();
    void DoSquare();  // always immediate
    void DoInvert();  // 1/x, always immediate
    void DoAbs();
    void DoFloor();
    void DoCeiling();
    void DoSign();
    void DoGamma();
    void DoLnGamma();

    // --- Constants ------------------------------------------------------------------------------
    void InputPi();
    void InputNaturalConstant();
    void InputRandom();  // uniform in [0, 1), the generator reseeded from the clock
    virtual void InputConstant(Extended Value);

    // --- Memory ---------------------------------------------------------------------------------
    void MemoryClear();
    void MemoryAdd();
    void MemorySubtract();
    void MemoryRecall();
    QString GetMemoryContents() const;  // the memory formatted like a displayed value
    Extended Memory() const { return FMemory; }
    virtual void SetMemory(Extended Value);  // fires OnMemoryChange on every write

    // --- Angle modes ----------------------------------------------------------------------------
    TQelAngleMode AngleMode() const { return FAngleMode; }
    virtual void SetAngleMode(TQelAngleMode Value);
    void ToggleAngleMode();
    QString GetAngleModeStr() const;  // "rad", "gra" or "deg" in the engine's language
    bool GradMode() const { return FEnableGrads; }
    virtual void SetGradMode(bool Value);

    // --- Clearing -------------------------------------------------------------------------------
    void AllClear();      // AC: stacks, entry, last error and paper
    void ClearDisplay();  // C: the entry only
    void ClearHistory();

    // --- Reading --------------------------------------------------------------------------------
    QString GetDisplayStr() const;
    QString GetName(TQelResCalc ResCalc) const;  // a calculator text in the engine's language
    virtual Extended AsFloat() const;            // the entry's value, else the top operand, else 0
    void SetAsFloat(Extended Value) { InputValue(Value); }
    const QString& LastError() const { return FLastError; }  // empty after success
    // The word the last EvaluateStr stopped at because no function has that name, whether or not
    // errors were ignored; empty when it knew every word.
    const QString& UnknownWord() const { return FUnknownWord; }
    const QString& Entry() const { return FValue; }  // the characters typed so far
    QChar LastCh() const { return FLastCh; }
    int OperandCount() const { return FOperandN + 1; }
    int OperatorCount() const { return FOperatorN + 1; }

    // Variables 0 to 9, read by the expression evaluator ("var1"). Outside that range reading gives
    // 0 and writing is ignored.
    virtual Extended GetVariable(int Index) const;
    virtual void SetVariable(int Index, Extended Value);
    Extended Variable(int Index) const { return GetVariable(Index); }

    // --- Paper tape -----------------------------------------------------------------------------
    int HistoryLength() const { return int(FHistoryStack.size()); }
    int HistoryPosition() const { return FLastHistoryAccess; }
    void SetHistoryPosition(int Value);
    QString GetHistoryLine(int Index) const;  // empty outside 0 .. HistoryLength() - 1
    QStringList HistoryLines() const;         // oldest line first

    // --- Settings -------------------------------------------------------------------------------
    TQelLanguage Language() const { return FLanguage; }
    virtual void SetLanguage(TQelLanguage Value);
    TQelFloatFormatter* Formatter() const { return FFormatter; }
    virtual void SetFormatter(TQelFloatFormatter* Value);
    int DecimalPlaces() const { return FDecimalPlaces; }
    virtual void SetDecimalPlaces(int Value);  // clamped to 0 .. 255
    bool BinaryPercent() const { return FBinaryPercent; }
    virtual void SetBinaryPercent(bool Value);
    bool PrefixFunctions() const { return FPrefixFunctions; }
    virtual void SetPrefixFunctions(bool Value);
    bool Precedence() const { return FPrecedence; }
    virtual void SetPrecedence(bool Value);
    bool MemoryHistory() const { return FMemoryHistory; }
    virtual void SetMemoryHistory(bool Value);
    bool OperatorSameLine() const { return FOperatorSameLine; }
    virtual void SetOperatorSameLine(bool Value);
    int MaxDisplayLength() const { return FMaxDisplayLength; }
    virtual void SetMaxDisplayLength(int Value);  // stored only; no limit is enforced
    bool IgnoreError() const { return FIgnoreError; }
    void SetIgnoreError(bool Value) { FIgnoreError = Value; }
    // Off, the keys write nothing on the paper tape (the lines already there stay) and
    // OnHistoryChange stays silent: for a caller that never reads the tape, such as the command
    // line, which would otherwise pay for a line on nearly every key.
    bool PaperTape() const { return FPaperTape; }
    void SetPaperTape(bool Value) { FPaperTape = Value; }

    // --- Expression evaluator (defined with the evaluator, Qel.Calculator.Engine.Evaluate.cpp) --
    // Runs a typed expression through the key operations and returns the value; never raises.
    Extended EvaluateStr(const QString& S);
    // The value EvaluateStr gives for a plain number (an optional sign, digits with at most one
    // decimal separator, blanks around them), read without running the keys: the keys would type
    // those digits and read the entry back with the same reader. False for any other text, which
    // only EvaluateStr can read. The engine is left as it was.
    bool PlainNumberValue(QStringView S, Extended& Value) const;

    // --- Events (each is called only when assigned) ---------------------------------------------
    TQelLanguageChangeEvent OnLanguageChange;
    TQelNotifyEvent OnClearToggles;
    TQelNotifyEvent OnSetToggles;
    TQelNotifyEvent OnError;
    TQelNotifyEvent OnHistoryChange;
    TQelNotifyEvent OnDisplayChange;
    TQelNotifyEvent OnMemoryChange;
    TQelNotifyEvent OnDecimalPlacesChange;
    TQelNotifyEvent OnAngleModeChange;

    // --- Computations (argument and result extended; each clears the toggles afterwards) --------
    virtual Extended CalcSin(Extended X);
    virtual Extended CalcCos(Extended X);
    virtual Extended CalcTan(Extended X);
    virtual Extended CalcLog(Extended X);
    virtual Extended CalcLg2(Extended X);
    virtual Extended CalcLn(Extended X);
    virtual Extended CalcSqRoot(Extended X);
    virtual Extended CalcSquare(Extended X);
    virtual Extended CalcAbs(Extended X);
    virtual Extended CalcFloor(Extended X);
    virtual Extended CalcCeiling(Extended X);
    virtual Extended CalcSign(Extended X);
    virtual Extended CalcGamma(Extended X);
    virtual Extended CalcLnGamma(Extended X);

    // Operator codes after which a sign key is a sign, the sign characters, and the function codes
    // ("%" is the last function code exactly while binary percent is off).
    const QString& OperatorStr() const { return FOperatorStr; }
    const QString& FunctionStr() const { return FFunctionStr; }
    const QString& UniaryStr() const { return FUniaryStr; }

protected:
    // Paper writers. With SameLine set and OperatorSameLine on, a text is only held back for the
    // next line; a held text starts the next line that is added.
    virtual void AddPaperText(const QString& Text, bool SameLine);
    virtual void AddPaperChar(QChar Ch, bool SameLine);
    virtual void AddPaperValue(Extended X);
    // The paper texts of the function keys, chosen by the toggles (never on the same line).
    virtual void PaperLogName();
    virtual void PaperLg2Name();
    virtual void PaperLnName();
    virtual void PaperSinName();
    virtual void PaperCosName();
    virtual void PaperTanName();

    // The common error handling of every computing key: AllClear, "Error!", the message kept as
    // the last error, the error line on the paper, then OnError.
    void HandleError(const QString& Message);
    // The same, with a paper text written just before the error line.
    void HandleError(const QString& Message, const QString& PaperBefore);
    void ClearToggles();
    void SetDisplay(const QString& Text);
    void SetDisplayValue(Extended Value);  // the value formatted (when read)
    QString FormatValue(Extended X) const;

private:
    // One paper line. A line that shows a number keeps the number and is formatted when read.
    struct TPaperLine {
        enum TKind : std::uint8_t { plText, plValue, plDisplayValue };
        QString Text;  // the whole line, or the held prefix of a pending number
        Extended Value = 0;
        std::uint8_t DecimalPlaces = 0;
        TKind Kind = plText;
    };

    Extended EntryValue() const;
    Extended TextValue(const QString& Text) const;  // the lenient reader, 0 for what it cannot read
    // Calls Fn with the record the entry is typed and read with: the formatter's, else the system's.
    template <typename Fn>
    auto WithEntrySettings(Fn&& F) const
    {
        return FFormatter ? FFormatter->WithSettings(F) : F(QelSystemFormatSettings());
    }
    QString FormatWith(Extended X, int Places) const;
    void AddPaperDisplay();  // the display text as a paper line
    Extended PopOperand();
    template <typename Fn>
    bool Guarded(Fn&& Body);  // runs Body, handing any error to HandleError; false after an error
    bool HasEntry() const { return !FValue.isEmpty(); }
    // Empties the entry. Its buffer is kept for the next number unless something else shares it:
    // every number typed would otherwise allocate its text again. A display that shows the entry
    // keeps showing the text it had: the two buffers change places.
    void ClearEntry()
    {
        if (FDisplayState == dsEntry) {
            FValue.swap(FDisplayValue);
            FDisplayState = dsRegroup;
        }
        if (FValue.isDetached())
            FValue.truncate(0);
        else
            FValue.clear();
    }
    // Gives the display its own copy of the entry it shows, before the entry changes while a
    // listener may still read the display.
    void KeepDisplayedEntry();
    Extended TopOperand() const { return FOperandN >= 0 ? FOperandStack[FOperandN] : 0.0L; }
    void PushOperand(Extended Value);
    void PushOperator(QChar Code);
    void OperatorKey(QChar Op);
    void EnterChar(QChar Ch);
    void PushEntry();
    bool BindsTighter(QChar Op, QChar Top) const;
    void ReduceTop();
    void ReduceAll();  // ReduceTop until the operator stack is empty (errors propagate)
    void ClearStacks();
    void ShowTopOperand();  // the top operand formatted, or "0"
    void ShowEntry();
    QChar DecimalSeparatorChar() const;
    QChar ThousandSeparatorChar() const;
    const TFormatSettings& SystemSettings() const;
    bool DisplayShowsError() const;
    void SetToggle(bool& Toggle);
    void AddPaperLine(TPaperLine Line);
    void AddMemoryLine();
    void FormatPending() const;  // formats the display and every pending paper line now
    QString RegroupDisplay(const QString& Text) const;
    QString LineText(const TPaperLine& Line) const;

    // Function keys: the code chosen by the toggles, and the shared prefix and postfix paths.
    enum TFunctionKind : std::uint8_t { fkTrig, fkLog, fkSqRoot, fkOther };
    void FunctionKey(QChar Code, TFunctionKind Kind, void (TQelCalcEngine::*Paper)(), TQelResCalc PaperText);
    Extended Compute(QChar Code, Extended X);  // the computation of a function code

    // Expression evaluator steps (defined with the evaluator).
    QString SubstituteVariables(const QString& Text) const;
    // The key codes of a text; the result shares the buffer FCodes, which the next text reuses.
    QString Tokenize(const QString& Text, QChar DecimalSeparator, QChar ThousandSeparator, QString& UnknownWord) const;
    // Writes the word's codes at Codes and moves it past them (two codes at most, never more
    // than the word has characters).
    void FlushWord(QStringView Word, QChar*& Codes, QString& UnknownWord) const;
    static bool WordToCode(QStringView Word, QChar& Code);

    std::unique_ptr<TQelCalculatorStrings> FStrings;
    mutable QString FCodes;  // see Tokenize
    TQelFloatFormatter* FFormatter = nullptr;
    TQelBaseClass* FFormatterBase = nullptr;  // the same object, for the identity test when it goes
    std::uint8_t FDecimalPlaces = 4;
    QString FValue;
    // The display: a text ready to show, a text still to be grouped, a value still to be
    // formatted with FDisplayDecimals (and grouped), or the entry as it stands (to be grouped):
    // every typed character shows the entry, and copying it each time would cost more than the
    // key itself.
    enum TDisplayState : std::uint8_t { dsReady, dsRegroup, dsValue, dsEntry };
    mutable QString FDisplayValue;
    mutable TDisplayState FDisplayState = dsReady;
    Extended FDisplayNumber = 0;
    std::uint8_t FDisplayDecimals = 4;
    QString FLastError;
    QString FUnknownWord;
    QChar FLastCh = QLatin1Char(' ');
    TQelAngleMode FAngleMode = amRadians;
    bool FInv = false;
    bool FHyp = false;
    int FOperandN = -1;
    std::array<Extended, 10> FVariables{};
    std::vector<Extended> FOperandStack;
    Extended FMemory = 0;
    int FOperatorN = -1;
    std::vector<QChar> FOperatorStack;
    bool FBinaryPercent = false;
    bool FPrefixFunctions = true;
    bool FPrecedence = true;
    bool FMemoryHistory = false;
    mutable std::vector<TPaperLine> FHistoryStack;
    mutable int FFirstPendingLine = -1;  // lowest index of a paper line not yet formatted
    int FLastHistoryAccess = -1;
    std::uint8_t FMaxDisplayLength = 26;
    bool FEnableGrads = false;
    QString FHistoryHold;
    bool FOperatorSameLine = false;
    TQelLanguage FLanguage = elEnglishInt;
    bool FIgnoreError = false;
    bool FPaperTape = true;
    QString FOperatorStr;
    QString FFunctionStr;
    QString FUniaryStr;
    // The characters of FOperatorStr and FFunctionStr, tested on nearly every key.
    class TCodeSet {
    public:
        void Assign(const QString& Codes)
        {
            FBits[0] = FBits[1] = 0;
            for (QChar C : Codes)
                if (C.unicode() < 128) FBits[C.unicode() >> 6] |= std::uint64_t(1) << (C.unicode() & 63);
        }
        bool Has(QChar C) const { return C.unicode() < 128 && (FBits[C.unicode() >> 6] >> (C.unicode() & 63)) & 1; }

    private:
        std::uint64_t FBits[2] = {0, 0};
    };
    TCodeSet FOperatorCodes;
    TCodeSet FFunctionCodes;
    std::mt19937_64 FRandom;
};
