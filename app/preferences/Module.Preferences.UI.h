/*
 * Declares the user-interface preferences page, a TPrefFrameForm that overrides the frame's hooks
 * for preferences, language, shown values, focus, the two preset buttons, layout and resizing.
 * Public accessors hand out the page's controls. Private helpers create, lay out and connect the
 * fields, and the layout helpers work on a grid of left, middle and right column layouts. SetFixed
 * takes its preset values in one TUISet.
 */
#pragma once
// Module 2: the user-interface preferences: visual style, language, the edits' colours, the
// display font, number formats and the calculator's options, with sample edits that show the
// colours as they change.

#include "Module.Preferences.Frame.h"
#include "Qel.VCL.Colors.h"

class QCheckBox;
class QComboBox;
class QGridLayout;
class QVBoxLayout;
class QGroupBox;
class QLabel;
class QToolButton;
class TColorBox;
class TFontBox;
class TQelEdit;
class TQelFloatEdit;
class TQelSpinEdit;
class TRadioGroup;

// All of its control pointers belong to the page itself. The getters only return them and give no
// ownership away.
class TPrefUIForm : public TPrefFrameForm {
    Q_OBJECT
public:
    TPrefUIForm(TGeneralDM& DM, TModuleHost* Main, QWidget* Parent = nullptr);

    // From the main window: no call back to it.
    void UpdatePreferences() override { UpdatePreferences(true); }
    // FromMain false: the main window refreshes every window, this one included.
    void UpdatePreferences(bool FromMain);
    // The frame's hook passes false, so a language change reaching this page through the hook does
    // not make the main window follow it again.
    void UpdateLanguage() override { UpdateLanguage(false); }
    // DoGlobal: the main window follows (caption, measurement names, conversions module).
    void UpdateLanguage(bool DoGlobal);
    void UpdateChanges() override;
    void FocusFirstControl() override;

    TRadioGroup* StyleRG() const { return FStyleRG; }
    QComboBox* LanguageCB() const { return FLanguageCB; }
    TColorBox* ROCCB() const { return FROCCB; }
    TColorBox* FocusCCB() const { return FFocusCCB; }
    TColorBox* HotCCB() const { return FHotCCB; }
    QLabel* ROColourLbl() const { return FROLbl; }
    QLabel* FocusColourLbl() const { return FFocusLbl; }
    QLabel* HotColourLbl() const { return FHotLbl; }
    // Unlike the other getters, these three are defined out of line and have no matching field in
    // this class.
    QToolButton* PickROColourBtn() const;
    QToolButton* PickFocusColourBtn() const;
    QToolButton* PickHotColourBtn() const;
    TFontBox* DefaultFCB() const { return FDefaultFCB; }
    TQelSpinEdit* DefSizeSE() const { return FDefSizeSE; }
    TRadioGroup* ThousandsRG() const { return FThousandsRG; }
    QCheckBox* TrimTrailingCB() const { return FTrimTrailingCB; }
    QCheckBox* PrefixFnCB() const { return FPrefixFnCB; }
    QCheckBox* PrecedenceCB() const { return FPrecedenceCB; }
    QCheckBox* LeadingZeroesCB() const { return FLeadingZeroesCB; }
    QComboBox* InchFractionsCB() const { return FInchFractionsCB; }
    QComboBox* UnitRegionCB() const { return FUnitRegionCB; }
    TQelFloatEdit* MinValue() const { return FMinValue; }
    TQelFloatEdit* MaxValue() const { return FMaxValue; }
    TQelEdit* NormalEdit() const { return FNormalEdit; }
    TQelFloatEdit* ReadOnlyEdit() const { return FReadOnlyEdit; }

protected:
    void FactoryBtnClick() override;
    void ConservativeBtnClick() override;
    void UpdateLayout() override;
    void resizeEvent(QResizeEvent* Event) override;

private:
    // A preset for SetFixed, given as one value: the three edit colours, a style number and
    // whether thousands separators show.
    struct TUISet {
        TColor ReadOnly, Focus, Hot;
        int Style;
        bool ShowThousands;
    };
    void CreateFields(QWidget* Panel);
    void LayOutColumns(QWidget* Panel);
    void LayOutMiddleColumn(QWidget* Panel);
    void LayOutRightColumn(QWidget* Panel);
    void ConnectFields();
    void SetFixed(const TUISet& Set);
    void StyleClick(int Index);
    void LanguageClick(int Index);
    void FontSizeChange();
    void MinMaxExit();

    // FColumns holds the left, middle and right layouts. FStacked starts false and sits beside
    // them for UpdateLayout and resizeEvent.
    QGridLayout* FColumns = nullptr;
    QVBoxLayout* FLeft = nullptr;
    QVBoxLayout* FMiddle = nullptr;
    QVBoxLayout* FRight = nullptr;
    bool FStacked = false;
    // Every control pointer starts null, so a getter called before the fields are made returns
    // nullptr.
    TRadioGroup* FStyleRG = nullptr;
    QGroupBox* FLanguageBox = nullptr;
    QComboBox* FLanguageCB = nullptr;
    TColorBox* FROCCB = nullptr;
    TColorBox* FFocusCCB = nullptr;
    TColorBox* FHotCCB = nullptr;
    QLabel* FROLbl = nullptr;
    QLabel* FFocusLbl = nullptr;
    QLabel* FHotLbl = nullptr;
    TFontBox* FDefaultFCB = nullptr;
    TQelSpinEdit* FDefSizeSE = nullptr;
    TRadioGroup* FThousandsRG = nullptr;
    QCheckBox* FTrimTrailingCB = nullptr;
    QCheckBox* FPrefixFnCB = nullptr;
    QCheckBox* FPrecedenceCB = nullptr;
    QCheckBox* FLeadingZeroesCB = nullptr;
    QComboBox* FInchFractionsCB = nullptr;
    QComboBox* FUnitRegionCB = nullptr;
    // These labels have no getters; only the page's own code reaches them.
    QLabel* FFontLbl = nullptr;
    QLabel* FMinLbl = nullptr;
    QLabel* FMaxLbl = nullptr;
    QLabel* FFractionsLbl = nullptr;
    QLabel* FRegionLbl = nullptr;
    QLabel* FNormalLbl = nullptr;
    QLabel* FReadOnlyLbl = nullptr;
    TQelFloatEdit* FMinValue = nullptr;
    TQelFloatEdit* FMaxValue = nullptr;
    // The sample edits are exposed through NormalEdit() and ReadOnlyEdit(); the box that holds
    // them has no getter.
    QGroupBox* FSampleBox = nullptr;
    TQelEdit* FNormalEdit = nullptr;
    TQelFloatEdit* FReadOnlyEdit = nullptr;
};
