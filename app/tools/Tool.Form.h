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
    // Topic: the help page F1 and the Help button open. The texts come from Retranslate.
    TToolForm(TGeneralDM& DM, int Topic, QWidget* Parent = nullptr);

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
    // Writes every text of the window in the current language: each tool adds its own texts
    // (calling the base first) and calls it at the end of its constructor; a language change
    // calls it again.
    virtual void Retranslate();
    void changeEvent(QEvent* Event) override;
    // The header's caption, which also names the tool's table.
    void SetTitle(const QString& Title);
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
    QList<QTableView*> FGrids;
};
