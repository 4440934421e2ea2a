/*
 * Implements a key-driven calculator. Digit, separator and sign keys build a text entry, while
 * operator, bracket and function keys move that entry onto an operand stack and reduce a parallel
 * operator stack, by precedence when it is switched on. The display and the paper tape are both
 * lazy: they store a number or a raw text together with a state, and are formatted and regrouped
 * only when read or when the formatter is replaced. An exception raised while a key is processed
 * is caught by Guarded or a local handler and passed to HandleError, which clears the stacks, the
 * paper and the entry before it shows the error text. The inverse and hyperbolic toggles select
 * function variants and are cleared, with a notification, once a computation has used them; a
 * memory register, variables 0 to 9 and the angle mode complete the shared state.
 */
#include "Qel.Calculator.Engine.h"

#include "Qel.Math.Gamma.h"
#include "Qel.Math.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace {

// Marks FLastCh as holding no pending key, and joins held paper text to the text that follows it.
const QChar Blank = QLatin1Char(' ');

// Angle conversions of the trigonometric keys. The gradian products are rounded to a double.
constexpr Extended RadToDegFactor = 57.29577951308232088L;
constexpr Extended RadToGradFactor = 63.66197723675813431L;
constexpr Extended DegToRadFactor = 0.017453292519943295769L;
constexpr Extended GradToRadFactor = 0.015707963267948966192L;
constexpr Extended NaturalConstant = 2.7182818284590452354L;

// Used both to spot sign keys during entry and, in BindsTighter, to recognise the additive
// operators.
bool IsSign(QChar C) { return C == QLatin1Char('+') || C == QLatin1Char('-'); }

// Whether a short text (an entry) holds the character: a plain loop, cheaper than a search call.
bool Holds(const QString& S, QChar C) { return std::find(S.cbegin(), S.cend(), C) != S.cend(); }

// Clock ticks since the epoch, read as unsigned; used for the seed at construction and again
// before each random number.
std::uint64_t ClockSeed()
{
    return std::uint64_t(std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

}  // namespace

// --- Creation and destruction -------------------------------------------------------------------

TQelCalcEngine::TQelCalcEngine() : FStrings(std::make_unique<TQelCalculatorStrings>()), FRandom(ClockSeed())
{
    // Starting capacity only. FOperandN and FOperatorN, both -1 when empty, are the real sizes,
    // and the push methods grow these vectors when the top index reaches the last slot.
    FOperandStack.resize(20);
    FOperatorStack.resize(20);
    FLanguage = QelDefaultLanguage();
    // Operator codes. OperatorKey treats a plus or minus typed right after any of them (read from
    // FLastCh) as a sign rather than a new operator.
    FOperatorStr = QStringLiteral("+-*/^@E(");
    // Function codes that Compute dispatches on; Compute also decides which of them switch Inv or
    // Hyp on. The trailing percent sign is added or removed by SetBinaryPercent.
    FFunctionStr = QStringLiteral("LNWSCTDRUQlnwsctdruqafigGA%");
    FUniaryStr = QStringLiteral("+-");
    FOperatorCodes.Assign(FOperatorStr);
    FFunctionCodes.Assign(FFunctionStr);
    // Brings the stacks, the paper, the error text and the display to their empty state, with the
    // display showing "0".
    AllClear();
}

TQelCalcEngine::~TQelCalcEngine()
{
    // Stops the formatter from notifying an engine that no longer exists.
    if (FFormatter) FFormatter->UnregisterForNotification(this);
}

// FFormatterBase holds the same object as FFormatter, stored as the base type that notifications
// pass, so the comparison needs no cast.
void TQelCalcEngine::ObjectFreed(TQelBaseClass* Sender)
{
    // The formatter is going away; it is half destroyed, so compare identities only. Whatever is
    // still to be formatted is formatted without it.
    if (FFormatter && Sender == FFormatterBase) {
        FFormatter = nullptr;
        FFormatterBase = nullptr;
    }
}

// --- Errors -------------------------------------------------------------------------------------

template <typename Fn>
bool TQelCalcEngine::Guarded(Fn&& Body)
{
    // Runs Body and reports whether it finished. An EQelException or a std::exception goes to
    // HandleError instead, and the AllClear there wipes whatever Body had changed before it threw.
    // Callers test the result to skip follow-up work, as MemoryAdd does.
    try {
        Body();
        return true;
    } catch (const EQelException& E) {
        HandleError(E.Message());
    } catch (const std::exception& E) {
        HandleError(QString::fromUtf8(E.what()));
    }
    return false;
}

void TQelCalcEngine::HandleError(const QString& Message) { HandleError(Message, QString()); }

void TQelCalcEngine::HandleError(const QString& Message, const QString& PaperBefore)
{
    // Clearing must come first, because AllClear also empties FLastError and the paper; the error
    // display, the message and the paper lines are then written onto the fresh state, so
    // PaperBefore and the error line start the new paper.
    AllClear();
    SetDisplay(GetName(ectErrorMsg));
    FLastError = Message;
    if (!PaperBefore.isEmpty()) AddPaperText(PaperBefore, false);
    AddPaperText(GetName(ectPaperErrLine), false);
    if (OnError) OnError(this);
}

// --- Formatting and the display -----------------------------------------------------------------

const TFormatSettings& TQelCalcEngine::SystemSettings() const { return QelSystemFormatSettings(); }

QString TQelCalcEngine::FormatWith(Extended X, int Places) const
{
    // Without a formatter, numbers use fixed notation with the system settings and never get
    // thousands separators, because RegroupDisplay also needs a formatter.
    if (FFormatter) return FFormatter->ExtendedToStr(X, Places);
    return FormatFixed(SystemSettings(), Places, false, false, false, false, X);
}

QString TQelCalcEngine::FormatValue(Extended X) const { return FormatWith(X, FDecimalPlaces); }

QString TQelCalcEngine::RegroupDisplay(const QString& Text) const
{
    // Regrouping happens only when a formatter is attached and asks for thousands separators;
    // otherwise the text passes through unchanged.
    if (!FFormatter || !FFormatter->ShowThousands()) return Text;
    // With the separators the display's numbers are written and typed with: the formatter's.
    return WithEntrySettings([&](const TFormatSettings& S) {
        QString T = Text;
        // Old separators are removed first, so regrouping an already grouped text gives the same
        // result as grouping it once.
        T.remove(S.ThousandSeparator);
        T = T.trimmed();
        if (T.isEmpty()) return T;
        // Digits are grouped only up to the decimal separator, and the digits after it are copied
        // as they are. With ',' and '.', "-1234567.891" becomes "-" + "1,234,567" + ".891".
        qsizetype End = T.indexOf(S.DecimalSeparator);
        if (End < 0) End = T.size();
        QString Result;
        // Reserves room for the separators added between digit groups.
        Result.reserve(T.size() + T.size() / 2);
        const bool Lakh = FFormatter->LakhFormatting();
        for (qsizetype i = 0; i < T.size();) {
            // QChar::isDigit also accepts digits of other scripts; the ASCII test limits the runs
            // passed to GroupThousands to 0 to 9.
            if (i < End && T[i].isDigit() && T[i].unicode() < 128) {
                qsizetype j = i;
                while (j < End && T[j].isDigit() && T[j].unicode() < 128) ++j;
                Result += GroupThousands(S, T.mid(i, j - i), Lakh);
                i = j;
            } else {
                Result += T[i++];
            }
        }
        return Result;
    });
}

namespace {
// Copies Text into Target's own buffer where it has room: sharing the entry's buffer would make
// the next typed character copy the whole entry.
void CopyText(QString& Target, const QString& Text)
{
    // Writing in place is possible only when the target's buffer is unshared and large enough;
    // otherwise plain assignment shares Text's buffer through Qt's implicit sharing.
    if (Target.isDetached() && Target.capacity() >= Text.size()) {
        Target.resize(Text.size());
        std::copy_n(Text.constData(), Text.size(), Target.data());
    } else {
        Target = Text;
    }
}
}  // namespace

void TQelCalcEngine::SetDisplay(const QString& Text)
{
    // Grouped when read: a text set here is mostly overwritten before anyone looks at it.
    CopyText(FDisplayValue, Text);
    // dsRegroup means the raw text is stored and GetDisplayStr groups it on the first read.
    FDisplayState = dsRegroup;
    if (OnDisplayChange) OnDisplayChange(this);
}

void TQelCalcEngine::KeepDisplayedEntry()
{
    // Only an entry that is still mirrored live needs freezing. Its text is copied now, before the
    // caller changes FValue, so a listener that reads the display from OnClearToggles sees the
    // entry as it was.
    if (FDisplayState != dsEntry) return;
    CopyText(FDisplayValue, FValue);
    FDisplayState = dsRegroup;
}

void TQelCalcEngine::SetDisplayValue(Extended Value)
{
    // Formatted when read: most displays are overwritten before anyone looks at them.
    FDisplayState = dsValue;
    FDisplayNumber = Value;
    // The places are captured now, so the shown number keeps the precision it was set with even
    // though formatting is delayed.
    FDisplayDecimals = FDecimalPlaces;
    if (OnDisplayChange) OnDisplayChange(this);
}

QString TQelCalcEngine::GetDisplayStr() const
{
    // Each state says what is stored and what is left to do. Every path ends in dsReady, so later
    // reads return the cached text until a setter changes the state. FDisplayValue and
    // FDisplayState change here although the method is const.
    switch (FDisplayState) {
        case dsValue:
            FDisplayValue = RegroupDisplay(FormatWith(FDisplayNumber, FDisplayDecimals));
            break;
        case dsEntry:
            // dsEntry copies the live entry and then regroups it like any stored text.
            CopyText(FDisplayValue, FValue);
            [[fallthrough]];
        case dsRegroup:
            FDisplayValue = RegroupDisplay(FDisplayValue);
            break;
        case dsReady:
            break;
    }
    FDisplayState = dsReady;
    return FDisplayValue;
}

bool TQelCalcEngine::DisplayShowsError() const
{
    // A dsValue display is a number and cannot hold the error text; in any other state the display
    // is read, and so formatted, and searched for it.
    return FDisplayState != dsValue && GetDisplayStr().contains(GetName(ectErrorMsg));
}

void TQelCalcEngine::ShowTopOperand()
{
    // FOperandN is -1 when the operand stack is empty.
    if (FOperandN >= 0)
        SetDisplayValue(FOperandStack[FOperandN]);
    else
        SetDisplay(QStringLiteral("0"));
}

void TQelCalcEngine::ShowEntry()
{
    // No text is copied here: the display reads FValue the next time it is asked for, so typing
    // does no formatting until the display is read.
    FDisplayState = dsEntry;
    if (OnDisplayChange) OnDisplayChange(this);
}

void TQelCalcEngine::FormatPending() const
{
    // Formats the display and every deferred paper line now, with the formatter still attached;
    // SetFormatter calls this before it switches formatters.
    GetDisplayStr();
    // FFirstPendingLine is the index of the earliest line added as a value. Lines before it are
    // already text, and lines after it may already have been converted one by one by
    // GetHistoryLine.
    if (FFirstPendingLine < 0) return;
    for (size_t i = size_t(FFirstPendingLine); i < FHistoryStack.size(); ++i) {
        TPaperLine& Line = FHistoryStack[i];
        if (Line.Kind != TPaperLine::plText) {
            Line.Text = LineText(Line);
            Line.Kind = TPaperLine::plText;
        }
    }
    FFirstPendingLine = -1;
}

// --- Entry --------------------------------------------------------------------------------------

Extended TQelCalcEngine::TextValue(const QString& Text) const
{
    Extended V = 0;
    // A text the reader rejects is worth 0 rather than an error.
    return WithEntrySettings([&](const TFormatSettings& S) { return TryTextToNumber(Text, S, V); }) ? V : 0.0L;
}

Extended TQelCalcEngine::EntryValue() const
{
    // An exponent sign with no digits after it yet ("2E-") is an exponent of zero: the entry is
    // worth 2. Read whole, the lenient reader would take the trailing minus as the number's sign.
    const qsizetype N = FValue.size();
    if (N >= 2 && FValue[N - 1] == QLatin1Char('-') && FValue[N - 2] == QLatin1Char('E'))
        return TextValue(FValue.chopped(1));
    return TextValue(FValue);
}

QChar TQelCalcEngine::DecimalSeparatorChar() const
{
    return WithEntrySettings([](const TFormatSettings& S) { return S.DecimalSeparator; });
}

QChar TQelCalcEngine::ThousandSeparatorChar() const
{
    return WithEntrySettings([](const TFormatSettings& S) { return S.ThousandSeparator; });
}

void TQelCalcEngine::EnterChar(QChar Ch)
{
    // After '=' the shown result is dropped from the stacks, so typing starts over instead of
    // adding to it.
    if (FLastCh == QLatin1Char('=')) {
        // A result is shown: a digit or sign starts a new calculation (the paper stays).
        ClearToggles();
        ClearStacks();
        ClearEntry();
        FLastCh = Blank;
    }
    // A sign key goes in front of the entry, except right after an exponent mark, where it becomes
    // the exponent's sign: "2E" followed by '-' gives "2E-".
    if (IsSign(Ch) && FLastCh != QLatin1Char('E'))
        FValue.prepend(Ch);
    else
        FValue += Ch;
    // Minus twice before the digits removes the sign.
    if (FValue.size() == 2 && IsSign(FValue[1])) {
        if (FValue[0] == QLatin1Char('-'))
            ClearEntry();  // "--" and "-+"
        else if (FValue[0] == QLatin1Char('+') && FValue[1] == QLatin1Char('-'))
            FValue = QStringLiteral("-");
    }
    ShowEntry();
    ClearToggles();
    // OperatorKey and the next sign key both read FLastCh to decide whether a sign belongs to the
    // entry.
    FLastCh = Ch;
}

void TQelCalcEngine::InputDigit(TQelZeroToNine Digit)
{
    // Digits out of range are ignored.
    if (Digit < 0 || Digit > 9) return;
    // A lone "0" is replaced, so typing 5 after it gives "5", not "05".
    if (FValue.size() == 1 && FValue.front() == QLatin1Char('0')) ClearEntry();
    EnterChar(QChar(u'0' + Digit));
    // No leading zeros: an entry that is still zero stays "0" or "-0". A digit other than zero
    // makes the entry nonzero unless it went into an exponent ("0E5" is zero).
    if (Digit != 0 && !Holds(FValue, QLatin1Char('E'))) return;
    // One pass over the entry finds the separator, the exponent mark and a digit other than zero.
    const QChar Sep = DecimalSeparatorChar();
    bool HasExponent = false, NonZero = false;
    for (QChar C : FValue) {
        // Zeros after a decimal separator are kept as typed, so "0.00" stays; returning here also
        // skips the exponent check.
        if (C == Sep) return;
        if (C == QLatin1Char('E'))
            HasExponent = true;
        else if (C >= QLatin1Char('1') && C <= QLatin1Char('9'))
            NonZero = true;
    }
    // Digits in the exponent say nothing about the mantissa, so the value decides. "0E5" is zero
    // and is reset to "0", which drops the exponent mark, while "2E0" is 2 and stays.
    if (HasExponent) NonZero = EntryValue() != 0;
    if (NonZero) return;
    // For example "-00" becomes "-0". An entry that already equals its normal form is left alone
    // and not redrawn.
    const QString Normal = FValue.startsWith(QLatin1Char('-')) ? QStringLiteral("-0") : QStringLiteral("0");
    if (Normal != FValue) {
        FValue = Normal;
        ShowEntry();
    }
}

void TQelCalcEngine::InputDecimalSeparator()
{
    const QChar Sep = DecimalSeparatorChar();
    FLastCh = QLatin1Char('.');
    KeepDisplayedEntry();  // the toggles' listeners come before the display's
    // An entry holds at most one decimal separator, and an empty entry becomes "0" followed by the
    // separator.
    if (!FValue.contains(Sep)) {
        if (FValue.isEmpty()) FValue = QStringLiteral("0");
        FValue += Sep;
    }
    ClearToggles();
    ShowEntry();
}

void TQelCalcEngine::InputThousandsSeparator()
{
    KeepDisplayedEntry();  // the toggles' listeners come before the display's
    // A thousands separator cannot start an entry. After digits it is appended on every press, and
    // the display's regrouping, when active, removes the separators and places them again.
    if (!FValue.isEmpty()) FValue += ThousandSeparatorChar();
    FLastCh = QLatin1Char(',');
    ClearToggles();
    ShowEntry();
}

void TQelCalcEngine::DoExp()
{
    // An entry holds at most one exponent mark.
    if (FValue.contains(QLatin1Char('E'))) return;
    FValue += QLatin1Char('E');
    ShowEntry();
    ClearToggles();
    FLastCh = QLatin1Char('E');
}

void TQelCalcEngine::InputBackspace()
{
    if (!FValue.isEmpty()) {
        // Removes the last character only; FLastCh keeps its value.
        FValue.chop(1);
        ShowEntry();
    }
    ClearToggles();
}

void TQelCalcEngine::DoChangeSign()
{
    if (HasEntry()) {
        // With an exponent, the exponent's sign is flipped instead of the number's: "2E5" becomes
        // "2E-5" and back. An exponent that is empty or zero becomes the pending "-", as in "2E-",
        // which EntryValue reads as an exponent of zero.
        const qsizetype P = FValue.indexOf(QLatin1Char('E'));
        if (P >= 0) {
            bool Ok = false;
            qlonglong Exponent = FValue.mid(P + 1).toLongLong(&Ok);
            if (!Ok) Exponent = 0;
            Exponent = -Exponent;
            FValue = FValue.left(P + 1) + (Exponent != 0 ? QString::number(Exponent) : QStringLiteral("-"));
        } else if (EntryValue() == 0) {
            FValue = QStringLiteral("-");
        } else if (FValue.startsWith(QLatin1Char('-'))) {
            FValue.remove(0, 1);
        } else {
            FValue.prepend(QLatin1Char('-'));
        }
        ShowEntry();
    } else {
        // Without an entry, the negated top operand is pushed on top as a new operand and shown.
        // The original stays beneath it, and DoResult later keeps only the top.
        const Extended V = -TopOperand();
        PushOperand(V);
        SetDisplayValue(V);
        AddPaperText(QStringLiteral("+/-"), false);
    }
    FLastCh = Blank;
}

void TQelCalcEngine::InputValue(Extended Value)
{
    Guarded([&] {
        // If CheckFloat throws, nothing is pushed and Guarded shows the error.
        CheckFloat(Value);
        PushOperand(Value);
        SetDisplayValue(Value);
        ClearEntry();
        FLastCh = Blank;
        // The value goes to the paper as a deferred display line, formatted when the paper is
        // read.
        AddPaperDisplay();
    });
}

void TQelCalcEngine::InputString(const QString& Value)
{
    Guarded([&] {
        // Unreadable text is pushed as 0. Unlike InputValue, this writes no paper line.
        const Extended V = TextValue(Value);
        PushOperand(V);
        ClearEntry();
        SetDisplayValue(V);
        FLastCh = Blank;
    });
}

Extended TQelCalcEngine::AsFloat() const
{
    // A typed entry takes precedence over the stacked result.
    if (HasEntry()) return EntryValue();
    return TopOperand();
}

// --- Stacks -------------------------------------------------------------------------------------

void TQelCalcEngine::PushOperand(Extended Value)
{
    // Grows when the top index has reached the last slot: with 20 slots and FOperandN at 19, the
    // vector becomes 24 long and the value goes to index 20. The new length is always at least
    // four more than the old, so resize only grows here.
    if (FOperandN >= int(FOperandStack.size()) - 1) FOperandStack.resize(size_t(FOperandN + 5));
    FOperandStack[size_t(++FOperandN)] = Value;
}

// There is no bounds check; callers test FOperandN >= 0 first, as DoSquare does.
Extended TQelCalcEngine::PopOperand() { return FOperandStack[size_t(FOperandN--)]; }

void TQelCalcEngine::PushOperator(QChar Code)
{
    if (FOperatorN >= int(FOperatorStack.size()) - 1) FOperatorStack.resize(size_t(FOperatorN + 5));
    FOperatorStack[size_t(++FOperatorN)] = Code;
}

void TQelCalcEngine::ClearStacks()
{
    // Only the counts are reset; the storage is reused.
    FOperandN = -1;
    FOperatorN = -1;
}

void TQelCalcEngine::PushEntry()
{
    // Nothing is pushed while no entry is typed, so a key pressed after a result works on the
    // stacked value.
    if (!HasEntry()) return;
    const Extended V = EntryValue();
    PushOperand(V);
    // Recorded as a deferred value line, formatted when the paper is read.
    AddPaperValue(V);
    ClearEntry();
}

// --- Operators ----------------------------------------------------------------------------------

bool TQelCalcEngine::BindsTighter(QChar Op, QChar Top) const
{
    // True means Op is pushed over Top without reducing Top first. An open bracket always waits
    // for its closing one, and a function code is always pushed so that, in prefix mode, it can
    // wait for its argument.
    if (Top == QLatin1Char('(') || FFunctionCodes.Has(Op)) return true;
    // Without precedence every pending operator is reduced first, so keys evaluate left to right:
    // 2 + 3 * 4 gives 20, while with precedence it gives 14.
    if (!FPrecedence) return false;
    const bool TopAdditive = IsSign(Top);
    const bool TopMultiplicative = Top == QLatin1Char('*') || Top == QLatin1Char('/');
    // Equal levels return false, so operators of one level reduce left to right; with precedence,
    // 2 ^ 3 ^ 2 is (2 ^ 3) ^ 2 = 64.
    if (Op == QLatin1Char('*') || Op == QLatin1Char('/')) return TopAdditive;
    if (Op == QLatin1Char('^') || Op == QLatin1Char('@') || Op == QLatin1Char('%'))
        return TopAdditive || TopMultiplicative;
    // Any other Op, + and - included, first reduces whatever is on top except a bracket, pending
    // functions included.
    return false;
}

void TQelCalcEngine::ReduceTop()
{
    if (FOperatorN < 0) return;
    // N is the index of the top operand at the start; the binary cases combine the operands at N -
    // 1 and N.
    const QChar Op = FOperatorStack[size_t(FOperatorN)];
    const int N = FOperandN;
    Guarded([&] {
        // With fewer than two operands, RaiseMathError is called unless FIgnoreError is set. If
        // execution continues, the operator is popped here, and returning true makes the caller
        // leave before the common pop below, so the operator is popped only once.
        auto LacksOperands = [&] {
            // An operator without its two operands: dropped, or an error.
            if (N >= 1) return false;
            if (!FIgnoreError) RaiseMathError(emtInvalidEquation, FLanguage);
            --FOperatorN;
            return true;
        };
        // Replaces the lower operand with the result and drops the upper one: [.., X, Y] becomes
        // [.., R].
        auto Combine = [&](Extended R) {
            FOperandStack[size_t(N - 1)] = R;
            --FOperandN;
        };
        switch (Op.unicode()) {
            case u'+':
            case u'-':
            case u'*':
            case u'/':
            case u'^':
            case u'%': {
                if (LacksOperands()) return;
                const Extended X = FOperandStack[size_t(N - 1)];
                const Extended Y = FOperandStack[size_t(N)];
                switch (Op.unicode()) {
                    case u'+':
                        Combine(CheckFloat(X + Y));
                        break;
                    case u'-':
                        Combine(CheckFloat(X - Y));
                        break;
                    case u'*':
                        Combine(CheckFloat(X * Y));
                        break;
                    case u'/':
                        if (Y == 0) RaiseMathError(emtDivideByZero, FLanguage);
                        Combine(CheckFloat(X / Y));
                        break;
                    case u'^':
                        // The power is computed in double precision.
                        Combine(MathPowerDouble(double(X), double(Y)));
                        break;
                    default:
                        // As a binary operator, X % Y is X times Y percent, so 200 and 5 are
                        // replaced by 10. Otherwise only Y is replaced, by Y percent of X, and X
                        // stays: 200 and 5 become 200 and 10, and the display shows 10.
                        if (FBinaryPercent) {
                            Combine(CheckFloat(X * 0.01L * Y));
                        } else {
                            FOperandStack[size_t(N)] = CheckFloat(X * 0.01L * Y);
                            SetDisplayValue(FOperandStack[size_t(N)]);
                        }
                        break;
                }
                break;
            }
            case u'@':
                // The root X @ Y is X to the power 1 / Y, so 8 @ 3 gives 2. Unlike the other
                // binary operators, missing operands are not reported here; the operator is only
                // popped below.
                if (N >= 1) {
                    const Extended X = FOperandStack[size_t(N - 1)];
                    const Extended Y = FOperandStack[size_t(N)];
                    Combine(MathPowerDouble(double(X), double(CheckedDivide(1.0L, Y))));
                }
                break;
            default:
                // A function code left on the stack (prefix mode) replaces the top operand with
                // its value. An open bracket falls through and is only popped, which is how
                // ReduceAll drops brackets that were never closed.
                if (Op != QLatin1Char('(') && FFunctionCodes.Has(Op)) {
                    // A pending function without an argument is an operator without its operand.
                    if (N < 0) {
                        if (!FIgnoreError) RaiseMathError(emtInvalidEquation, FLanguage);
                        break;
                    }
                    FOperandStack[size_t(N)] = Compute(Op, FOperandStack[size_t(N)]);
                }
                break;
        }
        // Reached by every case that did not return early, brackets included.
        --FOperatorN;
    });
}

void TQelCalcEngine::OperatorKey(QChar Op)
{
    // A plus or minus with nothing before it, or after an operator or function, is a sign.
    if (IsSign(Op) && ((!HasEntry() && FOperandN < 0) || FOperatorCodes.Has(FLastCh) || FFunctionCodes.Has(FLastCh))) {
        EnterChar(Op);
        return;
    }
    Guarded([&] {
        // If a reduction fails, its own Guarded has already cleared the stacks, so FOperatorN is
        // -1 and the loop stops.
        PushEntry();
        while (FOperatorN >= 0 && !BindsTighter(Op, FOperatorStack[size_t(FOperatorN)])) ReduceTop();
    });
    PushOperator(Op);
    // Shows the partial result: after 2 + 3 + the display shows 5, because the first + has just
    // been reduced.
    ShowTopOperand();
    // Passing true lets the operator wait and share the paper line of the next value when
    // FOperatorSameLine is set.
    if (Op == QLatin1Char('^'))
        AddPaperText(GetName(ectXpwrYPaper), true);
    else if (Op == QLatin1Char('@'))
        AddPaperText(GetName(ectXpwrInvYPaper), true);
    else
        AddPaperChar(Op, true);
    ClearToggles();
    FLastCh = Op;
}

void TQelCalcEngine::DoAdd() { OperatorKey(QLatin1Char('+')); }
void TQelCalcEngine::DoSubtract() { OperatorKey(QLatin1Char('-')); }
void TQelCalcEngine::DoMultiply() { OperatorKey(QLatin1Char('*')); }
void TQelCalcEngine::DoDivide() { OperatorKey(QLatin1Char('/')); }

void TQelCalcEngine::DoPower()
{
    // The inverse power is the root operator '@'.
    OperatorKey(FInv ? QLatin1Char('@') : QLatin1Char('^'));
    ClearToggles();
}

void TQelCalcEngine::DoPercent()
{
    if (FBinaryPercent) {
        OperatorKey(QLatin1Char('%'));
        ClearToggles();
        FLastCh = Blank;
        return;
    }
    // x percent of the top operand. An overflow is handled like any other key error.
    Guarded([&] {
        Extended Result = 0;
        // With a typed entry, the result is the entry percent of the top operand: with 200 +
        // pending and 5 typed, 10 is pushed over 200, and = then gives 210. Without an entry, the
        // top two operands are used. Too few operands give 0.
        if (HasEntry()) {
            const Extended V = EntryValue();
            // The raw typed text, not a formatted number, goes on the paper.
            if (FOperatorSameLine) {
                AddPaperText(FValue + QLatin1Char('%'), false);
            } else {
                AddPaperText(FValue, false);
                AddPaperText(QStringLiteral("%"), false);
            }
            if (FOperandN >= 0) Result = CheckFloat(TopOperand() * V * 0.01L);
        } else {
            AddPaperText(QStringLiteral("%"), false);
            if (FOperandN >= 1) Result = CheckFloat(TopOperand() * FOperandStack[size_t(FOperandN - 1)] * 0.01L);
        }
        ClearEntry();
        PushOperand(Result);
        SetDisplayValue(Result);
    });
}

// --- Brackets and results -----------------------------------------------------------------------

void TQelCalcEngine::InputLeftBracket()
{
    if (FValue == QLatin1String("-")) {
        // A lone minus before a bracket negates it: -1 x ( ... ).
        InputDigit(1);
        DoMultiply();
    } else {
        // Any other typed entry is discarded: with 5 typed, pressing ( does not multiply, and the
        // 5 is lost.
        ClearEntry();
    }
    PushOperator(QLatin1Char('('));
    ShowTopOperand();
    AddPaperChar(QLatin1Char('('), true);
    FLastCh = QLatin1Char('(');
}

void TQelCalcEngine::InputRightBracket()
{
    Guarded([&] {
        PushEntry();
        while (FOperatorN >= 0 && FOperatorStack[size_t(FOperatorN)] != QLatin1Char('(')) ReduceTop();
        // Pops the matching open bracket. If there is none, every pending operator has been
        // reduced and nothing more is popped.
        if (FOperatorN >= 0) --FOperatorN;
    });
    ShowTopOperand();
    AddPaperChar(QLatin1Char(')'), false);
    FLastCh = QLatin1Char(')');
}

void TQelCalcEngine::ReduceAll()
{
    while (FOperatorN >= 0) ReduceTop();
}

void TQelCalcEngine::DoResult()
{
    Guarded([&] {
        PushEntry();
        ReduceAll();
        // Operands left over without an operator, such as those pushed by a sign change or by a
        // function key over the top operand, collapse to the top one: [2, 7] becomes [7].
        if (FOperandN > 0) {
            FOperandStack[0] = FOperandStack[size_t(FOperandN)];
            FOperandN = 0;
        }
        // An empty stack means nothing was entered or an error cleared it; an error text on the
        // display is kept rather than replaced by 0.
        if (FOperandN < 0) {
            if (!DisplayShowsError()) SetDisplay(QStringLiteral("0"));
        } else {
            SetDisplayValue(FOperandStack[0]);
        }
        ClearToggles();
    });
}

void TQelCalcEngine::DoEquals()
{
    DoResult();
    // The held '=' shares one paper line with the result when FOperatorSameLine is set. If
    // DoResult failed, the display's error text is written instead.
    AddPaperChar(QLatin1Char('='), true);
    AddPaperDisplay();
    // Makes the next digit or sign start a new calculation in EnterChar.
    FLastCh = QLatin1Char('=');
}

// --- Toggles ------------------------------------------------------------------------------------

void TQelCalcEngine::ClearToggles()
{
    // Listeners hear only of an actual change.
    if (!FInv && !FHyp) return;
    FInv = false;
    FHyp = false;
    if (OnClearToggles) OnClearToggles(this);
}

void TQelCalcEngine::SetToggle(bool& Toggle)
{
    // Turning a toggle off reports a clear; turning it on reports a set.
    const bool WasOn = Toggle;
    Toggle = !Toggle;
    if (WasOn) {
        if (OnClearToggles) OnClearToggles(this);
    } else if (OnSetToggles) {
        OnSetToggles(this);
    }
}

void TQelCalcEngine::DoInv() { SetToggle(FInv); }
void TQelCalcEngine::DoHyp() { SetToggle(FHyp); }

// --- Function keys ------------------------------------------------------------------------------

void TQelCalcEngine::FunctionKey(QChar Code, TFunctionKind Kind, void (TQelCalcEngine::*Paper)(), TQelResCalc PaperText)
{
    // The member writers pick their text from FInv and FHyp, so they must run before the
    // computation, because the Calc methods clear the toggles.
    auto WritePaper = [&] {
        if (Paper)
            (this->*Paper)();
        else
            AddPaperText(GetName(PaperText), false);
    };

    if (FPrefixFunctions) {
        // The function waits on the operator stack for its argument; a number typed before the
        // key is lost.
        ClearEntry();
        PushOperator(Code);
        WritePaper();
        // Trig and log keys leave the toggles on here: their code already names the variant, and
        // Compute sets the toggles again for the inverse codes when the function is reduced.
        if (Kind == fkSqRoot || Kind == fkOther) ClearToggles();
        ShowTopOperand();
        FLastCh = Blank;
        return;
    }

    // Postfix: the function acts at once on the entry, else on the top operand.
    bool HasArgument = false;
    Extended Argument = 0;
    bool Failed = false;
    Extended Result = 0;
    // Works like Guarded but remembers the failure so that no result is pushed. For the square
    // root it hands the paper text to HandleError, so that text starts the new paper after the
    // clear.
    auto Run = [&](auto&& Body) {
        try {
            Body();
        } catch (const EQelException& E) {
            Failed = true;
            HandleError(E.Message(), Kind == fkSqRoot ? GetName(PaperText) : QString());
        } catch (const std::exception& E) {
            Failed = true;
            HandleError(QString::fromUtf8(E.what()), Kind == fkSqRoot ? GetName(PaperText) : QString());
        }
    };
    // A typed entry is the argument and is written to the paper; without one, the top operand is
    // used and stays beneath the result.
    if (HasEntry()) {
        Argument = EntryValue();
        HasArgument = true;
        AddPaperValue(Argument);
    } else if (FOperandN >= 0) {
        Argument = TopOperand();
        HasArgument = true;
    }
    switch (Kind) {
        // Trig functions run even without an argument, on 0; cos then gives 1.
        case fkTrig:
            WritePaper();
            Run([&] { Result = Compute(Code, Argument); });
            break;
        case fkLog:
            WritePaper();
            if (HasArgument) Run([&] { Result = Compute(Code, Argument); });
            break;
        case fkSqRoot:
            if (HasArgument) Run([&] { Result = CalcSqRoot(Argument); });
            // The square root's name is written only after success; on failure it was passed to
            // HandleError instead.
            if (!Failed) WritePaper();
            break;
        case fkOther:
            if (HasArgument) Run([&] { Result = Compute(Code, Argument); });
            WritePaper();
            break;
    }
    // Without an argument, the log, square root and other functions push 0.
    if (!Failed) {
        ClearEntry();
        PushOperand(Result);
        SetDisplayValue(Result);
    }
    FLastCh = Blank;
}

Extended TQelCalcEngine::Compute(QChar Code, Extended X)
{
    // The inverse and hyperbolic codes switch their toggles on; a plain code computes with the
    // toggles as they stand.
    switch (Code.unicode()) {
        case u's':
        case u'c':
        case u't':
        case u'l':
        case u'n':
        case u'w':
            FInv = true;
            break;
        case u'R':
        case u'D':
        case u'U':
            FHyp = true;
            break;
        case u'r':
        case u'd':
        case u'u':
            FInv = true;
            FHyp = true;
            break;
        default:
            break;
    }
    // Each Calc method clears the toggles when it finishes, so a toggle switched on above lasts
    // for this one computation only.
    switch (Code.unicode()) {
        case u'S':
        case u's':
        case u'R':
        case u'r':
            return CalcSin(X);
        case u'C':
        case u'c':
        case u'D':
        case u'd':
            return CalcCos(X);
        case u'T':
        case u't':
        case u'U':
        case u'u':
            return CalcTan(X);
        case u'L':
        case u'l':
            return CalcLog(X);
        case u'N':
        case u'n':
            return CalcLn(X);
        case u'W':
        case u'w':
            return CalcLg2(X);
        case u'Q':
            return CalcSqRoot(X);
        case u'q':
            return CalcSquare(X);
        case u'a':
            return CalcAbs(X);
        case u'f':
            return CalcFloor(X);
        case u'i':
            return CalcCeiling(X);
        case u'g':
            return CalcSign(X);
        case u'G':
            return CalcGamma(X);
        case u'A':
            return CalcLnGamma(X);
        // Codes with no function here return the argument unchanged.
        default:
            return X;
    }
}

namespace {
QChar TrigCode(bool Inv, bool Hyp, const char* Codes)  // plain, Inv, Hyp, both
{
    // The index is Inv + 2 * Hyp into the four letters: with both toggles on, "SsRr" gives 'r',
    // which Compute reads as the inverse hyperbolic sine.
    return QLatin1Char(Codes[(Inv ? 1 : 0) + (Hyp ? 2 : 0)]);
}
}  // namespace

void TQelCalcEngine::DoSin()
{
    FunctionKey(TrigCode(FInv, FHyp, "SsRr"), fkTrig, &TQelCalcEngine::PaperSinName, ectSinPaper);
}
void TQelCalcEngine::DoCos()
{
    FunctionKey(TrigCode(FInv, FHyp, "CcDd"), fkTrig, &TQelCalcEngine::PaperCosName, ectCosPaper);
}
void TQelCalcEngine::DoTan()
{
    FunctionKey(TrigCode(FInv, FHyp, "TtUu"), fkTrig, &TQelCalcEngine::PaperTanName, ectTanPaper);
}
void TQelCalcEngine::DoLog()
{
    FunctionKey(QLatin1Char(FInv ? 'l' : 'L'), fkLog, &TQelCalcEngine::PaperLogName, ectLogPaper);
}
void TQelCalcEngine::DoLN()
{
    FunctionKey(QLatin1Char(FInv ? 'n' : 'N'), fkLog, &TQelCalcEngine::PaperLnName, ectLnPaper);
}
void TQelCalcEngine::DoLg2()
{
    FunctionKey(QLatin1Char(FInv ? 'w' : 'W'), fkLog, &TQelCalcEngine::PaperLg2Name, ectLog2Paper);
}

void TQelCalcEngine::DoSqRoot()
{
    // In prefix mode, Inv selects the square code 'q'.
    if (FPrefixFunctions) {
        FunctionKey(QLatin1Char(FInv ? 'q' : 'Q'), fkSqRoot, nullptr, FInv ? ectSquarePaper : ectSqrtPaper);
    } else if (FInv) {
        // Inv must be cleared first: DoSquare with Inv on calls DoSqRoot, so the two would
        // otherwise call each other without end.
        ClearToggles();
        DoSquare();
    } else {
        FunctionKey(QLatin1Char('Q'), fkSqRoot, nullptr, ectSqrtPaper);
    }
}

void TQelCalcEngine::DoAbs() { FunctionKey(QLatin1Char('a'), fkOther, nullptr, ectAbsPaper); }
void TQelCalcEngine::DoFloor() { FunctionKey(QLatin1Char('f'), fkOther, nullptr, ectFloorPaper); }
void TQelCalcEngine::DoCeiling() { FunctionKey(QLatin1Char('i'), fkOther, nullptr, ectCeilingPaper); }
void TQelCalcEngine::DoSign() { FunctionKey(QLatin1Char('g'), fkOther, nullptr, ectSignPaper); }
void TQelCalcEngine::DoGamma() { FunctionKey(QLatin1Char('G'), fkOther, nullptr, ectGammaPaper); }
void TQelCalcEngine::DoLnGamma() { FunctionKey(QLatin1Char('A'), fkOther, nullptr, ectLnGammaPaper); }

void TQelCalcEngine::DoSquare()
{
    if (FInv) {
        // As in DoSqRoot, the toggle is cleared before switching so that the call does not come
        // straight back.
        ClearToggles();
        DoSqRoot();
        return;
    }
    Guarded([&] {
        Extended Result = 0;
        if (HasEntry()) {
            const Extended V = EntryValue();
            AddPaperValue(V);
            Result = CalcSquare(V);
        } else if (FOperandN >= 0) {
            // Without an entry, the top operand is popped and replaced by its square, unlike
            // FunctionKey, which leaves it beneath the result.
            Result = CalcSquare(PopOperand());
        }
        ClearEntry();
        PushOperand(Result);
        SetDisplayValue(Result);
    });
    // Written after the computation, whether or not it succeeded.
    AddPaperText(GetName(ectSquarePaper), false);
    FLastCh = Blank;
}

void TQelCalcEngine::DoInvert()
{
    ClearToggles();
    Guarded([&] {
        bool HasArgument = false;
        Extended Argument = 0;
        if (HasEntry()) {
            Argument = EntryValue();
            HasArgument = true;
            AddPaperValue(Argument);
        } else if (FOperandN >= 0) {
            Argument = TopOperand();
            HasArgument = true;
        }
        Extended Result = 0;
        // With no argument, or a zero one, no division is done, and the pushed result stays 0
        // unless RaiseMathError throws.
        if (!HasArgument || Argument == 0) {
            if (FIgnoreError) RaiseMathError(emtDivideByZero, FLanguage);
        } else {
            Result = CheckFloat(1.0L / Argument);
        }
        ClearEntry();
        PushOperand(Result);
        SetDisplayValue(Result);
    });
    AddPaperText(GetName(ectInvertPaper), false);
    FLastCh = Blank;
}

// --- Computations -------------------------------------------------------------------------------

namespace {
Extended ToRadians(Extended X, TQelAngleMode Mode)
{
    switch (Mode) {
        case amDegrees:
            return X * DegToRadFactor;
        case amGradiants:
            return Extended(double(X * GradToRadFactor));
        default:
            return X;
    }
}

Extended FromRadians(Extended X, TQelAngleMode Mode)
{
    switch (Mode) {
        case amDegrees:
            return X * RadToDegFactor;
        case amGradiants:
            return Extended(double(X * RadToGradFactor));
        default:
            return X;
    }
}

// e to the X for the hyperbolic functions, with 1/a: both faults of the processor are raised.
struct THypPair {
    Extended A, InvA;
};
THypPair HypPair(Extended X)
{
    const Extended A = CheckFloat(std::exp(X));
    return {A, CheckedDivide(1.0L, A)};
}
}  // namespace

Extended TQelCalcEngine::CalcSin(Extended X)
{
    Extended R;
    if (FInv && FHyp) {
        // The inverse hyperbolic sine as ln(X + sqrt(X² + 1)), defined for every real X.
        R = std::log(X + std::sqrt(X * X + 1));
    } else if (FInv) {
        R = FromRadians(MathArcSin(X), FAngleMode);
    } else if (FHyp) {
        const THypPair P = HypPair(X);
        R = (P.A - P.InvA) * 0.5L;
    } else {
        R = std::sin(ToRadians(X, FAngleMode));
    }
    R = CheckFloat(R);
    ClearToggles();
    return R;
}

Extended TQelCalcEngine::CalcCos(Extended X)
{
    Extended R;
    if (FInv && FHyp) {
        // Written as !(X >= 1) so that NaN is rejected along with values below 1.
        if (!(X >= 1)) RaiseMathError(emtNotDefinedForValue, FLanguage);
        R = std::log(X + std::sqrt(X * X - 1));
    } else if (FInv) {
        R = FromRadians(MathArcCos(X), FAngleMode);
    } else if (FHyp) {
        const THypPair P = HypPair(X);
        R = (P.A + P.InvA) * 0.5L;
    } else {
        R = std::cos(ToRadians(X, FAngleMode));
    }
    R = CheckFloat(R);
    ClearToggles();
    return R;
}

Extended TQelCalcEngine::CalcTan(Extended X)
{
    Extended R;
    if (FInv && FHyp) {
        // The inverse hyperbolic tangent needs |X| < 1, and the negated test also rejects NaN. For
        // example, X = 0.5 gives 0.5 ln 3.
        if (!(std::fabs(X) < 1)) RaiseMathError(emtNotDefinedForValue, FLanguage);
        R = 0.5L * std::log((X + 1) / (1 - X));
    } else if (FInv) {
        R = FromRadians(std::atan(X), FAngleMode);
    } else if (FHyp) {
        const THypPair P = HypPair(X);
        // tanh from e^X and e^-X: X = 0 gives A = 1 and a result of 0.
        R = (P.A - P.InvA) / (P.A + P.InvA);
    } else {
        R = MathTan(ToRadians(X, FAngleMode));
    }
    // The toggles are cleared here only on success; a failure reaches HandleError, whose AllClear
    // clears them.
    R = CheckFloat(R);
    ClearToggles();
    return R;
}

Extended TQelCalcEngine::CalcLog(Extended X)
{
    Extended R;
    if (FInv) {
        R = MathPower(10.0L, X);
    } else {
        // Rejects zero, negatives and positive values below QelTinyExtended alike.
        if (X < QelTinyExtended) RaiseMathError(emtValueGZero, FLanguage);
        // The base-10 logarithm as ln X / ln 10.
        R = std::log(X) / QelLn10;
    }
    R = CheckFloat(R);
    ClearToggles();
    return R;
}

Extended TQelCalcEngine::CalcLg2(Extended X)
{
    Extended R;
    if (FInv) {
        R = MathTwoToX(X);
    } else {
        if (X < QelTinyExtended) RaiseMathError(emtValueGZero, FLanguage);
        // The base-2 logarithm as ln X / ln 2.
        R = std::log(X) / QelLn2;
    }
    R = CheckFloat(R);
    ClearToggles();
    return R;
}

Extended TQelCalcEngine::CalcLn(Extended X)
{
    Extended R;
    if (FInv) {
        // The inverse is e to the X.
        R = CheckFloat(std::exp(X));
    } else {
        // The processor's faults: the logarithm of 0 divides by zero, of a negative number is invalid.
        if (X == 0) throw EZeroDivide();
        if (X < 0) throw EInvalidOp();
        R = CheckFloat(std::log(X));
    }
    ClearToggles();
    return R;
}

Extended TQelCalcEngine::CalcSqRoot(Extended X)
{
    Extended R = 0;
    // A negative argument gives 0 unless RaiseMathError throws.
    if (X >= 0)
        R = std::sqrt(X);
    else if (FIgnoreError)
        RaiseMathError(emtSqRootNeg, FLanguage);
    ClearToggles();
    return R;
}

Extended TQelCalcEngine::CalcSquare(Extended X)
{
    const Extended R = CheckFloat(X * X);
    ClearToggles();
    return R;
}

Extended TQelCalcEngine::CalcAbs(Extended X)
{
    ClearToggles();
    return std::fabs(X);
}

Extended TQelCalcEngine::CalcFloor(Extended X)
{
    const Extended R = Extended(MathFloor(X));
    ClearToggles();
    return R;
}

Extended TQelCalcEngine::CalcCeiling(Extended X)
{
    const Extended R = Extended(MathCeiling(X));
    ClearToggles();
    return R;
}

Extended TQelCalcEngine::CalcSign(Extended X)
{
    ClearToggles();
    // Zero and NaN both give 0, because NaN fails both comparisons.
    return X > 0 ? 1.0L : X < 0 ? -1.0L : 0.0L;
}

Extended TQelCalcEngine::CalcGamma(Extended X)
{
    // Computed in double precision.
    const Extended R = MathGamma(double(X));
    ClearToggles();
    return R;
}

Extended TQelCalcEngine::CalcLnGamma(Extended X)
{
    const Extended R = MathLnGamma(double(X));
    ClearToggles();
    return R;
}

// --- Constants ----------------------------------------------------------------------------------

void TQelCalcEngine::InputConstant(Extended Value)
{
    // Replaces any typed entry; the paper line is deferred like other displayed values.
    PushOperand(Value);
    SetDisplayValue(Value);
    AddPaperDisplay();
    ClearEntry();
    FLastCh = Blank;
}

void TQelCalcEngine::InputPi() { InputConstant(QelPi); }
void TQelCalcEngine::InputNaturalConstant() { InputConstant(NaturalConstant); }

void TQelCalcEngine::InputRandom()
{
    // Reseeded from the clock on every press; uniform_real_distribution gives values in [0, 1).
    FRandom.seed(ClockSeed());
    InputConstant(std::uniform_real_distribution<Extended>(0.0L, 1.0L)(FRandom));
}

// --- Memory -------------------------------------------------------------------------------------

void TQelCalcEngine::AddMemoryLine()
{
    // Written only when FMemoryHistory is set.
    if (FMemoryHistory) AddPaperText(QStringLiteral("[M: ") + FormatValue(FMemory) + QStringLiteral(" ]"), false);
}

QString TQelCalcEngine::GetMemoryContents() const { return FormatValue(FMemory); }

void TQelCalcEngine::SetMemory(Extended Value)
{
    FMemory = Value;
    if (OnMemoryChange) OnMemoryChange(this);
}

void TQelCalcEngine::MemoryClear()
{
    FMemory = 0;
    ClearToggles();
    AddPaperText(GetName(ectMemClrPaper), false);
    AddMemoryLine();
    if (OnMemoryChange) OnMemoryChange(this);
}

void TQelCalcEngine::MemoryAdd()
{
    // The pending calculation is finished first, so the register receives the final result. With
    // an empty stack the register is unchanged, but the paper line and the notification still
    // follow.
    DoResult();
    // An overflow of the register is handled like any other key error.
    if (FOperandN >= 0 && !Guarded([&] { FMemory = CheckFloat(FMemory + TopOperand()); })) return;
    ClearToggles();
    AddPaperText(GetName(ectMemAddPaper), false);
    AddMemoryLine();
    if (OnMemoryChange) OnMemoryChange(this);
}

void TQelCalcEngine::MemorySubtract()
{
    DoResult();
    if (FOperandN >= 0 && !Guarded([&] { FMemory = CheckFloat(FMemory - TopOperand()); })) return;
    ClearToggles();
    AddPaperText(GetName(ectMemSubPaper), false);
    AddMemoryLine();
    if (OnMemoryChange) OnMemoryChange(this);
}

void TQelCalcEngine::MemoryRecall()
{
    // Pushes over any stacked result and discards a typed entry; there is no OnMemoryChange
    // because the register is unchanged.
    PushOperand(FMemory);
    SetDisplayValue(FMemory);
    ClearEntry();
    ClearToggles();
    AddPaperText(GetName(ectMemRecPaper), false);
    AddMemoryLine();
    FLastCh = Blank;
}

// --- Angle modes --------------------------------------------------------------------------------

void TQelCalcEngine::SetAngleMode(TQelAngleMode Value)
{
    // Listeners hear only of a real change.
    if (Value == FAngleMode) return;
    FAngleMode = Value;
    if (OnAngleModeChange) OnAngleModeChange(this);
}

void TQelCalcEngine::ToggleAngleMode()
{
    // Cycles from degrees to radians, then to gradians when they are enabled, and back to degrees;
    // any other mode goes to degrees. Unlike SetAngleMode, this always notifies and writes the new
    // mode's abbreviation to the paper.
    switch (FAngleMode) {
        case amDegrees:
            FAngleMode = amRadians;
            break;
        case amRadians:
            FAngleMode = FEnableGrads ? amGradiants : amDegrees;
            break;
        default:
            FAngleMode = amDegrees;
            break;
    }
    AddPaperText(GetAngleModeStr(), false);
    if (OnAngleModeChange) OnAngleModeChange(this);
}

QString TQelCalcEngine::GetAngleModeStr() const
{
    switch (FAngleMode) {
        case amRadians:
            return GetName(ectRadAbbrev);
        case amGradiants:
            return GetName(ectGraAbbrev);
        default:
            return GetName(ectDegAbbrev);
    }
}

// The current mode is not changed: a gradian mode that is on stays on until the next toggle.
void TQelCalcEngine::SetGradMode(bool Value) { FEnableGrads = Value; }

// --- Clearing -----------------------------------------------------------------------------------

void TQelCalcEngine::ClearDisplay()
{
    // Clears the entry only; the stacks and the paper are kept.
    ClearToggles();
    FLastCh = Blank;
    ClearEntry();
    SetDisplay(QStringLiteral("0"));
}

void TQelCalcEngine::AllClear()
{
    // ClearDisplay comes last, so the display shows 0 and no toggle is left on.
    ClearStacks();
    FLastError.clear();
    ClearHistory();
    ClearDisplay();
}

void TQelCalcEngine::ClearHistory()
{
    FHistoryStack.clear();
    FFirstPendingLine = -1;
    // Resets the stored position that SetHistoryPosition sets.
    FLastHistoryAccess = -1;
    // A held operator belongs to the paper that was cleared.
    FHistoryHold.clear();
}

// --- Paper tape ---------------------------------------------------------------------------------

void TQelCalcEngine::AddPaperLine(TPaperLine Line)
{
    // Records the first deferred line so that FormatPending can start there; later deferred lines
    // do not move it.
    if (Line.Kind != TPaperLine::plText && FFirstPendingLine < 0) FFirstPendingLine = int(FHistoryStack.size());
    FHistoryStack.push_back(std::move(Line));
    if (OnHistoryChange) OnHistoryChange(this);
}

void TQelCalcEngine::AddPaperText(const QString& Text, bool SameLine)
{
    if (!FPaperTape) return;
    // Held text waits for the next line and overwrites any text held before. That next line
    // becomes the held text, a blank, then its own text, for example "+ 5".
    if (SameLine && FOperatorSameLine) {
        FHistoryHold = Text;
        return;
    }
    TPaperLine Line;
    if (FHistoryHold.isEmpty()) {
        Line.Text = Text;
    } else {
        Line.Text = FHistoryHold + Blank + Text;
        FHistoryHold.clear();
    }
    AddPaperLine(std::move(Line));
}

void TQelCalcEngine::AddPaperChar(QChar Ch, bool SameLine)
{
    if (!FPaperTape) return;
    // The operator and bracket lines are written on every key: their texts are made once.
    static const auto Texts = [] {
        std::array<QString, 128> T;
        for (char16_t C = 32; C < 128; ++C) T[C] = QString(QChar(C));
        return T;
    }();
    AddPaperText(Ch.unicode() < 128 && Ch.unicode() >= 32 ? Texts[Ch.unicode()] : QString(Ch), SameLine);
}

void TQelCalcEngine::AddPaperValue(Extended X)
{
    if (!FPaperTape) return;
    TPaperLine Line;
    // The held text becomes the line's prefix, and LineText joins it to the number with a blank.
    Line.Text = FHistoryHold;
    FHistoryHold.clear();
    Line.Value = X;
    Line.DecimalPlaces = FDecimalPlaces;
    Line.Kind = TPaperLine::plValue;
    AddPaperLine(std::move(Line));
}

void TQelCalcEngine::AddPaperDisplay()
{
    if (!FPaperTape) return;
    // A display that is not a number, such as the error text or a live entry, is written as text
    // now.
    if (FDisplayState != dsValue) {
        AddPaperText(GetDisplayStr(), false);
        return;
    }
    TPaperLine Line;
    Line.Text = FHistoryHold;
    FHistoryHold.clear();
    Line.Value = FDisplayNumber;
    // Keeps the display's own places, so the line matches what was shown.
    Line.DecimalPlaces = FDisplayDecimals;
    Line.Kind = TPaperLine::plDisplayValue;
    AddPaperLine(std::move(Line));
}

QString TQelCalcEngine::LineText(const TPaperLine& Line) const
{
    if (Line.Kind == TPaperLine::plText) return Line.Text;
    QString Number = FormatWith(Line.Value, Line.DecimalPlaces);
    // Only display lines are regrouped like the display; entered values are printed as the
    // formatter makes them.
    if (Line.Kind == TPaperLine::plDisplayValue) Number = RegroupDisplay(Number);
    return Line.Text.isEmpty() ? Number : Line.Text + Blank + Number;
}

QString TQelCalcEngine::GetHistoryLine(int Index) const
{
    // An index out of range gives an empty text.
    if (Index < 0 || Index >= HistoryLength()) return QString();
    // The const method caches the formatted text in the line, so once a line has been read, later
    // formatter changes do not affect it.
    TPaperLine& Line = FHistoryStack[size_t(Index)];
    if (Line.Kind != TPaperLine::plText) {
        Line.Text = LineText(Line);
        Line.Kind = TPaperLine::plText;
    }
    return Line.Text;
}

QStringList TQelCalcEngine::HistoryLines() const
{
    QStringList Lines;
    Lines.reserve(HistoryLength());
    // GetHistoryLine converts and caches every line.
    for (int i = 0; i < HistoryLength(); ++i) Lines << GetHistoryLine(i);
    return Lines;
}

void TQelCalcEngine::SetHistoryPosition(int Value) { FLastHistoryAccess = Value; }

void TQelCalcEngine::PaperSinName()
{
    // Reads the toggles, so it must be called before the computation clears them.
    AddPaperText(GetName(FInv && FHyp ? ectArsinhPaper
                         : FInv       ? ectArcsinPaper
                         : FHyp       ? ectSinhPaper
                                      : ectSinPaper),
                 false);
}

void TQelCalcEngine::PaperCosName()
{
    AddPaperText(GetName(FInv && FHyp ? ectArcoshPaper
                         : FInv       ? ectArccosPaper
                         : FHyp       ? ectCoshPaper
                                      : ectCosPaper),
                 false);
}

void TQelCalcEngine::PaperTanName()
{
    AddPaperText(GetName(FInv && FHyp ? ectArtanhPaper
                         : FInv       ? ectArctanPaper
                         : FHyp       ? ectTanhPaper
                                      : ectTanPaper),
                 false);
}

void TQelCalcEngine::PaperLogName() { AddPaperText(GetName(FInv ? ect10toXPaper : ectLogPaper), false); }
void TQelCalcEngine::PaperLnName() { AddPaperText(GetName(FInv ? ectEtoXPaper : ectLnPaper), false); }
void TQelCalcEngine::PaperLg2Name() { AddPaperText(GetName(FInv ? ectInvLog2Paper : ectLog2Paper), false); }

// --- Reading and settings -----------------------------------------------------------------------

QString TQelCalcEngine::GetName(TQelResCalc ResCalc) const { return FStrings->GetName(FLanguage, ResCalc); }

Extended TQelCalcEngine::GetVariable(int Index) const
{
    // Only indexes 0 to 9 are stored; other indexes read 0, and SetVariable ignores them.
    return Index >= 0 && Index <= 9 ? FVariables[size_t(Index)] : 0.0L;
}

void TQelCalcEngine::SetVariable(int Index, Extended Value)
{
    if (Index >= 0 && Index <= 9) FVariables[size_t(Index)] = Value;
}

void TQelCalcEngine::SetLanguage(TQelLanguage Value)
{
    if (Value == FLanguage) return;
    FLanguage = Value;
    if (OnLanguageChange) OnLanguageChange(this, FLanguage);
}

void TQelCalcEngine::SetFormatter(TQelFloatFormatter* Value)
{
    // FormatPending runs before the old formatter is unregistered, so the pending display and
    // paper text still use it. A null Value leaves fixed formatting with the system settings.
    if (Value == FFormatter) return;
    // What is still to be formatted was set while the old formatter was attached.
    FormatPending();
    if (FFormatter) FFormatter->UnregisterForNotification(this);
    FFormatter = Value;
    FFormatterBase = Value;
    if (FFormatter) FFormatter->RegisterForNotification(this);
}

void TQelCalcEngine::SetDecimalPlaces(int Value)
{
    // Clamped to 0 to 255 before the narrowing cast: 300 becomes 255 and -1 becomes 0.
    const auto Places = std::uint8_t(std::clamp(Value, 0, 255));
    if (Places == FDecimalPlaces) return;
    FDecimalPlaces = Places;
    // The current value, typed or stacked, is shown as text with the new places; deferred paper
    // lines keep the places they were added with.
    SetDisplay(FormatValue(AsFloat()));
    if (OnDecimalPlacesChange) OnDecimalPlacesChange(this);
}

void TQelCalcEngine::SetBinaryPercent(bool Value)
{
    if (Value == FBinaryPercent) return;
    // The trailing character is toggled: while '%' is present it is a function code, which
    // BindsTighter always pushes; setting binary percent removes it, and clearing it adds it back.
    FBinaryPercent = Value;
    // "%" is a function code exactly while percent is not a binary operator.
    if (FFunctionStr.endsWith(QLatin1Char('%')))
        FFunctionStr.chop(1);
    else
        FFunctionStr += QLatin1Char('%');
    FFunctionCodes.Assign(FFunctionStr);
}

void TQelCalcEngine::SetPrefixFunctions(bool Value) { FPrefixFunctions = Value; }
void TQelCalcEngine::SetPrecedence(bool Value) { FPrecedence = Value; }
void TQelCalcEngine::SetMemoryHistory(bool Value) { FMemoryHistory = Value; }
void TQelCalcEngine::SetOperatorSameLine(bool Value) { FOperatorSameLine = Value; }
// Clamped to 0 to 255, like the decimal places.
void TQelCalcEngine::SetMaxDisplayLength(int Value) { FMaxDisplayLength = std::uint8_t(std::clamp(Value, 0, 255)); }
