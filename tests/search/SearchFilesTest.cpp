// The files that make the desktops find the service agree with it and with each other: the bus's
// activation file starts the service under its name, GNOME Shell's file names the program's desktop
// entry, the bus name and the object, and KRunner's plugin file the same name and object.

#include <QFile>
#include <QSettings>

#include <gtest/gtest.h>

namespace {

const QString Service = QStringLiteral(MESURIO_SEARCH_SERVICE);
const QString Path = QStringLiteral(MESURIO_SEARCH_PATH);
const QString AppId = QStringLiteral(MESURIO_APP_ID);

// A configured key file of the packaging folder.
QString KeyFile(const QString& Name) { return QStringLiteral(PACKAGING_DIR "/") + Name; }

TEST(SearchFiles, ActivationFileStartsTheServiceUnderItsName)
{
    for (const QString& Folder : {QStringLiteral(PACKAGING_DIR "/search/"), QStringLiteral(SERVICE_DIR "/")}) {
        SCOPED_TRACE(Folder.toStdString());
        QFile F(Folder + Service + QStringLiteral(".service"));
        ASSERT_TRUE(F.open(QIODevice::ReadOnly));
        const QStringList Lines = QString::fromUtf8(F.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        EXPECT_EQ(Lines.value(0), QStringLiteral("[D-BUS Service]"));
        EXPECT_EQ(Lines.value(1), QStringLiteral("Name=") + Service);
        EXPECT_TRUE(Lines.value(2).startsWith(QStringLiteral("Exec=/"))) << Lines.value(2).toStdString();
        EXPECT_TRUE(Lines.value(2).endsWith(QStringLiteral("/mesurio-search")));
    }
}

TEST(SearchFiles, ShellAndRunnerFilesNameTheServiceAndTheProgram)
{
    QSettings Shell(KeyFile(QStringLiteral("search/") + AppId + QStringLiteral(".search-provider.ini")),
                    QSettings::IniFormat);
    Shell.beginGroup(QStringLiteral("Shell Search Provider"));
    EXPECT_EQ(Shell.value("DesktopId").toString(), AppId + QStringLiteral(".desktop"));
    EXPECT_TRUE(QFile::exists(QStringLiteral(PACKAGING_DIR "/") + AppId + QStringLiteral(".desktop")));
    EXPECT_EQ(Shell.value("BusName").toString(), Service);
    EXPECT_EQ(Shell.value("ObjectPath").toString(), Path);
    EXPECT_EQ(Shell.value("Version").toString(), QStringLiteral("2"));

    QSettings Runner(KeyFile(QStringLiteral("search/") + AppId + QStringLiteral(".desktop")), QSettings::IniFormat);
    Runner.beginGroup(QStringLiteral("Desktop Entry"));
    EXPECT_EQ(Runner.value("X-Plasma-API").toString(), QStringLiteral("DBus"));
    EXPECT_EQ(Runner.value("X-Plasma-DBusRunner-Service").toString(), Service);
    EXPECT_EQ(Runner.value("X-Plasma-DBusRunner-Path").toString(), Path);
    EXPECT_EQ(Runner.value("Icon").toString(), AppId);
    EXPECT_FALSE(Runner.value("Name").toString().isEmpty());
}

}  // namespace
