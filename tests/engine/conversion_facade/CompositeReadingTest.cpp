// Typed composite values through the facade's composite reader: fractions and vulgar fraction
// characters in every part, prime and typographic marks, seconds of arc, a degree sign alone; a
// text not all read is refused whole with its reason, never read with a part dropped.

#include "../../support/CompositeCases.h"
#include "Qel.Conversion.Components.h"
#include "TestLocale.h"

#include <gtest/gtest.h>

namespace {

class CompositeReading : public ::testing::Test {
protected:
    void SetUp() override { SetQelSystemFormatSettings(TestEnglishSettings()); }
    int Index(TQelMeasurement M, int Composite) const
    {
        return Converter.ConversionClass(M)->BaseUnitCount() + Composite;
    }
    TQelUnitConversion Converter;
};

TEST_F(CompositeReading, EveryPartTakesFractionsAndEveryMark)
{
    for (const TCompositeCase& C : CompositeCases) {
        SCOPED_TRACE(C.Text);
        double Value = -1;
        QString Error;
        EXPECT_TRUE(Converter.CompositeStrToValue(C.Measurement, Index(C.Measurement, C.Composite),
                                                  QString::fromUtf8(C.Text), Value, Error));
        EXPECT_EQ(Error, QString());
        EXPECT_NEAR(Value, C.Value, 1e-12 * std::max(1.0, std::fabs(C.Value)));
    }
}

TEST_F(CompositeReading, ATextNotAllReadIsRefusedWholeWithItsReason)
{
    for (const TRefusedCase& C : RefusedCases) {
        SCOPED_TRACE(C.Text);
        double Value = 42;
        QString Error;
        EXPECT_FALSE(Converter.CompositeStrToValue(C.Measurement, Index(C.Measurement, C.Composite),
                                                   QString::fromUtf8(C.Text), Value, Error));
        EXPECT_TRUE(Error.contains(QString::fromUtf8(C.Reason))) << Error.toStdString();
        EXPECT_EQ(Value, 42);
        // The reader without a reason refuses it too.
        EXPECT_FALSE(Converter.CompositeStrToValue(C.Measurement, Index(C.Measurement, C.Composite),
                                                   QString::fromUtf8(C.Text), Value));
    }
    // Numbers without marks fill the parts from the largest: no more of them than parts.
    double Value = 0;
    QString Error;
    EXPECT_FALSE(
        Converter.CompositeStrToValue(ectMass, Index(ectMass, emtStonesPounds), QStringLiteral("1 2 3"), Value, Error));
    EXPECT_TRUE(Error.contains(QStringLiteral("3 numbers"))) << Error.toStdString();
    EXPECT_TRUE(
        Converter.CompositeStrToValue(ectMass, Index(ectMass, emtStonesPounds), QStringLiteral("1 7"), Value, Error));
    EXPECT_DOUBLE_EQ(Value, 1.5);
}

TEST_F(CompositeReading, VulgarFractionsWrittenOut)
{
    struct {
        const char* Text;
        const char* Expanded;
    } const Cases[] = {
        {"\u00BD", "1/2"},   {"6\u00BC", "6 1/4"},         {"1 \u00BE", "1 3/4"}, {"\u215E", "7/8"},
        {"\u2153x", "1/3x"}, {"3\u20441\u20442", "3/1/2"}, {"\u215F", "\u215F"},  // a numerator alone stays
    };
    for (const auto& C : Cases)
        EXPECT_EQ(ExpandVulgarFractions(QString::fromUtf8(C.Text)), QString::fromUtf8(C.Expanded));
}

}  // namespace
