#pragma once
// The main window and the program's start-up. The window holds the navigation bar (measurement
// list, tools, setup and info lists) and a client panel that shows one module window at a time;
// module windows are created the first time they are shown and kept until the window closes.

#include "General.OpenRequest.h"
#include "base/Module.Base.h"
#include "base/Module.Host.h"
#include "Qel.Conversion.h"

#include <array>
#include <functional>

class QLineEdit;
class QListWidget;
class TNavBar;
class TConversionsForm;
class TGeneralDM;
class TFileViewerForm;
class TFavouritesPanel;
struct TFinderChoice;

// Panels of the navigation bar, in bar order.
enum TNavPanel : int { npMeasurements = 0, npTools = 1, npSetup = 2, npInfo = 3, npFavourites = 4 };

class TMainForm : public QWidget, public TModuleHost {
    Q_OBJECT
public:
    // DM supplies the converter, the settings folder and the preferences' storage.
    explicit TMainForm(TGeneralDM& DM, QWidget* Parent = nullptr);
    // Records the window and the selection into the preferences, frees the modules and saves the
    // preferences (when the first activation has run).
    ~TMainForm() override;

    // The first activation: preferences, language, geometry, look, the conversions module and the
    // stored selection. Runs once, when the window is first shown.
    void FormActivate();
    bool FirstRun() const { return FFirstRun; }

    // Shows module I in the client panel, creating it on first display; nullptr when this build
    // has no module I (the client panel is then empty).
    TModuleForm* DisplayForm(int I);
    // Module I once it has been made, else nullptr.
    TModuleForm* Module(int I) const override { return I >= 1 && I <= ModuleSlotCount ? FFormList[I] : nullptr; }
    int ShownModule() const { return FShownModule; }
    // The module each group remembers (0 = none yet).
    int ToolsModule() const { return FToolsModule; }
    int SetupModule() const { return FSetupModule; }
    int InfoModule() const { return FInfoModule; }

    // Records the window and the selection into the preferences and writes the settings file
    // now, the window staying open (the session manager's request to save before a logout).
    // False when the file could not be written.
    bool SaveSession();

    void UpdateCaption();
    // The window's own texts in the display language.
    void TranslateTexts();
    static QString MeasurementsHint();
    void UpdateLanguage() override;
    void UpdateMeasurements();
    void UpdatePreferences() override;
    void MarkUpdates(const QString& SiteVersion) override;
    QObject* HostObject() override { return this; }

    // What's New: module 9 with the file "whatsnew.txt" of the program's folder.
    void ShowWhatsNew();
    // Where "whatsnew.txt" is looked for: the program's folder, then the installed data folder.
    QString WhatsNewFileName() const;
    // Esc in What's New: the module shown before it comes back.
    void LeaveWhatsNew();
    const QString& ProgramFolder() const { return FProgramFolder; }
    void SetProgramFolder(const QString& Folder) { FProgramFolder = Folder; }

    // The finder with Text typed; the unit or conversion chosen is shown in the conversions module.
    void OpenFinder(const QString& Text);
    // Shows a unit or a conversion the finder chose in the conversions module.
    void ShowFinderChoice(const TFinderChoice& Choice);
    // Brings the window forward and shows what another start of the program asked for (a
    // conversion, a unit or the finder), unless a dialog is open over it.
    void OpenRequest(const TOpenRequest& Request);
    QLineEdit* FindField() const { return FFindField; }

    // The global keys, then those of the module shown, then F1; true when the key was handled.
    bool FormKeyDown(QKeyEvent* Event);

    TNavBar* MainNB() const { return FMainNB; }
    QListWidget* MeasurementsLB() const { return FMeasurementsLB; }
    QListWidget* ToolsPL() const { return FToolsPL; }
    QListWidget* SetupPL() const { return FSetupPL; }
    QListWidget* InfoPL() const { return FInfoPL; }
    TFavouritesPanel* FavouritesPanel() const { return FFavouritesPanel; }
    // Shows favourite I (or recent conversion I) in the conversions module: its measurement, its
    // units and its value when one was pinned. False when it names a unit that is not there.
    bool OpenFavourite(bool Recent, int I);
    QWidget* FormPanel() const { return FFormPanel; }
    // The measurement of a list row (-1 for no row).
    int MeasurementOfRow(int Row) const;

    static constexpr int DesignedWidth = 1076;
    static constexpr int DesignedHeight = 574;

signals:
    void Closed();

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;
    void setVisible(bool Visible) override;
    void closeEvent(QCloseEvent* Event) override;
    void moveEvent(QMoveEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;

private:
    void FormDestroy();
    void RecordState();
    TModuleForm* CreateModule(int I);
    TConversionsForm* Conversions() const;
    bool IsShown(int I) const;
    void ActivatePanel(int Panel);
    // Gives the focus to a list of the navigation bar, opening the bar when it is collapsed.
    void FocusPanelList(QListWidget* List);
    void MainNBPanelActivate(int Panel);
    void MeasurementsLBClick();
    void MeasurementsLBEnter();
    void MeasurementsLBExit();
    void MeasurementsLBMouseMove(const QPoint& Pos);
    void MeasurementsLBMouseLeave();
    void ItemClick(QListWidget* List, int Row);
    void OpenHelp(int Topic, int InfoItem);
    void SelectItem(QListWidget* List, int Row);
    void RestoreGeometry();
    void ColorMeasurementsLB(bool Focused);
    int FocusedHelpTopic() const;

    TGeneralDM& FDM;
    bool FFirstRun = true;
    int FOldIndex = -1;
    std::array<TModuleForm*, ModuleSlotCount + 1> FFormList{};
    TQelUnitList FMeasurementList;
    QString FProgramFolder;

    int FShownModule = 0;
    int FToolsModule = 0;
    int FSetupModule = 0;
    int FInfoModule = 0;
    int FModuleBeforeWhatsNew = 0;

    TNavBar* FMainNB = nullptr;
    QListWidget* FMeasurementsLB = nullptr;
    QLineEdit* FFindField = nullptr;
    QListWidget* FToolsPL = nullptr;
    QListWidget* FSetupPL = nullptr;
    QListWidget* FInfoPL = nullptr;
    TFavouritesPanel* FFavouritesPanel = nullptr;
    QWidget* FFormPanel = nullptr;
    // From the frame's corner to the inside, as last seen while the window was normal.
    QPoint FNormalFrameOffset;
    void RecordFrameOffset();
};

// The program's whole life: the application object, the data module, the main window, the
// message loop; then the window and, last, the data module, which writes the settings file. The
// signals of a session's end close the window the same way, so nothing of the run is lost.
// Request is shown once the window is up; later starts hand theirs to this window.
class TAppStartup {
public:
    // Started, when given, runs in the event loop once the main window is shown.
    static int Run(int& Argc, char** Argv, const TOpenRequest& Request = {},
                   const std::function<void(TMainForm&)>& Started = {});
};
