#pragma once
// Module 20: the circle calculator. One value typed into any field (radius, diameter,
// circumference, area, or a semicircle's perimeter, arc or area) gives the radius, and every
// other field follows from it.

#include "Tool.ShapeCalc.h"

constexpr int htCircleCalc = 31850;

class TCircleCalcForm : public TShapeCalcForm {
    Q_OBJECT
public:
    explicit TCircleCalcForm(TGeneralDM& DM, QWidget* Parent = nullptr);

protected:
    void Retranslate() override;
};
