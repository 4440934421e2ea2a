#include "Qel.Conversion.Identity.h"

namespace {
// A user unit is named by its name, which is unique in its measurement whatever the letter case,
// so the text survives the user's units being added, removed or reordered around it.
const QLatin1String UserPrefix("user:");
}  // namespace

QString UnitIdentity(const TQelTableConversion& Conversion, int Unit)
{
    if (Unit < 0 || Unit >= Conversion.GetNoUnits()) return {};
    if (Conversion.IsUserUnit(Unit)) return UserPrefix + Conversion.UserUnit(Unit).Name;
    return QString::number(Unit);
}

int UnitFromIdentity(const TQelTableConversion& Conversion, QStringView Identity)
{
    if (Identity.startsWith(UserPrefix)) return Conversion.FindUserUnit(Identity.mid(UserPrefix.size()));
    const QStringView Text = Identity.trimmed();
    if (Text.isEmpty()) return -1;
    for (const QChar C : Text)
        if (!C.isDigit() || C.unicode() > '9') return -1;  // "+3", " 3", "٣" name nothing
    bool Ok = false;
    const int Unit = Text.toInt(&Ok);
    // Only built-in units are named by number: a user unit's number changes as units are removed.
    return Ok && Unit < Conversion.FirstUserUnit() ? Unit : -1;
}
