/*
 * Checks that the numeric formatter links and turns 1234.5 into text.
 */
#include "Qel.Formatters.Numeric.h"
#include <gtest/gtest.h>
TEST(Smoke, Builds) { TQelFloatFormatter F; EXPECT_FALSE(F.DoubleToStr(1234.5).isEmpty()); }
