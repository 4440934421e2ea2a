/*
 * Implements the text lookup with its English fallback, filling on-demand tables and the string
 * resources' replacement hook.
 */
#include "Qel.Resources.h"

QString QelLookupText(const TQelTextTable& Table, TQelLanguage Language, int Index)
{
    QString Result = Table.value(QelTextKey(Index, Language));
    // Example: German index 3 reads key 8003, then key 3.
    if (Language != elEnglishInt && Result.isEmpty()) Result = Table.value(Index);
    return Result;
}

void TQelTextTableOnDemand::Load() const
{
    FLoadRows(FTable, FRows, FCount);
    FLoaded = true;
}

QString TQelStringResources::GetName(TQelLanguage Language, int Index) const
{
    QString Result = FStrings.Lookup(Language, Index);
    if (OnGetName) OnGetName(const_cast<TQelStringResources*>(this), Language, Result, Index);
    return Result;
}
