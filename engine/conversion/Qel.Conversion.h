#pragma once
// The base conversion class and the pattern every measurement follows.
//
// A conversion object holds one quantity in its measurement's base unit (FValue, a double). A unit
// is addressed by one integer index: a base unit by its ordinal, a composite unit (feet-and-inches)
// by the number of base units plus its composite ordinal. Each measurement is a thin class over
// TQelMeasurementConversion: a table of unit rows (identifier, formula to the base unit, formula
// back), its name resources and its composite operations.

#include "Qel.Formatters.Numeric.h"
#include "Qel.Resources.h"

#include <QList>

#include <initializer_list>
#include <memory>
#include <span>
#include <type_traits>
#include <vector>

// One entry of a unit or abbreviation list: the text and the unit index it stands for.
struct TQelListItem {
    QString Text;
    int Index = 0;
    bool operator==(const TQelListItem&) const = default;
};
using TQelUnitList = QList<TQelListItem>;

class TQelBaseConversion : public TQelBaseClass {
public:
    TQelBaseConversion();
    ~TQelBaseConversion() override;

    void ObjectFreed(TQelBaseClass* Sender) override;

    virtual TQelLanguage GetLanguage() const { return FLanguage; }
    virtual void SetLanguage(TQelLanguage Value);
    virtual double GetValue() const { return FValue; }
    // Stores Value only when it differs from the held value beyond relative 1e-13, then raises
    // OnChange; a value within the tolerance leaves the held one as it is.
    virtual void SetValue(double Value);
    virtual void SetFormatter(TQelFloatFormatter* Value);
    TQelFloatFormatter* Formatter() const { return FFormatter; }

    virtual int GetNoUnits() const = 0;
    virtual int GetNoHiddenUnits() const;
    virtual QString GetHiddenStatusAsStr() const;
    virtual void SetHiddenStatusAsStr(const QString& StatusStr);
    bool GetHidden(int Index) const;
    void SetHidden(int Index, bool Value);

    // New lists owned by the caller; each entry carries its unit index.
    virtual TQelUnitList UnitList(bool ReturnAll) const { return {}; }
    virtual TQelUnitList AbbrevList(bool ReturnAll, bool SubsUnit) const { return {}; }

    TQelLanguage Language() const { return GetLanguage(); }
    double Value() const { return GetValue(); }
    double AsDouble() const { return GetValue(); }
    void SetAsDouble(double Value) { SetValue(Value); }

    TQelNotifyEvent OnChange;
    TQelLanguageChangeEvent OnLanguageChange;

    // --- Composite text helpers --------------------------------------------------------------
    // Positions are 1-based, as the parse operations find them (0: marker absent).

    // The number written just before position P: digits, the decimal separator, signs and "E".
    QString NumberBefore(const QString& S, int P) const;
    // A part's text as a number (0 when it does not convert), with the formatter's separators.
    double PartValue(const QString& Text) const;
    void ReadTwoParts(const QString& S, int P1, int P2, double& First, double& Second) const;
    void ReadThreeParts(const QString& S, int P1, int P2, int P3, double& First, double& Second, double& Third) const;
    void ReadFourParts(const QString& S, int P1, int P2, int P3, int P4, double& First, double& Second, double& Third,
                       double& Fourth) const;
    // The writers put the minus sign before the first part only ("-5ft 6in" is minus five and a
    // half feet, "-0lb 4oz" minus a quarter pound): a negative first part, minus zero included,
    // makes the unsigned lower parts negative too. The parse operations call it before carrying.
    static void SignFromFirstPart(double First, std::initializer_list<double*> Lower);
    // Normalise parts so that only the last keeps a fraction (Factor: minor units per major unit).
    static void CarryTwoParts(double& Major, double& Minor, double Factor);
    static void CarryThreeParts(double& A, double& B, double& C, double F1, double F2);
    static void CarryFourParts(double& A, double& B, double& C, double& D, double F1, double F2, double F3);

protected:
    void SizeHidden(int Count) { FHidden.assign(size_t(Count), false); }
    QChar DecimalSeparator() const;

    // The first steps of every composite parse: the thousands separator (the formatter's, else
    // the system's) removed, blanks and control characters trimmed at both ends, and every pair of
    // blanks deleted (a run of three leaves one). Then the numbers are made plain: the prime and
    // double prime and the typographic quotes (′ ″ ’ ”) become the marks ' and ", vulgar fraction
    // characters and fractions of whole numbers (3 1/2, 7-3/8, 1/2, ¾) become decimal numbers in
    // the reader's format. A fraction that is no number (a zero denominator, 1/2/2) sets the
    // reason in Error (when given); a zero denominator reads as 0.
    QString CompositeText(const QString& S, QString* Error = nullptr) const;
    // Whether a marked composite text (each part's words replaced by its mark, Marks in part
    // order from the largest) holds nothing but numbers each followed by its part's mark, or
    // blank-separated numbers for at most every part, or marked numbers and one last unmarked
    // number after the first part alone ("5' 6"). Otherwise false with the reason in Error
    // (when given): a stray word, a number without its unit, a part given twice. A mark without
    // a number is a leftover of a longer word ("hrs") and is passed over.
    bool CheckParts(const QString& T, std::span<const QChar> Marks, QString* Error) const;
    // Replaces every occurrence of Word, in any letter case, by the one-character Mark. An empty
    // word (a name event may give one) or a lone blank would mark every position: skipped.
    static void ReplaceByMark(QString& T, const QString& Word, QChar Mark);
    // Value in a composite's largest part as the texts of its parts (Factors[k]: part k+1 units
    // per part k unit), by the formatter's DoubleToStrings; without a formatter, 4 decimals and
    // the system's separators. Only the last part keeps decimals.
    QStringList CompositeStrings(double Value, std::span<const double> Factors) const;

private:
    double FValue = 0;
    TQelLanguage FLanguage;
    std::vector<bool> FHidden;
    TQelFloatFormatter* FFormatter = nullptr;
    TQelBaseClass* FFormatterBase = nullptr;  // the same object, for the identity test when it goes
};

// A unit formula: a value in one unit to the base unit, or back. Written as in the unit tables,
// with Extended intermediates.
using TQelFormula = Extended (*)(Extended);

// The formulas of a unit one factor from the base unit each way, as its row writes them:
// QEL_TIMES(F) multiplies by F, QEL_OVER(F) divides by F (not the same last bit as multiplying by
// 1/F, so a row keeps the operation it was written with), Same is the base unit itself. They are
// captureless lambdas, so a row still holds two plain function pointers.
#define QEL_TIMES(F) [](Extended V) -> Extended { return V * (F); }
#define QEL_OVER(F) [](Extended V) -> Extended { return V / (F); }
inline Extended Same(Extended V) { return V; }

template <typename TUnit>
struct TQelUnitRow {
    TUnit Unit;
    TQelFormula ToBase;
    TQelFormula FromBase;
};

// The per-measurement machinery, written once and addressed by unit index. The user's own units
// follow the built-in and composite units, so a built-in unit keeps its number whatever the user
// defines.
class TQelTableConversion : public TQelBaseConversion {
public:
    int GetNoUnits() const final { return int(FFormulas.size() + FComposite.size() + FUser.size()); }
    int BaseUnitCount() const { return int(FFormulas.size()); }
    int CompositeCount() const { return int(FComposite.size()); }

    // A user unit, resolved through its chain of definitions: a value V in it is V * Scale +
    // Offset in the built-in unit Root, worked out once in extended precision.
    struct TUserUnit {
        QString Name, Abbrev;
        QString Definition;  // as people read it: "1 Bag = 50 kg"
        int Root = 0;
        Extended Scale = 1, Offset = 0;
    };
    int UserUnitCount() const { return int(FUser.size()); }
    int FirstUserUnit() const { return BaseUnitCount() + CompositeCount(); }
    bool IsUserUnit(int Index) const { return Index >= FirstUserUnit() && Index < GetNoUnits(); }
    // By unit index; the index must be a user unit's.
    const TUserUnit& UserUnit(int Index) const { return FUser.at(size_t(Index - FirstUserUnit())); }
    // The user unit of that name (any letter case), or -1.
    int FindUserUnit(QStringView Name) const;
    // Replaces the user units. The built-in units keep their hidden marks; a user unit keeps its
    // mark when a unit of its name was there before.
    void SetUserUnits(std::vector<TUserUnit> Units);
    // The base-unit ordinals whose names make up a composite unit's name.
    const std::vector<int>& CompositeParts(int CompositeOrdinal) const
    {
        return FComposite.at(size_t(CompositeOrdinal));
    }

    // Name and abbreviation of any unit index (a composite joins its parts with " / ").
    QString UnitName(int Index) const { return UnitName(Index, GetLanguage()); }
    QString UnitAbbrev(int Index) const { return UnitAbbrev(Index, GetLanguage()); }
    // The same in a given language, whatever the object's own.
    QString UnitName(int Index, TQelLanguage Language) const;
    QString UnitAbbrev(int Index, TQelLanguage Language) const;

    TQelUnitList UnitList(bool ReturnAll) const override;
    TQelUnitList AbbrevList(bool ReturnAll, bool SubsUnit) const override;

    // Store Value given in unit Type (a base or user unit); any other index leaves the value as it is.
    void SetIn(double Value, int Type);
    // The held quantity in unit Type; outside the base and user units, the base-unit quantity.
    double GetIn(int Type) const;
    // Value from one unit to another; the held quantity is the same afterwards, even on error.
    double ConvertUnits(double Value, int InType, int OutType);

    const TQelUnitResources& Resources() const { return *FResources; }

    // Composite text by composite ordinal, for callers that handle every measurement alike (the
    // facade, the command line). A composite value is a plain number in the composite's largest
    // part (feet for feet-and-inches). Measurements with composite units override both; false
    // means this object has no such composite unit, or a text that is not all read (the reason
    // then in Error, when given; Value untouched).
    virtual bool CompositeStrToValue(int CompositeOrdinal, const QString& S, double& Value,
                                     QString* Error = nullptr) const
    {
        return false;
    }
    virtual bool CompositeValueToStr(int CompositeOrdinal, double Value, QString& Text) const { return false; }
    // The English words the composite readers accept after a part besides the parts' own names
    // and abbreviations ("hrs", "deg"); none for most measurements.
    virtual QStringList CompositeWords() const { return {}; }

protected:
    struct TFormulaPair {
        TQelFormula ToBase;
        TQelFormula FromBase;
    };
    TQelTableConversion(std::unique_ptr<TQelUnitResources> Resources, std::vector<TFormulaPair> Formulas,
                        std::vector<std::vector<int>> Composite);

    // The unit's formula. A measurement whose formulas must report errors in its language
    // overrides these.
    virtual Extended ToBase(int Type, Extended Value) const { return FFormulas[size_t(Type)].ToBase(Value); }
    virtual Extended FromBase(int Type, Extended Base) const { return FFormulas[size_t(Type)].FromBase(Base); }
    // The typed name events of the measurement class.
    virtual void DoGetUnitName(int Type, QString& Name) const {}
    virtual void DoGetAbbrev(int Type, QString& Abbrev) const {}

private:
    std::unique_ptr<TQelUnitResources> FResources;
    std::vector<TFormulaPair> FFormulas;
    std::vector<std::vector<int>> FComposite;
    std::vector<TUserUnit> FUser;
};

// A measurement without composite units.
enum class TQelNoComposite : std::uint8_t {};

// The typed face of a measurement: its unit enumeration (and composite enumeration), its unit
// table and its name events.
template <typename TUnit, typename TComposite = TQelNoComposite>
class TQelMeasurementConversion : public TQelTableConversion {
public:
    using TUnitEvent = std::function<void(TQelBaseClass* Sender, TUnit Type, QString& Value)>;

    QString GetUnit(TUnit Type) const { return UnitName(int(Type)); }
    QString GetAbbrev(TUnit Type) const { return UnitAbbrev(int(Type)); }
    QString GetUnit(TComposite Type) const { return UnitName(BaseUnitCount() + int(Type)); }
    QString GetAbbrev(TComposite Type) const { return UnitAbbrev(BaseUnitCount() + int(Type)); }

    void Set(double Value, TUnit Type) { SetIn(Value, int(Type)); }
    double Get(TUnit Type) const { return GetIn(int(Type)); }
    double Convert(double Value, TUnit InType, TUnit OutType) { return ConvertUnits(Value, int(InType), int(OutType)); }

    // Unit index of a composite unit.
    int IndexOf(TComposite Type) const { return BaseUnitCount() + int(Type); }

    TUnitEvent OnGetUnitName;
    TUnitEvent OnGetAbbrev;

protected:
    template <size_t N>
    TQelMeasurementConversion(std::unique_ptr<TQelUnitResources> Resources, const TQelUnitRow<TUnit> (&Rows)[N],
                              std::vector<std::vector<int>> Composite = {})
        : TQelTableConversion(std::move(Resources), Formulas(Rows), std::move(Composite))
    {
    }

    void DoGetUnitName(int Type, QString& Name) const override
    {
        if (OnGetUnitName) OnGetUnitName(const_cast<TQelMeasurementConversion*>(this), TUnit(Type), Name);
    }
    void DoGetAbbrev(int Type, QString& Abbrev) const override
    {
        if (OnGetAbbrev) OnGetAbbrev(const_cast<TQelMeasurementConversion*>(this), TUnit(Type), Abbrev);
    }

private:
    // The rows in ordinal order; a table written out of order is a programming error.
    template <size_t N>
    static std::vector<TFormulaPair> Formulas(const TQelUnitRow<TUnit> (&Rows)[N])
    {
        std::vector<TFormulaPair> Result(N);
        for (size_t i = 0; i < N; ++i) {
            Q_ASSERT(size_t(Rows[i].Unit) == i);
            Result[size_t(Rows[i].Unit)] = {Rows[i].ToBase, Rows[i].FromBase};
        }
        return Result;
    }
};
