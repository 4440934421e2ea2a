#include "Orvik.Calculator.h"

#include "Qel.VCL.Calculators.h"
#include "Qel.VCL.Edits.h"
#include "Qel.VCL.Hints.h"
#include "base/General.DM.h"
#include "base/General.Preferences.h"
#include "base/Module.Base.h"
#include "base/Window.Font.h"
#include "base/Orvik.HelpViewer.h"
#include "base/Window.Geometry.h"

#include <QApplication>
#include <QClipboard>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>
#include <memory>

namespace {

// Buttons without a caption of their own show a picture.
enum TPicture : std::uint8_t { piNone, piCopy, piPaste, piCancel, piExit };

// One button: where it stands (row 0 is the tools row, rows 1 to 7 the key rows; columns 0 to 5),
// what it shows and what it does: an engine key operation, a digit, or (neither) the window's own.
struct TCalcButtonRow {
    const char* Name;
    const char16_t* Caption;
    const char* Hint;  // marked for translation in the TCalculatorForm context
    int Row;
    int Column;
    int ColumnSpan;
    void (TQelCalcEngine::*Operation)();
    int Digit;
    TPicture Picture;
};

using E = TQelCalcEngine;

// In the order of TCalcAction.
const TCalcButtonRow CalcButtons[CalcButtonCount] = {
    {"CopyBtn", u"", QT_TRANSLATE_NOOP("TCalculatorForm", "Copy Value to ClipBoard"), 0, 0, 1, nullptr, -1, piCopy},
    {"PasteBtn", u"", QT_TRANSLATE_NOOP("TCalculatorForm", "Paste Value from Clipboard"), 0, 1, 1, nullptr, -1,
     piPaste},
    {"CancelBtn", u"", QT_TRANSLATE_NOOP("TCalculatorForm", "Exit and Do Not Transfer Result"), 0, 4, 1, nullptr, -1,
     piCancel},
    {"ExitBtn", u"", QT_TRANSLATE_NOOP("TCalculatorForm", "Exit and Transfer Result"), 0, 5, 1, nullptr, -1, piExit},

    {"SinBtn", u"sin", QT_TRANSLATE_NOOP("TCalculatorForm", "Sine of Value"), 1, 0, 1, &E::DoSin, -1, piNone},
    {"CosBtn", u"cos", QT_TRANSLATE_NOOP("TCalculatorForm", "Cosine of Value"), 1, 1, 1, &E::DoCos, -1, piNone},
    {"TanBtn", u"tan", QT_TRANSLATE_NOOP("TCalculatorForm", "Tangent of Value"), 1, 2, 1, &E::DoTan, -1, piNone},
    {"PercentBtn", u"%", QT_TRANSLATE_NOOP("TCalculatorForm", "x Percent of y"), 1, 3, 1, &E::DoPercent, -1, piNone},
    {"RadBtn", u"rad", QT_TRANSLATE_NOOP("TCalculatorForm", "Radians or Degrees"), 1, 4, 1, nullptr, -1, piNone},
    {"InvBtn", u"inv", QT_TRANSLATE_NOOP("TCalculatorForm", "Inverse Operation"), 1, 5, 1, &E::DoInv, -1, piNone},
    {"PowerBtn", u"x\u02B8", QT_TRANSLATE_NOOP("TCalculatorForm", "Raised to the Power of"), 2, 0, 1, &E::DoPower, -1,
     piNone},
    {"SquareBtn", u"x\u00B2", QT_TRANSLATE_NOOP("TCalculatorForm", "Squares the Value"), 2, 1, 1, &E::DoSquare, -1,
     piNone},
    {"SqRootBtn", u"\u221Ax", QT_TRANSLATE_NOOP("TCalculatorForm", "Square Roots the Value"), 2, 2, 1, &E::DoSqRoot, -1,
     piNone},
    {"InvertBtn", u"1/x", QT_TRANSLATE_NOOP("TCalculatorForm", "Inverts the Value"), 2, 3, 1, &E::DoInvert, -1, piNone},
    {"LogBtn", u"log", QT_TRANSLATE_NOOP("TCalculatorForm", "Logarithm to Base 10"), 2, 4, 1, &E::DoLog, -1, piNone},
    {"LNBtn", u"ln", QT_TRANSLATE_NOOP("TCalculatorForm", "Natural Logarithm"), 2, 5, 1, &E::DoLN, -1, piNone},

    {"SevenBtn", u"7", "", 3, 0, 1, nullptr, 7, piNone},
    {"EightBtn", u"8", "", 3, 1, 1, nullptr, 8, piNone},
    {"NineBtn", u"9", "", 3, 2, 1, nullptr, 9, piNone},
    {"MultiplyBtn", u"\u00D7", QT_TRANSLATE_NOOP("TCalculatorForm", "Multiply"), 3, 3, 1, &E::DoMultiply, -1, piNone},
    {"AllClearBtn", u"AC", QT_TRANSLATE_NOOP("TCalculatorForm", "All Clear"), 3, 4, 1, &E::AllClear, -1, piNone},
    {"MemoryClearBtn", u"MC", QT_TRANSLATE_NOOP("TCalculatorForm", "Clear Memory"), 3, 5, 1, &E::MemoryClear, -1,
     piNone},
    {"FourBtn", u"4", "", 4, 0, 1, nullptr, 4, piNone},
    {"FiveBtn", u"5", "", 4, 1, 1, nullptr, 5, piNone},
    {"SixBtn", u"6", "", 4, 2, 1, nullptr, 6, piNone},
    {"DivideBtn", u"\u00F7", QT_TRANSLATE_NOOP("TCalculatorForm", "Divide"), 4, 3, 1, &E::DoDivide, -1, piNone},
    {"ClearBtn", u"C", QT_TRANSLATE_NOOP("TCalculatorForm", "Clear"), 4, 4, 1, &E::ClearDisplay, -1, piNone},
    {"MemoryAddBtn", u"M+", QT_TRANSLATE_NOOP("TCalculatorForm", "Add To Memory"), 4, 5, 1, &E::MemoryAdd, -1, piNone},
    {"OneBtn", u"1", "", 5, 0, 1, nullptr, 1, piNone},
    {"TwoBtn", u"2", "", 5, 1, 1, nullptr, 2, piNone},
    {"ThreeBtn", u"3", "", 5, 2, 1, nullptr, 3, piNone},
    {"AddBtn", u"+", QT_TRANSLATE_NOOP("TCalculatorForm", "Add"), 5, 3, 1, &E::DoAdd, -1, piNone},
    {"PiBtn", u"\u03C0", QT_TRANSLATE_NOOP("TCalculatorForm", "Pi (Constant)"), 5, 4, 1, &E::InputPi, -1, piNone},
    {"MemorySubtractBtn", u"M-", QT_TRANSLATE_NOOP("TCalculatorForm", "Subtract From Memory"), 5, 5, 1,
     &E::MemorySubtract, -1, piNone},
    {"ZeroBtn", u"0", "", 6, 0, 1, nullptr, 0, piNone},
    {"PointBtn", u".", "", 6, 1, 1, &E::InputDecimalSeparator, -1, piNone},
    {"ChangeSignBtn", u"\u00B1", QT_TRANSLATE_NOOP("TCalculatorForm", "Change Sign"), 6, 2, 1, &E::DoChangeSign, -1,
     piNone},
    {"SubtractBtn", u"\u2212", QT_TRANSLATE_NOOP("TCalculatorForm", "Subtract"), 6, 3, 1, &E::DoSubtract, -1, piNone},
    {"EBtn", u"e", QT_TRANSLATE_NOOP("TCalculatorForm", "Natural Constant"), 6, 4, 1, &E::InputNaturalConstant, -1,
     piNone},
    {"MemoryRecallBtn", u"MR", QT_TRANSLATE_NOOP("TCalculatorForm", "Memory Recall"), 6, 5, 1, &E::MemoryRecall, -1,
     piNone},
    {"LeftBracketBtn", u"(", "", 7, 0, 1, &E::InputLeftBracket, -1, piNone},
    {"RightBracketBtn", u")", "", 7, 1, 1, &E::InputRightBracket, -1, piNone},
    {"ExpBtn", u"exp", QT_TRANSLATE_NOOP("TCalculatorForm", "Scientific Notation"), 7, 2, 1, &E::DoExp, -1, piNone},
    {"BackSpaceBtn", u"\u2190", QT_TRANSLATE_NOOP("TCalculatorForm", "BackSpace"), 7, 3, 1, &E::InputBackspace, -1,
     piNone},
    {"EqualsBtn", u"=", "", 7, 4, 2, &E::DoEquals, -1, piNone},
};

// What a screen reader says for each button, in the order of TCalcAction: the captions are
// symbols ("\u221Ax", "MR") and four buttons show only a picture. The digits stay as they are.
// One line a row of keys.
// clang-format off
const char* const CalcButtonSpokenNames[CalcButtonCount] = {
    QT_TRANSLATE_NOOP("TCalculatorForm", "Copy value"), QT_TRANSLATE_NOOP("TCalculatorForm", "Paste value"), QT_TRANSLATE_NOOP("TCalculatorForm", "Cancel"), QT_TRANSLATE_NOOP("TCalculatorForm", "Transfer result"),
    QT_TRANSLATE_NOOP("TCalculatorForm", "Sine"), QT_TRANSLATE_NOOP("TCalculatorForm", "Cosine"), QT_TRANSLATE_NOOP("TCalculatorForm", "Tangent"), QT_TRANSLATE_NOOP("TCalculatorForm", "Percent"), QT_TRANSLATE_NOOP("TCalculatorForm", "Angle unit"), QT_TRANSLATE_NOOP("TCalculatorForm", "Inverse"),
    QT_TRANSLATE_NOOP("TCalculatorForm", "Power"), QT_TRANSLATE_NOOP("TCalculatorForm", "Square"), QT_TRANSLATE_NOOP("TCalculatorForm", "Square root"), QT_TRANSLATE_NOOP("TCalculatorForm", "Reciprocal"), QT_TRANSLATE_NOOP("TCalculatorForm", "Logarithm"), QT_TRANSLATE_NOOP("TCalculatorForm", "Natural logarithm"),
    "7", "8", "9", QT_TRANSLATE_NOOP("TCalculatorForm", "Multiply"), QT_TRANSLATE_NOOP("TCalculatorForm", "All clear"), QT_TRANSLATE_NOOP("TCalculatorForm", "Memory clear"),
    "4", "5", "6", QT_TRANSLATE_NOOP("TCalculatorForm", "Divide"), QT_TRANSLATE_NOOP("TCalculatorForm", "Clear"), QT_TRANSLATE_NOOP("TCalculatorForm", "Memory add"),
    "1", "2", "3", QT_TRANSLATE_NOOP("TCalculatorForm", "Add"), QT_TRANSLATE_NOOP("TCalculatorForm", "Pi"), QT_TRANSLATE_NOOP("TCalculatorForm", "Memory subtract"),
    "0", QT_TRANSLATE_NOOP("TCalculatorForm", "Decimal point"), QT_TRANSLATE_NOOP("TCalculatorForm", "Change sign"), QT_TRANSLATE_NOOP("TCalculatorForm", "Subtract"), QT_TRANSLATE_NOOP("TCalculatorForm", "e"), QT_TRANSLATE_NOOP("TCalculatorForm", "Memory recall"),
    QT_TRANSLATE_NOOP("TCalculatorForm", "Left bracket"), QT_TRANSLATE_NOOP("TCalculatorForm", "Right bracket"), QT_TRANSLATE_NOOP("TCalculatorForm", "Exponent"), QT_TRANSLATE_NOOP("TCalculatorForm", "Backspace"), QT_TRANSLATE_NOOP("TCalculatorForm", "Equals"),
};
// clang-format on

constexpr Qt::KeyboardModifiers NoMod = Qt::NoModifier;

TCalcKey KeyDown(int Key, Qt::KeyboardModifiers Mods, TCalcAction Action, bool Keypad = false)
{
    return {TCalcKey::ckKeyDown, Key, Mods, Keypad, 0, Action, caNone};
}

TCalcKey Char(char16_t Ch, TCalcAction First, TCalcAction Then = caNone)
{
    return {TCalcKey::ckChar, 0, NoMod, false, Ch, First, Then};
}

const TCalcKey CalcKeys[] = {
    // Key-down keys, consumed before they can type a character.
    KeyDown(Qt::Key_F10, NoMod, caExit),
    KeyDown(Qt::Key_Period, NoMod, caPoint, true),  // the keypad's decimal key, whatever it types
    KeyDown(Qt::Key_Comma, NoMod, caPoint, true),
    KeyDown(Qt::Key_Delete, NoMod, caClear),
    KeyDown(Qt::Key_C, Qt::ControlModifier, caCopy),
    KeyDown(Qt::Key_Insert, Qt::ControlModifier, caCopy),
    KeyDown(Qt::Key_V, Qt::ControlModifier, caPaste),
    KeyDown(Qt::Key_Insert, Qt::ShiftModifier, caPaste),
    KeyDown(Qt::Key_X, Qt::ControlModifier, caExit),
    KeyDown(Qt::Key_F1, NoMod, caHelp),
    // Keyboard access to what has no character of its own: the decimal places (the spin edit's
    // own keys) and the memory keys.
    KeyDown(Qt::Key_Up, NoMod, caDecimalsUp),
    KeyDown(Qt::Key_Down, NoMod, caDecimalsDown),
    KeyDown(Qt::Key_L, Qt::ControlModifier, caMemoryClear),
    KeyDown(Qt::Key_P, Qt::ControlModifier, caMemoryAdd),
    KeyDown(Qt::Key_Q, Qt::ControlModifier, caMemorySubtract),
    KeyDown(Qt::Key_R, Qt::ControlModifier, caMemoryRecall),
    KeyDown(Qt::Key_E, Qt::ControlModifier, caE),

    // Characters.
    Char(u'\b', caBackSpace),
    Char(u'\r', caEquals),
    Char(u'=', caEquals),
    Char(u'\x1b', caCancel),
    Char(u'(', caLeftBracket),
    Char(u')', caRightBracket),
    Char(u'*', caMultiply),
    Char(u'X', caMultiply),
    Char(u'+', caAdd),
    Char(u'-', caSubtract),
    Char(u'/', caDivide),
    Char(u'0', caZero),
    Char(u'1', caOne),
    Char(u'2', caTwo),
    Char(u'3', caThree),
    Char(u'4', caFour),
    Char(u'5', caFive),
    Char(u'6', caSix),
    Char(u'7', caSeven),
    Char(u'8', caEight),
    Char(u'9', caNine),
    Char(u'@', caInv, caPower),  // x raised to 1/y: the y-th root
    Char(u'A', caAllClear),
    Char(u'C', caClear),
    Char(u'E', caExp),
    Char(u'I', caInvert),
    Char(u'P', caPi),
    Char(u'R', caSqRoot),
    Char(u'^', caPower),
    Char(u'_', caChangeSign),
    // The function keys without a character above.
    Char(u'%', caPercent),
    Char(u'S', caSin),
    Char(u'O', caCos),
    Char(u'T', caTan),
    Char(u'L', caLog),
    Char(u'N', caLN),
    Char(u'Q', caSquare),
    Char(u'D', caRad),
    Char(u'V', caInv),
};

// The character a key types: Enter, Esc and Backspace as their control characters, otherwise the
// key's text; a null character when it types none or more than one.
QChar TypedChar(const QKeyEvent* Event)
{
    switch (Event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return QLatin1Char('\r');
        case Qt::Key_Escape:
            return QChar(0x1B);
        case Qt::Key_Backspace:
            return QLatin1Char('\b');
        default:
            break;
    }
    const QString Text = Event->text();
    return Text.size() == 1 ? Text.at(0) : QChar();
}

// A small picture drawn in the button's text colour (the two exits in red and green), sharp on
// the screen it is shown on.
QIcon PictureIcon(TPicture Picture, const QColor& Ink)
{
    constexpr int Size = 16;
    const qreal Ratio = qApp->devicePixelRatio();
    QPixmap Pixmap(QSize(Size, Size) * Ratio);
    Pixmap.setDevicePixelRatio(Ratio);
    Pixmap.fill(Qt::transparent);
    QPainter P(&Pixmap);
    P.setRenderHint(QPainter::Antialiasing);
    const QColor Paper(Qt::white);
    switch (Picture) {
        case piCopy:  // two sheets, one over the other
            P.setPen(QPen(Ink, 1.2));
            P.setBrush(Paper);
            P.drawRoundedRect(QRectF(2.5, 1.5, 8, 10), 1, 1);
            P.drawRoundedRect(QRectF(5.5, 4.5, 8, 10), 1, 1);
            P.drawLine(QPointF(7.5, 8), QPointF(11.5, 8));
            P.drawLine(QPointF(7.5, 10.5), QPointF(11.5, 10.5));
            break;
        case piPaste:  // a clipboard with a sheet on it
            P.setPen(QPen(Ink, 1.2));
            P.setBrush(QColor(0xc8, 0x9b, 0x5a));
            P.drawRoundedRect(QRectF(2.5, 2.5, 11, 12.5), 1.5, 1.5);
            P.setBrush(Paper);
            P.drawRect(QRectF(4.5, 5.5, 7, 8));
            P.setBrush(Ink);
            P.drawRoundedRect(QRectF(5.5, 1, 5, 3), 1, 1);
            break;
        case piCancel: {  // a red cross
            P.setPen(QPen(QColor(0xc6, 0x28, 0x28), 2.4, Qt::SolidLine, Qt::RoundCap));
            P.drawLine(QPointF(4, 4), QPointF(12, 12));
            P.drawLine(QPointF(12, 4), QPointF(4, 12));
            break;
        }
        case piExit: {  // a green tick
            P.setPen(QPen(QColor(0x1b, 0x8a, 0x2e), 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            QPainterPath Tick;
            Tick.moveTo(3, 8.5);
            Tick.lineTo(6.5, 12);
            Tick.lineTo(13, 4);
            P.drawPath(Tick);
            break;
        }
        case piNone:
            break;
    }
    return QIcon(Pixmap);
}

// Grid rows of the panel: the value display, a 5-pixel gap, the tools row, 3 pixels, key rows 1
// and 2, 2 pixels, key rows 3 to 7, 5 pixels, the memory display.
constexpr int DisplayRow = 0;
constexpr int MemoryRow = 13;
int GridRow(int ButtonRow)
{
    if (ButtonRow == 0) return 2;
    if (ButtonRow <= 2) return ButtonRow + 3;
    return ButtonRow + 4;
}

// The top-left of a window of the given size at (Left, Top), moved just as far as it takes to keep
// the whole window on the screen that point is on.
QPoint OnScreen(int Left, int Top, const QSize& Size)
{
    QScreen* Screen = QGuiApplication::screenAt(QPoint(Left, Top));
    if (!Screen) Screen = QGuiApplication::primaryScreen();
    if (!Screen) return {Left, Top};
    const QRect A = Screen->availableGeometry();
    const int X = std::max(A.left(), std::min(Left, A.left() + A.width() - Size.width()));
    const int Y = std::max(A.top(), std::min(Top, A.top() + A.height() - Size.height()));
    return {X, Y};
}

}  // namespace

std::span<const TCalcKey> CalcKeyTable() { return CalcKeys; }

// --- The window ---------------------------------------------------------------------------------

TCalculatorForm::TCalculatorForm(TGeneralDM& DM, QWidget* Parent)
    : QDialog(Parent, ToolWindowFlags | Qt::WindowMinimizeButtonHint), FDM(DM), FCalculator(*DM.QelCalculator())
{
    setObjectName(QStringLiteral("CalculatorForm"));
    setWindowTitle(tr("Calculator"));

    auto* FormLayout = new QVBoxLayout(this);
    FormLayout->setContentsMargins(0, 0, 0, 0);
    FormLayout->setSizeConstraint(QLayout::SetFixedSize);
    FCalcPanel = new QFrame(this);
    FCalcPanel->setObjectName(QStringLiteral("CalcPanel"));
    FCalcPanel->setAccessibleName(tr("Calculator keys"));
    // The panel holds the focus for every key; nothing else in the window can take it.
    FCalcPanel->setFocusPolicy(Qt::StrongFocus);
    FormLayout->addWidget(FCalcPanel);
    FCalcPanel->setFocus();

    auto* Grid = new QGridLayout(FCalcPanel);
    Grid->setContentsMargins(5, 5, 5, 5);
    Grid->setSpacing(0);
    Grid->setRowMinimumHeight(1, 5);
    Grid->setRowMinimumHeight(3, 3);
    Grid->setRowMinimumHeight(6, 2);
    Grid->setRowMinimumHeight(12, 5);

    auto MakeDisplay = [&](const char* Name, const QString& Spoken) {
        auto* D = new TQelEdit(FCalcPanel);
        D->setObjectName(QLatin1String(Name));
        D->setAccessibleName(Spoken);
        D->SetReadOnly(true);
        D->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        D->setFocusPolicy(Qt::NoFocus);
        D->SetUICtrl(FDM.DefUICtrl());
        D->SetShrinksToFit(true);
        return D;
    };
    FValueDisplay = MakeDisplay("ValueDisplay", tr("Value"));
    FMemoryDisplay = MakeDisplay("MemoryDisplay", tr("Memory"));
    Grid->addWidget(FValueDisplay, DisplayRow, 0, 1, 6);
    Grid->addWidget(FMemoryDisplay, MemoryRow, 0, 1, 6);

    FDPSpin = new TQelSpinEdit(FCalcPanel);
    FDPSpin->setObjectName(QStringLiteral("DPSpin"));
    FDPSpin->setAccessibleName(tr("Decimal places"));
    FDPSpin->SetEditorEnabled(false);
    FDPSpin->setAlignment(Qt::AlignCenter);
    FDPSpin->setFocusPolicy(Qt::NoFocus);
    // The application's decimal places are 0 to 15 wherever they are set.
    FDPSpin->SetMinValue(0);
    FDPSpin->SetMaxValue(15);
    FDPSpin->SetUICtrl(FDM.DefUICtrl());
    FDPSpin->OnUpClick = [this](TQelBaseEdit*) { DPSpinExit(); };
    FDPSpin->OnDownClick = [this](TQelBaseEdit*) { DPSpinExit(); };
    Grid->addWidget(FDPSpin, GridRow(0), 2, 1, 2);

    for (int I = 0; I < CalcButtonCount; ++I) {
        const TCalcButtonRow& Row = CalcButtons[I];
        auto* B = new QPushButton(QString::fromUtf16(Row.Caption), FCalcPanel);
        B->setObjectName(QLatin1String(Row.Name));
        B->setAccessibleName(tr(CalcButtonSpokenNames[I]));
        // Buttons never take the focus, and none is a default button: Enter is "=".
        B->setFocusPolicy(Qt::NoFocus);
        B->setAutoDefault(false);
        B->setDefault(false);
        const auto Action = TCalcAction(I);
        connect(B, &QPushButton::clicked, this, [this, Action] { DoAction(Action); });
        Grid->addWidget(B, GridRow(Row.Row), Row.Column, 1, Row.ColumnSpan);
        FButtons[size_t(I)] = B;
    }
    // The inverse toggle shows whether it is on.
    Button(caInv)->setCheckable(true);

    // A compact key pad: the visual styles' wide button padding would hide the captions. The
    // inverse toggle, while on, in the selection colours (no style marks a checked button).
    FCalcPanel->setStyleSheet(
        QStringLiteral("QPushButton { padding: 1px 2px; }\n"
                       "QPushButton:checked { background: palette(highlight); color: palette(highlighted-text); }"));

    qApp->installEventFilter(this);
    FormCreate();
}

TCalculatorForm::~TCalculatorForm()
{
    qApp->removeEventFilter(this);
    FormDestroy();
}

TQelCalcEngine& TCalculatorForm::Engine() const { return *FCalculator.CalcEngine(); }

QPushButton* TCalculatorForm::Button(TCalcAction Action) const
{
    return Action >= 0 && Action < CalcButtonCount ? FButtons[size_t(Action)] : nullptr;
}

QChar TCalculatorForm::DecimalSeparator() const
{
    if (const TQelFormatter* F = FDM.DefFormatter())
        return F->GetFloatFormatter()->GetEffectiveSettings().DecimalSeparator;
    return QelSystemFormatSettings().DecimalSeparator;
}

void TCalculatorForm::FormCreate()
{
    Button(caPoint)->setText(QString(DecimalSeparator()));

    // Whatever the events called before is called again once this window has closed.
    FOldOnDisplayChange = std::exchange(FCalculator.OnDisplayChange(), [this](TQelBaseClass*) { UpdateDisplay(); });
    FOldOnMemoryChange = std::exchange(FCalculator.OnMemoryChange(), [this](TQelBaseClass*) { UpdateMemory(); });
    FOldOnDecimalPlacesChange =
        std::exchange(FCalculator.OnDecimalPlacesChange(), [this](TQelBaseClass*) { UpdateDecimals(); });
    // The program's decimal places may have changed since the engine last took them (in the
    // main window, or by a tool putting them back after a cancelled calculator): the spin, the
    // display and the memory all show the program's.
    FCalculator.SetDecimalPlaces(FDM.DefFormatter()->FloatSettings().DecimalPlaces());
    UpdateDecimals();
    UpdateMemory();
    UpdateDisplay();

    Button(caRad)->setText(Engine().GetAngleModeStr());
    Button(caInv)->setChecked(Engine().IsInv());

    const bool Hints = Preferences().HintsShown();
    auto Hint = [Hints](QWidget* W, const QString& Text) {
        W->setToolTip(Hints && !Text.isEmpty() ? HintToRichText(Text) : QString());
    };
    for (int I = 0; I < CalcButtonCount; ++I)
        Hint(FButtons[size_t(I)], *CalcButtons[I].Hint ? tr(CalcButtons[I].Hint) : QString());
    Hint(FValueDisplay, tr("Value"));
    Hint(FMemoryDisplay, tr("Memory"));
    Hint(FDPSpin, tr("Decimal Places"));

    const QFont Font = DisplayFont();
    SetWindowFont(this, Font);
    // The value is what the user reads most: a size larger.
    FValueDisplay->setFont(DisplayFont(4));
    RedrawCalc();
}

void TCalculatorForm::FormDestroy()
{
    FCalculator.OnDisplayChange() = std::move(FOldOnDisplayChange);
    FCalculator.OnMemoryChange() = std::move(FOldOnMemoryChange);
    FCalculator.OnDecimalPlacesChange() = std::move(FOldOnDecimalPlacesChange);
    // The help window goes back to the window it was lent by; one opened here lives on with this
    // window's owner, or closes with this window when it has none.
    THelpForm* Help = HelpForm();
    if (Help && Help->parentWidget() == this) {
        QWidget* Back = FHelpLent ? FHelpOwner.data() : parentWidget();
        if (Back || FHelpLent) {
            const bool Shown = Help->isVisible();
            const QPoint Pos = Help->pos();
            Help->setParent(Back, Help->windowFlags());
            Help->move(Pos);
            if (Shown) Help->show();
        }
    }
}

void TCalculatorForm::RedrawCalc()
{
    // Buttons as wide as the widest caption needs (30 pixels at the least) and as high as the
    // font needs; the grid stands them side by side without gaps.
    const QFontMetrics M(font());
    int TextWidth = 0;
    for (const QPushButton* B : FButtons) TextWidth = std::max(TextWidth, M.horizontalAdvance(B->text()));
    TextWidth =
        std::max({TextWidth, M.horizontalAdvance(QStringLiteral("deg")), M.horizontalAdvance(QStringLiteral("gra"))});
    const int W = std::max(30, TextWidth + 14);
    const int H = std::max(26, M.height() + 12);
    for (int I = 0; I < CalcButtonCount; ++I) {
        QPushButton* B = FButtons[size_t(I)];
        const TCalcButtonRow& Row = CalcButtons[I];
        B->setFixedSize(W * Row.ColumnSpan, H);
        if (Row.Picture != piNone) {
            B->setIcon(PictureIcon(Row.Picture, palette().color(QPalette::ButtonText)));
            B->setIconSize(QSize(16, 16));
        }
        B->setVisible(true);
    }
    // With the function rows hidden the percent key would stand beside the add key, where the
    // clear key is; this window always shows them.
    if (fHideFnBtns) {
        auto* Grid = static_cast<QGridLayout*>(FCalcPanel->layout());
        Grid->addWidget(Button(caPercent), GridRow(5), 4);
    }
    FDPSpin->setFixedSize(2 * W, std::max(H, FDPSpin->minimumSizeHint().height()));
    const int DisplayWidth = 6 * W;
    FValueDisplay->setFixedWidth(DisplayWidth);
    FMemoryDisplay->setFixedWidth(DisplayWidth);
}

void TCalculatorForm::UpdateDecimals() { FDPSpin->SetAsInteger(FDM.DefFormatter()->FloatSettings().DecimalPlaces()); }

void TCalculatorForm::UpdateMemory() { FMemoryDisplay->SetText(Engine().GetMemoryContents()); }

void TCalculatorForm::UpdateDisplay() { FValueDisplay->SetText(Engine().GetDisplayStr()); }

void TCalculatorForm::DPSpinExit()
{
    const int Places = FDPSpin->AsInteger();
    FDM.DefFormatter()->FloatSettings().SetDecimalPlaces(Places);
    FCalculator.SetDecimalPlaces(Places);
    UpdateDisplay();
    UpdateMemory();
}

void TCalculatorForm::CopyBtnClick() { QGuiApplication::clipboard()->setText(FValueDisplay->text()); }

void TCalculatorForm::PasteBtnClick()
{
    // Text copied from a table or a document often ends with a line break.
    const QString Text = QGuiApplication::clipboard()->text().trimmed();
    if (!Text.isEmpty()) Engine().InputString(Text);
}

void TCalculatorForm::ShowHelp()
{
    // A help window that is already open belongs to another window, which this modal window
    // blocks: it is lent to this window while it is open. Not when this window is the help
    // window's own (opened over it): each would be the other's parent, and Qt would walk that
    // circle for ever.
    THelpForm* Help = HelpForm();
    bool OverHelp = false;
    for (const QWidget* W = parentWidget(); W && !OverHelp; W = W->parentWidget()) OverHelp = W == Help;
    if (Help && Help->parentWidget() != this && !FHelpLent && !OverHelp) {
        FHelpLent = true;
        FHelpOwner = Help->parentWidget();
        const QPoint Pos = Help->pos();
        Help->setParent(this, Help->windowFlags());
        Help->move(Pos);
    }
    const bool Fresh = !Help;
    Help = ShowHelpTopic(htCalculator, this);
    if (Fresh && Help) {
        // Centred over this small window it would hang off the screen: over the calling window
        // instead, all of it on the screen.
        const QWidget* Over = parentWidget() ? parentWidget() : this;
        QRect R(QPoint(0, 0), Help->frameGeometry().size());
        R.moveCenter(Over->frameGeometry().center());
        Help->move(OnScreen(R.left(), R.top(), R.size()));
    }
}

void TCalculatorForm::DoAction(TCalcAction Action)
{
    TQelCalcEngine& En = Engine();
    switch (Action) {
        case caCopy:
            CopyBtnClick();
            break;
        case caPaste:
            PasteBtnClick();
            break;
        case caCancel:
            Cancelled = true;
            close();
            return;
        case caExit:
            Cancelled = false;
            close();
            return;
        case caRad:
            En.ToggleAngleMode();
            Button(caRad)->setText(En.GetAngleModeStr());
            break;
        case caDecimalsUp:
            FDPSpin->UpClick();
            break;
        case caDecimalsDown:
            FDPSpin->DownClick();
            break;
        case caHelp:
            ShowHelp();
            break;
        case caNone:
            break;
        default: {
            if (Action < 0 || Action >= CalcButtonCount) break;
            const TCalcButtonRow& Row = CalcButtons[Action];
            if (Row.Digit >= 0)
                En.InputDigit(Row.Digit);
            else if (Row.Operation)
                (En.*Row.Operation)();
            break;
        }
    }
    // Any key may switch the inverse toggle off again.
    Button(caInv)->setChecked(En.IsInv());
}

bool TCalculatorForm::FormKeyDown(QKeyEvent* Event)
{
    const Qt::KeyboardModifiers Mods =
        Event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const bool Keypad = Event->modifiers().testFlag(Qt::KeypadModifier);
    auto Run = [this](const TCalcKey& K) {
        DoAction(K.First);
        if (K.Then != caNone && isVisible()) DoAction(K.Then);
    };
    for (const TCalcKey& K : CalcKeys) {
        if (K.Kind == TCalcKey::ckKeyDown && K.Key == Event->key() && K.Modifiers == Mods && (!K.Keypad || Keypad)) {
            Run(K);
            return true;
        }
    }
    // A character typed with Ctrl, Alt or Meta is a shortcut, not a character.
    if (Mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    const QChar Ch = TypedChar(Event);
    if (Ch.isNull()) return false;
    const QChar Upper = Ch.toUpper();
    for (const TCalcKey& K : CalcKeys) {
        if (K.Kind == TCalcKey::ckChar && K.Char == Upper.unicode()) {
            Run(K);
            return true;
        }
    }
    if (Ch == DecimalSeparator()) {
        DoAction(caPoint);
        return true;
    }
    return false;
}

bool TCalculatorForm::eventFilter(QObject* Watched, QEvent* Event)
{
    switch (Event->type()) {
        case QEvent::KeyPress: {
            // Key preview: the window sees every key of its controls first.
            auto* W = qobject_cast<QWidget*>(Watched);
            if (W && W->window() == this && FormKeyDown(static_cast<QKeyEvent*>(Event))) return true;
            break;
        }
        case QEvent::WindowStateChange: {
            auto* W = qobject_cast<QWidget*>(Watched);
            if (W && W != this && !W->isMinimized() && FMinimised.contains(W)) RestoreApplication();
            break;
        }
        default:
            break;
    }
    return QDialog::eventFilter(Watched, Event);
}

void TCalculatorForm::changeEvent(QEvent* Event)
{
    QDialog::changeEvent(Event);
    if (Event->type() != QEvent::WindowStateChange) return;
    if (isMinimized())
        MinimiseApplication();
    else if (!FMinimised.isEmpty())
        RestoreApplication();
}

void TCalculatorForm::showEvent(QShowEvent* Event)
{
    QDialog::showEvent(Event);
    // The frame is known once the window is shown, on some desktops a moment later.
    KeepOnScreen();
    QTimer::singleShot(0, this, &TCalculatorForm::KeepOnScreen);
}

void TCalculatorForm::KeepOnScreen()
{
    const QRect Frame = frameGeometry();
    const QPoint At = OnScreen(Frame.left(), Frame.top(), Frame.size());
    if (At != Frame.topLeft()) move(At);
}

void TCalculatorForm::MinimiseApplication()
{
    if (FRestoring) return;
    for (QWidget* W : QApplication::topLevelWidgets()) {
        if (W == this || !W->isVisible() || W->isMinimized()) continue;
        if (W->windowType() != Qt::Window && W->windowType() != Qt::Dialog) continue;
        FMinimised.append(W);
        W->setWindowState(W->windowState() | Qt::WindowMinimized);
    }
}

void TCalculatorForm::RestoreApplication()
{
    if (FRestoring) return;
    FRestoring = true;
    const QList<QPointer<QWidget>> Windows = std::exchange(FMinimised, {});
    for (const QPointer<QWidget>& W : Windows)
        if (W && W->isMinimized()) W->setWindowState(W->windowState() & ~Qt::WindowMinimized);
    if (isMinimized()) setWindowState(windowState() & ~Qt::WindowMinimized);
    if (isVisible()) {
        raise();
        activateWindow();
    }
    FRestoring = false;
}

// --- Opening ------------------------------------------------------------------------------------

bool ExecuteCalculator(TGeneralDM& DM, Extended& Value, int Left, int Top, QWidget* Owner)
{
    TQelCalculator& Calculator = *DM.QelCalculator();
    TQelCalcEngine& Engine = *Calculator.CalcEngine();
    Engine.AllClear();
    Calculator.SetValue(Value);

    // It belongs to the window it was opened from, whichever window happens to be active (the
    // help window, say, while a click on the calling window is still activating it).
    auto Form = std::make_unique<TCalculatorForm>(DM, Owner ? Owner->window() : QApplication::activeWindow());
    const QPointer<TCalculatorForm> Alive(Form.get());
    Form->ensurePolished();
    Form->adjustSize();
    // The frame is not known before the window is shown: the title bar is allowed for.
    const int TitleBar = Form->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, Form.get());
    Form->move(OnScreen(Left, Top, Form->size() + QSize(0, TitleBar)));
    Form->exec();
    if (!Alive) {
        // Its owner went, and took the window with it.
        (void)Form.release();
        return false;
    }
    const bool Cancelled = Form->Cancelled;
    Form.reset();
    // A calculation that failed has no result to hand over: the display says "Error!".
    if (Cancelled || Engine.GetDisplayStr().contains(Engine.GetName(ectErrorMsg))) return false;
    Value = Calculator.Value();
    return true;
}
