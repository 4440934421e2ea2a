#pragma once
// Module 21: the sphere calculator. One value typed into any field (radius, diameter,
// circumference, surface area, volume, or a hemisphere's surface or volume) gives the radius, and
// every other field follows from it.

#include "Tool.ShapeCalc.h"

constexpr int htSphereCalc = 31900;

class TSphereCalcForm : public TShapeCalcForm {
    Q_OBJECT
public:
    explicit TSphereCalcForm(TGeneralDM& DM, QWidget* Parent = nullptr);

protected:
    void Retranslate() override;
};
