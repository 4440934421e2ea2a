/*
 * Checks user-defined units end to end. The reader turns typed definitions into records, and
 * QelApplyUserUnits installs a list of them into the converter's conversion classes, reporting any
 * refused unit as a problem. The converter, resolver and QelCheckUserUnit then work with what was
 * installed. The reader and resolver are built on the fixture's converter, so a unit read after an
 * apply can refer to units that apply installed. User units are found by their "user:" identity
 * rather than a kept index, because each apply replaces the whole user list and can renumber it.
 */
#include "Qel.Conversion.Components.h"
#include "Qel.Conversion.Identity.h"
#include "Qel.Conversion.Resolver.h"
#include "Qel.Conversion.UserUnits.h"
#include "TestLocale.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace {

class UserUnits : public ::testing::Test {
protected:
    // English settings make the period the decimal separator, so "1.7018 m" reads as written and
    // "1,5 kg" is refused.
    void SetUp() override { SetQelSystemFormatSettings(TestEnglishSettings()); }

    // A failed read reports the text and the reader's error but still returns the definition, so
    // the test goes on and fails at its own checks.
    TQelUserUnitDefinition Read(const QString& Text)
    {
        TQelUserUnitDefinition U;
        QString Error;
        EXPECT_TRUE(Reader.Read(Text, U, Error)) << Text.toStdString() << ": " << Error.toStdString();
        return U;
    }
    // The unit index of a user unit by name.
    int Index(TQelMeasurement M, const QString& Name) const
    {
        // The lookup ignores case, so "user:CRATE" finds crate, and gives -1 when no applied user
        // unit has the name; M must have a conversion class, since the result is dereferenced
        // directly.
        return UnitFromIdentity(*Converter.ConversionClass(M), QStringLiteral("user:") + Name);
    }

    // Members are built in declaration order: the resolver takes the converter and the reader
    // takes both, so the converter must stay first and the resolver before the reader.
    TQelUnitConversion Converter;
    TQelUnitResolver Resolver{Converter};
    TQelUserUnitReader Reader{Converter, Resolver};
};

TEST_F(UserUnits, DefinitionsConvertAsWorkedOutByHand)
{
    struct Case {
        const char* Name;
        QString Text;
        TQelMeasurement Measurement;
        int To;           // a built-in unit
        long double One;  // 1 of the new unit in To
    };
    // Worked values: 1 bag = 50 kg = 50 / 0.45359237 ≈ 110.23 lb; 1 smoot = 1.7018 / 0.3048 ≈ 5.58
    // ft; "4 quad = 1 kg" divides by the left count, giving 0.25 kg; 1e300 and 1e-300 are factors
    // near the ends of the double range.
    const Case Cases[] = {
        {"plain factor", u"bag = 50 kg"_s, ectMass, emtPounds, 50 / 0.45359237L},
        {"leading one", u"1 smoot = 1.7018 m"_s, ectDistance, edtFeet, 1.7018L / 0.3048L},
        {"expression", u"1 statmile = 5280 * 0.3048 m"_s, ectDistance, edtMetres, 1609.344L},
        {"fraction", u"1 third = 1/3 kg"_s, ectMass, emtKilograms, 1 / 3.0L},
        {"more than one on the left", u"4 quad = 1 kg"_s, ectMass, emtKilograms, 0.25L},
        {"huge", u"1 giga = 1e300 m"_s, ectDistance, edtMetres, 1e300L},
        {"tiny", u"1 speck = 1e-300 m"_s, ectDistance, edtMetres, 1e-300L},
    };
    TQelUserUnitList Units;
    // Units keeps the order of Cases, so Units[&C - Cases] below is case C's definition; pallet is
    // appended after them all and shifts none of those positions.
    for (const Case& C : Cases) Units.append(Read(C.Text));
    // This apply must come first: pallet is defined in bags, and the reader can read "20 bag" only
    // once bag is installed in the converter.
    ASSERT_TRUE(QelApplyUserUnits(Converter, Units).isEmpty());
    // Built on another user unit, which the reader now knows.
    Units.append(Read(u"1 pallet = 20 bag"_s));
    ASSERT_TRUE(QelApplyUserUnits(Converter, Units).isEmpty());
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        const int U = Index(C.Measurement, Units[&C - Cases].Name);
        ASSERT_GE(U, 0);
        const double Got = Converter.DoConversion(C.Measurement, U, C.To, 1);
        // The tolerance is relative, 1e-15 of the expected value, so it suits 1e-300 and 1e300
        // alike.
        EXPECT_NEAR(Got, double(C.One), std::abs(double(C.One)) * 1e-15);
        // A round trip through the unit comes back within 1e-15.
        const double Back = Converter.DoConversion(C.Measurement, C.To, U, Got * 1.2345);
        EXPECT_NEAR(Back, 1.2345, 1.2345 * 1e-15);
    }
    // 1 pallet = 20 bag = 20 × 50 kg = 1000 kg, a factor built from two user units.
    EXPECT_NEAR(Converter.DoConversion(ectMass, Index(ectMass, u"pallet"_s), emtKilograms, 1), 1000, 1e-12);
    EXPECT_NEAR(Converter.DoConversion(ectMass, emtKilograms, Index(ectMass, u"pallet"_s), 1000), 1, 1e-15);
}

TEST_F(UserUnits, AnAffineTemperatureScaleConvertsAsItsPointsSay)
{
    // Two points separated by a semicolon make an affine scale: (212 - 32) / 100 = 1.8 °F per
    // Centi with 0 Centi at 32 °F, which is the Celsius scale.
    const TQelUserUnitDefinition U = Read(u"0 Centi = 32 °F; 100 Centi = 212 °F"_s);
    EXPECT_TRUE(U.Affine);
    EXPECT_EQ(U.Measurement, ectTemperature);
    ASSERT_TRUE(QelApplyUserUnits(Converter, {U}).isEmpty());
    const int C = Index(ectTemperature, u"Centi"_s);
    // 37 Centi = 37 °C = 310.15 K; -40 is where the Celsius and Fahrenheit scales meet; Celsius to
    // Centi is the identity.
    EXPECT_NEAR(Converter.DoConversion(ectTemperature, C, ettKelvin, 37), 310.15, 1e-12);
    EXPECT_NEAR(Converter.DoConversion(ectTemperature, C, ettFahrenheit, -40), -40, 1e-12);
    EXPECT_NEAR(Converter.DoConversion(ectTemperature, ettCelsius, C, 21.5), 21.5, 21.5 * 1e-15);
}

TEST_F(UserUnits, RefusalsSayWhichAndWhy)
{
    // Builds a record directly, without the reader, so values the reader would refuse still reach
    // QelApplyUserUnits; Unit "0" is the identity of built-in mass unit number 0.
    auto Def = [](const QString& Name, TQelMeasurement M, const QString& Unit, long double Value) {
        TQelUserUnitDefinition U;
        U.Name = Name;
        U.Measurement = M;
        U.Unit = Unit;
        U.Value = Value;
        return U;
    };
    // The abbreviation KG clashes with a built-in abbreviation, so the problem is on the
    // abbreviation field.
    TQelUserUnitDefinition Abbrev = Def(u"Sack"_s, ectMass, u"0"_s, 2);
    Abbrev.Abbrev = u"KG"_s;
    // An affine definition with its second point set, but in mass, where only temperature takes
    // affine scales.
    TQelUserUnitDefinition Affine = Def(u"Odd"_s, ectMass, u"0"_s, 1);
    Affine.Affine = true;
    Affine.X2 = Affine.Y2 = 1;
    struct Case {
        const char* What;
        TQelUserUnitList Units;
        QString Refused;
        TQelUserUnitField Field;
        const char* Says;
    };
    // "beyond a double" fits a long double but not a double; in "user name twice" the names differ
    // only in case and the later one is refused; in "loop" A and B are defined by each other and B
    // is reported.
    const Case Cases[] = {
        {"zero", {Def(u"Nil"_s, ectMass, u"0"_s, 0)}, u"Nil"_s, TQelUserUnitField::ufValue, "zero"},
        {"negative", {Def(u"Neg"_s, ectMass, u"0"_s, -2)}, u"Neg"_s, TQelUserUnitField::ufValue, "negative"},
        {"infinite", {Def(u"Inf"_s, ectMass, u"0"_s, INFINITY)}, u"Inf"_s, TQelUserUnitField::ufValue, "not finite"},
        {"beyond a double",
         {Def(u"Big"_s, ectMass, u"0"_s, 1e4000L)},
         u"Big"_s,
         TQelUserUnitField::ufValue,
         "not finite"},
        {"unknown user unit",
         {Def(u"Bag"_s, ectMass, u"user:nothing"_s, 2)},
         u"Bag"_s,
         TQelUserUnitField::ufUnit,
         "no unit \"nothing\""},
        {"unknown number", {Def(u"Bag"_s, ectMass, u"9999"_s, 2)}, u"Bag"_s, TQelUserUnitField::ufUnit, "no unit"},
        {"built-in name",
         {Def(u"kilograms"_s, ectMass, u"0"_s, 2)},
         u"kilograms"_s,
         TQelUserUnitField::ufName,
         "already names"},
        {"built-in abbreviation", {Abbrev}, u"Sack"_s, TQelUserUnitField::ufAbbrev, "already names"},
        {"user name twice",
         {Def(u"Bag"_s, ectMass, u"0"_s, 2), Def(u"BAG"_s, ectMass, u"0"_s, 3)},
         u"BAG"_s,
         TQelUserUnitField::ufName,
         "already names"},
        {"loop",
         {Def(u"A"_s, ectMass, u"user:B"_s, 2), Def(u"B"_s, ectMass, u"user:A"_s, 3)},
         u"B"_s,
         TQelUserUnitField::ufUnit,
         "loops"},
        {"affine outside temperature", {Affine}, u"Odd"_s, TQelUserUnitField::ufValue, "temperature"},
        {"no name", {Def(QString(), ectMass, u"0"_s, 2)}, QString(), TQelUserUnitField::ufName, "needs a name"},
        {"name that reads as a number",
         {Def(u"2x"_s, ectMass, u"0"_s, 2)},
         u"2x"_s,
         TQelUserUnitField::ufName,
         "digit"},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.What);
        // Each apply replaces the previous case's user units, so the cases do not affect one
        // another.
        const TQelUserUnitProblems Problems = QelApplyUserUnits(Converter, C.Units);
        ASSERT_FALSE(Problems.isEmpty());
        const auto It = std::find_if(Problems.begin(), Problems.end(),
                                     [&](const TQelUserUnitProblem& P) { return P.Name == C.Refused; });
        ASSERT_NE(It, Problems.end());
        EXPECT_EQ(It->Field, C.Field);
        EXPECT_TRUE(It->Message.contains(QString::fromUtf8(C.Says))) << It->Message.toStdString();
        // A refused unit is left out; the others are there.
        EXPECT_EQ(Converter.ConversionClass(ectMass)->UserUnitCount(), C.Units.size() - Problems.size());
    }
}

TEST_F(UserUnits, TypedDefinitionsThatCannotBeReadSayWhy)
{
    struct Case {
        QString Text;
        TQelUserUnitField Field;
        const char* Says;
    };
    // "1,5 kg" fails under English settings with any message, so Says is empty and only a
    // non-empty error is required; a zero on the left would make the factor 5 / 0; both points of
    // an affine scale must name the same unit.
    const Case Cases[] = {
        {u"bag = five kg"_s, TQelUserUnitField::ufValue, "cannot read"},
        {u"bag = 5 furlongsx"_s, TQelUserUnitField::ufUnit, "no unit"},
        {u"bag = 1,5 kg"_s, TQelUserUnitField::ufValue, ""},
        {u"bag 50 kg"_s, TQelUserUnitField::ufName, "a definition is"},
        {u" = 50 kg"_s, TQelUserUnitField::ufName, "needs a name"},
        {u"0 bag = 5 kg"_s, TQelUserUnitField::ufValue, "zero"},
        {u"0 a = 32 °F; 100 b = 212 °F"_s, TQelUserUnitField::ufName, "two points"},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Text.toStdString());
        TQelUserUnitDefinition U;
        QString Error;
        TQelUserUnitField Field = TQelUserUnitField::ufName;
        EXPECT_FALSE(Reader.Read(C.Text, U, Error, std::nullopt, &Field));
        EXPECT_EQ(Field, C.Field);
        EXPECT_TRUE(Error.contains(QString::fromUtf8(C.Says))) << Error.toStdString();
        EXPECT_FALSE(Error.isEmpty());
    }
}

TEST_F(UserUnits, BuiltInUnitsKeepTheirNumbersHiddenMarksAndIdentities)
{
    TQelTableConversion& Mass = *Converter.ConversionClass(ectMass);
    const int Count = Mass.GetNoUnits();
    // Pounds is hidden before any user unit exists, so the test can show that built-in hidden
    // marks survive applies and removals.
    Mass.SetHidden(emtPounds, true);
    const QString Hidden = Mass.GetHiddenStatusAsStr();
    const QString PoundsName = Mass.UnitName(emtPounds);

    TQelUserUnitDefinition Crate = Read(u"crate = 100 kg"_s);
    ASSERT_TRUE(QelApplyUserUnits(Converter, {Read(u"bag = 50 kg"_s), Crate}).isEmpty());
    EXPECT_EQ(Mass.GetNoUnits(), Count + 2);
    // User units come after the built-in ones: bag at Count and crate at Count + 1.
    EXPECT_EQ(Mass.FirstUserUnit(), Count);
    EXPECT_EQ(Mass.UnitName(emtPounds), PoundsName);
    EXPECT_EQ(UnitFromIdentity(Mass, QString::number(emtPounds)), emtPounds);
    EXPECT_TRUE(Mass.GetHiddenStatusAsStr().startsWith(Hidden));
    EXPECT_EQ(UnitIdentity(Mass, Count + 1), u"user:crate"_s);
    EXPECT_EQ(UnitFromIdentity(Mass, u"user:CRATE"_s), Count + 1);
    // A user unit is not named by its number: the number moves when an earlier one goes.
    EXPECT_EQ(UnitFromIdentity(Mass, QString::number(Count)), -1);
    Mass.SetHidden(Count + 1, true);

    // The first unit goes: the second keeps its hidden mark under its name.
    ASSERT_TRUE(QelApplyUserUnits(Converter, {Crate}).isEmpty());
    // Applying only crate drops bag and moves crate down to Count; its hidden mark moves with it
    // because it is kept by name.
    EXPECT_EQ(UnitFromIdentity(Mass, u"user:crate"_s), Count);
    EXPECT_TRUE(Mass.GetHidden(Count));
    EXPECT_EQ(UnitFromIdentity(Mass, u"user:bag"_s), -1);

    // An empty list removes every user unit and restores the class as it was: same count, same
    // hidden string, pounds still hidden.
    ASSERT_TRUE(QelApplyUserUnits(Converter, {}).isEmpty());
    EXPECT_EQ(Mass.GetNoUnits(), Count);
    EXPECT_EQ(Mass.GetHiddenStatusAsStr(), Hidden);
    EXPECT_TRUE(Mass.GetHidden(emtPounds));
}

TEST_F(UserUnits, TheResolverFindsUserUnitsOnceApplied)
{
    EXPECT_FALSE(Resolver.ResolveUnit(ectMass, u"bag"_s).Found());
    TQelUserUnitDefinition Bag = Read(u"Bag = 50 kg"_s);
    Bag.Abbrev = u"bg"_s;
    ASSERT_TRUE(QelApplyUserUnits(Converter, {Bag}).isEmpty());
    const int U = Index(ectMass, u"Bag"_s);
    // The name matches regardless of case, and the abbreviation finds the same unit.
    EXPECT_EQ(Resolver.ResolveUnit(ectMass, u"bag"_s).Index, U);
    EXPECT_EQ(Resolver.ResolveUnit(ectMass, u"bg"_s).Index, U);
    // A check leaves the applied units alone and refuses a clash with them.
    const auto Problem = QelCheckUserUnit(Converter, {Bag}, Read(u"BAG = 2 kg"_s));
    ASSERT_TRUE(Problem);
    EXPECT_EQ(Problem->Field, TQelUserUnitField::ufName);
    // A definition built on an applied unit passes; the check installs nothing, so only Bag
    // remains.
    EXPECT_FALSE(QelCheckUserUnit(Converter, {Bag}, Read(u"tote = 2 bag"_s)));
    EXPECT_EQ(Converter.ConversionClass(ectMass)->UserUnitCount(), 1);
    // The written text adds the left count of 1 and spells the referenced unit as it was defined,
    // Bag.
    EXPECT_EQ(QelUserUnitText(Converter, Read(u"tote = 2 bag"_s)), u"1 tote = 2 Bag"_s);
}

}  // namespace
