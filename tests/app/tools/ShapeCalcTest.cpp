// The circle and sphere calculators in the main window, driven by real keys: the radius-1 values,
// the inverses, zero and Clear, the refused negatives (one warning each, nothing else changed), the
// overflow that never shows as "inf", the decimal places shared with the program, and values
// shown with 15 significant digits while the fields keep the full double.

#include "AppFixture.h"
#include "ModalWatch.h"
#include "calculator/Orvik.Calculator.h"
#include "base/Orvik.MsgDlg.h"
#include "tools/Module.CircleCalc.h"
#include "tools/Module.SphereCalc.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <cmath>
#include <functional>

namespace {

// Significant digits, for the values the inverse formulas give.
double Rounded(double Value, int Digits)
{
    if (Value == 0) return 0;
    const double Scale = std::pow(10.0, Digits - 1 - int(std::floor(std::log10(std::fabs(Value)))));
    return std::round(Value * Scale) / Scale;
}

class ShapeCalcTest : public AppFixture {
protected:
    TShapeCalcForm* Show(int Module)
    {
        if (!Form) {
            Start();
            QApplication::setActiveWindow(Form.get());
            EXPECT_TRUE(QTest::qWaitForWindowActive(Form.get()));
        }
        return dynamic_cast<TShapeCalcForm*>(Form->DisplayForm(Module));
    }

    // Types Text into the field (replacing what it shows) and leaves it with Tab.
    static void TypeAndTab(TShapeCalcForm* Tool, const QString& Field, const QString& Text)
    {
        // A closed message box leaves no active window here; a desktop gives the focus back.
        QApplication::setActiveWindow(Tool->window());
        QWidget* Edit = Tool->Field(Field);
        ASSERT_NE(Edit, nullptr) << Field.toStdString();
        Edit->setFocus(Qt::MouseFocusReason);
        ASSERT_TRUE(Edit->hasFocus());
        QTest::keyClick(Edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(Edit, Text);
        QTest::keyClick(Edit, Qt::Key_Tab);
    }

    // Runs Action and closes the message box it brings up (the field's warning comes from the
    // event loop once the field is left), and any other that follows; gives their texts. Where
    // no box is expected, the events Action posted run and any box they bring is caught as well.
    static QStringList BoxesDuring(const std::function<void()>& Action, bool BoxExpected = true)
    {
        QStringList Texts;
        QTimer Poll;
        Poll.setInterval(5);
        QObject::connect(&Poll, &QTimer::timeout, [&Texts] {
            if (auto* Box = qobject_cast<TMsgForm*>(QApplication::activeModalWidget())) {
                Texts << Box->BodyLbl()->text();
                Box->reject();
            }
        });
        Poll.start();
        Action();
        if (BoxExpected)
            EXPECT_TRUE(QTest::qWaitFor([&Texts] { return !Texts.isEmpty(); }, 10000)) << "no message box came up";
        // A second box would have been posted by now: let it show.
        QApplication::processEvents();
        return Texts;
    }

    // Runs Open, which should bring up the calculator; Drive then works the calculator window.
    // A window Drive leaves open is cancelled.
    static bool WithCalculator(const std::function<void()>& Open, const std::function<void(TCalculatorForm&)>& Drive)
    {
        TModalWatch<TCalculatorForm> Watch([&](TCalculatorForm* F) {
            Drive(*F);
            if (F->isVisible()) F->Button(caCancel)->click();
        });
        Open();
        QApplication::processEvents();
        return Watch.Done();
    }
    static void Transfer(TCalculatorForm& F, std::initializer_list<TCalcAction> Keys)
    {
        F.DoAction(caClear);
        for (TCalcAction K : Keys) F.DoAction(K);
        F.Button(caExit)->click();
    }

    static QList<double> Values(const TShapeCalcForm* Tool)
    {
        QList<double> V;
        for (int I = 0; I < Tool->FieldCount(); ++I) V << double(Tool->Field(I)->AsFloat());
        return V;
    }
    static QStringList Texts(const TShapeCalcForm* Tool)
    {
        QStringList T;
        for (int I = 0; I < Tool->FieldCount(); ++I) T << Tool->Field(I)->text();
        return T;
    }
};

TEST_F(ShapeCalcTest, CircleOfRadiusOne)
{
    TShapeCalcForm* Circle = Show(mnCircleCalc);
    ASSERT_NE(Circle, nullptr);
    EXPECT_EQ(Circle->HeaderLbl()->text(), "Circle Calculator");
    // Shown: the radius field has the focus, every field 0.
    EXPECT_TRUE(Circle->Field("Radius")->hasFocus());
    EXPECT_EQ(Values(Circle), QList<double>(7, 0.0));

    TypeAndTab(Circle, "Radius", "1");
    EXPECT_EQ(Circle->RadiusValue(), 1);
    // Radius, Diameter, Circumference, Area, SCircumference, SCircumference2, SArea.
    EXPECT_EQ(Values(Circle), (QList<double>{1, 2, 6.283185307179586, 3.141592653589793, 5.141592653589793,
                                             3.141592653589793, 1.5707963267948966}));
    EXPECT_EQ(Texts(Circle), QStringList({"1.0000", "2.0000", "6.2832", "3.1416", "5.1416", "3.1416", "1.5708"}));
    EXPECT_TRUE(Circle->Field("Diameter")->hasFocus());
}

TEST_F(ShapeCalcTest, SphereOfRadiusOne)
{
    TShapeCalcForm* Sphere = Show(mnSphereCalc);
    ASSERT_NE(Sphere, nullptr);
    EXPECT_EQ(Sphere->HeaderLbl()->text(), "Sphere Calculator");
    TypeAndTab(Sphere, "Radius", "1");
    // Radius, Diameter, Circumference, SurfaceArea, Volume, HSurfaceArea, HSurfaceArea2, HVolume.
    EXPECT_EQ(Values(Sphere), (QList<double>{1, 2, 6.283185307179586, 12.566370614359172, 4.188790204786391,
                                             9.42477796076938, 6.283185307179586, 2.0943951023931957}));
}

TEST_F(ShapeCalcTest, RadiusFromEachKindOfField)
{
    struct Case {
        int Module;
        const char* Field;
        const char* Typed;
        QList<std::pair<const char*, double>> Expected;  // to 10 significant digits
    };
    const Case Cases[] = {
        {mnCircleCalc,
         "Area",
         "100",
         {{"Radius", 5.641895835}, {"Diameter", 11.28379167}, {"Circumference", 35.44907702}}},
        {mnCircleCalc, "SCircumference", "10", {{"Radius", 1.944922648}}},
        {mnCircleCalc, "SCircumference2", "pi", {{"Radius", 1}, {"SCircumference", 5.141592654}}},
        {mnCircleCalc, "SArea", "2 x pi", {{"Radius", 2}}},
        {mnCircleCalc, "Diameter", "7", {{"Radius", 3.5}}},
        {mnSphereCalc, "Volume", "1000", {{"Radius", 6.203504909}, {"SurfaceArea", 483.5975862}}},
        {mnSphereCalc, "SurfaceArea", "4 x pi", {{"Radius", 1}}},
        {mnSphereCalc, "HSurfaceArea", "27 x pi", {{"Radius", 3}}},
        {mnSphereCalc, "HSurfaceArea2", "8 x pi", {{"Radius", 2}}},
        {mnSphereCalc, "HVolume", "2 / 3 x pi", {{"Radius", 1}}},
        {mnSphereCalc, "Circumference", "10", {{"Radius", 1.591549431}}},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(std::string(C.Field) + " " + C.Typed);
        TShapeCalcForm* Tool = Show(C.Module);
        TypeAndTab(Tool, C.Field, QString::fromLatin1(C.Typed));
        for (const auto& [Field, Value] : C.Expected)
            EXPECT_EQ(Rounded(double(Tool->Field(Field)->AsFloat()), 10), Value) << Field;
        EXPECT_EQ(Tool->Field("Radius")->AsFloat(), Tool->RadiusValue());
    }
}

TEST_F(ShapeCalcTest, EnterTakesTheValueWithoutLeavingTheField)
{
    TShapeCalcForm* Circle = Show(mnCircleCalc);
    QWidget* Area = Circle->Field("Area");
    Area->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(Area, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(Area, "pi x 9");
    QTest::keyClick(Area, Qt::Key_Return);
    EXPECT_EQ(Circle->RadiusValue(), 3);
    EXPECT_TRUE(Area->hasFocus());
}

TEST_F(ShapeCalcTest, ZeroAndClear)
{
    for (int Module : {mnCircleCalc, mnSphereCalc}) {
        TShapeCalcForm* Tool = Show(Module);
        TypeAndTab(Tool, "Radius", "3");
        ASSERT_EQ(Tool->RadiusValue(), 3);
        TypeAndTab(Tool, "Diameter", "0");
        EXPECT_EQ(Tool->RadiusValue(), 0);
        EXPECT_EQ(Values(Tool), QList<double>(Tool->FieldCount(), 0.0));

        TypeAndTab(Tool, "Radius", "3");
        // Alt+L presses Clear, wherever the focus is in the tool, and the focus stays there.
        QWidget* Focus = QApplication::focusWidget();
        QTest::keyClick(Focus, Qt::Key_L, Qt::AltModifier);
        EXPECT_EQ(Tool->RadiusValue(), 0);
        EXPECT_EQ(Values(Tool), QList<double>(Tool->FieldCount(), 0.0));
        EXPECT_EQ(QApplication::focusWidget(), Focus);
    }
}

TEST_F(ShapeCalcTest, NegativeValuesWarnOnceAndLeaveTheFieldsAgreeing)
{
    const QString Length = "Length must not be Negative";
    const QString Invalid = "Invalid floating point operation";
    // StoredRadius: a negative radius, diameter or arc is stored (0 for a refused value).
    const struct {
        int Module;
        const char* Field;
        QString Message;
        double StoredRadius;
    } Cases[] = {
        {mnCircleCalc, "Radius", Length, -4},
        {mnCircleCalc, "Diameter", Length, -2},
        {mnCircleCalc, "Circumference", Length, 0},
        {mnCircleCalc, "Area", Invalid, 0},
        {mnCircleCalc, "SCircumference", Length, 0},
        {mnCircleCalc, "SCircumference2", Length, double(-4 / 3.14159265358979323846L)},
        {mnCircleCalc, "SArea", Invalid, 0},
        {mnSphereCalc, "Radius", Length, -4},
        {mnSphereCalc, "Diameter", Length, -2},
        {mnSphereCalc, "Circumference", Length, 0},
        {mnSphereCalc, "SurfaceArea", Length, 0},
        {mnSphereCalc, "Volume", Length, 0},
        {mnSphereCalc, "HSurfaceArea", Length, 0},
        {mnSphereCalc, "HSurfaceArea2", Length, 0},
        {mnSphereCalc, "HVolume", Length, 0},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Field);
        TShapeCalcForm* Tool = Show(C.Module);
        TypeAndTab(Tool, "Radius", "1");
        const QList<double> Before = Values(Tool);
        const QStringList Boxes = BoxesDuring([&] { TypeAndTab(Tool, C.Field, "-4"); });
        ASSERT_EQ(Boxes.size(), 1);
        EXPECT_TRUE(Boxes.first().contains(C.Message)) << Boxes.first().toStdString();
        QList<double> Expected = Before;
        if (C.StoredRadius < 0) {
            // The radius and diameter fields show the stored radius, the typed field what was
            // typed (an arc of -4 is that radius too); the later fields keep theirs.
            EXPECT_NEAR(Tool->RadiusValue(), C.StoredRadius, 1e-15);
            Expected[Tool->FieldIndex(C.Field)] = -4;
            Expected[0] = Tool->RadiusValue();
            Expected[1] = Tool->RadiusValue() * 2;
        } else {
            // Refused: the radius stays, and the typed field shows it again.
            EXPECT_EQ(Tool->RadiusValue(), 1);
        }
        EXPECT_EQ(Values(Tool), Expected);
    }
}

TEST_F(ShapeCalcTest, ResultsBeyondTheDoubleRangeAreRefused)
{
    // The area of the first overflows; the second is beyond the double range itself; the
    // sphere's volume overflows at a smaller radius.
    const struct {
        int Module;
        const char* Typed;
    } Cases[] = {
        {mnCircleCalc, "1e200"}, {mnCircleCalc, "1e300"}, {mnCircleCalc, "1e300 x 1e300"}, {mnSphereCalc, "1e103"}};
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Typed);
        TShapeCalcForm* Tool = Show(C.Module);
        TypeAndTab(Tool, "Radius", "2");
        const QList<double> Before = Values(Tool);
        const QStringList Boxes = BoxesDuring([&] { TypeAndTab(Tool, "Radius", C.Typed); });
        ASSERT_EQ(Boxes.size(), 1);
        EXPECT_TRUE(Boxes.first().contains("Floating point overflow"));
        EXPECT_EQ(Tool->RadiusValue(), 2);
        // Every field, the typed one too, shows the radius that stays.
        EXPECT_EQ(Values(Tool), Before);
        for (const QString& Text : Texts(Tool)) {
            EXPECT_FALSE(Text.contains("inf", Qt::CaseInsensitive)) << Text.toStdString();
            EXPECT_FALSE(Text.contains("nan", Qt::CaseInsensitive)) << Text.toStdString();
        }
    }
}

TEST_F(ShapeCalcTest, FieldsShowFifteenSignificantDigits)
{
    // The values are doubles: at any number of decimals no field shows more than 15 significant
    // digits, the digits past the 15th written as 0, as every other value of the program.
    const struct {
        int Module;
        const char* Radius;
        int Decimals;
        QStringList Shown;  // in field order
    } Cases[] = {
        {mnCircleCalc,
         "1",
         15,
         {"1.000000000000000", "2.000000000000000", "6.283185307179590", "3.141592653589790", "5.141592653589790",
          "3.141592653589790", "1.570796326794900"}},
        {mnCircleCalc,
         "0.001",
         15,
         {"0.001000000000000", "0.002000000000000", "0.006283185307180", "0.000003141592654", "0.005141592653590",
          "0.003141592653590", "0.000001570796327"}},
        // Grouped, and in scientific notation above the program's range, as every value.
        {mnCircleCalc,
         "123456.789",
         15,
         {"123,456.789000000000000", "246,913.578000000000000", "775,701.882716370000000", "4.788283183070880E+10",
          "634,764.519358185000000", "387,850.941358185000000", "2.394141591535440E+10"}},
        {mnCircleCalc,
         "123456.789",
         2,
         {"123,456.79", "246,913.58", "775,701.88", "4.79E+10", "634,764.52", "387,850.94", "2.39E+10"}},
        {mnCircleCalc, "1", 0, {"1", "2", "6", "3", "5", "3", "2"}},
        {mnSphereCalc,
         "1",
         15,
         {"1.000000000000000", "2.000000000000000", "6.283185307179590", "12.566370614359200", "4.188790204786390",
          "9.424777960769380", "6.283185307179590", "2.094395102393200"}},
        {mnSphereCalc,
         "0.001",
         15,
         {"0.001000000000000", "0.002000000000000", "0.006283185307180", "0.000012566370614", "4.188790204786390E-9",
          "0.000009424777961", "0.000006283185307", "2.094395102393200E-9"}},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(std::string(C.Radius) + " at " + std::to_string(C.Decimals));
        TShapeCalcForm* Tool = Show(C.Module);
        TypeAndTab(Tool, "Radius", QString::fromLatin1(C.Radius));
        // The decimals as a user sets them, in the tool's spin edit: every field follows at once.
        TQelLabeledSpinEdit* Spin = Tool->DecimalPlacesSE();
        Spin->setFocus(Qt::TabFocusReason);
        QTest::keyClick(Spin, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(Spin, QString::number(C.Decimals));
        QTest::keyClick(Spin, Qt::Key_Tab);
        ASSERT_EQ(DM->DefFormatter()->FloatSettings().DecimalPlaces(), C.Decimals);
        EXPECT_EQ(Texts(Tool).join(" | ").toStdString(), C.Shown.join(" | ").toStdString());
    }
}

TEST_F(ShapeCalcTest, LeavingAFieldAsShownKeepsItsFullValue)
{
    // Every field of both tools, at 15 decimals: typed into and left, then entered and left
    // untouched, then left with Enter. Each step comes back, and a value shown rounded to 15
    // digits is never read back in place of the value the field holds.
    DM->DefFormatter()->FloatSettings().SetDecimalPlaces(15);
    for (int Module : {mnCircleCalc, mnSphereCalc}) {
        TShapeCalcForm* Tool = Show(Module);
        for (int I = 0; I < Tool->FieldCount(); ++I) {
            const QString Name = Tool->Field(I)->objectName();
            SCOPED_TRACE(Name.toStdString());
            TypeAndTab(Tool, "Radius", "1");
            const QList<double> Full = Values(Tool);
            const QStringList Shown = Texts(Tool);
            TypeAndTab(Tool, Name, "");
            EXPECT_EQ(Texts(Tool), Shown);
            EXPECT_NEAR(Tool->RadiusValue(), 1, 4e-16);
            EXPECT_EQ(Tool->Field("Circumference")->AsFloat(), Full[Tool->FieldIndex("Circumference")]);
            TypeAndTab(Tool, Name, Shown[I]);
            EXPECT_EQ(Texts(Tool), Shown);
            QWidget* Edit = Tool->Field(I);
            Edit->setFocus(Qt::MouseFocusReason);
            QTest::keyClick(Edit, Qt::Key_End);
            QTest::keyClick(Edit, Qt::Key_Return);
            EXPECT_TRUE(Edit->hasFocus());
            EXPECT_EQ(Texts(Tool), Shown);
        }
    }
}

TEST_F(ShapeCalcTest, AltAndCtrlLettersNeverTypeIntoAField)
{
    TShapeCalcForm* Circle = Show(mnCircleCalc);
    TypeAndTab(Circle, "Radius", "6");
    QWidget* Radius = Circle->Field("Radius");
    Radius->setFocus(Qt::MouseFocusReason);
    const QString Shown = Circle->Field("Radius")->text();
    QTest::keyClick(Radius, Qt::Key_End);
    QTest::keyClick(Radius, Qt::Key_H, Qt::AltModifier);
    QTest::keyClick(Radius, Qt::Key_X, Qt::AltModifier);
    QTest::keyClick(Radius, Qt::Key_L, Qt::AltModifier | Qt::ShiftModifier);
    QTest::keyClick(Radius, Qt::Key_B, Qt::ControlModifier);
    EXPECT_EQ(Circle->Field("Radius")->text(), Shown);
    const QStringList Boxes = BoxesDuring([&] { QTest::keyClick(Radius, Qt::Key_Tab); }, false);
    EXPECT_TRUE(Boxes.isEmpty());
    EXPECT_EQ(Circle->RadiusValue(), 6);
    // A routed key still acts: Alt+L clears.
    QTest::keyClick(Circle->Field("Diameter"), Qt::Key_L, Qt::AltModifier);
    EXPECT_EQ(Circle->RadiusValue(), 0);
}

TEST_F(ShapeCalcTest, DecimalsAreTheProgramsDecimalPlaces)
{
    TShapeCalcForm* Circle = Show(mnCircleCalc);
    TQelFloatSection& Float = DM->DefFormatter()->FloatSettings();
    EXPECT_EQ(Circle->DecimalPlacesSE()->AsInteger(), Float.DecimalPlaces());
    TypeAndTab(Circle, "Radius", "1");

    Circle->DecimalPlacesSE()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(Circle->DecimalPlacesSE(), Qt::Key_Up);
    EXPECT_EQ(Float.DecimalPlaces(), 5);
    EXPECT_EQ(Circle->Field("Circumference")->text(), "6.28319");
    QTest::keyClick(Circle->DecimalPlacesSE(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(Circle->DecimalPlacesSE(), "2");
    QTest::keyClick(Circle->DecimalPlacesSE(), Qt::Key_Tab);
    EXPECT_EQ(Float.DecimalPlaces(), 2);
    EXPECT_EQ(Circle->Field("Area")->text(), "3.14");

    // Changed elsewhere, the spin edit follows the next time the tool is shown.
    Float.SetDecimalPlaces(7);
    Show(mnSphereCalc);
    Circle = Show(mnCircleCalc);
    EXPECT_EQ(Circle->DecimalPlacesSE()->AsInteger(), 7);
    EXPECT_TRUE(Circle->Field("Radius")->hasFocus());
}

TEST_F(ShapeCalcTest, CalculatorResultGoesIntoItsOwnField)
{
    TShapeCalcForm* Circle = Show(mnCircleCalc);
    const int SCircumference = Circle->FieldIndex("SCircumference");
    // The button beside the semicircle perimeter.
    ASSERT_TRUE(WithCalculator([&] { Circle->CalcBtn(SCircumference)->click(); },
                               [](TCalculatorForm& F) {
                                   Transfer(F, {caOne, caZero});
                               }));
    EXPECT_EQ(Circle->Field(SCircumference)->AsFloat(), 10);
    EXPECT_EQ(Rounded(Circle->RadiusValue(), 10), 1.944922648);
    EXPECT_EQ(Rounded(double(Circle->Field("Area")->AsFloat()), 10), 11.88377827);
    EXPECT_EQ(Circle->window()->focusWidget(), Circle->Field(SCircumference));

    // A double-click on a field, and Ctrl+F2 in it, open the calculator on its value.
    Extended Seen = -1;
    const double RadiusBefore = double(Circle->Field("Radius")->AsFloat());
    ASSERT_TRUE(WithCalculator([&] { QTest::mouseDClick(Circle->Field("Radius"), Qt::LeftButton); },
                               [&](TCalculatorForm& F) {
                                   Seen = F.Engine().AsFloat();
                                   Transfer(F, {caTwo});
                               }));
    EXPECT_EQ(Rounded(double(Seen), 10), Rounded(RadiusBefore, 10));
    EXPECT_EQ(Circle->RadiusValue(), 2);
    QWidget* Diameter = Circle->Field("Diameter");
    Diameter->setFocus();
    ASSERT_TRUE(WithCalculator([&] { QTest::keyClick(Diameter, Qt::Key_F2, Qt::ControlModifier); },
                               [](TCalculatorForm& F) {
                                   Transfer(F, {caOne, caZero});
                               }));
    EXPECT_EQ(Circle->RadiusValue(), 5);
    EXPECT_EQ(Circle->Field("Diameter")->AsFloat(), 10);
}

TEST_F(ShapeCalcTest, CancelledCalculatorChangesNoField)
{
    TShapeCalcForm* Sphere = Show(mnSphereCalc);
    TypeAndTab(Sphere, "Radius", "3");
    const QList<double> Before = Values(Sphere);
    // The spin edit's decimals become the program's when nothing is transferred.
    Sphere->DecimalPlacesSE()->SetAsInteger(6);
    ASSERT_TRUE(WithCalculator([&] { Sphere->CalcBtn(Sphere->FieldIndex("Volume"))->click(); },
                               [](TCalculatorForm& F) {
                                   F.DoAction(caNine);
                                   F.Button(caCancel)->click();
                               }));
    EXPECT_EQ(Values(Sphere), Before);
    EXPECT_EQ(Sphere->RadiusValue(), 3);
    EXPECT_EQ(DM->DefFormatter()->FloatSettings().DecimalPlaces(), 6);
}

TEST_F(ShapeCalcTest, CalculatorAfterACancelledDecimalsChangeShowsTheToolsDecimals)
{
    TShapeCalcForm* Circle = Show(mnCircleCalc);
    TypeAndTab(Circle, "Radius", "1");
    ASSERT_TRUE(WithCalculator([&] { Circle->CalcBtn(0)->click(); },
                               [](TCalculatorForm& F) {
                                   F.DoAction(caDecimalsUp);
                                   F.DoAction(caDecimalsUp);
                                   F.Button(caCancel)->click();
                               }));
    // Cancelled: the tool's decimals are the program's again.
    EXPECT_EQ(DM->DefFormatter()->FloatSettings().DecimalPlaces(), 4);
    ASSERT_TRUE(WithCalculator([&] { Circle->CalcBtn(0)->click(); },
                               [](TCalculatorForm& F) {
                                   EXPECT_EQ(F.DPSpin()->AsInteger(), 4);
                                   EXPECT_EQ(F.ValueDisplay()->text(), "1.0000");
                                   EXPECT_EQ(F.MemoryDisplay()->text(), "0.0000");
                                   if (qEnvironmentVariableIsSet("MESURIO_SHOTS"))
                                       F.grab().save(qEnvironmentVariable("MESURIO_SHOTS") + "/calculator.png");
                               }));
}

}  // namespace
