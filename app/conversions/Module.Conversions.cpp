/*
 * Builds and runs the conversions module: a tool bar, a header with the From and To value fields,
 * decimals, swap and a scale ratio, two unit grids with SI, hide and search controls each, and a
 * log panel. Typed text passes through FromValueChange to GetFromValue, which reads it into
 * FFromValue with the converter's composite parser or with the calculator. DoConvert then
 * multiplies that value by the scale ratio, converts it between the two selected units and hands
 * the result to UpdateToValue and UpdateFactor. FUpdating, raised by TFlagScope, makes DoConvert
 * and FromValueChange do nothing while a command moves rows or rewrites fields, so each command
 * converts once its busy scope has ended. Nothing converts until LoadUnits has filled the grids,
 * and keys go through the FKeys table, matched on exact modifiers in ModuleKeyDown.
 */
#include "Module.Conversions.h"
#include "base/Window.Font.h"
#include "base/Module.Buttons.h"

#include "Conversions.LogPanel.h"
#include "Conversions.ValueColumn.h"
#include "base/General.Favourites.h"
#include "Dlg.Hidden.h"
#include "calculator/Orvik.Calculator.h"
#include "base/General.DM.h"
#include "base/General.Preferences.h"
#include "base/Grid.Look.h"
#include "base/Orvik.HelpViewer.h"

#include "Qel.Conversion.Identity.h"
#include "Qel.VCL.Edits.h"
#include "Qel.VCL.Layouts.h"
#include "Qel.VCL.Styles.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

// One flag at file scope, shared by every conversions form in the process. LoadUnits passes it to
// GetUnitList and GetAbbrevList to decide whether hidden units are listed.
bool ShowHidden = false;

// Restores the normal cursor however the scope is left.
struct TWaitCursor {
    // Qt stacks override cursors, and the destructor pops the cursor this scope pushed. The cursor
    // is therefore restored even when LoadGrid rethrows.
    TWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TWaitCursor() { QApplication::restoreOverrideCursor(); }
    TWaitCursor(const TWaitCursor&) = delete;
    TWaitCursor& operator=(const TWaitCursor&) = delete;
};

// Sets a flag for the life of the scope and puts back what it was.
struct TFlagScope {
    // The destructor puts back the earlier value rather than false, so a scope opened while the
    // flag is already set leaves it set.
    explicit TFlagScope(bool& Flag) : FFlag(Flag), FOld(Flag) { Flag = true; }
    ~TFlagScope() { FFlag = FOld; }
    TFlagScope(const TFlagScope&) = delete;
    TFlagScope& operator=(const TFlagScope&) = delete;
    bool& FFlag;
    bool FOld;
};

// The pictures of the square buttons, drawn in the button text colour so every visual style
// shows them.
enum TGlyph { gCalculator, gSwap, gReset, gSI, gHide, gFind, gUnitHelp };

QIcon GlyphIcon(TGlyph Glyph, const QPalette& Palette)
{
    // Every glyph is drawn in a 32-pixel square; the buttons show it at 18 or 22 pixels, and QIcon
    // scales it down.
    const int S = 32;
    QPixmap Pix(S, S);
    Pix.fill(Qt::transparent);
    QPainter P(&Pix);
    P.setRenderHint(QPainter::Antialiasing);
    const QColor Ink = Palette.color(QPalette::ButtonText);
    QPen Pen(Ink, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    P.setPen(Pen);
    QFont F = QApplication::font();
    F.setBold(true);
    switch (Glyph) {
        case gCalculator: {
            // A calculator body, its display, and a three-by-three grid of filled keys spaced 4.5
            // pixels across and 4.2 pixels down.
            P.drawRoundedRect(QRectF(7, 3, 18, 26), 2, 2);
            P.drawRect(QRectF(10.5, 6.5, 11, 6));
            P.setBrush(Ink);
            for (int R = 0; R < 3; ++R)
                for (int C = 0; C < 3; ++C) P.drawEllipse(QPointF(11.5 + C * 4.5, 17 + R * 4.2), 1.1, 1.1);
            break;
        }
        case gSwap: {
            // Two arrows: the upper one points right at height 11, the lower one points left at
            // height 22.
            P.drawLine(QPointF(5, 11), QPointF(26, 11));
            P.drawLine(QPointF(20, 5), QPointF(26, 11));
            P.drawLine(QPointF(20, 17), QPointF(26, 11));
            P.drawLine(QPointF(6, 22), QPointF(27, 22));
            P.drawLine(QPointF(12, 16), QPointF(6, 22));
            P.drawLine(QPointF(12, 28), QPointF(6, 22));
            break;
        }
        case gReset:
        case gSI:
        case gUnitHelp: {
            // The question mark is drawn at 24 pixels; "1:1" and "SI" are drawn at 15.
            F.setPixelSize(Glyph == gUnitHelp ? 24 : 15);
            P.setFont(F);
            const QString Text = Glyph == gReset ? QStringLiteral("1:1")
                                 : Glyph == gSI  ? QStringLiteral("SI")
                                                 : QStringLiteral("?");
            P.drawText(QRect(0, 0, S, S), Qt::AlignCenter, Text);
            break;
        }
        case gHide: {
            // An eye outline made of two quadratic curves that meet at x 3 and x 29, with a pupil
            // and a diagonal stroke across it.
            QPainterPath Eye;
            Eye.moveTo(3, 16);
            Eye.quadTo(16, 3, 29, 16);
            Eye.quadTo(16, 29, 3, 16);
            P.drawPath(Eye);
            P.drawEllipse(QPointF(16, 16), 4, 4);
            P.drawLine(QPointF(6, 27), QPointF(26, 5));
            break;
        }
        case gFind: {
            P.drawEllipse(QPointF(13, 13), 8, 8);
            // The handle uses a thicker 4-pixel pen, set after the ring is drawn.
            P.setPen(QPen(Ink, 4, Qt::SolidLine, Qt::RoundCap));
            P.drawLine(QPointF(19, 19), QPointF(27, 27));
            break;
        }
    }
    return QIcon(Pix);
}

// A square button whose picture is drawn again whenever its palette changes, as it does when a
// visual style is applied, so the picture keeps the button text colour of the style in use.
class TGlyphButton : public QToolButton {
public:
    TGlyphButton(QWidget* Parent, TGlyph Glyph) : QToolButton(Parent), FGlyph(Glyph)
    {
        // The icon first takes the palette the button has when it is built; changeEvent replaces
        // it when that palette changes.
        setIcon(GlyphIcon(FGlyph, palette()));
    }

protected:
    void changeEvent(QEvent* Event) override
    {
        QToolButton::changeEvent(Event);
        // Only a palette change rebuilds the picture. The disabled look comes from QIcon's own
        // disabled mode, so enabling or disabling the button needs no new picture.
        if (Event->type() == QEvent::PaletteChange) setIcon(GlyphIcon(FGlyph, palette()));
    }

private:
    TGlyph FGlyph;
};

QToolButton* SquareButton(QWidget* Parent, const QString& Name, TGlyph Glyph, const QString& Hint,
                          const QString& AccessibleName)
{
    auto* B = new TGlyphButton(Parent, Glyph);
    B->setObjectName(Name);
    B->setIconSize(QSize(18, 18));
    B->setToolTip(Hint);
    B->setAccessibleName(AccessibleName);
    // A click does not take the focus from the value field or a grid, while Tab still reaches the
    // button.
    B->setFocusPolicy(Qt::TabFocus);
    B->setAutoRaise(false);
    MarkSquareButton(B);
    return B;
}

// The widget and its label above it, 2 pixels apart.
QWidget* Labelled(QWidget* Parent, QLabel* Label, QWidget* Field, Qt::Alignment LabelAlign = Qt::AlignLeft)
{
    auto* Box = new QWidget(Parent);
    auto* L = new QVBoxLayout(Box);
    L->setContentsMargins(0, 0, 0, 0);
    L->setSpacing(2);
    L->addWidget(Label, 0, LabelAlign);
    L->addWidget(Field);
    return Box;
}

// A key counts only with exactly this one modifier (or none) held.
Qt::KeyboardModifiers KeyMods(const QKeyEvent* Event)
{
    // Keypad and other modifier bits are dropped, so a key from the number pad matches the same
    // entry. The four bits kept must equal an entry's modifiers exactly, so Ctrl+Shift+C never
    // runs the Ctrl+C entry.
    return Event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
}

}  // namespace

bool ShowHiddenUnits() { return ShowHidden; }
// Setting the flag reloads nothing; it takes effect at the next LoadUnits.
void SetShowHiddenUnits(bool Value) { ShowHidden = Value; }

// Shown in the To field, in the value column and in the factor line wherever a conversion fails or
// its result has no finite value.
const QString TConversionsForm::ErrorText = QStringLiteral("<< Error >>");

TConversionsForm::TConversionsForm(TGeneralDM& DM, QWidget* Parent) : TModuleForm(Parent), FDM(DM)
{
    setObjectName(QStringLiteral("ConversionsForm"));
    // Must be set before CreateControls: CreateSide reads it for the object names and to place the
    // unit help button.
    FFrom.IsFrom = true;
    CreateControls();
    // No unit is selected until LoadUnits fills the grids, so the conversions these calls start
    // end at DoConvert's check for a selected unit.
    FFromValue = 1.0;
    UpdateFromValue();
    UpdatePreferences();
    UpdateUnitNo();
    UpdateShowHideBtn();
    UpdateShowAbbrevBtn();
    UpdateFactor();
}

TConversionsForm::~TConversionsForm()
{
    TPreferences& P = Preferences();
    // SelectedRow is -1 with no selection, which is stored as row 0. Both the rows and the
    // identities of the selected units are saved.
    P.FromListIndex = std::max(0, FFrom.Grid->SelectedRow());
    P.ToListIndex = std::max(0, FTo.Grid->SelectedRow());
    P.FromUnit = FromUnitIdentity();
    P.ToUnit = ToUnitIdentity();
}

// --- Construction -------------------------------------------------------------------------------

void TConversionsForm::CreateControls()
{
    auto* Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->setSpacing(0);
    // From top to bottom the layout holds the tool bar, the header, the grids panel (the only part
    // that stretches) and the log panel.
    Layout->addWidget(CreateToolBar());
    Layout->addWidget(CreateHeader());

    FGridsPanel = new QWidget(this);
    FGridsPanel->setObjectName(QStringLiteral("GridsPanel"));
    auto* Grids = new QHBoxLayout(FGridsPanel);
    // Each grid is (width - 24) / 2 wide: 6 at either edge, 12 between them.
    Grids->setContentsMargins(6, 0, 6, 6);
    Grids->setSpacing(12);
    Grids->addWidget(
        CreateSide(FFrom, FFromLbl, QStringLiteral("Go to the primary <b>SI</b> unit.<br>ShortCut: [Ctrl-F5]"),
                   QStringLiteral("Hide unit that is selected below.<br>ShortCut: [Ctrl-F7]"),
                   QStringLiteral("Find the Next Entry that contains the Search Text.<br>ShortCut: [Ctrl-F9]")),
        1);
    Grids->addWidget(
        CreateSide(FTo, FToLbl, QStringLiteral("Go to the primary <b>SI</b> unit.<br>ShortCut: [Ctrl-F6]"),
                   QStringLiteral("Hide unit that is selected below.<br>ShortCut: [Ctrl-F8]"),
                   QStringLiteral("Find the Next Entry that contains the Search Text.<br>ShortCut: [Ctrl-F10]")),
        1);
    Layout->addWidget(FGridsPanel, 1);
    // The log's callback runs NoteRecent before it returns the text, so every logged line also
    // goes into the recent conversions unless the conversion failed.
    FLogPanel = new TLogPanel(
        FDM,
        [this](bool UseAbbrev) {
            // The log asks for the text to add a line: the conversion was used.
            NoteRecent();
            return ConversionText(UseAbbrev);
        },
        this);
    Layout->addWidget(FLogPanel);

    // Tab order: the value fields first, then each side from its head row to its grid.
    setTabOrder(FFromValueEd, FCalcBtn);
    setTabOrder(FCalcBtn, FToValueEd);
    // Last, because the key table captures pointers to buttons made above, the log panel's buttons
    // among them.
    CreateKeys();
}

QWidget* TConversionsForm::CreateToolBar()
{
    auto* Bar = new QWidget(this);
    Bar->setObjectName(QStringLiteral("ToolBar"));
    // Where the width runs out the buttons wrap onto a second row rather than lose letters.
    auto* L = new TQelFlowLayout(Bar, 6);
    L->setContentsMargins(6, 2, 6, 2);
    L->SetLastAtRight(true);

    FClearBtn = BarButton(Bar, QStringLiteral("ClearBtn"), QStringLiteral("Clear"),
                          QStringLiteral("<b>Clears</b> all fields.<br>ShortCut: [Alt-L]"));
    connect(FClearBtn, &QToolButton::clicked, this, &TConversionsForm::ClearBtnClick);

    FCopyBtn = BarButton(Bar, QStringLiteral("CopyBtn"), QStringLiteral("Copy"),
                         QStringLiteral("Copies the current conversion<br>ShortCut: [Ctrl-C]<br>Shortcut: [Alt-C] show "
                                        "the Drop Down Menu."));
    // With MenuButtonPopup a click on the button copies with names, and the arrow opens this menu.
    FCopyMenu = new QMenu(FCopyBtn);
    FCopyMenu->setObjectName(QStringLiteral("CopyMenu"));
    FCopyMenu->addAction(QStringLiteral("Use Unit Names"), this, &TConversionsForm::CopyWithNames);
    FCopyMenu->addAction(QStringLiteral("Use Unit Abbrev"), this, &TConversionsForm::CopyWithAbbrevs);
    FCopyMenu->addAction(tr("Every Unit, Tab-Separated"), this, &TConversionsForm::CopyUnitValues);
    FCopyBtn->setMenu(FCopyMenu);
    FCopyBtn->setPopupMode(QToolButton::MenuButtonPopup);
    connect(FCopyBtn, &QToolButton::clicked, this, &TConversionsForm::CopyWithNames);

    FHelpBtn = BarButton(Bar, QStringLiteral("HelpBtn"), QStringLiteral("Help"),
                         QStringLiteral("Open <b>Help.</b><br>ShortCut: [F1]"));
    connect(FHelpBtn, &QToolButton::clicked, this, &TConversionsForm::HelpBtnClick);

    FToggleHideBtn = BarButton(Bar, QStringLiteral("ToggleHideBtn"), QStringLiteral("Show Hidden"),
                               QStringLiteral("Toggle whether Hidden units are visible.<br>ShortCut: [Alt-H]"));
    connect(FToggleHideBtn, &QToolButton::clicked, this, &TConversionsForm::ToggleHideBtnClick);

    FEditHideBtn = BarButton(Bar, QStringLiteral("EditHideBtn"), QStringLiteral("Edit Hide"),
                             QStringLiteral("Brings up Hide Unit Dialog.<br>ShortCut: [Alt-E]"));
    connect(FEditHideBtn, &QToolButton::clicked, this, &TConversionsForm::EditHideBtnClick);

    FShowAbbrevBtn = BarButton(Bar, QStringLiteral("ShowAbbrevBtn"), QStringLiteral("Hide Abbrev"),
                               QStringLiteral("Toggle showing of <b>Abbreviations</b>.<br>ShortCut: [Alt-T]"));
    connect(FShowAbbrevBtn, &QToolButton::clicked, this, &TConversionsForm::ShowAbbrevBtnClick);

    FShowFactorBtn = BarButton(Bar, QStringLiteral("ShowFactorBtn"), QStringLiteral("Hide Factor"),
                               QStringLiteral("Toggle the <b>factor</b> line under the result."));
    connect(FShowFactorBtn, &QToolButton::clicked, this, &TConversionsForm::ShowFactorBtnClick);

    FValuesBtn = BarButton(Bar, QStringLiteral("ValuesBtn"), tr("Every Unit"),
                           tr("Show the From value in <b>every unit</b> beside the To units.<br>ShortCut: [Alt-V]"
                              "<br>[Ctrl-Shift-C] copies them, tab-separated."));
    // ValuesBtnClick sets the check from FShowValues, so the button and the flag agree however the
    // click arrives.
    FValuesBtn->setCheckable(true);
    FValuesBtn->setAccessibleName(tr("Show the value in every unit"));
    connect(FValuesBtn, &QToolButton::clicked, this, &TConversionsForm::ValuesBtnClick);

    FPinBtn = BarButton(Bar, QStringLiteral("PinBtn"), tr("Pin"),
                        tr("<b>Pin</b> this conversion to the Favourites.<br>ShortCut: [Ctrl-D]"));
    FPinBtn->setAccessibleName(tr("Pin to Favourites"));
    connect(FPinBtn, &QToolButton::clicked, this, &TConversionsForm::PinBtnClick);

    // Added last in the flow; UpdateUnitNo writes its count.
    FNoUnitsLbl = new QLabel(Bar);
    FNoUnitsLbl->setObjectName(QStringLiteral("NoUnitsLbl"));

    for (QToolButton* B : {FClearBtn, FCopyBtn, FHelpBtn, FToggleHideBtn, FEditHideBtn, FShowAbbrevBtn, FShowFactorBtn,
                           FValuesBtn, FPinBtn})
        L->addWidget(B);
    L->addWidget(FNoUnitsLbl);
    return Bar;
}

QWidget* TConversionsForm::CreateHeader()
{
    auto* Header = new QWidget(this);
    Header->setObjectName(QStringLiteral("HeaderPanel"));
    FHeaderGrid = new QGridLayout(Header);
    FHeaderGrid->setContentsMargins(6, 6, 6, 6);
    FHeaderGrid->setHorizontalSpacing(18);
    FHeaderGrid->setVerticalSpacing(6);
    // The two value fields, then the decimals, swap and scale: one row where they fit, else two.
    FValuesBox = new QWidget(Header);
    auto* L = new QHBoxLayout(FValuesBox);
    L->setContentsMargins(0, 0, 0, 0);
    L->setSpacing(18);
    FOptionsBox = new QWidget(Header);
    auto* O = new QHBoxLayout(FOptionsBox);
    O->setContentsMargins(0, 0, 0, 0);
    O->setSpacing(18);

    CreateValueFields(Header, L);
    CreateDecimalsAndSwap(Header, O);
    CreateScale(Header, O);
    // UpdateLayout calls this again on every resize; FHeaderRows makes it move the boxes only when
    // the number of rows changes.
    ArrangeHeader();
    return Header;
}

// The From field with its calculator button, and the To field; the factor line under them is
// placed by ArrangeHeader.
void TConversionsForm::CreateValueFields(QWidget* Header, QHBoxLayout* L)
{
    FFromValueEd = new TQelEdit(Header);
    FFromValueEd->setObjectName(QStringLiteral("FromValue"));
    // Both value fields and the scale fields share the DM's formatter, so a change of decimals
    // shows in all of them.
    FFromValueEd->SetFormatter(FDM.DefFormatter());
    FFromValueEd->SetUICtrl(FDM.DefUICtrl());
    // The field accepts any character, so expressions and composite text can be typed.
    FFromValueEd->SetAllowAllChars(true);
    FFromValueEd->setAlignment(Qt::AlignRight);
    FFromValueEd->SetShrinksToFit(true);
    FFromValueEd->setToolTip(
        QStringLiteral("Value to convert from.<br>May contain Expressions though normally not with Mixed Units."));
    // eventFilter handles the field's focus-out, focus-in and double-click.
    FFromValueEd->installEventFilter(this);
    // textChanged also fires for setText from code; FromValueChange does nothing under FUpdating,
    // which is how commands rewrite the field without reading it back.
    connect(FFromValueEd, &QLineEdit::textChanged, this, &TConversionsForm::FromValueChange);
    auto* FromValueLbl = new QLabel(QStringLiteral("&From:"), Header);
    // The "&" in the caption lets Alt+F move the focus to the From field.
    FromValueLbl->setBuddy(FFromValueEd);

    FCalcBtn = SquareButton(Header, QStringLiteral("CalcBtn"), gCalculator,
                            QStringLiteral("Popup Calculator.<br>ShortCut: [Ctrl-F2]"), QStringLiteral("Calculator"));
    connect(FCalcBtn, &QToolButton::clicked, this, &TConversionsForm::CalcBtnClick);

    auto* FromBox = new QWidget(Header);
    auto* FromRow = new QHBoxLayout(FromBox);
    FromRow->setContentsMargins(0, 0, 0, 0);
    FromRow->setSpacing(2);
    FromRow->addWidget(Labelled(FromBox, FromValueLbl, FFromValueEd));
    FromRow->addWidget(FCalcBtn, 0, Qt::AlignBottom);
    L->addWidget(FromBox, 1);

    FToValueEd = new TQelEdit(Header);
    FToValueEd->setObjectName(QStringLiteral("ToValue"));
    FToValueEd->SetFormatter(FDM.DefFormatter());
    FToValueEd->SetUICtrl(FDM.DefUICtrl());
    // The To field only shows results; UpdateToValue writes it.
    FToValueEd->SetReadOnly(true);
    FToValueEd->setAlignment(Qt::AlignRight);
    FToValueEd->SetShrinksToFit(true);
    FToValueEd->setToolTip(QStringLiteral("Resultant Value."));
    auto* ToValueLbl = new QLabel(QStringLiteral("To:"), Header);
    ToValueLbl->setBuddy(FToValueEd);
    FFactorLbl = new QLabel(Header);
    FFactorLbl->setObjectName(QStringLiteral("FactorLbl"));
    // The factor line has a row of its own across the header, so it shows whole.
    FFactorLbl->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    FFactorLbl->setTextInteractionFlags(Qt::TextSelectableByMouse);
    L->addWidget(Labelled(FValuesBox, ToValueLbl, FToValueEd), 1);
    // UpdatePreferences gives these labels the bold display font.
    FBoldLabels = {FromValueLbl, ToValueLbl};
}

// The decimals spin edit and the swap button with its menu.
void TConversionsForm::CreateDecimalsAndSwap(QWidget* Header, QHBoxLayout* O)
{
    FDecimalPlacesSE = new TQelSpinEdit(Header);
    FDecimalPlacesSE->setObjectName(QStringLiteral("DecimalPlacesSE"));
    FDecimalPlacesSE->SetUICtrl(FDM.DefUICtrl());
    FDecimalPlacesSE->SetMinValue(0);
    // The same 0 to 15 range that DecimalsChanged clamps typed values to.
    FDecimalPlacesSE->SetMaxValue(15);
    FDecimalPlacesSE->setToolTip(QStringLiteral("Decimal Places to be shown."));
    // Only the arrows apply a new count at once; a typed count is applied by eventFilter on Enter
    // or when the focus leaves.
    FDecimalPlacesSE->OnUpClick = [this](TQelBaseEdit*) { DecimalsChanged(); };
    FDecimalPlacesSE->OnDownClick = [this](TQelBaseEdit*) { DecimalsChanged(); };
    FDecimalPlacesSE->installEventFilter(this);
    auto* DecimalsLbl = new QLabel(QStringLiteral("&Decimals"), Header);
    DecimalsLbl->setBuddy(FDecimalPlacesSE);
    O->addWidget(Labelled(FOptionsBox, DecimalsLbl, FDecimalPlacesSE), 0);

    FSwapBtn = SquareButton(Header, QStringLiteral("SwapBtn"), gSwap,
                            QStringLiteral("Swap Units and/or Values.<br>ShortCut: [Ctrl-F3]<br>ShortCut: [Shift-F3]   "
                                           "shows the Drop Down Menu,"),
                            QStringLiteral("Swap"));
    FSwapMenu = new QMenu(FSwapBtn);
    FSwapMenu->setObjectName(QStringLiteral("SwapMenu"));
    FSwapMenu->addAction(QStringLiteral("Swap Units and Values"), this, &TConversionsForm::SwapUnitsAndValues);
    FSwapMenu->addAction(QStringLiteral("Swap Units Only"), this, &TConversionsForm::SwapUnitsOnly);
    FSwapMenu->addAction(QStringLiteral("Swap Values Only"), this, &TConversionsForm::SwapValuesOnly);
    FSwapBtn->setMenu(FSwapMenu);
    FSwapBtn->setPopupMode(QToolButton::MenuButtonPopup);
    FSwapBtn->setIconSize(QSize(22, 22));
    // A click on the button swaps both units and values; the arrow, or Shift+F3, opens the menu of
    // the three kinds of swap.
    connect(FSwapBtn, &QToolButton::clicked, this, &TConversionsForm::SwapUnitsAndValues);
    O->addWidget(FSwapBtn, 0, Qt::AlignBottom);
}

// The scale's two fields and their reset button.
void TConversionsForm::CreateScale(QWidget* Header, QHBoxLayout* O)
{
    auto MakeScale = [&](const QString& Name, const QString& Hint) {
        auto* S = new TQelSpinEdit(Header);
        S->setObjectName(Name);
        S->SetFormatter(FDM.DefFormatter());
        S->SetUICtrl(FDM.DefUICtrl());
        // The limits bound the arrows, but the text may still be typed empty or 0; ScaleNumber
        // then reads 0 and DoConvert shows the error text.
        S->SetMinValue(1);
        S->SetMaxValue(100);
        S->SetAsInteger(1);
        S->setToolTip(Hint);
        // Each scale field converts again as its text changes, except under FUpdating, which lets
        // swaps and resets set both fields and convert once afterwards.
        connect(S, &QLineEdit::textChanged, this, [this] {
            if (!FUpdating) DoConvert();
        });
        return S;
    };
    FScale1 = MakeScale(QStringLiteral("Scale1"), QStringLiteral("Scale Conversion From"));
    FScale2 = MakeScale(QStringLiteral("Scale2"), QStringLiteral("Scale Conversion To"));
    // The label names the pair; each field says which side of the ratio it is.
    FScale1->setAccessibleName(QStringLiteral("Scale from"));
    FScale2->setAccessibleName(QStringLiteral("Scale to"));
    FScaleColon = new QLabel(QStringLiteral(":"), Header);
    auto* ScaleBox = new QWidget(Header);
    // Created without a parent; addLayout below makes ScaleCol its owner.
    auto* ScaleRow = new QHBoxLayout;
    ScaleRow->setContentsMargins(0, 0, 0, 0);
    ScaleRow->setSpacing(4);
    ScaleRow->addWidget(FScale1);
    ScaleRow->addWidget(FScaleColon);
    ScaleRow->addWidget(FScale2);
    auto* ScaleCol = new QVBoxLayout(ScaleBox);
    ScaleCol->setContentsMargins(0, 0, 0, 0);
    ScaleCol->setSpacing(2);
    auto* ScaleLbl = new QLabel(QStringLiteral("Scale"), ScaleBox);
    ScaleLbl->setBuddy(FScale1);
    ScaleCol->addWidget(ScaleLbl, 0, Qt::AlignHCenter);
    ScaleCol->addLayout(ScaleRow);

    FResetScaleBtn =
        SquareButton(Header, QStringLiteral("ResetScaleBtn"), gReset,
                     QStringLiteral("Reset Scale to 1:1<br>ShortCut: [Ctrl-F4]"), QStringLiteral("Reset Scale"));
    connect(FResetScaleBtn, &QToolButton::clicked, this, &TConversionsForm::ResetScale);
    auto* ScaleAndReset = new QWidget(Header);
    auto* SR = new QHBoxLayout(ScaleAndReset);
    SR->setContentsMargins(0, 0, 0, 0);
    SR->setSpacing(2);
    SR->addWidget(ScaleBox);
    SR->addWidget(FResetScaleBtn, 0, Qt::AlignBottom);
    O->addWidget(ScaleAndReset, 0);
    FBoldLabels.append(FScaleColon);
}

QWidget* TConversionsForm::CreateSide(TSide& Side, TQelElidedLabel*& Label, const QString& SIHint,
                                      const QString& HideHint, const QString& FindHint)
{
    // The prefix gives object names such as "FromGrid" or "ToSearch", which lookups by name
    // through Button depend on.
    const QString Prefix = Side.IsFrom ? QStringLiteral("From") : QStringLiteral("To");
    auto* Box = new QWidget(FGridsPanel);
    auto* Col = new QVBoxLayout(Box);
    Col->setContentsMargins(0, 0, 0, 0);
    Col->setSpacing(2);

    // Kept on the side so UpdateLayout can shrink the search field before the label.
    auto* Head = Side.Head = new QHBoxLayout;
    Head->setContentsMargins(0, 0, 0, 0);
    Head->setSpacing(2);
    Label = new TQelElidedLabel(Box);
    Label->setObjectName(Prefix + QStringLiteral("Lbl"));
    Side.SIBtn = SquareButton(Box, Prefix + QStringLiteral("SIBtn"), gSI, SIHint, QStringLiteral("Go To SI Unit"));
    Side.HideBtn =
        SquareButton(Box, Prefix + QStringLiteral("HideBtn"), gHide, HideHint, QStringLiteral("Hide Selected Unit"));
    Side.Search = new QLineEdit(Box);
    Side.Search->setObjectName(Prefix + QStringLiteral("Search"));
    Side.Search->setToolTip(QStringLiteral("Search for this Text in the Grid Below"));
    Side.Search->setPlaceholderText(QStringLiteral("Search"));
    Side.Search->setAccessibleName(QStringLiteral("Search ") + Prefix + QStringLiteral(" units"));
    Side.Search->setClearButtonEnabled(true);
    Side.Search->installEventFilter(this);
    Side.SearchBtn =
        SquareButton(Box, Prefix + QStringLiteral("SearchBtn"), gFind, FindHint, QStringLiteral("Find Next"));
    Head->addWidget(Label);
    Head->addSpacing(12);
    Head->addWidget(Side.SIBtn);
    Head->addWidget(Side.HideBtn);
    Head->addStretch(1);
    Head->addWidget(Side.Search, 0, Qt::AlignBottom);
    Head->addWidget(Side.SearchBtn);
    // Only the From side's head row gets the unit help button.
    if (Side.IsFrom) {
        FUnitHelpBtn = SquareButton(Box, QStringLiteral("UnitHelpBtn"), gUnitHelp,
                                    QStringLiteral("Show Unit Help for this Measurement.<br>ShortCut: [Ctrl-F1]"),
                                    QStringLiteral("Unit Help"));
        connect(FUnitHelpBtn, &QToolButton::clicked, this, &TConversionsForm::UnitHelpBtnClick);
        Head->addSpacing(4);
        Head->addWidget(FUnitHelpBtn);
    }
    Col->addLayout(Head);

    Side.Grid = new TUnitGrid(Box);
    Side.Grid->setObjectName(Prefix + QStringLiteral("Grid"));
    Side.Grid->setAccessibleName(Prefix + QStringLiteral(" units"));
    Side.Grid->installEventFilter(this);
    // A right click shows the two actions added below.
    Side.Grid->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* GoSI = new QAction(QStringLiteral("Go To SI Unit"), Side.Grid);
    Side.HideAction = new QAction(QStringLiteral("Hide Selected Unit"), Side.Grid);
    Side.Grid->addAction(GoSI);
    Side.Grid->addAction(Side.HideAction);
    TrackGridFocus(Side.Grid, FDM.DefUICtrl());
    Col->addWidget(Side.Grid, 1);

    // A pointer to the member FFrom or FTo; both live as long as this form, which is the context
    // of every connection below.
    TSide* S = &Side;
    connect(GoSI, &QAction::triggered, this, [this, S] { GoToSIUnit(*S); });
    connect(Side.HideAction, &QAction::triggered, this, [this, S] { HideSelectedUnit(*S); });
    connect(Side.SIBtn, &QToolButton::clicked, this, [this, S] { GoToSIUnit(*S); });
    connect(Side.HideBtn, &QToolButton::clicked, this, [this, S] { HideSelectedUnit(*S); });
    connect(Side.SearchBtn, &QToolButton::clicked, this, [this, S] { Search(*S); });
    // textEdited fires only for the user's edits, so the setText in eventFilter, which calls
    // Search itself, does not search a second time.
    connect(Side.Search, &QLineEdit::textEdited, this, [this, S] {
        if (S->Search->hasFocus()) Search(*S);
    });
    // LoadGrid and SelectRowsQuietly block this signal while they change rows; their callers
    // update and convert themselves.
    connect(Side.Grid, &TUnitGrid::SelectionChanged, this, [this, S] { SideSelectionChanged(*S); });
    return Box;
}

// Finds a child tool button by object name; null when there is none.
QToolButton* TConversionsForm::Button(const QString& Name) const { return findChild<QToolButton*>(Name); }

// --- Loading ------------------------------------------------------------------------------------

void TConversionsForm::LoadUnits(TQelMeasurement Measurement)
{
    // An out-of-range measurement is ignored, and the grids keep what they show.
    if (int(Measurement) >= QelMeasurementCount) return;
    // Clearing the search fields and filling the grids must not convert halfway, while the grids
    // and the lists disagree.
    const TFlagScope Busy(FUpdating);
    FFrom.Search->clear();
    FTo.Search->clear();
    FFrom.LastSearch.clear();
    FTo.LastSearch.clear();
    // Both searches start again at the top of the new rows.
    FFrom.SearchCol = FFrom.SearchRow = FTo.SearchCol = FTo.SearchRow = -1;

    // Other methods reload the current measurement through FUnitIndex and skip the reload when it
    // is negative.
    FUnitIndex = int(Measurement);
    FMeasurement = Measurement;
    TQelUnitConversion* C = FDM.Converter();
    FMeasurementName = C->GetMeasurementName(Measurement);
    FFromLbl->SetFullText(QStringLiteral("From ") + FMeasurementName + QStringLiteral(":"));
    FToLbl->SetFullText(QStringLiteral("To ") + FMeasurementName + QStringLiteral(":"));

    FUnitList = C->GetUnitList(Measurement, ShowHidden);
    // The text of the first listed unit, empty when the list is empty, is given to each grid's
    // Fill.
    FSIUnit = FUnitList.isEmpty() ? QString() : FUnitList.first().Text;
    FAbbrevList = C->GetAbbrevList(Measurement, ShowHidden, false);

    // Each grid is filled from the same lists and selects its first row.
    LoadGrid(FFrom.Grid);
    LoadGrid(FTo.Grid);
    FLoaded = true;
    // Updated by hand, because LoadGrid blocks the signal that would otherwise reach
    // SideSelectionChanged.
    UpdateHideEnabled(FFrom);
    UpdateHideEnabled(FTo);
    UpdateLayout();
    // The busy scope ends before the value is shown, so the field's change runs the conversion.
    FUpdating = false;
    UpdateFromValue();
    // UpdateFromValue writes the value in the new From unit's format, and its textChanged
    // converts. The explicit call covers the cases where it does not: an unchanged text emits
    // nothing, and an infinite value writes nothing.
    DoConvert();
}

void TConversionsForm::LoadGrid(TUnitGrid* Grid)
{
    const TWaitCursor Wait;
    // Signals are blocked so Fill and SelectRow do not run SideSelectionChanged against a
    // half-filled grid.
    const QSignalBlocker Block(Grid);
    try {
        Grid->Model()->Fill(FUnitList, FAbbrevList, FSIUnit);
        Grid->SelectRow(0);
    } catch (...) {
        // A failed Fill still selects the first row before it rethrows; the blocker and the wait
        // cursor are undone as the stack unwinds.
        Grid->SelectRow(0);
        throw;
    }
    Grid->scrollToTop();
}

void TConversionsForm::SetFromRow(int Row)
{
    // A stored row beyond this measurement's rows (a stale or damaged settings file) means the first.
    if (Row < 0 || Row >= FFrom.Grid->Model()->rowCount()) Row = 0;
    FFrom.Grid->SelectRow(Row);
    FFrom.Grid->scrollTo(FFrom.Grid->currentIndex(), QAbstractItemView::PositionAtCenter);
}

void TConversionsForm::SetToRow(int Row)
{
    // The same clamp as SetFromRow: a row outside the grid means the first row.
    if (Row < 0 || Row >= FTo.Grid->Model()->rowCount()) Row = 0;
    FTo.Grid->SelectRow(Row);
    FTo.Grid->scrollTo(FTo.Grid->currentIndex(), QAbstractItemView::PositionAtCenter);
}

QString TConversionsForm::IdentityOf(const TUnitGrid* Grid) const
{
    const TQelTableConversion* Obj = FDM.Converter()->ConversionClass(FMeasurement);
    const int Unit = Grid->SelectedUnit();
    // Empty when the measurement has no conversion object or the grid has no selection.
    return Obj && Unit >= 0 ? UnitIdentity(*Obj, Unit) : QString();
}

void TConversionsForm::SelectIdentity(TUnitGrid* Grid, const QString& Identity)
{
    const TQelTableConversion* Obj = FDM.Converter()->ConversionClass(FMeasurement);
    const int Unit = Obj ? UnitFromIdentity(*Obj, Identity) : -1;
    const int Row = Unit >= 0 ? Grid->Model()->RowOfUnit(Unit) : -1;
    // An unknown identity, or a unit not listed (for example one that is hidden), selects the
    // first row: RowOfUnit gives -1 and max makes it 0.
    Grid->SelectRow(std::max(Row, 0));
    Grid->scrollTo(Grid->currentIndex(), QAbstractItemView::PositionAtCenter);
}

void TConversionsForm::SelectUnitNo(bool FromSide, int Unit)
{
    TUnitGrid* Grid = FromSide ? FFrom.Grid : FTo.Grid;
    // A unit missing from the grid while hidden units are already listed, or before any
    // measurement is loaded, is not a hidden unit, and the call ends at the row check below.
    if (Grid->Model()->RowOfUnit(Unit) < 0 && !ShowHidden && FUnitIndex >= 0) {
        // A hidden unit is chosen: the grids list hidden units until the user hides them again.
        const int Other = (FromSide ? FTo.Grid : FFrom.Grid)->SelectedUnit();
        ShowHidden = true;
        UpdateShowHideBtn();
        LoadUnits(TQelMeasurement(FUnitIndex));
        TUnitGrid* OtherGrid = FromSide ? FTo.Grid : FFrom.Grid;
        OtherGrid->SelectRow(OtherGrid->Model()->RowOfUnit(Other));
    }
    const int Row = Grid->Model()->RowOfUnit(Unit);
    if (Row < 0) return;
    Grid->SelectRow(Row);
    Grid->scrollTo(Grid->currentIndex(), QAbstractItemView::PositionAtCenter);
}

void TConversionsForm::SetFromText(const QString& Text)
{
    FFromValueEd->setFocus();
    // Setting the text runs FromValueChange, so the text is read and converted as if the user had
    // typed it.
    FFromValueEd->setText(Text);
}

void TConversionsForm::SelectRowsQuietly(int FromRow, int ToRow)
{
    // Neither grid reports its change, so nothing converts between the first and the second
    // selection; callers convert once afterwards, and the hide buttons are updated here instead.
    const QSignalBlocker B1(FFrom.Grid);
    const QSignalBlocker B2(FTo.Grid);
    FFrom.Grid->SelectRow(FromRow);
    FTo.Grid->SelectRow(ToRow);
    FFrom.Grid->scrollTo(FFrom.Grid->currentIndex());
    FTo.Grid->scrollTo(FTo.Grid->currentIndex());
    UpdateHideEnabled(FFrom);
    UpdateHideEnabled(FTo);
}

// --- Values -------------------------------------------------------------------------------------

bool TConversionsForm::FromIsComposite() const
{
    const int Unit = FFrom.Grid->SelectedUnit();
    // False when no From unit is selected.
    return Unit >= 0 && FDM.Converter()->IsComposite(FMeasurement, Unit);
}

bool TConversionsForm::ToIsComposite() const
{
    const int Unit = FTo.Grid->SelectedUnit();
    return Unit >= 0 && FDM.Converter()->IsComposite(FMeasurement, Unit);
}

QString TConversionsForm::ValueToStr(double Value) const
{
    // A composite From unit uses the converter's own text. When that fails, or the unit is not
    // composite, the formatter writes a plain number.
    if (FromIsComposite()) {
        QString Text;
        if (FDM.Converter()->CompositeValueToStr(FMeasurement, FFrom.Grid->SelectedUnit(), Value, Text)) return Text;
    }
    return FDM.DefFormatter()->DoubleToStr(Value);
}

void TConversionsForm::UpdateFromValue()
{
    // A value beyond the double range has no text: the field keeps what the user typed.
    if (!std::isfinite(FFromValue)) return;
    FFromValueEd->setText(ValueToStr(FFromValue));
    // A value put in while the user is in the field is selected, so typing replaces it.
    if (FFromValueEd->hasFocus()) FFromValueEd->SelectAllFromStart();
}

void TConversionsForm::GetFromValue()
{
    const QString T = FFromValueEd->text().trimmed();
    // Kept for the rounding check at the end.
    const double Old = FFromValue;
    if (FromIsComposite()) {
        // A text not all read is refused whole, never read in part: like an overflowing value it
        // stays in the field and the result shows the error text.
        double V = 0;
        QString Refused;
        if (FDM.Converter()->CompositeStrToValue(FMeasurement, FFrom.Grid->SelectedUnit(), T, V, Refused))
            FFromValue = V;
        else
            FFromValue = Refused.isEmpty() ? 0 : HUGE_VAL;
    } else {
        TQelCalculator* Calc = FDM.QelCalculator();
        // The calculator's error flag goes back to false however the scope is left, even when
        // EvaluateStr throws.
        struct TIgnoreErrors {
            TQelCalculator* C;
            explicit TIgnoreErrors(TQelCalculator* Calc) : C(Calc) { C->SetIgnoreError(true); }
            ~TIgnoreErrors() { C->SetIgnoreError(false); }
        } Ignore(Calc);
        FFromValue = static_cast<double>(Calc->EvaluateStr(T));
        // A value beyond the range of numbers fails evaluation with the overflow error, which
        // ignoring errors would turn into 0: it is kept as infinite, which shows as the error text.
        if (Calc->CalcEngine()->LastError() == EOverflow().Message()) FFromValue = HUGE_VAL;
    }
    // The field showing a value rounded keeps the full value behind it.
    if (std::isfinite(Old) && std::isfinite(FFromValue) &&
        QString::compare(ValueToStr(Old).trimmed(), ValueToStr(FFromValue).trimmed(), Qt::CaseInsensitive) == 0)
        FFromValue = Old;
}

int TConversionsForm::ScaleNumber(const TQelSpinEdit* Spin) const
{
    // Empty text, or text that reads as 0, gives 0, which means there is no ratio. A negative
    // AsInteger counts as 1. For example, "" and "0" both give 0, and "3" gives 3.
    const QString Text = Spin->text().trimmed();
    if (Text.isEmpty() || FDM.DefFormatter()->StrToInt(Text) == 0) return 0;
    const int V = Spin->AsInteger();
    return V < 0 ? 1 : V;
}

void TConversionsForm::DoConvert()
{
    // Commands in a busy scope convert once when the scope ends.
    if (FUpdating) return;
    const int FromUnit = FFrom.Grid->SelectedUnit();
    const int ToUnit = FTo.Grid->SelectedUnit();
    // With no unit selected on either side nothing changes, and the To field keeps its old text.
    if (FromUnit < 0 || ToUnit < 0) return;
    const int A = ScaleNumber(FScale1);
    const int B = ScaleNumber(FScale2);
    FError = false;
    try {
        // A zero in either scale field has no ratio; a value or result beyond the double range
        // has no text. Both show as the error text, as a failed conversion does.
        FScaledFrom = HUGE_VAL;
        if (A == 0 || B == 0) throw EZeroDivide();
        // The value is multiplied by Scale2 / Scale1: 10 with a scale of 2:5 converts 25.
        // FScaledFrom keeps that scaled value for the value column.
        const double Value = FScaledFrom = FFromValue * (double(B) / double(A));
        if (!std::isfinite(Value)) throw EOverflow();
        // Any std::exception from the converter ends here as FError.
        FToValue = FDM.Converter()->DoConversion(FMeasurement, FromUnit, ToUnit, Value);
        if (!std::isfinite(FToValue)) throw EOverflow();
    } catch (const std::exception&) {
        FError = true;
    }
    UpdateToValue();
    // The result and the factor line are refreshed after a failure too.
    UpdateFactor();
}

void TConversionsForm::UpdateToValue()
{
    // Comes before the early return, so the value column follows FScaledFrom whether or not the
    // conversion failed.
    UpdateValueColumn();
    if (FError) {
        FToValueEd->setText(ErrorText);
        return;
    }
    if (ToIsComposite()) {
        QString Text;
        // A composite To unit shows the converter's own text; when that text cannot be made, the
        // plain number below is shown.
        if (FDM.Converter()->CompositeValueToStr(FMeasurement, FTo.Grid->SelectedUnit(), FToValue, Text)) {
            FToValueEd->setText(Text);
            return;
        }
    }
    FToValueEd->setText(FDM.DefFormatter()->DoubleToStr(FToValue));
}

void TConversionsForm::FromValueChange()
{
    // Field text set by code in a busy scope is not read back.
    if (FUpdating) return;
    GetFromValue();
    DoConvert();
}

void TConversionsForm::UpdateDecimals()
{
    // The spin edit is blocked so that showing the formatter's count does not count as a change.
    const QSignalBlocker Block(FDecimalPlacesSE);
    FDecimalPlacesSE->SetAsInteger(FDM.DefFormatter()->FloatSettings().DecimalPlaces());
    // The text rewritten here returns through FromValueChange; GetFromValue's rounding check keeps
    // the full value behind it.
    UpdateFromValue();
    UpdateToValue();
    UpdateFactor();
}

void TConversionsForm::DecimalsChanged()
{
    // A typed count may lie outside 0 to 15.
    const int D = std::clamp(FDecimalPlacesSE->AsInteger(), 0, 15);
    FDM.DefFormatter()->FloatSettings().SetDecimalPlaces(D);
    UpdateFromValue();
    UpdateToValue();
    UpdateFactor();
}

void TConversionsForm::SideSelectionChanged(TSide& Side)
{
    // Done before the busy check, so the hide button always follows the selection, even while a
    // command moves rows.
    UpdateHideEnabled(Side);
    if (FUpdating) return;
    // A new From unit may switch between composite and plain text, so the field is rewritten; a
    // change on the To side only converts again.
    if (Side.IsFrom) UpdateFromValue();
    DoConvert();
}

void TConversionsForm::UpdateHideEnabled(TSide& Side)
{
    // Unit 0, the SI unit, and an empty selection (-1) both disable hiding.
    const bool Enabled = Side.Grid->SelectedUnit() > 0;
    Side.HideBtn->setEnabled(Enabled);
    Side.HideAction->setEnabled(Enabled);
}

// --- Commands -----------------------------------------------------------------------------------

void TConversionsForm::CalcBtnClick()
{
    // The calculator starts from what is typed now; an infinite value starts it at 0.
    GetFromValue();
    // Placed 2 pixels below the button's lower edge.
    const QPoint At = FCalcBtn->mapToGlobal(QPoint(0, FCalcBtn->height() + 2));
    Extended Value = std::isfinite(FFromValue) ? FFromValue : 0;
    if (ExecuteCalculator(FDM, Value, At.x(), At.y(), this)) {
        FFromValue = static_cast<double>(Value);
        UpdateFromValue();
        DoConvert();
        const QSignalBlocker Block(FDecimalPlacesSE);
        // When the calculator is accepted, the spin edit follows the formatter's decimals.
        FDecimalPlacesSE->SetAsInteger(FDM.DefFormatter()->FloatSettings().DecimalPlaces());
    } else {
        // When the calculator is cancelled, the shared formatter is set back to the spin edit's
        // count.
        FDM.DefFormatter()->FloatSettings().SetDecimalPlaces(FDecimalPlacesSE->AsInteger());
    }
    // Runs in both cases, so the To field shows the decimals now in force.
    UpdateToValue();
    FFromValueEd->setFocus();
}

void TConversionsForm::SwapUnitsAndValues()
{
    {
        // The scope ends before UpdateFromValue and DoConvert, so those two run unguarded.
        const TFlagScope Busy(FUpdating);
        // After a failed conversion there is no result to carry over: the From value stays.
        if (!FError) std::swap(FFromValue, FToValue);
        // From row 2 and To row 7 become From row 7 and To row 2; 10 ft giving 3.048 m becomes
        // 3.048 m giving 10 ft.
        SelectRowsQuietly(FTo.Grid->SelectedRow(), FFrom.Grid->SelectedRow());
        // The scale turns around with the units: 1:50 becomes 50:1. The scale fields do not
        // convert here, because FUpdating is set.
        const QString S1 = FScale1->text();
        FScale1->setText(FScale2->text());
        FScale2->setText(S1);
    }
    UpdateFromValue();
    DoConvert();
}

void TConversionsForm::SwapUnitsOnly()
{
    {
        const TFlagScope Busy(FUpdating);
        // The From value stays and is now read in the unit that was on the To side.
        SelectRowsQuietly(FTo.Grid->SelectedRow(), FFrom.Grid->SelectedRow());
    }
    UpdateFromValue();
    DoConvert();
}

void TConversionsForm::SwapValuesOnly()
{
    {
        const TFlagScope Busy(FUpdating);
        // The same guard as SwapUnitsAndValues: after a failure the From value stays.
        if (!FError) std::swap(FFromValue, FToValue);
        const QString S1 = FScale1->text();
        FScale1->setText(FScale2->text());
        FScale2->setText(S1);
    }
    UpdateFromValue();
    DoConvert();
}

void TConversionsForm::ResetScale()
{
    {
        const TFlagScope Busy(FUpdating);
        // The text too: a typed 0 or an empty field may stand beside a value of 1.
        for (TQelSpinEdit* S : {FScale1, FScale2}) {
            S->setText(QStringLiteral("1"));
            S->SetAsInteger(1);
        }
    }
    // One conversion once both fields read 1.
    DoConvert();
}

void TConversionsForm::ClearBtnClick()
{
    {
        const TFlagScope Busy(FUpdating);
        // Clear puts back value 1, four decimals in the formatter and the spin edit, a 1:1 scale
        // and unit 0 on both sides.
        FFromValue = 1.0;
        FDM.DefFormatter()->FloatSettings().SetDecimalPlaces(4);
        const QSignalBlocker Block(FDecimalPlacesSE);
        FDecimalPlacesSE->SetAsInteger(4);
        // The text too: a typed 0 or an empty field may stand beside a value of 1.
        for (TQelSpinEdit* S : {FScale1, FScale2}) {
            S->setText(QStringLiteral("1"));
            S->SetAsInteger(1);
        }
        SelectRowsQuietly(FFrom.Grid->Model()->RowOfUnit(0), FTo.Grid->Model()->RowOfUnit(0));
    }
    UpdateFromValue();
    DoConvert();
    // The user can type the new value at once.
    FFromValueEd->setFocus();
}

QString TConversionsForm::UnitText(const TUnitGrid* Grid, bool UseAbbrev) const
{
    const int R = Grid->SelectedRow();
    if (R < 0) return {};
    const TUnitGridRow& Row = Grid->Model()->Row(R);
    // The abbreviation only when it is asked for and the unit has one, else the name; empty with
    // no selection.
    return UseAbbrev && !Row.Abbrev.isEmpty() ? Row.Abbrev : Row.Name;
}

QString TConversionsForm::ConversionText(bool UseAbbrev) const
{
    // Built from the texts as shown, so the rounding of the fields is kept: "5 ft = 1.5240 m" with
    // abbreviations at four decimals.
    QString Text = FFromValueEd->text() + QLatin1Char(' ') + UnitText(FFrom.Grid, UseAbbrev) + QStringLiteral(" = ") +
                   FToValueEd->text() + QLatin1Char(' ') + UnitText(FTo.Grid, UseAbbrev);
    // The scale is added when either the stored integer or the number read from the text differs
    // from 1. A field typed "0" gives " (Scale 0:1)".
    if (FScale1->AsInteger() != 1 || FScale2->AsInteger() != 1 || ScaleNumber(FScale1) != 1 ||
        ScaleNumber(FScale2) != 1)
        Text += QStringLiteral(" (Scale ") + FScale1->text() + QLatin1Char(':') + FScale2->text() + QLatin1Char(')');
    return Text;
}

void TConversionsForm::CopyWithNames()
{
    QGuiApplication::clipboard()->setText(ConversionText(false));
    // A copy counts as a use of the conversion; NoteRecent skips failed conversions.
    NoteRecent();
}

void TConversionsForm::CopyWithAbbrevs()
{
    QGuiApplication::clipboard()->setText(ConversionText(true));
    NoteRecent();
}

void TConversionsForm::ToggleHideBtnClick()
{
    ShowHidden = !ShowHidden;
    UpdateShowHideBtn();
    // Only this form reloads; the flag is shared by other forms, which take it up at their next
    // LoadUnits.
    if (FUnitIndex >= 0) LoadUnits(TQelMeasurement(FUnitIndex));
}

void TConversionsForm::ShowAbbrevBtnClick()
{
    Preferences().ShowAbbrev = !Preferences().ShowAbbrev;
    UpdateShowAbbrevBtn();
    // The abbreviation column's width is set in UpdateLayout.
    UpdateLayout();
}

void TConversionsForm::UpdateShowHideBtn()
{
    // The caption names what the next click does.
    FToggleHideBtn->setText(ShowHidden ? QStringLiteral("Hide Hidden") : QStringLiteral("Show Hidden"));
}

void TConversionsForm::UpdateShowAbbrevBtn()
{
    FShowAbbrevBtn->setText(Preferences().ShowAbbrev ? QStringLiteral("Hide Abbrev") : QStringLiteral("Show Abbrev"));
}

void TConversionsForm::ShowFactorBtnClick()
{
    Preferences().ShowFactor = !Preferences().ShowFactor;
    // UpdateFactor shows or hides the line and sets this button's caption.
    UpdateFactor();
}

void TConversionsForm::ValuesBtnClick()
{
    FShowValues = !FShowValues;
    FValuesBtn->setChecked(FShowValues);
    // Several rows may be chosen for copying while the values are shown; the current row stays
    // the To unit.
    FTo.Grid->setSelectionMode(FShowValues ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
    // Back to single selection, the To unit's row is selected again.
    if (!FShowValues) FTo.Grid->SelectRow(FTo.Grid->SelectedRow());
    UpdateValueColumn();
    // The third column needs new column widths.
    UpdateLayout();
}

void TConversionsForm::UpdateValueColumn()
{
    const int FromUnit = FFrom.Grid->SelectedUnit();
    // The column is emptied while it is hidden or while no From unit is selected.
    if (!FShowValues || FromUnit < 0) {
        FTo.Grid->Model()->SetValues({});
        return;
    }
    // The values come from FScaledFrom, so they carry the scale; a row whose conversion fails
    // shows the error text.
    FTo.Grid->Model()->SetValues(UnitValueTexts(*FDM.Converter(), *FDM.DefFormatter(), FMeasurement, FromUnit,
                                                FScaledFrom, *FTo.Grid->Model(), ErrorText));
}

QString TConversionsForm::UnitValuesText() const
{
    QList<int> Rows;
    if (FShowValues)
        for (const QModelIndex& I : FTo.Grid->selectionModel()->selectedRows()) Rows.append(I.row());
    // A single selected row counts as no choice, so the copy then takes the same path as when no
    // rows are chosen.
    if (Rows.size() < 2) Rows.clear();
    if (!FShowValues) {
        // Copied without the column shown, the values are made for the copy.
        TUnitGridModel Model;
        // A temporary model filled from the same lists as the grids, so hidden units appear in the
        // copy exactly when they appear in the grids.
        Model.Fill(FUnitList, FAbbrevList, FSIUnit);
        Model.SetValues(UnitValueTexts(*FDM.Converter(), *FDM.DefFormatter(), FMeasurement, FFrom.Grid->SelectedUnit(),
                                       FScaledFrom, Model, ErrorText));
        return UnitValueRowsText(Model, {});
    }
    return UnitValueRowsText(*FTo.Grid->Model(), Rows);
}

void TConversionsForm::CopyUnitValues()
{
    // With no From unit there is nothing to convert.
    if (FFrom.Grid->SelectedUnit() < 0) return;
    QGuiApplication::clipboard()->setText(UnitValuesText());
    NoteRecent();
}

void TConversionsForm::PinBtnClick()
{
    const int From = FFrom.Grid->SelectedUnit(), To = FTo.Grid->SelectedUnit();
    if (From < 0 || To < 0) return;
    // Needs both units; the field text, trimmed, goes into the entry.
    FDM.Favourites()->Add(TFavourites::Make(*FDM.Converter(), FMeasurement, From, To, FFromValueEd->text().trimmed()));
}

void TConversionsForm::NoteRecent()
{
    const int From = FFrom.Grid->SelectedUnit(), To = FTo.Grid->SelectedUnit();
    // Failed conversions, and conversions with either unit missing, are not recorded.
    if (From < 0 || To < 0 || FError) return;
    FDM.RecentConversions()->Add(
        TFavourites::Make(*FDM.Converter(), FMeasurement, From, To, FFromValueEd->text().trimmed()), true);
}

namespace {

// Whether two results agree to within rounding (relative 1e-12).
bool Near(double A, double B) { return std::fabs(A - B) <= 1e-12 * std::max(std::fabs(A), std::fabs(B)); }

}  // namespace

QString TConversionsForm::FactorText() const
{
    const int From = FFrom.Grid->SelectedUnit();
    const int To = FTo.Grid->SelectedUnit();
    // With either unit missing the line is empty.
    if (From < 0 || To < 0) return {};
    TQelUnitConversion* C = FDM.Converter();
    const QString FromText = UnitText(FFrom.Grid, true);
    const QString ToText = UnitText(FTo.Grid, true);
    // False when the converter throws or the result is not finite.
    auto Convert = [&](int A, int B, double V, double& Out) {
        try {
            Out = C->DoConversion(FMeasurement, A, B, V);
            return std::isfinite(Out);
        } catch (const std::exception&) {
            return false;
        }
    };
    auto SciText = [&](double V) {
        TFormatSettings Settings;
        FDM.DefFormatter()->GetFormatSettingsRecord(Settings);
        // Uses the field's decimals and trimming, in scientific form.
        return FormatScientific(Settings, FDM.DefFormatter()->FloatSettings().DecimalPlaces(), false, false,
                                FDM.DefFormatter()->FloatSettings().TrimTrailingZeroes(), V);
    };
    // A value with its unit: a composite unit's own text ("3ft 3.3701in"), else the number and
    // the unit's abbreviation.
    auto Show = [&](int Unit, const QString& UnitText, bool Ok, double V) {
        if (!Ok) return ErrorText;
        QString Text;
        if (C->IsComposite(FMeasurement, Unit) && C->CompositeValueToStr(FMeasurement, Unit, V, Text)) return Text;
        // A factor that rounds to nothing at the shown decimals (1 mm = 0.0000 mi) says nothing:
        // it is written in scientific notation instead.
        Text = FDM.DefFormatter()->DoubleToStr(V);
        if (V != 0 && FDM.DefFormatter()->StrToExtended(Text) == 0) Text = SciText(V);
        return Text + QLatin1Char(' ') + UnitText;
    };
    // The unit-one side prints 1 or 0 bare, as "1 ft", without the formatter's decimals.
    auto One = [&](int Unit, const QString& UnitText, double V) {
        QString Text;
        if (C->IsComposite(FMeasurement, Unit) && C->CompositeValueToStr(FMeasurement, Unit, V, Text)) return Text;
        return QString::number(V) + QLatin1Char(' ') + UnitText;
    };
    double F0 = 0, F1 = 0, F2 = 0, F10 = 0, R1 = 0;
    const bool Ok0 = Convert(From, To, 0, F0);
    const bool Ok1 = Convert(From, To, 1, F1);
    // A plain factor sends 0 to 0, 2 to twice and 10 to ten times what 1 becomes, and converts 1
    // the other way. For feet to metres, 0.3048, 0.6096 and 3.048 pass, giving "1 ft = 0.3048 m
    // 1 m = 3.2808 ft".
    const bool Plain = Ok0 && Ok1 && F0 == 0 && Convert(From, To, 2, F2) && Near(F2, 2 * F1) &&
                       Convert(From, To, 10, F10) && Near(F10, 10 * F1) && Convert(To, From, 1, R1);
    // A run of five spaces, which ShowFactorText replaces with a line break when the line is too
    // wide.
    const QString Gap = QStringLiteral("     ");
    if (Plain)
        return One(From, FromText, 1) + QStringLiteral(" = ") + Show(To, ToText, true, F1) + Gap + One(To, ToText, 1) +
               QStringLiteral(" = ") + Show(From, FromText, true, R1);
    // Not a plain factor (an offset, a reciprocal, a slope): what 1 and 0 become, so it is never wrong.
    // Where 0 has no value in the other unit (0 mpg in L/100 km), what 1 is the other way.
    if (!Ok0) {
        // The "1 back" half of the line; OkR false shows the error text in its place.
        const bool OkR = Convert(To, From, 1, R1);
        return One(From, FromText, 1) + QStringLiteral(" = ") + Show(To, ToText, Ok1, F1) + Gap + One(To, ToText, 1) +
               QStringLiteral(" = ") + Show(From, FromText, OkR, R1);
    }
    // Celsius to Fahrenheit sends 0 to 32, so it is not plain, and gives "1 °C = 33.8 °F     0 °C
    // = 32 °F".
    return One(From, FromText, 1) + QStringLiteral(" = ") + Show(To, ToText, Ok1, F1) + Gap + One(From, FromText, 0) +
           QStringLiteral(" = ") + Show(To, ToText, Ok0, F0);
}

void TConversionsForm::UpdateFactor()
{
    const bool Shown = Preferences().ShowFactor;
    FShowFactorBtn->setText(Shown ? QStringLiteral("Hide Factor") : QStringLiteral("Show Factor"));
    FFactorLbl->setVisible(Shown);
    // While hidden the key is left as it is, and showing the line again rebuilds it only if
    // something has changed meanwhile.
    if (!Shown) return;
    // The line depends on the units, the language and the number format, never on the value:
    // a keystroke in the From field leaves it as it is.
    const QString Key = QStringLiteral("%1|%2|%3|%4|%5|%6|%7")
                            .arg(int(FMeasurement))
                            .arg(FFrom.Grid->SelectedUnit())
                            .arg(FTo.Grid->SelectedUnit())
                            .arg(FDM.DefFormatter()->DoubleToStr(1234.5678901234567))
                            .arg(FDM.Converter()->InchFractions())
                            .arg(UnitText(FFrom.Grid, true) + UnitText(FTo.Grid, true))
                            .arg(FDM.DefFormatter()->FloatSettings().LeadingZeroes());
    // The sample number's text captures decimals, separators and trimming in one string. With the
    // key unchanged, the text and the tool tip are still current.
    if (Key == FFactorKey) return;
    FFactorKey = Key;
    FFactorText = FactorText();
    ShowFactorText();
    // The tool tip gives the factor with every digit a double holds.
    const int From = FFrom.Grid->SelectedUnit();
    const int To = FTo.Grid->SelectedUnit();
    QString Tip;
    if (From >= 0 && To >= 0) {
        try {
            // Full unit names and 17 significant digits; a failed conversion leaves the tool tip
            // empty.
            const double F1 = FDM.Converter()->DoConversion(FMeasurement, From, To, 1);
            Tip = QStringLiteral("1 ") + UnitText(FFrom.Grid, false) + QStringLiteral(" = ") +
                  QString::number(F1, 'g', 17) + QLatin1Char(' ') + UnitText(FTo.Grid, false);
        } catch (const std::exception&) {
        }
    }
    FFactorLbl->setToolTip(Tip);
}

void TConversionsForm::ShowFactorText()
{
    // One row where it fits; else its two halves (there and back) on two rows.
    // The line spans the header, inside its margins.
    const QMargins H = FHeaderGrid->contentsMargins();
    const int Room = width() - H.left() - H.right();
    const bool Fits = FFactorLbl->fontMetrics().horizontalAdvance(FFactorText) <= Room;
    QString Text = FFactorText;
    // Only runs of three or more spaces break, so the single spaces inside unit names stay. "1 ft
    // = 0.3048 m     1 m = 3.2808 ft" becomes two lines.
    if (!Fits) Text.replace(QRegularExpression(QStringLiteral(" {3,}")), QStringLiteral("\n"));
    // Set only when the text changes, so an unchanged line does not relayout the label.
    if (FFactorLbl->text() != Text) FFactorLbl->setText(Text);
}

void TConversionsForm::EditHideBtnClick()
{
    // The result is ignored: the dialog applies changes even when closed with Esc, so the grids
    // are always reloaded and the units counted again.
    ExecuteHiddenForm(FDM, FMeasurement, this);
    if (FUnitIndex >= 0) LoadUnits(TQelMeasurement(FUnitIndex));
    UpdateUnitNo();
}

void TConversionsForm::AddLogLine(const QString& Line) { FLogPanel->AddLogLine(Line); }

void TConversionsForm::UpdateHideLog() { FLogPanel->UpdateHideLog(); }

void TConversionsForm::UnitHelpBtnClick() { ShowHelpTopic(MeasurementHelpTopic(FMeasurement), this); }

void TConversionsForm::HelpBtnClick() { ShowHelpTopic(HelpTopic(), this); }

void TConversionsForm::UpdateUnitNo()
{
    const TQelUnitConversion* C = FDM.Converter();
    const int N = C->GetNoUnits();
    const int H = C->GetNoHiddenUnits();
    const int M = C->GetNoMeasurements();
    QString Text = QStringLiteral("Units: ") + QString::number(N);
    if (H > 0) Text += QStringLiteral(" (") + QString::number(H) + QStringLiteral(")");
    // With 120 units, 5 of them hidden, in 10 measurements: "Units: 120 (5) in 10 Measurements".
    // The bracket is left out when no unit is hidden.
    Text += QStringLiteral(" in ") + QString::number(M) + QStringLiteral(" Measurements");
    FNoUnitsLbl->setText(Text);
}

// --- Grids: SI unit, hiding, search --------------------------------------------------------------

void TConversionsForm::GoToSIUnit(TSide& Side)
{
    const int R = Side.Grid->Model()->RowOfUnit(0);
    // Nothing happens when unit 0 is not listed.
    if (R < 0) return;
    {
        // The row moves without converting, so the From field can first be rewritten in the SI
        // unit's format; SideSelectionChanged still updates the hide button while busy.
        const TFlagScope Busy(FUpdating);
        Side.Grid->SelectRow(R);
        Side.Grid->scrollTo(Side.Grid->currentIndex());
    }
    Side.Grid->setFocus();
    if (Side.IsFrom) UpdateFromValue();
    DoConvert();
}

void TConversionsForm::FromGoToSIUnit() { GoToSIUnit(FFrom); }
void TConversionsForm::ToGoToSIUnit() { GoToSIUnit(FTo); }

void TConversionsForm::HideSelectedUnit(TSide& Side)
{
    const int R = Side.Grid->SelectedRow();
    const int Unit = Side.Grid->SelectedUnit();
    // The SI unit is never hidden.
    if (R < 0 || Unit <= 0) return;
    // The flag is set on the conversion object directly, as the hidden-units dialog does.
    if (TQelTableConversion* C = FDM.Converter()->ConversionClass(FMeasurement)) C->SetHidden(Unit, true);
    // The reload drops the unit from the grids unless hidden units are shown, and moves both grids
    // to their first rows.
    LoadUnits(TQelMeasurement(FUnitIndex));
    UpdateUnitNo();
    Side.Grid->setFocus();
    // The row above the hidden one is selected, so hiding row 5 leaves row 4 selected. A first row
    // hidden leaves the reload's first row. These selections are not busy and convert.
    if (R > 0) {
        Side.Grid->SelectRow(R - 1);
        Side.Grid->scrollTo(Side.Grid->currentIndex());
    }
}

void TConversionsForm::FromHideSelectedUnit() { HideSelectedUnit(FFrom); }
void TConversionsForm::ToHideSelectedUnit() { HideSelectedUnit(FTo); }

void TConversionsForm::Search(TSide& Side)
{
    const QString Text = Side.Search->text();
    // An empty field does not search.
    if (Text.isEmpty()) return;
    // A new text, compared without case, starts from the top; the same text again continues from
    // the last hit, so a second press on "met" finds the next match.
    if (QString::compare(Text, Side.LastSearch, Qt::CaseInsensitive) != 0) {
        Side.SearchCol = Side.SearchRow = -1;
        Side.LastSearch = Text;
    }
    // Without another hit the grid and the selection stay as they are.
    if (!Side.Grid->Model()->FindNext(Side.LastSearch, Side.SearchCol, Side.SearchRow)) return;
    TUnitGrid* Grid = Side.Grid;
    // The view scrolls to the hit's row in the name column.
    const QModelIndex Hit = Grid->Model()->index(Side.SearchRow, ugcName);
    Grid->scrollTo(Hit, QAbstractItemView::PositionAtCenter);
    // A hit in the last two visible rows of a grid that scrolls is brought two rows further up.
    const int Visible = Grid->VisibleRowCount();
    const int Top = Grid->rowAt(0);
    // With 10 visible rows and row 20 at the top, a hit at row 28 is within the last two rows (28
    // >= 20 + 10 - 2), so the view scrolls two more rows.
    if (Grid->Model()->rowCount() > Visible && Top >= 0 && Side.SearchRow >= Top + Visible - 2)
        Grid->verticalScrollBar()->setValue(Grid->verticalScrollBar()->value() + 2);
    {
        // The row moves without converting; the value field of that side is rewritten, and the
        // conversion follows.
        const TFlagScope Busy(FUpdating);
        Grid->SelectRow(Side.SearchRow);
    }
    UpdateHideEnabled(Side);
    if (Side.IsFrom)
        UpdateFromValue();
    else
        UpdateToValue();
    DoConvert();
}

void TConversionsForm::SearchFromGrid() { Search(FFrom); }
void TConversionsForm::SearchToGrid() { Search(FTo); }

// --- Look and layout ----------------------------------------------------------------------------

void TConversionsForm::UpdatePreferences()
{
    const QFont Font = DisplayFont();
    // Fonts, the grid look and the bold labels follow the preferences; the layout is redone last
    // because the widths depend on the fonts.
    SetWindowFont(this, Font);
    ApplyGridLook(FFrom.Grid, FDM.DefUICtrl());
    ApplyGridLook(FTo.Grid, FDM.DefUICtrl());
    QFont Count = DisplayFont(1);
    Count.setBold(true);
    FNoUnitsLbl->setFont(Count);
    QFont Bold = Font;
    Bold.setBold(true);
    for (QLabel* L : FBoldLabels) L->setFont(Bold);
    FFromLbl->setFont(Bold);
    FToLbl->setFont(Bold);
    FLogPanel->UpdatePreferences();
    UpdateLayout();
}

void TConversionsForm::ArrangeHeader()
{
    // UpdateLayout can arrive here before CreateHeader has made the grid.
    if (!FHeaderGrid) return;
    // The value fields never show less than a grouped ten-digit number with four decimals.
    const QFontMetrics M(FFromValueEd->font());
    // The sample text's width plus 12 pixels.
    const int ValueWidth = M.horizontalAdvance(QStringLiteral("-0,000,000,000.0000")) + 12;
    FFromValueEd->setMinimumWidth(ValueWidth);
    FToValueEd->setMinimumWidth(ValueWidth);
    // The spin edits: their largest number (three digits) clear of the arrows, in the frame and
    // the line edit's own two pixels of air on either side.
    for (TQelSpinEdit* S : {FDecimalPlacesSE, FScale1, FScale2}) {
        const QMargins T = S->textMargins();
        const int Frame = S->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, S);
        S->setFixedWidth(T.left() + T.right() + S->fontMetrics().horizontalAdvance(QStringLiteral("000")) + 2 * Frame +
                         4 + 4);
    }
    for (QLineEdit* Search : {FFrom.Search, FTo.Search})
        if (Search) Search->setMinimumWidth(Search->fontMetrics().horizontalAdvance(QStringLiteral("Search")) + 24);

    const QMargins H = FHeaderGrid->contentsMargins();
    const int Room = width() - H.left() - H.right();
    // On one row the grid has a third column, the spare width at the end, which the factor line
    // spans too: the grid keeps a gap before it as well.
    const int OneRow = FValuesBox->minimumSizeHint().width() + 2 * FHeaderGrid->horizontalSpacing() +
                       FOptionsBox->minimumSizeHint().width();
    // With 700 pixels of room and 650 needed, the header keeps one row.
    const int Rows = Room >= OneRow ? 1 : 2;
    // The boxes move only when the row count changes; on every other resize only the factor line
    // is wrapped again.
    if (Rows != FHeaderRows) {
        FHeaderRows = Rows;
        // Taken out before being added again at their new cells.
        for (QWidget* W : {FValuesBox, FOptionsBox, static_cast<QWidget*>(FFactorLbl)}) FHeaderGrid->removeWidget(W);
        if (Rows == 1) {
            // At the designed size the fields take six parts of the spare width, the end one.
            FHeaderGrid->addWidget(FValuesBox, 0, 0);
            FHeaderGrid->addWidget(FOptionsBox, 0, 1, Qt::AlignLeft | Qt::AlignBottom);
            // The factor line spans all three columns.
            FHeaderGrid->addWidget(FFactorLbl, 1, 0, 1, 3);
            FHeaderGrid->setColumnStretch(0, 6);
            FHeaderGrid->setColumnStretch(2, 1);
        } else {
            FHeaderGrid->addWidget(FValuesBox, 0, 0, 1, 3);
            FHeaderGrid->addWidget(FOptionsBox, 1, 0, 1, 3, Qt::AlignLeft);
            FHeaderGrid->addWidget(FFactorLbl, 2, 0, 1, 3);
            FHeaderGrid->setColumnStretch(0, 1);
            FHeaderGrid->setColumnStretch(2, 0);
        }
    }
    // The factor line is fitted to the new width on every call.
    if (FFactorLbl) ShowFactorText();
}

void TConversionsForm::UpdateLayout()
{
    ArrangeHeader();
    // UpdateLayout can run before CreateSide has made the grids.
    if (!FFrom.Grid) return;
    // Short of room, a grid's search field gives way before its label.
    for (TSide* S : {&FFrom, &FTo})
        if (S->Head) ShrinkFirst(S->Head, S->Search);
    // The name column takes three quarters of the room inside the frame and scroll bar, the
    // abbreviations the rest; without abbreviations the names take it all.
    const int Available = FFrom.Grid->viewport()->width() - 3 * (FFrom.Grid->showGrid() ? 1 : 0);
    const bool Abbrev = Preferences().ShowAbbrev;
    const int Name = Abbrev ? Available * 3 / 4 : Available;
    const int Rest = Abbrev ? Available - Name : 0;
    FFrom.Grid->SetColumnWidths(Name, Rest);
    if (FShowValues) {
        // The values take half the To grid, the names and abbreviations share the other half.
        const int Value = Available / 2;
        const int ToName = Abbrev ? (Available - Value) * 2 / 3 : Available - Value;
        FTo.Grid->SetColumnWidths(ToName, Available - Value - ToName, Value);
    } else {
        FTo.Grid->SetColumnWidths(Name, Rest);
    }
    // The log's height depends on what the rest of the window needs.
    if (FLogPanel) FLogPanel->UpdateHeight();
}

void TConversionsForm::resizeEvent(QResizeEvent* Event)
{
    // The base class handles the resize first; the layout is then fitted to the new width.
    TModuleForm::resizeEvent(Event);
    UpdateLayout();
}

void TConversionsForm::FocusFirstControl()
{
    FFromValueEd->setFocus();
    // The value is selected, so typing replaces it.
    FFromValueEd->SelectAllFromStart();
}

// --- Keys and events ----------------------------------------------------------------------------

void TConversionsForm::PressButton(QToolButton* Button)
{
    // A disabled or hidden button ignores its key.
    if (!Button->isEnabled() || !Button->isVisible()) return;
    PressModuleButton(Button);
}

void TConversionsForm::ShowButtonMenu(QToolButton* Button)
{
    if (!Button->isEnabled() || !Button->isVisible()) return;
    ShowModuleButtonMenu(Button);
}

void TConversionsForm::PressLogButton(QToolButton* Button)
{
    // The log is kept while its panel is hidden, and its keys work on it all the same.
    if (!Button->isEnabled()) return;
    if (Button->isVisible())
        PressModuleButton(Button);
    else
        Button->click();
}

void TConversionsForm::CreateKeys()
{
    // Each factory captures the button pointer as it is now; the button must exist before
    // CreateKeys runs.
    auto Press = [this](QToolButton* B) { return [this, B] { PressButton(B); }; };
    auto Menu = [this](QToolButton* B) { return [this, B] { ShowButtonMenu(B); }; };
    auto Log = [this](QToolButton* B) { return [this, B] { PressLogButton(B); }; };
    // ModuleKeyDown runs the first entry that matches, so the order matters only if a pair
    // appeared twice.
    FKeys = {
        {Qt::ControlModifier, Qt::Key_C, Press(FCopyBtn)},
        {Qt::ControlModifier, Qt::Key_F1, Press(FUnitHelpBtn)},
        {Qt::ControlModifier, Qt::Key_F2, Press(FCalcBtn)},
        {Qt::ControlModifier, Qt::Key_F3, Press(FSwapBtn)},
        {Qt::ControlModifier, Qt::Key_F4, Press(FResetScaleBtn)},
        {Qt::ControlModifier, Qt::Key_F5, Press(FFrom.SIBtn)},
        {Qt::ControlModifier, Qt::Key_F6, Press(FTo.SIBtn)},
        {Qt::ControlModifier, Qt::Key_F7, Press(FFrom.HideBtn)},
        {Qt::ControlModifier, Qt::Key_F8, Press(FTo.HideBtn)},
        {Qt::ControlModifier, Qt::Key_F9, Press(FFrom.SearchBtn)},
        {Qt::ControlModifier, Qt::Key_F10, Press(FTo.SearchBtn)},
        {Qt::ShiftModifier, Qt::Key_F3, Menu(FSwapBtn)},
        {Qt::AltModifier, Qt::Key_C, Menu(FCopyBtn)},
        {Qt::AltModifier, Qt::Key_H, Press(FToggleHideBtn)},
        {Qt::AltModifier, Qt::Key_L, Press(FClearBtn)},
        {Qt::AltModifier, Qt::Key_T, Press(FShowAbbrevBtn)},
        {Qt::AltModifier, Qt::Key_E, Press(FEditHideBtn)},
        {Qt::AltModifier, Qt::Key_V, Press(FValuesBtn)},
        {Qt::ControlModifier, Qt::Key_D, Press(FPinBtn)},
        {Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_C, [this] { CopyUnitValues(); }},
        // The log's keys.
        {Qt::NoModifier, Qt::Key_F2, Log(FLogPanel->Button(QStringLiteral("LogBtn")))},
        {Qt::ShiftModifier, Qt::Key_F2, Menu(FLogPanel->Button(QStringLiteral("LogBtn")))},
        {Qt::NoModifier, Qt::Key_F3, Log(FLogPanel->Button(QStringLiteral("ClearLogBtn")))},
        {Qt::NoModifier, Qt::Key_F4, Log(FLogPanel->Button(QStringLiteral("CopyLogBtn")))},
        {Qt::NoModifier, Qt::Key_F5, Press(FLogPanel->Button(QStringLiteral("SaveLogBtn")))},
        {Qt::NoModifier, Qt::Key_F6, Press(FLogPanel->Button(QStringLiteral("PrintLogBtn")))},
        {Qt::NoModifier, Qt::Key_F7, Press(FLogPanel->Button(QStringLiteral("CommentsLogBtn")))},
        {Qt::NoModifier, Qt::Key_F8, Press(FLogPanel->Button(QStringLiteral("HideLogBtn")))},
        {Qt::AltModifier, Qt::Key_F3, Press(FLogPanel->Button(QStringLiteral("DelLogLine")))},
    };
}

bool TConversionsForm::ModuleKeyDown(QKeyEvent* Event)
{
    const Qt::KeyboardModifiers Mods = KeyMods(Event);
    for (const TModuleKey& K : FKeys) {
        // Modifiers must match exactly, as KeyMods reduces them.
        if (K.Mods == Mods && K.Key == Event->key()) {
            K.Action();
            // True tells the caller the key was used.
            return true;
        }
    }
    return false;
}

bool TConversionsForm::eventFilter(QObject* Watched, QEvent* Event)
{
    const QEvent::Type Type = Event->type();
    // The columns follow the grids' own width, known only once the layout has placed them.
    if (Type == QEvent::Resize && (Watched == FFrom.Grid || Watched == FTo.Grid)) UpdateLayout();
    if (Watched == FFromValueEd) {
        if (Type == QEvent::FocusOut) {
            // A value typed and left is a conversion used; the field merely passed through is not.
            const bool Typed = FFromValueEd->isModified();
            // The value is rewritten in the current format; GetFromValue keeps the full value when
            // the display is unchanged.
            UpdateFromValue();
            if (Typed) NoteRecent();
            FFromValueEd->setModified(false);
        }
        // Coming back to the field by the keyboard or with the window selects the value, so
        // typing replaces it; a click places the caret as usual.
        if (Type == QEvent::FocusIn && static_cast<QFocusEvent*>(Event)->reason() != Qt::MouseFocusReason)
            FFromValueEd->SelectAllFromStart();
        if (Type == QEvent::MouseButtonDblClick) {
            // A double-click opens the calculator and the event goes no further.
            CalcBtnClick();
            return true;
        }
    } else if (Watched == FDecimalPlacesSE) {
        // A typed count takes effect when the focus leaves, as it does on Enter.
        if (Type == QEvent::FocusOut) DecimalsChanged();
        if (Type == QEvent::KeyPress) {
            const int Key = static_cast<QKeyEvent*>(Event)->key();
            if (Key == Qt::Key_Return || Key == Qt::Key_Enter) {
                DecimalsChanged();
                // Enter is eaten, so it does not reach a default button.
                return true;
            }
        }
    } else if (Type == QEvent::KeyPress) {
        auto* K = static_cast<QKeyEvent*>(Event);
        for (TSide* S : {&FFrom, &FTo}) {
            if (Watched == S->Grid) {
                // A typed character starts a search in the grid's own search field.
                const QString Text = K->text();
                const Qt::KeyboardModifiers Mods = KeyMods(K);
                // One printable character: above 31 and not DEL (0x7F), with no modifier or only
                // Shift, so Ctrl and Alt keys still reach their shortcuts. Typing "k" in the From
                // grid moves to its search field with "k" and finds the first match.
                if (Text.size() == 1 && Text.at(0).unicode() > 31 && Text.at(0) != QChar(0x7F) &&
                    (Mods == Qt::NoModifier || Mods == Qt::ShiftModifier)) {
                    S->Search->setFocus();
                    // A new search with that character: the old one was found or given up.
                    S->Search->setText(Text);
                    S->Search->setCursorPosition(int(S->Search->text().size()));
                    Search(*S);
                    return true;
                }
            } else if (Watched == S->Search && (K->key() == Qt::Key_Return || K->key() == Qt::Key_Enter)) {
                // Enter finds the next hit and returns to the grid, where typing starts a new
                // search.
                Search(*S);
                S->Grid->setFocus();
                return true;
            }
        }
    }
    // Every other event goes on to the base class.
    return TModuleForm::eventFilter(Watched, Event);
}
