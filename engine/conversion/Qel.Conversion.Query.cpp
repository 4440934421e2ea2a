/*
 * Reads a typed conversion such as "5 ft to m" and converts it with the unit converter. Read
 * rewrites the line's numbers into the formatter's form, then splits the text at each "to", "in",
 * "into" or arrow, starting from the last. TrySplit tries every place where the value may end and
 * the From unit begin. It looks for units of one shared measurement and reads the value as a
 * composite, a fraction or a calculator expression. Failed attempts compete in a TAttempt so the
 * message names the furthest stage reached. Finish converts and refuses non-finite results, and
 * ResultText and ResultLine show the outcome.
 */
#include "Qel.Conversion.Query.h"

#include "Qel.Conversion.Components.h"
#include "Qel.Conversion.Numbers.h"
#include "Qel.Conversion.Resolver.h"
#include "Qel.VCL.Calculators.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

// --- Values -------------------------------------------------------------------------------------

bool QelReadValue(TQelCalculator& Calculator, QStringView Text, double& Value, QString& Why)
{
    // Read in extended precision, then narrowed: a value beyond double's range, about 1.8e308,
    // becomes infinite in the cast and is refused here.
    Extended V = 0;
    if (!QelReadExtendedValue(Calculator, Text, V, Why)) return false;
    Value = double(V);
    if (std::isfinite(Value)) return true;
    Why = QStringLiteral("the value is too large");
    return false;
}

bool QelReadExtendedValue(TQelCalculator& Calculator, QStringView Text, Extended& Value, QString& Why)
{
    // Cleared so no old reason follows a success; blank text fails with Why empty, and
    // ReadFromValue then gives its message without a reason.
    Why.clear();
    const QStringView Trimmed = Text.trimmed();
    if (Trimmed.isEmpty()) return false;
    // Only texts of up to 64 characters try the plain-number path; the rest go to a full
    // evaluation.
    const TQelCalcEngine& Engine = *Calculator.CalcEngine();
    // Most values are plain numbers: the calculator gives their value without typing them.
    if (Trimmed.size() <= 64 && Engine.PlainNumberValue(Trimmed, Value)) return true;
    // As the From field: the calculator ignores errors while it reads the value, and a failure
    // shows as its last error.
    const QString Expression = Trimmed.toString();
    // The caller's ignore-error setting is saved and put back after each evaluation, so reading a
    // value leaves that setting as it was.
    const bool Ignoring = Calculator.IgnoreError();
    Calculator.SetIgnoreError(true);
    const Extended V = Calculator.EvaluateStr(Expression);
    Calculator.SetIgnoreError(Ignoring);
    if (!Engine.LastError().isEmpty()) {
        Why = Engine.LastError();
        return false;
    }
    // An unknown word is the one failure that ignoring errors hides entirely: it gives 0 on a
    // cleared calculator. Ask again with errors reported for the message.
    if (!Engine.UnknownWord().isEmpty()) {
        // This second evaluation runs only so the engine writes the unknown word's message into
        // LastError; its value is discarded.
        Calculator.SetIgnoreError(false);
        Calculator.EvaluateStr(Expression);
        Calculator.SetIgnoreError(Ignoring);
        Why = Engine.LastError();
        return false;
    }
    Value = V;
    return true;
}

bool QelReadFraction(QStringView Text, Extended& Value, QString& Error)
{
    // An optional sign, an optional whole part ended by blanks or a hyphen, then
    // numerator/denominator. Each digit run is capped at 15, so toLongLong cannot overflow. "-1
    // 3/4" gives 1 + 3/4 = 1.75, negated to -1.75, and "5-3/8" gives 5.375.
    static const QRegularExpression Fraction(
        QStringLiteral("^\\s*([+-]?)\\s*(?:(\\d{1,15})(?:\\s+|-))?(\\d{1,15})\\s*/\\s*(\\d{1,15})\\s*$"));
    const QRegularExpressionMatch M = Fraction.match(ExpandVulgarFractions(Text));
    if (!M.hasMatch()) return false;
    const Extended Whole = M.capturedView(2).isEmpty() ? 0 : M.capturedView(2).toLongLong();
    const Extended Numerator = M.capturedView(3).toLongLong();
    // The parts are Extended before the division, so 3/4 is 0.75, not an integer quotient of 0.
    const Extended Denominator = M.capturedView(4).toLongLong();
    // A zero denominator still returns true, with Value 0 and the reason in Error: the text is a
    // fraction and is read no other way, so callers check Error even on success.
    if (Denominator == 0) {
        Error = QStringLiteral("the fraction %1/%2 has a zero denominator").arg(M.capturedView(3), M.capturedView(4));
        Value = 0;
        return true;
    }
    Value = Whole + Numerator / Denominator;
    if (M.capturedView(1) == QLatin1String("-")) Value = -Value;
    return true;
}

// --- Reading a conversion -----------------------------------------------------------------------

namespace {

// The separators between the value with its From unit and the To unit: the words with blanks
// around them, the arrows anywhere.
const QRegularExpression& SeparatorPattern()
{
    // The words need whitespace on both sides, so the "in" of "inch" or "5 in." never splits. For
    // "into", the "in" branch fails its lookahead and the match moves on to "into". Arrows need no
    // blanks: "5ft->m" splits.
    static const QRegularExpression P(QStringLiteral("(?<=\\s)(?:to|in|into)(?=\\s)|->|\u2192"),
                                      QRegularExpression::CaseInsensitiveOption);
    return P;
}

// A sign, bracket or decimal mark after a digit continues the value, so "1.5" or "2*3" is never
// cut there.
bool IsOperatorChar(QChar C) { return QStringView(u"+-*/^x@%(),.").contains(C); }

// "Distance (Length)" as "distance", for sentences.
QString MeasurementWord(const QString& Name)
{
    QString W = Name;
    const qsizetype Open = W.indexOf(QLatin1String(" ("));
    if (Open > 0) W.truncate(Open);
    return W.toLower();
}

QString WithArticle(const QString& Word)
{
    // Decided by the first letter alone, lower-case vowels only.
    const bool Vowel = !Word.isEmpty() && QStringView(u"aeiou").contains(Word.at(0));
    return (Vowel ? QStringLiteral("an ") : QStringLiteral("a ")) + Word;
}

}  // namespace

// How far the best failed reading got, so the message names the part that really failed.
struct TQelQueryReader::TAttempt {
    int Stage = -1;  // 0 no To unit, 1 no From unit, 2 different measurements, 3 value unreadable,
                     // 4 composite value refused
    QString Error;
    // Only a strictly higher stage replaces the error, so among equal stages the first offer
    // stands.
    void Offer(int S, const QString& E)
    {
        if (S > Stage) {
            Stage = S;
            Error = E;
        }
    }
};

TQelQueryReader::TQelQueryReader(TQelUnitConversion& Converter, const TQelUnitResolver& Resolver,
                                 TQelCalculator& Calculator)
    : FConverter(Converter), FResolver(Resolver), FCalculator(Calculator)
{
}

bool TQelQueryReader::ReadFromValue(TQelMeasurement Measurement, int From, const QString& ValueText, double& Value,
                                    QString& Error) const
{
    // A composite From unit is read only by the converter; the fraction and calculator readings
    // never see it.
    if (FConverter.IsComposite(Measurement, From)) {
        const QString Unit = FConverter.ConversionClass(Measurement)->UnitName(From);
        // A text with no digit at all is refused before the converter is asked.
        if (!ValueText.contains(QRegularExpression(QStringLiteral("\\d")))) {
            Error = QStringLiteral("cannot read \"%1\" as %2").arg(ValueText, Unit);
            return false;
        }
        QString Refused;
        if (!FConverter.CompositeStrToValue(Measurement, From, ValueText, Value, Refused)) {
            Error = Refused.isEmpty() ? QStringLiteral("cannot read \"%1\" as %2").arg(ValueText, Unit) : Refused;
            return false;
        }
        return true;
    }
    Extended Fraction = 0;
    QString Refused;
    // Fractions are read before the calculator, so "5-3/8" and "1 3/4" become the mixed numbers
    // 5.375 and 1.75.
    if (QelReadFraction(ValueText, Fraction, Refused)) {
        // Matched as a fraction but refused for a zero denominator: the reason stands and no other
        // reading is tried.
        if (!Refused.isEmpty()) {
            Error = Refused;
            return false;
        }
        Value = double(Fraction);
        return true;
    }
    QString Why;
    if (QelReadValue(FCalculator, ValueText, Value, Why)) return true;
    Error = QStringLiteral("cannot read \"%1\" as a number").arg(ValueText);
    if (!Why.isEmpty()) Error += QStringLiteral(": ") + Why;
    return false;
}

void TQelQueryReader::TrySplit(const QString& Left, const QString& Right, TAttempt& Best,
                               TQelConversionQuery& Query) const
{
    // The To side is resolved once per split; with no match the split fails at the lowest stage.
    const auto ToMatches = FResolver.ResolveUnitAnywhere(Right);
    // An unknown symbol that other units write in another case: letter case is meaning, so say so.
    auto Unknown = [&](const QString& Typed) {
        QString E = QStringLiteral("unknown unit \"%1\"").arg(Typed);
        const QStringList Others = FResolver.OtherCases(Typed);
        if (!Others.isEmpty())
            E +=
                QStringLiteral(" (letter case is meaning: there is \"%1\")").arg(Others.join(QStringLiteral("\", \"")));
        return E;
    };
    if (ToMatches.empty()) {
        Best.Offer(0, Unknown(Right));
        return;
    }
    auto UnitWord = [&](TQelMeasurement M, int U) { return FConverter.ConversionClass(M)->UnitName(U).toLower(); };
    auto Note = [&](const QString& Typed, TQelMeasurement M, const TQelResolution& R) {
        // Only a resolution with two or more candidates gets a note. It names the taken unit with
        // its index, and its region when Regional is set, then every other candidate, the last one
        // joined with "and".
        if (R.Candidates.size() < 2) return;
        const TQelTableConversion* Obj = FConverter.ConversionClass(M);
        QStringList Others;
        for (int U : R.Candidates)
            if (U != R.Index) Others << QStringLiteral("%1 (%2)").arg(Obj->UnitName(U)).arg(U);
        QString List = Others.size() > 1 ? Others.mid(0, Others.size() - 1).join(QStringLiteral(", ")) +
                                               QStringLiteral(" and ") + Others.last()
                                         : Others.first();
        const QString Taken =
            R.Regional
                ? QStringLiteral("%1 (%2), %3").arg(Obj->UnitName(R.Index)).arg(R.Index).arg(QelRegionText(R.Region))
                : QStringLiteral("%1 (%2)").arg(Obj->UnitName(R.Index)).arg(R.Index);
        Query.Notes << QStringLiteral("\"%1\" is taken as %2; it is shared by %3").arg(Typed, Taken, List);
    };

    // Every place the value may end and the From unit begin: after a blank, or where letters or
    // signs follow a digit or a closing bracket ("5ft", "98.6°F"). The longest unit is tried first.
    for (qsizetype P = 1; P < Left.size(); ++P) {
        const QChar Before = Left.at(P - 1), At = Left.at(P);
        const bool AfterBlank = Before.isSpace() && !At.isSpace();
        const bool Number = Before.isDigit() || Before.decompositionTag() == QChar::Fraction;  // 5ft, 6¼in
        // Glued means a letter or mark that is not an operator follows a digit, a fraction
        // character or ")". So "5ft" splits before "f" and "(2+3)m" before "m".
        const bool Glued =
            (Number || Before == QLatin1Char(')')) && !At.isSpace() && !At.isDigit() && !IsOperatorChar(At);
        if (!AfterBlank && !Glued) continue;
        const QString ValueText = Left.left(P).trimmed(), UnitText = Left.mid(P).trimmed();
        if (ValueText.isEmpty()) continue;
        // P rises from the left, so the first match found is the longest unit text: for "5 sq ft",
        // "sq ft" is tried before "ft".
        const auto FromMatches = FResolver.ResolveUnitAnywhere(UnitText);
        if (FromMatches.empty()) continue;
        // The measurement both units share, the better kinds of match first.
        const TQelUnitResolver::TMatch *F = nullptr, *T = nullptr;
        // Lower Resolution.Kind is better. A pair scores by its worse side and the lowest score
        // wins; ties keep the first pair in FromMatches, then ToMatches, order.
        for (const auto& FM : FromMatches)
            for (const auto& TM : ToMatches)
                if (FM.Measurement == TM.Measurement) {
                    const auto Worse = [](const TQelUnitResolver::TMatch* A, const TQelUnitResolver::TMatch* B) {
                        return std::max(A->Resolution.Kind, B->Resolution.Kind);
                    };
                    if (!F || Worse(&FM, &TM) < Worse(F, T)) {
                        F = &FM;
                        T = &TM;
                    }
                }
        // No shared measurement: this is offered at stage 2 from each side's first match, and the
        // loop goes on, since a shorter From unit further right may still match.
        if (!F) {
            const auto& FM = FromMatches.front();
            const auto& TM = ToMatches.front();
            Best.Offer(2, QStringLiteral("%1 is %2, %3 %4")
                              .arg(UnitWord(FM.Measurement, FM.Resolution.Index),
                                   WithArticle(MeasurementWord(FConverter.GetMeasurementName(FM.Measurement))),
                                   UnitWord(TM.Measurement, TM.Resolution.Index),
                                   WithArticle(MeasurementWord(FConverter.GetMeasurementName(TM.Measurement)))));
            continue;
        }
        double Value = 0;
        QString Error;
        // An unreadable value ranks above a measurement mismatch, but later boundaries are still
        // tried.
        if (!ReadFromValue(F->Measurement, F->Resolution.Index, ValueText, Value, Error)) {
            Best.Offer(3, Error);
            continue;
        }
        Query.Measurement = F->Measurement;
        Query.From = F->Resolution.Index;
        Query.To = T->Resolution.Index;
        Query.ValueText = ValueText;
        Query.Value = Value;
        Note(UnitText, F->Measurement, F->Resolution);
        Note(Right, T->Measurement, T->Resolution);
        Query.Ok = true;
        return;
    }

    // No unit after the value: a composite text carries its own ("5' 6\"", "5ft 7-3/8in"), read
    // in the To unit's measurement by the first of its composite units whose marks it uses.
    for (const auto& TM : ToMatches) {
        // Composites of each To match's measurement are tried in turn; the first one whose marks
        // the text uses, and that leaves nothing else, is taken.
        const TQelTableConversion* Obj = FConverter.ConversionClass(TM.Measurement);
        for (int C = 0; C < Obj->CompositeCount(); ++C) {
            QStringList Words;
            for (int Part : Obj->CompositeParts(C))
                Words << Obj->UnitName(Part) << Obj->UnitName(Part, elEnglishInt) << Obj->UnitAbbrev(Part);
            // The marks: feet and inches, or degrees, minutes and (for the composite that has
            // them) seconds, each also as the prime, double prime or typographic quote.
            const auto& Parts = Obj->CompositeParts(C);
            const bool Seconds = std::find(Parts.begin(), Parts.end(), int(eatArcSeconds)) != Parts.end();
            if (TM.Measurement == ectDistance || TM.Measurement == ectAngleSize)
                Words << QStringLiteral("'") << QStringLiteral("\u2032") << QStringLiteral("\u2019");
            if (TM.Measurement == ectDistance || (TM.Measurement == ectAngleSize && Seconds))
                Words << QStringLiteral("\"") << QStringLiteral("\u2033") << QStringLiteral("\u201D");
            if (TM.Measurement == ectAngleSize) Words << QStringLiteral("\u00B0");
            // Longest first, so a long name is blanked out before a shorter word inside it can
            // split it.
            std::sort(Words.begin(), Words.end(),
                      [](const QString& A, const QString& B) { return A.size() > B.size(); });
            QString Rest = Left;
            bool Marked = false;
            for (const QString& W : Words) {
                // Blank words are skipped. A word found anywhere, in any case, is blanked out and
                // marks the text as this composite.
                if (W.trimmed().isEmpty() || !Rest.contains(W, Qt::CaseInsensitive)) continue;
                Rest.replace(W, QStringLiteral(" "), Qt::CaseInsensitive);
                Marked = true;
            }
            // Only digits, blanks, . , / + -, the vulgar fraction characters and the fraction
            // slash may remain. "5' 6\"" becomes "5  6 ", then empty, so it is taken; a leftover
            // letter rejects this composite.
            Rest.remove(QRegularExpression(QStringLiteral("[\\d\\s.,/+\\-\u00BC-\u00BE\u2150-\u215E\u2044]")));
            if (!Marked || !Rest.isEmpty()) continue;
            // Composite indexes follow the base units: with 10 base units, composite 0 is index
            // 10.
            const int Index = Obj->BaseUnitCount() + C;
            double Value = 0;
            QString Error;
            // On failure this returns at once at stage 4; no other composite or To match is tried.
            if (!ReadFromValue(TM.Measurement, Index, Left, Value, Error)) {
                // Its own words mark it as this composite: why it is refused says more than any
                // failed reading of a part of it as a number.
                Best.Offer(4, Error);
                return;
            }
            Query.Measurement = TM.Measurement;
            Query.From = Index;
            Query.To = TM.Resolution.Index;
            Query.ValueText = Left;
            Query.Value = Value;
            Note(Right, TM.Measurement, TM.Resolution);
            Query.Ok = true;
            return;
        }
    }
    // The last blank-separated word. If it is unknown but exists in another letter case, the
    // message says so; otherwise the value simply has no unit.
    const QString LastWord = Left.section(QLatin1Char(' '), -1);
    if (LastWord != Left && !FResolver.OtherCases(LastWord).isEmpty())
        Best.Offer(1, Unknown(LastWord));
    else
        Best.Offer(1, QStringLiteral("no unit follows the value in \"%1\"").arg(Left));
}

// For callers that already know the measurement and both units. && skips Finish when the value
// cannot be read, and Error holds the step that failed.
TQelConversionQuery TQelQueryReader::Convert(TQelMeasurement Measurement, int From, int To,
                                             const QString& ValueText) const
{
    TQelConversionQuery Query;
    Query.IsConversion = true;
    Query.Measurement = Measurement;
    Query.From = From;
    Query.To = To;
    Query.ValueText = ValueText.trimmed();
    Query.Ok = ReadFromValue(Measurement, From, Query.ValueText, Query.Value, Query.Error) && Finish(Query);
    return Query;
}

bool TQelQueryReader::Finish(TQelConversionQuery& Query) const
{
    // An EQelException from the conversion becomes the query's error instead of leaving this
    // method.
    try {
        Query.Result = FConverter.DoConversion(Query.Measurement, Query.From, Query.To, Query.Value);
    } catch (const EQelException& E) {
        Query.Error = E.Message();
        return false;
    }
    // Overflow gives an infinite result, refused here: 1e300 times a factor of 1e12 exceeds
    // double's range.
    if (!std::isfinite(Query.Result)) {
        Query.Error = QStringLiteral("the result is too large to show");
        return false;
    }
    return true;
}

namespace {
// Every separator with text on both sides.
std::vector<std::pair<qsizetype, qsizetype>> Separators(const QString& T)
{
    std::vector<std::pair<qsizetype, qsizetype>> Found;
    auto It = SeparatorPattern().globalMatch(T);
    while (It.hasNext()) {
        const auto M = It.next();
        // A separator at either end, as in "to m" or "5 ft to", is dropped; matches are kept in
        // order of position.
        if (!QStringView(T).left(M.capturedStart()).trimmed().isEmpty() &&
            !QStringView(T).mid(M.capturedEnd()).trimmed().isEmpty())
            Found.push_back({M.capturedStart(), M.capturedEnd()});
    }
    return Found;
}
}  // namespace

// Read also calls this when number normalising fails, so the caller still knows the line was meant
// as a conversion.
bool TQelQueryReader::LooksLikeConversion(const QString& Text) { return !::Separators(Text.trimmed()).empty(); }

TQelConversionQuery TQelQueryReader::Read(const QString& Text) const
{
    TQelConversionQuery Query;
    // The numbers as the one-line readers take them in every locale (a point is always the
    // decimal point), rewritten into the formatter's form the engine reads.
    TFormatSettings Settings = QelSystemFormatSettings();
    // The system settings are the default; a formatter, when set, overrides them.
    if (FConverter.Formatter()) FConverter.Formatter()->GetFormatSettingsRecord(Settings);
    const TQelTypedNumbers Numbers(Settings.DecimalSeparator, Settings.ThousandSeparator);
    const QByteArray Typed = Text.toUtf8();
    std::string Scratch, Error;
    std::string_view Readable;
    // Readable points into Typed or Scratch, which both live until the QString below copies it.
    if (!Numbers.Normalize(std::string_view(Typed.constData(), size_t(Typed.size())), Scratch, Readable, Error)) {
        Query.IsConversion = LooksLikeConversion(Text);
        Query.Error = QString::fromStdString(Error);
        return Query;
    }
    const QString T = QString::fromUtf8(Readable.data(), qsizetype(Readable.size())).trimmed();
    // The last separator first: "5 in in cm" splits at the second.
    const auto Separators = ::Separators(T);
    if (Separators.empty()) {
        Query.Error = QStringLiteral("a conversion reads: value, unit, \"to\", unit (5 ft to m)");
        return Query;
    }
    Query.IsConversion = true;
    // Every split feeds the same Best, so the final message is the furthest stage over all splits.
    TAttempt Best;
    for (auto S = Separators.rbegin(); S != Separators.rend(); ++S) {
        const QString Left = T.left(S->first).trimmed(), Right = T.mid(S->second).trimmed();
        if (Left.isEmpty() || Right.isEmpty()) continue;
        TQelConversionQuery Attempt;
        Attempt.IsConversion = true;
        TrySplit(Left, Right, Best, Attempt);
        // A split that resolves ends the search even if Finish then fails; only unresolved splits
        // let an earlier separator be tried.
        if (!Attempt.Ok) continue;
        Attempt.Ok = Finish(Attempt);
        return Attempt;
    }
    Query.Error = Best.Error;
    return Query;
}

// --- Showing the result -------------------------------------------------------------------------

QString TQelQueryReader::ResultText(const TQelConversionQuery& Query) const
{
    if (!Query.Ok) return {};
    QString Text;
    // A composite To unit shows in its own form; if that formatting fails, the result falls back
    // to a plain number.
    if (FConverter.IsComposite(Query.Measurement, Query.To) &&
        FConverter.CompositeValueToStr(Query.Measurement, Query.To, Query.Result, Text))
        return Text;
    const TQelFormatter* Formatter = FConverter.Formatter();
    // Without a formatter, the number is formatted with the system settings.
    return Formatter ? Formatter->DoubleToStr(Query.Result)
                     : FormatFixed(QelSystemFormatSettings(), 4, false, false, false, false, Query.Result);
}

QString TQelQueryReader::ResultLine(const TQelConversionQuery& Query) const
{
    if (!Query.Ok) return {};
    const TQelTableConversion* Obj = FConverter.ConversionClass(Query.Measurement);
    // The abbreviation if the unit has one, else its name.
    auto Unit = [&](int Index) {
        const QString A = Obj->UnitAbbrev(Index);
        return A.isEmpty() ? Obj->UnitName(Index) : A;
    };
    QString Line = Query.ValueText;
    // A composite side gets no unit after it, because its text already carries its marks. A plain
    // query reads "5 ft = <result> m".
    if (!FConverter.IsComposite(Query.Measurement, Query.From)) Line += QLatin1Char(' ') + Unit(Query.From);
    Line += QStringLiteral(" = ") + ResultText(Query);
    if (!FConverter.IsComposite(Query.Measurement, Query.To)) Line += QLatin1Char(' ') + Unit(Query.To);
    return Line;
}
