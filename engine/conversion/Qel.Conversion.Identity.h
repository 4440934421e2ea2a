#pragma once
// Names a unit in stored text (the settings file, favourites, recent conversions) so that the
// text keeps meaning the same unit whatever the language, the hidden units, the order a grid
// sorts in, or the units added after it. A built-in unit is named by its number in its
// measurement's table, which never changes; a user unit by "user:" and its name, unique in its
// measurement. A measurement is named by its international-English name, as the settings file's
// other sections name it.

#include "Qel.Conversion.h"

#include <QString>
#include <QStringView>

QString UnitIdentity(const TQelTableConversion& Conversion, int Unit);

// The unit an identity names, or -1 when it names none (a unit that is gone, a damaged text).
int UnitFromIdentity(const TQelTableConversion& Conversion, QStringView Identity);
