#include "Main.h"
#include "base/Window.Font.h"

#include "base/General.AppInfo.h"
#include "General.CommandLine.h"
#include "base/General.DM.h"
#include "base/General.Language.h"
#include "General.OpenRequest.h"
#include "base/General.Preferences.h"
#include "Session.Signals.h"
#include "base/Grid.Look.h"
#include "Module.Splash.h"
#include "preferences/Module.Preferences.Hints.h"
#include "preferences/Module.Preferences.Printing.h"
#include "preferences/Module.Preferences.UI.h"
#include "preferences/Module.Preferences.Updates.h"
#include "Orvik.FileViewer.h"
#include "base/Orvik.HelpViewer.h"
#include "Orvik.NavBar.h"
#include "Qel.VCL.Hints.h"
#include "Qel.VCL.Layouts.h"
#include "base/Window.Geometry.h"
#include "conversions/Conversions.UnitHelp.h"
#include "conversions/Conversions.Favourites.h"
#include "conversions/Dlg.Finder.h"
#include "conversions/Module.Conversions.h"
#include "tools/Module.AWG.h"
#include "tools/Module.CircleCalc.h"
#include "tools/Module.MetricPrefixes.h"
#include "tools/Module.SphereCalc.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QListWidget>
#include <QScreen>
#include <QStackedLayout>
#include <QTimer>
#include <QStyle>
#include <QToolTip>

#include <algorithm>
#include <optional>
#include <utility>

namespace {

// One item of the Tools, Setup and Info lists: the module it shows, or the help topic it opens.
// Its texts are translated in the context of TMainForm when shown.
struct TNavItem {
    const char* Caption;
    const char* Hint;
    int Module;
    int Topic;
};

const TNavItem ToolsItems[] = {
    {QT_TRANSLATE_NOOP("TMainForm", "American Wire Gauges"), nullptr, mnAWG, 0},
    {QT_TRANSLATE_NOOP("TMainForm", "Metric Prefixes"), nullptr, mnMetricPrefixes, 0},
    {QT_TRANSLATE_NOOP("TMainForm", "Circle Calculator"), nullptr, mnCircleCalc, 0},
    {QT_TRANSLATE_NOOP("TMainForm", "Sphere Calculator"), nullptr, mnSphereCalc, 0},
};
const TNavItem SetupItems[] = {
    {QT_TRANSLATE_NOOP("TMainForm", "User Interface"), nullptr, mnPrefUI, 0},
    {QT_TRANSLATE_NOOP("TMainForm", "Tool Tips (Hints)"), nullptr, mnPrefHints, 0},
    {QT_TRANSLATE_NOOP("TMainForm", "Printing"), nullptr, mnPrefPrinting, 0},
    {QT_TRANSLATE_NOOP("TMainForm", "Updates"), nullptr, mnPrefUpdates, 0},
};
const TNavItem InfoItems[] = {
    {QT_TRANSLATE_NOOP("TMainForm", "Info/About"), QT_TRANSLATE_NOOP("TMainForm", "Info about Mesurio Pro"), mnAbout,
     0},
    {QT_TRANSLATE_NOOP("TMainForm", "What's New"),
     QT_TRANSLATE_NOOP("TMainForm", "Displays the What's New File.<br>ShortCut: [Shift-F9]"), mnWhatsNew, 0},
    {QT_TRANSLATE_NOOP("TMainForm", "Significant Figures"),
     QT_TRANSLATE_NOOP("TMainForm",
                       "Displays info about Significant Figures from the Help Sytem.<br>ShortCut: [Alt-F2]"),
     0, htSignificantFigures},
    {QT_TRANSLATE_NOOP("TMainForm", "Help: Units"),
     QT_TRANSLATE_NOOP("TMainForm", "Open the Help System at Units of Measurment.<br>ShortCut: [Alt-U]"), 0, htUnits},
    {QT_TRANSLATE_NOOP("TMainForm", "Help System"),
     QT_TRANSLATE_NOOP("TMainForm", "Open up the Help System.<br>ShortCut: [Alt-F1]"), 0, htContents},
};
constexpr int InfoItemWhatsNew = 1;
constexpr int InfoItemSigFigs = 2;
constexpr int InfoItemUnits = 3;
constexpr int InfoItemHelp = 4;

template <std::size_t N>
QListWidget* ItemList(const QString& Name, const TNavItem (&Items)[N], QWidget* Parent)
{
    auto* List = new QListWidget(Parent);
    List->setObjectName(Name);
    List->setFrameShape(QFrame::NoFrame);
    List->setSpacing(2);
    UseElidingRows(List);
    for (std::size_t I = 0; I < N; ++I) new QListWidgetItem(List);
    return List;
}

// The items' texts in the display language.
template <std::size_t N>
void TranslateItems(QListWidget* List, const TNavItem (&Items)[N])
{
    for (int Row = 0; Row < int(N); ++Row) {
        QListWidgetItem* Item = List->item(Row);
        Item->setText(TMainForm::tr(Items[Row].Caption));
        // The Updates item's hint tells of a newer version once one is known: that one stays.
        if (Items[Row].Hint) Item->setToolTip(TMainForm::tr(Items[Row].Hint));
    }
}

template <std::size_t N>
const TNavItem* ItemAt(const TNavItem (&Items)[N], int Row)
{
    return Row >= 0 && Row < int(N) ? &Items[Row] : nullptr;
}

int ToolsRow(int Module)
{
    for (int Row = 0; Row < int(std::size(ToolsItems)); ++Row)
        if (ToolsItems[Row].Module == Module) return Row;
    return -1;
}

// R centred on the primary screen's free area (its top-left kept on that area).
QRect Centred(QRect R)
{
    if (QScreen* Primary = QGuiApplication::primaryScreen()) {
        const QRect A = Primary->availableGeometry();
        R.moveTopLeft(A.topLeft() +
                      QPoint(std::max(0, (A.width() - R.width()) / 2), std::max(0, (A.height() - R.height()) / 2)));
    }
    return R;
}

}  // namespace

TMainForm::TMainForm(TGeneralDM& DM, QWidget* Parent) : QWidget(Parent), FDM(DM)
{
    setObjectName(QStringLiteral("MainForm"));
    setMinimumSize(800, 500);
    resize(DesignedWidth, DesignedHeight);
    FProgramFolder = QelProgramFolder();

    auto* Layout = new QHBoxLayout(this);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->setSpacing(2);
    FMainNB = new TNavBar(this);
    Layout->addWidget(FMainNB);
    FFormPanel = new QWidget(this);
    FFormPanel->setObjectName(QStringLiteral("FormPanel"));
    auto* Stack = new QStackedLayout(FFormPanel);
    Stack->addWidget(new QWidget(FFormPanel));  // shown while no module is
    Layout->addWidget(FFormPanel, 1);

    FMeasurementsLB = new QListWidget(this);
    FMeasurementsLB->setObjectName(QStringLiteral("MeasurementsLB"));
    FMeasurementsLB->setFrameShape(QFrame::NoFrame);
    UseElidingRows(FMeasurementsLB);
    FMeasurementsLB->setMouseTracking(true);
    FMeasurementsLB->viewport()->installEventFilter(this);
    FMeasurementsLB->installEventFilter(this);
    FToolsPL = ItemList(QStringLiteral("ToolsPL"), ToolsItems, this);
    FSetupPL = ItemList(QStringLiteral("SetupPL"), SetupItems, this);
    FInfoPL = ItemList(QStringLiteral("InfoPL"), InfoItems, this);

    // The Measurements panel: a field that opens the finder, over the list.
    auto* MeasurementsPanel = new QWidget(this);
    auto* PanelLayout = new QVBoxLayout(MeasurementsPanel);
    PanelLayout->setContentsMargins(0, 2, 0, 0);
    PanelLayout->setSpacing(2);
    FFindField = new QLineEdit(MeasurementsPanel);
    FFindField->setObjectName(QStringLiteral("FindField"));
    connect(FFindField, &QLineEdit::textEdited, this, [this](const QString& Text) {
        const QSignalBlocker Block(FFindField);
        FFindField->clear();
        OpenFinder(Text);
    });
    PanelLayout->addWidget(FFindField);
    PanelLayout->addWidget(FMeasurementsLB, 1);
    // The field sits above the list: Tab reaches it first.
    setTabOrder(FFindField, FMeasurementsLB);
    for (QWidget* Panel : {MeasurementsPanel, static_cast<QWidget*>(FToolsPL), static_cast<QWidget*>(FSetupPL),
                           static_cast<QWidget*>(FInfoPL)})
        FMainNB->AddPanel(QString(), Panel);
    FFavouritesPanel = new TFavouritesPanel(FDM, this);
    FMainNB->AddPanel(QString(), FFavouritesPanel);
    connect(FFavouritesPanel, &TFavouritesPanel::Open, this, [this](bool Recent, int I) { OpenFavourite(Recent, I); });
    connect(FMainNB, &TNavBar::PanelActivate, this, &TMainForm::MainNBPanelActivate);

    connect(FMeasurementsLB, &QListWidget::currentRowChanged, this, &TMainForm::MeasurementsLBClick);
    for (QListWidget* List : {FToolsPL, FSetupPL, FInfoPL}) {
        // A click or Enter on an item acts; moving through the list with the arrows only selects.
        connect(List, &QListWidget::itemClicked, this,
                [this, List](QListWidgetItem* Item) { ItemClick(List, List->row(Item)); });
        connect(List, &QListWidget::itemActivated, this,
                [this, List](QListWidgetItem* Item) { ItemClick(List, List->row(Item)); });
    }

    // Key preview: the window sees every key of its controls first.
    qApp->installEventFilter(this);
    CentreDialogsOnOwners();
    TranslateTexts();
    UpdateCaption();
    // Each measurement's help page is made from the converter's tables when it is opened.
    SetHelpPageProvider([Converter = FDM.Converter()](int Topic) { return MeasurementHelpPage(*Converter, Topic); });
}

TMainForm::~TMainForm()
{
    FormDestroy();
    SetHelpPageProvider({});
}

TModuleForm* TMainForm::CreateModule(int I)
{
    switch (I) {
        case mnAbout:
            return new TSplashForm(FDM.SettingsFolder(), FProgramFolder, FFormPanel);
        case mnWhatsNew: {
            auto* Viewer = new TFileViewerForm(FFormPanel);
            Viewer->OnClose = [this] { LeaveWhatsNew(); };
            return Viewer;
        }
        case mnAWG:
            return new TAWGForm(FDM, FFormPanel);
        case mnMetricPrefixes:
            return new TPrefixForm(FDM, FFormPanel);
        case mnCircleCalc:
            return new TCircleCalcForm(FDM, FFormPanel);
        case mnSphereCalc:
            return new TSphereCalcForm(FDM, FFormPanel);
        case mnPrefUI:
            return new TPrefUIForm(FDM, this, FFormPanel);
        case mnPrefHints:
            return new TPrefHintsForm(FDM, this, FFormPanel);
        case mnPrefPrinting:
            return new TPrefPrintingForm(FDM, this, FFormPanel);
        case mnPrefUpdates:
            return new TPrefUpdatesForm(FDM, this, FFormPanel);
        case mnConversions:
            return new TConversionsForm(FDM, FFormPanel);
        default:
            return nullptr;
    }
}

TConversionsForm* TMainForm::Conversions() const { return dynamic_cast<TConversionsForm*>(FFormList[mnConversions]); }

bool TMainForm::IsShown(int I) const { return FShownModule == I && (!FFormList[I] || !FFormList[I]->isHidden()); }

void TMainForm::FormActivate()
{
    if (!FFirstRun) return;
    TPreferences& P = Preferences();
    LoadPreferences(FDM);
    FDM.UpdateHints();
    FFormList.fill(nullptr);
    UpdateLanguage();
    if (P.ModulesCollapsed) FMainNB->SetCollapsed(true);
    RestoreGeometry();
    UpdatePreferences();
    ActivatePanel(npMeasurements);
    FMainNB->SetSplitterPosition(P.NavBarSplitter);
    DisplayForm(mnConversions);
    UpdateMeasurements();
    // A stored row that is not in the list (negative, or from a damaged file) selects the first.
    int Row = P.MeasurementsIndex;
    if (Row < 0 || Row >= FMeasurementsLB->count()) Row = 0;
    {
        const QSignalBlocker Block(FMeasurementsLB);
        FMeasurementsLB->setCurrentRow(Row);
    }
    FDM.UpdateStyle();
    if (TConversionsForm* C = Conversions()) {
        C->LoadUnits(TQelMeasurement(MeasurementOfRow(Row)));
        C->UpdateHideLog();
        C->SetFromRow(P.FromListIndex);
        C->SetToRow(P.ToListIndex);
        // Files that name the units keep them wherever their rows have gone.
        if (!P.FromUnit.isEmpty()) C->SetFromUnitIdentity(P.FromUnit);
        if (!P.ToUnit.isEmpty()) C->SetToUnitIdentity(P.ToUnit);
        C->UpdateFromValue();
        C->DoConvert();
        C->UpdatePreferences();
    }
    FFirstRun = false;
}

void TMainForm::RestoreGeometry()
{
    const TPreferences& P = Preferences();
    // Without a stored size the window keeps its designed size, centred.
    // Left and Top are the frame's corner (what move() takes), width and height the inside.
    // Either way the window is fitted to the screen with its title bar in reach.
    const QMargins Frame = FrameMargins(this);
    const QRect Stored = P.WindowWidth > 0 && P.WindowHeight > 0
                             ? QRect(P.WindowLeft + Frame.left(), P.WindowTop + Frame.top(),
                                     std::max(P.WindowWidth, minimumWidth()), std::max(P.WindowHeight, minimumHeight()))
                             : Centred(QRect(0, 0, DesignedWidth, DesignedHeight));
    const QRect R = FitOnScreen(Stored, Frame, minimumSize());
    move(R.topLeft() - QPoint(Frame.left(), Frame.top()));
    resize(R.size());
    // A window minimised at exit opens normally; a maximised one keeps its normal size beneath.
    if (P.WindowState == 2) setWindowState(windowState() | Qt::WindowMaximized);
}

void TMainForm::RecordFrameOffset()
{
    if (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)) return;
    FNormalFrameOffset = geometry().topLeft() - pos();
}

void TMainForm::moveEvent(QMoveEvent* Event)
{
    QWidget::moveEvent(Event);
    RecordFrameOffset();
}

void TMainForm::resizeEvent(QResizeEvent* Event)
{
    QWidget::resizeEvent(Event);
    RecordFrameOffset();
}

void TMainForm::RecordState()
{
    TPreferences& P = Preferences();
    P.WindowState = isMinimized() ? 1 : isMaximized() ? 2 : 0;
    // Minimised or maximised, the normal place is the inner rectangle: step back by the frame
    // the window had when it was last normal, so the stored corner is the frame's, as when
    // normal (without this the window crept down a title bar each time).
    QRect R = normalGeometry();
    if (P.WindowState == 0)
        R = QRect(pos(), size());
    else
        R.moveTopLeft(R.topLeft() -
                      (geometry().topLeft() != pos() ? geometry().topLeft() - pos() : FNormalFrameOffset));
    if (R.width() > 0 && R.height() > 0) {
        P.WindowLeft = R.left();
        P.WindowTop = R.top();
        P.WindowWidth = R.width();
        P.WindowHeight = R.height();
    }
    P.ModulesCollapsed = FMainNB->Collapsed();
    P.NavBarSplitter = FMainNB->SplitterPosition();
    P.MeasurementsIndex = FMeasurementsLB->currentRow();
}

bool TMainForm::SaveSession()
{
    // Before the first activation nothing was loaded: saving would put defaults over the file.
    if (FFirstRun) return true;
    RecordState();
    if (const TConversionsForm* C = Conversions()) {
        TPreferences& P = Preferences();
        P.FromListIndex = std::max(0, C->FromRow());
        P.ToListIndex = std::max(0, C->ToRow());
        P.FromUnit = C->FromUnitIdentity();
        P.ToUnit = C->ToUnitIdentity();
    }
    SavePreferences(FDM);
    return FDM.StoreCtrl()->FlushStorage();
}

void TMainForm::FormDestroy()
{
    // Without a first activation nothing was loaded: saving would put defaults over the file.
    const bool Record = !FFirstRun;
    if (Record) RecordState();
    // The conversions module records its grid rows as it goes.
    for (int I = 1; I <= ModuleSlotCount; ++I) {
        delete FFormList[I];
        FFormList[I] = nullptr;
    }
    FMeasurementList.clear();
    if (Record) SavePreferences(FDM);
}

TModuleForm* TMainForm::DisplayForm(int I)
{
    if (I < 1 || I > ModuleSlotCount) return nullptr;
    if (I == mnWhatsNew && FShownModule != mnWhatsNew) FModuleBeforeWhatsNew = FShownModule;
    TModuleForm* F = FFormList[I];
    auto* Stack = static_cast<QStackedLayout*>(FFormPanel->layout());
    if (!F) {
        F = CreateModule(I);
        if (F) {
            FFormList[I] = F;
            Stack->addWidget(F);
            F->UpdatePreferences();
        }
    }
    FShownModule = I;
    if (F) {
        Stack->setCurrentWidget(F);
        F->show();
    } else {
        Stack->setCurrentIndex(0);
    }

    switch (I) {
        case mnAbout:
            FInfoModule = I;
            SelectItem(FInfoPL, 0);
            break;
        case mnPrefUI:
        case mnPrefHints:
        case mnPrefPrinting:
        case mnPrefUpdates:
            FSetupModule = I;
            if (F) F->FocusFirstControl();
            SelectItem(FSetupPL, I - mnPrefUI);
            break;
        case mnWhatsNew:
            FInfoModule = I;
            SelectItem(FInfoPL, InfoItemWhatsNew);
            break;
        case mnAWG:
        case mnMetricPrefixes:
        case mnCircleCalc:
        case mnSphereCalc:
            FToolsModule = I;
            SelectItem(FToolsPL, ToolsRow(I));
            if (F) F->FocusFirstControl();
            break;
        case mnConversions:
            if (TConversionsForm* C = Conversions()) {
                C->UpdateDecimals();
                C->FocusFirstControl();
            }
            break;
        default:
            break;
    }
    return F;
}

void TMainForm::SelectItem(QListWidget* List, int Row)
{
    QListWidgetItem* Item = List->item(Row);
    if (!Item || !(Item->flags() & Qt::ItemIsEnabled)) return;
    List->setCurrentItem(Item, QItemSelectionModel::ClearAndSelect);
}

void TMainForm::ActivatePanel(int Panel) { FMainNB->SetActivePanel(Panel); }

void TMainForm::FocusPanelList(QListWidget* List)
{
    // A collapsed bar hides its lists: the bar opens, so the user sees what has the focus.
    FMainNB->SetCollapsed(false);
    List->setFocus();
}

void TMainForm::MainNBPanelActivate(int Panel)
{
    switch (Panel) {
        case npMeasurements:
        case npFavourites:
            DisplayForm(mnConversions);
            break;
        case npTools:
            DisplayForm(FToolsModule ? FToolsModule : mnAWG);
            break;
        case npSetup:
            DisplayForm(FSetupModule ? FSetupModule : mnPrefUI);
            break;
        case npInfo:
            DisplayForm(FInfoModule ? FInfoModule : mnAbout);
            break;
        default:
            break;
    }
}

void TMainForm::ItemClick(QListWidget* List, int Row)
{
    const TNavItem* Item = List == FToolsPL   ? ItemAt(ToolsItems, Row)
                           : List == FSetupPL ? ItemAt(SetupItems, Row)
                                              : ItemAt(InfoItems, Row);
    if (!Item) return;
    if (Item->Module == mnWhatsNew)
        ShowWhatsNew();
    else if (Item->Module != 0)
        DisplayForm(Item->Module);
    else
        ShowHelpTopic(Item->Topic, this);
}

void TMainForm::ShowWhatsNew()
{
    if (auto* Viewer = dynamic_cast<TFileViewerForm*>(DisplayForm(mnWhatsNew))) Viewer->AssignFile(WhatsNewFileName());
}

void TMainForm::LeaveWhatsNew()
{
    // Back to the module shown before, in its own panel, with its item highlighted.
    const int Back =
        FModuleBeforeWhatsNew > 0 && FModuleBeforeWhatsNew != mnWhatsNew ? FModuleBeforeWhatsNew : mnConversions;
    int Panel = npInfo;
    if (Back == mnConversions)
        Panel = npMeasurements;
    else if (Back >= mnPrefUI && Back <= mnPrefUpdates)
        Panel = npSetup;
    else if (Back >= mnAWG && Back <= mnSphereCalc)
        Panel = npTools;
    if (Panel == npInfo) FInfoModule = Back;
    ActivatePanel(Panel);
    if (FShownModule != Back) DisplayForm(Back);
}

QString TMainForm::WhatsNewFileName() const { return ProgramDataFile(FProgramFolder, QStringLiteral("whatsnew.txt")); }

void TMainForm::OpenHelp(int Topic, int InfoItem)
{
    ActivatePanel(npInfo);
    FocusPanelList(FInfoPL);
    SelectItem(FInfoPL, InfoItem);
    ShowHelpTopic(Topic, this);
}

void TMainForm::UpdateCaption()
{
    setWindowTitle(AppTitleVersion() + QStringLiteral(" - ") + LanguageOwnName(DisplayLanguage()));
}

QString TMainForm::MeasurementsHint() { return tr("Measurements<br>ShortCut: [Alt-M]"); }

void TMainForm::TranslateTexts()
{
    FMeasurementsLB->setAccessibleName(tr("Measurements"));
    FFindField->setAccessibleName(tr("Find a unit"));
    FFindField->setPlaceholderText(tr("Find a unit (Ctrl+F)"));
    FFindField->setToolTip(
        tr("Find any unit of any measurement, or type a conversion (5 ft to m).<br>"
           "ShortCut: [Ctrl-F]"));
    const std::pair<QString, QString> Panels[] = {
        {tr("Measurements"), MeasurementsHint()},
        {tr("Tools"), tr("Extra Tools<br>ShortCut: [Alt-O]  ")},
        {tr("Setup"), tr("Setup Preferences<br>ShortCut: [Alt-S]  ")},
        {tr("Info"), tr("Information<br>ShortCut: [Alt-I]  ")},
        {tr("Favourites"), tr("Favourite and recent conversions<br>ShortCut: [Alt-P], [Ctrl-1] to [Ctrl-9]  ")},
    };
    for (int I = 0; I < int(std::size(Panels)); ++I) {
        FMainNB->SetPanelCaption(I, Panels[I].first);
        FMainNB->SetPanelHint(I, Panels[I].second);
    }
    FToolsPL->setAccessibleName(Panels[npTools].first);
    FSetupPL->setAccessibleName(Panels[npSetup].first);
    FInfoPL->setAccessibleName(Panels[npInfo].first);
    TranslateItems(FToolsPL, ToolsItems);
    TranslateItems(FSetupPL, SetupItems);
    TranslateItems(FInfoPL, InfoItems);
}

void TMainForm::UpdateLanguage()
{
    // The translations first: the texts read below are then in the new language.
    const TQelLanguage Language = DisplayLanguage();
    if (Language != InstalledLanguage()) InstallTranslations(Language);
    FDM.Converter()->SetLanguage(Language);
    TranslateTexts();
    UpdateCaption();
    UpdateMeasurements();
    if (FFavouritesPanel) FFavouritesPanel->Refresh();
    for (int I = 1; I <= ModuleSlotCount; ++I)
        if (FFormList[I]) FFormList[I]->UpdateLanguage();
    if (FFirstRun) return;
    if (TConversionsForm* C = Conversions()) {
        const int From = C->FromRow();
        const int To = C->ToRow();
        C->LoadUnits(TQelMeasurement(MeasurementOfRow(FMeasurementsLB->currentRow())));
        C->SetFromRow(From);
        C->SetToRow(To);
        C->UpdateFromValue();
        C->DoConvert();
    }
}

void TMainForm::UpdateMeasurements()
{
    // The measurement selected before stays selected, wherever the new names sort it.
    const int Selected = MeasurementOfRow(FMeasurementsLB->currentRow());
    FMeasurementList = FDM.Converter()->GetMeasurementList();
    std::stable_sort(FMeasurementList.begin(), FMeasurementList.end(),
                     [](const TQelListItem& A, const TQelListItem& B) {
                         return QString::compare(A.Text, B.Text, Qt::CaseInsensitive) < 0;
                     });
    const QSignalBlocker Block(FMeasurementsLB);
    FMeasurementsLB->setUpdatesEnabled(false);
    FMeasurementsLB->clear();
    int Row = -1;
    for (const TQelListItem& It : FMeasurementList) {
        auto* Item = new QListWidgetItem(It.Text, FMeasurementsLB);
        Item->setData(Qt::UserRole, It.Index);
        if (It.Index == Selected) Row = FMeasurementsLB->count() - 1;
    }
    FMeasurementsLB->setCurrentRow(Row);
    FMeasurementsLB->setUpdatesEnabled(true);
}

int TMainForm::MeasurementOfRow(int Row) const
{
    const QListWidgetItem* Item = FMeasurementsLB->item(Row);
    return Item ? Item->data(Qt::UserRole).toInt() : -1;
}

void TMainForm::UpdatePreferences()
{
    const QFont Font = DisplayFont();
    setFont(Font);
    FMeasurementsLB->setFont(Font);
    FMainNB->SetFonts(Font, DisplayFont(2));
    for (QListWidget* List : {FToolsPL, FSetupPL, FInfoPL}) List->setFont(DisplayFont(1));
    ColorMeasurementsLB(FMeasurementsLB->hasFocus());
    for (int I = 1; I <= ModuleSlotCount; ++I)
        if (FFormList[I]) FFormList[I]->UpdatePreferences();
}

void TMainForm::MarkUpdates(const QString& SiteVersion)
{
    QListWidgetItem* Item = FSetupPL->item(mnPrefUpdates - mnPrefUI);
    if (!Item) return;
    Item->setIcon(style()->standardIcon(QStyle::SP_MessageBoxInformation));
    Item->setToolTip(tr("A newer version (%1) is available.").arg(SiteVersion.toHtmlEscaped()));
}

void TMainForm::ColorMeasurementsLB(bool Focused)
{
    // As the grids: the viewport, which paints the rows, takes the colour too.
    const TQelColorSection& Colors = FDM.DefUICtrl()->ColorSettings();
    SetCellColor(FMeasurementsLB, Focused ? Colors.FocusColor() : Colors.ReadOnlyColor());
}

void TMainForm::MeasurementsLBClick()
{
    if (FFirstRun) return;
    if (TConversionsForm* C = Conversions()) {
        const int Measurement = MeasurementOfRow(FMeasurementsLB->currentRow());
        if (Measurement >= 0) C->LoadUnits(TQelMeasurement(Measurement));
    }
}

void TMainForm::OpenFinder(const QString& Text) { ShowFinderChoice(ExecuteFinder(FDM, this, Text)); }

void TMainForm::OpenRequest(const TOpenRequest& Request)
{
    if (isMinimized()) showNormal();
    raise();
    activateWindow();
    if (QApplication::activeModalWidget()) return;
    const TFinderChoice Choice = ChoiceForRequest(FDM, Request);
    if (Choice.Kind == TFinderChoice::fkNone)
        OpenFinder(Request.Text);
    else
        ShowFinderChoice(Choice);
}

bool TMainForm::OpenFavourite(bool Recent, int I)
{
    const TFavourites& List = Recent ? *FDM.RecentConversions() : *FDM.Favourites();
    if (I < 0 || I >= List.Count()) return false;
    const TFavourite& F = List.At(I);
    const TResolvedFavourite R = TFavourites::Resolve(*FDM.Converter(), F);
    if (!R.Ok) return false;
    TFinderChoice Choice;
    Choice.Kind = TFinderChoice::fkConversion;
    Choice.Measurement = R.Measurement;
    Choice.From = R.From;
    Choice.To = R.To;
    Choice.ValueText = F.Value;
    if (Choice.ValueText.isEmpty())
        if (const TConversionsForm* C = Conversions()) Choice.ValueText = C->FromValueEdit()->text();
    ShowFinderChoice(Choice);
    return true;
}

void TMainForm::ShowFinderChoice(const TFinderChoice& Choice)
{
    if (Choice.Kind == TFinderChoice::fkNone) return;
    if (!IsShown(mnConversions)) {
        ActivatePanel(npMeasurements);
        DisplayForm(mnConversions);
    }
    for (int Row = 0; Row < FMeasurementsLB->count(); ++Row)
        if (MeasurementOfRow(Row) == int(Choice.Measurement)) FMeasurementsLB->setCurrentRow(Row);
    TConversionsForm* C = Conversions();
    if (!C) return;
    switch (Choice.Kind) {
        case TFinderChoice::fkFromUnit:
            C->SelectUnitNo(true, Choice.Unit);
            C->FocusFirstControl();
            break;
        case TFinderChoice::fkToUnit:
            C->SelectUnitNo(false, Choice.Unit);
            C->FocusFirstControl();
            break;
        case TFinderChoice::fkConversion:
            C->SelectUnitNo(true, Choice.From);
            C->SelectUnitNo(false, Choice.To);
            C->SetFromText(Choice.ValueText);
            break;
        default:
            break;
    }
}

void TMainForm::MeasurementsLBEnter() { ColorMeasurementsLB(true); }

void TMainForm::MeasurementsLBExit() { ColorMeasurementsLB(false); }

void TMainForm::MeasurementsLBMouseMove(const QPoint& Pos)
{
    const int Row = FMeasurementsLB->indexAt(Pos).row();
    if (Row != FOldIndex) QToolTip::hideText();
    FOldIndex = Row;
    const QListWidgetItem* Item = FMeasurementsLB->item(Row);
    FMainNB->SetPanelHint(
        npMeasurements, Item ? tr("Click to choose: <b>%1</b>").arg(Item->text()) : tr("Click to Choose Measurement"));
}

void TMainForm::MeasurementsLBMouseLeave() { FMainNB->SetPanelHint(npMeasurements, MeasurementsHint()); }

int TMainForm::FocusedHelpTopic() const
{
    const QWidget* Focus = QApplication::focusWidget();
    for (const QWidget* W = Focus; W && W != this; W = W->parentWidget())
        if (auto* M = qobject_cast<const TModuleForm*>(W)) return M->HelpTopic();
    // The navigation bar and its lists belong to the main window itself.
    if (Focus && isAncestorOf(Focus)) return htMainWindow;
    if (const TModuleForm* M = Module(FShownModule); M && IsShown(FShownModule)) return M->HelpTopic();
    return htMainWindow;
}

bool TMainForm::FormKeyDown(QKeyEvent* Event)
{
    // A key counts as Alt+X or Shift+X only with that one modifier held.
    const Qt::KeyboardModifiers Mods =
        Event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const int Key = Event->key();
    if (Mods == Qt::ShiftModifier && Key == Qt::Key_F9) {
        if (IsShown(mnWhatsNew)) {
            SelectItem(FInfoPL, InfoItemWhatsNew);
        } else {
            // Esc comes back to the module shown now, not to the Info item opened on the way.
            const int Before = FShownModule;
            ActivatePanel(npInfo);
            ShowWhatsNew();
            FModuleBeforeWhatsNew = Before;
        }
        FocusPanelList(FInfoPL);
        return true;
    }
    if (Mods == Qt::ControlModifier && Key == Qt::Key_F) {
        OpenFinder(QString());
        return true;
    }
    if (Mods == Qt::ControlModifier && Key >= Qt::Key_1 && Key <= Qt::Key_9) {
        OpenFavourite(false, Key - Qt::Key_1);
        return true;
    }
    if (Mods == Qt::NoModifier && Key == Qt::Key_F10) {
        if (IsShown(mnAbout)) {
            SelectItem(FInfoPL, 0);
        } else {
            ActivatePanel(npInfo);
            DisplayForm(mnAbout);
        }
        FocusPanelList(FInfoPL);
        return true;
    }
    if (Mods == Qt::AltModifier) {
        switch (Key) {
            case Qt::Key_I:
                ActivatePanel(npInfo);
                FocusPanelList(FInfoPL);
                return true;
            case Qt::Key_M:
                if (!IsShown(mnConversions)) {
                    ActivatePanel(npMeasurements);
                    DisplayForm(mnConversions);
                }
                FocusPanelList(FMeasurementsLB);
                return true;
            case Qt::Key_O:
                ActivatePanel(npTools);
                // The highlighted item is the tool shown, wherever the arrows left the list.
                SelectItem(FToolsPL, ToolsRow(FShownModule));
                FocusPanelList(FToolsPL);
                return true;
            case Qt::Key_P:
                ActivatePanel(npFavourites);
                FocusPanelList(FFavouritesPanel->FavouritesList());
                return true;
            case Qt::Key_S:
                ActivatePanel(npSetup);
                FocusPanelList(FSetupPL);
                return true;
            case Qt::Key_U:
                OpenHelp(htUnits, InfoItemUnits);
                return true;
            case Qt::Key_F1:
                OpenHelp(htContents, InfoItemHelp);
                return true;
            case Qt::Key_F2:
                OpenHelp(htSignificantFigures, InfoItemSigFigs);
                return true;
            default:
                break;
        }
    }
    // F2 in a favourites list renames the entry there, rather than log the conversion.
    if (Mods == Qt::NoModifier && Key == Qt::Key_F2 && qobject_cast<TFavouritesList*>(QApplication::focusWidget()))
        return false;
    if (TModuleForm* M = Module(FShownModule); M && IsShown(FShownModule) && M->ModuleKeyDown(Event)) return true;
    if (Mods == Qt::NoModifier && Key == Qt::Key_F1) {
        ShowHelpTopic(FocusedHelpTopic(), this);
        return true;
    }
    return false;
}

bool TMainForm::eventFilter(QObject* Watched, QEvent* Event)
{
    switch (Event->type()) {
        case QEvent::KeyPress: {
            auto* W = qobject_cast<QWidget*>(Watched);
            if (W && W->window() == this && FormKeyDown(static_cast<QKeyEvent*>(Event))) return true;
            break;
        }
        case QEvent::MouseMove:
            if (Watched == FMeasurementsLB->viewport())
                MeasurementsLBMouseMove(static_cast<QMouseEvent*>(Event)->position().toPoint());
            break;
        case QEvent::Leave:
            if (Watched == FMeasurementsLB->viewport()) MeasurementsLBMouseLeave();
            break;
        case QEvent::FocusIn:
            if (Watched == FMeasurementsLB) MeasurementsLBEnter();
            break;
        case QEvent::FocusOut:
            if (Watched == FMeasurementsLB) MeasurementsLBExit();
            break;
        default:
            break;
    }
    return QWidget::eventFilter(Watched, Event);
}

void TMainForm::setVisible(bool Visible)
{
    // The first activation runs before the window is laid out and reaches the screen: the stored
    // geometry is the first one seen, and the widgets are polished once, in the chosen style.
    if (Visible && FFirstRun) FormActivate();
    QWidget::setVisible(Visible);
}

void TMainForm::closeEvent(QCloseEvent* Event)
{
    Event->accept();
    emit Closed();
}

int TAppStartup::Run(int& Argc, char** Argv, const TOpenRequest& Request,
                     const std::function<void(TMainForm&)>& Started)
{
    std::optional<QApplication> App;
    {
        // A display that cannot be opened ends here with a plain message, not an abort.
        TWindowSystemGuard Guard;
        App.emplace(Argc, Argv);
    }
    // A request goes to the window already open when there is one; this start then ends.
    if (!Request.IsEmpty() && TSingleInstance::HandOver(Request)) return 0;
    QDir::setCurrent(QelProgramFolder());
    QApplication::setApplicationName(AppTitle);
    SetUpAppIdentity();
    // The main window ends the program even while the help window is open.
    QApplication::setQuitOnLastWindowClosed(false);
    // The widget style every visual style builds on, before the first widget: the widgets are
    // then created in it instead of being re-polished when the visual style is applied.
    InstallQelStyle();
    const QFont Desktop = QApplication::font();
    SetDisplayFontDefaults(Desktop.family(), Desktop.pointSize() > 0 ? Desktop.pointSize() : 9);

    // Caught until the settings file is written: a second signal during the close changes nothing.
    TSignalWatcher Signals(TSignalWatcher::SessionEnd());
    auto DM = std::make_unique<TGeneralDM>();
    int Result = 0;
    {
        TMainForm Form(*DM);
        QObject::connect(&Form, &TMainForm::Closed, &*App, &QCoreApplication::quit);
        // A logout, systemd or Ctrl+C in the terminal: the window closes as if the user closed it.
        QObject::connect(&Signals, &TSignalWatcher::Received, &Form, [&Form, Closing = false](int) mutable {
            if (std::exchange(Closing, true)) return;
            CloseLikeTheUser(Form);
        });
        // The X11 session manager asks each program to save before the session ends.
        QObject::connect(&*App, &QGuiApplication::commitDataRequest, &Form, [&Form] { Form.SaveSession(); });
        Form.show();
        // In the background, after the window is up: start-up never waits for the network.
        StartWeeklyUpdateCheck(Form, DM->SettingsFolder());
        TSingleInstance Instance;
        Instance.Listen();
        QObject::connect(&Instance, &TSingleInstance::Requested, &Form,
                         [&Form](const TOpenRequest& R) { Form.OpenRequest(R); });
        if (!Request.IsEmpty()) QTimer::singleShot(0, &Form, [&Form, Request] { Form.OpenRequest(Request); });
        if (Started) QTimer::singleShot(0, &Form, [&Form, &Started] { Started(Form); });
        Result = App->exec();
    }
    DM.reset();
    // The settings are written: a signal now would only turn a normal end into a killed one.
    Signals.IgnoreFromNowOn();
    return Result;
}
