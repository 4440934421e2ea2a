// The expression evaluator of the calculator engine. A typed expression is not parsed into a tree:
// it is translated into a string of one-character key codes, and each code is carried out by the
// engine's own key operations, exactly as if the user pressed the keys, followed by "=". So
// precedence, brackets, percent, prefix or postfix functions, the angle mode, the error policy and
// the paper tape are those of the key-driven calculator, quirks included ("2pi" is pi: the constant
// key discards the typed 2; "sin pi/2" is sin(pi)/2: the division reduces the pending sine).
//
// One departure from pressing the keys: the Inv and Hyp toggles are switched off before each code.
// On the keypad the user sees the toggles, and the trigonometric and logarithmic keys leave them
// on; in typed text nobody sees them, and a toggle left over from one word would turn the next
// word or operator into its inverse ("exp(exp(1))" would take ln inside, "exp(pi)^2" a square
// root). Each word and operator therefore acts with exactly the toggles it names.

#include "Qel.Calculator.Engine.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <string>

namespace {

// The codes of the words. A word is looked up after the whole text was lower-cased; a word that is
// not here is unknown. Sorted by word for the binary search.
struct TWordCode {
    std::u16string_view Word;
    char16_t Code;
};
constexpr TWordCode WordCodes[] = {
    {u"abs", u'a'},    {u"arccos", u'c'},    {u"arcosh", u'd'},    {u"arcsin", u's'},    {u"arctan", u't'},
    {u"arsinh", u'r'}, {u"artanh", u'u'},    {u"ceil", u'i'},      {u"ceiling", u'i'},   {u"cos", u'C'},
    {u"cosh", u'D'},   {u"e", u'e'},         {u"exp", u'E'},       {u"floor", u'f'},     {u"gamma", u'G'},
    {u"hypcos", u'D'}, {u"hypinvcos", u'd'}, {u"hypinvsin", u'r'}, {u"hypinvtan", u'u'}, {u"hypsin", u'R'},
    {u"hyptan", u'U'}, {u"invcos", u'c'},    {u"invhypcos", u'd'}, {u"invhypsin", u'r'}, {u"invhyptan", u'u'},
    {u"invsin", u's'}, {u"invtan", u't'},    {u"lg2", u'W'},       {u"ln", u'N'},        {u"lngamma", u'A'},
    {u"log", u'L'},    {u"madd", u'M'},      {u"mc", u'K'},        {u"mr", u'k'},        {u"msub", u'm'},
    {u"pi", u'P'},     {u"rnd", u'Z'},       {u"sgn", u'g'},       {u"sign", u'g'},      {u"sin", u'S'},
    {u"sinh", u'R'},   {u"sqrt", u'Q'},      {u"tan", u'T'},       {u"tanh", u'U'},      {u"x", u'*'},
};

constexpr bool WordsSorted()
{
    for (size_t i = 1; i < std::size(WordCodes); ++i)
        if (!(WordCodes[i - 1].Word < WordCodes[i].Word)) return false;
    return true;
}
static_assert(WordsSorted(), "the word table must stay sorted for the binary search");

// Where the words of each first letter start in the table (and end, at the next letter's start):
// a word is then compared with the few words of its letter only.
constexpr std::array<std::uint8_t, 27> WordsByLetter = [] {
    std::array<std::uint8_t, 27> Start{};
    size_t i = 0;
    for (char16_t L = u'a'; L <= u'z' + 1; ++L) {
        while (i < std::size(WordCodes) && WordCodes[i].Word.front() < L) ++i;
        Start[size_t(L - u'a')] = std::uint8_t(i);
    }
    return Start;
}();

// The operator characters that end a word and go straight into the codes.
bool IsOperatorChar(QChar C)
{
    switch (C.unicode()) {
        case u'+':
        case u'-':
        case u'/':
        case u'*':
        case u'^':
        case u'%':
        case u'@':
        case u'(':
        case u')':
        case u'=':
            return true;
        default:
            return false;
    }
}

// Without the characters up to the blank at both ends (control characters count as blanks).
QString TrimBlanks(const QString& S)
{
    qsizetype First = 0, Last = S.size();
    while (First < Last && S[First].unicode() <= 32) ++First;
    while (Last > First && S[Last - 1].unicode() <= 32) --Last;
    return First == 0 && Last == S.size() ? S : S.mid(First, Last - First);
}

}  // namespace

bool TQelCalcEngine::WordToCode(QStringView Word, QChar& Code)
{
    if (Word.isEmpty() || Word.front() < QLatin1Char('a') || Word.front() > QLatin1Char('z')) return false;
    const std::u16string_view W(reinterpret_cast<const char16_t*>(Word.utf16()), size_t(Word.size()));
    const size_t Letter = size_t(W.front() - u'a');
    for (size_t i = WordsByLetter[Letter]; i < WordsByLetter[Letter + 1]; ++i) {
        if (WordCodes[i].Word == W) {
            Code = QChar(WordCodes[i].Code);
            return true;
        }
    }
    return false;
}

QString TQelCalcEngine::SubstituteVariables(const QString& Text) const
{
    // Most expressions name no variable: then there is nothing to format.
    if (!Text.contains(QLatin1String("var"))) return Text;
    // Written with the separators the text is then read with, so that a formatter whose decimal
    // separator differs from the system's reads the value it was given.
    return WithEntrySettings([&](const TFormatSettings& Settings) {
        QString T = Text;
        for (int i = 0; i <= 9; ++i) {
            const QString Name = QStringLiteral("var") + QChar(u'0' + i);
            if (!T.contains(Name)) continue;
            T.replace(Name, FormatFixed(Settings, 19, false, false, false, false, GetVariable(i)));
        }
        return T;
    });
}

void TQelCalcEngine::FlushWord(QStringView Word, QChar*& Codes, QString& UnknownWord) const
{
    QChar Code;
    if (WordToCode(Word, Code)) {
        *Codes++ = Code;
        return;
    }
    // A digit that follows letters went into the word: "sin3" is sin 3. Only the last digit is
    // split off, so "sin30" stays the unknown word "sin3".
    if (Word.back().isDigit()) {
        const QChar Digit = Word.back();
        const QStringView Rest = Word.chopped(1);
        if (!Rest.isEmpty()) {
            if (WordToCode(Rest, Code))
                *Codes++ = Code;
            else {
                UnknownWord = Rest.toString();
                *Codes++ = QLatin1Char(' ');
            }
        }
        *Codes++ = Digit;
        return;
    }
    // "x" as the multiplication sign written against the next word: "2xpi" is 2 x pi.
    if (Word.front() == QLatin1Char('x')) {
        *Codes++ = QLatin1Char('*');
        const QStringView Rest = Word.mid(1);
        if (!Rest.isEmpty()) {
            if (WordToCode(Rest, Code))
                *Codes++ = Code;
            else {
                UnknownWord = Rest.toString();
                *Codes++ = QLatin1Char(' ');
            }
        }
        return;
    }
    UnknownWord = Word.toString();
    *Codes++ = QLatin1Char(' ');
}

QString TQelCalcEngine::Tokenize(const QString& Text, QChar DecimalSeparator, QChar ThousandSeparator,
                                 QString& UnknownWord) const
{
    QString T = TrimBlanks(Text);
    // Lower-cased for the word table; ASCII text without capitals is already lower case.
    if (std::any_of(T.begin(), T.end(),
                    [](QChar C) { return C.unicode() >= 128 || (C >= QLatin1Char('A') && C <= QLatin1Char('Z')); }))
        T = T.toLower();
    T = SubstituteVariables(T);
    // A character gives one code at most, so the codes are written straight into a buffer of the
    // text's length, cut to what was written at the end. The buffer is kept for the next text
    // unless the codes of the last one are still held.
    QString& Codes = FCodes;
    if (Codes.isDetached() && Codes.capacity() >= T.size())
        Codes.resize(T.size());
    else
        Codes = QString(T.size(), Qt::Uninitialized);
    QChar* const First = Codes.data();
    QChar* Out = First;
    std::u16string Word;  // the letters of the word being read (appended inline, no allocation)
    auto WordView = [&Word] { return QStringView(Word.data(), qsizetype(Word.size())); };
    UnknownWord.clear();
    const QChar E = QLatin1Char('e');
    for (const QChar C : T) {
        if (C.unicode() <= 32) {
            if (!Word.empty()) {
                FlushWord(WordView(), Out, UnknownWord);
                if (!UnknownWord.isEmpty()) return QString();
                Word.clear();
            }
        } else if (C == ThousandSeparator) {
            continue;
        } else if (IsOperatorChar(C) || C == DecimalSeparator) {
            if (Word.size() == 1 && Word[0] == E.unicode() && (C == QLatin1Char('+') || C == QLatin1Char('-'))) {
                *Out++ = E;  // the sign of an exponent, as in 2e-3
            } else if (!Word.empty()) {
                FlushWord(WordView(), Out, UnknownWord);
                if (!UnknownWord.isEmpty()) return QString();
            }
            *Out++ = C;
            Word.clear();
        } else if (Word.empty() && C.isDigit()) {
            *Out++ = C;  // numbers go straight through
        } else if (Word.size() == 1 && Word[0] == E.unicode() && C.isDigit()) {
            *Out++ = E;  // 1.5e3
            *Out++ = C;
            Word.clear();
        } else {
            Word.push_back(C.unicode());
        }
    }
    if (!Word.empty()) FlushWord(WordView(), Out, UnknownWord);
    Codes.truncate(Out - First);
    return Codes;
}

bool TQelCalcEngine::PlainNumberValue(QStringView S, Extended& Value) const
{
    return WithEntrySettings([&](const TFormatSettings& Settings) {
        const QChar Sep = Settings.DecimalSeparator;
        // Only the two usual separators: any other character may be a word letter or a key code
        // of its own in the tokenizer. A thousands separator equal to it would be skipped.
        if ((Sep != QLatin1Char('.') && Sep != QLatin1Char(',')) || Settings.ThousandSeparator == Sep) return false;
        auto PlainChar = [&](QChar C) {
            return (C >= QLatin1Char('0') && C <= QLatin1Char('9')) || C == Sep || C == QLatin1Char('+') ||
                   C == QLatin1Char('-');
        };
        // A currency text made of such characters could be taken out of the number.
        if (!Settings.CurrencyString.isEmpty() &&
            std::all_of(Settings.CurrencyString.begin(), Settings.CurrencyString.end(), PlainChar))
            return false;

        qsizetype First = 0, Last = S.size();
        while (First < Last && S[First].unicode() <= 32) ++First;
        while (Last > First && S[Last - 1].unicode() <= 32) --Last;
        const QStringView T = S.mid(First, Last - First);
        // [sign] digits [separator digits]: the sign key makes the entry signed, a leading zero is
        // dropped from it, a separator first types "0" before it; none of that changes the value
        // the reader gives.
        qsizetype i = 0;
        if (i < T.size() && (T[i] == QLatin1Char('-') || T[i] == QLatin1Char('+'))) ++i;
        bool Digit = false, SeenSep = false;
        for (; i < T.size(); ++i) {
            if (T[i] >= QLatin1Char('0') && T[i] <= QLatin1Char('9'))
                Digit = true;
            else if (T[i] == Sep && !SeenSep)
                SeenSep = true;
            else
                return false;
        }
        if (!Digit) return false;
        Extended V = 0;
        Value = TryTextToNumber(T, Settings, V) ? V : 0.0L;  // as the entry is read (TextValue)
        return true;
    });
}

Extended TQelCalcEngine::EvaluateStr(const QString& S)
{
    FLastError.clear();

    // The separators and the currency text of the attached formatter, else the system's.
    QChar DecimalSeparator, ThousandSeparator;
    QString Text = S;
    WithEntrySettings([&](const TFormatSettings& Settings) {
        DecimalSeparator = Settings.DecimalSeparator;
        ThousandSeparator = Settings.ThousandSeparator;
        if (!Settings.CurrencyString.isEmpty()) Text.remove(Settings.CurrencyString, Qt::CaseInsensitive);
    });

    const QString Codes = Tokenize(Text, DecimalSeparator, ThousandSeparator, FUnknownWord);
    if (!FUnknownWord.isEmpty()) {
        if (FIgnoreError) {
            AllClear();
            return 0;
        }
        HandleError(GetName(ectUnknownFunction) + QStringLiteral(" - ") + FUnknownWord);
        return 0;
    }

    AllClear();
    for (const QChar Code : Codes) {
        // Key operations without an error handler of their own (percent, memory) may raise; the
        // evaluator handles that like any other key error and goes on with the next code.
        try {
            ClearToggles();
            switch (Code.unicode()) {
                case u'0':
                case u'1':
                case u'2':
                case u'3':
                case u'4':
                case u'5':
                case u'6':
                case u'7':
                case u'8':
                case u'9':
                    InputDigit(Code.unicode() - u'0');
                    break;
                case u'%':
                    DoPercent();
                    break;
                case u'(':
                    InputLeftBracket();
                    break;
                case u')':
                    InputRightBracket();
                    break;
                case u'*':
                    DoMultiply();
                    break;
                case u'+':
                    DoAdd();
                    break;
                case u'-':
                    DoSubtract();
                    break;
                case u'/':
                    DoDivide();
                    break;
                case u'^':
                    DoPower();
                    break;
                case u'@':
                    DoInv();
                    DoPower();
                    break;
                case u'=':
                    DoEquals();
                    break;
                case u'P':
                    InputPi();
                    break;
                case u'Q':
                    DoSqRoot();
                    break;
                case u'L':
                    DoLog();
                    break;
                case u'l':
                    DoInv();
                    DoLog();
                    break;
                case u'E':
                    DoInv();
                    DoLN();
                    break;
                case u'e':
                    DoExp();
                    break;
                case u'N':
                    DoLN();
                    break;
                case u'n':
                    DoInv();
                    DoLN();
                    break;
                case u'W':
                    DoLg2();
                    break;
                case u'w':
                    DoInv();
                    DoLg2();
                    break;
                case u'C':
                    DoCos();
                    break;
                case u'S':
                    DoSin();
                    break;
                case u'T':
                    DoTan();
                    break;
                case u'c':
                    DoInv();
                    DoCos();
                    break;
                case u's':
                    DoInv();
                    DoSin();
                    break;
                case u't':
                    DoInv();
                    DoTan();
                    break;
                case u'D':
                    DoHyp();
                    DoCos();
                    break;
                case u'R':
                    DoHyp();
                    DoSin();
                    break;
                case u'U':
                    DoHyp();
                    DoTan();
                    break;
                case u'd':
                    DoInv();
                    DoHyp();
                    DoCos();
                    break;
                case u'r':
                    DoInv();
                    DoHyp();
                    DoSin();
                    break;
                case u'u':
                    DoHyp();
                    DoInv();
                    DoTan();
                    break;
                case u'a':
                    DoAbs();
                    break;
                case u'f':
                    DoFloor();
                    break;
                case u'i':
                    DoCeiling();
                    break;
                case u'g':
                    DoSign();
                    break;
                case u'G':
                    DoGamma();
                    break;
                case u'A':
                    DoLnGamma();
                    break;
                case u'K':
                    MemoryClear();
                    break;
                case u'k':
                    MemoryRecall();
                    break;
                case u'M':
                    MemoryAdd();
                    break;
                case u'm':
                    MemorySubtract();
                    break;
                case u'Z':
                    InputRandom();
                    break;
                default:
                    if (Code == DecimalSeparator)
                        InputDecimalSeparator();
                    else if (Code == ThousandSeparator)
                        InputThousandsSeparator();
                    break;  // any other character (a digit of another script) is ignored
            }
        } catch (const EQelException& E) {
            HandleError(E.Message());
        }
    }
    try {
        DoEquals();
    } catch (const EQelException& E) {
        HandleError(E.Message());
    }
    return AsFloat();
}
