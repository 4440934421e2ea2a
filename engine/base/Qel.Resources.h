#pragma once
// Language-keyed text tables. A key combines an item index (below 1000) with a language:
// key = index + 1000 x language ordinal. A lookup that finds nothing (or an empty text) in the
// requested language falls back once, to international English.

#include "Qel.Classes.h"

#include <span>

// One text of a table as the resource units write it: item, language, UTF-8 text. A unit table
// keys its rows by the measurement's unit enumeration (TQelTextOf<TQelDistance>), so a row naming
// another measurement's unit, or a bare number, does not compile; message tables key by number.
template <typename TKey>
struct TQelTextOf {
    TKey Index;
    TQelLanguage Language;
    const char* Text;
};
using TQelText = TQelTextOf<int>;

constexpr int QelTextKey(int Index, TQelLanguage Language) { return Index + 1000 * int(Language); }

using TQelTextTable = QHash<int, QString>;

// Fills a table from written texts (insert-or-replace, so a later row wins).
template <typename TKey>
void QelLoadTexts(TQelTextTable& Table, std::span<const TQelTextOf<TKey>> Texts)
{
    Table.reserve(Table.size() + qsizetype(Texts.size()));
    for (const TQelTextOf<TKey>& T : Texts)
        Table.insert(QelTextKey(int(T.Index), T.Language), QString::fromUtf8(T.Text));
}
// The lookup with its one fallback to international English.
QString QelLookupText(const TQelTextTable& Table, TQelLanguage Language, int Index);

// A table of written texts, filled on its first lookup: a program makes every measurement's
// tables at start and reads a few of them in one or two languages.
class TQelTextTableOnDemand {
public:
    template <typename TKey>
    explicit TQelTextTableOnDemand(std::span<const TQelTextOf<TKey>> Texts)
        : FRows(Texts.data()), FCount(Texts.size()), FLoadRows(&LoadRows<TKey>)
    {
    }

    const TQelTextTable& Table() const
    {
        if (!FLoaded) Load();
        return FTable;
    }
    QString Lookup(TQelLanguage Language, int Index) const { return QelLookupText(Table(), Language, Index); }

private:
    void Load() const;
    template <typename TKey>
    static void LoadRows(TQelTextTable& Table, const void* Rows, size_t Count)
    {
        QelLoadTexts(Table, std::span(static_cast<const TQelTextOf<TKey>*>(Rows), Count));
    }

    const void* FRows;
    size_t FCount;
    void (*FLoadRows)(TQelTextTable&, const void*, size_t);
    mutable TQelTextTable FTable;
    mutable bool FLoaded = false;
};

// Unit-name resources: a name table and an abbreviation table for one measurement.
class TQelUnitResources : public TQelBaseClass {
public:
    template <typename TKey>
    TQelUnitResources(std::span<const TQelTextOf<TKey>> Names, std::span<const TQelTextOf<TKey>> Abbrevs)
        : FUnits(Names), FAbbrevs(Abbrevs)
    {
    }
    template <typename TKey, size_t N, size_t M>
    TQelUnitResources(const TQelTextOf<TKey> (&Names)[N], const TQelTextOf<TKey> (&Abbrevs)[M])
        : TQelUnitResources(std::span<const TQelTextOf<TKey>>(Names), std::span<const TQelTextOf<TKey>>(Abbrevs))
    {
    }

    QString GetName(TQelLanguage Language, int Index) const { return FUnits.Lookup(Language, Index); }
    QString GetAbbrev(TQelLanguage Language, int Index) const { return FAbbrevs.Lookup(Language, Index); }

    const TQelTextTable& Units() const { return FUnits.Table(); }
    const TQelTextTable& Abbrevs() const { return FAbbrevs.Table(); }

private:
    TQelTextTableOnDemand FUnits;
    TQelTextTableOnDemand FAbbrevs;
};

// Single-table string resources (messages and captions), with a hook that may replace every
// text it hands out.
class TQelStringResources : public TQelBaseClass {
public:
    using TGetNameEvent = std::function<void(TQelBaseClass* Sender, TQelLanguage Language, QString& Value, int Index)>;

    explicit TQelStringResources(std::span<const TQelText> Texts) : FStrings(Texts) {}

    QString GetName(TQelLanguage Language, int Index) const;
    const TQelTextTable& Strings() const { return FStrings.Table(); }

    TGetNameEvent OnGetName;

private:
    TQelTextTableOnDemand FStrings;
};
