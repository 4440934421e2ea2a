#pragma once
// What the four preference windows share: a header with a large caption and a picture, a tool
// bar (Factory, Conservative, Save, Restore, Help) with its keys, and a panel for the fields.
// Every field acts at once on the values in memory; Save writes the settings file there and then,
// Restore reads the values back from the settings last loaded or saved.

#include "base/Module.Base.h"

#include <QString>

#include <functional>

class QBoxLayout;
class QLabel;
class QPushButton;
class QScrollArea;
class TGeneralDM;
class TModuleHost;

// Help topics of the preference windows.
enum TPrefHelpTopic : int {
    htPrefUI = 9300,
    htPrefHints = 9310,
    htPrefPrinting = 9320,
    htPrefUpdates = 9330,
};

class TPrefFrameForm : public TModuleForm {
    Q_OBJECT
public:
    // Main, when given, is refreshed by changes that concern every window. Caption is the header's
    // text before translation (marked with QT_TRANSLATE_NOOP in the context TPrefFrameForm).
    TPrefFrameForm(TGeneralDM& DM, TModuleHost* Main, const char* Caption, int Topic, QWidget* Parent);

    // Display font and tool tips, then the layout.
    void UpdatePreferences() override;
    // Alt+F, Alt+C, Ctrl+S and Ctrl+R focus and click their button.
    bool ModuleKeyDown(QKeyEvent* Event) override;
    int HelpTopic() const override { return FTopic; }

    // Loads every field from the values in memory.
    virtual void UpdateChanges() = 0;

    QLabel* HeaderLbl() const { return FHeaderLbl; }
    QPushButton* FactoryBtn() const { return FFactoryBtn; }
    QPushButton* ConservativeBtn() const { return FConservativeBtn; }
    QPushButton* SaveBtn() const { return FSaveBtn; }
    QPushButton* RestoreBtn() const { return FRestoreBtn; }
    QPushButton* HelpBtn() const { return FHelpBtn; }
    // The panel the fields go in.
    QWidget* MainPanel() const { return FMainPanel; }

protected:
    virtual void FactoryBtnClick() = 0;
    virtual void ConservativeBtnClick() = 0;
    // Writes every preference and the settings file; says so, or why not.
    virtual void SaveBtnClick();
    // Reads the preferences back, then loads the fields and refreshes.
    virtual void RestoreBtnClick();
    // After the values were read back: style, tool tips, language (when it changed) and the look
    // of every window, and every preference window's fields.
    void ApplyRestored(int OldLanguage, int OldStyle);
    // The fields' arrangement for the present font.
    virtual void UpdateLayout() {}
    // The header and tool bar follow a change of language.
    void changeEvent(QEvent* Event) override;

    // True while the fields are being loaded: their change handlers then do nothing.
    bool Loading() const { return FLoading; }
    // Runs Load with the change handlers silenced.
    template <typename F>
    void Silently(F Load)
    {
        const bool Was = FLoading;
        FLoading = true;
        Load();
        FLoading = Was;
    }

    TGeneralDM& FDM;
    TModuleHost* FMain;

private:
    // The header's and tool bar's texts in the display language.
    void TranslateFrame();

    const char* FCaption;
    int FTopic;
    bool FLoading = false;
    QLabel* FHeaderLbl = nullptr;
    QLabel* FPicture = nullptr;
    QPushButton* FFactoryBtn = nullptr;
    QPushButton* FConservativeBtn = nullptr;
    QPushButton* FSaveBtn = nullptr;
    QPushButton* FRestoreBtn = nullptr;
    QPushButton* FHelpBtn = nullptr;
    QWidget* FMainPanel = nullptr;
};

// A field's caption; its mnemonic (if any) and a click on it focus Buddy.
QLabel* FieldLabel(const QString& Caption, QWidget* Buddy, QWidget* Parent);

// The text as the display language spells it: "Colour" becomes "Color" in English (US).
QString LocalSpelling(QString Text);

// A colour field on one row of Grid: its caption, the box and, 2 pixels to its right, the square
// dialog button as high as the box.
class QGridLayout;
class TColorBox;
void AddColorRow(QGridLayout* Grid, int Row, QLabel* Caption, TColorBox* Box);

// A spin edit of the window's look for Min..Max whose Changed runs on leaving it and on every step
// of its buttons and arrow keys.
class TQelSpinEdit;
TQelSpinEdit* PrefSpinEdit(TGeneralDM& DM, int Min, int Max, const QString& Hint, QWidget* Parent,
                           std::function<void()> Changed);

// Writes the preferences into the data module's store and the store to the settings file at
// once. False, with the reason, when the file could not be written.
bool SavePreferencesNow(TGeneralDM& DM, QString* Reason = nullptr);
