/*
 * Computes a sphere's and a hemisphere's measures from one radius, in the same scheme as the
 * circle calculator. Each field pairs a radius-to-value function with a value-to-radius inverse.
 * The list, the hemisphere labels and a sphere diagram go to the shared shape-calculator form.
 */
#include "Module.SphereCalc.h"

#include "Tool.Diagram.h"

#include "Qel.Math.Globals.h"
#include "Qel.Math.h"

#include <cmath>

namespace {

// 2 pi, 4 pi, 3 pi, 4 pi / 3 and 2 pi / 3 at extended precision.
constexpr Extended TwoPi = 6.2831853071795864766L;
// Factors of the sphere's formulas: surface 4 pi r^2, volume 4/3 pi r^3, a hemisphere with its
// face 2 pi r^2 + pi r^2 = 3 pi r^2, and hemisphere volume 2/3 pi r^3. For example, r = 3 gives a
// volume of 36 pi, about 113.1, and a hemisphere volume of 18 pi.
constexpr Extended FourPi = 12.566370614359172954L;
constexpr Extended ThreePi = 9.424777960769379716L;
constexpr Extended FourPiByThree = 4.188790204786390985L;
constexpr Extended TwoPiByThree = 2.0943951023931954925L;

// These are indexes into the shown values, in field-list order. The hemisphere surface without its
// face reads half of the shown sphere surface, so this enum must match the list.
enum { fRadius, fDiameter, fCircumference, fSurfaceArea, fVolume, fHSurfaceArea, fHSurfaceArea2, fHVolume };

// Inverts the surface 4 pi r^2 as r = sqrt(A / (4 pi)); A = 12.566 gives r = 1. The hemisphere
// field without its face doubles its value before calling this, since that value is half the
// sphere's surface.
Extended RadiusOfSurface(Extended X) { return CheckFloat(std::sqrt(TestedLength(X) * 0.25L / QelPi)); }

// In screen and tab order.
const QList<TShapeField> SphereFields = {
    {u"Radius", QT_TRANSLATE_NOOP("TShapeCalcForm", "Radius:"),
     QT_TRANSLATE_NOOP("TShapeCalcForm", "Value of the Sphere's Radius."), false,
     [](double R, const double*) -> Extended { return R; }, [](Extended X) { return X; }},
    {u"Diameter", QT_TRANSLATE_NOOP("TShapeCalcForm", "Diameter:"),
     QT_TRANSLATE_NOOP("TShapeCalcForm", "Value of the Sphere's Diameter."), false,
     [](double R, const double*) -> Extended { return R * 2.0L; }, [](Extended X) { return X / 2; }},
    {u"Circumference", QT_TRANSLATE_NOOP("TShapeCalcForm", "Circumference:"),
     QT_TRANSLATE_NOOP("TShapeCalcForm",
                       "Value of the Circumference of the Sphere - cut the Sphere in half and take "
                       "the Circumference of the Circle Surface."),
     false, [](double R, const double*) { return TestedLength(R) * TwoPi; },
     [](Extended X) { return TestedLength(X) / TwoPi; }},
    {u"SurfaceArea", QT_TRANSLATE_NOOP("TShapeCalcForm", "Surface Area:"),
     QT_TRANSLATE_NOOP("TShapeCalcForm", "Surface Area of the Sphere."), false,
     [](double R, const double*) { return TestedLength(R) * R * FourPi; }, RadiusOfSurface},
    {u"Volume", QT_TRANSLATE_NOOP("TShapeCalcForm", "Volume:"),
     QT_TRANSLATE_NOOP("TShapeCalcForm", "Volume of the Sphere"), false,
     [](double R, const double*) { return TestedLength(R) * (Extended(R) * R * FourPiByThree); },
     [](Extended X) -> Extended { return MathSignedCubeRoot(double(TestedLength(X) * 0.75L / QelPi)); }},
    {u"HSurfaceArea", QT_TRANSLATE_NOOP("TShapeCalcForm", "Surface Area:"),
     QT_TRANSLATE_NOOP("TShapeCalcForm", "Surface Area of the Hemisphere including the Circle Face."), true,
     [](double R, const double*) { return TestedLength(R) * R * ThreePi; },
     [](Extended X) { return CheckFloat(std::sqrt(TestedLength(X) / ThreePi)); }},
    {u"HSurfaceArea2", QT_TRANSLATE_NOOP("TShapeCalcForm", "Surface Area:"),
     QT_TRANSLATE_NOOP("TShapeCalcForm", "Surface Area of the Hemisphere excluding the Circle Face."), true,
     [](double, const double* Shown) -> Extended { return Shown[fSurfaceArea] / 2.0L; },
     [](Extended X) { return RadiusOfSurface(X * 2); }},
    {u"HVolume", QT_TRANSLATE_NOOP("TShapeCalcForm", "Volume:"),
     QT_TRANSLATE_NOOP("TShapeCalcForm", "Volume of the Hemisphere."), true,
     [](double R, const double*) { return TestedLength(R) * (Extended(R) * R * TwoPiByThree); },
     [](Extended X) -> Extended { return MathSignedCubeRoot(double(TestedLength(X) * 1.5L / QelPi)); }},
};

// Object names and captions of the hemisphere group's heading and of its two surface labels.
const TShapeLabels SphereLabels = {u"HemisphereLbl", QT_TRANSLATE_NOOP("TShapeCalcForm", "Hemisphere"),
                                   u"InclCircleLbl", QT_TRANSLATE_NOOP("TShapeCalcForm", "Includes Circle Face"),
                                   u"ExclCircleLbl", QT_TRANSLATE_NOOP("TShapeCalcForm", "Excludes Circle Face")};

}  // namespace

TSphereCalcForm::TSphereCalcForm(TGeneralDM& DM, QWidget* Parent)
    : TShapeCalcForm(DM, htSphereCalc, SphereFields, SphereLabels, new TShapeDiagram(TShapeDiagram::dkSphere), Parent)
{
    setObjectName(QStringLiteral("SphereCalcForm"));
    // Called here because the base constructor cannot reach this override; the sphere's title and
    // hint go on top of the texts the base sets.
    Retranslate();
}

void TSphereCalcForm::Retranslate()
{
    TShapeCalcForm::Retranslate();
    SetTitle(tr("Sphere Calculator"));
    setToolTip(tr("Sphere-based Calculations"));
}
