#pragma once
// The user's own units: "a bag is 50 kg", "a smoot is 1.7018 m". A user unit belongs to one
// measurement and is defined by a unit of that measurement, built-in or another user unit:
//
//   1 <name> = <value> <unit>                       a factor, <value> above zero
//   <x1> <name> = <y1> <unit>, <x2> <name> = <y2> <unit>   an affine scale (Temperature only)
//
// Each definition is worked out once, through its chain, into a built-in unit, a scale and an
// offset in extended precision (TQelTableConversion::TUserUnit); the units then follow the
// built-in and composite units of their measurement in the order given, so no built-in unit
// moves. A definition that cannot be used is refused with a message naming which and why: a
// chain that loops, a value that is zero, negative or not finite, an unknown unit, a name or
// abbreviation that another unit of the measurement already has (in any letter case and any of
// the program's languages).

#include "Qel.Conversion.Globals.h"
#include "Qel.Globals.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <memory>
#include <optional>

class TQelCalculator;
class TQelFormatter;
class TQelUnitConversion;
class TQelUnitResolver;

struct TQelUserUnitDefinition {
    TQelMeasurement Measurement = ectDistance;
    QString Name;
    QString Abbrev;  // optional
    // The unit it is defined by, as UnitIdentity names it: a built-in unit's number, "user:<name>".
    QString Unit;
    Extended Value = 1;  // 1 Name = Value Unit
    // An affine scale instead: X1 Name = Y1 Unit and X2 Name = Y2 Unit.
    bool Affine = false;
    Extended X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;

    bool operator==(const TQelUserUnitDefinition&) const = default;
};
using TQelUserUnitList = QList<TQelUserUnitDefinition>;

// Which part of a definition a refusal is about, so a form can show it beside its field.
enum class TQelUserUnitField : std::uint8_t { ufName, ufAbbrev, ufValue, ufUnit };

struct TQelUserUnitProblem {
    QString Name;  // the unit refused, as written
    TQelUserUnitField Field = TQelUserUnitField::ufName;
    QString Message;  // "the unit "bag" is defined by "bag2", which is defined by it again"
};
using TQelUserUnitProblems = QList<TQelUserUnitProblem>;

// Replaces the converter's user units by every usable one of Units and returns the refusals, one
// for each unit left out.
TQelUserUnitProblems QelApplyUserUnits(TQelUnitConversion& Converter, const TQelUserUnitList& Units);

// The refusal of one definition among the others (a unit being edited is not among them), or
// nothing when it can be used. The converter's user units are not changed.
std::optional<TQelUserUnitProblem> QelCheckUserUnit(const TQelUnitConversion& Converter, const TQelUserUnitList& Others,
                                                    const TQelUserUnitDefinition& Unit);

// The index of the user unit named Name (any letter case) in Units, or -1.
int QelFindUserUnit(const TQelUserUnitList& Units, QStringView Name);

// The definition as people read it: "1 Bag = 50 kg", "0 Rankine-ish = 32 °F, 100 ... = 212 °F".
// The defining unit by its abbreviation, else its name, in the converter's language.
QString QelUserUnitText(const TQelUnitConversion& Converter, const TQelUserUnitDefinition& Unit);

// Reads definitions typed as one line: "bag = 50 kg", "1 smoot = 1.7018 m",
// "1 mile2 = 5280 * 0.3048 m", "2 bags = 100 kg", "0 X = 32 °F, 100 X = 212 °F". Values are
// anything the From field accepts, their numbers read with a point as the decimal point whatever
// the locale. The measurement follows from the unit (the first the resolver offers), unless one
// is given.
class TQelUserUnitReader {
public:
    TQelUserUnitReader(const TQelUnitConversion& Converter, const TQelUnitResolver& Resolver);
    ~TQelUserUnitReader();

    // False with the reason in Error (and the part in Field) when the text is no definition.
    // Name, Measurement, Unit and the values are filled in; Abbrev is left as it was.
    bool Read(const QString& Text, TQelUserUnitDefinition& Unit, QString& Error,
              std::optional<TQelMeasurement> Measurement = std::nullopt, TQelUserUnitField* Field = nullptr) const;
    // A value as the From field reads it, with a point as the decimal point.
    bool ReadValue(const QString& Text, Extended& Value, QString& Error) const;

private:
    bool ReadSide(const QString& Left, const QString& Right, std::optional<TQelMeasurement> Measurement,
                  TQelUserUnitDefinition& Unit, Extended& X, Extended& Y, QString& Error,
                  TQelUserUnitField& Field) const;

    const TQelUnitConversion& FConverter;
    const TQelUnitResolver& FResolver;
    std::unique_ptr<TQelFormatter> FFormatter;
    std::unique_ptr<TQelCalculator> FCalculator;
};
