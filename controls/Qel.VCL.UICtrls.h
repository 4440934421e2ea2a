#pragma once
// The shared UI control: one settings component that every edit of a program links to. It decides
// the edits' colours in each state (normal, focused, under the mouse, read-only, disabled) and
// some of their keyboard behaviour. Edits register with it and are told of every change.

#include "Qel.Classes.h"
#include "Qel.VCL.Colors.h"

#include <memory>

// The colours of the edits' states. Colour values as the settings file stores them; "none" in a
// state colour switches that state's colour off, "default" gives the state's built-in colour.
class TQelColorSection : public TQelBaseSection {
public:
    static constexpr TColor DefaultFocusColor = 0xE0FFFF;
    static constexpr TColor DefaultHotColor = 0xD4FF7F;
    static constexpr TColor DefaultReadOnlyColor = 0xFFFFF0;
    static constexpr TColor DefaultPosFontColor = 0x800000;
    static constexpr TColor DefaultNegFontColor = 0x0000FF;

    TQelColorSection() = default;
    void Reset() override;
    bool AllDefaults() const override;

    bool ShowSignDifference() const { return FShowSignDifference; }
    void SetShowSignDifference(bool Value) { SetOption(FShowSignDifference, Value); }
    bool ShowHotTracking() const { return FShowHotTracking; }
    void SetShowHotTracking(bool Value) { SetOption(FShowHotTracking, Value); }
    TColor NormalColor() const { return FNormalColor; }
    void SetNormalColor(TColor Value) { SetOption(FNormalColor, Value); }
    TColor NormalFontColor() const { return FNormalFontColor; }
    void SetNormalFontColor(TColor Value) { SetOption(FNormalFontColor, Value); }
    TColor FocusColor() const { return FFocusColor; }
    void SetFocusColor(TColor Value) { SetOption(FFocusColor, Value); }
    TColor HotColor() const { return FHotColor; }
    void SetHotColor(TColor Value) { SetOption(FHotColor, Value); }
    TColor DisabledColor() const { return FDisabledColor; }
    void SetDisabledColor(TColor Value) { SetOption(FDisabledColor, Value); }
    TColor ReadOnlyColor() const { return FReadOnlyColor; }
    void SetReadOnlyColor(TColor Value) { SetOption(FReadOnlyColor, Value); }
    TColor PosFontColor() const { return FPosFontColor; }
    void SetPosFontColor(TColor Value) { SetOption(FPosFontColor, Value); }
    TColor NegFontColor() const { return FNegFontColor; }
    void SetNegFontColor(TColor Value) { SetOption(FNegFontColor, Value); }

    // The background for a control in the given state: disabled, then read-only, then focused,
    // then under the mouse (with hot tracking), each only when its colour is not "none"; else the
    // normal colour (the window colour when that is "none" or "default").
    TColor GetColor(bool Focused, bool MouseOver, bool Enabled, bool ReadOnly) const;
    // The text colour for a value of the given sign (-1, 0, 1): with sign difference, positive and
    // negative values take their own colours; zero and everything else the normal text colour.
    TColor GetFontColor(int Sign) const;

private:
    bool FShowSignDifference = false;
    bool FShowHotTracking = false;
    TColor FNormalColor = clWindow;
    TColor FNormalFontColor = clWindowText;
    TColor FFocusColor = DefaultFocusColor;
    TColor FHotColor = DefaultHotColor;
    TColor FDisabledColor = clBtnFace;
    TColor FReadOnlyColor = DefaultReadOnlyColor;
    TColor FPosFontColor = DefaultPosFontColor;
    TColor FNegFontColor = DefaultNegFontColor;
};

// Keyboard behaviour shared by the edits.
class TQelInputSection : public TQelBaseSection {
public:
    TQelInputSection() = default;
    void Reset() override;
    bool AllDefaults() const override;

    // Ctrl+N empties a writable edit and sets its null state.
    bool AllowKbdNull() const { return FAllowKbdNull; }
    void SetAllowKbdNull(bool Value) { SetOption(FAllowKbdNull, Value); }
    // Numeric edits accept the thousands separator.
    bool AllowThousandsSeparators() const { return FAllowThousandsSeparators; }
    void SetAllowThousandsSeparators(bool Value) { SetOption(FAllowThousandsSeparators, Value); }
    // Enter moves to the next control.
    bool EnterAsTab() const { return FEnterAsTab; }
    void SetEnterAsTab(bool Value) { SetOption(FEnterAsTab, Value); }
    // Esc undoes the typing.
    bool EscAsUndo() const { return FEscAsUndo; }
    void SetEscAsUndo(bool Value) { SetOption(FEscAsUndo, Value); }
    // Up and Down move to the previous and next control.
    bool ArrowsAsTab() const { return FArrowsAsTab; }
    void SetArrowsAsTab(bool Value) { SetOption(FArrowsAsTab, Value); }
    // Integer edits regroup their digits as they are typed.
    bool AutoThousands() const { return FAutoThousands; }
    void SetAutoThousands(bool Value) { SetOption(FAutoThousands, Value); }
    // The keypad's decimal key types the decimal separator.
    bool NumPadDecimal() const { return FNumPadDecimal; }
    void SetNumPadDecimal(bool Value) { SetOption(FNumPadDecimal, Value); }
    // "-" negates the value of a numeric edit instead of being typed.
    bool NegativeToggle() const { return FNegativeToggle; }
    void SetNegativeToggle(bool Value) { SetOption(FNegativeToggle, Value); }

    // The settings of an edit without a UI control.
    static const TQelInputSection& Defaults();

private:
    bool FAllowKbdNull = true;
    bool FAllowThousandsSeparators = true;
    bool FEnterAsTab = false;
    bool FEscAsUndo = false;
    bool FArrowsAsTab = false;
    bool FAutoThousands = false;
    bool FNumPadDecimal = true;
    bool FNegativeToggle = false;
};

class TQelUICtrl : public TQelBaseComponent {
public:
    using TNotifyEvent = std::function<void(TQelUICtrl* Sender)>;

    explicit TQelUICtrl(TQelBaseComponent* Owner = nullptr);
    ~TQelUICtrl() override;

    TQelInputSection& InputSettings() { return *FInputSettings; }
    const TQelInputSection& InputSettings() const { return *FInputSettings; }
    TQelColorSection& ColorSettings() { return *FColorSettings; }
    const TQelColorSection& ColorSettings() const { return *FColorSettings; }

    TQelLanguage Language() const { return FLanguage; }
    void SetLanguage(TQelLanguage Value);

    // Controls register to be told of every change (ComponentChanged) and of the component's end.
    void RegisterControl(TQelBaseComponent* Control) { RegisterForNotification(Control); }
    void UnregisterControl(TQelBaseComponent* Control) { UnregisterForNotification(Control); }

    // While updating, section changes reach no control; EndUpdate then tells them once.
    void BeginUpdate() { FUpdating = true; }
    void EndUpdate();
    bool Updating() const { return FUpdating; }

    // Raised by every change of the colour section (not while updating).
    TNotifyEvent OnChange;

private:
    void SectionChanged(bool Colors);

    std::unique_ptr<TQelInputSection> FInputSettings;
    std::unique_ptr<TQelColorSection> FColorSettings;
    TQelLanguage FLanguage;
    bool FUpdating = false;
};
