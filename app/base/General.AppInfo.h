#pragma once
// The program's title, version and release texts, and its logo.

#include <QIcon>
#include <QPixmap>
#include <QString>

// The version, release date and application identifier come from the build (CMakeLists.txt), so
// the About window, the AppStream metadata and the man pages always agree.
#ifndef MESURIO_VERSION
#define MESURIO_VERSION "9.0.6"
#endif
#ifndef MESURIO_RELEASE_DATE
#define MESURIO_RELEASE_DATE "2015-01-06"
#endif
#ifndef MESURIO_APP_ID
#define MESURIO_APP_ID "org.mesurio.mesurio_pro"
#endif

inline const QString AppTitle = QStringLiteral("Mesurio Pro");
inline const QString AppVersion = QStringLiteral(MESURIO_VERSION);
// "6 January 2015"
extern const QString AppReleaseDate;
// The name of the desktop entry and of the icon, and the AppStream id.
inline const QString AppId = QStringLiteral(MESURIO_APP_ID);

// "Mesurio Pro v9.0.6"
inline QString AppTitleVersion() { return AppTitle + QStringLiteral(" v") + AppVersion; }

// The logo (the installed icon's own pictures), square, Size pixels wide.
QPixmap AppLogo(int Size);
// The window icon in the sizes the icon theme has.
QIcon AppIcon();
// Names the running program to the desktop (its entry, so the window is matched to it) and gives
// every window the icon. Called once, after the application object exists.
void SetUpAppIdentity();

// A file the program keeps in its own folder (whatsnew.txt): beside the program in a build tree,
// else in the shared data folder of an installed program (../share/mesurio-pro). When neither
// exists, the path beside the program, so a message names where it was looked for.
QString ProgramDataFile(const QString& ProgramFolder, const QString& Name);
