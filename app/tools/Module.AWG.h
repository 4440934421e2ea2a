#pragma once
// Module 10: the American wire gauges, from 1000 MCM down to gauge 40, with their diameters and
// cross-sections in metric and imperial units. The table is computed from the gauge formula when
// the window is created and whenever the MCM sizes are shown or hidden; the selected row copies
// to the clipboard.

#include "Tool.Form.h"

class QTableView;
class QToolButton;
class TToolTableModel;

constexpr int htAWG = 31800;

class TAWGForm : public TToolForm {
    Q_OBJECT
public:
    explicit TAWGForm(TGeneralDM& DM, QWidget* Parent = nullptr);

    void UpdatePreferences() override;
    void FocusFirstControl() override;

    // Caption of the Hide MCM button, the first and last gauge and the row count from the
    // preference "Hide MCM".
    void UpdateHideMCMBtn();
    // Computes and writes every row, then selects the first.
    void FillGrid();

    // The label of gauge N (-9 to 40).
    static QString GaugeLabel(int N);

    int FromRow() const { return FFromRow; }
    int ToRow() const { return FToRow; }
    QTableView* AWGGrid() const { return FAWGGrid; }
    TToolTableModel* Model() const { return FModel; }
    QToolButton* CopyBtn() const { return FCopyBtn; }
    QToolButton* HideMCMBtn() const { return FHideMCMBtn; }

    // The column count and the width column 0 keeps.
    static constexpr int ColumnCount = 6;
    static constexpr int Column0Width = 104;
    static constexpr int MaxColumnWidth = 150;

protected:
    void Retranslate() override;
    void resizeEvent(QResizeEvent* Event) override;

private:
    void CopyBtnClick();
    void HideMCMBtnClick();
    void FormResize();

    int FFromRow = -9;
    int FToRow = 40;
    QTableView* FAWGGrid = nullptr;
    TToolTableModel* FModel = nullptr;
    QToolButton* FCopyBtn = nullptr;
    QToolButton* FHideMCMBtn = nullptr;
};
