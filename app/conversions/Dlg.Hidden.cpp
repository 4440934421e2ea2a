/*
 * Builds the hidden-units dialog: a bar of four buttons over a check-box list, filled by FillList
 * from the measurement's unit list sorted by caption, each item carrying its unit number. Each
 * check or uncheck by the user reaches ItemChanged, which writes the hidden flag on the conversion
 * object at once. SetAll writes every listed unit and then rebuilds the list. FFilling is raised
 * around every change the code itself makes to the items, so that itemChanged does not take those
 * changes for the user's.
 */
#include "Dlg.Hidden.h"

#include "base/General.DM.h"
#include "base/Module.Base.h"
#include "base/Window.Font.h"
#include "base/Orvik.HelpViewer.h"
#include "base/Orvik.MsgDlg.h"
#include "base/Window.Geometry.h"

#include "Qel.VCL.Layouts.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include <algorithm>

// The warning ItemChanged shows when the box of unit 0 is checked.
const QString THiddenForm::SIUnitRefusal = QStringLiteral("Cannot Hide the SI Unit");

THiddenForm::THiddenForm(TGeneralDM& DM, TQelMeasurement Measurement, QWidget* Parent)
    : QDialog(Parent, ToolWindowFlags), FDM(DM), FMeasurement(Measurement)
{
    setObjectName(QStringLiteral("HiddenForm"));
    // May be null; FillList, ItemChanged and SetAll then do nothing, and the list stays empty.
    FConversion = DM.Converter()->ConversionClass(Measurement);
    setWindowTitle(QStringLiteral("Hidden Units for ") + DM.Converter()->GetMeasurementName(Measurement));
    SetWindowFont(this, DisplayFont());
    resize(526, 472);

    auto* Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(6, 6, 6, 6);
    Layout->setSpacing(6);

    auto* Bar = new QWidget(this);
    Bar->setObjectName(QStringLiteral("ToolBar"));
    auto* BarLayout = new QHBoxLayout(Bar);
    BarLayout->setContentsMargins(0, 0, 0, 0);
    BarLayout->setSpacing(6);
    FSelectAllBtn =
        AddButton(Bar, QStringLiteral("SelectAllBtn"), QStringLiteral("Select All"),
                  QStringLiteral("<b>Check</b> all units (except the primary SI Unit.<br>ShortCut: [Alt-A]"));
    FClearAllBtn = AddButton(Bar, QStringLiteral("ClearAllBtn"), QStringLiteral("Clear All"),
                             QStringLiteral("<b>Uncheck</b> all units.<br>ShortCut: [Alt-L]"));
    BarLayout->addStretch(1);
    FDoneBtn = AddButton(Bar, QStringLiteral("DoneBtn"), QStringLiteral("Done"),
                         QStringLiteral("Exit and apply changes.<br>ShortCut: [Enter]"));
    FHelpBtn = AddButton(Bar, QStringLiteral("HelpBtn"), QStringLiteral("Help"), QStringLiteral("Open <b>Help.</b>"));
    // Enter accepts through Done. AddButton turns auto-default off on every button, so a button
    // that takes the focus does not take Enter away from Done.
    FDoneBtn->setDefault(true);
    connect(FSelectAllBtn, &QPushButton::clicked, this, &THiddenForm::SelectAllBtnClick);
    connect(FClearAllBtn, &QPushButton::clicked, this, &THiddenForm::ClearAllBtnClick);
    connect(FDoneBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(FHelpBtn, &QPushButton::clicked, this, &THiddenForm::HelpBtnClick);
    Layout->addWidget(Bar);

    FLB = new QListWidget(this);
    FLB->setObjectName(QStringLiteral("LB"));
    FLB->setAccessibleName(QStringLiteral("Hidden units"));
    FLB->setSelectionMode(QAbstractItemView::SingleSelection);
    FLB->setUniformItemSizes(true);
    UseElidingRows(FLB);
    // itemChanged also fires for the setCheckState calls made by FillList and ItemChanged, which
    // is why those calls run under FFilling.
    connect(FLB, &QListWidget::itemChanged, this, &THiddenForm::ItemChanged);
    Layout->addWidget(FLB, 1);

    FKeys = {
        {Qt::AltModifier, Qt::Key_A, FSelectAllBtn},
        {Qt::AltModifier, Qt::Key_L, FClearAllBtn},
    };
    for (const TDialogKey& K : FKeys) {
        auto* Shortcut = new QShortcut(QKeySequence(K.Mods | Qt::Key(K.Key)), this);
        QPushButton* Button = K.Button;
        // The button takes the focus before it is clicked, as if the user had tabbed to it and
        // pressed it.
        connect(Shortcut, &QShortcut::activated, Button, [Button] {
            Button->setFocus();
            Button->click();
        });
    }

    FillList();
    // At the first fill there is no current item to keep, so the first row is made current here.
    FLB->setCurrentRow(0);
    FLB->setFocus();
}

QPushButton* THiddenForm::AddButton(QWidget* Bar, const QString& Name, const QString& Caption, const QString& Hint)
{
    auto* B = new QPushButton(Caption, Bar);
    B->setObjectName(Name);
    B->setToolTip(Hint);
    B->setAutoDefault(false);
    B->setMinimumWidth(90);
    Bar->layout()->addWidget(B);
    return B;
}

// FillList stores the unit number in Qt::UserRole. Rows are in caption order, so a row index is
// not a unit number.
int THiddenForm::UnitOf(const QListWidgetItem* Item) { return Item->data(Qt::UserRole).toInt(); }

void THiddenForm::FillList()
{
    if (!FConversion) return;
    // Sorted by caption in any letter case; units of the same name keep their number order.
    TQelUnitList Units = FDM.Converter()->GetUnitList(FMeasurement, true);
    std::stable_sort(Units.begin(), Units.end(), [](const TQelListItem& A, const TQelListItem& B) {
        return QString::compare(A.Text, B.Text, Qt::CaseInsensitive) < 0;
    });
    // The current unit is kept by number rather than by row, so a rebuild after SetAll puts the
    // cursor back on the same unit.
    const int Current = FLB->currentItem() ? UnitOf(FLB->currentItem()) : -1;
    // Raised before clear() so that neither the removal of items nor the check states set in the
    // loop write anything back to the conversion object.
    FFilling = true;
    FLB->setUpdatesEnabled(false);
    FLB->clear();
    QFont Bold = FLB->font();
    Bold.setBold(true);
    for (const TQelListItem& Unit : Units) {
        auto* Item = new QListWidgetItem(Unit.Text);
        Item->setData(Qt::UserRole, Unit.Index);
        Item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        Item->setCheckState(FConversion->GetHidden(Unit.Index) ? Qt::Checked : Qt::Unchecked);
        if (Unit.Index == 0) Item->setFont(Bold);
        FLB->addItem(Item);
        if (Unit.Index == Current) FLB->setCurrentItem(Item);
    }
    FLB->setUpdatesEnabled(true);
    FFilling = false;
}

void THiddenForm::ItemChanged(QListWidgetItem* Item)
{
    if (FFilling || !FConversion) return;
    const int Unit = UnitOf(Item);
    const bool Checked = Item->checkState() == Qt::Checked;
    // The box of unit 0 is unchecked again under FFilling, so that the undoing change does not
    // come back here as a user edit. The flag of unit 0 is never written here.
    if (Unit == 0 && Checked) {
        FFilling = true;
        Item->setCheckState(Qt::Unchecked);
        FFilling = false;
        ShowWarning(SIUnitRefusal, this);
        return;
    }
    FConversion->SetHidden(Unit, Checked);
}

void THiddenForm::SetAll(bool Hidden)
{
    if (!FConversion) return;
    for (int i = 0; i < FLB->count(); ++i) {
        const int Unit = UnitOf(FLB->item(i));
        // Hiding skips unit 0; showing clears every listed unit, unit 0 included. Only units in
        // the list are touched.
        if (Unit != 0 || !Hidden) FConversion->SetHidden(Unit, Hidden);
    }
    // The rebuild shows the new check states; FFilling keeps it from writing them back.
    FillList();
}

void THiddenForm::SelectAllBtnClick() { SetAll(true); }

void THiddenForm::ClearAllBtnClick() { SetAll(false); }

void THiddenForm::HelpBtnClick() { ShowHelpTopic(htHiddenUnits, this); }

bool ExecuteHiddenForm(TGeneralDM& DM, TQelMeasurement M, QWidget* Parent)
{
    // A null Parent gives a dialog without an owner.
    THiddenForm Form(DM, M, Parent ? Parent->window() : nullptr);
    return Form.exec() == QDialog::Accepted;
}
