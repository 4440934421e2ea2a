#include "Qel.Conversion.Numbers.h"

#include <QString>

#include <algorithm>

namespace {

bool IsDigit(char C) { return C >= '0' && C <= '9'; }
bool IsWordChar(char C) { return IsDigit(C) || (C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z') || C == '_'; }

std::string Utf8Of(QChar C) { return QString(C).toStdString(); }

// A separator as a message shows it: a space-like one by name, since quotes around it show nothing.
std::string Shown(const std::string& Sep)
{
    const QString S = QString::fromStdString(Sep);
    if (!S.isEmpty() && (S.at(0).isSpace() || S.at(0) == QChar(0x202F))) return "a space";
    return "\"" + Sep + "\"";
}

// The digit runs and separators of a number: "1.234,5" is runs 1, 234, 5 with "." and "," between.
struct TParts {
    static constexpr int Max = 48;
    std::string_view Runs[Max + 1];
    std::string_view Seps[Max];
    int Count = 0;  // separators; runs are Count + 1 (the last may be empty after a trailing point)
};

// The number read with Group between thousands and Decimal before the fraction, written with
// Point as the decimal separator into Into; false when it is not written so. Without any Group a
// single Decimal is a decimal separator.
bool ReadGrouped(const TParts& P, std::string_view Group, std::string_view Decimal, std::string_view Point,
                 std::string& Into)
{
    int Groups = 0;
    while (Groups < P.Count && P.Seps[Groups] == Group) ++Groups;
    const bool HasDecimal = Groups < P.Count;
    if (HasDecimal && (Groups + 1 != P.Count || P.Seps[Groups] != Decimal)) return false;
    if (Groups > 0) {
        if (P.Runs[0].empty() || P.Runs[0].size() > 3) return false;
        for (int i = 1; i <= Groups; ++i)
            if (P.Runs[i].size() != 3) return false;
    }
    for (int i = 0; i <= Groups; ++i) Into += P.Runs[i];
    if (HasDecimal) {
        Into += Point;
        Into += P.Runs[P.Count];
    }
    return true;
}

}  // namespace

TQelTypedNumbers::TQelTypedNumbers(QChar Decimal, QChar Group)
    : FDecimal(Utf8Of(Decimal)),
      FGroup(Utf8Of(Group)),
      FCommaDecimal(Decimal == QLatin1Char(',')),
      FPointDecimal(Decimal == QLatin1Char('.'))
{
    if (FGroup == FDecimal) FGroup.clear();  // no grouping can be told from the decimals
    FDecimalLead = FDecimal.empty() ? '.' : FDecimal[0];
    FGroupLead = FGroup.empty() ? FDecimalLead : FGroup[0];
}

size_t TQelTypedNumbers::SeparatorAt(std::string_view S, TSep& Kind) const
{
    if (S.empty()) return 0;
    if (!MayStartSeparator(S[0])) return 0;
    if (S[0] == '.') {
        Kind = spPoint;
        return 1;
    }
    if (S[0] == ',') {
        Kind = spComma;
        return 1;
    }
    if (!FGroup.empty() && S.substr(0, FGroup.size()) == FGroup) {
        Kind = spGroup;
        return FGroup.size();
    }
    if (S.substr(0, FDecimal.size()) == FDecimal) {
        Kind = spDecimal;
        return FDecimal.size();
    }
    return 0;
}

bool TQelTypedNumbers::ReadNumber(std::string_view Number, std::string& Into, std::string& Error) const
{
    // The usual number, digits with one point at most where the locale's decimal separator is
    // the point too, is already in the engine's form.
    if (FDecimal.size() == 1 && FDecimal[0] == '.') {
        int Points = 0;
        bool Plain = true;
        for (const char C : Number) {
            if (C == '.')
                ++Points;
            else if (!IsDigit(C))
                Plain = false;
        }
        if (Plain && Points <= 1) {
            Into += Number;
            return true;
        }
    }
    TParts P;
    size_t Start = 0;
    for (size_t i = 0; i < Number.size();) {
        TSep Kind;
        const size_t Len = IsDigit(Number[i]) ? 0 : SeparatorAt(Number.substr(i), Kind);
        if (Len == 0) {
            ++i;
            continue;
        }
        if (P.Count == TParts::Max) {
            Error = "the number \"" + std::string(Number) + "\" has too many separators";
            return false;
        }
        P.Runs[P.Count] = Number.substr(Start, i - Start);
        P.Seps[P.Count++] = Number.substr(i, Len);
        i += Len;
        Start = i;
    }
    P.Runs[P.Count] = Number.substr(Start);
    if (P.Count == 0) {
        Into += Number;
        return true;
    }

    // A point is always the decimal point.
    if (P.Count == 1 && P.Seps[0] == ".") {
        Into += P.Runs[0];
        Into += FDecimal;
        Into += P.Runs[1];
        return true;
    }
    // The locale's own form; where its decimal separator is a comma this also reads "1,5".
    if (ReadGrouped(P, FGroup, FDecimal, FDecimal, Into)) return true;

    // Refused: the readings the usual conventions would give, so the user can say which.
    std::string Readings[3];
    int N = 0;
    auto Offer = [&](std::string_view Group, std::string_view Decimal) {
        std::string R;
        if (!ReadGrouped(P, Group, Decimal, ".", R)) return;
        if (std::find(Readings, Readings + N, R) == Readings + N) Readings[N++] = R;
    };
    Offer(",", ".");  // 1,234.5
    Offer(".", ",");  // 1.234,5
    Offer(FGroup.empty() ? "\x01" : FGroup, ".");
    const std::string Shown1 = "\"" + std::string(Number) + "\"";
    if (N == 0) {
        Error = "the number " + Shown1 + " has its separators in places no number has them";
        return false;
    }
    Error = "the number " + Shown1 + " is ambiguous here, where the decimal separator is " + Shown(FDecimal);
    if (!FGroup.empty()) Error += " and the thousands separator " + Shown(FGroup);
    Error += ": it could be " + Readings[0];
    for (int i = 1; i < N; ++i) Error += " or " + Readings[i];
    Error += "; write it with a point for the decimals and no thousands separators";
    return false;
}

bool TQelTypedNumbers::Normalize(std::string_view Text, std::string& Scratch, std::string_view& Out,
                                 std::string& Error) const
{
    // Digits without separators read the same everywhere, and where the locale's decimal
    // separator is the point, so do numbers with one point: a text with no other character that
    // may start a separator, and with one point at most (most values and expressions), is in the
    // engine's form as it stands.
    int Points = 0;
    bool OtherSeparator = false;
    for (const char C : Text) {
        if (!MayStartSeparator(C)) continue;
        if (C == '.')
            ++Points;
        else
            OtherSeparator = true;
    }
    if (!OtherSeparator && (Points == 0 || (Points == 1 && FPointDecimal))) {
        Out = Text;
        return true;
    }
    bool Copying = false;  // a number has been rewritten: Scratch holds the text so far
    size_t Done = 0;       // bytes of Text already in Scratch
    for (size_t i = 0; i < Text.size();) {
        TSep Kind;
        if (!IsDigit(Text[i])) {
            if (!MayStartSeparator(Text[i])) {
                ++i;
                continue;
            }
            // A number may start with its decimal separator (".5").
            const size_t Len = SeparatorAt(Text.substr(i), Kind);
            const bool Starts = Len > 0 && (Kind == spPoint || Kind == spDecimal) && i + Len < Text.size() &&
                                IsDigit(Text[i + Len]) && (i == 0 || !IsWordChar(Text[i - 1]));
            if (!Starts) {
                ++i;
                continue;
            }
        } else if (i > 0 && IsWordChar(Text[i - 1])) {
            // Digits inside a word ("lg2") belong to it.
            while (i < Text.size() && IsWordChar(Text[i])) ++i;
            continue;
        }
        // The number: digits, and separators with a digit after them; a point or the decimal
        // separator may end it ("1.").
        const size_t First = i;
        bool Separated = false;
        while (i < Text.size()) {
            if (IsDigit(Text[i])) {
                ++i;
                continue;
            }
            const size_t Len = SeparatorAt(Text.substr(i), Kind);
            if (Len == 0) break;
            Separated = true;
            if (i + Len < Text.size() && IsDigit(Text[i + Len])) {
                i += Len;
                continue;
            }
            if (Kind == spPoint || Kind == spDecimal || (Kind == spComma && FCommaDecimal)) i += Len;
            break;
        }
        if (!Separated) continue;  // digits alone read the same everywhere
        const std::string_view Found = Text.substr(First, i - First);
        FNumber.clear();
        if (!ReadNumber(Found, FNumber, Error)) return false;
        if (FNumber == Found) continue;
        if (!Copying) {
            Scratch.clear();
            Copying = true;
        }
        Scratch.append(Text.substr(Done, First - Done));
        Scratch += FNumber;
        Done = i;
    }
    if (!Copying) {
        Out = Text;
        return true;
    }
    Scratch.append(Text.substr(Done));
    Out = Scratch;
    return true;
}
