/*
 * Declares the tool-tip preference window built on TPrefFrameForm. It overrides the language,
 * field-loading and focus hooks and the two fixed-set buttons. It holds its widgets as private
 * pointers and hands them out through read-only getters.
 */
#pragma once
// Module 3: the tool-tip preferences: shown or not, their three pauses, their colours and font.

#include "Module.Preferences.Frame.h"
#include "Qel.VCL.Colors.h"

class QCheckBox;
class QLabel;
class QToolButton;
class TColorBox;
class TFontBox;
class TQelSpinEdit;

class TPrefHintsForm : public TPrefFrameForm {
    Q_OBJECT
public:
    TPrefHintsForm(TGeneralDM& DM, TModuleHost* Main, QWidget* Parent = nullptr);

    void UpdateLanguage() override;
    void UpdateChanges() override;
    void FocusFirstControl() override;

    QCheckBox* ShowHintCB() const { return FShowHintCB; }
    TQelSpinEdit* PauseSE() const { return FPauseSE; }
    TQelSpinEdit* HidePauseSE() const { return FHidePauseSE; }
    TQelSpinEdit* ShortPauseSE() const { return FShortPauseSE; }
    TColorBox* HintCCB() const { return FHintCCB; }
    TColorBox* HintFontCCB() const { return FHintFontCCB; }
    QLabel* HintColourLbl() const { return FHintLbl; }
    QLabel* HintFontColourLbl() const { return FHintFontLbl; }
    TFontBox* HintFCB() const { return FHintFCB; }
    TQelSpinEdit* HintFontSizeSE() const { return FHintFontSizeSE; }

protected:
    void FactoryBtnClick() override;
    void ConservativeBtnClick() override;

private:
    // Holds the values in which the Factory and Conservative sets differ; FontName is a Latin-1
    // literal that SetFixed converts.
    struct THintSet {
        TColor Color, FontColor;
        const char* FontName;
        int FontSize;
    };
    // Writes the set, together with fixed pause values, into the preferences, then refreshes the
    // fields, the look and the tips.
    void SetFixed(const THintSet& Set);
    // Stores all three pauses whichever edit changed, and does nothing while loading.
    void PauseChange();

    QCheckBox* FShowHintCB = nullptr;
    TQelSpinEdit* FPauseSE = nullptr;
    TQelSpinEdit* FHidePauseSE = nullptr;
    TQelSpinEdit* FShortPauseSE = nullptr;
    TColorBox* FHintCCB = nullptr;
    TColorBox* FHintFontCCB = nullptr;
    QLabel* FHintLbl = nullptr;
    QLabel* FHintFontLbl = nullptr;
    TFontBox* FHintFCB = nullptr;
    TQelSpinEdit* FHintFontSizeSE = nullptr;
};
