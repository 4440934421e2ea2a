#pragma once
// The calculator component: the one object through which a program reaches a calculator engine.
// It owns the engine, offers the engine's settings and events as its own properties, links the
// engine to a formatter component, and evaluates typed expressions (EvaluateStr). It has no
// window: the presentation settings (title, exit hint, position, font, type, the start, execute
// and pop-up events) are kept for a calculator window of its own and read by nothing else.
//
// A program keeps one instance for its whole run, so memory, angle mode and settings are shared
// by every window that uses it.

#include "Qel.Calculator.Engine.h"
#include "Qel.Formatters.Components.h"

#include <functional>
#include <memory>

enum TQelCalculatorType : std::uint8_t { ctCustom, ctStandard, ctScientific };

// Where a calculator window opens.
enum TQelWindowPosition : std::uint8_t {
    poDesigned,
    poDefault,
    poDefaultPosOnly,
    poDefaultSizeOnly,
    poScreenCenter,
    poDesktopCenter,
    poMainFormCenter,
    poOwnerFormCenter
};

class TQelCalculator : public TQelBaseComponent {
public:
    using TNotifyEvent = std::function<void(TQelCalculator* Sender)>;
    using TPositionEvent = std::function<void(TQelCalculator* Sender, int& Left, int& Top)>;
    using TSizeEvent = std::function<void(TQelCalculator* Sender, int& Size)>;

    explicit TQelCalculator(TQelBaseComponent* Owner = nullptr);
    ~TQelCalculator() override;

    void ComponentFreed(TQelBaseComponent* Sender) override;

    // The engine's EvaluateStr: the expression run through the key operations; never raises. The
    // engine's last error tells whether it failed.
    Extended EvaluateStr(const QString& S) { return FCalcEngine->EvaluateStr(S); }

    TQelCalcEngine* CalcEngine() const { return FCalcEngine.get(); }
    QString ValueDisplayed() const { return FCalcEngine->GetDisplayStr(); }
    // The component's own error text; the engine keeps the errors of evaluation.
    const QString& LastError() const { return FLastError; }
    Extended GetVariable(int Index) const { return FCalcEngine->GetVariable(Index); }
    void SetVariable(int Index, Extended Value) { FCalcEngine->SetVariable(Index, Value); }

    // --- Links (not owned; dropped when the linked component goes) ------------------------------
    TQelFormatter* Formatter() const { return FFormatter; }
    // The engine formats with the new formatter's float formatter, or plainly without one.
    void SetFormatter(TQelFormatter* Value);
    // The shared UI control (colours of a calculator window): only held.
    TQelBaseComponent* UICtrl() const { return FUICtrl; }
    void SetUICtrl(TQelBaseComponent* Value);

    // --- Settings held by the engine ------------------------------------------------------------
    TQelLanguage Language() const { return FCalcEngine->Language(); }
    void SetLanguage(TQelLanguage Value) { FCalcEngine->SetLanguage(Value); }
    bool Precedence() const { return FCalcEngine->Precedence(); }
    void SetPrecedence(bool Value) { FCalcEngine->SetPrecedence(Value); }
    bool PrefixFunctions() const { return FCalcEngine->PrefixFunctions(); }
    void SetPrefixFunctions(bool Value) { FCalcEngine->SetPrefixFunctions(Value); }
    int DecimalPlaces() const { return FCalcEngine->DecimalPlaces(); }
    void SetDecimalPlaces(int Value) { FCalcEngine->SetDecimalPlaces(Value); }
    bool OperatorSameLine() const { return FCalcEngine->OperatorSameLine(); }
    void SetOperatorSameLine(bool Value) { FCalcEngine->SetOperatorSameLine(Value); }
    bool BinaryPercent() const { return FCalcEngine->BinaryPercent(); }
    void SetBinaryPercent(bool Value) { FCalcEngine->SetBinaryPercent(Value); }
    bool IgnoreError() const { return FCalcEngine->IgnoreError(); }
    void SetIgnoreError(bool Value) { FCalcEngine->SetIgnoreError(Value); }
    // Radians on, or degrees.
    bool Radians() const { return FCalcEngine->AngleMode() == amRadians; }
    void SetRadians(bool Value) { FCalcEngine->SetAngleMode(Value ? amRadians : amDegrees); }
    Extended Value() const { return FCalcEngine->AsFloat(); }
    void SetValue(Extended V) { FCalcEngine->InputValue(V); }
    Extended AsFloat() const { return FCalcEngine->AsFloat(); }
    void SetAsFloat(Extended V) { FCalcEngine->InputValue(V); }
    Extended Memory() const { return FCalcEngine->Memory(); }
    void SetMemory(Extended V) { FCalcEngine->SetMemory(V); }

    // --- Settings held by the component ---------------------------------------------------------
    bool StoreValue() const { return FStoreValue; }
    void SetStoreValue(bool Value) { FStoreValue = Value; }
    const QString& Expression() const { return FExpression; }
    void SetExpression(const QString& Value) { FExpression = Value; }
    const QString& Title() const { return FTitle; }
    void SetTitle(const QString& Value) { FTitle = Value; }
    const QString& ExitHint() const { return FExitHint; }
    void SetExitHint(const QString& Value) { FExitHint = Value; }
    // Empty: the desktop's default application font.
    const QString& DisplayFont() const { return FDisplayFont; }
    void SetDisplayFont(const QString& Value) { FDisplayFont = Value; }
    bool SmallCalc() const { return FSmallCalc; }
    void SetSmallCalc(bool Value) { FSmallCalc = Value; }
    bool OverrideDecimalPlaces() const { return FOverrideDecimalPlaces; }
    void SetOverrideDecimalPlaces(bool Value) { FOverrideDecimalPlaces = Value; }
    bool ReadOnlyDecimalPlaces() const { return FReadOnlyDecimalPlaces; }
    void SetReadOnlyDecimalPlaces(bool Value) { FReadOnlyDecimalPlaces = Value; }
    TQelCalculatorType CalculatorType() const { return FCalculatorType; }
    void SetCalculatorType(TQelCalculatorType Value) { FCalculatorType = Value; }
    TQelWindowPosition Position() const { return FPosition; }
    void SetPosition(TQelWindowPosition Value) { FPosition = Value; }

    // --- Storage rules: which properties a stored form of the component writes ------------------
    bool IsLanguageStored() const { return Language() != QelDefaultLanguage(); }
    bool IsTitleStored() const { return FTitle != FCalcEngine->GetName(ectCalculator); }
    bool IsExitHintStored() const { return FExitHint != FCalcEngine->GetName(ectExitHint); }
    // Expression, Value and Memory are stored only while StoreValue is on.
    bool IsValueStored() const { return FStoreValue; }

    // --- Events: the engine's own (reading and writing go straight to the engine) ---------------
    TQelLanguageChangeEvent& OnLanguageChange() { return FCalcEngine->OnLanguageChange; }
    TQelNotifyEvent& OnError() { return FCalcEngine->OnError; }
    TQelNotifyEvent& OnHistoryChange() { return FCalcEngine->OnHistoryChange; }
    TQelNotifyEvent& OnDisplayChange() { return FCalcEngine->OnDisplayChange; }
    TQelNotifyEvent& OnMemoryChange() { return FCalcEngine->OnMemoryChange; }
    TQelNotifyEvent& OnDecimalPlacesChange() { return FCalcEngine->OnDecimalPlacesChange; }
    TQelNotifyEvent& OnAngleModeChange() { return FCalcEngine->OnAngleModeChange; }

    // --- Events of the component's own calculator window ----------------------------------------
    TNotifyEvent OnStartCalculator;
    TNotifyEvent OnStartSciCalculator;
    TNotifyEvent OnExecute;
    TPositionEvent OnExecutePos;
    TSizeEvent OnPopUpHeight;
    TSizeEvent OnPopUpWidth;

private:
    TQelBaseComponent* FUICtrl = nullptr;
    TQelFormatter* FFormatter = nullptr;
    TQelBaseComponent* FFormatterBase = nullptr;  // the same object, for the identity test when it goes
    std::unique_ptr<TQelCalcEngine> FCalcEngine;
    QString FLastError;
    QString FExpression;
    QString FTitle;
    QString FDisplayFont;
    bool FSmallCalc = false;
    int FLeftPos = 0;
    int FTopPos = 0;
    bool FUsePos = false;
    bool FOverrideDecimalPlaces = false;
    bool FReadOnlyDecimalPlaces = false;
    bool FStayOnTop = false;
    QString FExitHint;
    TQelWindowPosition FPosition = poScreenCenter;
    bool FStoreValue = true;
    TQelCalculatorType FCalculatorType = ctStandard;
};
