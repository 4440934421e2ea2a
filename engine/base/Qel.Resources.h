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

// Unit-name resources: a name table and an abbreviation table for one measurement.
class TQelUnitResources : public TQelBaseClass {
public:
    TQelUnitResources(std::span<const TQelText> Names, std::span<const TQelText> Abbrevs);

    QString GetName(TQelLanguage Language, int Index) const { return QelLookupText(FUnits, Language, Index); }
    QString GetAbbrev(TQelLanguage Language, int Index) const { return QelLookupText(FAbbrevs, Language, Index); }

    const TQelTextTable& Units() const { return FUnits; }
    const TQelTextTable& Abbrevs() const { return FAbbrevs; }

private:
    TQelTextTable FUnits;
    TQelTextTable FAbbrevs;
};

// Single-table string resources (messages and captions), with a hook that may replace every
// text it hands out.
class TQelStringResources : public TQelBaseClass {
public:
    using TGetNameEvent = std::function<void(TQelBaseClass* Sender, TQelLanguage Language, QString& Value, int Index)>;

    explicit TQelStringResources(std::span<const TQelText> Texts);

    QString GetName(TQelLanguage Language, int Index) const;
    const TQelTextTable& Strings() const { return FStrings; }

    TGetNameEvent OnGetName;

private:
    TQelTextTable FStrings;
};
