#include "Grid.Look.h"

#include "Window.Font.h"
#include "Qel.VCL.Colors.h"
#include "Qel.VCL.UICtrls.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QTableView>

namespace {

// The height of a thin window border: one pixel on every desktop this runs on.
constexpr int SystemBorderHeight = 1;

class TGridFocusTracker : public QObject {
public:
    TGridFocusTracker(QTableView* Grid, const TQelUICtrl* UICtrl) : QObject(Grid), FUICtrl(UICtrl) {}

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        // A grid being destroyed loses the focus after its table-view part is gone: the cast then
        // finds no table view and the event is left alone.
        auto* Grid = qobject_cast<QTableView*>(Watched);
        if (!Grid) return false;
        if (Event->type() == QEvent::FocusIn) ShowGridFocused(Grid, FUICtrl);
        if (Event->type() == QEvent::FocusOut) ShowGridUnfocused(Grid, FUICtrl);
        return false;
    }

private:
    const TQelUICtrl* FUICtrl;
};

}  // namespace

void SetCellColor(QAbstractScrollArea* View, TColor Color)
{
    if (!View) return;
    QPalette P = View->palette();
    const QColor C = ColorToQColor(Color, P);
    if (C.isValid()) {
        P.setColor(QPalette::Base, C);
        P.setColor(QPalette::AlternateBase, C);
    } else {
        P.setColor(QPalette::Base, QApplication::palette(View).color(QPalette::Base));
    }
    View->setPalette(P);
    // Under the application's style sheet the viewport keeps a palette of its own, so the cells
    // would not follow the view's.
    QPalette V = View->viewport()->palette();
    V.setColor(QPalette::Base, P.color(QPalette::Base));
    V.setColor(QPalette::AlternateBase, P.color(QPalette::AlternateBase));
    View->viewport()->setPalette(V);
}

void ApplyGridLook(QTableView* Grid, const TQelUICtrl* UICtrl)
{
    if (!Grid) return;
    // The frame around the cells takes the parent's colour.
    if (QWidget* Parent = Grid->parentWidget()) {
        QPalette P = Grid->palette();
        P.setColor(QPalette::Window, Parent->palette().color(QPalette::Window));
        Grid->setPalette(P);
    }
    const QFont Font = DisplayFont();
    Grid->setFont(Font);
    Grid->horizontalHeader()->setFont(Font);
    Grid->verticalHeader()->setFont(Font);
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    const int RowHeight = std::max(22, QFontMetrics(Font).height() + 8 * SystemBorderHeight);
    Grid->verticalHeader()->setMinimumSectionSize(std::min(RowHeight, 16));
    Grid->verticalHeader()->setDefaultSectionSize(RowHeight);
    Grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    if (Grid->hasFocus())
        ShowGridFocused(Grid, UICtrl);
    else
        ShowGridUnfocused(Grid, UICtrl);
}

void ShowGridFocused(QTableView* Grid, const TQelUICtrl* UICtrl)
{
    if (Grid && UICtrl) SetCellColor(Grid, UICtrl->ColorSettings().FocusColor());
}

void ShowGridUnfocused(QTableView* Grid, const TQelUICtrl* UICtrl)
{
    if (Grid && UICtrl) SetCellColor(Grid, UICtrl->ColorSettings().ReadOnlyColor());
}

void TrackGridFocus(QTableView* Grid, const TQelUICtrl* UICtrl)
{
    if (!Grid) return;
    Grid->installEventFilter(new TGridFocusTracker(Grid, UICtrl));
}
