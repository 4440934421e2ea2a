/*
 * Validates user-defined units and installs them, and reads a typed definition into a
 * TQelUserUnitDefinition. TWorker resolves each definition depth-first in three steps: it checks
 * the words, then the values, then the unit it refers to. Each accepted unit becomes one row
 * holding a built-in root unit, a scale and an offset, and a busy state catches definitions that
 * loop. QelApplyUserUnits groups the accepted rows by measurement and hands them to each
 * conversion table. QelCheckUserUnit tests one candidate against a list. QelUserUnitText writes a
 * definition in the form that TQelUserUnitReader::Read parses back.
 */
#include "Qel.Conversion.UserUnits.h"

#include "Qel.Conversion.Components.h"
#include "Qel.Conversion.Identity.h"
#include "Qel.Conversion.Numbers.h"
#include "Qel.Conversion.Query.h"
#include "Qel.Conversion.Resolver.h"
#include "Qel.VCL.Calculators.h"

#include <QSet>

#include <array>
#include <cmath>
#include <optional>
#include <vector>

namespace {

// A Unit starting with this prefix names another user unit instead of a built-in unit identity.
// Reference and QelUserUnitText strip the prefix with mid.
const QLatin1String UserPrefix("user:");

QString Quoted(const QString& S) { return QLatin1Char('"') + S + QLatin1Char('"'); }

// Why a name or abbreviation cannot be written as one, or empty. A definition line starts with
// its number and separates two points with ";", so a name may not start with what a number
// starts with, nor hold "=" or ";"; the units file keeps a name in "[" "]" on one line.
QString BadWord(const QString& Word, const char* What)
{
    // The checks run in order and the first failure is returned. Word must not be empty, since
    // at(0) is read next; CheckWords tests emptiness before calling here. A word made only of
    // blanks already fails the trim test.
    if (Word.trimmed() != Word) return QStringLiteral("the %1 %2 starts or ends with a blank").arg(What, Quoted(Word));
    const QChar First = Word.at(0);
    if (First.isDigit() || First == QLatin1Char('+') || First == QLatin1Char('-') || First == QLatin1Char('.'))
        return QStringLiteral("the %1 %2 starts with a digit or a sign").arg(What, Quoted(Word));
    for (const QChar C : Word)
        if (C == QLatin1Char('=') || C == QLatin1Char(';') || C == QLatin1Char('[') || C == QLatin1Char(']') ||
            C.unicode() < 32)
            return QStringLiteral("the %1 %2 holds \"%3\"")
                .arg(What, Quoted(Word), C.unicode() < 32 ? QStringLiteral("\\n") : QString(C));
    return {};
}

// Works the user units of every measurement out together, so a unit may be defined by one
// listed after it.
class TWorker {
public:
    // The three vectors get one slot per unit, and each state starts as sNew, the enum's zero.
    // Units are then resolved in list order. A unit already reached through an earlier one's
    // reference is skipped by Resolve's early return, so each unit is worked out once.
    TWorker(const TQelUnitConversion& Converter, const TQelUserUnitList& Units)
        : FConverter(Converter),
          FUnits(Units),
          FState(size_t(Units.size())),
          FRows(size_t(Units.size())),
          FProblems(size_t(Units.size()))
    {
        for (qsizetype i = 0; i < Units.size(); ++i) Resolve(int(i));
    }

    // Row is meaningful only when Problem is empty. A refused unit keeps a default row, or a
    // filled row that was refused afterwards.
    const std::optional<TQelUserUnitProblem>& Problem(int i) const { return FProblems[size_t(i)]; }
    const TQelTableConversion::TUserUnit& Row(int i) const { return FRows[size_t(i)]; }

private:
    // sBusy marks units on the current chain of Resolve calls; meeting one again in Reference
    // means a loop. sDone is set whether or not the unit was refused.
    enum TState : std::uint8_t { sNew, sBusy, sDone };

    // Overwrites any earlier problem of the unit and records it under the unit's name.
    void Refuse(int i, TQelUserUnitField Field, const QString& Message)
    {
        FProblems[size_t(i)] = TQelUserUnitProblem{FUnits[i].Name, Field, Message};
    }

    // The names and abbreviations of the built-in units of a measurement in every language,
    // case-folded, made once.
    const QSet<QString>& BuiltIn(TQelMeasurement M)
    {
        // The set is built on first use and cached per measurement. Only units below FirstUserUnit
        // are read, and empty abbreviations are skipped. If the measurement has no conversion
        // class, the set stays empty.
        auto& Slot = FBuiltIn[size_t(M)];
        if (Slot) return *Slot;
        Slot.emplace();
        if (const TQelTableConversion* Obj = FConverter.ConversionClass(M))
            for (int u = 0; u < Obj->FirstUserUnit(); ++u)
                for (int L = 0; L < QelLanguageCount; ++L) {
                    Slot->insert(Obj->UnitName(u, TQelLanguage(L)).toCaseFolded());
                    const QString A = Obj->UnitAbbrev(u, TQelLanguage(L));
                    if (!A.isEmpty()) Slot->insert(A.toCaseFolded());
                }
        return *Slot;
    }

    // Whether a word is taken by a built-in unit or a user unit listed before unit i.
    bool Taken(int i, const QString& Word)
    {
        // Matching is case-folded and covers earlier units of the same measurement only. Of two
        // units claiming the same word, the later one is refused, and different measurements may
        // reuse a word.
        const TQelUserUnitDefinition& U = FUnits[i];
        const QString Key = Word.toCaseFolded();
        if (BuiltIn(U.Measurement).contains(Key)) return true;
        for (int j = 0; j < i; ++j) {
            const TQelUserUnitDefinition& O = FUnits[j];
            if (O.Measurement != U.Measurement) continue;
            if (O.Name.toCaseFolded() == Key || (!O.Abbrev.isEmpty() && O.Abbrev.toCaseFolded() == Key)) return true;
        }
        return false;
    }

    // The first failing check sets its field and stops the rest. The measurement is named in
    // English in every message. An abbreviation equal to its own unit's name, ignoring case, is
    // refused as taken.
    bool CheckWords(int i)
    {
        const TQelUserUnitDefinition& U = FUnits[i];
        const QString Measurement = FConverter.GetMeasurementName(U.Measurement, elEnglishInt);
        if (!FConverter.ConversionClass(U.Measurement)) {
            Refuse(i, TQelUserUnitField::ufUnit,
                   QStringLiteral("the measurement %1 is not available").arg(Measurement));
            return false;
        }
        if (U.Name.isEmpty()) {
            Refuse(i, TQelUserUnitField::ufName, QStringLiteral("a unit needs a name"));
            return false;
        }
        if (const QString Bad = BadWord(U.Name, "name"); !Bad.isEmpty()) {
            Refuse(i, TQelUserUnitField::ufName, Bad);
            return false;
        }
        if (!U.Abbrev.isEmpty())
            if (const QString Bad = BadWord(U.Abbrev, "abbreviation"); !Bad.isEmpty()) {
                Refuse(i, TQelUserUnitField::ufAbbrev, Bad);
                return false;
            }
        if (Taken(i, U.Name)) {
            Refuse(i, TQelUserUnitField::ufName,
                   QStringLiteral("%1 already names a unit of %2").arg(Quoted(U.Name), Measurement));
            return false;
        }
        if (!U.Abbrev.isEmpty() && (Taken(i, U.Abbrev) || U.Abbrev.compare(U.Name, Qt::CaseInsensitive) == 0)) {
            Refuse(i, TQelUserUnitField::ufAbbrev,
                   QStringLiteral("%1 already names a unit of %2").arg(Quoted(U.Abbrev), Measurement));
            return false;
        }
        return true;
    }

    bool CheckValues(int i)
    {
        const TQelUserUnitDefinition& U = FUnits[i];
        // A value must be finite both in Extended and after narrowing to double. Where Extended
        // has more range than double, a value such as 1e400 passes the first test and fails the
        // second.
        auto Finite = [](Extended V) { return std::isfinite(V) && std::isfinite(double(V)); };
        if (U.Affine) {
            if (U.Measurement != ectTemperature) {
                Refuse(i, TQelUserUnitField::ufValue, QStringLiteral("only a temperature unit may be an affine scale"));
                return false;
            }
            if (!Finite(U.X1) || !Finite(U.Y1) || !Finite(U.X2) || !Finite(U.Y2)) {
                Refuse(i, TQelUserUnitField::ufValue, QStringLiteral("a value of the scale is not finite"));
                return false;
            }
            // Equal x values would make Resolve divide by zero, and equal y values would give a
            // zero scale.
            if (U.X1 == U.X2 || U.Y1 == U.Y2) {
                Refuse(i, TQelUserUnitField::ufValue,
                       QStringLiteral("the two points of the scale must differ on both sides"));
                return false;
            }
            return true;
        }
        if (!Finite(U.Value)) {
            Refuse(i, TQelUserUnitField::ufValue, QStringLiteral("the value is not finite"));
            return false;
        }
        // A plain unit needs a positive value per unit; zero and negative values are refused
        // separately so that each gets its own message.
        if (U.Value == 0) {
            Refuse(i, TQelUserUnitField::ufValue, QStringLiteral("the value is zero"));
            return false;
        }
        if (U.Value < 0) {
            Refuse(i, TQelUserUnitField::ufValue, QStringLiteral("the value is negative"));
            return false;
        }
        return true;
    }

    // The unit i is defined by, as a root unit, scale and offset; false when refused.
    bool Reference(int i, int& Root, Extended& Scale, Extended& Offset)
    {
        const TQelUserUnitDefinition& U = FUnits[i];
        // The dereference relies on CheckWords, which runs first in Resolve's chain and refuses a
        // measurement without a conversion class.
        const TQelTableConversion& Obj = *FConverter.ConversionClass(U.Measurement);
        const QString Measurement = FConverter.GetMeasurementName(U.Measurement, elEnglishInt);
        Scale = 1;
        Offset = 0;
        if (U.Unit.startsWith(UserPrefix)) {
            const QString Name = U.Unit.mid(UserPrefix.size());
            int j = -1;
            // Searches the whole list, so a unit may refer to one listed after it. The first
            // case-insensitive name match in the same measurement is taken.
            for (qsizetype k = 0; k < FUnits.size() && j < 0; ++k)
                if (FUnits[k].Measurement == U.Measurement && FUnits[k].Name.compare(Name, Qt::CaseInsensitive) == 0)
                    j = int(k);
            if (j < 0) {
                Refuse(i, TQelUserUnitField::ufUnit,
                       QStringLiteral("there is no unit %1 in %2").arg(Quoted(Name), Measurement));
                return false;
            }
            // A unit that names itself finds its own state sBusy here and is refused as a loop.
            if (FState[size_t(j)] == sBusy) {
                Refuse(i, TQelUserUnitField::ufUnit,
                       QStringLiteral("the definition of %1 loops: it is defined through itself by way of %2")
                           .arg(Quoted(U.Name), Quoted(FUnits[j].Name)));
                return false;
            }
            // Resolve does nothing for a unit already done. Inheriting j's root, scale and offset
            // collapses any chain of user units onto one built-in root.
            Resolve(j);
            if (FProblems[size_t(j)]) {
                // A loop found deeper names this unit too: say so once, where it started.
                Refuse(i, TQelUserUnitField::ufUnit,
                       QStringLiteral("it is defined by %1, which is refused").arg(Quoted(FUnits[j].Name)));
                return false;
            }
            const TQelTableConversion::TUserUnit& R = FRows[size_t(j)];
            Root = R.Root;
            Scale = R.Scale;
            Offset = R.Offset;
            return true;
        }
        const int Unit = UnitFromIdentity(Obj, U.Unit);
        // The bound excludes user units, so a definition that does not use the prefix can only
        // name a built-in unit.
        if (Unit < 0 || Unit >= Obj.FirstUserUnit()) {
            Refuse(i, TQelUserUnitField::ufUnit,
                   QStringLiteral("there is no unit %1 in %2").arg(Quoted(U.Unit), Measurement));
            return false;
        }
        // A composite unit (feet-and-inches) defines as its largest part does.
        Root =
            FConverter.IsComposite(U.Measurement, Unit) ? TQelUnitConversion::CarrierIndex(U.Measurement, Unit) : Unit;
        return true;
    }

    void Resolve(int i)
    {
        // The early return keeps each unit resolved once, and it leaves the sBusy check to
        // Reference.
        if (FState[size_t(i)] != sNew) return;
        FState[size_t(i)] = sBusy;
        const TQelUserUnitDefinition& U = FUnits[i];
        int Root = 0;
        Extended Scale = 1, Offset = 0;
        if (CheckWords(i) && CheckValues(i) && Reference(i, Root, Scale, Offset)) {
            // In the defining unit: Value per unit, or the line through the two points.
            const Extended K = U.Affine ? (U.Y2 - U.Y1) / (U.X2 - U.X1) : U.Value;
            const Extended C = U.Affine ? U.Y1 - U.X1 * K : 0;
            TQelTableConversion::TUserUnit& R = FRows[size_t(i)];
            R.Name = U.Name;
            R.Abbrev = U.Abbrev;
            R.Definition = QelUserUnitText(FConverter, U);
            R.Root = Root;
            R.Scale = K * Scale;
            R.Offset = C * Scale + Offset;
            // Chaining can overflow, or underflow to a zero scale, even when every single value
            // was accepted.
            if (!std::isfinite(R.Scale) || R.Scale == 0 || !std::isfinite(R.Offset))
                Refuse(i, TQelUserUnitField::ufValue,
                       QStringLiteral("the unit is too large or too small to convert through its definition"));
        }
        // Set even after a refusal, so later references see a finished unit and read its problem.
        FState[size_t(i)] = sDone;
    }

    // The worker keeps references to the converter and the list, so it must not outlive either.
    // Both public functions use it only within their own scope.
    const TQelUnitConversion& FConverter;
    const TQelUserUnitList& FUnits;
    std::vector<TState> FState;
    std::vector<TQelTableConversion::TUserUnit> FRows;
    std::vector<std::optional<TQelUserUnitProblem>> FProblems;
    // One lazily filled set per measurement, indexed by the measurement's number.
    std::array<std::optional<QSet<QString>>, QelMeasurementCount> FBuiltIn;
};

// Seventeen significant digits let a double written into a definition read back as the same value.
QString Number(Extended V) { return QString::number(double(V), 'g', 17); }

}  // namespace

TQelUserUnitProblems QelApplyUserUnits(TQelUnitConversion& Converter, const TQelUserUnitList& Units)
{
    // The worker reads only the built-in units of the converter, so the units applied before do
    // not count, and SetUserUnits can carry their hidden marks over by name.
    const TWorker Worker(Converter, Units);
    // Refused units are left out of the rows. Accepted units keep their list order within each
    // measurement.
    TQelUserUnitProblems Problems;
    std::array<std::vector<TQelTableConversion::TUserUnit>, QelMeasurementCount> Rows;
    for (qsizetype i = 0; i < Units.size(); ++i) {
        if (const auto& P = Worker.Problem(int(i)))
            Problems.append(*P);
        else
            Rows[size_t(Units[i].Measurement)].push_back(Worker.Row(int(i)));
    }
    // Every measurement with a conversion class gets SetUserUnits, even with an empty vector, so a
    // measurement that no longer has user units is emptied. UserUnitsChanged is then called once
    // after all tables are set.
    for (int m = 0; m < QelMeasurementCount; ++m)
        if (TQelTableConversion* Obj = Converter.ConversionClass(TQelMeasurement(m)))
            Obj->SetUserUnits(std::move(Rows[size_t(m)]));
    Converter.UserUnitsChanged();
    return Problems;
}

std::optional<TQelUserUnitProblem> QelCheckUserUnit(const TQelUnitConversion& Converter, const TQelUserUnitList& Others,
                                                    const TQelUserUnitDefinition& Unit)
{
    // The new unit last, so a clash refuses the new one rather than one of the others.
    TQelUserUnitList All = Others;
    All.append(Unit);
    const TWorker Worker(Converter, All);
    return Worker.Problem(int(All.size() - 1));
}

int QelFindUserUnit(const TQelUserUnitList& Units, QStringView Name)
{
    // Returns the first case-insensitive match across all measurements, or -1 when no name
    // matches.
    for (qsizetype i = 0; i < Units.size(); ++i)
        if (Name.compare(Units[i].Name, Qt::CaseInsensitive) == 0) return int(i);
    return -1;
}

QString QelUserUnitText(const TQelUnitConversion& Converter, const TQelUserUnitDefinition& Unit)
{
    // A prefixed unit is written by its user name. A built-in unit is written by its abbreviation,
    // or by its name when the abbreviation is empty. An identity that resolves to no unit is
    // written as it stands.
    QString By = Unit.Unit;
    if (Unit.Unit.startsWith(UserPrefix)) {
        By = Unit.Unit.mid(UserPrefix.size());
    } else if (const TQelTableConversion* Obj = Converter.ConversionClass(Unit.Measurement)) {
        const int U = UnitFromIdentity(*Obj, Unit.Unit);
        if (U >= 0) By = Obj->UnitAbbrev(U).isEmpty() ? Obj->UnitName(U) : Obj->UnitAbbrev(U);
    }
    // Two points come out as "x1 name = y1 unit; x2 name = y2 unit" and a plain unit as "1 name =
    // value unit". These are the forms Read splits on ";" and "=".
    if (Unit.Affine)
        return QStringLiteral("%1 %2 = %3 %4; %5 %2 = %6 %4")
            .arg(Number(Unit.X1), Unit.Name, Number(Unit.Y1), By, Number(Unit.X2), Number(Unit.Y2));
    return QStringLiteral("1 %1 = %2 %3").arg(Unit.Name, Number(Unit.Value), By);
}

// --- Reading a typed definition -----------------------------------------------------------------

TQelUserUnitReader::TQelUserUnitReader(const TQelUnitConversion& Converter, const TQelUnitResolver& Resolver)
    : FConverter(Converter),
      FResolver(Resolver),
      FFormatter(std::make_unique<TQelFormatter>()),
      FCalculator(std::make_unique<TQelCalculator>())
{
    // A definition reads the same in every locale: a point is the decimal point.
    FFormatter->FormatSettings().SetUseRegional(false);
    // The thousand separator is fixed as well, so a typed value is read the same way whatever the
    // regional settings are.
    FFormatter->FormatSettings().SetDecimalSeparator(QLatin1Char('.'));
    FFormatter->FormatSettings().SetThousandSeparator(QLatin1Char(','));
    FCalculator->SetFormatter(FFormatter.get());
    FCalculator->CalcEngine()->SetPaperTape(false);
}

TQelUserUnitReader::~TQelUserUnitReader() = default;

bool TQelUserUnitReader::ReadValue(const QString& Text, Extended& Value, QString& Error) const
{
    // Normalize runs first. If the result reads as a fraction, that reading is final: a fraction
    // with a refused part is not retried as an expression. Otherwise the calculator evaluates the
    // text.
    static const TQelTypedNumbers Numbers(QLatin1Char('.'), QLatin1Char(','));
    const std::string Utf8 = Text.toStdString();
    std::string Scratch, Why;
    std::string_view Out;
    if (!Numbers.Normalize(Utf8, Scratch, Out, Why)) {
        Error = QString::fromStdString(Why);
        return false;
    }
    const QString Plain = QString::fromUtf8(Out.data(), qsizetype(Out.size()));
    QString Refused;
    if (QelReadFraction(Plain, Value, Refused)) {
        Error = Refused;
        // Success only when the fraction reader left no refusal message.
        return Refused.isEmpty();
    }
    QString Reason;
    if (QelReadExtendedValue(*FCalculator, Plain, Value, Reason)) return true;
    Error = QStringLiteral("cannot read %1 as a number").arg(Quoted(Text.trimmed()));
    if (!Reason.isEmpty()) Error += QStringLiteral(": ") + Reason;
    return false;
}

bool TQelUserUnitReader::ReadSide(const QString& Left, const QString& Right, std::optional<TQelMeasurement> Measurement,
                                  TQelUserUnitDefinition& Unit, Extended& X, Extended& Y, QString& Error,
                                  TQelUserUnitField& Field) const
{
    // The left side: an optional number, then the name.
    const QString L = Left.trimmed();
    qsizetype P = 0;
    while (P < L.size() && !L.at(P).isSpace()) ++P;
    X = 1;
    QString Name = L;
    QString Unused;
    const bool Numeric = !L.isEmpty() && (L.at(0).isDigit() || QStringView(u"+-.").contains(L.at(0)));
    if (Numeric && P < L.size() && ReadValue(L.left(P), X, Unused)) Name = L.mid(P).trimmed();
    if (Name.isEmpty()) {
        Field = TQelUserUnitField::ufName;
        Error = QStringLiteral("a unit needs a name");
        return false;
    }
    // On the second point Unit.Name is already set, so both points must name the same unit
    // exactly.
    if (!Unit.Name.isEmpty() && Unit.Name != Name) {
        Field = TQelUserUnitField::ufName;
        Error = QStringLiteral("the two points name %1 and %2").arg(Quoted(Unit.Name), Quoted(Name));
        return false;
    }
    Unit.Name = Name;

    // The right side: a value, then a unit; the longest unit that reads is taken.
    const QString R = Right.trimmed();
    QString Best = QStringLiteral("no unit in %1").arg(Quoted(R));
    Field = TQelUserUnitField::ufUnit;
    // Split points are tried from left to right: after a blank, or straight after a digit or ")"
    // when the next character is not a digit, point, ")" or operator. "5km" therefore splits
    // before "k", while "2*3" is never split. The earliest split that resolves leaves the longest
    // unit text, so "1.5 nautical mile" tries "nautical mile" before "mile".
    for (qsizetype Q = 1; Q < R.size(); ++Q) {
        const QChar Before = R.at(Q - 1), At = R.at(Q);
        const bool AfterBlank = Before.isSpace() && !At.isSpace();
        const bool Glued = (Before.isDigit() || Before == QLatin1Char(')')) && !At.isSpace() && !At.isDigit() &&
                           At != QLatin1Char('.') && At != QLatin1Char(')') && At != QLatin1Char('*') &&
                           At != QLatin1Char('/') && At != QLatin1Char('+') && At != QLatin1Char('-');
        if (!AfterBlank && !Glued) continue;
        const QString ValueText = R.left(Q).trimmed(), UnitText = R.mid(Q).trimmed();
        std::optional<TQelMeasurement> Found;
        int Index = -1;
        if (Measurement) {
            const TQelResolution Res = FResolver.ResolveUnit(*Measurement, UnitText, false);
            if (Res.Found()) {
                Found = Measurement;
                Index = Res.Index;
            }
        } else {
            const auto Matches = FResolver.ResolveUnitAnywhere(UnitText);
            for (const auto& M : Matches)
                if (!Unit.Unit.isEmpty() ? M.Measurement == Unit.Measurement : true) {
                    Found = M.Measurement;
                    Index = M.Resolution.Index;
                    break;
                }
        }
        if (!Found) continue;
        QString Why;
        // A unit that resolves but comes with an unreadable value records the value error and
        // keeps looking at shorter unit texts. If nothing better is found, that error is the one
        // reported.
        if (!ReadValue(ValueText, Y, Why)) {
            Field = TQelUserUnitField::ufValue;
            Best = Why;
            continue;
        }
        const QString Identity = UnitIdentity(*FConverter.ConversionClass(*Found), Index);
        // Both points of a two-point definition must use the same unit identity.
        if (!Unit.Unit.isEmpty() && Unit.Unit != Identity) {
            Error = QStringLiteral("the two points are given in different units");
            return false;
        }
        Unit.Measurement = *Found;
        Unit.Unit = Identity;
        return true;
    }
    Error = Best;
    return false;
}

bool TQelUserUnitReader::Read(const QString& Text, TQelUserUnitDefinition& Unit, QString& Error,
                              std::optional<TQelMeasurement> Measurement, TQelUserUnitField* Field) const
{
    // Part follows the field that the last step looked at, and Fail reports it only when Field is
    // not null.
    TQelUserUnitField Part = TQelUserUnitField::ufName;
    auto Fail = [&](const QString& Message) {
        Error = Message;
        if (Field) *Field = Part;
        return false;
    };
    // Empty pieces are skipped, so a trailing ";" leaves a single point.
    const QStringList Points = Text.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    if (Points.isEmpty() || Points.size() > 2)
        return Fail(QStringLiteral("a definition is \"1 <name> = <value> <unit>\""));
    TQelUserUnitDefinition Read;
    // The text carries no abbreviation, so the caller's abbreviation is kept. Unit itself changes
    // only on success.
    Read.Abbrev = Unit.Abbrev;
    Extended X[2] = {1, 1}, Y[2] = {1, 1};
    for (qsizetype k = 0; k < Points.size(); ++k) {
        const qsizetype Eq = Points[k].indexOf(QLatin1Char('='));
        if (Eq < 0 || Points[k].indexOf(QLatin1Char('='), Eq + 1) >= 0)
            return Fail(QStringLiteral("a definition is \"1 <name> = <value> <unit>\""));
        QString Why;
        if (!ReadSide(Points[k].left(Eq), Points[k].mid(Eq + 1), Measurement, Read, X[k], Y[k], Why, Part))
            return Fail(Why);
    }
    if (Points.size() == 2) {
        Read.Affine = true;
        Read.X1 = X[0];
        Read.Y1 = Y[0];
        Read.X2 = X[1];
        Read.Y2 = Y[1];
    } else {
        Part = TQelUserUnitField::ufValue;
        // X is the left-hand count: "2 foo = 5 bar" gives Value 5 / 2 = 2.5, and a count of zero
        // would divide by zero.
        if (X[0] == 0) return Fail(QStringLiteral("the number of %1 is zero").arg(Quoted(Read.Name)));
        Read.Value = Y[0] / X[0];
    }
    Unit = Read;
    return true;
}
