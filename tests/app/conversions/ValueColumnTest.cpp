// The value column of the To grid driven by keys: the From value in every unit at once, following
// each keystroke, formatted as the To field, and copied as tab-separated text.

#include "ConversionsFixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>
#include <QToolButton>

namespace {

constexpr int FeetInches = 78;  // the composite unit of distance

class ValueColumnTest : public ConversionsFixture {
protected:
    static QString ValueOf(TConversionsForm& C, int Unit)
    {
        const TUnitGridModel* M = C.ToGrid()->Model();
        return M->CellText(ugcValue, M->RowOfUnit(Unit));
    }
};

TEST_F(ValueColumnTest, FollowsEveryKeystrokeFormattedAsTheToField)
{
    TConversionsForm& C = MetresToFeet();
    EXPECT_TRUE(C.ToGrid()->isColumnHidden(ugcValue));
    Key(C, Qt::Key_V, Qt::AltModifier);
    ASSERT_TRUE(C.ValuesShown());
    EXPECT_TRUE(C.Button(QStringLiteral("ValuesBtn"))->isChecked());
    EXPECT_FALSE(C.ToGrid()->isColumnHidden(ugcValue));
    EXPECT_GT(C.ToGrid()->columnWidth(ugcValue), 0);
    EXPECT_EQ(C.FromValueEdit(), QApplication::focusWidget());

    // Each key typed changes every row; the selected row shows what the To field shows.
    struct TStep {
        Qt::Key Key;
        const char* Feet;
        const char* Millimetres;
        const char* FeetInches;
    };
    C.FromValueEdit()->selectAll();
    QTest::keyClick(C.FromValueEdit(), Qt::Key_Backspace);
    const TStep Steps[] = {
        {Qt::Key_2, "6.5617", "2,000.0000", "6ft 6.7402in"},
        {Qt::Key_5, "82.0210", "25,000.0000", "82ft 0.2520in"},
        {Qt::Key_Backspace, "6.5617", "2,000.0000", "6ft 6.7402in"},
    };
    for (const TStep& S : Steps) {
        QTest::keyClick(C.FromValueEdit(), S.Key);
        EXPECT_EQ(ValueOf(C, edtFeet), S.Feet);
        EXPECT_EQ(ValueOf(C, edtFeet), C.ToValueEdit()->text());
        EXPECT_EQ(ValueOf(C, edtMillimetres), S.Millimetres);
        EXPECT_EQ(ValueOf(C, FeetInches), S.FeetInches);
    }
    // The decimal places and the scale apply to the column as to the To field.
    C.DecimalPlacesSE()->setFocus();
    C.DecimalPlacesSE()->selectAll();
    QTest::keyClicks(C.DecimalPlacesSE(), "1");
    QTest::keyClick(C.DecimalPlacesSE(), Qt::Key_Return);
    EXPECT_EQ(ValueOf(C, edtMillimetres), "2,000.0");
    // A value that cannot convert shows the error text in every row.
    Type(C, "1e400");
    EXPECT_EQ(ValueOf(C, edtFeet), TConversionsForm::ErrorText);

    // The grid is still searched by name and the column goes with the toggle.
    Type(C, "2");
    C.ToSearch()->setText(QStringLiteral("Millim"));
    Key(C, Qt::Key_F10, Qt::ControlModifier);
    EXPECT_EQ(C.ToGrid()->SelectedUnit(), int(edtMillimetres));
    EXPECT_EQ(C.ToValueEdit()->text(), ValueOf(C, edtMillimetres));
    Key(C, Qt::Key_V, Qt::AltModifier);
    EXPECT_FALSE(C.ValuesShown());
    EXPECT_TRUE(C.ToGrid()->isColumnHidden(ugcValue));
}

TEST_F(ValueColumnTest, CopiesTheGridOrTheSelectedRowsTabSeparated)
{
    TConversionsForm& C = MetresToFeet();
    Type(C, "1");
    QClipboard* Clip = QGuiApplication::clipboard();

    // Without the column, the copy is every unit all the same.
    Clip->clear();
    Key(C, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    const QStringList Hidden = Clip->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    EXPECT_EQ(Hidden.size(), C.ToGrid()->Model()->rowCount());

    Key(C, Qt::Key_V, Qt::AltModifier);
    Clip->clear();
    Key(C, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    const QStringList All = Clip->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    EXPECT_EQ(All, Hidden);
    ASSERT_EQ(All.size(), C.ToGrid()->Model()->rowCount());
    for (int R = 0; R < All.size(); ++R)
        EXPECT_EQ(All[R],
                  C.ToGrid()->Model()->CellText(ugcName, R) + "\t" + C.ToGrid()->Model()->CellText(ugcValue, R));
    EXPECT_TRUE(All.contains("Feet\t3.2808"));
    EXPECT_TRUE(All.contains("Feet / Inches\t3ft 3.3701in"));

    // Rows chosen with Shift and the arrows are copied alone, in the grid's order.
    SelectUnit(C.ToGrid(), edtFeet);
    C.ToGrid()->setFocus();
    const int First = C.ToGrid()->SelectedRow();
    QTest::keyClick(C.ToGrid(), Qt::Key_Down, Qt::ShiftModifier);
    Clip->clear();
    Key(C, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Clip->text(), All[First] + "\n" + All[First + 1] + "\n");
    // The row moved to is the To unit.
    EXPECT_EQ(C.ToGrid()->SelectedRow(), First + 1);
}

}  // namespace
