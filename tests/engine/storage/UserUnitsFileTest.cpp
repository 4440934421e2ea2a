/*
 * Tests the user units file: saving unit definitions and loading them back unchanged, keeping
 * damaged blocks word for word with line-numbered problems, leaving the file alone when a change
 * is refused, and not losing units when two writers update it at once. Each test gets a fresh
 * temporary directory, the units file name inside it and a converter. Load fills Units, Lines (the
 * line each unit's block starts on) and Problems, and Save writes Units together with the kept
 * blocks. QelUpdateUserUnitsFile loads the file, hands the list to a callback, and writes only
 * when the callback returns true.
 */
#include "Qel.Conversion.Components.h"
#include "Qel.Storage.UserUnits.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <thread>

using namespace Qt::Literals::StringLiterals;

namespace {

// Returns an empty string when the file cannot be opened, so a missing file compares equal to an
// empty one.
QString ReadAll(const QString& FileName)
{
    QFile F(FileName);
    return F.open(QIODevice::ReadOnly) ? QString::fromUtf8(F.readAll()) : QString();
}

void WriteAll(const QString& FileName, const QString& Text)
{
    QFile F(FileName);
    // ASSERT_TRUE may only return from a void function, which is why this helper returns nothing.
    ASSERT_TRUE(F.open(QIODevice::WriteOnly | QIODevice::Truncate));
    F.write(Text.toUtf8());
}

TQelUserUnitDefinition Unit(const QString& Name, TQelMeasurement M, const QString& By, long double Value)
{
    TQelUserUnitDefinition U;
    U.Name = Name;
    U.Measurement = M;
    U.Unit = By;
    U.Value = Value;
    return U;
}

class UserUnitsFile : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(Dir.isValid()); }
    QTemporaryDir Dir;
    // Dir is declared before FileName, so the directory exists when its path is taken here;
    // swapping the two members would read an unconstructed QTemporaryDir.
    QString FileName = QelUserUnitsFileName(Dir.path());
    TQelUnitConversion Converter;
};

TEST_F(UserUnitsFile, WrittenUnitsReadBackExactly)
{
    EXPECT_TRUE(FileName.endsWith(u"/units.conf"_s));
    TQelUserUnitsFile File(Converter);
    // Unit "0" is the measurement's first unit; kilograms, judging by the "50 kg" comment the file
    // is expected to hold.
    TQelUserUnitDefinition Bag = Unit(u"Bag"_s, ectMass, u"0"_s, 50);
    Bag.Abbrev = u"bg"_s;
    TQelUserUnitDefinition Centi = Unit(u"Centi"_s, ectTemperature, u"2"_s, 1);
    Centi.Affine = true;
    // The two points (0, 32) and (100, 212) define an affine mapping: Y = 32 + 1.8 * X.
    Centi.X1 = 0, Centi.Y1 = 32, Centi.X2 = 100, Centi.Y2 = 212;
    // A third of a metre: 17 significant digits bring the same double back.
    File.Units = {Bag, Unit(u"Third"_s, ectDistance, u"0"_s, double(1.0L / 3)), Centi,
                  Unit(u"Crate"_s, ectMass, u"user:Bag"_s, 2.5)};
    ASSERT_TRUE(File.Save(FileName));

    const QString Text = ReadAll(FileName);
    EXPECT_TRUE(
        Text.contains(u"[Bag]\n# 1 Bag = 50 kg\nmeasurement = Mass\nabbreviation = bg\nunit = 0\nvalue = 50\n"_s))
        << Text.toStdString();
    // 1/3 written with 17 significant digits is 0.33333333333333331, which parses back to the
    // identical double.
    EXPECT_TRUE(Text.contains(u"value = 0.33333333333333331\n"_s));
    // The affine points are written on one line as "X1 Y1; X2 Y2".
    EXPECT_TRUE(Text.contains(u"points = 0 32; 100 212\n"_s));

    TQelUserUnitsFile Back(Converter);
    ASSERT_TRUE(Back.Load(FileName));
    EXPECT_TRUE(Back.Problems.isEmpty());
    EXPECT_EQ(Back.Units, File.Units);
    // There is one Lines entry per loaded unit.
    EXPECT_EQ(Back.Lines.size(), 4);
    // A file that is not there has no units and no problems.
    ASSERT_TRUE(Back.Load(FileName + u".none"_s));
    EXPECT_TRUE(Back.Units.isEmpty());
}

TEST_F(UserUnitsFile, ADamagedBlockIsKeptAsItWasAndReportedWithItsLine)
{
    const QString Damaged = u"[Odd]\nmeasurement = Mass\nunit = 0\nvalue = fifty\n# mine"_s;
    const QString Future = u"[Later]\nmeasurement = Mass\nunit = 0\nvalue = 3\ncolour = red"_s;
    WriteAll(FileName, u"# hand-written\n\n[Bag]\nmeasurement = Mass\nunit = 0\nvalue = 50\n\n"_s + Damaged +
                           u"\n\n[Sack]\nmeasurement = Nowhere\nunit = 0\nvalue = 2\n\n"_s + Future + u"\n"_s);
    TQelUserUnitsFile File(Converter);
    ASSERT_TRUE(File.Load(FileName));
    ASSERT_EQ(File.Units.size(), 1);
    EXPECT_EQ(File.Units[0].Name, u"Bag"_s);
    // Only the good unit, Bag, gets a Lines entry; the damaged blocks appear only in Problems.
    EXPECT_EQ(File.Lines, QList<int>{3});
    ASSERT_EQ(File.Problems.size(), 3);
    // A problem names both the block's first line and the offending line inside it.
    EXPECT_TRUE(File.Problems[0].startsWith(u"line 8: "_s)) << File.Problems[0].toStdString();
    EXPECT_TRUE(File.Problems[0].contains(u"line 11: \"fifty\" is no number"_s)) << File.Problems[0].toStdString();
    EXPECT_TRUE(File.Problems[1].contains(u"Nowhere"_s));
    EXPECT_TRUE(File.Problems[2].contains(u"colour"_s));

    // Written back, the damaged blocks are there as they were, in their places.
    File.Units.append(Unit(u"Tote"_s, ectMass, u"0"_s, 4));
    ASSERT_TRUE(File.Save(FileName));
    const QString Text = ReadAll(FileName);
    EXPECT_TRUE(Text.contains(Damaged + u"\n"_s));
    EXPECT_TRUE(Text.contains(Future + u"\n"_s));
    EXPECT_LT(Text.indexOf(u"[Bag]"_s), Text.indexOf(u"[Odd]"_s));
    EXPECT_LT(Text.indexOf(u"[Later]"_s), Text.indexOf(u"[Tote]"_s));
    TQelUserUnitsFile Again(Converter);
    ASSERT_TRUE(Again.Load(FileName));
    // The reloaded file holds Bag and the appended Tote, and the same three blocks are still
    // reported.
    EXPECT_EQ(Again.Units.size(), 2);
    EXPECT_EQ(Again.Problems.size(), 3);
}

TEST_F(UserUnitsFile, AChangeThatFailsWritesNothing)
{
    QString Unused;
    // This first update creates the file with Bag, so the content compared later is not empty.
    ASSERT_TRUE(QelUpdateUserUnitsFile(
        Converter, FileName,
        [](TQelUserUnitList& Units, QString&) {
            Units.append(Unit(u"Bag"_s, ectMass, u"0"_s, 50));
            return true;
        },
        Unused));
    const QString Before = ReadAll(FileName);
    QString Error;
    EXPECT_FALSE(QelUpdateUserUnitsFile(
        Converter, FileName,
        [](TQelUserUnitList& Units, QString& E) {
            Units.clear();
            E = u"no"_s;
            // Returning false refuses the change; the cleared list must not reach the disk.
            return false;
        },
        Error));
    EXPECT_EQ(Error, u"no"_s);
    EXPECT_EQ(ReadAll(FileName), Before);
}

TEST_F(UserUnitsFile, TwoWritersAtOnceKeepEachOthersUnits)
{
    constexpr int PerWriter = 25;
    // Each thread makes 25 separate updates through its own converter; the test expects all 50
    // names afterwards, so no writer's load-modify-write may overwrite the other's append.
    auto Writer = [this](const QString& Prefix) {
        TQelUnitConversion Own;  // each writer a program of its own
        for (int i = 0; i < PerWriter; ++i) {
            QString Error;
            const bool Ok = QelUpdateUserUnitsFile(
                Own, FileName,
                [&](TQelUserUnitList& Units, QString&) {
                    Units.append(Unit(Prefix + QString::number(i), ectMass, u"0"_s, i + 1));
                    return true;
                },
                Error);
            EXPECT_TRUE(Ok) << Error.toStdString();
        }
    };
    std::thread A(Writer, u"a"_s), B(Writer, u"b"_s);
    A.join();
    B.join();
    TQelUserUnitsFile File(Converter);
    ASSERT_TRUE(File.Load(FileName));
    EXPECT_EQ(File.Units.size(), 2 * PerWriter);
    for (const char* P : {"a", "b"})
        for (int i = 0; i < PerWriter; ++i)
            EXPECT_GE(QelFindUserUnit(File.Units, QString::fromLatin1(P) + QString::number(i)), 0) << P << i;
}

}  // namespace
