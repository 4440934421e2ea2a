#pragma once
// What the circle and sphere calculators share. Each keeps one radius and a column of labelled
// calculator edits, each showing one quantity derived from the radius. Leaving a field derives
// the radius from the field's value and writes every field again. A negative radius, diameter or
// arc is stored and shown in the radius and diameter fields before the warning; any other value
// that no radius fits (a negative length, an area whose root does not exist, a result beyond the
// double range) is refused with one warning, and every field shows the radius as it was.

#include "Tool.Form.h"

#include "Qel.VCL.Edits.Calculator.h"

#include <QList>

class QLabel;
class QToolButton;

// One value field: its name, label and hint, which group it belongs to, and its two formulas.
// The label and hint are English texts marked for translation in the TShapeCalcForm context.
struct TShapeField {
    const char16_t* Name;
    const char* Caption;
    const char* Hint;
    bool SecondGroup;
    // The value shown for radius R; Shown holds the values of the fields before it, as shown.
    Extended (*FromRadius)(double R, const double* Shown);
    // The radius for the field's value X; raises the math error for a value it cannot take.
    Extended (*ToRadius)(Extended X);
};

// Raises "Length must not be Negative" for a value below 0, else gives it back.
Extended TestedLength(Extended X);

// The captions and names of the group label and of the two labels beside the second group; the
// captions are marked for translation in the TShapeCalcForm context.
struct TShapeLabels {
    const char16_t* GroupName;
    const char* GroupCaption;
    const char16_t* InclName;
    const char* InclCaption;
    const char16_t* ExclName;
    const char* ExclCaption;
};

class TShapeCalcForm : public TToolForm {
    Q_OBJECT
public:
    TShapeCalcForm(TGeneralDM& DM, int Topic, const QList<TShapeField>& Fields, const TShapeLabels& Labels,
                   QWidget* Image, QWidget* Parent = nullptr);
    // The fields may still lose the focus while the window goes: they stop calling back first.
    ~TShapeCalcForm() override;

    void UpdatePreferences() override;
    // The decimal places first (another window may have changed them), then the radius field.
    void FocusFirstControl() override;
    bool ModuleKeyDown(QKeyEvent* Event) override;

    // Writes every field from the radius.
    void UpdateValues();
    // The spin edit takes the application's decimal places.
    void UpdateDecimals();
    void UpdateLayout();

    // What leaving field I does: the radius from its value, then every field. Errors are shown
    // in a warning box.
    void FieldExit(int I);
    // The pop-up calculator on field I (its button, a double-click, or Ctrl+F2 in the field).
    void FieldCalcBtnClick(int I);
    void ClearBtnClick();
    void DecimalPlacesSEDownClick();

    double RadiusValue() const { return FRadiusValue; }
    int FieldCount() const { return int(FFields.size()); }
    TQelLabeledCalcEdit* Field(int I) const { return FEdits.value(I); }
    TQelLabeledCalcEdit* Field(const QString& Name) const;
    int FieldIndex(const QString& Name) const;
    QToolButton* CalcBtn(int I) const { return FCalcBtns.value(I); }
    QToolButton* ClearBtn() const { return FClearBtn; }
    TQelLabeledSpinEdit* DecimalPlacesSE() const { return FDecimalPlacesSE; }
    QLabel* OneValueLbl() const { return FOneValueLbl; }
    QLabel* GroupLbl() const { return FGroupLbl; }
    QLabel* InclLbl() const { return FInclLbl; }
    QLabel* ExclLbl() const { return FExclLbl; }
    QWidget* Image() const { return FImage; }
    // The text of the last error shown, until the next one.
    const QString& LastError() const { return FLastError; }

protected:
    // The shared texts; the layout follows their new widths.
    void Retranslate() override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    // Every shown value for radius R, in field order; raises the math error.
    QList<double> ComputeValues(double R) const;
    // Writes the fields from radius R in order up to the first error, whose text it gives.
    QString WriteValues(double R);
    void ShowError(const QString& Message);

    QList<TShapeField> FFields;
    TShapeLabels FLabels;
    double FRadiusValue = 0;
    QWidget* FClient = nullptr;
    QWidget* FImage = nullptr;
    QList<TQelLabeledCalcEdit*> FEdits;
    QList<QToolButton*> FCalcBtns;
    QToolButton* FClearBtn = nullptr;
    TQelLabeledSpinEdit* FDecimalPlacesSE = nullptr;
    QLabel* FOneValueLbl = nullptr;
    QLabel* FGroupLbl = nullptr;
    QLabel* FInclLbl = nullptr;
    QLabel* FExclLbl = nullptr;
    QString FLastError;
    bool FErrorShowing = false;
};
