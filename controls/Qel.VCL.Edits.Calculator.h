#pragma once
// The calculator edit: a real-number edit that reads a whole expression ("2 x pi", "sqrt 9 + 1")
// through a linked calculator component and holds its value. It shows the formatted value, or
// with ShowExpression the expression itself. Without a calculator it is a plain real edit.

#include "Qel.VCL.Calculators.h"
#include "Qel.VCL.Edits.h"

class TQelCalcEdit : public TQelFloatEdit {
    Q_OBJECT

public:
    explicit TQelCalcEdit(QWidget* Parent = nullptr);
    ~TQelCalcEdit() override;

    void ComponentFreed(TQelBaseComponent* Sender) override;

    // Not owned; the edit registers with it and forgets it when it goes.
    TQelCalculator* Calculator() const { return FCalculator; }
    void SetCalculator(TQelCalculator* Value);
    // The last expression whose value the edit holds ("0" at first). Setting a different one
    // shows it and reads it.
    const QString& Expression() const { return FExpression; }
    void SetExpression(const QString& Value);
    bool ShowExpression() const { return FShowExpression; }
    void SetShowExpression(bool Value);
    // Always true: the edit takes letters and operators.
    void SetAllowAllChars(bool) { TQelFloatEdit::SetAllowAllChars(true); }

    // Reads the text into the value through the calculator: the null text (any letter case)
    // makes the edit null; "(12)" reads as -12 while the formatter shows negatives in brackets;
    // a text of the same value as the stored expression (within 1e-13) keeps that expression.
    void Evaluate();

    // While set, the text is read on every change, and then the handler runs.
    TNotifyEvent OnChange;
    // After the edit has read its text on losing the focus to another control of its window
    // (not to a menu, nor to another window).
    TNotifyEvent OnExit;

protected:
    void ReadValue() override;
    QString ValueText() const override;
    void focusOutEvent(QFocusEvent* Event) override;

private:
    // The text that stands for "no value".
    QString NullText() const;

    TQelCalculator* FCalculator = nullptr;
    QString FExpression = QStringLiteral("0");
    bool FShowExpression = false;
};

using TQelLabeledCalcEdit = TQelBaseLabeledEdit<TQelCalcEdit>;
