#include "Qel.Calculator.Engine.h"

// Bodies arrive with the engine; these keep the interface building meanwhile.

TQelCalcEngine::TQelCalcEngine() : FStrings(std::make_unique<TQelCalculatorStrings>()) {}
TQelCalcEngine::~TQelCalcEngine() = default;
void TQelCalcEngine::ObjectFreed(TQelBaseClass*) {}
void TQelCalcEngine::InputDigit(TQelZeroToNine) {}
void TQelCalcEngine::InputDecimalSeparator() {}
void TQelCalcEngine::InputThousandsSeparator() {}
void TQelCalcEngine::InputBackspace() {}
void TQelCalcEngine::DoExp() {}
void TQelCalcEngine::DoChangeSign() {}
void TQelCalcEngine::InputValue(Extended) {}
void TQelCalcEngine::InputString(const QString&) {}
void TQelCalcEngine::DoAdd() {}
void TQelCalcEngine::DoSubtract() {}
void TQelCalcEngine::DoMultiply() {}
void TQelCalcEngine::DoDivide() {}
void TQelCalcEngine::DoPower() {}
void TQelCalcEngine::DoPercent() {}
void TQelCalcEngine::InputLeftBracket() {}
void TQelCalcEngine::InputRightBracket() {}
void TQelCalcEngine::DoResult() {}
void TQelCalcEngine::DoEquals() {}
void TQelCalcEngine::DoInv() {}
void TQelCalcEngine::DoHyp() {}
void TQelCalcEngine::DoSin() {}
void TQelCalcEngine::DoCos() {}
void TQelCalcEngine::DoTan() {}
void TQelCalcEngine::DoLog() {}
void TQelCalcEngine::DoLN() {}
void TQelCalcEngine::DoLg2() {}
void TQelCalcEngine::DoSqRoot() {}
void TQelCalcEngine::DoSquare() {}
void TQelCalcEngine::DoInvert() {}
void TQelCalcEngine::DoAbs() {}
void TQelCalcEngine::DoFloor() {}
void TQelCalcEngine::DoCeiling() {}
void TQelCalcEngine::DoSign() {}
void TQelCalcEngine::DoGamma() {}
void TQelCalcEngine::DoLnGamma() {}
void TQelCalcEngine::InputPi() {}
void TQelCalcEngine::InputNaturalConstant() {}
void TQelCalcEngine::InputRandom() {}
void TQelCalcEngine::InputConstant(Extended) {}
void TQelCalcEngine::MemoryClear() {}
void TQelCalcEngine::MemoryAdd() {}
void TQelCalcEngine::MemorySubtract() {}
void TQelCalcEngine::MemoryRecall() {}
QString TQelCalcEngine::GetMemoryContents() const { return {}; }
void TQelCalcEngine::SetMemory(Extended Value) { FMemory = Value; }
void TQelCalcEngine::SetAngleMode(TQelAngleMode Value) { FAngleMode = Value; }
void TQelCalcEngine::ToggleAngleMode() {}
QString TQelCalcEngine::GetAngleModeStr() const { return {}; }
void TQelCalcEngine::SetGradMode(bool Value) { FEnableGrads = Value; }
void TQelCalcEngine::AllClear() {}
void TQelCalcEngine::ClearDisplay() {}
void TQelCalcEngine::ClearHistory() {}
QString TQelCalcEngine::GetDisplayStr() const { return FDisplayValue; }
QString TQelCalcEngine::GetName(TQelResCalc ResCalc) const { return FStrings->GetName(FLanguage, ResCalc); }
Extended TQelCalcEngine::AsFloat() const { return 0; }
Extended TQelCalcEngine::GetVariable(int) const { return 0; }
void TQelCalcEngine::SetVariable(int, Extended) {}
void TQelCalcEngine::SetHistoryPosition(int Value) { FLastHistoryAccess = Value; }
QString TQelCalcEngine::GetHistoryLine(int) const { return {}; }
QStringList TQelCalcEngine::HistoryLines() const { return {}; }
void TQelCalcEngine::SetLanguage(TQelLanguage Value) { FLanguage = Value; }
void TQelCalcEngine::SetFormatter(TQelFloatFormatter* Value) { FFormatter = Value; }
void TQelCalcEngine::SetDecimalPlaces(int Value) { FDecimalPlaces = std::uint8_t(Value); }
void TQelCalcEngine::SetBinaryPercent(bool Value) { FBinaryPercent = Value; }
void TQelCalcEngine::SetPrefixFunctions(bool Value) { FPrefixFunctions = Value; }
void TQelCalcEngine::SetPrecedence(bool Value) { FPrecedence = Value; }
void TQelCalcEngine::SetMemoryHistory(bool Value) { FMemoryHistory = Value; }
void TQelCalcEngine::SetOperatorSameLine(bool Value) { FOperatorSameLine = Value; }
void TQelCalcEngine::SetMaxDisplayLength(int Value) { FMaxDisplayLength = std::uint8_t(Value); }
Extended TQelCalcEngine::CalcSin(Extended X) { return X; }
Extended TQelCalcEngine::CalcCos(Extended X) { return X; }
Extended TQelCalcEngine::CalcTan(Extended X) { return X; }
Extended TQelCalcEngine::CalcLog(Extended X) { return X; }
Extended TQelCalcEngine::CalcLg2(Extended X) { return X; }
Extended TQelCalcEngine::CalcLn(Extended X) { return X; }
Extended TQelCalcEngine::CalcSqRoot(Extended X) { return X; }
Extended TQelCalcEngine::CalcSquare(Extended X) { return X; }
Extended TQelCalcEngine::CalcAbs(Extended X) { return X; }
Extended TQelCalcEngine::CalcFloor(Extended X) { return X; }
Extended TQelCalcEngine::CalcCeiling(Extended X) { return X; }
Extended TQelCalcEngine::CalcSign(Extended X) { return X; }
Extended TQelCalcEngine::CalcGamma(Extended X) { return X; }
Extended TQelCalcEngine::CalcLnGamma(Extended X) { return X; }
void TQelCalcEngine::AddPaperText(const QString&, bool) {}
void TQelCalcEngine::AddPaperChar(QChar, bool) {}
void TQelCalcEngine::AddPaperValue(Extended) {}
void TQelCalcEngine::PaperLogName() {}
void TQelCalcEngine::PaperLg2Name() {}
void TQelCalcEngine::PaperLnName() {}
void TQelCalcEngine::PaperSinName() {}
void TQelCalcEngine::PaperCosName() {}
void TQelCalcEngine::PaperTanName() {}
void TQelCalcEngine::HandleError(const QString&) {}
void TQelCalcEngine::ClearToggles() {}
void TQelCalcEngine::SetDisplay(const QString& Text) { FDisplayValue = Text; }
void TQelCalcEngine::SetDisplayValue(Extended) {}
QString TQelCalcEngine::FormatValue(Extended) const { return {}; }
