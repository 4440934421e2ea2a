#pragma once
// The conversions module: the window in which the user converts. For the measurement chosen in
// the main window's list it shows the From and To unit grids, the From value (a number, an
// expression or a composite text such as 5' 6"), the result, the decimal places, a scale (1:N) and
// the tool bar; every change recomputes the result at once through the data module's converter.

#include "Conversions.UnitGrid.h"
#include "Qel.Conversion.Globals.h"
#include "base/Module.Base.h"

#include <QPointer>

#include <functional>

class QGridLayout;
class QHBoxLayout;
class QLabel;
class QMenu;
class QAction;
class QToolButton;
class QLineEdit;
class TGeneralDM;
class TQelEdit;
class TQelSpinEdit;
class TLogPanel;
class TQelElidedLabel;

// The run-time switch "show hidden units": shared by every conversions window of the process,
// off at start, never stored.
bool ShowHiddenUnits();
void SetShowHiddenUnits(bool Value);

// The help topic of a measurement's own page, and of the module itself.
constexpr int htConversions = 10000;
constexpr int htConversionLog = 10100;
constexpr int htMeasurementBase = 11000;
inline int MeasurementHelpTopic(TQelMeasurement M) { return htMeasurementBase + int(M); }

class TConversionsForm : public TModuleForm {
    Q_OBJECT
public:
    explicit TConversionsForm(TGeneralDM& DM, QWidget* Parent = nullptr);
    // Records the grid rows into the preferences ("From List Index", "To List Index").
    ~TConversionsForm() override;

    // --- What the main window drives when the measurement, the language or the preferences change
    void LoadUnits(TQelMeasurement Measurement);
    void UpdateHideLog();
    void UpdateFromValue();
    void DoConvert();
    void UpdateDecimals();
    // Selected rows of the From and To unit grids.
    int FromRow() const { return FFrom.Grid->SelectedRow(); }
    void SetFromRow(int Row);
    int ToRow() const { return FTo.Grid->SelectedRow(); }
    void SetToRow(int Row);
    // The selected units as stored text names them (UnitIdentity), and selecting by it: a unit
    // that is gone or hidden selects the first row.
    QString FromUnitIdentity() const { return IdentityOf(FFrom.Grid); }
    QString ToUnitIdentity() const { return IdentityOf(FTo.Grid); }
    void SetFromUnitIdentity(const QString& Identity) { SelectIdentity(FFrom.Grid, Identity); }
    void SetToUnitIdentity(const QString& Identity) { SelectIdentity(FTo.Grid, Identity); }
    // Selects a unit by its number on the From or To side, showing hidden units when it is one.
    void SelectUnitNo(bool FromSide, int Unit);
    // Puts a value into the From field as if typed, and focuses it.
    void SetFromText(const QString& Text);

    // --- TModuleForm ------------------------------------------------------------------------
    void UpdatePreferences() override;
    void UpdateLanguage() override {}
    bool ModuleKeyDown(QKeyEvent* Event) override;
    void FocusFirstControl() override;
    int HelpTopic() const override { return htConversions; }

    // --- Operations -------------------------------------------------------------------------
    void GetFromValue();
    QString ValueToStr(double Value) const;
    void UpdateToValue();
    void UpdateUnitNo();
    void UpdateLayout();
    void UpdateShowAbbrevBtn();
    void UpdateShowHideBtn();
    void SearchFromGrid();
    void SearchToGrid();
    bool FromIsComposite() const;
    bool ToIsComposite() const;

    // Appends a line to the log and selects it.
    void AddLogLine(const QString& Line);
    TLogPanel* LogPanel() const { return FLogPanel; }

    // The conversion text (Copy and the log): unit names, or abbreviations where a unit has one.
    QString ConversionText(bool UseAbbrev) const;

    // Event handlers the tool bar, the menus and the keys share.
    void CalcBtnClick();
    void SwapUnitsAndValues();
    void SwapUnitsOnly();
    void SwapValuesOnly();
    void ResetScale();
    void ClearBtnClick();
    void CopyWithNames();
    void CopyWithAbbrevs();
    void ToggleHideBtnClick();
    void ShowAbbrevBtnClick();
    void ShowFactorBtnClick();
    // The value column: the From value in every unit of the measurement, in the To grid.
    void ValuesBtnClick();
    bool ValuesShown() const { return FShowValues; }
    // The To grid's selected rows (every row when one or none is selected) as tab-separated text:
    // the unit's name, a tab, its value, one a line; and that text put on the clipboard.
    QString UnitValuesText() const;
    void CopyUnitValues();
    // Ctrl+D: pins the conversion shown (measurement, units and the From value) as a favourite.
    void PinBtnClick();
    // Notes the conversion shown among the recent ones (a value typed and left, copied, logged).
    void NoteRecent();
    // The factor line under the result: what one From unit is in the To unit and back, or, where
    // the conversion is not a plain factor, what 1 and 0 become.
    void UpdateFactor();
    QString FactorText() const;
    QLabel* FactorLbl() const { return FFactorLbl; }
    void EditHideBtnClick();
    void UnitHelpBtnClick();
    void HelpBtnClick();
    void FromGoToSIUnit();
    void ToGoToSIUnit();
    void FromHideSelectedUnit();
    void ToHideSelectedUnit();

    // What tests and other windows read.
    TQelMeasurement Measurement() const { return FMeasurement; }
    double FromValueNumber() const { return FFromValue; }
    double ToValueNumber() const { return FToValue; }
    bool ConversionFailed() const { return FError; }
    TUnitGrid* FromGrid() const { return FFrom.Grid; }
    TUnitGrid* ToGrid() const { return FTo.Grid; }
    TQelEdit* FromValueEdit() const { return FFromValueEd; }
    TQelEdit* ToValueEdit() const { return FToValueEd; }
    TQelSpinEdit* DecimalPlacesSE() const { return FDecimalPlacesSE; }
    TQelSpinEdit* Scale1() const { return FScale1; }
    TQelSpinEdit* Scale2() const { return FScale2; }
    QLineEdit* FromSearch() const { return FFrom.Search; }
    QLineEdit* ToSearch() const { return FTo.Search; }
    QLabel* NoUnitsLbl() const { return FNoUnitsLbl; }
    TQelElidedLabel* FromLbl() const { return FFromLbl; }
    TQelElidedLabel* ToLbl() const { return FToLbl; }
    QToolButton* Button(const QString& Name) const;
    QMenu* SwapMenu() const { return FSwapMenu; }
    QMenu* CopyMenu() const { return FCopyMenu; }

    static const QString ErrorText;

    // The module's shortcut keys: exactly these modifiers and this key run the action.
    struct TModuleKey {
        Qt::KeyboardModifiers Mods;
        int Key;
        std::function<void()> Action;
    };
    const QList<TModuleKey>& ModuleKeys() const { return FKeys; }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;

private:
    // One side of the window: its grid, head-row controls and search state.
    struct TSide {
        TUnitGrid* Grid = nullptr;
        QLineEdit* Search = nullptr;
        QHBoxLayout* Head = nullptr;  // the grid's label, buttons and search field
        QToolButton* SIBtn = nullptr;
        QToolButton* HideBtn = nullptr;
        QToolButton* SearchBtn = nullptr;
        QAction* HideAction = nullptr;
        QString LastSearch;
        int SearchCol = -1;
        int SearchRow = -1;
        bool IsFrom = false;
    };

    void CreateControls();
    void CreateKeys();
    QWidget* CreateToolBar();
    QWidget* CreateHeader();
    void CreateValueFields(QWidget* Header, QHBoxLayout* L);
    void CreateDecimalsAndSwap(QWidget* Header, QHBoxLayout* O);
    void CreateScale(QWidget* Header, QHBoxLayout* O);
    QWidget* CreateSide(TSide& Side, TQelElidedLabel*& Label, const QString& SIHint, const QString& HideHint,
                        const QString& FindHint);
    void LoadGrid(TUnitGrid* Grid);
    void Search(TSide& Side);
    void GoToSIUnit(TSide& Side);
    void HideSelectedUnit(TSide& Side);
    void UpdateHideEnabled(TSide& Side);
    void SideSelectionChanged(TSide& Side);
    void FromValueChange();
    void DecimalsChanged();
    void SelectRowsQuietly(int FromRow, int ToRow);
    QString IdentityOf(const TUnitGrid* Grid) const;
    void SelectIdentity(TUnitGrid* Grid, const QString& Identity);
    // The scale fields' numbers: 0 for an empty or zero field (no ratio), 1 for a negative one.
    int ScaleNumber(const TQelSpinEdit* Spin) const;
    // The unit text of a grid's selected row for the conversion text.
    QString UnitText(const TUnitGrid* Grid, bool UseAbbrev) const;
    void PressButton(QToolButton* Button);
    void PressLogButton(QToolButton* Button);
    void ShowButtonMenu(QToolButton* Button);

    TGeneralDM& FDM;
    TQelMeasurement FMeasurement = ectTemperature;
    int FUnitIndex = -1;
    QString FMeasurementName;
    TQelUnitList FUnitList;
    TQelUnitList FAbbrevList;
    QString FSIUnit;
    double FFromValue = 1.0;
    double FToValue = 0;
    bool FError = false;
    // Set while a compound operation (swap, load) updates fields whose change events would
    // otherwise recompute in the middle of it.
    bool FUpdating = false;
    bool FLoaded = false;

    TSide FFrom;
    TSide FTo;

    TQelEdit* FFromValueEd = nullptr;
    TQelEdit* FToValueEd = nullptr;
    TQelSpinEdit* FDecimalPlacesSE = nullptr;
    TQelSpinEdit* FScale1 = nullptr;
    TQelSpinEdit* FScale2 = nullptr;
    TQelElidedLabel* FFromLbl = nullptr;
    TQelElidedLabel* FToLbl = nullptr;
    QLabel* FNoUnitsLbl = nullptr;
    QLabel* FScaleColon = nullptr;
    QList<QLabel*> FBoldLabels;
    QToolButton* FCalcBtn = nullptr;
    QToolButton* FSwapBtn = nullptr;
    QToolButton* FResetScaleBtn = nullptr;
    QToolButton* FUnitHelpBtn = nullptr;
    QToolButton* FClearBtn = nullptr;
    QToolButton* FCopyBtn = nullptr;
    QToolButton* FHelpBtn = nullptr;
    QToolButton* FToggleHideBtn = nullptr;
    QToolButton* FShowAbbrevBtn = nullptr;
    QToolButton* FEditHideBtn = nullptr;
    QToolButton* FShowFactorBtn = nullptr;
    QLabel* FFactorLbl = nullptr;
    QToolButton* FValuesBtn = nullptr;
    QToolButton* FPinBtn = nullptr;
    bool FShowValues = false;
    double FScaledFrom = 0;  // the From value with the scale applied, as last converted
    void UpdateValueColumn();
    QString FFactorKey;   // what the factor line was last made for
    QString FFactorText;  // the factor line on one row (the label may show it on two)
    // The header: the value fields and the options (decimals, swap, scale) side by side where
    // the width allows, else the options on a row of their own; the factor line under them.
    QGridLayout* FHeaderGrid = nullptr;
    QWidget* FValuesBox = nullptr;
    QWidget* FOptionsBox = nullptr;
    int FHeaderRows = 0;
    void ArrangeHeader();
    void ShowFactorText();
    TLogPanel* FLogPanel = nullptr;
    QMenu* FSwapMenu = nullptr;
    QMenu* FCopyMenu = nullptr;
    QWidget* FGridsPanel = nullptr;
    QList<TModuleKey> FKeys;
};
