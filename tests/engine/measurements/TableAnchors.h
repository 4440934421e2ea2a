#pragma once
// A table of telling values per measurement: each row converts one way and back again.

#include "Qel.Conversion.h"

#include <gtest/gtest.h>

#include <span>

struct TAnchor {
    const char* Case;
    int From;
    int To;
    double Value;
    double Expected;
    bool Exact;  // the result is the double written, not merely within a few units in the last place
};

inline void CheckAnchors(TQelTableConversion& C, std::span<const TAnchor> Anchors)
{
    for (const TAnchor& A : Anchors) {
        SCOPED_TRACE(A.Case);
        const double Out = C.ConvertUnits(A.Value, A.From, A.To);
        if (A.Exact)
            EXPECT_EQ(Out, A.Expected);
        else
            EXPECT_DOUBLE_EQ(Out, A.Expected);
        EXPECT_DOUBLE_EQ(C.ConvertUnits(A.Expected, A.To, A.From), A.Value) << "back again";
    }
}
