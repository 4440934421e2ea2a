/*
 * Builds the calculator component around its own engine, configures the engine before reading any
 * text from it, and manages the two non-owned links. Each link registers the component for
 * notification, so ComponentFreed can drop the pointer when the linked component goes away.
 */
#include "Qel.VCL.Calculators.h"

TQelCalculator::TQelCalculator(TQelBaseComponent* Owner)
    : TQelBaseComponent(Owner), FCalcEngine(std::make_unique<TQelCalcEngine>())
{
    FCalcEngine->SetPrecedence(true);
    FCalcEngine->SetDecimalPlaces(4);
    FCalcEngine->SetOperatorSameLine(false);
    FCalcEngine->SetPrefixFunctions(true);
    FCalcEngine->SetBinaryPercent(false);
    FCalcEngine->SetAngleMode(amRadians);
    // One operand 0 on the stack, 0 on the display and one paper line.
    FCalcEngine->InputValue(0);
    FCalcEngine->SetMemory(0);

    // The title and exit hint are read after the settings, so they come from the engine's current
    // language.
    FTitle = FCalcEngine->GetName(ectCalculator);
    FExitHint = FCalcEngine->GetName(ectExitHint);
}

TQelCalculator::~TQelCalculator()
{
    FCalcEngine.reset();
    if (FUICtrl) FUICtrl->UnregisterForNotification(this);
    if (FFormatterBase) FFormatterBase->UnregisterForNotification(this);
}

void TQelCalculator::ComponentFreed(TQelBaseComponent* Sender)
{
    // The sender is going away: only its base part is left, so it is neither told nor touched.
    if (FFormatterBase && Sender == FFormatterBase) {
        FFormatter = nullptr;
        FFormatterBase = nullptr;
        // The engine held the departing formatter's float formatter, so its pointer is cleared as
        // well.
        FCalcEngine->SetFormatter(nullptr);
    }
    if (FUICtrl && Sender == FUICtrl) FUICtrl = nullptr;
}

void TQelCalculator::SetFormatter(TQelFormatter* Value)
{
    if (Value == FFormatter) return;
    // The old formatter is unregistered before the pointers are overwritten, so it can no longer
    // notify a component that no longer links it.
    if (FFormatterBase) FFormatterBase->UnregisterForNotification(this);
    FFormatter = Value;
    FFormatterBase = Value;
    if (Value) Value->RegisterForNotification(this);
    FCalcEngine->SetFormatter(Value ? Value->GetFloatFormatter() : nullptr);
}

void TQelCalculator::SetUICtrl(TQelBaseComponent* Value)
{
    if (Value == FUICtrl) return;
    if (FUICtrl) FUICtrl->UnregisterForNotification(this);
    FUICtrl = Value;
    if (Value) Value->RegisterForNotification(this);
}
