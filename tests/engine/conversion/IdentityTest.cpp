/*
 * Checks that UnitIdentity and UnitFromIdentity map units one to one: for every unit of every
 * measurement, the identity text reads back as the same unit index. Texts that name no unit give
 * -1, including empty, non-numeric, signed, fractional, one-past-the-end and too-large numbers.
 */
#include "Qel.Conversion.Identity.h"
#include "Qel.Conversion.Measurements.h"

#include <gtest/gtest.h>

TEST(UnitIdentity, EveryUnitOfEveryMeasurementReadsBackAsItself)
{
    for (int m = 0; m < QelMeasurementCount; ++m) {
        const auto Conversion = CreateMeasurementConversion(TQelMeasurement(m));
        ASSERT_TRUE(Conversion);
        for (int u = 0; u < Conversion->GetNoUnits(); ++u)
            EXPECT_EQ(UnitFromIdentity(*Conversion, UnitIdentity(*Conversion, u)), u) << m << ' ' << u;
    }
}

TEST(UnitIdentity, TextsThatNameNoUnitGiveMinusOne)
{
    const auto Conversion = CreateMeasurementConversion(TQelMeasurement(0));
    const QString PastEnd = QString::number(Conversion->GetNoUnits());
    for (const QString& Text : {QString(), QStringLiteral("abc"), QStringLiteral("-1"), QStringLiteral("+1"),
                                QStringLiteral("1.5"), PastEnd, QStringLiteral("99999999999")})
        EXPECT_EQ(UnitFromIdentity(*Conversion, Text), -1) << Text.toStdString();
    // One past the last unit has no identity, so the writer side gives an empty text instead of a
    // number that would then read back as -1.
    EXPECT_TRUE(UnitIdentity(*Conversion, Conversion->GetNoUnits()).isEmpty());
}
