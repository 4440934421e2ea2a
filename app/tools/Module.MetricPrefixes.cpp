/*
 * Shows a fixed three-column table of metric prefixes (magnitude, name and symbol) and copies the
 * selected row to the clipboard. The constructor applies fonts and the grid look, writes the rows,
 * then sets the translated headers. Each of these steps ends by refitting the columns, so the
 * widths follow whichever of font, cells or headers changed last.
 */
#include "Module.MetricPrefixes.h"

#include "Tool.TableModel.h"
#include "base/General.DM.h"
#include "base/Grid.Look.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QTableView>
#include <QToolButton>

#include <algorithm>

namespace {

// Each column's width at the designed display font (9 points); it grows with the font.
constexpr int ColumnWidth = 135;
// The point size that the designed width belongs to; FitColumns scales the width by the current
// font's average character width compared with this size's.
constexpr int ColumnWidthFontSize = 9;

// One table row as three UTF-16 literals, which become strings only when the grid is filled.
struct TPrefixRow {
    const char16_t* Magnitude;
    const char16_t* Prefix;
    const char16_t* Abbreviation;
};

// The micro sign is the Greek letter mu itself, so that it shows and copies as what it is.
const TPrefixRow PrefixRows[] = {
    {u"10 ^ 24", u"yotta", u"Y"},
    {u"10 ^ 21", u"zetta", u"Z"},
    {u"10 ^ 18", u"exa", u"E"},
    {u"10 ^ 15", u"peta", u"P"},
    {u"10 ^ 12", u"tera", u"T"},
    {u"10 ^ 9", u"giga", u"G"},
    {u"10 ^ 6", u"mega", u"M"},
    {u"10 ^ 3", u"kilo", u"k"},
    {u"10 ^ 2", u"hecto", u"h"},
    {u"10 ^ 1", u"deka / deca", u"da"},
    {u"0", u"", u""},
    {u"10 ^ -1", u"deci", u"d"},
    {u"10 ^ -2", u"centi", u"c"},
    {u"10 ^ -3", u"milli", u"m"},
    {u"10 ^ -6", u"micro", u"\u03BC"},
    {u"10 ^ -9", u"nano", u"n"},
    {u"10 ^ -12", u"pico", u"p"},
    {u"10 ^ -15", u"femto", u"f"},
    {u"10 ^ -18", u"atto", u"a"},
    {u"10 ^ -21", u"zepto", u"z"},
    {u"10 ^ -24", u"yocto", u"y"},
};

}  // namespace

TPrefixForm::TPrefixForm(TGeneralDM& DM, QWidget* Parent) : TToolForm(DM, htMetricPrefixes, Parent)
{
    setObjectName(QStringLiteral("PrefixForm"));
    FCopyBtn = AddToolButton(QStringLiteral("CopyBtn"), QString(), QString());
    connect(FCopyBtn, &QToolButton::clicked, this, &TPrefixForm::CopyBtnClick);
    AddModuleKey(Qt::ControlModifier, Qt::Key_C, FCopyBtn);

    // Three centred columns whose headers stay empty until Retranslate sets them.
    FModel = new TToolTableModel(
        {{QString(), Qt::AlignHCenter}, {QString(), Qt::AlignHCenter}, {QString(), Qt::AlignHCenter}}, this);
    FPrefixGrid = AddGrid(QStringLiteral("PrefixGrid"));
    FPrefixGrid->setModel(FModel);
    FPrefixGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);

    UpdatePreferences();
    FillGrid();
    Retranslate();
}

void TPrefixForm::Retranslate()
{
    TToolForm::Retranslate();
    SetTitle(tr("Metric Prefixes"));
    FCopyBtn->setText(tr("Copy"));
    FCopyBtn->setToolTip(tr("Copies the Selected Row<br>Shortcut: Ctrl-C"));
    FModel->SetHeader(0, tr("Magnitude"));
    FModel->SetHeader(1, tr("Prefix"));
    FModel->SetHeader(2, tr("Abbreviation"));
    FitColumns();  // never narrower than the new headers
}

void TPrefixForm::UpdatePreferences()
{
    ApplyDisplayFonts();
    ApplyGridLook(FPrefixGrid, FDM.DefUICtrl());
    FitColumns();
}

void TPrefixForm::FitColumns()
{
    // As wide as designed for the font's size (measured by its characters, so a wide family gets
    // wider columns too), and never narrower than a column's widest text, header or cell.
    QFont Designed = FPrefixGrid->font();
    Designed.setPointSizeF(ColumnWidthFontSize);
    // Integer arithmetic that multiplies before it divides: at average widths of 8 and 6 pixels
    // the columns come to 135 * 8 / 6 = 180. The divisor is kept at least 1, so a font that
    // reports zero width cannot cause a division by zero.
    const int Width = ColumnWidth * QFontMetrics(FPrefixGrid->font()).averageCharWidth() /
                      std::max(1, QFontMetrics(Designed).averageCharWidth());
    for (int C = 0; C < FModel->columnCount(); ++C)
        FPrefixGrid->setColumnWidth(
            C, std::max({ColumnWidth, Width, static_cast<const QAbstractItemView*>(FPrefixGrid)->sizeHintForColumn(C),
                         FPrefixGrid->horizontalHeader()->sectionSizeHint(C)}));
}

void TPrefixForm::FocusFirstControl() { FCopyBtn->setFocus(Qt::OtherFocusReason); }

void TPrefixForm::FillGrid()
{
    QList<QStringList> Rows;
    for (const TPrefixRow& R : PrefixRows)
        Rows.append(
            {QString::fromUtf16(R.Magnitude), QString::fromUtf16(R.Prefix), QString::fromUtf16(R.Abbreviation)});
    // The model gets the whole list at once. The columns then refit to the cells, and row 0 is
    // selected so that Copy works without a click.
    FModel->SetRows(std::move(Rows));
    FitColumns();
    SelectFirstRow(FPrefixGrid);
}

void TPrefixForm::CopyBtnClick()
{
    const int Row = FPrefixGrid->currentIndex().row();
    // With no current row nothing is copied and the clipboard keeps its text. Otherwise the cells
    // are joined by single spaces, as in "10 ^ 3 kilo k"; the empty prefix and symbol of the "0"
    // row still get their spaces.
    if (Row < 0) return;
    QStringList Cells;
    for (int C = 0; C < FModel->columnCount(); ++C) Cells << FModel->Cell(Row, C);
    QApplication::clipboard()->setText(Cells.join(QLatin1Char(' ')));
}
