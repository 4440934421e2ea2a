#pragma once
// The edit family every window uses: a plain edit, whole-number and real-number edits, a spin
// edit, and the same with a bound label. Each may link to a formatter component (how numbers are
// shown and read) and to a UI control (colours and keyboard behaviour); both links go through the
// components' notification lists, so an edit follows their changes and forgets a component that
// goes away.

#include "Qel.Formatters.Components.h"
#include "Qel.VCL.UICtrls.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QVariant>

class QMenu;
class QToolButton;

class TQelBaseEdit : public QLineEdit, public TQelBaseComponent {
    Q_OBJECT

public:
    using TNotifyEvent = std::function<void(TQelBaseEdit* Sender)>;

    explicit TQelBaseEdit(QWidget* Parent = nullptr);
    ~TQelBaseEdit() override;

    void ComponentFreed(TQelBaseComponent* Sender) override;
    void ComponentChanged(TQelBaseComponent* Sender) override;

    TQelFormatter* Formatter() const { return FFormatter; }
    void SetFormatter(TQelFormatter* Value);
    TQelUICtrl* UICtrl() const { return FUICtrl; }
    void SetUICtrl(TQelUICtrl* Value);

    // Empty while the edit is null; otherwise what it shows.
    QString GetText() const;
    // Does nothing when the edit holds a value and Value equals its text ignoring case; otherwise
    // shows Value, leaves the null state, reads the value and shows it as the edit formats it.
    void SetText(const QString& Value);

    // Selects the whole text with the caret at its start, so a text longer than the field shows
    // its leading digits (typing still replaces it all).
    void SelectAllFromStart() { setSelection(int(text().size()), -int(text().size())); }

    bool Null() const { return FNull; }
    // Null shows the formatter's null text (the library's without a formatter).
    void SetNull(bool Value);

    bool ReadOnly() const { return isReadOnly(); }
    void SetReadOnly(bool Value) { setReadOnly(Value); }

    // The background without a UI control (or with its colour section inactive).
    TColor Color() const { return FColor; }
    void SetColor(TColor Value);

    bool AllowAllChars() const { return FAllowAllChars; }
    void SetAllowAllChars(bool Value) { FAllowAllChars = Value; }
    bool StoreValue() const { return FStoreValue; }
    void SetStoreValue(bool Value) { FStoreValue = Value; }
    bool Numeric() const { return FNumeric; }
    // The text last read into the value.
    const QString& StrValue() const { return FStrValue; }
    // The sign of the value (-1, 0, 1) and the one before the last change.
    int Sign() const { return FSign; }
    int PrevSign() const { return FPrevSign; }
    bool MouseOver() const { return FMouseOver; }

    // A number field shows its whole text: a text wider than the field is drawn in a smaller font
    // (down to a legible least), so the sign, the leading digits and the exponent all show; the
    // hint then ends with the whole text. The field keeps the size its own font asks for.
    bool ShrinksToFit() const { return FShrinksToFit; }
    void SetShrinksToFit(bool Value);
    // The text shows in a font smaller than the field's own.
    bool Shrunk() const { return FShrunk; }
    // The least point size a shrunk text is drawn in.
    static constexpr qreal LeastPointSize = 5;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // What the edit accepts when typed (characters from code 32 up).
    bool AcceptsChar(QChar C) const { return FAllowAllChars || IsValidChar(C); }

    // The background and text colour for the present state, as colour values.
    TColor CurrentColor() const;
    TColor CurrentFontColor() const;

    int GetRight() const { return x() + width(); }
    void SetRight(int Value) { move(Value - width(), y()); }
    int GetBottom() const { return y() + height(); }
    void SetBottom(int Value) { move(x(), Value - height()); }

    TNotifyEvent OnNullChange;
    TNotifyEvent OnReadOnlyChange;
    TNotifyEvent OnEnabledChange;
    TNotifyEvent OnSignChange;

protected:
    // The input settings in force: the UI control's, or the defaults without one.
    const TQelInputSection& InputSettings() const;
    // The separators in force: the formatter's when its format section is active, else the system's.
    QChar DecimalSeparator() const;
    QChar ThousandSeparator() const;
    const TFormatSettings& EffectiveSettings() const;

    // Reads the text into the value (plain edit: keeps the text).
    virtual void ReadValue();
    // The text of the present value.
    virtual QString ValueText() const;
    virtual bool IsValidChar(QChar C) const { return true; }
    // "-" with NegativeToggle: numeric edits negate their value.
    virtual void ToggleNegative() {}
    // Shows the null text or the value's text; the colours follow.
    void Redisplay();
    // Records a new sign; a change fires OnSignChange and recolours.
    void UpdateSign(int NewSign);
    void UpdateColor();
    void SetNumeric(bool Value) { FNumeric = Value; }
    // Reads the typed text when it changed since the last read (value getters use it).
    void ReadPending() const;
    // Leaves the null state (firing OnNullChange) without touching the text.
    void LeaveNull();
    void ClearPending() { FPending = false; }

    void keyPressEvent(QKeyEvent* Event) override;
    void focusInEvent(QFocusEvent* Event) override;
    void focusOutEvent(QFocusEvent* Event) override;
    void enterEvent(QEnterEvent* Event) override;
    void leaveEvent(QEvent* Event) override;
    void changeEvent(QEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    bool event(QEvent* Event) override;

private:
    QString NullText() const;
    // Draws the text in the largest font up to the field's own that shows it whole.
    void FitText();

    TQelFormatter* FFormatter = nullptr;
    TQelUICtrl* FUICtrl = nullptr;
    bool FNull = false;
    QString FEnterText;
    bool FMouseOver = false;
    TColor FColor = clWindow;
    bool FAllowAllChars = true;
    bool FStoreValue = false;
    QString FStrValue;
    bool FNumeric = false;
    int FSign = 0;
    int FPrevSign = 0;
    bool FPending = false;  // text changed since the last read
    bool FShowing = false;  // the edit is showing a text of its own
    bool FApplyingColor = false;
    bool FUserInput = false;  // handling a key, the mouse or an input method
    bool FShrinksToFit = false;
    bool FShrunk = false;
    bool FFitting = false;  // the font is being changed by FitText
    QFont FOwnFont;         // the font the field had before it shrank
    bool FOwnFontSet = false;
    QSize FOwnHint, FOwnMinHint;
};

class TQelEdit : public TQelBaseEdit {
    Q_OBJECT

public:
    explicit TQelEdit(QWidget* Parent = nullptr) : TQelBaseEdit(Parent) {}
};

class TQelIntEdit : public TQelBaseEdit {
    Q_OBJECT

public:
    explicit TQelIntEdit(QWidget* Parent = nullptr);

    // 0 while null.
    int AsInteger() const;
    // Negative values are made positive when negatives are not allowed; leaves the null state.
    virtual void SetAsInteger(int Value);
    int Value() const { return AsInteger(); }
    void SetValue(int Value) { SetAsInteger(Value); }
    Nullable<int> AsNullable() const;
    void SetAsNullable(const Nullable<int>& Value);
    // An invalid variant while null.
    QVariant AsVariant() const;
    void SetAsVariant(const QVariant& Value);

    bool AllowNegatives() const { return FAllowNegatives; }
    void SetAllowNegatives(bool Value);
    // A zero shows as an empty field.
    bool BlankOverride() const { return FBlankOverride; }
    void SetBlankOverride(bool Value);

    // Bounds are inactive until switched on; then a value outside is forced to the nearer bound.
    bool UseBounds() const { return FUseBounds; }
    void SetUseBounds(bool Value);
    int MinValue() const { return FMinValue; }
    void SetMinValue(int Value);
    int MaxValue() const { return FMaxValue; }
    void SetMaxValue(int Value);

protected:
    void ReadValue() override;
    QString ValueText() const override;
    bool IsValidChar(QChar C) const override;
    void ToggleNegative() override;
    void keyPressEvent(QKeyEvent* Event) override;
    // A value as the bounds allow it.
    virtual int Clamp(int Value) const;
    // Reads text with the formatter's integer reader when active, else the plain reader.
    int TextToInt(const QString& Text) const;
    void StoreInt(int Value);

private:
    void Regroup();

    int FValue = 0;
    bool FAllowNegatives = true;
    bool FBlankOverride = false;
    bool FUseBounds = false;
    int FMinValue = 0;
    int FMaxValue = 0;
};

class TQelFloatEdit : public TQelBaseEdit {
    Q_OBJECT

public:
    explicit TQelFloatEdit(QWidget* Parent = nullptr);

    // 0 while null.
    Extended AsFloat() const;
    void SetAsFloat(Extended Value);
    Extended Value() const { return AsFloat(); }
    void SetValue(Extended Value) { SetAsFloat(Value); }
    // The value times ScaleFactor, and back.
    Extended AsScaledFloat() const { return AsFloat() * FScaleFactor; }
    void SetAsScaledFloat(Extended Value);
    Nullable<Extended> AsNullable() const;
    void SetAsNullable(const Nullable<Extended>& Value);
    QVariant AsVariant() const;
    void SetAsVariant(const QVariant& Value);

    int DecimalPlaces() const { return FDecimalPlaces; }
    void SetDecimalPlaces(int Value);
    // Show with the edit's own decimal places instead of the formatter's.
    bool DecimalOverride() const { return FDecimalOverride; }
    void SetDecimalOverride(bool Value);
    bool AllowSciNotation() const { return FAllowSciNotation; }
    void SetAllowSciNotation(bool Value);
    // The value is a double (a result computed in doubles): its fixed-point text has a double's 15
    // significant digits, as every double of the program, not the 18 of an extended value.
    bool DoubleValue() const { return FDoubleValue; }
    void SetDoubleValue(bool Value);
    // Leaving the shown text untouched keeps the value's full precision.
    bool FullAccuracy() const { return FFullAccuracy; }
    void SetFullAccuracy(bool Value) { FFullAccuracy = Value; }
    bool DisplayScaled() const { return FDisplayScaled; }
    void SetDisplayScaled(bool Value);
    Extended ScaleFactor() const { return FScaleFactor; }
    void SetScaleFactor(Extended Value);
    bool AllowNegatives() const { return FAllowNegatives; }
    void SetAllowNegatives(bool Value);
    bool BlankOverride() const { return FBlankOverride; }
    void SetBlankOverride(bool Value);

    bool UseBounds() const { return FUseBounds; }
    void SetUseBounds(bool Value);
    Extended MinValue() const { return FMinValue; }
    void SetMinValue(Extended Value);
    Extended MaxValue() const { return FMaxValue; }
    void SetMaxValue(Extended Value);

protected:
    void ReadValue() override;
    QString ValueText() const override;
    bool IsValidChar(QChar C) const override;
    void ToggleNegative() override;
    // Stores a value (sign, bounds and the negatives rule applied) without showing it.
    void StoreFloat(Extended Value);

private:
    // The scale actually applied: a zero factor would lose the value, so it counts as 1.
    Extended Scale() const { return FDisplayScaled && FScaleFactor != 0 ? FScaleFactor : 1; }

    Extended FValue = 0;
    int FDecimalPlaces = 4;
    bool FDecimalOverride = false;
    bool FAllowSciNotation = false;
    bool FDoubleValue = false;
    bool FFullAccuracy = true;
    bool FDisplayScaled = false;
    Extended FScaleFactor = 1;
    bool FAllowNegatives = true;
    bool FBlankOverride = false;
    bool FUseBounds = false;
    Extended FMinValue = 0;
    Extended FMaxValue = 0;
};

class TQelSpinEdit : public TQelIntEdit {
    Q_OBJECT

public:
    // Time between repeats while a spin button is held.
    static constexpr int RepeatInterval = 400;

    // Setting the value clamps it to the range, or wraps it round the range with Wrap; a typed
    // value is clamped when it is read.
    explicit TQelSpinEdit(QWidget* Parent = nullptr);

    int Step() const { return FStep; }
    void SetStep(int Value) { FStep = Value; }
    int PageStep() const { return FPageStep; }
    void SetPageStep(int Value) { FPageStep = Value; }
    bool Wrap() const { return FWrap; }
    void SetWrap(bool Value) { FWrap = Value; }
    // False: the value changes only through the buttons and keys.
    bool EditorEnabled() const { return FEditorEnabled; }
    void SetEditorEnabled(bool Value) { FEditorEnabled = Value; }
    bool AutoSelect() const { return FAutoSelect; }
    void SetAutoSelect(bool Value) { FAutoSelect = Value; }

    // What the buttons and the Up and Down keys do.
    void UpClick();
    void DownClick();
    void PageUp();
    void PageDown();

    QToolButton* UpButton() const { return FUp; }
    QToolButton* DownButton() const { return FDown; }

    // The context menu the edit shows: the line edit's own, or without the editor one that only
    // copies and selects (no undo, cut, paste or delete). The caller owns it.
    QMenu* CreateContextMenu();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    TNotifyEvent OnUpClick;
    TNotifyEvent OnDownClick;
    TNotifyEvent OnClick;

protected:
    int Clamp(int Value) const override;
    void ReadValue() override;
    bool IsValidChar(QChar C) const override;
    void keyPressEvent(QKeyEvent* Event) override;
    void focusInEvent(QFocusEvent* Event) override;
    void contextMenuEvent(QContextMenuEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void changeEvent(QEvent* Event) override;

private:
    void Spin(qint64 Delta, const TNotifyEvent& Event);
    int MinimumHeight() const;
    void PlaceButtons();

    int FStep = 1;
    int FPageStep = 10;
    bool FWrap = false;
    bool FEditorEnabled = true;
    bool FAutoSelect = true;
    QWidget* FButtons = nullptr;
    QToolButton* FUp = nullptr;
    QToolButton* FDown = nullptr;
};

// --- Labelled edits -----------------------------------------------------------------------------

enum TQelLabelPosition { elpAbove, elpBelow, elpLeft, elpRight };

// The bound label of a labelled edit: a sibling of the edit that moves with it and takes its
// visibility and enabled state. Its mnemonic focuses the edit.
class TQelEditLabel {
public:
    explicit TQelEditLabel(QLineEdit* Edit);
    ~TQelEditLabel();
    TQelEditLabel(const TQelEditLabel&) = delete;
    TQelEditLabel& operator=(const TQelEditLabel&) = delete;

    QLabel* Label() const { return FLabel; }
    TQelLabelPosition Position() const { return FPosition; }
    void SetPosition(TQelLabelPosition Value);
    int Spacing() const { return FSpacing; }
    void SetSpacing(int Value);
    void SetCaption(const QString& Value);

    // Places the label beside the edit; called whenever the edit moves, resizes or changes.
    void Place();
    // Follows the edit's parent, visibility and enabled state.
    void Follow(QEvent* Event);
    // The edit and its label together.
    QRect Bounds() const;

private:
    QLineEdit* FEdit;
    QPointer<QLabel> FLabel;
    TQelLabelPosition FPosition = elpAbove;
    int FSpacing = 3;
};

// An edit of the family with a bound label. The "Incl" operations measure and place the edit
// together with its label.
template <typename TEdit>
class TQelBaseLabeledEdit : public TEdit {
public:
    explicit TQelBaseLabeledEdit(QWidget* Parent = nullptr) : TEdit(Parent), FEditLabel(this) {}

    QLabel* EditLabel() const { return FEditLabel.Label(); }
    void SetCaption(const QString& Value) { FEditLabel.SetCaption(Value); }
    TQelLabelPosition LabelPosition() const { return FEditLabel.Position(); }
    void SetLabelPosition(TQelLabelPosition Value) { FEditLabel.SetPosition(Value); }
    int LabelSpacing() const { return FEditLabel.Spacing(); }
    void SetLabelSpacing(int Value) { FEditLabel.SetSpacing(Value); }

    int GetLeftIncl() const { return FEditLabel.Bounds().x(); }
    void SetLeftIncl(int Value) { this->move(this->x() + Value - GetLeftIncl(), this->y()); }
    int GetRightIncl() const { return FEditLabel.Bounds().x() + FEditLabel.Bounds().width(); }
    void SetRightIncl(int Value) { this->move(this->x() + Value - GetRightIncl(), this->y()); }
    int GetTopIncl() const { return FEditLabel.Bounds().y(); }
    void SetTopIncl(int Value) { this->move(this->x(), this->y() + Value - GetTopIncl()); }
    int GetBottomIncl() const { return FEditLabel.Bounds().y() + FEditLabel.Bounds().height(); }
    void SetBottomIncl(int Value) { this->move(this->x(), this->y() + Value - GetBottomIncl()); }

protected:
    bool event(QEvent* Event) override
    {
        const bool Result = TEdit::event(Event);
        FEditLabel.Follow(Event);
        return Result;
    }

private:
    TQelEditLabel FEditLabel;
};

using TQelLabeledEdit = TQelBaseLabeledEdit<TQelEdit>;
using TQelLabeledIntEdit = TQelBaseLabeledEdit<TQelIntEdit>;
using TQelLabeledFloatEdit = TQelBaseLabeledEdit<TQelFloatEdit>;
using TQelLabeledSpinEdit = TQelBaseLabeledEdit<TQelSpinEdit>;
