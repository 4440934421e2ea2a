#pragma once
// The hidden-units dialog: every unit of one measurement (composite units included) with a check
// box, checked when the unit is hidden from the unit grids. Each change is made on the
// measurement's conversion object at once, so there is nothing to undo: Esc closes the dialog and
// keeps what was changed. The SI unit (unit 0) can never be hidden.

#include "Qel.Conversion.Globals.h"

#include <QDialog>

class QListWidget;
class QListWidgetItem;
class QPushButton;
class TGeneralDM;
class TQelTableConversion;

constexpr int htHiddenUnits = 10150;

class THiddenForm : public QDialog {
    Q_OBJECT
public:
    THiddenForm(TGeneralDM& DM, TQelMeasurement Measurement, QWidget* Parent = nullptr);

    static const QString SIUnitRefusal;

    QListWidget* LB() const { return FLB; }
    QPushButton* SelectAllBtn() const { return FSelectAllBtn; }
    QPushButton* ClearAllBtn() const { return FClearAllBtn; }
    QPushButton* DoneBtn() const { return FDoneBtn; }
    QPushButton* HelpBtn() const { return FHelpBtn; }
    // The unit number an item stands for.
    static int UnitOf(const QListWidgetItem* Item);

    // The dialog's shortcut keys: exactly these modifiers and this key focus and click the button.
    struct TDialogKey {
        Qt::KeyboardModifiers Mods;
        int Key;
        QPushButton* Button;
    };
    const QList<TDialogKey>& DialogKeys() const { return FKeys; }

    void SelectAllBtnClick();
    void ClearAllBtnClick();
    void HelpBtnClick();

private:
    QPushButton* AddButton(QWidget* Bar, const QString& Name, const QString& Caption, const QString& Hint);
    void FillList();
    void ItemChanged(QListWidgetItem* Item);
    // Hides every unit but the SI unit, or shows every unit; then fills the list again.
    void SetAll(bool Hidden);

    TGeneralDM& FDM;
    TQelMeasurement FMeasurement;
    TQelTableConversion* FConversion = nullptr;
    QListWidget* FLB = nullptr;
    QPushButton* FSelectAllBtn = nullptr;
    QPushButton* FClearAllBtn = nullptr;
    QPushButton* FDoneBtn = nullptr;
    QPushButton* FHelpBtn = nullptr;
    QList<TDialogKey> FKeys;
    // Set while the list is filled or an item is put back, whose change events are no user's.
    bool FFilling = false;
};

// Runs the dialog for M over DM's converter, centred on Parent's window; true when it was closed
// with "Done" or Enter. Changes apply at once and stay when it is closed with Esc.
bool ExecuteHiddenForm(TGeneralDM& DM, TQelMeasurement M, QWidget* Parent);
