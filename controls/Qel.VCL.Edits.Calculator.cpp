#include "Qel.VCL.Edits.Calculator.h"

#include <QFocusEvent>

#include <cmath>

TQelCalcEdit::TQelCalcEdit(QWidget* Parent) : TQelFloatEdit(Parent)
{
    TQelFloatEdit::SetAllowAllChars(true);
    connect(this, &QLineEdit::textEdited, this, [this] {
        if (!OnChange) return;
        ReadValue();
        OnChange(this);
    });
}

TQelCalcEdit::~TQelCalcEdit()
{
    if (FCalculator) FCalculator->UnregisterForNotification(this);
}

void TQelCalcEdit::ComponentFreed(TQelBaseComponent* Sender)
{
    // The sender is half destroyed: compare, never call it.
    if (Sender == FCalculator) FCalculator = nullptr;
    TQelFloatEdit::ComponentFreed(Sender);
}

void TQelCalcEdit::SetCalculator(TQelCalculator* Value)
{
    if (Value == FCalculator) return;
    if (FCalculator) FCalculator->UnregisterForNotification(this);
    FCalculator = Value;
    if (FCalculator) FCalculator->RegisterForNotification(this);
    UpdateColor();
    if (!Null()) {
        ReadValue();
        Redisplay();
    }
}

void TQelCalcEdit::SetExpression(const QString& Value)
{
    if (Value == FExpression) return;
    FExpression = Value;
    setText(Value);
    LeaveNull();
    // Read whatever the edit shows: with ShowExpression the new text already equals what the
    // edit would show, which the full-accuracy rule would take for no change.
    if (FCalculator)
        Evaluate();
    else
        TQelFloatEdit::ReadValue();
    Redisplay();
}

void TQelCalcEdit::SetShowExpression(bool Value)
{
    if (Value == FShowExpression) return;
    FShowExpression = Value;
    Redisplay();
}

QString TQelCalcEdit::NullText() const
{
    if (Formatter() && Formatter()->NullSettings().Active()) return Formatter()->GetNullFormatter()->GetNullStr();
    return QelGlobalText(egtEmpty);
}

QString TQelCalcEdit::ValueText() const { return FShowExpression ? FExpression : TQelFloatEdit::ValueText(); }

void TQelCalcEdit::ReadValue()
{
    // A text left as the edit shows it keeps the value's full precision: reading back a rounded
    // display would change the value by merely passing through the field.
    if (FullAccuracy() && text().trimmed().compare(ValueText().trimmed(), Qt::CaseInsensitive) == 0) {
        TQelFloatEdit::ReadValue();
        return;
    }
    if (!FCalculator && text().trimmed().compare(NullText(), Qt::CaseInsensitive) != 0) {
        TQelFloatEdit::ReadValue();
        return;
    }
    Evaluate();
}

void TQelCalcEdit::Evaluate()
{
    const QString Raw = text();
    QString T = Raw.trimmed();
    if (T.compare(NullText(), Qt::CaseInsensitive) == 0) {
        SetNull(true);
        return;
    }
    if (!FCalculator) return;
    if (TQelFormatter* F = Formatter(); F && F->FormatSettings().Active() && F->FloatSettings().BracketsForNegative() &&
                                        T.size() > 2 && T.startsWith(QLatin1Char('(')) && T.endsWith(QLatin1Char(')')))
        T = QLatin1Char('-') + T.mid(1, T.size() - 2);
    const Extended X = FCalculator->EvaluateStr(T);
    // The stored expression is evaluated last, so the calculator is left as it left it.
    const Extended Stored = FCalculator->EvaluateStr(FExpression);
    if (DiffersWithin(Stored, X, Extended(QelEpsilon))) FExpression = Raw;
    // A value beyond the double range keeps its extended value rather than becoming infinite;
    // whoever uses it decides what to do with a value that large.
    const double Rounded = static_cast<double>(X);
    StoreFloat(std::isfinite(Rounded) ? Extended(Rounded) : X);
    ClearPending();
    LeaveNull();
}

void TQelCalcEdit::focusOutEvent(QFocusEvent* Event)
{
    TQelFloatEdit::focusOutEvent(Event);
    // Another window taking the focus (a message box, the calculator) is no leaving of the field.
    const Qt::FocusReason Reason = Event->reason();
    if (Reason == Qt::PopupFocusReason || Reason == Qt::ActiveWindowFocusReason || isReadOnly()) return;
    if (OnExit) OnExit(this);
}
