/*
 * Maps 31 data rate units onto bits per second with the same row layout as the other measurements:
 * the unit, its formula into bits per second, and the formula back. Per-second, per-minute and
 * per-hour rows differ only by the time factor. Byte rows add 8 bits per byte, and kilo- to tera-
 * here are powers of 1024. The constructor passes the table and name resources to
 * TQelMeasurementConversion, which does the converting.
 */
#include "Qel.Conversion.DataRate.h"

#include "Qel.Resources.Conversion.DataRate.h"

namespace {
// Constants written as a product or quotient, each computed once in extended precision.
// Per minute and per hour, as reciprocals of 60 and 3600 seconds.
constexpr Extended Sixtieth = Extended(1) / 60;
// Per-minute and per-hour rows multiply by these reciprocals going in and by 60 or 3600 coming
// back. For example, 7200 bits per hour × 1/3600 gives 2 bits per second, and 2 × 3600 gives 7200
// again.
constexpr Extended ThirtySixHundredth = Extended(1) / 3600;

// Each unit's formulas as written, left to right, in extended precision; bps is the value in
// bits per second.
const TQelUnitRow<TQelDataRate> DataRateUnits[] = {
    {edtBitsPS, Same, Same},
    {edtKilobitsPS, QEL_TIMES(1024.0L), QEL_OVER(1024.0L)},
    {edtMegabitsPS, QEL_TIMES(1048576.0L), QEL_OVER(1048576.0L)},
    {edtGigabitsPS, QEL_TIMES(1073741824.0L), QEL_OVER(1073741824.0L)},
    {edtTerabitsPS, [](Extended V) { return V * 1099511627776.0L; },
     [](Extended bps) { return bps / 1099511627776.0L; }},
    {edtBytesPS, QEL_TIMES(8.0L), QEL_TIMES(0.125L)},
    {edtKilobytesPS, [](Extended V) { return V * 1024 * 8; }, [](Extended bps) { return bps * 0.125L / 1024; }},
    {edtMegabytesPS, [](Extended V) { return V * 1048576 * 8; }, [](Extended bps) { return bps * 0.125L / 1048576; }},
    {edtGigabytesPS, [](Extended V) { return V * 1073741824 * 8; },
     [](Extended bps) { return bps * 0.125L / 1073741824; }},
    {edtTerabytesPS, [](Extended V) { return V * 1099511627776.0L * 8; },
     [](Extended bps) { return bps * 0.125L / 1099511627776.0L; }},
    {edtBaud, Same, Same},
    {edtBitsPM, QEL_TIMES(Sixtieth), QEL_TIMES(60.0L)},
    {edtKilobitsPM, [](Extended V) { return V * 1024 * Sixtieth; }, [](Extended bps) { return bps * 60 / 1024; }},
    {edtMegabitsPM, [](Extended V) { return V * 1048576 * Sixtieth; }, [](Extended bps) { return bps * 60 / 1048576; }},
    {edtGigabitsPM, [](Extended V) { return V * 1073741824 * Sixtieth; },
     [](Extended bps) { return bps * 60 / 1073741824; }},
    {edtTerabitsPM, [](Extended V) { return V * 1099511627776.0L * Sixtieth; },
     [](Extended bps) { return bps * 60 / 1099511627776.0L; }},
    {edtBytesPM, [](Extended V) { return V * Sixtieth * 8; }, [](Extended bps) { return bps * 0.125L * 60; }},
    {edtKilobytesPM, [](Extended V) { return V * 1024 * Sixtieth * 8; },
     [](Extended bps) { return bps * 0.125L * 60 / 1024; }},
    {edtMegabytesPM, [](Extended V) { return V * 1048576 * Sixtieth * 8; },
     [](Extended bps) { return bps * 0.125L * 60 / 1048576; }},
    {edtGigabytesPM, [](Extended V) { return V * 1073741824 * Sixtieth * 8; },
     [](Extended bps) { return bps * 0.125L * 60 / 1073741824; }},
    {edtTerabytesPM, [](Extended V) { return V * 1099511627776.0L * Sixtieth * 8; },
     [](Extended bps) { return bps * 0.125L * 60 / 1099511627776.0L; }},
    {edtBitsPH, QEL_TIMES(ThirtySixHundredth), QEL_TIMES(3600.0L)},
    {edtKilobitsPH, [](Extended V) { return V * 1024 * ThirtySixHundredth; },
     [](Extended bps) { return bps * 3600 / 1024; }},
    {edtMegabitsPH, [](Extended V) { return V * 1048576 * ThirtySixHundredth; },
     [](Extended bps) { return bps * 3600 / 1048576; }},
    {edtGigabitsPH, [](Extended V) { return V * 1073741824 * ThirtySixHundredth; },
     [](Extended bps) { return bps * 3600 / 1073741824; }},
    {edtTerabitsPH, [](Extended V) { return V * 1099511627776.0L * ThirtySixHundredth; },
     [](Extended bps) { return bps * 3600 / 1099511627776.0L; }},
    {edtBytesPH, [](Extended V) { return V * ThirtySixHundredth * 8; },
     [](Extended bps) { return bps * 0.125L * 3600; }},
    {edtKilobytesPH, [](Extended V) { return V * 1024 * ThirtySixHundredth * 8; },
     [](Extended bps) { return bps * 0.125L * 3600 / 1024; }},
    {edtMegabytesPH, [](Extended V) { return V * 1048576 * ThirtySixHundredth * 8; },
     [](Extended bps) { return bps * 0.125L * 3600 / 1048576; }},
    {edtGigabytesPH, [](Extended V) { return V * 1073741824 * ThirtySixHundredth * 8; },
     [](Extended bps) { return bps * 0.125L * 3600 / 1073741824; }},
    {edtTerabytesPH, [](Extended V) { return V * 1099511627776.0L * ThirtySixHundredth * 8; },
     [](Extended bps) { return bps * 0.125L * 3600 / 1099511627776.0L; }},
};
}  // namespace

// Example through a byte row: 1 kilobyte per minute is 1 × 1024 × (1/60) × 8 ≈ 136.53 bits per
// second, and 136.53 × 0.125 × 60 / 1024 returns 1. A baud converts one to one with bits per
// second.
TQelDataRateConversion::TQelDataRateConversion()
    : TQelMeasurementConversion(std::make_unique<TQelDataRateResources>(), DataRateUnits)
{
}
