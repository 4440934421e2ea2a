#pragma once
// The content the kill test's rewriter saves again and again: generation after generation of one
// large settings file, every value marked with its generation, so a file that is a mix of two
// generations, or cut short, is told from a whole one.

#include "Qel.VCL.StoreCtrls.h"

namespace settings_generations {

inline constexpr int ValueCount = 200;
inline const QString Section = QStringLiteral("Defaults");

inline QString ValueName(int Index) { return QStringLiteral("Value %1").arg(Index); }

// About four kilobytes a value, so one save takes long enough to be interrupted.
inline QString ValueText(int Generation, int Index)
{
    return QStringLiteral("%1-%2-").arg(Generation).arg(Index) + QString(4000, QChar(u'a' + Index % 26));
}

// Sets every value of a generation; "Generation" comes first and "End" last in the file.
inline void WriteGeneration(TQelStoreCtrl& Store, int Generation)
{
    Store.WriteInteger(QStringLiteral("Generation"), Generation);
    for (int i = 0; i < ValueCount; ++i) Store.WriteString(ValueName(i), ValueText(Generation, i));
    Store.WriteInteger(QStringLiteral("End"), Generation);
}

// The generation a read file holds whole, or -1 when it is not one whole generation.
inline int WholeGeneration(const TQelIniFile& Ini)
{
    bool Ok = false;
    const int Generation = Ini.ReadString(Section, QStringLiteral("Generation"), QString()).toInt(&Ok);
    if (!Ok || Ini.ReadString(Section, QStringLiteral("End"), QString()) != QString::number(Generation)) return -1;
    if (Ini.ValueNames(Section).size() != ValueCount + 2) return -1;
    for (int i = 0; i < ValueCount; ++i)
        if (Ini.ReadString(Section, ValueName(i), QString()) != ValueText(Generation, i)) return -1;
    return Generation;
}

}  // namespace settings_generations
