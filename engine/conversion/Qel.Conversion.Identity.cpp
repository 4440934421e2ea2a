#include "Qel.Conversion.Identity.h"

QString UnitIdentity(const TQelTableConversion& Conversion, int Unit)
{
    if (Unit < 0 || Unit >= Conversion.GetNoUnits()) return {};
    return QString::number(Unit);
}

int UnitFromIdentity(const TQelTableConversion& Conversion, QStringView Identity)
{
    const QStringView Text = Identity.trimmed();
    if (Text.isEmpty()) return -1;
    for (const QChar C : Text)
        if (!C.isDigit() || C.unicode() > '9') return -1;  // "+3", " 3", "٣" name nothing
    bool Ok = false;
    const int Unit = Text.toInt(&Ok);
    return Ok && Unit < Conversion.GetNoUnits() ? Unit : -1;
}
