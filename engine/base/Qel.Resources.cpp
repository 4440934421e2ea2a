#include "Qel.Resources.h"

void QelLoadTexts(TQelTextTable& Table, std::span<const TQelText> Texts)
{
    Table.reserve(Table.size() + qsizetype(Texts.size()));
    for (const TQelText& T : Texts) Table.insert(QelTextKey(T.Index, T.Language), QString::fromUtf8(T.Text));
}

QString QelLookupText(const TQelTextTable& Table, TQelLanguage Language, int Index)
{
    QString Result = Table.value(QelTextKey(Index, Language));
    if (Language != elEnglishInt && Result.isEmpty()) Result = Table.value(Index);
    return Result;
}

void TQelTextTableOnDemand::Load() const
{
    QelLoadTexts(FTable, FTexts);
    FLoaded = true;
}

TQelUnitResources::TQelUnitResources(std::span<const TQelText> Names, std::span<const TQelText> Abbrevs)
    : FUnits(Names), FAbbrevs(Abbrevs)
{
}

TQelStringResources::TQelStringResources(std::span<const TQelText> Texts) : FStrings(Texts) {}

QString TQelStringResources::GetName(TQelLanguage Language, int Index) const
{
    QString Result = FStrings.Lookup(Language, Index);
    if (OnGetName) OnGetName(const_cast<TQelStringResources*>(this), Language, Result, Index);
    return Result;
}
