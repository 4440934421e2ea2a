// The units the conversions window was left on come back as the same units at the next start,
// whatever was hidden or defined in between; a unit that is gone means the first row.

#include "ConversionsFixture.h"

#include "Qel.Conversion.UserUnits.h"
#include "Qel.Storage.UserUnits.h"

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

class StoredUnitsTest : public ConversionsFixture {
protected:
    QString UnitsFile() const { return QelUserUnitsFileName(DM->SettingsFolder()); }
    void Define(const QString& Name, TQelMeasurement M, long double Value)
    {
        QString Error;
        ASSERT_TRUE(QelUpdateUserUnitsFile(
            *DM->Converter(), UnitsFile(),
            [&](TQelUserUnitList& Units, QString&) {
                TQelUserUnitDefinition U;
                U.Name = Name;
                U.Measurement = M;
                U.Unit = QStringLiteral("0");
                U.Value = Value;
                Units.append(U);
                return true;
            },
            Error))
            << Error.toStdString();
    }
    TConversionsForm& Again()
    {
        auto* C = dynamic_cast<TConversionsForm*>(Restart().Module(mnConversions));
        EXPECT_NE(C, nullptr);
        return *C;
    }
};

TEST_F(StoredUnitsTest, AUnitHiddenBeforeTheSelectedOneLeavesTheSelectionOnIt)
{
    TConversionsForm& C = MetresToFeet();
    const int ToRow = C.ToGrid()->SelectedRow();
    ASSERT_GT(ToRow, 1);
    // A unit listed before feet is hidden between two runs (the hidden-units dialog of another
    // run, or a hand edit): feet moves up a row.
    const int Before = C.ToGrid()->Model()->Row(ToRow - 1).UnitNo;
    ASSERT_NE(Before, 0);
    Stop();
    QString Text = ReadSettings();
    const QRegularExpression Hidden(QStringLiteral("(?m)^Distance[^=\\n]*=([01]*)\\r?$"));
    const QRegularExpressionMatch M = Hidden.match(Text);
    ASSERT_TRUE(M.hasMatch()) << Text.toStdString();
    QString Bits = M.captured(1);
    Bits[Before] = QLatin1Char('1');
    Text.replace(M.capturedStart(1), M.capturedLength(1), Bits);
    WriteSettings(Text.toUtf8());
    ResetPreferences();
    DM = std::make_unique<TGeneralDM>(Dir.path());
    auto* C2 = dynamic_cast<TConversionsForm*>(Start().Module(mnConversions));
    ASSERT_NE(C2, nullptr);
    EXPECT_EQ(C2->ToGrid()->SelectedRow(), ToRow - 1);
    EXPECT_EQ(C2->ToGrid()->SelectedUnit(), int(edtFeet));
    EXPECT_EQ(C2->FromGrid()->SelectedUnit(), int(edtMetres));
}

TEST_F(StoredUnitsTest, AUserUnitIsKeptByNameAndAGoneOneMeansTheFirstRow)
{
    Define(QStringLiteral("smoot"), ectDistance, 1.7018L);
    DM = std::make_unique<TGeneralDM>(Dir.path());  // reads the units file
    TConversionsForm& C = MetresToFeet();
    const TQelTableConversion& Distance = *DM->Converter()->ConversionClass(ectDistance);
    const int Smoot = Distance.FindUserUnit(QStringLiteral("smoot"));
    ASSERT_GE(Smoot, 0);
    SelectUnit(C.ToGrid(), Smoot);
    ASSERT_EQ(C.ToGrid()->SelectedUnit(), Smoot);
    EXPECT_EQ(C.ToUnitIdentity(), QStringLiteral("user:smoot"));

    // Another unit defined before the next run: smoot moves, the selection goes with it.
    Stop();
    ASSERT_TRUE(QFile::remove(QelUserUnitsFileName(Dir.path() + QStringLiteral("/MesurioPro"))));
    DM = std::make_unique<TGeneralDM>(Dir.path());
    Define(QStringLiteral("acre-foot-ish"), ectDistance, 3);
    Define(QStringLiteral("smoot"), ectDistance, 1.7018L);
    TConversionsForm& C2 = Again();
    const int Moved = DM->Converter()->ConversionClass(ectDistance)->FindUserUnit(QStringLiteral("smoot"));
    EXPECT_NE(Moved, Smoot);
    EXPECT_EQ(C2.ToGrid()->SelectedUnit(), Moved);
    EXPECT_EQ(C2.FromGrid()->SelectedUnit(), int(edtMetres));

    // Gone: the first row, silently.
    Stop();
    ASSERT_TRUE(QFile::remove(QelUserUnitsFileName(Dir.path() + QStringLiteral("/MesurioPro"))));
    TConversionsForm& C3 = Again();
    EXPECT_EQ(C3.ToGrid()->SelectedRow(), 0);
    EXPECT_EQ(C3.FromGrid()->SelectedUnit(), int(edtMetres));
}

}  // namespace
