#pragma once
// What the four tool windows share: a header panel with the tool's title and picture, a tool bar
// of text buttons, a Help button that opens the tool's page, and the module keys as a table of
// (key, modifiers, button). A key of the table focuses its button and then clicks it.

#include "base/Module.Base.h"

#include <QList>

class QAbstractButton;
class QHBoxLayout;
class QLabel;
class QTableView;
class QToolButton;
class QVBoxLayout;
class TGeneralDM;

class TToolForm : public TModuleForm {
    Q_OBJECT
public:
    // Title: the header's caption; Topic: the help page F1 and the Help button open.
    TToolForm(TGeneralDM& DM, const QString& Title, int Topic, QWidget* Parent = nullptr);

    int HelpTopic() const override { return FTopic; }
    bool ModuleKeyDown(QKeyEvent* Event) override;

    QLabel* HeaderLbl() const { return FHeaderLbl; }
    QToolButton* HelpBtn() const { return FHelpBtn; }

    struct TModuleKey {
        Qt::KeyboardModifiers Modifiers;
        int Key;
        QAbstractButton* Button;
    };
    const QList<TModuleKey>& ModuleKeys() const { return FModuleKeys; }

protected:
    // A text button added to the tool bar, left of the separator before Help.
    QToolButton* AddToolButton(const QString& Name, const QString& Caption, const QString& Hint);
    void AddModuleKey(Qt::KeyboardModifiers Modifiers, int Key, QAbstractButton* Button);
    // The layout below the tool bar, which the tool fills.
    QVBoxLayout* Body() const { return FBody; }
    // The window font and the header's larger bold font from the display preferences.
    void ApplyDisplayFonts();
    // A read-only table with one header row, whole-row selection and grid lines, in the shared
    // grid look (focus colours while it has the focus).
    QTableView* AddGrid(const QString& Name);
    // Selects the first data row, so that the grid always has a selected row.
    static void SelectFirstRow(QTableView* Grid);
    void HelpBtnClick();

    TGeneralDM& FDM;

private:
    int FTopic;
    QLabel* FHeaderLbl = nullptr;
    QHBoxLayout* FToolBar = nullptr;
    QToolButton* FHelpBtn = nullptr;
    QVBoxLayout* FBody = nullptr;
    QList<TModuleKey> FModuleKeys;
    QList<QToolButton*> FToolButtons;
};
