/*
 * Maps 42 computer storage units onto the byte through a row table. Each row names a unit, the
 * formula turning a value in it into bytes, and the formula turning bytes back. The constructor
 * hands the table and the unit name resources to TQelMeasurementConversion, which does the
 * converting; nothing here keeps state. The plain kilo- to exa- rows and the kibi- to exbi- rows
 * use the same powers of 1024, rows marked 10 use powers of 1000, and bit rows scale by 0.125
 * bytes per bit going in and by 8 coming back.
 */
#include "Qel.Conversion.ComputerStorage.h"

#include "Qel.Resources.Conversion.ComputerStorage.h"

namespace {
// Each unit's formulas as written, left to right, in extended precision; B is the value in
// bytes.
const TQelUnitRow<TQelComputerStorage> ComputerStorageUnits[] = {
    {ectBytes, Same, Same},
    {ectOctets, Same, Same},
    {ectBits, QEL_TIMES(0.125L), QEL_TIMES(8.0L)},
    {ectNibbles, QEL_TIMES(0.5L), QEL_TIMES(2.0L)},
    {ectBlocks, QEL_TIMES(512.0L), QEL_OVER(512.0L)},
    {ectKiloBytes, QEL_TIMES(1024.0L), QEL_OVER(1024.0L)},
    {ectMegaBytes, QEL_TIMES(1048576.0L), QEL_OVER(1048576.0L)},
    {ectGigaBytes, QEL_TIMES(1073741824.0L), QEL_OVER(1073741824.0L)},
    {ectTeraBytes, QEL_TIMES(1099511627776.0L), QEL_OVER(1099511627776.0L)},
    {ectPetaBytes, [](Extended V) { return V * 1125899906842624.0L; },
     [](Extended B) { return B / 1125899906842624.0L; }},
    {ectExaBytes, [](Extended V) { return V * 1152921504606846976.0L; },
     [](Extended B) { return B / 1152921504606846976.0L; }},
    {ectKibiBytes, QEL_TIMES(1024.0L), QEL_OVER(1024.0L)},
    {ectMebiBytes, QEL_TIMES(1048576.0L), QEL_OVER(1048576.0L)},
    {ectGibiBytes, QEL_TIMES(1073741824.0L), QEL_OVER(1073741824.0L)},
    {ectTebiBytes, QEL_TIMES(1099511627776.0L), QEL_OVER(1099511627776.0L)},
    {ectPebiBytes, [](Extended V) { return V * 1125899906842624.0L; },
     [](Extended B) { return B / 1125899906842624.0L; }},
    {ectExbiBytes, [](Extended V) { return V * 1152921504606846976.0L; },
     [](Extended B) { return B / 1152921504606846976.0L; }},
    {ectKiloBytes10, QEL_TIMES(1000.0L), QEL_TIMES(0.001L)},
    {ectMegaBytes10, QEL_TIMES(1000000.0L), QEL_TIMES(0.000001L)},
    {ectGigaBytes10, QEL_TIMES(1e9L), QEL_TIMES(1e-9L)},
    {ectTeraBytes10, QEL_TIMES(1e12L), QEL_TIMES(1e-12L)},
    {ectPetaBytes10, QEL_TIMES(1e15L), QEL_TIMES(1e-15L)},
    {ectExaBytes10, QEL_TIMES(1e18L), QEL_TIMES(1e-18L)},
    {ectKilobits, [](Extended V) { return V * 1024 * 0.125L; }, [](Extended B) { return B * 8 / 1024; }},
    {ectMegabits, [](Extended V) { return V * 1048576 * 0.125L; }, [](Extended B) { return B * 8 / 1048576; }},
    {ectGigabits, [](Extended V) { return V * 1073741824 * 0.125L; }, [](Extended B) { return B * 8 / 1073741824; }},
    {ectTerabits, [](Extended V) { return V * 1099511627776.0L * 0.125L; },
     [](Extended B) { return B * 8 / 1099511627776.0L; }},
    {ectPetabits, [](Extended V) { return V * 1125899906842624.0L * 0.125L; },
     [](Extended B) { return B * 8 / 1125899906842624.0L; }},
    {ectExabits, [](Extended V) { return V * 1152921504606846976.0L * 0.125L; },
     [](Extended B) { return B * 8 / 1152921504606846976.0L; }},
    {ectKibibits, [](Extended V) { return V * 1024 * 0.125L; }, [](Extended B) { return B * 8 / 1024; }},
    {ectMebibits, [](Extended V) { return V * 1048576 * 0.125L; }, [](Extended B) { return B * 8 / 1048576; }},
    {ectGibibits, [](Extended V) { return V * 1073741824 * 0.125L; }, [](Extended B) { return B * 8 / 1073741824; }},
    {ectTebibits, [](Extended V) { return V * 1099511627776.0L * 0.125L; },
     [](Extended B) { return B * 8 / 1099511627776.0L; }},
    {ectPebibits, [](Extended V) { return V * 1125899906842624.0L * 0.125L; },
     [](Extended B) { return B * 8 / 1125899906842624.0L; }},
    {ectExbibits, [](Extended V) { return V * 1152921504606846976.0L * 0.125L; },
     [](Extended B) { return B * 8 / 1152921504606846976.0L; }},
    {ectKilobits10, [](Extended V) { return V * 1000 * 0.125L; }, [](Extended B) { return B * 8 * 0.001L; }},
    {ectMegabits10, [](Extended V) { return V * 1000000 * 0.125L; }, [](Extended B) { return B * 8 * 0.000001L; }},
    {ectGigabits10, [](Extended V) { return V * 1e9L * 0.125L; }, [](Extended B) { return B * 8 * 1e-9L; }},
    {ectTerabits10, [](Extended V) { return V * 1e12L * 0.125L; }, [](Extended B) { return B * 8 * 1e-12L; }},
    {ectPetabits10, [](Extended V) { return V * 1e15L * 0.125L; }, [](Extended B) { return B * 8 * 1e-15L; }},
    {ectExabits10, [](Extended V) { return V * 1e18L * 0.125L; }, [](Extended B) { return B * 8 * 1e-18L; }},
    {ectAudioMinutes, QEL_TIMES(10584240.0L), QEL_OVER(10584240.0L)},
};
}  // namespace

// Example: 3 kilobits are 3 × 1024 × 0.125 = 384 bytes, and 384 bytes read as kibibytes are 384 /
// 1024 = 0.375. Decimal rows multiply by the reciprocal literal on the way back (0.001 for
// kilobytes10), so 2500 bytes give 2.5. A block counts as 512 bytes, so 4096 bytes are 8 blocks.
// Fractional results are kept: 1 bit is 0.125 bytes.
TQelComputerStorageConversion::TQelComputerStorageConversion()
    : TQelMeasurementConversion(std::make_unique<TQelComputerStorageResources>(), ComputerStorageUnits)
{
}
