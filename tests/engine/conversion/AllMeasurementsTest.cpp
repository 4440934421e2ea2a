// Rules that hold for every unit of every measurement built so far, checked over the whole tables
// instead of unit by unit.

#include "Qel.Conversion.Measurements.h"
#include "TestLocale.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// Base units and composite units of each measurement, in measurement order.
struct Shape {
    int BaseUnits;
    int Composites;
};
const Shape Shapes[QelMeasurementCount] = {
    {8, 0},  {78, 1}, {54, 3}, {47, 0}, {85, 0}, {30, 0}, {9, 0},  {26, 0}, {51, 0}, {51, 0}, {41, 0}, {8, 0},  {51, 0},
    {15, 0}, {15, 0}, {8, 0},  {6, 0},  {6, 0},  {16, 2}, {26, 0}, {12, 0}, {9, 0},  {9, 0},  {5, 0},  {14, 0}, {4, 0},
    {19, 0}, {40, 4}, {42, 0}, {31, 0}, {11, 0}, {5, 0},  {18, 0}, {13, 0}, {9, 0},  {10, 0}, {10, 0},
};

TEST(AllMeasurements, ShapesAddUpTo902Units)
{
    int Total = 0;
    for (const Shape& S : Shapes) Total += S.BaseUnits + S.Composites;
    EXPECT_EQ(Total, 902);
}

TEST(AllMeasurements, EveryBuiltMeasurementHasItsUnitsNamed)
{
    for (int M = 0; M < QelMeasurementCount; ++M) {
        const auto C = CreateMeasurementConversion(TQelMeasurement(M));
        if (!C) continue;
        SCOPED_TRACE(M);
        EXPECT_EQ(C->BaseUnitCount(), Shapes[M].BaseUnits);
        EXPECT_EQ(C->CompositeCount(), Shapes[M].Composites);
        EXPECT_EQ(C->GetHiddenStatusAsStr().size(), C->GetNoUnits());
        for (int U = 0; U < C->GetNoUnits(); ++U) {
            EXPECT_FALSE(C->UnitName(U).isEmpty()) << "unit " << U;
            EXPECT_EQ(C->UnitName(U), C->UnitName(U).trimmed()) << "unit " << U;
            EXPECT_EQ(C->UnitAbbrev(U), C->UnitAbbrev(U).trimmed()) << "unit " << U;
        }
        // Every language reads a name for every unit (the fallback at least).
        for (int L = 0; L < QelLanguageCount; ++L) {
            C->SetLanguage(TQelLanguage(L));
            for (int U = 0; U < C->GetNoUnits(); ++U) EXPECT_FALSE(C->UnitName(U).isEmpty());
        }
    }
}

TEST(AllMeasurements, EveryUnitRoundTripsThroughTheBaseUnit)
{
    const double Values[] = {1.0, 123.456, 0.0625, 98765.4321};
    for (int M = 0; M < QelMeasurementCount; ++M) {
        const auto C = CreateMeasurementConversion(TQelMeasurement(M));
        if (!C) continue;
        for (int U = 0; U < C->BaseUnitCount(); ++U) {
            SCOPED_TRACE(
                QStringLiteral("measurement %1, unit %2 (%3)").arg(M).arg(U).arg(C->UnitName(U)).toStdString());
            for (double V : Values) {
                C->SetIn(V, U);  // V in unit U, held in the base unit
                const double Back = C->GetIn(U);
                EXPECT_TRUE(std::isfinite(Back));
                // Relative, but never tighter than 1e-12 absolute: scales with offsets
                // (temperatures) lose that much on the way through the base unit.
                EXPECT_NEAR(Back, V, std::max(std::fabs(V), 1.0) * 1e-12);
            }
        }
    }
}

}  // namespace
