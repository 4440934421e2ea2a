#pragma once
// Module 4: the printing preferences: the font the log is printed in and the page margins.

#include "Module.Preferences.Frame.h"

class QLabel;
class TFontBox;
class TQelIntEdit;
class TQelSpinEdit;

class TPrefPrintingForm : public TPrefFrameForm {
    Q_OBJECT
public:
    TPrefPrintingForm(TGeneralDM& DM, TModuleHost* Main, QWidget* Parent = nullptr);

    void UpdateChanges() override;
    void FocusFirstControl() override;

    TFontBox* PrinterFCB() const { return FPrinterFCB; }
    TQelSpinEdit* PrinterFontSizeSE() const { return FPrinterFontSizeSE; }
    TQelIntEdit* MarginTop() const { return FMarginTop; }
    TQelIntEdit* MarginBottom() const { return FMarginBottom; }
    TQelIntEdit* MarginLeft() const { return FMarginLeft; }
    QLabel* BasicPrintingLbl() const { return FBasicPrintingLbl; }

protected:
    // The fields' labels and hints follow a change of language with the header.
    void changeEvent(QEvent* Event) override;
    void FactoryBtnClick() override;
    void ConservativeBtnClick() override;

private:
    void FieldsChange();
    // The labels and hints in the display language.
    void TranslateTexts();

    TFontBox* FPrinterFCB = nullptr;
    TQelSpinEdit* FPrinterFontSizeSE = nullptr;
    TQelIntEdit* FMarginTop = nullptr;
    TQelIntEdit* FMarginBottom = nullptr;
    TQelIntEdit* FMarginLeft = nullptr;
    QLabel* FBasicPrintingLbl = nullptr;
    QLabel* FFontLbl = nullptr;
    QLabel* FMarginLbls[3] = {};
};
