/*
 * Gives the program its window icon, its desktop identity, its release date text in English, and
 * the place of its bundled data files.
 */
#include "General.AppInfo.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QLocale>

// The build's ISO date is parsed and formatted in the C locale, so the month name is English
// whatever the user's locale.
const QString AppReleaseDate =
    QLocale::c().toString(QDate::fromString(QStringLiteral(MESURIO_RELEASE_DATE), Qt::ISODate), u"d MMMM yyyy");

QIcon AppIcon()
{
    QIcon Icon;
    // One picture per size is added from the resources, and QIcon picks the nearest size when
    // drawing.
    for (int Size : {16, 24, 32, 48, 64, 128, 256})
        Icon.addFile(QStringLiteral(":/icons/%1x%1.png").arg(Size), QSize(Size, Size));
    return Icon;
}

QPixmap AppLogo(int Size) { return AppIcon().pixmap(Size, Size); }

void SetUpAppIdentity()
{
    QGuiApplication::setDesktopFileName(AppId);
    QApplication::setWindowIcon(AppIcon());
}

QString ProgramDataFile(const QString& ProgramFolder, const QString& Name)
{
    const QDir Program(ProgramFolder);
    const QString Beside = Program.filePath(Name);
    if (QFileInfo::exists(Beside)) return Beside;
    // The path is relative to the program folder and cleaned, so the "..\" step is resolved.
    const QString Installed = QDir::cleanPath(Program.filePath(QStringLiteral("../share/mesurio-pro/") + Name));
    return QFileInfo::exists(Installed) ? Installed : Beside;
}
