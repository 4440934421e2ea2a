/*
 * Implements line edits that keep a value apart from their text, plus a label that follows an
 * edit. Text typed, pasted or set by a program marks the edit pending through textChanged; getters
 * call ReadPending, which runs the virtual ReadValue to parse and store the value, and Redisplay
 * writes the virtual ValueText back under FShowing so that write is not taken for new input. The
 * integer, real and spin edits differ only in how they parse, clamp, sign and format. A linked
 * formatter and UI controller are observed through register and unregister calls, and their
 * ComponentChanged and ComponentFreed notices drive redisplay and colour. UpdateSign feeds sign
 * changes into the font colour.
 */
#include "Qel.VCL.Edits.h"

#include "Qel.Formatters.Numeric.h"
#include "Qel.VCL.Hints.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QToolButton>

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// Compared with the key event's text, so Ctrl+N is also caught when it arrives as a control
// character rather than as Key_N with the Control modifier.
constexpr QChar CtrlN = QChar(14);

template <typename T>
int SignOf(T Value)
{
    // Returns -1, 0 or 1; for example -0.5 gives -1, and a NaN gives 0 because both comparisons
    // are false.
    return Value > 0 ? 1 : (Value < 0 ? -1 : 0);
}

// Narrows a 64-bit result into the int range instead of wrapping: negating INT_MIN in qint64 gives
// 2147483648, which comes back as INT_MAX.
int ToInt(qint64 Value) { return int(std::clamp<qint64>(Value, INT_MIN, INT_MAX)); }

// Only the ASCII digits 0 to 9 count; digits from other scripts are not accepted.
bool IsDigit(QChar C) { return C >= QLatin1Char('0') && C <= QLatin1Char('9'); }

}  // namespace

// --- TQelBaseEdit -------------------------------------------------------------------------------

TQelBaseEdit::TQelBaseEdit(QWidget* Parent) : QLineEdit(Parent)
{
    connect(this, &QLineEdit::textEdited, this, [this] {
        // Editing the null text by hand (deleting it, pasting over it) starts a value.
        if (FNull) LeaveNull();
    });
    // Any text the edit did not show itself (typed, pasted, set by a program) is read before
    // the value is used, and never overwritten by a redisplay before that.
    // Screen readers need nothing from here: the line edit's own text events carry every new
    // text, the program's too.
    connect(this, &QLineEdit::textChanged, this, [this] {
        // textChanged fires for program writes too, so the two flags exclude the edit's own
        // Redisplay (FShowing) and the shown null text.
        if (!FShowing && !FNull) FPending = true;
    });
    // A text set by the program puts the caret at its end, and a text longer than the field then
    // shows its end and hides the leading digits, so a reader saw a smaller number. Unless the
    // user is in the field, the caret stays at the start, so the start shows (the whole text is
    // in the tool tip). Setting the same text again moves the caret without a text change.
    connect(this, &QLineEdit::cursorPositionChanged, this, [this](int, int New) {
        // FUserInput is set by event() only while a key, mouse or input-method event is being
        // handled.
        if (New != 0 && !hasFocus() && !FUserInput) setCursorPosition(0);
    });
    // The palette reflects the colour settings from construction on, before any focus or enable
    // change.
    UpdateColor();
}

// Unregistering keeps the formatter and UI controller from notifying an edit that no longer
// exists.
TQelBaseEdit::~TQelBaseEdit()
{
    if (FFormatter) FFormatter->UnregisterForNotification(this);
    if (FUICtrl) FUICtrl->UnregisterControl(this);
}

void TQelBaseEdit::ComponentFreed(TQelBaseComponent* Sender)
{
    // The sender is half destroyed: compare, never call it.
    if (Sender == FFormatter) {
        FFormatter = nullptr;
        // With the formatter gone the value is shown with system settings; a pending typed text is
        // left alone so it can still be read.
        if (!FPending) Redisplay();
    }
    if (Sender == FUICtrl) {
        FUICtrl = nullptr;
        // Without a UI controller, CurrentColor falls back to FColor and the font colour to the
        // window text colour.
        UpdateColor();
    }
}

// Changes are handled like freeing without dropping the link: a formatter change reformats, a
// controller change recolours.
void TQelBaseEdit::ComponentChanged(TQelBaseComponent* Sender)
{
    // What the user is typing is kept until it is read.
    if (Sender == FFormatter && !FPending) Redisplay();
    if (Sender == FUICtrl) UpdateColor();
}

// The early return on the same value keeps the edit from registering twice with one formatter.
void TQelBaseEdit::SetFormatter(TQelFormatter* Value)
{
    if (Value == FFormatter) return;
    if (FFormatter) FFormatter->UnregisterForNotification(this);
    FFormatter = Value;
    if (FFormatter) FFormatter->RegisterForNotification(this);
    if (!FPending) Redisplay();
}

void TQelBaseEdit::SetUICtrl(TQelUICtrl* Value)
{
    if (Value == FUICtrl) return;
    if (FUICtrl) FUICtrl->UnregisterControl(this);
    FUICtrl = Value;
    if (FUICtrl) FUICtrl->RegisterControl(this);
    UpdateColor();
}

// A null edit returns an empty string, not the null text it shows.
QString TQelBaseEdit::GetText() const { return FNull ? QString() : text(); }

void TQelBaseEdit::SetText(const QString& Value)
{
    // The comparison ignores case, so a value that differs from the shown text only in letter case
    // is dropped while the edit holds a value.
    if (!FNull && Value.compare(text(), Qt::CaseInsensitive) == 0) return;
    setText(Value);
    LeaveNull();
    // LeaveNull comes before ReadValue and Redisplay so both treat the text as a value; Redisplay
    // then replaces the raw text with the formatted value text.
    ReadValue();
    Redisplay();
}

// Clearing FPending discards any typed text, so a later getter does not read it back over the null
// state; the handler runs after the null text is shown.
void TQelBaseEdit::SetNull(bool Value)
{
    if (Value == FNull) return;
    FNull = Value;
    FPending = false;
    Redisplay();
    if (OnNullChange) OnNullChange(this);
}

// Only flips the flag and notifies; callers redisplay themselves when needed.
void TQelBaseEdit::LeaveNull()
{
    if (!FNull) return;
    FNull = false;
    if (OnNullChange) OnNullChange(this);
}

QString TQelBaseEdit::NullText() const
{
    // Without a formatter the null formatter's default string is shown.
    return FFormatter ? FFormatter->GetNullFormatter()->GetNullStr() : TQelNullFormatter::DefaultNullStr();
}

void TQelBaseEdit::SetColor(TColor Value)
{
    if (Value == FColor) return;
    FColor = Value;
    UpdateColor();
}

const TQelInputSection& TQelBaseEdit::InputSettings() const
{
    return FUICtrl ? FUICtrl->InputSettings() : TQelInputSection::Defaults();
}

const TFormatSettings& TQelBaseEdit::EffectiveSettings() const
{
    if (FFormatter && FFormatter->FormatSettings().Active()) return FFormatter->FormatSettings().Settings();
    return QelSystemFormatSettings();
}

QChar TQelBaseEdit::DecimalSeparator() const { return EffectiveSettings().DecimalSeparator; }
QChar TQelBaseEdit::ThousandSeparator() const { return EffectiveSettings().ThousandSeparator; }

// The base edit stores the text itself as its value; numeric subclasses override this to parse.
void TQelBaseEdit::ReadValue()
{
    FStrValue = text();
    FPending = false;
}

QString TQelBaseEdit::ValueText() const { return FStrValue; }

// Const getters call this, so the const is cast away: reading updates the stored value and clears
// the pending flag.
void TQelBaseEdit::ReadPending() const
{
    if (FPending && !FNull) const_cast<TQelBaseEdit*>(this)->ReadValue();
}

// Returning on equal text avoids a textChanged signal and keeps the caret and selection where they
// are.
void TQelBaseEdit::Redisplay()
{
    const QString Shown = FNull ? NullText() : ValueText();
    if (Shown == text()) return;
    // Showing a text is no edit by the user: the modified flag stays as it was.
    const bool Modified = isModified();
    // FShowing keeps the textChanged handler from marking this program write as pending input.
    FShowing = true;
    setText(Shown);
    FShowing = false;
    setModified(Modified);
}

// The previous sign is kept before the new one is stored and recoloured, and the handler fires
// only on a real change.
void TQelBaseEdit::UpdateSign(int NewSign)
{
    if (NewSign == FSign) return;
    FPrevSign = FSign;
    FSign = NewSign;
    UpdateColor();
    if (OnSignChange) OnSignChange(this);
}

// With active colour settings the background follows focus, mouse-over, enabled and read-only
// states; otherwise FColor applies.
TColor TQelBaseEdit::CurrentColor() const
{
    if (FUICtrl && FUICtrl->ColorSettings().Active())
        return FUICtrl->ColorSettings().GetColor(hasFocus(), FMouseOver, isEnabled(), isReadOnly());
    return FColor;
}

// Only numeric edits pass their sign, so a negative number can take its own font colour; other
// edits pass 0.
TColor TQelBaseEdit::CurrentFontColor() const
{
    if (FUICtrl && FUICtrl->ColorSettings().Active())
        return FUICtrl->ColorSettings().GetFontColor(FNumeric ? FSign : 0);
    return clWindowText;
}

// setPalette sends a palette change that changeEvent answers with UpdateColor again;
// FApplyingColor stops that second pass.
void TQelBaseEdit::UpdateColor()
{
    if (FApplyingColor) return;
    // System colours come from the application's palette, which follows the visual style.
    const QPalette App = QApplication::palette(this);
    const QColor Back = ColorToQColor(CurrentColor(), App);
    const QColor Fore = ColorToQColor(CurrentFontColor(), App);
    QPalette P = palette();
    // setPalette is skipped when the base and text colours already match, which also avoids a
    // needless palette change event.
    bool Same =
        P.color(QPalette::Active, QPalette::Text) == Fore && P.color(QPalette::Inactive, QPalette::Text) == Fore;
    for (const auto Group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        Same = Same && P.color(Group, QPalette::Base) == Back;
    if (Same) return;
    for (const auto Group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        P.setColor(Group, QPalette::Base, Back);
    // Disabled text keeps the desktop's greyed colour.
    P.setColor(QPalette::Active, QPalette::Text, Fore);
    P.setColor(QPalette::Inactive, QPalette::Text, Fore);
    FApplyingColor = true;
    setPalette(P);
    FApplyingColor = false;
}

// The special keys are tried in a fixed order: Enter as Tab, Esc as undo, Ctrl+N for null, arrows
// as Tab, keypad decimal, then the character filter. The first match consumes the key.
void TQelBaseEdit::keyPressEvent(QKeyEvent* Event)
{
    const TQelInputSection& Input = InputSettings();
    // The keypad flag is removed so keypad Enter and keypad arrows count as unmodified.
    const Qt::KeyboardModifiers Mods = Event->modifiers() & ~Qt::KeypadModifier;
    const int Key = Event->key();
    const bool Writable = !isReadOnly();

    if ((Key == Qt::Key_Return || Key == Qt::Key_Enter) && Mods == Qt::NoModifier && Input.EnterAsTab()) {
        focusNextChild();
        return;
    }
    if (Key == Qt::Key_Escape && Mods == Qt::NoModifier && Input.EscAsUndo() && Writable && isUndoAvailable()) {
        undo();
        return;
    }
    if (((Key == Qt::Key_N && Mods == Qt::ControlModifier) || Event->text() == QString(CtrlN)) &&
        Input.AllowKbdNull() && Writable) {
        SetNull(true);
        return;
    }
    if ((Key == Qt::Key_Up || Key == Qt::Key_Down) && Mods == Qt::NoModifier && Input.ArrowsAsTab()) {
        if (Key == Qt::Key_Up)
            focusPreviousChild();
        else
            focusNextChild();
        return;
    }
    // Uses the full modifiers, since Mods has the keypad flag removed.
    if ((Event->modifiers() & Qt::KeypadModifier) && (Key == Qt::Key_Period || Key == Qt::Key_Comma) &&
        Input.NumPadDecimal()) {
        // The keypad's decimal key types the separator numbers are read with.
        const QChar Separator = DecimalSeparator();
        if (Writable && AcceptsChar(Separator)) {
            // Typing into a null edit replaces the null text instead of appending to it.
            if (FNull) {
                clear();
                LeaveNull();
            }
            insert(QString(Separator));
            // Marks the inserted separator as input to read.
            FPending = true;
        }
        return;
    }

    const QString Typed = Event->text();
    // Only printable single characters without Ctrl or Alt are filtered; navigation keys and
    // shortcuts pass straight to the line edit.
    if (Typed.size() == 1 && Typed.at(0).unicode() >= 32 && !(Mods & (Qt::ControlModifier | Qt::AltModifier))) {
        const QChar C = Typed.at(0);
        // In numeric edits with the toggle setting, minus flips the value's sign wherever the
        // caret is instead of being inserted.
        if (C == QLatin1Char('-') && FNumeric && Input.NegativeToggle()) {
            if (Writable) ToggleNegative();
            return;
        }
        // A refused character never reaches the line edit, so nothing is inserted.
        if (!AcceptsChar(C)) return;  // refused silently
        if (FNull && Writable) {
            // Typing into a null edit starts a new value.
            clear();
            LeaveNull();
        }
    }
    QLineEdit::keyPressEvent(Event);
}

void TQelBaseEdit::focusInEvent(QFocusEvent* Event)
{
    // Kept to decide on leaving whether the text changed during this visit.
    FEnterText = text();
    QLineEdit::focusInEvent(Event);
    UpdateColor();
}

// Leaving reads and reformats the text, then sets the modified flag if the text differs from the
// one at entry, ignoring case.
void TQelBaseEdit::focusOutEvent(QFocusEvent* Event)
{
    // A context menu taking the focus is no leaving.
    if (Event->reason() != Qt::PopupFocusReason && !isReadOnly()) {
        if (!FNull) {
            ReadValue();
            Redisplay();
        }
        if (text().compare(FEnterText, Qt::CaseInsensitive) != 0) setModified(true);
    }
    QLineEdit::focusOutEvent(Event);
    // Puts the caret at the start so a long value shows its leading digits.
    if (Event->reason() != Qt::PopupFocusReason) setCursorPosition(0);
    UpdateColor();
}

// Recolouring on enter and leave is needed only when hot tracking colours depend on the mouse.
void TQelBaseEdit::enterEvent(QEnterEvent* Event)
{
    FMouseOver = true;
    QLineEdit::enterEvent(Event);
    if (FUICtrl && FUICtrl->ColorSettings().ShowHotTracking()) UpdateColor();
}

void TQelBaseEdit::leaveEvent(QEvent* Event)
{
    FMouseOver = false;
    QLineEdit::leaveEvent(Event);
    if (FUICtrl && FUICtrl->ColorSettings().ShowHotTracking()) UpdateColor();
}

// The enabled and read-only changes also reach their handlers after the colours are updated.
void TQelBaseEdit::changeEvent(QEvent* Event)
{
    QLineEdit::changeEvent(Event);
    switch (Event->type()) {
        case QEvent::EnabledChange:
            UpdateColor();
            if (OnEnabledChange) OnEnabledChange(this);
            break;
        case QEvent::ReadOnlyChange:
            UpdateColor();
            if (OnReadOnlyChange) OnReadOnlyChange(this);
            break;
        case QEvent::PaletteChange:
        case QEvent::StyleChange:
            UpdateColor();  // a new visual style changes what the system colours look like
            break;
        default:
            break;
    }
}

// UniqueConnection keeps repeated enabling from connecting FitText twice.
void TQelBaseEdit::SetShrinksToFit(bool Value)
{
    if (Value == FShrinksToFit) return;
    FShrinksToFit = Value;
    if (Value)
        connect(this, &QLineEdit::textChanged, this, &TQelBaseEdit::FitText, Qt::UniqueConnection);
    else
        disconnect(this, &QLineEdit::textChanged, this, &TQelBaseEdit::FitText);
    // Fits at once so the current text shrinks or regrows without waiting for an edit.
    FitText();
}

// While shrunk, the hints of the unshrunk font are reported, so the smaller font does not make a
// layout narrow the field.
QSize TQelBaseEdit::sizeHint() const { return FShrunk ? FOwnHint : QLineEdit::sizeHint(); }

QSize TQelBaseEdit::minimumSizeHint() const { return FShrunk ? FOwnMinHint : QLineEdit::minimumSizeHint(); }

void TQelBaseEdit::resizeEvent(QResizeEvent* Event)
{
    QLineEdit::resizeEvent(Event);
    FitText();
}

// setFont raises a font change and may resize the field, both of which call back here; FFitting
// stops that recursion.
void TQelBaseEdit::FitText()
{
    if (FFitting) return;
    FFitting = true;
    // The field's own font, before any shrinking.
    const QFont Own = FShrunk ? FOwnFont : font();
    // Only plain echo mode is measured, because the shown characters differ from text() in the
    // other modes.
    const bool Fit = FShrinksToFit && !text().isEmpty() && echoMode() == QLineEdit::Normal;
    const int Room = LineEditTextRoom(this);
    qreal Size = Own.pointSizeF();
    // Size > 0 skips fonts sized in pixels, whose pointSizeF is -1.
    if (Fit && Size > 0 && QFontMetricsF(Own).horizontalAdvance(text()) > Room) {
        // The own font and hints are saved only on the first shrink, so each later fit starts from
        // the unshrunk font.
        if (!FShrunk) {
            FOwnFont = Own;
            // Records whether the font was set explicitly: if not, regrowing sets an empty QFont
            // so the field inherits its parent's font again.
            FOwnFontSet = testAttribute(Qt::WA_SetFont);
            FOwnHint = QLineEdit::sizeHint();
            FOwnMinHint = QLineEdit::minimumSizeHint();
        }
        QFont Small = Own;
        // Half a point at a time, the largest that shows the text whole.
        while (Size > LeastPointSize) {
            Size = std::max(LeastPointSize, Size - 0.5);
            Small.setPointSizeF(Size);
            if (QFontMetricsF(Small).horizontalAdvance(text()) <= Room) break;
        }
        FShrunk = true;
        if (font() != Small) setFont(Small);
        updateGeometry();
    } else if (FShrunk) {
        FShrunk = false;
        if (FOwnFontSet)
            setFont(FOwnFont);
        else
            setFont(QFont());
        updateGeometry();
    }
    // The caret at the start again: a text that fits shows from its first character.
    if (!hasFocus() && cursorPosition() != 0) setCursorPosition(0);
    FFitting = false;
}

// A font change from outside while shrunk drops the shrunk state first, so FitText saves the new
// font as the field's own.
bool TQelBaseEdit::event(QEvent* Event)
{
    // A font given from outside (the window's font, a preference) is the field's own from now on.
    if (Event->type() == QEvent::FontChange && !FFitting && FShrunk) {
        FShrunk = false;
        const bool Result = QLineEdit::event(Event);
        FitText();
        return Result;
    }
    // Keys, the mouse and input methods place the caret where the user means it.
    bool Input = false;
    switch (Event->type()) {
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::InputMethod:
        case QEvent::ShortcutOverride:
            Input = true;
            break;
        default:
            break;
    }
    // The flag is saved and restored, so nested events keep the outer state and it is false again
    // once the event is handled.
    const bool OldInput = FUserInput;
    FUserInput = FUserInput || Input;
    const bool Result = QLineEdit::event(Event);
    FUserInput = OldInput;
    // Application palette changes reach only event(), not changeEvent, so recolouring is done
    // here.
    if (Event->type() == QEvent::ApplicationPaletteChange) UpdateColor();
    return Result;
}

// --- TQelIntEdit --------------------------------------------------------------------------------

TQelIntEdit::TQelIntEdit(QWidget* Parent) : TQelBaseEdit(Parent)
{
    // Integer edits filter characters and shrink their font to fit long numbers from the start.
    SetNumeric(true);
    SetAllowAllChars(false);
    SetShrinksToFit(true);
    Redisplay();
}

int TQelIntEdit::AsInteger() const
{
    // Reads any pending text first; a null edit reports 0.
    ReadPending();
    return Null() ? 0 : FValue;
}

void TQelIntEdit::SetAsInteger(int Value)
{
    StoreInt(Value);
    ClearPending();
    LeaveNull();
    Redisplay();
}

Nullable<int> TQelIntEdit::AsNullable() const
{
    Nullable<int> Result;
    if (!Null()) Result = AsInteger();
    return Result;
}

void TQelIntEdit::SetAsNullable(const Nullable<int>& Value)
{
    if (Value.IsNull())
        SetNull(true);
    else
        SetAsInteger(Value.FValue);
}

QVariant TQelIntEdit::AsVariant() const { return Null() ? QVariant() : QVariant(AsInteger()); }

// An invalid or null variant makes the edit null; toInt gives 0 for a variant that does not
// convert.
void TQelIntEdit::SetAsVariant(const QVariant& Value)
{
    if (!Value.isValid() || Value.isNull())
        SetNull(true);
    else
        SetAsInteger(Value.toInt());
}

// Storing again turns a held negative into its absolute value, for example -5 into 5.
void TQelIntEdit::SetAllowNegatives(bool Value)
{
    if (Value == FAllowNegatives) return;
    FAllowNegatives = Value;
    if (!Value && FValue < 0) SetAsInteger(FValue);
}

void TQelIntEdit::SetBlankOverride(bool Value)
{
    if (Value == FBlankOverride) return;
    FBlankOverride = Value;
    Redisplay();
}

void TQelIntEdit::SetUseBounds(bool Value)
{
    if (Value == FUseBounds) return;
    FUseBounds = Value;
    // Turning the bounds on clamps the value held; turning them off keeps it.
    if (Value && !Null()) SetAsInteger(FValue);
}

void TQelIntEdit::SetMinValue(int Value)
{
    FMinValue = Value;
    // The value is restored only when it now falls outside the bound. If the minimum exceeds the
    // maximum, Clamp returns the minimum: with 10 and 5, a value of 7 gives min(7, 5) = 5, then
    // max(10, 5) = 10.
    if (FUseBounds && !Null() && FValue < Value) SetAsInteger(FValue);
}

void TQelIntEdit::SetMaxValue(int Value)
{
    FMaxValue = Value;
    if (FUseBounds && !Null() && FValue > Value) SetAsInteger(FValue);
}

int TQelIntEdit::Clamp(int Value) const
{
    if (!FUseBounds) return Value;
    return std::max(FMinValue, std::min(Value, FMaxValue));
}

// An active integer section of the formatter parses; otherwise a default integer formatter does.
int TQelIntEdit::TextToInt(const QString& Text) const
{
    if (Formatter() && Formatter()->IntegerSettings().Active()) return Formatter()->StrToInt(Text);
    // The plain reader: the system's thousands separator, nothing else.
    return TQelIntegerFormatter().StrToInt(Text);
}

void TQelIntEdit::StoreInt(int Value)
{
    // Negated in 64 bits before narrowing, so INT_MIN becomes INT_MAX instead of staying negative.
    if (!FAllowNegatives && Value < 0) Value = ToInt(-qint64(Value));
    FValue = Clamp(Value);
    UpdateSign(SignOf(FValue));
}

void TQelIntEdit::ReadValue()
{
    // Parses the whole text, stores it with sign handling and bounds, then clears the pending
    // flag.
    StoreInt(TextToInt(text()));
    ClearPending();
}

QString TQelIntEdit::ValueText() const
{
    // With the blank setting, zero shows as an empty field.
    if (FBlankOverride && FValue == 0) return {};
    if (Formatter() && Formatter()->IntegerSettings().Active()) return Formatter()->IntToStr(FValue);
    return QString::number(FValue);
}

// The thousands separator is accepted only when the input settings allow it.
bool TQelIntEdit::IsValidChar(QChar C) const
{
    if (IsDigit(C) || C == QLatin1Char('+')) return true;
    if (C == QLatin1Char('-')) return FAllowNegatives;
    return C == ThousandSeparator() && InputSettings().AllowThousandsSeparators();
}

void TQelIntEdit::ToggleNegative()
{
    // Reads the text first so the sign is flipped on what is typed, not on the stale stored value.
    if (!FAllowNegatives) return;
    ReadValue();
    SetAsInteger(ToInt(-qint64(FValue)));
}

void TQelIntEdit::keyPressEvent(QKeyEvent* Event)
{
    // Decided before the base handler runs, since the key may change the text and caret.
    const bool Digit = Event->text().size() == 1 && IsDigit(Event->text().at(0));
    TQelBaseEdit::keyPressEvent(Event);
    if (Digit && !isReadOnly() && InputSettings().AutoThousands()) Regroup();
}

// Rebuilds the text from its digits and one leading sign, dropping any other characters, then
// groups the digits with the effective settings. The caret keeps its distance from the end: in a
// 5-character text with the caret 2 from the end, a new 6-character text puts it at 4.
void TQelIntEdit::Regroup()
{
    const QString Old = text();
    const qsizetype FromEnd = Old.size() - cursorPosition();
    QString Sign;
    QString Digits;
    for (QChar C : Old) {
        if (IsDigit(C))
            Digits += C;
        else if (Digits.isEmpty() && (C == QLatin1Char('-') || C == QLatin1Char('+')))
            Sign = C;
    }
    const QString New = Sign + GroupThousands(EffectiveSettings(), Digits, false);
    if (New == Old) return;
    setText(New);
    setModified(true);
    setCursorPosition(int(std::max<qsizetype>(0, New.size() - FromEnd)));
}

// --- TQelFloatEdit ------------------------------------------------------------------------------

TQelFloatEdit::TQelFloatEdit(QWidget* Parent) : TQelBaseEdit(Parent)
{
    SetNumeric(true);
    SetAllowAllChars(false);
    Redisplay();
}

Extended TQelFloatEdit::AsFloat() const
{
    ReadPending();
    return Null() ? 0 : FValue;
}

void TQelFloatEdit::SetAsFloat(Extended Value)
{
    StoreFloat(Value);
    ClearPending();
    LeaveNull();
    Redisplay();
}

// The value is divided by the factor, with 0 taken as no scaling: factor 100 and 250 store 2.5.
void TQelFloatEdit::SetAsScaledFloat(Extended Value) { SetAsFloat(FScaleFactor != 0 ? Value / FScaleFactor : Value); }

Nullable<Extended> TQelFloatEdit::AsNullable() const
{
    Nullable<Extended> Result;
    if (!Null()) Result = AsFloat();
    return Result;
}

void TQelFloatEdit::SetAsNullable(const Nullable<Extended>& Value)
{
    if (Value.IsNull())
        SetNull(true);
    else
        SetAsFloat(Value.FValue);
}

// The variant carries a double, so extended precision beyond double is lost there.
QVariant TQelFloatEdit::AsVariant() const { return Null() ? QVariant() : QVariant(double(AsFloat())); }

void TQelFloatEdit::SetAsVariant(const QVariant& Value)
{
    if (!Value.isValid() || Value.isNull())
        SetNull(true);
    else
        SetAsFloat(Value.toDouble());
}

// Places are kept within 0 to 255 before the comparison, so an out-of-range call equal to the
// clamped value changes nothing.
void TQelFloatEdit::SetDecimalPlaces(int Value)
{
    Value = std::clamp(Value, 0, 255);
    if (Value == FDecimalPlaces) return;
    FDecimalPlaces = Value;
    Redisplay();
}

void TQelFloatEdit::SetDecimalOverride(bool Value)
{
    if (Value == FDecimalOverride) return;
    FDecimalOverride = Value;
    Redisplay();
}

void TQelFloatEdit::SetAllowSciNotation(bool Value)
{
    if (Value == FAllowSciNotation) return;
    FAllowSciNotation = Value;
    Redisplay();
}

void TQelFloatEdit::SetDoubleValue(bool Value)
{
    if (Value == FDoubleValue) return;
    FDoubleValue = Value;
    Redisplay();
}

void TQelFloatEdit::SetDisplayScaled(bool Value)
{
    if (Value == FDisplayScaled) return;
    FDisplayScaled = Value;
    Redisplay();
}

void TQelFloatEdit::SetScaleFactor(Extended Value)
{
    if (Value == FScaleFactor) return;
    FScaleFactor = Value;
    Redisplay();
}

void TQelFloatEdit::SetAllowNegatives(bool Value)
{
    if (Value == FAllowNegatives) return;
    FAllowNegatives = Value;
    if (!Value && FValue < 0) SetAsFloat(FValue);
}

void TQelFloatEdit::SetBlankOverride(bool Value)
{
    if (Value == FBlankOverride) return;
    FBlankOverride = Value;
    Redisplay();
}

void TQelFloatEdit::SetUseBounds(bool Value)
{
    if (Value == FUseBounds) return;
    FUseBounds = Value;
    if (Value && !Null()) SetAsFloat(FValue);
}

void TQelFloatEdit::SetMinValue(Extended Value)
{
    FMinValue = Value;
    if (FUseBounds && !Null() && FValue < Value) SetAsFloat(FValue);
}

void TQelFloatEdit::SetMaxValue(Extended Value)
{
    FMaxValue = Value;
    if (FUseBounds && !Null() && FValue > Value) SetAsFloat(FValue);
}

// Without negatives the magnitude is kept; bounds then clamp, and the sign is updated for the font
// colour.
void TQelFloatEdit::StoreFloat(Extended Value)
{
    if (!FAllowNegatives) Value = std::fabs(Value);
    if (FUseBounds) Value = std::max(FMinValue, std::min(Value, FMaxValue));
    FValue = Value;
    UpdateSign(SignOf(FValue));
}

// When the trimmed text equals the value's own text, ignoring case, the stored value is kept
// unparsed, so passing through the field does not round it to the shown places.
void TQelFloatEdit::ReadValue()
{
    const QString Typed = text().trimmed();
    // Text left as the value shows keeps the value's full precision.
    if (FFullAccuracy && Typed.compare(ValueText().trimmed(), Qt::CaseInsensitive) == 0) {
        UpdateSign(SignOf(FValue));
        ClearPending();
        return;
    }
    const Extended Read = Formatter() && Formatter()->FloatSettings().Active()
                              ? Formatter()->StrToExtended(Typed)
                              : TextToNumberExt(Typed, QelSystemFormatSettings());
    // ValueText multiplies by Scale() to show, so reading divides to get back: with Scale() of
    // 100, a typed 250 stores 2.5.
    StoreFloat(Read / Scale());
    ClearPending();
}

QString TQelFloatEdit::ValueText() const
{
    const Extended Shown = FValue * Scale();
    if (FBlankOverride && Shown == 0) return {};
    // The stored value itself, never the typed text: this is what the typed text is compared with.
    // A value beyond the double range keeps the extended display rather than an infinity.
    const bool AsDouble = FDoubleValue && std::isfinite(static_cast<double>(Shown));
    if (Formatter() && Formatter()->FloatSettings().Active()) {
        const int Places = FDecimalOverride ? FDecimalPlaces : Formatter()->FloatSettings().DecimalPlaces();
        if (FAllowSciNotation) return Formatter()->ExtendedToSciStr(Shown, Places);
        return AsDouble ? Formatter()->DoubleToStr(static_cast<double>(Shown), Places)
                        : Formatter()->ExtendedToStr(Shown, Places);
    }
    const TFormatSettings& S = QelSystemFormatSettings();
    if (FAllowSciNotation) return FormatScientific(S, FDecimalPlaces, false, false, false, Shown);
    return AsDouble ? FormatFixed(S, FDecimalPlaces, false, false, false, false, static_cast<double>(Shown))
                    : FormatFixed(S, FDecimalPlaces, false, false, false, false, Shown);
}

// The letter e in either case is accepted only while scientific notation is shown.
bool TQelFloatEdit::IsValidChar(QChar C) const
{
    if (IsDigit(C) || C == QLatin1Char('+') || C == DecimalSeparator()) return true;
    if (C == QLatin1Char('-')) return FAllowNegatives;
    if (C == QLatin1Char('e') || C == QLatin1Char('E')) return FAllowSciNotation;
    return C == ThousandSeparator() && InputSettings().AllowThousandsSeparators();
}

void TQelFloatEdit::ToggleNegative()
{
    if (!FAllowNegatives) return;
    // Reads the typed text first, then stores and shows the negated value.
    ReadValue();
    SetAsFloat(-FValue);
}

// --- TQelSpinEdit -------------------------------------------------------------------------------

namespace {

// The buttons repeat while held, taking the repeat interval as their first delay too, and never
// take the focus, so a click does not end editing and read the field.
QToolButton* MakeSpinButton(QWidget* Parent, Qt::ArrowType Arrow)
{
    auto* B = new QToolButton(Parent);
    B->setArrowType(Arrow);
    B->setAccessibleName(Arrow == Qt::UpArrow ? QStringLiteral("Increase") : QStringLiteral("Decrease"));
    B->setAutoRepeat(true);
    B->setAutoRepeatDelay(TQelSpinEdit::RepeatInterval);
    B->setAutoRepeatInterval(TQelSpinEdit::RepeatInterval);
    B->setFocusPolicy(Qt::NoFocus);
    // Without this the buttons would show the line edit's text cursor.
    B->setCursor(Qt::ArrowCursor);
    return B;
}

constexpr int SpinButtonWidth = 16;
// The gap between the text and the spin button.
constexpr int TextGap = 2;

}  // namespace

TQelSpinEdit::TQelSpinEdit(QWidget* Parent) : TQelIntEdit(Parent)
{
    // Spin edits start bounded to 0..100 and right-aligned.
    SetMinValue(0);
    SetMaxValue(100);
    SetUseBounds(true);
    setAlignment(Qt::AlignRight);
    FButtons = new QWidget(this);
    FUp = MakeSpinButton(FButtons, Qt::UpArrow);
    FDown = MakeSpinButton(FButtons, Qt::DownArrow);
    connect(FUp, &QToolButton::clicked, this, [this] { UpClick(); });
    connect(FDown, &QToolButton::clicked, this, [this] { DownClick(); });
    // The right text margin keeps typed digits clear of the buttons.
    setTextMargins(0, 0, SpinButtonWidth + TextGap, 0);
    setMinimumHeight(MinimumHeight());
    SetAsInteger(0);
    PlaceButtons();
}

// With wrap on, passing an end jumps to the other: 101 in 0..100 gives 0, and -1 gives 100.
int TQelSpinEdit::Clamp(int Value) const
{
    if (FWrap) {
        if (Value < MinValue()) return MaxValue();
        if (Value > MaxValue()) return MinValue();
        return Value;
    }
    return TQelIntEdit::Clamp(Value);
}

// Bypasses the wrapping Clamp override by clamping here before StoreInt.
void TQelSpinEdit::ReadValue()
{
    // A typed value is clamped, never wrapped: 150 typed into 0..100 means the top.
    int Value = TextToInt(text());
    if (!AllowNegatives() && Value < 0) Value = ToInt(-qint64(Value));
    StoreInt(std::max(MinValue(), std::min(Value, MaxValue())));
    ClearPending();
}

// Without the editor no character can be typed; the value changes only by spinning.
bool TQelSpinEdit::IsValidChar(QChar C) const { return FEditorEnabled && TQelIntEdit::IsValidChar(C); }

// Read-only beeps and stops. The text is read first so a typed value is spun, the sum is formed in
// 64 bits and narrowed, and the specific handler runs before OnClick.
void TQelSpinEdit::Spin(qint64 Delta, const TNotifyEvent& Event)
{
    if (isReadOnly()) {
        QApplication::beep();
        return;
    }
    ReadValue();
    // With wrap in 0..100 and a step of 1, 100 gives 101, which Clamp turns into 0.
    SetAsInteger(ToInt(AsInteger() + Delta));
    if (Event) Event(this);
    if (OnClick) OnClick(this);
}

void TQelSpinEdit::UpClick() { Spin(FStep, OnUpClick); }
void TQelSpinEdit::DownClick() { Spin(-qint64(FStep), OnDownClick); }

// In 0..100 with a page step of 10, 95 goes to 100 rather than past it; only a value already at
// 100 wraps to 0.
void TQelSpinEdit::PageUp()
{
    if (isReadOnly()) return;
    ReadValue();
    const int Value = AsInteger();
    if (qint64(Value) + FPageStep <= MaxValue())
        SetAsInteger(Value + FPageStep);
    else if (FWrap && Value == MaxValue())
        SetAsInteger(MinValue());
    else
        SetAsInteger(MaxValue());
}

// Mirrors PageUp: short of a full page it stops at the minimum, and wraps to the maximum only from
// the minimum.
void TQelSpinEdit::PageDown()
{
    if (isReadOnly()) return;
    ReadValue();
    const int Value = AsInteger();
    if (qint64(Value) - FPageStep >= MinValue())
        SetAsInteger(Value - FPageStep);
    else if (FWrap && Value == MinValue())
        SetAsInteger(MaxValue());
    else
        SetAsInteger(MinValue());
}

void TQelSpinEdit::keyPressEvent(QKeyEvent* Event)
{
    // Ctrl with Page Up or Page Down jumps to a bound; plain Up and Down spin by a step, plain
    // Page keys by a page step.
    const Qt::KeyboardModifiers Mods = Event->modifiers() & ~Qt::KeypadModifier;
    switch (Event->key()) {
        case Qt::Key_Up:
            if (Mods == Qt::NoModifier) return UpClick();
            break;
        case Qt::Key_Down:
            if (Mods == Qt::NoModifier) return DownClick();
            break;
        case Qt::Key_PageUp:
            if (Mods == Qt::ControlModifier) {
                if (!isReadOnly()) SetAsInteger(MaxValue());
                return;
            }
            if (Mods == Qt::NoModifier) return PageUp();
            break;
        case Qt::Key_PageDown:
            if (Mods == Qt::ControlModifier) {
                if (!isReadOnly()) SetAsInteger(MinValue());
                return;
            }
            if (Mods == Qt::NoModifier) return PageDown();
            break;
        default:
            break;
    }
    // Without the editor only the keys above change the value.
    if (!FEditorEnabled && (Event->key() == Qt::Key_Backspace || Event->key() == Qt::Key_Delete ||
                            Event->matches(QKeySequence::Paste) || Event->matches(QKeySequence::Cut)))
        return;
    TQelIntEdit::keyPressEvent(Event);
}

QMenu* TQelSpinEdit::CreateContextMenu()
{
    // With the editor on, the standard menu with its editing actions is used.
    if (FEditorEnabled) return createStandardContextMenu();
    // Without the editor nothing may change the text: the menu copies and selects only.
    auto* Menu = new QMenu(this);
    QAction* Copy = Menu->addAction(tr("&Copy"), this, &QLineEdit::copy);
    Copy->setObjectName(QStringLiteral("edit-copy"));
    Copy->setShortcut(QKeySequence::Copy);
    Copy->setEnabled(hasSelectedText());
    Menu->addSeparator();
    QAction* All = Menu->addAction(tr("Select All"), this, &QLineEdit::selectAll);
    All->setObjectName(QStringLiteral("select-all"));
    All->setShortcut(QKeySequence::SelectAll);
    All->setEnabled(!text().isEmpty());
    return Menu;
}

void TQelSpinEdit::contextMenuEvent(QContextMenuEvent* Event)
{
    // The keys that would change the text are refused without the editor (above); so is the menu.
    QMenu* Menu = CreateContextMenu();
    // The menu deletes itself when closed, so no menu is kept per click.
    Menu->setAttribute(Qt::WA_DeleteOnClose);
    Menu->popup(Event->globalPos());
}

void TQelSpinEdit::focusInEvent(QFocusEvent* Event)
{
    TQelIntEdit::focusInEvent(Event);
    if (FAutoSelect) selectAll();
}

// With a font height of 16 for both fonts: 4 + 16 + 16 / 4 + 1 = 25.
int TQelSpinEdit::MinimumHeight() const
{
    // Four border lines, the text, a quarter of the smaller of the two font heights as air.
    constexpr int BorderHeight = 1;
    const int FontHeight = fontMetrics().height();
    const int SystemFontHeight = QFontMetrics(QApplication::font()).height();
    return 4 * BorderHeight + FontHeight + std::min(FontHeight, SystemFontHeight) / 4 + 1;
}

QSize TQelSpinEdit::sizeHint() const
{
    QSize S = TQelIntEdit::sizeHint();
    return {S.width(), std::max(S.height(), MinimumHeight())};
}

QSize TQelSpinEdit::minimumSizeHint() const
{
    QSize S = TQelIntEdit::minimumSizeHint();
    return {std::max(S.width(), SpinButtonWidth + TextGap + fontMetrics().averageCharWidth() * 2),
            std::max(S.height(), MinimumHeight())};
}

void TQelSpinEdit::PlaceButtons()
{
    // Returns while no button container exists.
    if (!FButtons) return;
    constexpr int Frame = 1;
    // The buttons fill the height inside a one-pixel frame; with H = 21 the up button gets 10
    // pixels and the down button 11.
    const int H = height() - 2 * Frame;
    FButtons->setGeometry(width() - Frame - SpinButtonWidth, Frame, SpinButtonWidth, H);
    FUp->setGeometry(0, 0, SpinButtonWidth, H / 2);
    FDown->setGeometry(0, H / 2, SpinButtonWidth, H - H / 2);
}

void TQelSpinEdit::resizeEvent(QResizeEvent* Event)
{
    TQelIntEdit::resizeEvent(Event);
    PlaceButtons();
}

void TQelSpinEdit::changeEvent(QEvent* Event)
{
    TQelIntEdit::changeEvent(Event);
    // A new font changes MinimumHeight, so the minimum is set again.
    if (Event->type() == QEvent::FontChange) setMinimumHeight(MinimumHeight());
}

// --- TQelEditLabel ------------------------------------------------------------------------------

TQelEditLabel::TQelEditLabel(QLineEdit* Edit) : FEdit(Edit), FLabel(new QLabel(Edit->parentWidget()))
{
    // The label stays hidden until Follow decides whether the edit is shown in its parent.
    FLabel->setBuddy(Edit);
    FLabel->setVisible(false);
    // A null event is treated as a parent change, which sets the label's parent, visibility and
    // position.
    Follow(nullptr);
}

// The label is deleted explicitly, since its parent is the edit's parent rather than the edit.
TQelEditLabel::~TQelEditLabel() { delete FLabel.data(); }

void TQelEditLabel::SetPosition(TQelLabelPosition Value)
{
    if (Value == FPosition) return;
    FPosition = Value;
    Place();
}

void TQelEditLabel::SetSpacing(int Value)
{
    if (Value == FSpacing) return;
    FSpacing = Value;
    Place();
}

// The label is resized to its new text before placing, since left and above positions depend on
// its size.
void TQelEditLabel::SetCaption(const QString& Value)
{
    if (!FLabel) return;
    FLabel->setText(Value);
    FLabel->adjustSize();
    Place();
}

// The rectangle covering the edit and, when present, its label.
QRect TQelEditLabel::Bounds() const
{
    return FLabel ? FEdit->geometry().united(FLabel->geometry()) : FEdit->geometry();
}

// For an edit at (100, 50) sized 120 by 24, a label 40 by 16 and spacing 3: above puts the label
// at (100, 31), left at (57, 50), right at (223, 50).
void TQelEditLabel::Place()
{
    if (!FLabel) return;
    const QRect E = FEdit->geometry();
    const QSize L = FLabel->size();
    // Right and bottom edges as left + width and top + height.
    const int Right = E.x() + E.width();
    const int Bottom = E.y() + E.height();
    switch (FPosition) {
        case elpAbove:
            FLabel->move(E.x(), E.y() - FSpacing - L.height());
            break;
        case elpBelow:
            FLabel->move(E.x(), Bottom + FSpacing);
            break;
        case elpLeft:
            FLabel->move(E.x() - FSpacing - L.width(), E.y());
            break;
        case elpRight:
            FLabel->move(Right + FSpacing, E.y());
            break;
    }
}

// Keeps the label's parent, visibility, position and enabled state in step with the edit; move and
// resize only reposition it.
void TQelEditLabel::Follow(QEvent* Event)
{
    if (!FLabel) return;
    const QEvent::Type Type = Event ? Event->type() : QEvent::ParentChange;
    switch (Type) {
        case QEvent::ParentChange:
            // The label moves to the edit's new parent so both stay siblings.
            FLabel->setParent(FEdit->parentWidget());
            [[fallthrough]];
        case QEvent::ShowToParent:
        case QEvent::HideToParent:
            // A label without a parent would be a window of its own: it shows only beside its edit.
            FLabel->setVisible(FEdit->parentWidget() && FEdit->isVisibleTo(FEdit->parentWidget()));
            Place();
            break;
        case QEvent::Move:
        case QEvent::Resize:
            Place();
            break;
        case QEvent::EnabledChange:
            // Disabling the edit greys its label too.
            FLabel->setEnabled(FEdit->isEnabled());
            break;
        default:
            break;
    }
}
