// Every composite unit reads back what its writer wrote, negative values included: the writer puts
// the minus sign before the first part only, so the reader must apply it to the lower parts too.

#include "Qel.Conversion.Components.h"
#include "TestLocale.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct TRoundTripCase {
    const char* Behaviour;
    double Value;
};

const TRoundTripCase RoundTripCases[] = {
    {"PositiveWithFraction", 5.5},
    {"NegativeWithFraction", -5.5},
    {"NegativeBelowOneHasAMinusZeroFirstPart", -0.25},  // "-0lb 4.0000oz" read back as +0.25
    {"NegativeJustBelowAWholeUnitCarries", -1.9999999999},
    {"LargeNegative", -123456.789},
};

TEST(CompositeRoundTrip, EveryCompositeUnitReadsBackWhatItWrote)
{
    SetQelSystemFormatSettings(TestEnglishSettings());
    TQelUnitConversion C;
    int Composites = 0;
    for (int m = 0; m < QelMeasurementCount; ++m) {
        const auto Measurement = TQelMeasurement(m);
        const TQelTableConversion* Conversion = C.ConversionClass(Measurement);
        if (!Conversion) continue;
        for (int Index = Conversion->BaseUnitCount(); Index < Conversion->GetNoUnits(); ++Index) {
            ++Composites;
            for (const TRoundTripCase& Case : RoundTripCases) {
                SCOPED_TRACE(::testing::Message() << Case.Behaviour << ", measurement " << m << ", unit " << Index);
                QString Text;
                ASSERT_TRUE(C.CompositeValueToStr(Measurement, Index, Case.Value, Text));
                double Back = 0;
                ASSERT_TRUE(C.CompositeStrToValue(Measurement, Index, Text, Back));
                // Four decimals in the last part, whose unit is at most a twelfth of the first.
                EXPECT_NEAR(Back, Case.Value, 1e-5 + 1e-15 * std::fabs(Case.Value)) << Text.toStdString();
            }
        }
    }
    EXPECT_GE(Composites, 10);
}

}  // namespace
