#pragma once
// A table of anchor conversions checked through the measurement factory, in both directions.

#include "Qel.Conversion.Measurements.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Anchors {

enum TMatch {
    Exact,  // the double itself
    Near,   // within four units in the last place
    About,  // within 1e-13 relative: a figure quoted to fewer digits than a double holds
};

struct TAnchor {
    TQelMeasurement Measurement;
    double Value;
    int From;
    int To;
    double Expected;
    TMatch Match;
};

// Value in unit From gives Expected in unit To; Expected in To gives Value back in From (to the
// last places, or as closely as the figure is quoted: the way back need not be exact when the way
// there is).
inline void Check(std::initializer_list<TAnchor> Table)
{
    for (const TAnchor& A : Table) {
        const auto C = CreateMeasurementConversion(A.Measurement);
        ASSERT_TRUE(C);
        SCOPED_TRACE(testing::Message() << A.Value << " " << C->UnitName(A.From).toStdString() << " in "
                                        << C->UnitName(A.To).toStdString());
        const double R = C->ConvertUnits(A.Value, A.From, A.To);
        const double Back = C->ConvertUnits(A.Expected, A.To, A.From);
        if (A.Match == About) {
            EXPECT_NEAR(R, A.Expected, std::fabs(A.Expected) * 1e-13);
            EXPECT_NEAR(Back, A.Value, std::fabs(A.Value) * 1e-13) << "on the way back";
            continue;
        }
        if (A.Match == Exact)
            EXPECT_EQ(R, A.Expected);
        else
            EXPECT_DOUBLE_EQ(R, A.Expected);
        EXPECT_DOUBLE_EQ(Back, A.Value) << "on the way back";
    }
}

// Units that share one factor give the very same base value, and read the same base value alike.
inline void CheckSameFactor(TQelMeasurement Measurement, std::initializer_list<int> Units)
{
    const auto C = CreateMeasurementConversion(Measurement);
    ASSERT_TRUE(C);
    const int First = *Units.begin();
    for (double V : {1.0, 123.456, 1e-7}) {
        C->SetValue(0);
        C->SetIn(V, First);
        const double Base = C->GetValue();
        const double Back = C->GetIn(First);
        for (int U : Units) {
            SCOPED_TRACE(testing::Message()
                         << V << " " << C->UnitName(U).toStdString() << " beside " << C->UnitName(First).toStdString());
            C->SetValue(0);
            C->SetIn(V, U);
            EXPECT_EQ(C->GetValue(), Base);
            EXPECT_EQ(C->GetIn(U), Back);
        }
    }
}

}  // namespace Anchors
