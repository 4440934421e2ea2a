/*
 * Each panel pairs a content widget in the stack with a full-width button and a small checkable
 * button. Panels are kept in FPanels in the order added, so a panel's index is also its stack
 * index. Every change of active panel, splitter position, collapsed state or language ends in
 * UpdateButtons. That method derives all visibility, check marks and captions from FActive,
 * FSplitterPosition and FCollapsed. The grip's mouse events are caught by the bar's event filter
 * and turned into splitter positions.
 */
#include "Orvik.NavBar.h"

#include "Qel.VCL.Layouts.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Width of the collapsed strip in pixels; the expanded bar uses ExpandedWidth.
constexpr int CollapsedWidth = 34;

// The caption of the collapsed bar, written top to bottom from the top, under the expand arrow.
class TVerticalLabel : public QWidget {
public:
    TVerticalLabel(const QString& Text, QWidget* Parent) : QWidget(Parent), FText(Text)
    {
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    }
    void setText(const QString& Text)
    {
        FText = Text;
        updateGeometry();
        update();
    }
    QSize sizeHint() const override
    {
        const QFontMetrics M(font());
        // Width and height are swapped because the text is drawn rotated. Across, it needs one
        // line height plus 8. Along, it needs the text's advance plus 8 at each end.
        return {M.height() + 8, M.horizontalAdvance(FText) + 16};
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter P(this);
        QFont F = font();
        F.setBold(true);
        P.setFont(F);
        // Moving the origin to the right edge and turning 90 degrees clockwise makes the text run
        // down the widget. The rectangle starts 8 pixels in, is height minus 16 long and is the
        // widget's width deep.
        P.translate(width(), 0);
        P.rotate(90);
        P.drawText(QRect(8, 0, height() - 16, width()), Qt::AlignLeft | Qt::AlignVCenter, FText);
    }

private:
    QString FText;
};

// The handle above the panel buttons: a row of dots.
class TGrip : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter P(this);
        P.setPen(Qt::NoPen);
        P.setBrush(palette().color(QPalette::Mid));
        // Seven 2x2 dots, 5 pixels apart, centred. For a width of 100 they sit at x = 34, 39 and
        // so on up to 64. With the grip's fixed height of 8, y is 3.
        const int Y = height() / 2 - 1;
        for (int I = -3; I <= 3; ++I) P.drawRect(width() / 2 + I * 5 - 1, Y, 2, 2);
    }
};

QToolButton* PanelButton(QWidget* Parent, bool Large)
{
    auto* B = new QToolButton(Parent);
    B->setCheckable(true);
    // Small buttons are flat until hovered; large ones keep their frame.
    B->setAutoRaise(!Large);
    // A Tab stop as well as an Alt key: a keyboard user and a screen reader find the panels by
    // moving through the window. Only Tab: a click leaves the focus where it was.
    B->setFocusPolicy(Qt::TabFocus);
    if (Large) {
        B->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        B->setToolButtonStyle(Qt::ToolButtonTextOnly);
        B->setMinimumHeight(28);
    } else {
        B->setFixedSize(26, 26);
    }
    return B;
}

}  // namespace

TNavBar::TNavBar(QWidget* Parent) : QWidget(Parent)
{
    setObjectName(QStringLiteral("MainNB"));
    setFixedWidth(ExpandedWidth);
    auto* Outer = new QVBoxLayout(this);
    Outer->setContentsMargins(0, 0, 0, 0);
    Outer->setSpacing(2);

    auto* Header = new QWidget(this);
    Header->setObjectName(QStringLiteral("NavBarHeader"));
    auto* HeaderLayout = new QHBoxLayout(Header);
    HeaderLayout->setContentsMargins(6, 2, 2, 2);
    // The bar keeps its width: a caption too long for it at a large font elides.
    FCaptionLbl = new TQelElidedLabel(Header);
    FCaptionLbl->setObjectName(QStringLiteral("NavBarCaption"));
    FCollapseBtn = new QToolButton(Header);
    FCollapseBtn->setObjectName(QStringLiteral("NavBarCollapseBtn"));
    FCollapseBtn->setAutoRaise(true);
    // The one way to open a collapsed bar from the keyboard besides the panel shortcuts.
    FCollapseBtn->setFocusPolicy(Qt::TabFocus);
    connect(FCollapseBtn, &QToolButton::clicked, this, [this] { SetCollapsed(!FCollapsed); });
    HeaderLayout->addWidget(FCaptionLbl, 1);
    HeaderLayout->addWidget(FCollapseBtn);
    Outer->addWidget(Header);

    FModulesLbl = new TVerticalLabel(tr("Modules"), this);
    FModulesLbl->hide();
    Outer->addWidget(FModulesLbl, 1);

    FStack = new QStackedWidget(this);
    Outer->addWidget(FStack, 1);

    FGrip = new TGrip(this);
    FGrip->setObjectName(QStringLiteral("NavBarGrip"));
    FGrip->setFixedHeight(8);
    FGrip->setToolTip(tr("Drag up or down to show more or fewer panel buttons"));
    FGrip->setCursor(Qt::SizeVerCursor);
    // The bar filters the grip's events itself, so the drag state is kept in the bar's own fields.
    FGrip->installEventFilter(this);
    Outer->addWidget(FGrip);

    FLargeLayout = new QVBoxLayout();
    FLargeLayout->setSpacing(1);
    Outer->addLayout(FLargeLayout);

    FSmallRow = new QWidget(this);
    FSmallLayout = new QHBoxLayout(FSmallRow);
    FSmallLayout->setContentsMargins(4, 0, 4, 2);
    FSmallLayout->setSpacing(2);
    // The stretch comes first, so small buttons appended after it by UpdateButtons line up on the
    // right.
    FSmallLayout->addStretch(1);
    Outer->addWidget(FSmallRow);

    FSmallColumn = new QWidget(this);
    FSmallColumnLayout = new QVBoxLayout(FSmallColumn);
    FSmallColumnLayout->setContentsMargins(2, 0, 2, 2);
    FSmallColumnLayout->setSpacing(2);
    FSmallColumn->hide();
    Outer->addWidget(FSmallColumn);
    // Sets the starting visibility with no panels yet, so the small row starts hidden.
    UpdateButtons();
}

int TNavBar::AddPanel(const QString& Caption, QWidget* Content)
{
    // The new index is the count before adding. It matches the stack index because each content is
    // added to the stack here, once.
    const int Index = PanelCount();
    TPanel P;
    P.Caption = Caption;
    P.Content = Content;
    FStack->addWidget(Content);
    P.Large = PanelButton(this, true);
    FLargeLayout->addWidget(P.Large);
    P.Small = PanelButton(this, false);
    for (QToolButton* B : {P.Large, P.Small})
        connect(B, &QToolButton::clicked, this, [this, Index] { SetActivePanel(Index); });
    FPanels.push_back(P);
    // Sets both buttons' texts through SetPanelCaption, which also updates the header when this
    // panel is active.
    SetPanelCaption(Index, Caption);
    // The first panel is activated directly rather than through SetActivePanel, so PanelActivate
    // is not emitted.
    if (FActive < 0) {
        FActive = Index;
        FStack->setCurrentIndex(Index);
    }
    UpdateButtons();
    return Index;
}

QWidget* TNavBar::PanelContent(int Index) const
{
    return Index >= 0 && Index < PanelCount() ? FPanels[Index].Content : nullptr;
}

QString TNavBar::PanelCaption(int Index) const
{
    return Index >= 0 && Index < PanelCount() ? FPanels[Index].Caption : QString();
}

void TNavBar::SetPanelCaption(int Index, const QString& Caption)
{
    if (Index < 0 || Index >= PanelCount()) return;
    TPanel& P = FPanels[Index];
    P.Caption = Caption;
    P.Large->setText(Caption);
    // The small button shows only the first character, so "Length" gives "L". The full caption
    // becomes its accessible name so screen readers still say it.
    P.Small->setText(Caption.left(1));
    P.Small->setAccessibleName(Caption);
    if (Index == FActive) FCaptionLbl->SetFullText(Caption);
}

QString TNavBar::PanelHint(int Index) const
{
    return Index >= 0 && Index < PanelCount() ? FPanels[Index].Hint : QString();
}

void TNavBar::SetPanelHint(int Index, const QString& Hint)
{
    if (Index < 0 || Index >= PanelCount()) return;
    TPanel& P = FPanels[Index];
    P.Hint = Hint;
    P.Large->setToolTip(Hint);
    P.Small->setToolTip(Hint);
    P.Content->setToolTip(Hint);
}

QToolButton* TNavBar::LargeButton(int Index) const
{
    return Index >= 0 && Index < PanelCount() ? FPanels[Index].Large : nullptr;
}

QToolButton* TNavBar::SmallButton(int Index) const
{
    return Index >= 0 && Index < PanelCount() ? FPanels[Index].Small : nullptr;
}

void TNavBar::SetActivePanel(int Index)
{
    if (Index < 0 || Index >= PanelCount()) return;
    // Choosing the panel that is already active still runs UpdateButtons. This re-checks the
    // button that the click just unchecked, but no signal is emitted.
    const bool Changed = Index != FActive;
    FActive = Index;
    FStack->setCurrentIndex(Index);
    UpdateButtons();
    if (Changed) emit PanelActivate(Index);
}

void TNavBar::SetSplitterPosition(int Value)
{
    // The upper bound is the panel count, or 4 when there are no panels. With 6 panels, 9 becomes
    // 6 and -2 becomes 0. An unchanged value skips the rebuild.
    Value = std::clamp(Value, 0, PanelCount() > 0 ? PanelCount() : 4);
    if (Value == FSplitterPosition) return;
    FSplitterPosition = Value;
    UpdateButtons();
}

void TNavBar::SetCollapsed(bool Value)
{
    if (Value == FCollapsed) return;
    FCollapsed = Value;
    setFixedWidth(Value ? CollapsedWidth : ExpandedWidth);
    UpdateButtons();
}

void TNavBar::SetFonts(const QFont& BarFont, const QFont& CaptionFont)
{
    setFont(BarFont);
    QFont Caption = CaptionFont;
    Caption.setBold(true);
    FCaptionLbl->setFont(Caption);
    for (const TPanel& P : FPanels) {
        QFont Button = BarFont;
        Button.setBold(true);
        P.Large->setFont(Button);
        P.Small->setFont(Button);
    }
}

void TNavBar::changeEvent(QEvent* Event)
{
    QWidget::changeEvent(Event);
    if (Event->type() != QEvent::LanguageChange) return;
    // The header declares the label as a QWidget, but the constructor always creates a
    // TVerticalLabel, so this cast holds.
    static_cast<TVerticalLabel*>(FModulesLbl)->setText(tr("Modules"));
    FGrip->setToolTip(tr("Drag up or down to show more or fewer panel buttons"));
    // Re-translates the collapse button's tool tip and accessible name, which UpdateButtons sets.
    UpdateButtons();
}

void TNavBar::UpdateButtons()
{
    FCaptionLbl->SetFullText(FActive >= 0 ? FPanels[FActive].Caption : QString());
    FCaptionLbl->setVisible(!FCollapsed);
    FCollapseBtn->setArrowType(FCollapsed ? Qt::RightArrow : Qt::LeftArrow);
    FCollapseBtn->setToolTip(FCollapsed ? tr("Show the navigation bar") : tr("Collapse the navigation bar"));
    FCollapseBtn->setAccessibleName(FCollapsed ? tr("Show navigation bar") : tr("Collapse navigation bar"));
    FModulesLbl->setVisible(FCollapsed);
    FStack->setVisible(!FCollapsed);
    FGrip->setVisible(!FCollapsed);
    FSmallColumn->setVisible(FCollapsed);

    int SmallShown = 0;
    for (int I = 0; I < PanelCount(); ++I) {
        const TPanel& P = FPanels[I];
        // A panel gets its large button only when the bar is expanded and its index is below the
        // splitter position. With position 2 and 5 panels, panels 0 and 1 are large and 2 to 4 are
        // small.
        const bool Large = !FCollapsed && I < FSplitterPosition;
        P.Large->setVisible(Large);
        P.Small->setVisible(!Large);
        P.Large->setChecked(I == FActive);
        P.Small->setChecked(I == FActive);
        // The small buttons sit in a row under the bar, or in a column when it is collapsed.
        if (FCollapsed)
            FSmallColumnLayout->addWidget(P.Small);
        else
            FSmallLayout->addWidget(P.Small);
        if (!Large) ++SmallShown;
    }
    // The row hides when none of its buttons is visible, for example when the splitter equals the
    // panel count.
    FSmallRow->setVisible(!FCollapsed && SmallShown > 0);
}

bool TNavBar::eventFilter(QObject* Watched, QEvent* Event)
{
    // Only the grip's events are handled here; everything else goes to the base class.
    if (Watched != FGrip) return QWidget::eventFilter(Watched, Event);
    switch (Event->type()) {
        case QEvent::MouseButtonPress: {
            auto* M = static_cast<QMouseEvent*>(Event);
            // The press stores the start point and the position at that moment. Each move is
            // measured from that origin, so rounding errors do not build up over a long drag.
            FDragStartY = int(M->globalPosition().y());
            FDragStartPosition = FSplitterPosition;
            return true;
        }
        case QEvent::MouseMove: {
            auto* M = static_cast<QMouseEvent*>(Event);
            // Moves without the left button, or with no panel button to size a step from, are
            // swallowed.
            if (!(M->buttons() & Qt::LeftButton) || PanelCount() == 0) return true;
            // Each button height dragged up shows one more full-width button.
            const int Step = std::max(1, FPanels[0].Large->sizeHint().height());
            // Dragging up gives a positive change, and the division truncates toward zero. With
            // 28-pixel buttons, 60 pixels up adds 2 large buttons, while 20 pixels down removes
            // none.
            const int Delta = (FDragStartY - int(M->globalPosition().y())) / Step;
            SetSplitterPosition(FDragStartPosition + Delta);
            return true;
        }
        default:
            return QWidget::eventFilter(Watched, Event);
    }
}
