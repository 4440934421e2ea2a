#pragma once
// Numbers typed on one line (`mesurio`'s arguments, batch and eval lines and prompt, a typed
// conversion in the search service or handed to the desktop program) read the same whatever the
// locale, while results keep the locale's separators:
//
//   - a point is always the decimal point: "1.5" is one and a half, "1.500" is 1.5, and the 17
//     digits --raw writes ("0.30480000000000002", "1.125e+20") read back as the same double;
//   - where the locale's decimal separator is a comma, a comma is a decimal point too ("1,5");
//   - thousands separators are read only in a number written wholly in the locale's form:
//     "1.234,5" and "1.234.567" in German, "1,234.5" in English, "1 234,5" in French;
//   - anything else with separators in it ("1,5" in English, "1,234.5" in German) is refused
//     with the readings it could have, never guessed.
//
// The engine reads numbers in the locale's form; a text is rewritten into that form (the
// locale's decimal separator, no grouping) before it goes there.

#include <QChar>

#include <string>
#include <string_view>

class TQelTypedNumbers {
public:
    // The locale's decimal and thousands separators, as the engine reads and writes them.
    TQelTypedNumbers(QChar Decimal, QChar Group);

    // Text with each of its numbers in the engine's form, in Out: Text itself when nothing
    // needed rewriting (the usual case, no copy), else a view of Scratch. False with the reason
    // in Error when a number cannot be read for certain.
    bool Normalize(std::string_view Text, std::string& Scratch, std::string_view& Out, std::string& Error) const;

private:
    enum TSep { spPoint, spComma, spGroup, spDecimal };
    // Whether a separator may start with C: false for most characters of a line.
    bool MayStartSeparator(char C) const { return C == '.' || C == ',' || C == FDecimalLead || C == FGroupLead; }
    // The separator at the start of S and its length in bytes, or 0.
    size_t SeparatorAt(std::string_view S, TSep& Kind) const;
    // One number (digits and separators); its digits in the engine's form go to Into.
    bool ReadNumber(std::string_view Number, std::string& Into, std::string& Error) const;

    std::string FDecimal, FGroup;  // UTF-8
    // The first bytes of the locale's separators: most characters of a line are neither, and
    // are passed over with two comparisons.
    char FDecimalLead, FGroupLead;
    bool FCommaDecimal;           // the locale writes "1,5"
    bool FPointDecimal;           // the locale writes "1.5"
    mutable std::string FNumber;  // the number being rewritten, kept so a line costs no allocation
};
