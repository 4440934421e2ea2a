/*
 * Builds the frame shared by the tool windows: a header with the title and logo, a tool bar that
 * ends in a separator and Help, and a body where grids stack. Derived windows add buttons with
 * AddToolButton, grids with AddGrid and shortcuts with AddModuleKey, and then set their title. A
 * language change calls Retranslate again.
 */
#include "Tool.Form.h"

#include "Qel.VCL.Accessible.h"
#include "base/General.AppInfo.h"
#include "base/General.DM.h"
#include "base/Grid.Look.h"
#include "base/Module.Buttons.h"
#include "base/Orvik.HelpViewer.h"
#include "base/Window.Font.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Fixed header height and logo size, in pixels.
constexpr int HeaderHeight = 58;
constexpr int PictureSize = 48;

}  // namespace

TToolForm::TToolForm(TGeneralDM& DM, int Topic, QWidget* Parent) : TModuleForm(Parent), FDM(DM), FTopic(Topic)
{
    auto* Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->setSpacing(0);

    auto* Header = new QFrame(this);
    Header->setObjectName(QStringLiteral("HeaderPanel"));
    Header->setFrameShape(QFrame::StyledPanel);
    Header->setFixedHeight(HeaderHeight);
    auto* HeaderLayout = new QHBoxLayout(Header);
    HeaderLayout->setContentsMargins(12, 2, 6, 2);
    FHeaderLbl = new QLabel(Header);
    FHeaderLbl->setObjectName(QStringLiteral("HeaderLbl"));
    auto* Picture = new QLabel(Header);
    Picture->setPixmap(AppLogo(PictureSize));
    HeaderLayout->addWidget(FHeaderLbl, 1, Qt::AlignLeft | Qt::AlignVCenter);
    HeaderLayout->addWidget(Picture, 0, Qt::AlignRight | Qt::AlignVCenter);
    Layout->addWidget(Header);

    auto* Bar = new QWidget(this);
    Bar->setObjectName(QStringLiteral("ToolBar"));
    // Flat buttons that show where the pointer and the keyboard focus are.
    Bar->setStyleSheet(
        QStringLiteral("QToolButton { border: 1px solid transparent; border-radius: 3px; padding: 2px 8px; }"
                       "QToolButton:hover { border-color: palette(mid); background: palette(light); }"
                       "QToolButton:focus { border-color: palette(highlight); }"
                       "QToolButton:pressed { background: palette(midlight); }"));
    // Holds the separator, Help and a stretch, in that order; AddToolButton relies on these three
    // items being last.
    FToolBar = new QHBoxLayout(Bar);
    FToolBar->setContentsMargins(6, 2, 6, 2);
    FToolBar->setSpacing(6);
    auto* Separator = new QFrame(Bar);
    Separator->setFrameShape(QFrame::VLine);
    Separator->setFrameShadow(QFrame::Sunken);
    FToolBar->addWidget(Separator);
    FHelpBtn = new QToolButton(Bar);
    FHelpBtn->setObjectName(QStringLiteral("HelpBtn"));
    FHelpBtn->setToolButtonStyle(Qt::ToolButtonTextOnly);
    FHelpBtn->setAutoRaise(true);
    FHelpBtn->setFocusPolicy(Qt::StrongFocus);
    connect(FHelpBtn, &QToolButton::clicked, this, &TToolForm::HelpBtnClick);
    FToolBar->addWidget(FHelpBtn);
    FToolBar->addStretch(1);
    Layout->addWidget(Bar);

    FBody = new QVBoxLayout();
    FBody->setContentsMargins(0, 0, 0, 0);
    FBody->setSpacing(0);
    Layout->addLayout(FBody, 1);
    // Qualified so that only this class's texts are set; a derived override could not run this
    // early anyway.
    TToolForm::Retranslate();
}

void TToolForm::Retranslate()
{
    FHelpBtn->setText(tr("Help"));
    FHelpBtn->setToolTip(tr("Open <b>Help.</b>"));
}

void TToolForm::changeEvent(QEvent* Event)
{
    TModuleForm::changeEvent(Event);
    if (Event->type() == QEvent::LanguageChange) Retranslate();
}

// The title also becomes each grid's accessible name, so a grid added after this call stays
// unnamed until the call runs again.
void TToolForm::SetTitle(const QString& Title)
{
    FHeaderLbl->setText(Title);
    for (QTableView* Grid : std::as_const(FGrids)) Grid->setAccessibleName(Title);
}

QToolButton* TToolForm::AddToolButton(const QString& Name, const QString& Caption, const QString& Hint)
{
    // The button is parented to the tool bar widget. Because three items always trail, the first
    // button goes in at index 0 and the second, when the count is 4, at index 1, so buttons line
    // up in the order they are added, before the separator.
    auto* B = new QToolButton(FHelpBtn->parentWidget());
    B->setObjectName(Name);
    B->setText(Caption);
    B->setToolTip(Hint);
    B->setToolButtonStyle(Qt::ToolButtonTextOnly);
    B->setAutoRaise(true);
    // Reached with Tab like every other control of the window.
    B->setFocusPolicy(Qt::StrongFocus);
    // Before the separator that precedes Help.
    FToolBar->insertWidget(FToolBar->count() - 3, B);
    // Tab goes through the tool bar from left to right.
    if (!FToolButtons.isEmpty()) setTabOrder(FToolButtons.last(), B);
    // Help stays last in Tab order after every new button.
    setTabOrder(B, FHelpBtn);
    FToolButtons.append(B);
    return B;
}

void TToolForm::AddModuleKey(Qt::KeyboardModifiers Modifiers, int Key, QAbstractButton* Button)
{
    // Keys are checked in the order they were added, so the first entry for a combination wins.
    FModuleKeys.append({Modifiers, Key, Button});
}

bool TToolForm::ModuleKeyDown(QKeyEvent* Event)
{
    // A key counts only with exactly its modifier.
    const Qt::KeyboardModifiers Mods =
        Event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    // Modifiers other than Shift, Control, Alt and Meta, such as the keypad flag, are dropped
    // before comparing. A matching key returns true even when its button is disabled and nothing
    // is pressed; false means no entry matched.
    for (const TModuleKey& K : FModuleKeys) {
        if (K.Key != Event->key() || K.Modifiers != Mods) continue;
        if (!K.Button->isEnabled()) return true;
        PressModuleButton(K.Button);
        return true;
    }
    return false;
}

void TToolForm::ApplyDisplayFonts()
{
    SetWindowFont(this, DisplayFont());
    QFont Header = DisplayFont(8);
    Header.setBold(true);
    FHeaderLbl->setFont(Header);
}

// Grids get whole-row single selection and no editing, and Tab does not move between cells, so Tab
// leaves the grid. Each grid takes a stretch share of the body.
QTableView* TToolForm::AddGrid(const QString& Name)
{
    // Read by screen readers as its header row and its shown cells.
    auto* Grid = new TQelGridView(this);
    Grid->setObjectName(Name);
    FGrids.append(Grid);  // named by the tool's title (SetTitle)
    Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grid->setSelectionMode(QAbstractItemView::SingleSelection);
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid->setShowGrid(true);
    Grid->setWordWrap(false);
    Grid->setTabKeyNavigation(false);
    Grid->verticalHeader()->hide();
    Grid->horizontalHeader()->setHighlightSections(false);
    Grid->horizontalHeader()->setSectionsClickable(false);
    FBody->addWidget(Grid, 1);
    ApplyGridLook(Grid, FDM.DefUICtrl());
    TrackGridFocus(Grid, FDM.DefUICtrl());
    return Grid;
}

// Does nothing when there is no model or no rows.
void TToolForm::SelectFirstRow(QTableView* Grid)
{
    if (Grid->model() && Grid->model()->rowCount() > 0) Grid->selectRow(0);
}

// Opens the help topic given at construction.
void TToolForm::HelpBtnClick() { ShowHelpTopic(FTopic, this); }
