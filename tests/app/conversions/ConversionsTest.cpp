// The conversions module driven as a user drives it: typed values and expressions, composite
// units, scales, swaps, hiding, searching, copying, the shortcut keys and the help pages.

#include "../../support/CompositeCases.h"
#include "../../support/RoundingCases.h"
#include "ConversionsFixture.h"
#include "conversions/Conversions.LogPanel.h"
#include "preferences/Module.Preferences.UI.h"

#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>

#include <cmath>

namespace {

constexpr int FeetInches = 78;  // the composite unit of distance

// Adds to the fixture a helper for the scale fields and one for expected number text; the tests
// build on the fixture's Open and MetresToFeet.
class ConversionsTest : public ConversionsFixture {
protected:
    // Clears the field as a user does, by selecting all and pressing Backspace, then types Text;
    // an empty Text leaves the field empty, as a scale being retyped, which
    // ScaleRatiosAndFieldsWithoutARatio expects to give the error text.
    static void SetScale(TQelSpinEdit* Spin, const QString& Text)
    {
        Spin->setFocus();
        Spin->selectAll();
        QTest::keyClick(Spin, Qt::Key_Backspace);
        if (!Text.isEmpty()) QTest::keyClicks(Spin, Text);
    }

    // Expected result text from the same formatter the module uses, so it follows the current
    // decimal places: at 4 places Fmt(6 / 0.3048) is "19.6850".
    QString Fmt(double V) const { return DM->DefFormatter()->DoubleToStr(V); }
};

TEST_F(ConversionsTest, ExpressionIsConvertedAndShownFormattedOnLeaving)
{
    TConversionsForm& C = MetresToFeet();
    // MetresToFeet starts from 1 m, and 1 / 0.3048 = 3.28084 ft shows as "3.2808" at 4 decimals.
    EXPECT_EQ(C.ToValueEdit()->text(), "3.2808");
    // The expression is worked out as it is typed: 6 m / 0.3048 gives the To text at once, while
    // the From field still holds the typed "2*3".
    Type(C, "2*3");
    EXPECT_EQ(C.ToValueEdit()->text(), Fmt(6 / 0.3048));
    EXPECT_EQ(C.FromValueEdit()->text(), "2*3");
    // Only moving the focus away rewrites the From field as the formatted number "6.0000".
    C.FromGrid()->setFocus();
    EXPECT_EQ(C.FromValueEdit()->text(), "6.0000");
    EXPECT_DOUBLE_EQ(C.FromValueNumber(), 6.0);
}

TEST_F(ConversionsTest, RoundedDisplayKeepsTheFullValue)
{
    TConversionsForm& C = MetresToFeet();
    // Five decimals typed and four shown: leaving the field gives "1.2346", but FromValueNumber
    // keeps 1.23456.
    Type(C, "1.23456");
    C.ToGrid()->setFocus();
    EXPECT_EQ(C.FromValueEdit()->text(), "1.2346");
    EXPECT_DOUBLE_EQ(C.FromValueNumber(), 1.23456);
    // Another unit converts the unrounded value.
    SelectUnit(C.ToGrid(), 0);
    // With metres on both sides, the result is the unrounded 1.23456, not 1.2346.
    EXPECT_DOUBLE_EQ(C.ToValueNumber(), 1.23456);
}

TEST_F(ConversionsTest, CompositeUnitsOnBothSides)
{
    TConversionsForm& C = MetresToFeet();
    Type(C, "1");
    // To feet and inches: the composite writer's text of the value in feet.
    SelectUnit(C.ToGrid(), FeetInches);
    // 1 m is 1 / 0.3048 ft, and the To field must match the converter's feet-and-inches text for
    // that number.
    EXPECT_EQ(C.ToValueEdit()->text(), DM->Converter()->DoubleToFeetInchesStr(1 / 0.3048));
    // From feet and inches: the value is shown as a composite text, and typed as one.
    SelectUnit(C.ToGrid(), 0);
    SelectUnit(C.FromGrid(), FeetInches);
    // The number 1 stays when the From unit changes, and is now written as the composite text of
    // one foot.
    EXPECT_EQ(C.FromValueEdit()->text(), DM->Converter()->DoubleToFeetInchesStr(1));
    // 5' 6" is 5 + 6/12 = 5.5 ft, and 5.5 × 0.3048 = 1.6764 m.
    Type(C, "5' 6\"");
    EXPECT_DOUBLE_EQ(C.FromValueNumber(), 5.5);
    EXPECT_EQ(C.ToValueEdit()->text(), "1.6764");
}

// Every composite unit reads fractions, vulgar fractions and typographic marks typed by keys; a
// text not all read is refused whole: the result shows the error text and the typed text stays.
TEST_F(ConversionsTest, CompositeValuesTypedAreReadWholeOrRefused)
{
    TConversionsForm& C = Open();
    // A composite unit's number is its measurement's base unit count plus the case's ordinal.
    auto Composite = [&](TQelMeasurement M, int Ordinal) {
        return DM->Converter()->ConversionClass(M)->BaseUnitCount() + Ordinal;
    };
    for (const TCompositeCase& K : CompositeCases) {
        SCOPED_TRACE(K.Text);
        Choose(K.Measurement);
        SelectUnit(C.FromGrid(), Composite(K.Measurement, K.Composite));
        SelectUnit(C.ToGrid(), 0);
        Type(C, QString::fromUtf8(K.Text));
        // The tolerance grows with the value but never drops below 1e-12, so values under 1 are
        // compared absolutely.
        EXPECT_NEAR(C.FromValueNumber(), K.Value, 1e-12 * std::max(1.0, K.Value));
        EXPECT_NE(C.ToValueEdit()->text(), "<< Error >>");
    }
    // A refused text gives the error text, and leaving the field keeps the typed text instead of
    // reformatting it.
    for (const TRefusedCase& K : RefusedCases) {
        SCOPED_TRACE(K.Text);
        Choose(K.Measurement);
        SelectUnit(C.FromGrid(), Composite(K.Measurement, K.Composite));
        SelectUnit(C.ToGrid(), 0);
        Type(C, QString::fromUtf8(K.Text));
        EXPECT_EQ(C.ToValueEdit()->text(), "<< Error >>");
        C.ToGrid()->setFocus();
        EXPECT_EQ(C.FromValueEdit()->text(), QString::fromUtf8(K.Text));
    }
}

// A value on a rounding boundary reads the same in the To field, the log and a copy, and as
// `mesurio` writes it (the same table runs through mesurio's tests).
TEST_F(ConversionsTest, OneRoundingInTheResultTheLogAndCopies)
{
    TConversionsForm& C = Open();
    for (const TRoundingCase& K : RoundingCases) {
        SCOPED_TRACE(K.Line);
        Choose(K.Measurement);
        SelectUnit(C.FromGrid(), K.From);
        SelectUnit(C.ToGrid(), K.To);
        // The decimals are set on the shared formatter and then passed on to the form with
        // UpdateDecimals, before the value is typed.
        DM->DefFormatter()->FloatSettings().SetDecimalPlaces(K.Decimals);
        C.UpdateDecimals();
        Type(C, QString::fromUtf8(K.Typed));
        // Tab leaves the field, so the typed value is taken before the three texts are compared.
        QTest::keyClick(C.FromValueEdit(), Qt::Key_Tab);
        const QString Shown = QString::fromUtf8(K.Shown);
        EXPECT_EQ(C.ToValueEdit()->text(), Shown);
        // F2 adds the conversion to the log panel; its last line must hold the same rounded result
        // after " = ".
        Key(C, Qt::Key_F2);
        EXPECT_TRUE(C.LogPanel()->Lines().constLast().contains(" = " + Shown))
            << C.LogPanel()->Lines().constLast().toStdString();
        // The copy must carry that same text; on failure the whole clipboard text is printed.
        C.CopyWithAbbrevs();
        EXPECT_TRUE(QGuiApplication::clipboard()->text().contains(" = " + Shown))
            << QGuiApplication::clipboard()->text().toStdString();
    }
}

TEST_F(ConversionsTest, ScaleRatiosAndFieldsWithoutARatio)
{
    // One case: the scale field typed into, the text typed, and the To text expected for 1 m in
    // metres on both sides.
    struct TCase {
        const char* Name;
        int Field;  // the scale typed into; the other stays 1
        QString Text, To;
    };
    // Going by these cases the result is value × To scale / From scale: a To scale of 100 gives 1
    // × 100 = 100, a From scale of 2 gives 1 / 2 = 0.5, and a zero or empty scale gives the error
    // text.
    const TCase Cases[] = {
        {"1:100 makes one metre a hundred", 2, "100", "100.0000"},
        {"2:1 halves", 1, "2", "0.5000"},
        {"zero From scale", 1, "0", "<< Error >>"},
        {"zero To scale", 2, "0", "<< Error >>"},
        {"scale being retyped", 1, "", "<< Error >>"},
    };
    TConversionsForm& C = Open();
    Choose(ectDistance);
    SelectUnit(C.FromGrid(), 0);
    SelectUnit(C.ToGrid(), 0);
    for (const TCase& K : Cases) {
        SCOPED_TRACE(K.Name);
        TQelSpinEdit* Field = K.Field == 1 ? C.Scale1() : C.Scale2();
        SetScale(Field, K.Text);
        EXPECT_EQ(C.ToValueEdit()->text(), K.To);
        // ResetScale puts both fields back to 1, so each case starts from 1:1 and a result of
        // "1.0000".
        C.ResetScale();
        EXPECT_EQ(C.ToValueEdit()->text(), "1.0000");
    }
    // Left empty or at 0, a field shows the 1 it stands for again, and the result follows.
    SetScale(C.Scale1(), "0");
    C.FromGrid()->setFocus();
    EXPECT_EQ(C.Scale1()->text(), "1");
    EXPECT_EQ(C.ToValueEdit()->text(), "1.0000");
}

TEST_F(ConversionsTest, ThreeWaysToSwap)
{
    TConversionsForm& C = MetresToFeet();
    // Kept unrounded, to compare with the From value after the swap.
    const double Feet = C.ToValueNumber();

    // Units and values: the unrounded result becomes the From value, in feet.
    C.SwapUnitsAndValues();
    EXPECT_DOUBLE_EQ(C.FromValueNumber(), Feet);
    EXPECT_EQ(C.FromValueEdit()->text(), "3.2808");
    EXPECT_EQ(C.FromGrid()->SelectedUnit(), edtFeet);
    EXPECT_EQ(C.ToGrid()->SelectedUnit(), 0);
    EXPECT_EQ(C.ToValueEdit()->text(), "1.0000");

    // Units only: the value stays, the units change sides.
    C.SwapUnitsOnly();
    EXPECT_DOUBLE_EQ(C.FromValueNumber(), Feet);
    EXPECT_EQ(C.FromGrid()->SelectedUnit(), 0);
    EXPECT_EQ(C.ToGrid()->SelectedUnit(), edtFeet);

    // Values only: the units stay; the scales change sides with the values.
    SetScale(C.Scale1(), "2");
    const double Result = C.ToValueNumber();
    C.SwapValuesOnly();
    EXPECT_DOUBLE_EQ(C.FromValueNumber(), Result);
    EXPECT_EQ(C.FromGrid()->SelectedUnit(), 0);
    EXPECT_EQ(C.Scale1()->text(), "1");
    EXPECT_EQ(C.Scale2()->text(), "2");
}

TEST_F(ConversionsTest, SwappingAfterAnErrorKeepsTheFromValue)
{
    TConversionsForm& C = Open();
    Choose(ectFuelConsumption);
    SelectUnit(C.FromGrid(), eftMilesPerGallonUS);
    SelectUnit(C.ToGrid(), eftLitresPer100Kilometres);
    // 0 mpg has no value in litres per 100 km, so the result is the error text.
    Type(C, "0");
    EXPECT_EQ(C.ToValueEdit()->text(), "<< Error >>");
    // Both swaps that move the result into From are tried; with the result in error, From must
    // keep 0 instead of taking the error.
    for (void (TConversionsForm::*Swap)() :
         {&TConversionsForm::SwapValuesOnly, &TConversionsForm::SwapUnitsAndValues}) {
        // Two unit swaps leave the units as they were, so each swap under test starts from mpg to
        // litres per 100 km.
        C.SwapUnitsOnly();
        C.SwapUnitsOnly();
        (C.*Swap)();
        EXPECT_DOUBLE_EQ(C.FromValueNumber(), 0.0);
    }
}

TEST_F(ConversionsTest, ValuesBeyondTheDoubleRangeShowTheErrorText)
{
    TConversionsForm& C = MetresToFeet();
    // 10^400 is beyond the largest double, about 1.8e308, so the result is the error text.
    Type(C, "10^400");
    EXPECT_EQ(C.ToValueEdit()->text(), "<< Error >>");
    C.ToGrid()->setFocus();
    EXPECT_EQ(C.FromValueEdit()->text(), "10^400");  // nothing to show it as: the text stays

    Choose(ectDistance);
    const TUnitGridModel* M = C.FromGrid()->Model();
    int LightYears = -1;
    // The light-year unit is found by its row name.
    for (int R = 0; R < M->rowCount(); ++R)
        if (M->Row(R).Name == "Light Years") LightYears = M->Row(R).UnitNo;
    ASSERT_GE(LightYears, 0);
    SelectUnit(C.FromGrid(), LightYears);
    SelectUnit(C.ToGrid(), 0);
    // 10^300 is in range as a double, but 10^300 light years in metres is not, a light year being
    // about 9.46e15 m.
    Type(C, "10^300");
    EXPECT_EQ(C.ToValueEdit()->text(), "<< Error >>");
    // A usable value after the error gives a result again: the error does not stick.
    Type(C, "1");
    EXPECT_NE(C.ToValueEdit()->text(), "<< Error >>");
}

TEST_F(ConversionsTest, HidingSelectsTheRowAboveAndCounts)
{
    TConversionsForm& C = Open();
    Choose(ectDistance);
    // The label with nothing hidden; once a unit is hidden, the count appears in parentheses, as
    // checked below.
    const QString NoHidden = QStringLiteral("Units: %1 in 37 Measurements").arg(DM->Converter()->GetNoUnits());
    EXPECT_EQ(C.NoUnitsLbl()->text(), NoHidden);

    // The SI unit's row cannot be hidden, wherever sorting puts it.
    SelectUnit(C.FromGrid(), 0);
    // Unit 0, the SI unit, has its hide button disabled, and calling the hide action directly
    // still hides nothing.
    EXPECT_FALSE(C.Button("FromHideBtn")->isEnabled());
    C.FromHideSelectedUnit();
    EXPECT_EQ(DM->Converter()->GetNoHiddenUnits(), 0);

    // Row 2's name is read before hiding, because after the hide the row above the hidden one
    // becomes the selection.
    C.FromGrid()->SelectRow(3);
    const QString Above = C.FromGrid()->Model()->Row(2).Name;
    const QString Hidden = SelectedName(C.FromGrid());
    C.FromGrid()->setFocus();
    // Ctrl+F7 is the From side's hide key, sent to the grid as the keyboard sends it.
    QTest::keyClick(C.FromGrid(), Qt::Key_F7, Qt::ControlModifier);
    EXPECT_EQ(SelectedName(C.FromGrid()), Above);
    // Hiding on the From side leaves the To grid on row 0.
    EXPECT_EQ(C.ToGrid()->SelectedRow(), 0);
    // The From grid now has one row fewer than the measurement's unit list.
    EXPECT_EQ(C.FromGrid()->Model()->rowCount(), DM->Converter()->GetUnitList(ectDistance, true).size() - 1);
    EXPECT_EQ(C.NoUnitsLbl()->text(),
              QStringLiteral("Units: %1 (1) in 37 Measurements").arg(DM->Converter()->GetNoUnits()));

    // Showing hidden units lists it again; the caption says what the button will do.
    EXPECT_EQ(C.Button("ToggleHideBtn")->text(), "Show Hidden");
    // The toggle shows hidden units and flips its caption to what it will do next; the hidden
    // unit's name is listed again.
    C.ToggleHideBtnClick();
    EXPECT_EQ(C.Button("ToggleHideBtn")->text(), "Hide Hidden");
    EXPECT_NE(C.FromGrid()->Model()->RowOfUnit(DM->Converter()->GetUnitList(ectDistance, true)[0].Index), -1);
    bool Listed = false;
    for (int R = 0; R < C.FromGrid()->Model()->rowCount(); ++R) Listed |= C.FromGrid()->Model()->Row(R).Name == Hidden;
    EXPECT_TRUE(Listed);

    // Still hidden after a restart.
    C.ToggleHideBtnClick();
    Restart();
    EXPECT_EQ(DM->Converter()->GetNoHiddenUnits(), 1);
}

TEST_F(ConversionsTest, FindNextVisitsNamesThenAbbreviationsThenNumbers)
{
    // A bare model: Fill takes names and abbreviations, each paired with a unit number, and the
    // test asserts Feet lands in row 0.
    TUnitGridModel M;
    M.Fill({{"Miles", 2}, {"Feet", 0}, {"Inches", 1}}, {{"mi", 2}, {"ft", 0}, {"in", 1}}, "Feet");
    ASSERT_EQ(M.Row(0).Name, "Feet");
    int Col = -1, Row = -1;
    QStringList Hits;
    // "ES" matches regardless of case: from Col = Row = -1 the calls find Inches, then Miles, then
    // nothing, and a fourth call starts again at Inches.
    for (int I = 0; I < 4; ++I) Hits << (M.FindNext("ES", Col, Row) ? M.Row(Row).Name : QStringLiteral("none"));
    EXPECT_EQ(Hits, QStringList({"Inches", "Miles", "none", "Inches"}));

    // A text in a name and an abbreviation hits the row twice; digits reach the number column.
    Col = Row = -1;
    Hits.clear();
    while (M.FindNext("in", Col, Row)) Hits << QString::number(Col) + ":" + M.Row(Row).Name;
    EXPECT_EQ(Hits, QStringList({"0:Inches", "1:Inches"}));
    Col = Row = -1;
    // "2" is in no name or abbreviation, so the hit is in the ugcID column, on Miles, whose number
    // is 2.
    ASSERT_TRUE(M.FindNext("2", Col, Row));
    EXPECT_EQ(Col, int(ugcID));
    EXPECT_EQ(M.Row(Row).Name, "Miles");
}

TEST_F(ConversionsTest, TypingInAGridSearchesItsField)
{
    TConversionsForm& C = MetresToFeet();
    C.ToGrid()->setFocus();
    // As the keyboard sends them: each key to the widget with the focus.
    for (const char Ch : {'i', 'n', 'c'}) QTest::keyClick(QApplication::focusWidget(), Ch);
    // The first letter moves the focus to the To search field, which takes the rest, giving "inc".
    EXPECT_TRUE(C.ToSearch()->hasFocus());
    EXPECT_EQ(C.ToSearch()->text(), "inc");
    // The first match is selected and the result follows it: the To value equals converting 1 from
    // unit 0 to the selected unit.
    const QString First = SelectedName(C.ToGrid());
    EXPECT_TRUE(First.contains("inc", Qt::CaseInsensitive)) << First.toStdString();
    EXPECT_EQ(C.ToValueNumber(), DM->Converter()->DoConversion(ectDistance, 0, C.ToGrid()->SelectedUnit(), 1));
    // Enter finds the next one and gives the grid the focus back.
    QTest::keyClick(C.ToSearch(), Qt::Key_Return);
    EXPECT_TRUE(C.ToGrid()->hasFocus());
    EXPECT_NE(SelectedName(C.ToGrid()), First);
    // The From side is untouched.
    EXPECT_EQ(C.FromGrid()->SelectedUnit(), 0);
    // Typed into the grid again, a character starts a new search.
    QTest::keyClick(C.ToGrid(), Qt::Key_Y);
    // A letter typed into the grid starts a new search, so the field holds just "y", not "incy".
    EXPECT_TRUE(C.ToSearch()->hasFocus());
    EXPECT_EQ(C.ToSearch()->text(), "y");
    EXPECT_TRUE(SelectedName(C.ToGrid()).contains("y", Qt::CaseInsensitive));
}

TEST_F(ConversionsTest, ModuleKeysGiveTheFocusBack)
{
    TConversionsForm& C = MetresToFeet();
    QClipboard* Clip = QGuiApplication::clipboard();
    // The typed value is taken before the copy, and the field comes back with it selected.
    Type(C, "5");
    Key(C, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(Clip->text(), "5.0000 Metres = 16.4042 Feet");
    // After a module key the From field has the focus again with all its text selected, so the
    // next key replaces it.
    EXPECT_TRUE(C.FromValueEdit()->hasFocus());
    EXPECT_EQ(C.FromValueEdit()->selectedText(), C.FromValueEdit()->text());
    // "2" replaces the selection; F2 then logs 2 m = 2 / 0.3048 = 6.5617 ft as the only line.
    QTest::keyClicks(C.FromValueEdit(), "2");
    EXPECT_EQ(C.FromValueEdit()->text(), "2");
    Key(C, Qt::Key_F2);
    EXPECT_TRUE(C.FromValueEdit()->hasFocus());
    EXPECT_EQ(C.LogPanel()->Lines(), QStringList({"2.0000 Metres = 6.5617 Feet"}));
    // In a grid the arrows go on moving its row after a module key.
    C.ToGrid()->setFocus();
    // The row is noted; after Ctrl+C the grid keeps the focus, so Down moves it by one.
    const int Row = C.ToGrid()->SelectedRow();
    Key(C, Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(C.ToGrid()->hasFocus());
    Key(C, Qt::Key_Down);
    EXPECT_EQ(C.ToGrid()->SelectedRow(), Row + 1);
}

TEST_F(ConversionsTest, AbsoluteZeroInKelvinIsZero)
{
    TConversionsForm& C = Open();
    Choose(ectTemperature);
    SelectUnit(C.FromGrid(), ettCelsius);
    SelectUnit(C.ToGrid(), ettKelvin);
    // -273.15 °C is 0 K, checked as a number as well as text.
    Type(C, "-273.15");
    QTest::keyClick(C.FromValueEdit(), Qt::Key_Tab);
    EXPECT_EQ(C.ToValueEdit()->text(), "0.0000");
    EXPECT_EQ(C.ToValueNumber(), 0.0);
    // One hundredth of a degree higher gives "0.0100" K at 4 decimals.
    Type(C, "-273.14");
    QTest::keyClick(C.FromValueEdit(), Qt::Key_Tab);
    EXPECT_EQ(C.ToValueEdit()->text(), "0.0100");
}

TEST_F(ConversionsTest, CopiedConversionText)
{
    TConversionsForm& C = MetresToFeet();
    // Names give "Metres" and "Feet", abbreviations "m" and "ft"; each value is at 4 decimals.
    C.CopyWithNames();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "1.0000 Metres = 3.2808 Feet");
    C.CopyWithAbbrevs();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "1.0000 m = 3.2808 ft");
    // A unit without an abbreviation is named; a scale is added.
    SelectUnit(C.ToGrid(), edtCubitsCommon);
    // Cubits (Common) has no abbreviation, so its name is written; the To scale of 100 adds
    // "(Scale 1:100)" at the end.
    SetScale(C.Scale2(), "100");
    C.CopyWithAbbrevs();
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              "1.0000 m = " + C.ToValueEdit()->text() + " Cubits (Common) (Scale 1:100)");
}

TEST_F(ConversionsTest, ZeroMilesPerGallonInLitresPer100Kilometres)
{
    TConversionsForm& C = Open();
    Choose(ectFuelConsumption);
    SelectUnit(C.FromGrid(), eftMilesPerGallonUS);
    SelectUnit(C.ToGrid(), eftLitresPer100Kilometres);
    Type(C, "0");
    // Litres per 100 km is a reciprocal of mpg, so 0 has no result: ConversionFailed is set and
    // the error text shown.
    EXPECT_TRUE(C.ConversionFailed());
    EXPECT_EQ(C.ToValueEdit()->text(), "<< Error >>");
    // 235.2146 / 30 = 7.8405, and a valid value replaces the error.
    Type(C, "30");
    EXPECT_EQ(C.ToValueEdit()->text(), "7.8405");
}

TEST_F(ConversionsTest, EveryShortcutKey)
{
    TConversionsForm& C = MetresToFeet();
    // One key: its name, key and modifiers, an optional step before it, and a check after it.
    struct TCase {
        const char* Name;
        Qt::Key Key;
        Qt::KeyboardModifiers Mods;
        std::function<void()> Before;
        std::function<bool()> Done;
    };
    QClipboard* Clip = QGuiApplication::clipboard();
    // The cases run in this order on one form and rely on earlier ones: "swaps back" undoes the
    // first swap, the Alt+H and Alt+T cases toggle in pairs, the hidden count goes from 1 to 2
    // across Ctrl+F7 and Ctrl+F8, and F1 follows Ctrl+F1's help window.
    const TCase Cases[] = {
        {"Ctrl+C copies with names", Qt::Key_C, Qt::ControlModifier, [&] { Clip->clear(); },
         [&] { return Clip->text() == "1.0000 Metres = 3.2808 Feet"; }},
        {"Ctrl+F3 swaps", Qt::Key_F3, Qt::ControlModifier, nullptr,
         [&] { return C.FromGrid()->SelectedUnit() == edtFeet && C.ToValueEdit()->text() == "1.0000"; }},
        {"Ctrl+F3 swaps back", Qt::Key_F3, Qt::ControlModifier, nullptr,
         [&] { return C.FromGrid()->SelectedUnit() == 0; }},
        {"Ctrl+F4 resets the scale", Qt::Key_F4, Qt::ControlModifier, [&] { SetScale(C.Scale1(), "5"); },
         [&] { return C.Scale1()->text() == "1"; }},
        {"Ctrl+F5 From SI unit", Qt::Key_F5, Qt::ControlModifier, [&] { C.FromGrid()->SelectRow(5); },
         [&] { return C.FromGrid()->SelectedUnit() == 0 && C.FromGrid()->hasFocus(); }},
        {"Ctrl+F6 To SI unit", Qt::Key_F6, Qt::ControlModifier, nullptr,
         [&] { return C.ToGrid()->SelectedUnit() == 0 && C.ToGrid()->hasFocus(); }},
        {"Ctrl+F9 From find next", Qt::Key_F9, Qt::ControlModifier, [&] { C.FromSearch()->setText("Feet"); },
         [&] { return SelectedName(C.FromGrid()).contains("Feet"); }},
        {"Ctrl+F10 To find next", Qt::Key_F10, Qt::ControlModifier, [&] { C.ToSearch()->setText("Inches"); },
         [&] { return SelectedName(C.ToGrid()).contains("Inches"); }},
        {"Alt+H shows hidden units", Qt::Key_H, Qt::AltModifier, nullptr,
         [&] { return ShowHiddenUnits() && C.Button("ToggleHideBtn")->text() == "Hide Hidden"; }},
        {"Alt+H hides them again", Qt::Key_H, Qt::AltModifier, nullptr, [&] { return !ShowHiddenUnits(); }},
        {"Alt+T hides abbreviations", Qt::Key_T, Qt::AltModifier, nullptr,
         [&] { return C.FromGrid()->isColumnHidden(ugcAbbrev) && C.Button("ShowAbbrevBtn")->text() == "Show Abbrev"; }},
        {"Alt+T shows them", Qt::Key_T, Qt::AltModifier, nullptr,
         [&] { return !C.FromGrid()->isColumnHidden(ugcAbbrev) && C.FromGrid()->columnWidth(ugcAbbrev) > 0; }},
        {"Ctrl+F7 From hide", Qt::Key_F7, Qt::ControlModifier, [&] { C.FromGrid()->SelectRow(1); },
         [&] { return DM->Converter()->GetNoHiddenUnits() == 1; }},
        {"Ctrl+F8 To hide", Qt::Key_F8, Qt::ControlModifier, [&] { C.ToGrid()->SelectRow(1); },
         [&] { return DM->Converter()->GetNoHiddenUnits() == 2; }},
        {"Alt+L clears", Qt::Key_L, Qt::AltModifier, [&] { Type(C, "7"); },
         [&] { return C.FromValueEdit()->text() == "1.0000" && C.FromGrid()->SelectedUnit() == 0; }},
        {"Ctrl+F1 opens the measurement's page", Qt::Key_F1, Qt::ControlModifier, nullptr,
         [&] { return HelpForm() && HelpForm()->CurrentTopic() == MeasurementHelpTopic(ectDistance); }},
        {"F1 opens the module's page", Qt::Key_F1, Qt::NoModifier, nullptr,
         [&] { return HelpForm() && HelpForm()->CurrentTopic() == htConversions; }},
        {"Ctrl+Alt+F5 does nothing", Qt::Key_F5, Qt::ControlModifier | Qt::AltModifier,
         [&] { C.FromGrid()->SelectRow(4); }, [&] { return C.FromGrid()->SelectedRow() == 4; }},
    };
    for (const TCase& K : Cases) {
        SCOPED_TRACE(K.Name);
        // Each case begins with the focus in the From field; Before may move it, as SetScale does.
        C.FromValueEdit()->setFocus();
        if (K.Before) K.Before();
        // Keys reach the module while the From field has the focus.
        QWidget* Target = QApplication::focusWidget() ? QApplication::focusWidget() : C.FromValueEdit();
        QTest::keyClick(Target, K.Key, K.Mods);
        EXPECT_TRUE(K.Done());
    }
}

TEST_F(ConversionsTest, DropDownKeysShowTheMenus)
{
    TConversionsForm& C = MetresToFeet();
    // Shift+F3 opens the swap menu and Alt+C the copy menu; the watch closes each as soon as it is
    // shown, so the key click returns.
    for (auto [Key, Mods, Menu] : {std::tuple{Qt::Key_F3, Qt::ShiftModifier, C.SwapMenu()},
                                   std::tuple{Qt::Key_C, Qt::AltModifier, C.CopyMenu()}}) {
        // The button's menu runs its own event loop until it closes.
        TModalWatch<QMenu> Shown([](QMenu* M) { M->close(); }, [Menu] { return Menu; });
        C.FromValueEdit()->setFocus();
        QTest::keyClick(C.FromValueEdit(), Key, Mods);
        EXPECT_TRUE(Shown.Done());
    }
    EXPECT_EQ(C.ToGrid()->SelectedUnit(), edtFeet);  // nothing was swapped
}

TEST_F(ConversionsTest, DecimalsAreApplicationWide)
{
    TConversionsForm& C = MetresToFeet();
    // One step up from 4 decimals sets the shared formatter to 5, and both fields are rewritten:
    // "3.28084" and "1.00000".
    C.DecimalPlacesSE()->UpClick();
    EXPECT_EQ(DM->DefFormatter()->FloatSettings().DecimalPlaces(), 5);
    EXPECT_EQ(C.ToValueEdit()->text(), "3.28084");
    EXPECT_EQ(C.FromValueEdit()->text(), "1.00000");
}

TEST_F(ConversionsTest, GridRowsAreKeptAndStaleRowsMeanTheFirst)
{
    TConversionsForm& C = MetresToFeet();
    // Selected rows, not units, are compared after the restart.
    const int From = C.FromGrid()->SelectedRow();
    const int To = C.ToGrid()->SelectedRow();
    // Restart brings the form back on the same measurement and rows.
    auto* C2 = dynamic_cast<TConversionsForm*>(Restart().Module(mnConversions));
    ASSERT_NE(C2, nullptr);
    EXPECT_EQ(C2->Measurement(), ectDistance);
    EXPECT_EQ(C2->FromGrid()->SelectedRow(), From);
    EXPECT_EQ(C2->ToGrid()->SelectedRow(), To);

    // Stop ends the program, so the settings file can be edited before the next start.
    Stop();
    QString Text = ReadSettings();
    // Index 5000 is past any row; with From Unit removed the index is the only record of the From
    // row, so it must fall back to row 0 while To keeps its row.
    Text.replace(QRegularExpression("From List Index=\\d+"), "From List Index=5000");
    Text.remove(QRegularExpression("From Unit=[^\\r\\n]*\\r?\\n"));  // a file from before the units were named
    WriteSettings(Text.toUtf8());
    // Preferences and DM are rebuilt from the edited file before starting.
    ResetPreferences();
    DM = std::make_unique<TGeneralDM>(Dir.path());
    auto* C3 = dynamic_cast<TConversionsForm*>(Start().Module(mnConversions));
    ASSERT_NE(C3, nullptr);
    EXPECT_EQ(C3->FromGrid()->SelectedRow(), 0);
    EXPECT_EQ(C3->ToGrid()->SelectedRow(), To);
}

// Types into the calculator window once it is open, as a user does.
void TypeInCalculator(const QString& Keys, Qt::Key Last)
{
    // Runs once a modal window opens: the keys go to its focus widget, or to the window itself,
    // and Last ends the input.
    WhenModal([Keys, Last](QWidget* W) {
        QWidget* Target = W->focusWidget() ? W->focusWidget() : W;
        QTest::keyClicks(Target, Keys);
        QTest::keyClick(Target, Last);
    });
}

TEST_F(ConversionsTest, CalculatorTransfersIntoTheFromValue)
{
    TConversionsForm& C = MetresToFeet();
    // From 1, "+2=" gives 3 and F10 ends the calculator with 3 taken into From; Ctrl+F2 in the
    // From field opens it.
    TypeInCalculator("+2=", Qt::Key_F10);
    C.FromValueEdit()->setFocus();
    QTest::keyClick(C.FromValueEdit(), Qt::Key_F2, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(C.FromValueNumber(), 3.0);
    EXPECT_EQ(C.FromValueEdit()->text(), "3.0000");
    EXPECT_EQ(C.ToValueEdit()->text(), Fmt(3 / 0.3048));

    // Escape leaves the value; a double-click in the field opens it too.
    TypeInCalculator("*7", Qt::Key_Escape);
    // A double-click opens the calculator this time; Escape closes it, so From stays 3.
    QTest::mouseDClick(C.FromValueEdit(), Qt::LeftButton);
    EXPECT_DOUBLE_EQ(C.FromValueNumber(), 3.0);
    EXPECT_EQ(C.ToValueEdit()->text(), Fmt(3 / 0.3048));
}

TEST_F(ConversionsTest, FactorLineUnderTheResult)
{
    TConversionsForm& C = MetresToFeet();
    // Both directions at 4 decimals; the tooltip gives the factor at full precision.
    EXPECT_EQ(C.FactorLbl()->text(), "1 m = 3.2808 ft     1 ft = 0.3048 m");
    EXPECT_EQ(C.FactorLbl()->toolTip(), "1 Metres = 3.2808398950131235 Feet");
    C.DecimalPlacesSE()->UpClick();
    // At 5 decimals both sides gain a digit; DownClick goes back to 4.
    EXPECT_EQ(C.FactorLbl()->text(), "1 m = 3.28084 ft     1 ft = 0.30480 m");
    C.DecimalPlacesSE()->DownClick();
    // A composite unit writes its own text.
    SelectUnit(C.ToGrid(), FeetInches);
    // The first half writes 1 m in feet and inches, the second writes 1 ft as a composite text,
    // which is 0.3048 m.
    EXPECT_EQ(C.FactorLbl()->text(), "1 m = " + DM->Converter()->DoubleToFeetInchesStr(1 / 0.3048) + "     " +
                                         DM->Converter()->DoubleToFeetInchesStr(1) + " = 0.3048 m");

    // Where the conversion has an offset or is a reciprocal, 1 and 0 are shown instead.
    Choose(ectTemperature);
    const TUnitGridModel* M = C.ToGrid()->Model();
    // °F is found by its abbreviation.
    for (int R = 0; R < M->rowCount(); ++R)
        if (M->Row(R).Abbrev == QString::fromUtf8("°F")) C.ToGrid()->SelectRow(R);
    SelectUnit(C.FromGrid(), ettCelsius);
    // Celsius to Fahrenheit has an offset, so no single factor: 1 °C = 33.8 °F and 0 °C = 32 °F
    // are shown instead.
    EXPECT_EQ(C.FactorLbl()->text(), QString::fromUtf8("1 °C = 33.8000 °F     0 °C = 32.0000 °F"));
    Choose(ectFuelConsumption);
    SelectUnit(C.FromGrid(), eftMilesPerGallonUS);
    // Reciprocal units: 1 mpg = 235.2146 lp100k, and the same number comes back the other way.
    SelectUnit(C.ToGrid(), eftLitresPer100Kilometres);
    // 0 mpg has no value in litres per 100 km: the line shows the other way instead of an error.
    EXPECT_EQ(C.FactorLbl()->text(), "1 mpg = 235.2146 lp100k     1 lp100k = 235.2146 mpg");

    // A factor that rounds to zero at the shown decimals is written in scientific notation.
    Choose(ectDistance);
    SelectUnit(C.FromGrid(), edtMillimetres);
    SelectUnit(C.ToGrid(), edtMiles);
    // 1 mm = 1 / 1609344 mi = 6.2137E-7 mi, which would read 0.0000 at 4 decimals; the other
    // direction is in the plain format.
    EXPECT_EQ(C.FactorLbl()->text(), "1 mm = 6.2137E-7 mi     1 mi = " + Fmt(1609344) + " mm");
    EXPECT_FALSE(C.FactorLbl()->text().contains("0.0000 mi")) << C.FactorLbl()->text().toStdString();

    // The toggle hides it, and the choice is kept for the next start.
    C.ShowFactorBtnClick();
    EXPECT_FALSE(C.FactorLbl()->isVisible());
    EXPECT_EQ(C.Button("ShowFactorBtn")->text(), "Show Factor");
    auto* C2 = dynamic_cast<TConversionsForm*>(Restart().Module(mnConversions));
    ASSERT_NE(C2, nullptr);
    EXPECT_FALSE(C2->FactorLbl()->isVisible());
}

TEST_F(ConversionsTest, InchFractionsChosenInTheInterfacePreferences)
{
    TConversionsForm& C = MetresToFeet();
    SelectUnit(C.ToGrid(), FeetInches);
    Type(C, "1.7");
    // 1.7 / 0.3048 = 5.5774 ft, that is 5 ft and 0.5774 × 12 = 6.9291 in, written in decimal
    // inches.
    EXPECT_EQ(C.ToValueEdit()->text(), "5ft 6.9291in");
    auto* UI = dynamic_cast<TPrefUIForm*>(Form->DisplayForm(mnPrefUI));
    ASSERT_NE(UI, nullptr);
    // Choosing 1/8 stores 8 in Preferences at once; back in the module, the result is written to
    // the nearest eighth: 6.9291 × 8 = 55.43, so 55/8 = 6 7/8.
    UI->InchFractionsCB()->setCurrentIndex(UI->InchFractionsCB()->findText("1/8"));
    EXPECT_EQ(Preferences().InchFractions, 8);
    Form->DisplayForm(mnConversions);
    EXPECT_EQ(C.ToValueEdit()->text(), "5' 6 7/8\"");
    // Typed fractions are read whatever the choice.
    SelectUnit(C.FromGrid(), FeetInches);
    SelectUnit(C.ToGrid(), edtInches);
    Type(C, "5' 7 3/8\"");
    // 5' 7 3/8" is 5 × 12 + 7.375 = 67.375 in.
    EXPECT_EQ(C.ToValueEdit()->text(), "67.3750");

    // Kept for the next start; off writes as before.
    auto* C2 = dynamic_cast<TConversionsForm*>(Restart().Module(mnConversions));
    ASSERT_NE(C2, nullptr);
    // After the restart the converter holds 8 from the saved preference; index 0 turns fractions
    // off and the text is in decimal inches again.
    EXPECT_EQ(DM->Converter()->InchFractions(), 8);
    UI = dynamic_cast<TPrefUIForm*>(Form->DisplayForm(mnPrefUI));
    UI->InchFractionsCB()->setCurrentIndex(0);
    EXPECT_EQ(DM->Converter()->DoubleToFeetInchesStr(1.7 / 0.3048), "5ft 6.9291in");
}

TEST_F(ConversionsTest, MeasurementHelpPagesListEveryUnit)
{
    Open();
    // Each measurement has a help topic whose text starts with the measurement's name and contains
    // every unit's text.
    for (int M = 0; M < QelMeasurementCount; ++M) {
        SCOPED_TRACE(M);
        const int Topic = MeasurementHelpTopic(TQelMeasurement(M));
        ASSERT_TRUE(THelpForm::HasTopic(Topic));
        THelpForm* Help = ShowHelpTopic(Topic);
        const QString Text = Help->Browser()->toPlainText();
        EXPECT_TRUE(Text.startsWith(DM->Converter()->GetMeasurementName(TQelMeasurement(M))));
        for (const TQelListItem& Unit : DM->Converter()->GetUnitList(TQelMeasurement(M), true))
            EXPECT_TRUE(Text.contains(Unit.Text)) << Unit.Text.toStdString();
    }
    // htMeasurementBase plus the measurement count has no page.
    EXPECT_FALSE(THelpForm::HasTopic(htMeasurementBase + QelMeasurementCount));
}

TEST_F(ConversionsTest, TemperatureHelpPageExplainsTheScalesInTheNumberFormat)
{
    Open();
    THelpForm* Help = ShowHelpTopic(MeasurementHelpTopic(ectTemperature));
    const QString Text = Help->Browser()->toPlainText();
    EXPECT_TRUE(Text.contains("no single factor")) << Text.toStdString();
    for (const char* Shown : {"Absolute zero", "Water freezes", "1 degree in K", "-273.1500", "491.6700", "671.6700",
                              "0.5556", "0.6667", "1.2500", "No. is the unit's number"})
        EXPECT_TRUE(Text.contains(Shown)) << Shown;
    // The page's numbers are in the number format at 4 decimals, so a long expansion such as
    // 0.55555555 must not appear.
    EXPECT_FALSE(Text.contains("0.55555555")) << Text.toStdString();
    // With MESURIO_SHOTS set to a directory, the page is shown at a fixed size and saved there as
    // a PNG; otherwise nothing is shown.
    if (qEnvironmentVariableIsSet("MESURIO_SHOTS")) {
        Help->resize(820, 560);
        Help->show();
        QApplication::processEvents();
        Help->grab().save(qEnvironmentVariable("MESURIO_SHOTS") + "/temperature-help.png");
    }
}

TEST_F(ConversionsTest, HelpContentsListsEveryPageAndItsExamplesWork)
{
    Open();
    QFile Contents(":/help/9000.html");
    ASSERT_TRUE(Contents.open(QIODevice::ReadOnly));
    const QString Html = QString::fromUtf8(Contents.readAll());
    // Every help page except 9000.html itself must be linked from 9000.html.
    for (const QString& Page : QDir(":/help").entryList({"*.html"})) {
        if (Page != "9000.html") {
            EXPECT_TRUE(Html.contains("href=\"" + Page + "\"")) << Page.toStdString();
        }
    }

    // The composite time the Converting page offers has its units, not colons.
    QFile Converting(":/help/10000.html");
    ASSERT_TRUE(Converting.open(QIODevice::ReadOnly));
    const QString Page = QString::fromUtf8(Converting.readAll());
    // The example is written with unit letters; the colon form must not be offered after a comma.
    EXPECT_TRUE(Page.contains("<tt>2h 30m 15s</tt>"));
    EXPECT_FALSE(Page.contains(", <tt>2:30:15</tt>"));
}

}  // namespace
