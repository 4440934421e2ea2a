/*
 * Holds an edit control's colour and keyboard settings and turns them into the colour it shows.
 * TQelColorSection picks a background from the control's state and a font colour from a value's
 * sign. TQelInputSection keeps keyboard options beside a shared all-defaults instance. TQelUICtrl
 * owns one section of each and routes their OnChange to SectionChanged. While FUpdating is set,
 * changes are held back; EndUpdate then reports once. Colour changes, unlike input ones, also
 * raise the control's own OnChange.
 */
#include "Qel.VCL.UICtrls.h"

// --- TQelColorSection ---------------------------------------------------------------------------

void TQelColorSection::Reset()
{
    // Returning early when every field already holds its default keeps Reset from calling Changed,
    // and so notifying the owner, when nothing changes.
    if (AllDefaults()) return;
    FShowSignDifference = false;
    FShowHotTracking = false;
    FNormalColor = clWindow;
    FNormalFontColor = clWindowText;
    FFocusColor = DefaultFocusColor;
    FHotColor = DefaultHotColor;
    FDisabledColor = clBtnFace;
    FReadOnlyColor = DefaultReadOnlyColor;
    FPosFontColor = DefaultPosFontColor;
    FNegFontColor = DefaultNegFontColor;
    Changed();
}

bool TQelColorSection::AllDefaults() const
{
    return !FShowSignDifference && !FShowHotTracking && FNormalColor == clWindow && FNormalFontColor == clWindowText &&
           FFocusColor == DefaultFocusColor && FHotColor == DefaultHotColor && FDisabledColor == clBtnFace &&
           FReadOnlyColor == DefaultReadOnlyColor && FPosFontColor == DefaultPosFontColor &&
           FNegFontColor == DefaultNegFontColor;
}

TColor TQelColorSection::GetColor(bool Focused, bool MouseOver, bool Enabled, bool ReadOnly) const
{
    // A state's colour, or its built-in one for "default".
    const auto Pick = [](TColor Color, TColor BuiltIn) { return Color == clDefault ? BuiltIn : Color; };
    // States are checked in priority order: disabled, then read-only, then focus, then hover. A
    // state whose colour is clNone drops out. For example, a disabled, focused edit with a clNone
    // disabled colour falls through to the read-only or focus colour.
    if (!Enabled && FDisabledColor != clNone) return Pick(FDisabledColor, clBtnFace);
    if (ReadOnly && FReadOnlyColor != clNone) return Pick(FReadOnlyColor, DefaultReadOnlyColor);
    if (Focused && FFocusColor != clNone) return Pick(FFocusColor, DefaultFocusColor);
    if (MouseOver && FShowHotTracking && FHotColor != clNone) return Pick(FHotColor, DefaultHotColor);
    return FNormalColor == clNone || FNormalColor == clDefault ? clWindow : FNormalColor;
}

TColor TQelColorSection::GetFontColor(int Sign) const
{
    TColor Color = FNormalFontColor;
    // A sign of zero keeps the normal font colour. Whichever colour is chosen, clNone or clDefault
    // ends as clWindowText.
    if (FShowSignDifference && Sign > 0) Color = FPosFontColor;
    if (FShowSignDifference && Sign < 0) Color = FNegFontColor;
    return Color == clNone || Color == clDefault ? clWindowText : Color;
}

// --- TQelInputSection ---------------------------------------------------------------------------

void TQelInputSection::Reset()
{
    if (AllDefaults()) return;
    FAllowKbdNull = true;
    FAllowThousandsSeparators = true;
    FEnterAsTab = false;
    FEscAsUndo = false;
    FArrowsAsTab = false;
    FAutoThousands = false;
    FNumPadDecimal = true;
    FNegativeToggle = false;
    Changed();
}

bool TQelInputSection::AllDefaults() const
{
    return FAllowKbdNull && FAllowThousandsSeparators && !FEnterAsTab && !FEscAsUndo && !FArrowsAsTab &&
           !FAutoThousands && FNumPadDecimal && !FNegativeToggle;
}

const TQelInputSection& TQelInputSection::Defaults()
{
    static const TQelInputSection Section;
    return Section;
}

// --- TQelUICtrl ---------------------------------------------------------------------------------

TQelUICtrl::TQelUICtrl(TQelBaseComponent* Owner)
    : TQelBaseComponent(Owner),
      FInputSettings(std::make_unique<TQelInputSection>()),
      FColorSettings(std::make_unique<TQelColorSection>()),
      FLanguage(QelDefaultLanguage())
{
    FInputSettings->OnChange = [this](TQelBaseSection*) { SectionChanged(false); };
    FColorSettings->OnChange = [this](TQelBaseSection*) { SectionChanged(true); };
}

TQelUICtrl::~TQelUICtrl()
{
    // Cleared so that no section change calls back into this control once its destruction has
    // begun.
    FInputSettings->OnChange = nullptr;
    FColorSettings->OnChange = nullptr;
}

void TQelUICtrl::SetLanguage(TQelLanguage Value)
{
    if (FLanguage == Value) return;
    FLanguage = Value;
    if (!FUpdating) NotifyChange();
}

void TQelUICtrl::EndUpdate()
{
    FUpdating = false;
    // Notifies unconditionally, even when nothing changed during the update.
    NotifyChange();
    if (OnChange) OnChange(this);
}

void TQelUICtrl::SectionChanged(bool Colors)
{
    if (FUpdating) return;
    NotifyChange();
    if (Colors && OnChange) OnChange(this);
}
