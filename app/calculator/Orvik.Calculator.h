#pragma once
// The pop-up scientific calculator: a small modal window of buttons over the data module's one
// calculator component. Every button and every key calls one key operation of the component's
// engine (one table maps both); the window shows the engine's display, its memory and the
// application-wide decimal places, and tells its caller whether the result is to be taken over.
//
// The engine outlives the window: memory, angle mode and settings carry over from one opening to
// the next and to every other user of the component. The window listens to three of the engine's
// events while it is open and lets go of them when it closes.

#include "Qel.Calculator.Engine.h"

#include <QDialog>
#include <QPointer>

#include <array>
#include <span>

class QFrame;
class QPushButton;
class TGeneralDM;
class TQelCalculator;
class TQelEdit;
class TQelSpinEdit;

// The help page of the calculator window.
constexpr int htCalculator = 10350;

// What a button or a key does: the window's buttons in the order of their table, then what only
// keys do.
enum TCalcAction : int {
    // Tools row
    caCopy,
    caPaste,
    caCancel,
    caExit,
    // Function rows
    caSin,
    caCos,
    caTan,
    caPercent,
    caRad,
    caInv,
    caPower,
    caSquare,
    caSqRoot,
    caInvert,
    caLog,
    caLN,
    // Number rows
    caSeven,
    caEight,
    caNine,
    caMultiply,
    caAllClear,
    caMemoryClear,
    caFour,
    caFive,
    caSix,
    caDivide,
    caClear,
    caMemoryAdd,
    caOne,
    caTwo,
    caThree,
    caAdd,
    caPi,
    caMemorySubtract,
    caZero,
    caPoint,
    caChangeSign,
    caSubtract,
    caE,
    caMemoryRecall,
    caLeftBracket,
    caRightBracket,
    caExp,
    caBackSpace,
    caEquals,
    // Keys only
    caDecimalsUp,
    caDecimalsDown,
    caHelp,
    caNone
};
constexpr int CalcButtonCount = caEquals + 1;

// One key of the window. A key-down row matches the key with exactly its modifiers (Keypad: only
// the numeric keypad's key); a character row matches the typed character, letters upper-cased.
// The key does First, then Then.
struct TCalcKey {
    enum TKind : std::uint8_t { ckKeyDown, ckChar };
    TKind Kind;
    int Key;  // Qt::Key of a key-down row
    Qt::KeyboardModifiers Modifiers;
    bool Keypad;
    char16_t Char;  // the character of a character row
    TCalcAction First;
    TCalcAction Then;
};

// The key table, key-down rows first. The system decimal separator is not in it: it is tested
// after the table, on the character as typed.
std::span<const TCalcKey> CalcKeyTable();

class TCalculatorForm : public QDialog {
    Q_OBJECT
public:
    // Attaches the display, memory and decimal-places events of DM's calculator component and shows
    // what the engine holds.
    explicit TCalculatorForm(TGeneralDM& DM, QWidget* Parent = nullptr);
    // Detaches the events again (handing them back to what they called before), so the component
    // never calls into a freed window.
    ~TCalculatorForm() override;

    // True when the window was left without transferring the result (cancel button or Esc); the
    // title bar's close box transfers, like the transfer button.
    bool Cancelled = false;

    // What a button does (its engine key operation, or the window's own action).
    void DoAction(TCalcAction Action);
    // The key preview: key-down keys, then characters. True when the key was handled.
    bool FormKeyDown(QKeyEvent* Event);

    TQelCalcEngine& Engine() const;
    QFrame* CalcPanel() const { return FCalcPanel; }
    TQelEdit* ValueDisplay() const { return FValueDisplay; }
    TQelEdit* MemoryDisplay() const { return FMemoryDisplay; }
    TQelSpinEdit* DPSpin() const { return FDPSpin; }
    QPushButton* Button(TCalcAction Action) const;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;
    void changeEvent(QEvent* Event) override;
    void showEvent(QShowEvent* Event) override;

private:
    void FormCreate();
    void FormDestroy();
    void RedrawCalc();
    // The three refresh routines the engine's events call.
    void UpdateDecimals();
    void UpdateMemory();
    void UpdateDisplay();
    void DPSpinExit();
    void CopyBtnClick();
    void PasteBtnClick();
    void ShowHelp();
    // The decimal separator numbers are typed and shown with.
    QChar DecimalSeparator() const;
    // Minimising the window minimises every window of the program; restoring any brings all back.
    void MinimiseApplication();
    void RestoreApplication();
    // Moves the window just as far as it takes to have all of it, frame included, on its screen.
    void KeepOnScreen();

    TGeneralDM& FDM;
    TQelCalculator& FCalculator;
    bool fHideFnBtns = false;
    QFrame* FCalcPanel = nullptr;
    TQelEdit* FValueDisplay = nullptr;
    TQelEdit* FMemoryDisplay = nullptr;
    TQelSpinEdit* FDPSpin = nullptr;
    std::array<QPushButton*, CalcButtonCount> FButtons{};
    // What the engine's three events called before the window attached to them.
    TQelNotifyEvent FOldOnDisplayChange;
    TQelNotifyEvent FOldOnMemoryChange;
    TQelNotifyEvent FOldOnDecimalPlacesChange;
    QList<QPointer<QWidget>> FMinimised;
    bool FRestoring = false;
    // The help window while it is lent to this window (it would be blocked behind the modal
    // window otherwise), and the window it goes back to.
    bool FHelpLent = false;
    QPointer<QWidget> FHelpOwner;
};

// Clears the shared engine, seeds it with Value, shows the calculator modally at (Left, Top) on
// the screen, owned by Owner's window (without one, by the active window); true when the user
// transferred the result (Value is then the result).
bool ExecuteCalculator(TGeneralDM& DM, Extended& Value, int Left, int Top, QWidget* Owner = nullptr);
