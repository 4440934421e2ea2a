/*
 * Two layers of unit conversion. TQelBaseConversion keeps one value, a language, a hidden flag per
 * unit and an optional float formatter it registers with. It also turns typed composite text (feet
 * and inches, fractions, marked parts) into numbers and carries parts back into range.
 * TQelTableConversion stores the value in the base unit and maps each unit index through a formula
 * pair: built-in units first, then composite units, then user units, each with a root unit, a
 * scale and an offset. Every set converts into the base unit and every get converts out of it, so
 * one stored value serves all units.
 */
#include "Qel.Conversion.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <initializer_list>

// --- TQelBaseConversion -------------------------------------------------------------------------

TQelBaseConversion::TQelBaseConversion() : FLanguage(QelDefaultLanguage()) {}

// Unregistering stops the formatter from calling back into a destroyed object; if the formatter
// went first, ObjectFreed has already cleared the pointer and nothing is called here.
TQelBaseConversion::~TQelBaseConversion()
{
    if (FFormatter) FFormatter->UnregisterForNotification(this);
}

// Both pointers are cleared, so neither the destructor nor SetFormatter will unregister with a
// formatter that no longer exists.
void TQelBaseConversion::ObjectFreed(TQelBaseClass* Sender)
{
    // The formatter is going away. It is half destroyed: compare identities only.
    if (FFormatter && Sender == FFormatterBase) {
        FFormatter = nullptr;
        FFormatterBase = nullptr;
    }
}

void TQelBaseConversion::SetLanguage(TQelLanguage Value)
{
    if (Value == FLanguage) return;
    FLanguage = Value;
    if (OnLanguageChange) OnLanguageChange(this, FLanguage);
}

// A value that DiffersWithin does not judge different beyond QelEpsilon is dropped: the old value
// stays and OnChange does not fire.
void TQelBaseConversion::SetValue(double Value)
{
    if (!DiffersWithin(FValue, Value, QelEpsilon)) return;
    FValue = Value;
    if (OnChange) OnChange(this);
}

// The old formatter is let go before the new one is taken, so only one formatter has this object
// registered; null only detaches. FFormatterBase holds the same object as a base pointer, for the
// identity test in ObjectFreed.
void TQelBaseConversion::SetFormatter(TQelFloatFormatter* Value)
{
    if (FFormatter) {
        FFormatter->UnregisterForNotification(this);
        FFormatter = nullptr;
        FFormatterBase = nullptr;
    }
    if (Value) {
        FFormatter = Value;
        FFormatterBase = Value;
        FFormatter->RegisterForNotification(this);
    }
}

int TQelBaseConversion::GetNoHiddenUnits() const { return int(std::count(FHidden.begin(), FHidden.end(), true)); }

// One character per unit, '1' hidden and '0' shown: four units with the second and fourth hidden
// give "0101".
QString TQelBaseConversion::GetHiddenStatusAsStr() const
{
    QString Result(qsizetype(FHidden.size()), QLatin1Char('0'));
    for (size_t i = 0; i < FHidden.size(); ++i)
        if (FHidden[i]) Result[qsizetype(i)] = QLatin1Char('1');
    return Result;
}

// A position past the end of StatusStr, or any character other than '1', leaves the unit shown;
// characters beyond the unit count are ignored, so a shorter or longer string still loads.
void TQelBaseConversion::SetHiddenStatusAsStr(const QString& StatusStr)
{
    for (size_t i = 0; i < FHidden.size(); ++i)
        FHidden[i] = qsizetype(i) < StatusStr.size() && StatusStr.at(qsizetype(i)) == QLatin1Char('1');
}

bool TQelBaseConversion::GetHidden(int Index) const
{
    return Index >= 0 && size_t(Index) < FHidden.size() && FHidden[size_t(Index)];
}

void TQelBaseConversion::SetHidden(int Index, bool Value)
{
    if (Index >= 0 && size_t(Index) < FHidden.size()) FHidden[size_t(Index)] = Value;
}

// The separator must match what the formatter prints and reads, so it comes from the formatter's
// settings when one is attached and from the system otherwise.
QChar TQelBaseConversion::DecimalSeparator() const
{
    return FFormatter ? FFormatter->GetEffectiveSettings().DecimalSeparator
                      : QelSystemFormatSettings().DecimalSeparator;
}

// Returns the run of number characters (digits, separator, signs, E) ending just before the
// 1-based position P, where a mark usually stands. For S = "5'7" and P = 2, Start is 1 and First
// steps back over '5', giving "5". P of 1 or less has nothing before it.
QString TQelBaseConversion::NumberBefore(const QString& S, int P) const
{
    if (P <= 1 || S.size() == 1) return {};
    const QChar Sep = DecimalSeparator();
    auto Belongs = [&](QChar C) {
        return (C >= QLatin1Char('0') && C <= QLatin1Char('9')) || C == Sep || C == QLatin1Char('-') ||
               C == QLatin1Char('+') || C == QLatin1Char('E') || C == QLatin1Char('e');
    };
    // 1-based positions P-1 down to 1 are 0-based P-2 down to 0.
    qsizetype Start = std::min<qsizetype>(P - 1, S.size());
    qsizetype First = Start;
    while (First > 0 && Belongs(S.at(First - 1))) --First;
    return S.mid(First, Start - First);
}

namespace {
// Only the first reason is kept, so the earliest problem is the one reported; a null Error means
// the caller wants none.
void SetError(QString* Error, const QString& Reason)
{
    if (Error && Error->isEmpty()) *Error = Reason;
}
}  // namespace

// Normalises typed composite text before its parts are read: thousands separators are removed,
// blanks and control characters are trimmed from both ends, primes and curly quotes become the
// plain marks, vulgar fractions are expanded, and each fraction of whole numbers becomes a
// decimal. Text without a slash is returned before the fraction step.
QString TQelBaseConversion::CompositeText(const QString& S, QString* Error) const
{
    const QChar Thousands =
        FFormatter ? FFormatter->GetEffectiveSettings().ThousandSeparator : QelSystemFormatSettings().ThousandSeparator;
    QString T = S;
    T.remove(Thousands);
    qsizetype First = 0, Last = T.size();
    while (First < Last && T.at(First).unicode() <= 32) ++First;
    while (Last > First && T.at(Last - 1).unicode() <= 32) --Last;
    T = T.mid(First, Last - First);
    T.replace(QStringLiteral("  "), QString());

    // Prime and right single quote mark feet and minutes, double prime and right double quote
    // inches and seconds, as the plain marks do.
    for (const char16_t Single : {u'\u2032', u'\u2019'}) T.replace(QChar(Single), QLatin1Char('\''));
    for (const char16_t Double : {u'\u2033', u'\u201D'}) T.replace(QChar(Double), QLatin1Char('"'));
    T = ExpandVulgarFractions(T);
    if (!T.contains(QLatin1Char('/'))) return T;

    // A whole number, blanks or a hyphen, and a fraction (7 3/8, 7-3/8), or a fraction alone.
    static const QRegularExpression Fraction(
        QStringLiteral("(?<![\\d.,])(?:(\\d{1,15})(?: +|-))?(\\d{1,15}) *\\/ *(\\d{1,15})(?![\\d.,/])"));
    // The look-behind and look-ahead keep a match off numbers that go on with a digit, point,
    // comma or another slash, so 1.5/2 and 1/2/2 stay as typed and are reported below. Fifteen
    // digits at most per group fit a qint64 and stay exact in a double.
    const QChar Sep = DecimalSeparator();
    QString Out;
    qsizetype Done = 0;
    auto It = Fraction.globalMatch(T);
    while (It.hasNext()) {
        const QRegularExpressionMatch M = It.next();
        Out += QStringView(T).mid(Done, M.capturedStart() - Done);
        Done = M.capturedEnd();
        const qint64 Denominator = M.capturedView(3).toLongLong();
        // The zero denominator is recorded and a 0 is put in its place, so the rest of the text is
        // still converted.
        if (Denominator == 0) {
            SetError(
                Error,
                QStringLiteral("the fraction %1/%2 has a zero denominator").arg(M.capturedView(2), M.capturedView(3)));
            Out += QLatin1Char('0');
            continue;
        }
        // "7 3/8" and "7-3/8" both give 7 + 3/8 = 7.375; "3/8" alone gives 0.375.
        const Extended Whole = M.capturedView(1).isEmpty() ? 0 : Extended(M.capturedView(1).toLongLong());
        const Extended Value = Whole + Extended(M.capturedView(2).toLongLong()) / Extended(Denominator);
        // Seventeen significant digits carry the double through text unchanged; the point becomes
        // the current separator because PartValue and CheckParts read the result with that
        // separator.
        QString Number = QString::number(double(Value), 'g', 17);
        Number.replace(QLatin1Char('.'), Sep);
        Out += Number;
    }
    Out += QStringView(T).mid(Done);
    // A slash left over belongs to no fraction of two whole numbers (1/2/2, 1.5/2, 3/).
    if (Out.contains(QLatin1Char('/'))) SetError(Error, QStringLiteral("cannot read the fraction in \"%1\"").arg(S));
    return Out;
}

// Checks that the text has numbers and marks in a readable order. Tokens are -1 for a number and
// the mark's index for a mark. Unmarked text may have up to one number per part. Marked text needs
// each number followed by its mark, with no mark twice: with marks ' and ", "5'7" gives -1, 0, -1
// and passes.
bool TQelBaseConversion::CheckParts(const QString& T, std::span<const QChar> Marks, QString* Error) const
{
    const QString Sep = QRegularExpression::escape(QString(DecimalSeparator()));
    const QRegularExpression Number(QStringLiteral("[+-]?(?:\\d+(?:%1\\d*)?|%1\\d+)(?:[eE][+-]?\\d+)?").arg(Sep));
    // The text as numbers (-1) and marks (their part), blanks passed over.
    std::vector<int> Tokens;
    for (qsizetype i = 0; i < T.size();) {
        const QChar C = T.at(i);
        if (C.unicode() <= 32) {
            ++i;
            continue;
        }
        const auto Mark = std::find(Marks.begin(), Marks.end(), C);
        if (Mark != Marks.end()) {
            Tokens.push_back(int(Mark - Marks.begin()));
            ++i;
            continue;
        }
        const QRegularExpressionMatch M =
            Number.match(T, i, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption);
        if (M.hasMatch()) {
            Tokens.push_back(-1);
            i = M.capturedEnd();
            continue;
        }
        // The unreadable run is cut at the next blank, digit or mark, so the message names the
        // offending word, not the rest of the line.
        qsizetype End = i + 1;
        while (End < T.size() && T.at(End).unicode() > 32 && !T.at(End).isDigit() &&
               std::find(Marks.begin(), Marks.end(), T.at(End)) == Marks.end())
            ++End;
        SetError(Error, QStringLiteral("cannot read \"%1\"").arg(T.mid(i, End - i)));
        return false;
    }
    const bool Marked = std::any_of(Tokens.begin(), Tokens.end(), [](int K) { return K >= 0; });
    // Unmarked numbers are read by position, so the only error is too many: three numbers for two
    // parts fail, while one number passes.
    if (!Marked) {
        if (Tokens.size() <= Marks.size()) return true;
        SetError(Error, QStringLiteral("%1 numbers for a value of %2 parts").arg(Tokens.size()).arg(Marks.size()));
        return false;
    }
    std::vector<bool> Given(Marks.size(), false);
    for (size_t k = 0; k < Tokens.size(); ++k) {
        if (Tokens[k] >= 0) continue;  // a mark without a number
        if (k + 1 < Tokens.size() && Tokens[k + 1] >= 0) {
            const size_t Part = size_t(Tokens[++k]);
            if (Given[Part]) {
                SetError(Error, QStringLiteral("a part of the value is given twice"));
                return false;
            }
            Given[Part] = true;
            continue;
        }
        // The last number without its mark is the next part after the first: read only when the
        // first part alone is marked.
        const bool FirstAlone = Given[0] && std::count(Given.begin(), Given.end(), true) == 1;
        // Accepted only as the very last token, when just the first part is marked and there is a
        // later part to fill: "5'7" passes, while 5"7 and 5'6"7 fail.
        if (k + 1 == Tokens.size() && FirstAlone && Marks.size() > 1) return true;
        SetError(Error, QStringLiteral("a number of the value has no unit"));
        return false;
    }
    return true;
}

// Turns a unit word, in any letter case, into its one-character mark, so CheckParts and the part
// readers see one token. An empty word or a lone blank is skipped, since a lone blank would turn
// every space into the mark.
void TQelBaseConversion::ReplaceByMark(QString& T, const QString& Word, QChar Mark)
{
    if (Word.isEmpty() || Word == QLatin1String(" ")) return;
    T.replace(Word, QString(Mark), Qt::CaseInsensitive);
}

// Without a formatter, SplitParts does the split. With one, Factors.size() + 1 strings are made,
// and one, two or three factors pick the matching DoubleToStrings overload; any other count leaves
// the strings empty.
QStringList TQelBaseConversion::CompositeStrings(double Value, std::span<const double> Factors) const
{
    if (!FFormatter) return SplitParts(Value, Factors);
    QStringList Parts;
    for (size_t i = 0; i <= Factors.size(); ++i) Parts.append(QString());
    switch (Factors.size()) {
        case 1:
            FFormatter->DoubleToStrings(Value, Factors[0], Parts[0], Parts[1]);
            break;
        case 2:
            FFormatter->DoubleToStrings(Value, Factors[0], Factors[1], Parts[0], Parts[1], Parts[2]);
            break;
        case 3:
            FFormatter->DoubleToStrings(Value, Factors[0], Factors[1], Factors[2], Parts[0], Parts[1], Parts[2],
                                        Parts[3]);
            break;
        default:
            break;
    }
    return Parts;
}

double TQelBaseConversion::PartValue(const QString& Text) const
{
    return FFormatter ? FFormatter->StrToDouble(Text) : TextToNumber(Text, QelSystemFormatSettings());
}

namespace {
// Splits at the first blank: the text before it and the text after it (empty when there is none).
bool SplitAtBlank(const QString& S, QString& Before, QString& After)
{
    const qsizetype Blank = S.indexOf(QLatin1Char(' '));
    if (Blank < 0) {
        Before = S;
        After.clear();
        return false;
    }
    Before = S.left(Blank);
    After = S.mid(Blank + 1);
    return true;
}
}  // namespace

// P1 and P2 are 1-based mark positions, 0 when absent. With marks, each part is the number before
// its mark, and a missing second mark takes the text after the first mark: "5'7" with P1 = 2 gives
// 5 and 7. Without marks, the first blank splits the text: "5 7" gives 5 and 7, and "5" gives 5
// and 0.
void TQelBaseConversion::ReadTwoParts(const QString& S, int P1, int P2, double& First, double& Second) const
{
    if (P1 != 0 || P2 != 0) {
        First = P1 > 0 ? PartValue(NumberBefore(S, P1)) : 0;
        if (P2 > 0)
            Second = PartValue(NumberBefore(S, P2));
        else
            Second = (P1 > 0 && P1 < S.size()) ? PartValue(S.mid(P1)) : 0;
        return;
    }
    QString Before, After;
    if (!SplitAtBlank(S, Before, After)) {
        First = PartValue(S);
        Second = 0;
        return;
    }
    First = PartValue(Before);
    Second = PartValue(After);
}

void TQelBaseConversion::ReadThreeParts(const QString& S, int P1, int P2, int P3, double& First, double& Second,
                                        double& Third) const
{
    if (P1 != 0 || P2 != 0 || P3 != 0) {
        First = P1 > 0 ? PartValue(NumberBefore(S, P1)) : 0;
        Second = P2 > 0 ? PartValue(NumberBefore(S, P2)) : 0;
        if (P3 > 0)
            Third = PartValue(NumberBefore(S, P3));
        else
            Third = (P1 > 0 && P1 < S.size()) ? PartValue(S.mid(P1)) : 0;
        return;
    }
    First = Second = Third = 0;
    QString Part, Rest;
    const bool More = SplitAtBlank(S, Part, Rest);
    First = PartValue(Part);
    if (!More) return;
    const bool More2 = SplitAtBlank(Rest, Part, Rest);
    Second = PartValue(Part);
    if (More2) Third = PartValue(Rest);
}

// Without marks, each of the four parts takes the text up to the next blank, and parts not reached
// stay 0.
void TQelBaseConversion::ReadFourParts(const QString& S, int P1, int P2, int P3, int P4, double& First, double& Second,
                                       double& Third, double& Fourth) const
{
    if (P1 != 0 || P2 != 0 || P3 != 0 || P4 != 0) {
        First = P1 > 0 ? PartValue(NumberBefore(S, P1)) : 0;
        Second = P2 > 0 ? PartValue(NumberBefore(S, P2)) : 0;
        Third = P3 > 0 ? PartValue(NumberBefore(S, P3)) : 0;
        if (P4 > 0)
            Fourth = PartValue(NumberBefore(S, P4));
        else
            Fourth = (P1 > 0 && P1 < S.size()) ? PartValue(S.mid(P1)) : 0;
        return;
    }
    double* Parts[] = {&First, &Second, &Third, &Fourth};
    for (double* P : Parts) *P = 0;
    QString Part, Rest = S;
    for (double* P : Parts) {
        const bool More = SplitAtBlank(Rest, Part, Rest);
        *P = PartValue(Part);
        if (!More) break;
    }
}

// A negative first part makes the positive lower parts negative too, so -5' 7" reads as -(5 +
// 7/12). signbit also catches -0, so -0' 6" still comes out negative.
void TQelBaseConversion::SignFromFirstPart(double First, std::initializer_list<double*> Lower)
{
    if (!std::signbit(First)) return;
    for (double* Part : Lower)
        if (*Part > 0) *Part = -*Part;
}

// The minor part is folded into the major one in extended precision and split again, truncating
// toward zero so both keep one sign. For 5 and 15 with Factor 12, the total 6.25 gives 6 and 3; -5
// and -15 give -6 and -3.
void TQelBaseConversion::CarryTwoParts(double& Major, double& Minor, double Factor)
{
    const Extended Total = Extended(Major) + Extended(Minor) / Factor;
    const Extended Whole = std::trunc(Total);
    Major = double(Whole);
    Minor = double(Extended(Factor) * (Total - Whole));
}

void TQelBaseConversion::CarryThreeParts(double& A, double& B, double& C, double F1, double F2)
{
    const Extended Total = Extended(A) + Extended(B) / F1 + Extended(C) / (Extended(F1) * F2);
    const Extended WholeA = std::trunc(Total);
    const Extended BPart = Extended(F1) * (Total - WholeA);
    const Extended WholeB = std::trunc(BPart);
    A = double(WholeA);
    C = double(Extended(F2) * (BPart - WholeB));
    B = double(WholeB);
}

void TQelBaseConversion::CarryFourParts(double& A, double& B, double& C, double& D, double F1, double F2, double F3)
{
    const Extended Total =
        Extended(A) + Extended(B) / F1 + Extended(C) / (Extended(F1) * F2) + Extended(D) / (Extended(F1) * F2 * F3);
    const Extended WholeA = std::trunc(Total);
    const Extended BPart = Extended(F1) * (Total - WholeA);
    const Extended WholeB = std::trunc(BPart);
    const Extended CPart = Extended(F2) * (BPart - WholeB);
    const Extended WholeC = std::trunc(CPart);
    A = double(WholeA);
    B = double(WholeB);
    C = double(WholeC);
    D = double(Extended(F3) * (CPart - WholeC));
}

// --- TQelTableConversion ------------------------------------------------------------------------

TQelTableConversion::TQelTableConversion(std::unique_ptr<TQelUnitResources> Resources,
                                         std::vector<TFormulaPair> Formulas, std::vector<std::vector<int>> Composite)
    : FResources(std::move(Resources)), FFormulas(std::move(Formulas)), FComposite(std::move(Composite))
{
    // Hidden flags are sized to the units known now, built-in and composite, before any user unit
    // is set.
    SizeHidden(GetNoUnits());
}

// The name is matched in any letter case, first match winning. The result is a unit index offset
// by FirstUserUnit, not a position in FUser.
int TQelTableConversion::FindUserUnit(QStringView Name) const
{
    for (size_t i = 0; i < FUser.size(); ++i)
        if (Name.compare(FUser[i].Name, Qt::CaseInsensitive) == 0) return FirstUserUnit() + int(i);
    return -1;
}

// Built-in and composite units keep their hidden flags. Each new user unit takes the flag of the
// old user unit with the same name, since its index may move: with old units bag (hidden) and
// smoot and new units smoot and bag, bag stays hidden at its new index. The lookup has to run
// before FUser is replaced, because FindUserUnit searches the current list.
void TQelTableConversion::SetUserUnits(std::vector<TUserUnit> Units)
{
    std::vector<bool> Hidden(size_t(FirstUserUnit()) + Units.size(), false);
    for (int i = 0; i < FirstUserUnit(); ++i) Hidden[size_t(i)] = GetHidden(i);
    for (size_t k = 0; k < Units.size(); ++k) {
        const int Old = FindUserUnit(Units[k].Name);
        Hidden[size_t(FirstUserUnit()) + k] = Old >= 0 && GetHidden(Old);
    }
    FUser = std::move(Units);
    SizeHidden(GetNoUnits());
    for (size_t i = 0; i < Hidden.size(); ++i) SetHidden(int(i), Hidden[i]);
}

// User units are tested first. Built-in units are named from the resources, and DoGetUnitName may
// adjust that name. A composite joins the names of its parts with " / ". Any other index gives an
// empty string.
QString TQelTableConversion::UnitName(int Index, TQelLanguage Language) const
{
    const int N = BaseUnitCount();
    if (IsUserUnit(Index)) return UserUnit(Index).Name;
    if (Index >= 0 && Index < N) {
        QString Name = FResources->GetName(Language, Index);
        DoGetUnitName(Index, Name);
        return Name;
    }
    if (Index >= N && Index < GetNoUnits()) {
        QStringList Parts;
        for (int Part : FComposite[size_t(Index - N)]) Parts << UnitName(Part, Language);
        return Parts.join(QStringLiteral(" / "));
    }
    return {};
}

QString TQelTableConversion::UnitAbbrev(int Index, TQelLanguage Language) const
{
    const int N = BaseUnitCount();
    if (IsUserUnit(Index)) return UserUnit(Index).Abbrev;
    if (Index >= 0 && Index < N) {
        QString Abbrev = FResources->GetAbbrev(Language, Index);
        DoGetAbbrev(Index, Abbrev);
        return Abbrev;
    }
    if (Index >= N && Index < GetNoUnits()) {
        QStringList Parts;
        for (int Part : FComposite[size_t(Index - N)]) Parts << UnitAbbrev(Part, Language);
        return Parts.join(QStringLiteral(" / "));
    }
    return {};
}

// Each entry carries its unit index, so once a unit is hidden, positions in the list no longer
// equal unit indices.
TQelUnitList TQelTableConversion::UnitList(bool ReturnAll) const
{
    TQelUnitList List;
    List.reserve(GetNoUnits());
    for (int i = 0; i < GetNoUnits(); ++i)
        if (ReturnAll || !GetHidden(i)) List.append({UnitName(i), i});
    return List;
}

TQelUnitList TQelTableConversion::AbbrevList(bool ReturnAll, bool SubsUnit) const
{
    TQelUnitList List;
    List.reserve(GetNoUnits());
    for (int i = 0; i < GetNoUnits(); ++i) {
        if (!ReturnAll && GetHidden(i)) continue;
        QString Abbrev = UnitAbbrev(i);
        if (SubsUnit && Abbrev.isEmpty()) Abbrev = UnitName(i);
        List.append({Abbrev, i});
    }
    return List;
}

// A user unit is first taken into its root built-in unit as Value × Scale + Offset and then to the
// base. For bag = 50 kg, Scale is 50 and Offset 0, so 2 bags enter the kilogram's formula as 100.
// For 0 X = 32 °F and 100 X = 212 °F, Scale is 1.8 and Offset 32. Any other index leaves the value
// unchanged.
void TQelTableConversion::SetIn(double Value, int Type)
{
    const double Old = GetValue();
    // A quantity beyond the double range is an overflow, as storing it would be on the processor;
    // rounding it to infinity would be taken as "no change" and silently keep the old value.
    if (Type >= 0 && Type < BaseUnitCount()) SetValue(CheckDouble(ToBase(Type, Value)));
    if (IsUserUnit(Type)) {
        const TUserUnit& U = UserUnit(Type);
        SetValue(CheckDouble(ToBase(U.Root, Extended(Value) * U.Scale + U.Offset)));
    }
    if (OnChange && DiffersWithin(Old, GetValue(), QelEpsilon)) OnChange(this);
}

// The inverse of SetIn: a user unit reads its root unit, then removes the offset and the scale, so
// (212 - 32) / 1.8 = 100 X. A composite or other index returns the stored base value.
double TQelTableConversion::GetIn(int Type) const
{
    if (Type >= 0 && Type < BaseUnitCount()) return CheckDouble(FromBase(Type, GetValue()));
    if (IsUserUnit(Type)) {
        const TUserUnit& U = UserUnit(Type);
        return CheckDouble((FromBase(U.Root, GetValue()) - U.Offset) / U.Scale);
    }
    return GetValue();
}

// The converter's own value serves as scratch: Value is set in InType, OutType is read, and the
// saved base value is put back. This also happens when a step throws, before the exception is
// rethrown. OnChange may fire during the call.
double TQelTableConversion::ConvertUnits(double Value, int InType, int OutType)
{
    const double Saved = GetValue();
    double Result;
    try {
        SetIn(Value, InType);
        Result = GetIn(OutType);
    } catch (...) {
        SetValue(Saved);
        throw;
    }
    SetValue(Saved);
    return Result;
}
