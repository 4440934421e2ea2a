#pragma once
// The program's title, version and release texts, and its logo.

#include <QIcon>
#include <QPixmap>
#include <QString>

#ifndef MESURIO_VERSION
#define MESURIO_VERSION "9.0.6"
#endif

inline const QString AppTitle = QStringLiteral("Mesurio Pro");
inline const QString AppVersion = QStringLiteral(MESURIO_VERSION);
inline const QString AppReleaseDate = QStringLiteral("6 January 2015");

// "Mesurio Pro v9.0.6"
inline QString AppTitleVersion() { return AppTitle + QStringLiteral(" v") + AppVersion; }

// The logo (the same drawing as the installed icon file), square, Size pixels wide.
QPixmap AppLogo(int Size);
// The window icon in the usual sizes.
QIcon AppIcon();
