/*
 * Computes a circle's and a semicircle's measures from one radius. Each entry of the field list
 * pairs a forward function, which turns the radius into the shown value, with an inverse, which
 * turns a typed value back into the radius. The constructor hands this list, the labels and a
 * circle diagram to the shared shape-calculator form, and this class then only sets its own title
 * and hint.
 */
#include "Module.CircleCalc.h"

#include "Tool.Diagram.h"

#include "Qel.Math.Globals.h"

#include <cmath>

namespace {

// 2 pi and pi + 2 at extended precision.
constexpr Extended TwoPi = 6.2831853071795864766L;
// A semicircle's perimeter including the diameter is pi r plus 2 r, so it is r times this
// constant: r = 2 gives 10.2832.
constexpr Extended PiPlusTwo = 5.1415926535897932383L;

// These are indexes into the shown values, in the same order as the field list, and the field that
// excludes the diameter relies on that order. It takes the semicircle perimeter minus the
// diameter, both of which come earlier in the list. So r = 2 gives 10.2832 - 4 = 6.2832, which is
// pi r, and its inverse divides by pi to get back to 2.
enum { fRadius, fDiameter, fCircumference, fArea, fSCircumference, fSCircumference2, fSArea };

// In screen and tab order. The two area inverses take the square root as it comes: a negative
// area has none, which the checked root reports as an invalid operation.
const QList<TShapeField> CircleFields = {
    {u"Radius", QT_TRANSLATE_NOOP("TShapeCalcForm", "Radius:"),
     QT_TRANSLATE_NOOP("TShapeCalcForm", "Value of the Circle's Radius."), false,
     [](double R, const double*) -> Extended { return R; }, [](Extended X) { return X; }},
    {u"Diameter", QT_TRANSLATE_NOOP("TShapeCalcForm", "Diameter:"),
     QT_TRANSLATE_NOOP("TShapeCalcForm", "Value of the Circle's Diameter."), false,
     [](double R, const double*) -> Extended { return R * 2.0L; }, [](Extended X) { return X / 2; }},
    {u"Circumference", QT_TRANSLATE_NOOP("TShapeCalcForm", "Circumference:"),
     QT_TRANSLATE_NOOP("TShapeCalcForm", "Value of the Circle's Circumference (or Perimeter)."), false,
     [](double R, const double*) { return TestedLength(R) * TwoPi; },
     [](Extended X) { return TestedLength(X) / TwoPi; }},
    {u"Area", QT_TRANSLATE_NOOP("TShapeCalcForm", "Area:"), QT_TRANSLATE_NOOP("TShapeCalcForm", "Area of the Circle."),
     false, [](double R, const double*) { return TestedLength(R) * R * QelPi; },
     [](Extended X) { return CheckFloat(std::sqrt(X / QelPi)); }},
    {u"SCircumference", QT_TRANSLATE_NOOP("TShapeCalcForm", "Circumference:"),
     QT_TRANSLATE_NOOP("TShapeCalcForm", "Circumference of the Semicircle including the Diameter."), true,
     [](double R, const double*) { return TestedLength(R) * PiPlusTwo; },
     [](Extended X) { return TestedLength(X) / PiPlusTwo; }},
    {u"SCircumference2", QT_TRANSLATE_NOOP("TShapeCalcForm", "Circumference:"),
     QT_TRANSLATE_NOOP("TShapeCalcForm", "Circumference of the Semicircle excluding the Diameter."), true,
     [](double, const double* Shown) -> Extended { return Extended(Shown[fSCircumference]) - Shown[fDiameter]; },
     [](Extended X) { return X / QelPi; }},
    {u"SArea", QT_TRANSLATE_NOOP("TShapeCalcForm", "Area:"),
     QT_TRANSLATE_NOOP("TShapeCalcForm", "Area of the Semicircle."), true,
     [](double R, const double*) { return TestedLength(R) * R * QelPi * 0.5L; },
     [](Extended X) { return CheckFloat(std::sqrt(X * 2 / QelPi)); }},
};

// Object names and captions of the semicircle group's heading and of its two perimeter labels.
const TShapeLabels CircleLabels = {u"SemicircleLbl",   QT_TRANSLATE_NOOP("TShapeCalcForm", "Semicircle"),
                                   u"InclDiameterLbl", QT_TRANSLATE_NOOP("TShapeCalcForm", "Includes Diameter"),
                                   u"ExclDiameterLbl", QT_TRANSLATE_NOOP("TShapeCalcForm", "Excludes Diameter")};

}  // namespace

TCircleCalcForm::TCircleCalcForm(TGeneralDM& DM, QWidget* Parent)
    : TShapeCalcForm(DM, htCircleCalc, CircleFields, CircleLabels, new TShapeDiagram(TShapeDiagram::dkCircle), Parent)
{
    setObjectName(QStringLiteral("CircleCalcForm"));
    // Called here because the base constructor cannot reach this override; it sets the circle's
    // title and hint on top of the texts the base sets.
    Retranslate();
}

void TCircleCalcForm::Retranslate()
{
    TShapeCalcForm::Retranslate();
    SetTitle(tr("Circle Calculator"));
    setToolTip(tr("Circle-based Calculations"));
}
