// Cells of grids and lists too narrow for their text: the whole text is in the cell's tool tip
// (with the item's own tool tip, where it has one), and only there.

#include "Qel.VCL.Accessible.h"
#include "Qel.VCL.Layouts.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHelpEvent>
#include <QListWidget>
#include <QStandardItemModel>
#include <QTest>
#include <QTextDocumentFragment>
#include <QToolTip>

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(ElidingCells, ACellTooNarrowForItsTextShowsItWholeInItsToolTip)
{
    QWidget Window;
    auto* Layout = new QHBoxLayout(&Window);
    // A grid whose name column is narrower than a long name.
    auto* Grid = new TQelGridView(&Window);
    QStandardItemModel Model(0, 1);
    Grid->setModel(&Model);
    Grid->horizontalHeader()->hide();
    Grid->setColumnWidth(0, 90);
    // A list that elides its rows at its width rather than scroll sideways.
    auto* List = new QListWidget(&Window);
    UseElidingRows(List);
    List->setFixedWidth(110);
    Layout->addWidget(Grid);
    Layout->addWidget(List);

    const QString Long = QStringLiteral("Centimetres per Second Squared");
    const struct {
        const char* Name;
        QAbstractItemView* View;
        QString Text;
        QString OwnTip;
        QStringList Expected;  // the tool tip's lines; none: no tool tip
    } Cases[] = {
        {"grid cell too narrow", Grid, Long, {}, {Long}},
        {"grid cell wide enough", Grid, QStringLiteral("Feet"), {}, {}},
        {"too narrow with a tip of its own",
         Grid,
         Long,
         QStringLiteral("Unit of <b>acceleration</b>"),
         {Long, QStringLiteral("Unit of acceleration")}},
        {"own tip that already names it",
         Grid,
         Long,
         QStringLiteral("About ") + Long,
         {QStringLiteral("About ") + Long}},
        {"wide enough with a tip of its own",
         Grid,
         QStringLiteral("Feet"),
         QStringLiteral("Unit of length"),
         {QStringLiteral("Unit of length")}},
        {"list row past the list's edge", List, Long, {}, {Long}},
        {"list row that fits", List, QStringLiteral("Time"), {}, {}},
    };
    for (const auto& C : Cases) {
        auto* Item = new QStandardItem(C.Text);
        Item->setToolTip(C.OwnTip);
        Model.appendRow(Item);
        auto* Row = new QListWidgetItem(C.Text, List);
        Row->setToolTip(C.OwnTip);
    }
    Window.resize(320, 300);
    Window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window));

    for (int R = 0; R < int(std::size(Cases)); ++R) {
        const auto& C = Cases[R];
        SCOPED_TRACE(C.Name);
        QToolTip::hideText();
        ASSERT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
        const QModelIndex Index = C.View->model()->index(R, 0);
        const QPoint At = C.View->visualRect(Index).intersected(C.View->viewport()->rect()).center();
        QHelpEvent Help(QEvent::ToolTip, At, C.View->viewport()->mapToGlobal(At));
        QApplication::sendEvent(C.View->viewport(), &Help);
        if (C.Expected.isEmpty()) {
            EXPECT_FALSE(QToolTip::isVisible()) << QToolTip::text().toStdString();
            continue;
        }
        if (!QToolTip::isVisible()) {
            ADD_FAILURE() << "no tool tip";
            continue;
        }
        const QString Shown =
            QTextDocumentFragment::fromHtml(QToolTip::text()).toPlainText().replace(QChar::LineSeparator, u'\n');
        EXPECT_EQ(Shown, C.Expected.join(u'\n'));
    }
    QToolTip::hideText();
}

}  // namespace
