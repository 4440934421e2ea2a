#include "Module.AWG.h"

#include "Tool.TableModel.h"
#include "base/General.DM.h"
#include "base/General.Preferences.h"
#include "base/Grid.Look.h"

#include "Qel.Math.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QStyle>
#include <QTableView>
#include <QToolButton>

#include <cmath>

namespace {

// One circular mil in square metres: the area of a circle one thousandth of an inch across.
constexpr Extended CircularMil = QelPi / 4 * 0.0000254L * 0.0000254L;

// A thin window border and a grid line: one pixel on every desktop this runs on.
constexpr int SystemBorderWidth = 1;
constexpr int GridLineWidth = 1;

// The column headers, translated in the window's context.
const char* const AWGHeaders[] = {
    QT_TRANSLATE_NOOP("TAWGForm", "AWG"),
    QT_TRANSLATE_NOOP("TAWGForm", "Dia mm"),
    QT_TRANSLATE_NOOP("TAWGForm", "Dia Inches"),
    QT_TRANSLATE_NOOP("TAWGForm", "C/S Area sq mm"),
    QT_TRANSLATE_NOOP("TAWGForm", "C/S Area sq in"),
    QT_TRANSLATE_NOOP("TAWGForm", "C/S Area CM"),
};
const Qt::Alignment AWGAlignments[] = {Qt::AlignHCenter, Qt::AlignRight, Qt::AlignRight,
                                       Qt::AlignRight,   Qt::AlignRight, Qt::AlignRight};

// Circular mils of the MCM sizes, gauge numbers -9 to -6.
constexpr double MCMSizes[] = {1000000, 750000, 500000, 250000};

}  // namespace

TAWGForm::TAWGForm(TGeneralDM& DM, QWidget* Parent) : TToolForm(DM, htAWG, Parent)
{
    setObjectName(QStringLiteral("AWGForm"));
    FCopyBtn = AddToolButton(QStringLiteral("CopyBtn"), QString(), QString());
    FHideMCMBtn = AddToolButton(QStringLiteral("HideMCMBtn"), QString(), QString());
    connect(FCopyBtn, &QToolButton::clicked, this, &TAWGForm::CopyBtnClick);
    connect(FHideMCMBtn, &QToolButton::clicked, this, &TAWGForm::HideMCMBtnClick);
    AddModuleKey(Qt::ControlModifier, Qt::Key_C, FCopyBtn);
    AddModuleKey(Qt::AltModifier, Qt::Key_H, FHideMCMBtn);

    QList<TToolTableModel::TColumn> Columns;
    for (const Qt::Alignment A : AWGAlignments) Columns.append({QString(), A});
    FModel = new TToolTableModel(Columns, this);
    FAWGGrid = AddGrid(QStringLiteral("AWGGrid"));
    FAWGGrid->setModel(FModel);
    FAWGGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    FAWGGrid->setColumnWidth(0, Column0Width);
    for (int C = 1; C < ColumnCount; ++C) FAWGGrid->setColumnWidth(C, 135);

    FFromRow = -9;
    FToRow = 40;
    UpdatePreferences();
    UpdateHideMCMBtn();
    FillGrid();
    Retranslate();
}

void TAWGForm::Retranslate()
{
    TToolForm::Retranslate();
    SetTitle(tr("American Wire Gauges"));
    setToolTip(tr("American Wire Gauges and Common Conversions."));
    FCopyBtn->setToolTip(tr("Copies the Selected Row<br>Shortcut: Ctrl-C"));
    // The angle brackets are escaped: the hint is rich text, where "<Alt-H>" would vanish as a tag.
    FHideMCMBtn->setToolTip(tr("Toggle whether the MCM values are shown.<br>Shortcut: &lt;Alt-H&gt;"));
    FCopyBtn->setText(tr("Copy"));
    UpdateHideMCMBtn();
    for (int C = 0; C < ColumnCount; ++C) FModel->SetHeader(C, tr(AWGHeaders[C]));
    FormResize();  // the columns fit the headers' new widths
}

void TAWGForm::UpdatePreferences()
{
    ApplyDisplayFonts();
    ApplyGridLook(FAWGGrid, FDM.DefUICtrl());
    // The numbers follow the number format (separators, grouping) at once; the row stays.
    if (FModel->rowCount() > 0) {
        const int Row = FAWGGrid->currentIndex().row();
        FillGrid();
        if (Row > 0 && Row < FModel->rowCount()) FAWGGrid->selectRow(Row);
    }
    FormResize();
}

void TAWGForm::FocusFirstControl() { FCopyBtn->setFocus(Qt::OtherFocusReason); }

QString TAWGForm::GaugeLabel(int N)
{
    static const char* const Labels[] = {"1000 MCM",    "750 MCM",    "500 MCM",   "250 MCM",  "000000 (6/0)",
                                         "00000 (5/0)", "0000 (4/0)", "000 (3/0)", "00 (2/0)", "0 (1/0)"};
    if (N >= -9 && N <= 0) return QString::fromLatin1(Labels[N + 9]);
    return QString::number(N);
}

void TAWGForm::UpdateHideMCMBtn()
{
    if (Preferences().HideMCM) {
        FHideMCMBtn->setText(tr("Show MCM"));
        FFromRow = -5;
    } else {
        FHideMCMBtn->setText(tr("Hide MCM"));
        FFromRow = -9;
    }
    FToRow = 40;
}

void TAWGForm::FillGrid()
{
    const TQelFormatter& F = *FDM.DefFormatter();
    auto Text = [&F](double Value, int Places) { return F.DoubleToStr(Value, Places); };
    QList<QStringList> Rows;
    for (int N = FFromRow; N <= FToRow; ++N) {
        QStringList Row(ColumnCount);
        Row[0] = GaugeLabel(N);
        if (N <= -6) {
            const double CM = MCMSizes[N + 9];
            Row[5] = Text(CM, 2);
            const double AreaMM = static_cast<double>(CircularMil * CM * 1000000);
            Row[3] = Text(AreaMM, 4);
            const double DiaMM = static_cast<double>(2 * std::sqrt(AreaMM / QelPi));
            Row[1] = Text(DiaMM, 4);
            const double DiaIn = static_cast<double>(0.001L * DiaMM / 0.0254L);
            Row[2] = Text(DiaIn, 4);
            const Extended HalfIn = DiaIn / 2.0L;
            Row[4] = Text(static_cast<double>(HalfIn * HalfIn * QelPi), 4);
        } else {
            const double DiaIn = static_cast<double>(0.005L * MathPowerDouble(92, (36.0L - N) / 39));
            const int D = N <= 20 ? 6 : 8;
            Row[2] = Text(DiaIn, D);
            const Extended HalfIn = DiaIn / 2.0L;
            Row[4] = Text(static_cast<double>(HalfIn * HalfIn * QelPi), D);
            const double DiaMM = static_cast<double>(DiaIn * 0.0254L * 1000);
            Row[1] = Text(DiaMM, D);
            const Extended HalfMM = DiaMM / 2.0L;
            const double AreaMM = static_cast<double>(HalfMM * HalfMM * QelPi);
            Row[3] = Text(AreaMM, D);
            Row[5] = Text(static_cast<double>(AreaMM * 0.000001L / CircularMil), D - 4);
        }
        Rows.append(Row);
    }
    FModel->SetRows(std::move(Rows));
    FormResize();
    SelectFirstRow(FAWGGrid);
}

void TAWGForm::HideMCMBtnClick()
{
    TPreferences& P = Preferences();
    P.HideMCM = !P.HideMCM;
    UpdateHideMCMBtn();
    FillGrid();
}

void TAWGForm::CopyBtnClick()
{
    const int Row = FAWGGrid->currentIndex().row();
    if (Row < 0) return;
    QString Text;
    for (int C = 0; C < ColumnCount; ++C) {
        Text += FModel->Cell(Row, C) + QLatin1Char(' ') + FModel->Header(C);
        if (C != ColumnCount - 1) Text += QLatin1Char(' ');
    }
    QApplication::clipboard()->setText(Text);
}

void TAWGForm::resizeEvent(QResizeEvent* Event)
{
    TToolForm::resizeEvent(Event);
    FormResize();
}

void TAWGForm::FormResize()
{
    // Columns 1 to 5 share what column 0, the grid lines, the scroll bar and the border leave,
    // up to 150 each, but never less than their header and numbers need: where the window is too
    // narrow for that, the grid scrolls sideways rather than cut a number.
    const int ScrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    // Column 0 is as wide as its longest gauge label needs in the grid's font (never narrower
    // than designed), so a large font does not cut "1000 MCM".
    const QFontMetrics Metrics(FAWGGrid->font());
    int First = 0;
    for (int N = -9; N <= 0; ++N) First = std::max(First, Metrics.horizontalAdvance(GaugeLabel(N)));
    const int Air = 2 * style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, FAWGGrid) + 12;
    FAWGGrid->setColumnWidth(0,
                             std::max({Column0Width, First + Air, FAWGGrid->horizontalHeader()->sectionSizeHint(0)}));
    int W = (width() - FAWGGrid->columnWidth(0) - ColumnCount * GridLineWidth - ScrollBar - 2 * SystemBorderWidth) / 5;
    W = std::clamp(W, 0, MaxColumnWidth);
    const auto* View = static_cast<const QAbstractItemView*>(FAWGGrid);
    for (int C = 1; C < ColumnCount; ++C)
        FAWGGrid->setColumnWidth(
            C, std::max({W, View->sizeHintForColumn(C), FAWGGrid->horizontalHeader()->sectionSizeHint(C)}));
}
