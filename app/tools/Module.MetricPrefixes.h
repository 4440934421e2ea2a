#pragma once
// Module 11: the decimal prefixes of the metric system from 10^24 down to 10^-24 with their names
// and symbols. The table is fixed; the selected row copies to the clipboard.

#include "Tool.Form.h"

class QTableView;
class QToolButton;
class TToolTableModel;

constexpr int htMetricPrefixes = 12750;

class TPrefixForm : public TToolForm {
    Q_OBJECT
public:
    explicit TPrefixForm(TGeneralDM& DM, QWidget* Parent = nullptr);

    void UpdatePreferences() override;
    void FocusFirstControl() override;
    // Writes the table, then selects the first row.
    void FillGrid();

    QTableView* PrefixGrid() const { return FPrefixGrid; }
    TToolTableModel* Model() const { return FModel; }
    QToolButton* CopyBtn() const { return FCopyBtn; }

protected:
    void Retranslate() override;

private:
    void CopyBtnClick();
    // Column widths for the grid's font and texts.
    void FitColumns();

    QTableView* FPrefixGrid = nullptr;
    TToolTableModel* FModel = nullptr;
    QToolButton* FCopyBtn = nullptr;
};
