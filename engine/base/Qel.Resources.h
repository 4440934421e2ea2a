#pragma once
// Language-keyed text tables. A key combines an item index (below 1000) with a language:
// key = index + 1000 x language ordinal. A lookup that finds nothing (or an empty text) in the
// requested language falls back once, to international English.

#include "Qel.Classes.h"

#include <span>

// One text of a table as the resource units write it: item index, language, UTF-8 text.
struct TQelText {
    int Index;
    TQelLanguage Language;
    const char* Text;
};

constexpr int QelTextKey(int Index, TQelLanguage Language) { return Index + 1000 * int(Language); }

using TQelTextTable = QHash<int, QString>;

// Fills a table from written texts (insert-or-replace, so a later row wins).
void QelLoadTexts(TQelTextTable& Table, std::span<const TQelText> Texts);
// The lookup with its one fallback to international English.
QString QelLookupText(const TQelTextTable& Table, TQelLanguage Language, int Index);

// A table of written texts, filled on its first lookup: a program makes every measurement's
// tables at start and reads a few of them in one or two languages.
class TQelTextTableOnDemand {
public:
    explicit TQelTextTableOnDemand(std::span<const TQelText> Texts) : FTexts(Texts) {}

    const TQelTextTable& Table() const
    {
        if (!FLoaded) Load();
        return FTable;
    }
    QString Lookup(TQelLanguage Language, int Index) const { return QelLookupText(Table(), Language, Index); }

private:
    void Load() const;

    std::span<const TQelText> FTexts;
    mutable TQelTextTable FTable;
    mutable bool FLoaded = false;
};

// Unit-name resources: a name table and an abbreviation table for one measurement.
class TQelUnitResources : public TQelBaseClass {
public:
    TQelUnitResources(std::span<const TQelText> Names, std::span<const TQelText> Abbrevs);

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

    explicit TQelStringResources(std::span<const TQelText> Texts);

    QString GetName(TQelLanguage Language, int Index) const;
    const TQelTextTable& Strings() const { return FStrings.Table(); }

    TGetNameEvent OnGetName;

private:
    TQelTextTableOnDemand FStrings;
};
