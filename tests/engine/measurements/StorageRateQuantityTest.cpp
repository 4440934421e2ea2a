// Computer storage, data rate and quantity: binary against decimal prefixes, fractional amounts,
// and units that share one factor.

#include "FactoryAnchors.h"
#include "Qel.Conversion.ComputerStorage.h"

#include <gtest/gtest.h>

namespace {

using namespace Anchors;

// KiloBytes are binary (1024) like KibiBytes, while KiloBytes10 are decimal. Worked values: an
// exbibyte is 2^60 bytes, a gibibyte is 2^30 / 1e9 = 1.073741824 decimal gigabytes, a block is 512
// bytes = 0.5 KB, a decimal megabit is 1e6 / 8 / 1000 = 125 decimal kilobytes, and a tebibit is
// 2^40 / 8 / 2^30 = 128 GiB. The two audio rows agree because 10584240 / 2^20 = 10.0939178…
TEST(ComputerStorage, BinaryAndDecimalPrefixes)
{
    Check({
        {ectComputerStorage, 1, ectKibiBytes, ectBytes, 1024, Exact},
        {ectComputerStorage, 1, ectKiloBytes, ectBytes, 1024, Exact},
        {ectComputerStorage, 1, ectKiloBytes10, ectBytes, 1000, Exact},
        {ectComputerStorage, 1, ectExbiBytes, ectBytes, 1152921504606846976.0, Exact},
        {ectComputerStorage, 1, ectExaBytes10, ectBytes, 1e18, Exact},
        {ectComputerStorage, 1, ectKibiBytes, ectBits, 8192, Exact},
        {ectComputerStorage, 1, ectGigaBytes, ectMegaBytes, 1024, Exact},
        {ectComputerStorage, 1, ectGibiBytes, ectGigaBytes10, 1.073741824, Exact},
        {ectComputerStorage, 1, ectBlocks, ectKiloBytes, 0.5, Exact},
        {ectComputerStorage, 1, ectMegabits10, ectKiloBytes10, 125, Exact},
        {ectComputerStorage, 1, ectTebibits, ectGibiBytes, 128, Exact},
        {ectComputerStorage, 1, ectAudioMinutes, ectMegaBytes, 10.093917846679688, Near},
        {ectComputerStorage, 1, ectAudioMinutes, ectBytes, 10584240, Exact},
    });
}

// Nothing rounds to whole bytes: 3 bits stay 0.375 bytes, and 1 bit is a quarter nibble.
TEST(ComputerStorage, FractionsOfBytesStay)
{
    Check({
        {ectComputerStorage, 3, ectBits, ectBytes, 0.375, Exact},
        {ectComputerStorage, 1, ectBits, ectNibbles, 0.25, Exact},
        {ectComputerStorage, 1, ectBytes, ectKiloBytes, 1.0 / 1024, Exact},
        {ectComputerStorage, 1, ectBytes, ectKilobits10, 0.008, Near},
    });
}

TEST(ComputerStorage, NamedAndIecBinaryUnitsAgree)
{
    // The offset K assumes that six enumerators follow each of ectKiloBytes, ectKibiBytes,
    // ectKilobits and ectKibibits in the same prefix order. This pairs each named binary unit with
    // the IEC unit of the same prefix.
    for (int K = 0; K < 6; ++K) {
        CheckSameFactor(ectComputerStorage, {ectKiloBytes + K, ectKibiBytes + K});
        CheckSameFactor(ectComputerStorage, {ectKilobits + K, ectKibibits + K});
    }
    CheckSameFactor(ectComputerStorage, {ectBytes, ectOctets});
}

TEST(ComputerStorage, BitsHaveNoAbbreviationAndListUnderTheirName)
{
    TQelComputerStorageConversion C;
    EXPECT_EQ(C.GetAbbrev(ectBits), QString());
    // The binary and decimal kilobytes share their abbreviation.
    EXPECT_EQ(C.GetAbbrev(ectKiloBytes), QStringLiteral("KB"));
    EXPECT_EQ(C.GetAbbrev(ectKiloBytes10), QStringLiteral("KB"));

    // Find returns the text of the entry with that Index, or a "<missing>" marker. The marker lets
    // an absent entry be told apart from an entry whose text is empty.
    const auto Find = [](const TQelUnitList& L, int Index) {
        for (const auto& I : L)
            if (I.Index == Index) return I.Text;
        return QStringLiteral("<missing>");
    };
    // With both flags true, bits fall back to their unit name because they have no abbreviation.
    // With the second flag false, the bits entry is still listed but its text is empty.
    EXPECT_EQ(Find(C.AbbrevList(true, true), ectBits), QStringLiteral("Bits"));
    EXPECT_EQ(Find(C.AbbrevList(true, true), ectKibibits), QStringLiteral("Kibibits"));
    EXPECT_EQ(Find(C.AbbrevList(true, true), ectKibiBytes), QStringLiteral("KiB"));
    EXPECT_EQ(Find(C.AbbrevList(true, false), ectBits), QString());
}

// Data rates are binary: 1 Mb/s is 1024 kb/s, and 1 TB/s is 2^40 × 8 = 8796093022208 bits/s. One
// baud counts as one bit per second.
TEST(DataRate, AnchorValues)
{
    Check({
        {ectDataRate, 1, edtMegabitsPS, edtKilobitsPS, 1024, Exact},
        {ectDataRate, 1, edtKilobytesPS, edtBitsPS, 8192, Exact},
        {ectDataRate, 1, edtMegabytesPS, edtMegabitsPS, 8, Exact},
        {ectDataRate, 1, edtBaud, edtBitsPS, 1, Exact},
        {ectDataRate, 1, edtBitsPS, edtBitsPH, 3600, Exact},
        {ectDataRate, 1, edtTerabytesPS, edtBitsPS, 8796093022208.0, Exact},
        {ectDataRate, 60, edtKilobytesPM, edtKilobytesPS, 1, Near},
        {ectDataRate, 1, edtGigabitsPH, edtMegabitsPM, 1024.0 / 60, Near},
    });
}

// A great gross is 1728, or 144 dozens. Three baker's dozens are 3 × 13 = 39 units, a gross is 144
// / 20 = 7.2 scores, and a myriad is 10000, or 100 hundreds.
TEST(Quantity, AnchorValues)
{
    Check({
        {ectQuantity, 1, eqtGreatGross, eqtDozens, 144, Exact},
        {ectQuantity, 1, eqtCrore, eqtLakh, 100, Exact},
        {ectQuantity, 3, eqtDozensBakers, eqtUnits, 39, Exact},
        {ectQuantity, 1, eqtGross, eqtScores, 7.2, Near},
        {ectQuantity, 1, eqtDozensMetric, eqtUnits, 10, Exact},
        {ectQuantity, 1, eqtBillions, eqtMillions, 1000, Exact},  // short scale
        {ectQuantity, 1, eqtMyriads, eqtHundreds, 100, Exact},
        {ectQuantity, 7, eqtUnits, eqtPairs, 3.5, Exact},  // no rounding to whole items
        {ectQuantity, 1, eqtUnits, eqtDozens, 1.0 / 12, Near},
    });
}

TEST(Quantity, UnitsOfOneFactorAgree)
{
    // Pairs, couples, braces and doubles must all resolve to one factor.
    CheckSameFactor(ectQuantity, {eqtPairs, eqtCouples, eqtBraces, eqtDoubles});
    CheckSameFactor(ectQuantity, {eqtTriples, eqtTrebles});
    CheckSameFactor(ectQuantity, {eqtCenturiesQty, eqtHundreds});
    // The small gross and the great hundred must resolve to one factor.
    CheckSameFactor(ectQuantity, {eqtSmallGross, eqtGreatHundreds});
}

}  // namespace
