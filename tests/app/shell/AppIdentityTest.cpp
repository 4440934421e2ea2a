// How the program names itself to the desktop, the icon its windows wear, the release it shows,
// and where it finds the files it keeps in its own folder, built and installed.

#include "base/General.AppInfo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

void Touch(const QString& Path)
{
    QDir().mkpath(QFileInfo(Path).path());
    QFile F(Path);
    ASSERT_TRUE(F.open(QIODevice::WriteOnly)) << Path.toStdString();
}

}  // namespace

TEST(AppIdentity, DesktopEntryAndWindowIconAreTheInstalledOnes)
{
    SetUpAppIdentity();
    EXPECT_EQ(QGuiApplication::desktopFileName(), AppId);
    EXPECT_TRUE(AppId.count(QLatin1Char('.')) >= 2) << "a reverse-DNS name";

    // Every window, however it is made, wears the icon in each size the icon theme has.
    QWidget Window;
    const QList<QSize> Sizes = Window.windowIcon().availableSizes();
    for (int Size : {16, 24, 32, 48, 64, 128, 256}) {
        SCOPED_TRACE(Size);
        EXPECT_TRUE(Sizes.contains(QSize(Size, Size)));
        EXPECT_EQ(AppLogo(Size).size(), QSize(Size, Size));
        EXPECT_FALSE(AppLogo(Size).toImage().pixelColor(Size / 2, Size / 2).alpha() == 0) << "drawn, not empty";
    }
}

TEST(AppIdentity, ReleaseDateReadsAsTheAboutWindowShowsIt) { EXPECT_EQ(AppReleaseDate, "6 January 2015"); }

TEST(AppIdentity, ProgramFilesAreFoundBesideTheProgramThenInTheSharedDataFolder)
{
    QTemporaryDir Root;
    const QString Bin = Root.filePath(QStringLiteral("usr/bin"));
    const QString Beside = Bin + QStringLiteral("/whatsnew.txt");
    const QString Shared = Root.filePath(QStringLiteral("usr/share/mesurio-pro/whatsnew.txt"));
    QDir().mkpath(Bin);

    // Neither: the path beside the program, so the viewer's message names where it looked.
    EXPECT_EQ(ProgramDataFile(Bin, QStringLiteral("whatsnew.txt")), Beside);
    Touch(Shared);
    EXPECT_EQ(ProgramDataFile(Bin, QStringLiteral("whatsnew.txt")), Shared);
    Touch(Beside);
    EXPECT_EQ(ProgramDataFile(Bin, QStringLiteral("whatsnew.txt")), Beside);
}
