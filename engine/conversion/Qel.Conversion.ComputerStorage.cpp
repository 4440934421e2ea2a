#include "Qel.Conversion.ComputerStorage.h"

#include "Qel.Resources.Conversion.ComputerStorage.h"

namespace {
// Each unit's formulas as written, left to right, in extended precision; B is the value in
// bytes.
const TQelUnitRow<TQelComputerStorage> ComputerStorageUnits[] = {
    {ectBytes, [](Extended V) { return V; }, [](Extended B) { return B; }},
    {ectOctets, [](Extended V) { return V; }, [](Extended B) { return B; }},
    {ectBits, [](Extended V) { return V * 0.125L; }, [](Extended B) { return B * 8; }},
    {ectNibbles, [](Extended V) { return V * 0.5L; }, [](Extended B) { return B * 2; }},
    {ectBlocks, [](Extended V) { return V * 512; }, [](Extended B) { return B / 512; }},
    {ectKiloBytes, [](Extended V) { return V * 1024; }, [](Extended B) { return B / 1024; }},
    {ectMegaBytes, [](Extended V) { return V * 1048576; }, [](Extended B) { return B / 1048576; }},
    {ectGigaBytes, [](Extended V) { return V * 1073741824; }, [](Extended B) { return B / 1073741824; }},
    {ectTeraBytes, [](Extended V) { return V * 1099511627776.0L; }, [](Extended B) { return B / 1099511627776.0L; }},
    {ectPetaBytes, [](Extended V) { return V * 1125899906842624.0L; },
     [](Extended B) { return B / 1125899906842624.0L; }},
    {ectExaBytes, [](Extended V) { return V * 1152921504606846976.0L; },
     [](Extended B) { return B / 1152921504606846976.0L; }},
    {ectKibiBytes, [](Extended V) { return V * 1024; }, [](Extended B) { return B / 1024; }},
    {ectMebiBytes, [](Extended V) { return V * 1048576; }, [](Extended B) { return B / 1048576; }},
    {ectGibiBytes, [](Extended V) { return V * 1073741824; }, [](Extended B) { return B / 1073741824; }},
    {ectTebiBytes, [](Extended V) { return V * 1099511627776.0L; }, [](Extended B) { return B / 1099511627776.0L; }},
    {ectPebiBytes, [](Extended V) { return V * 1125899906842624.0L; },
     [](Extended B) { return B / 1125899906842624.0L; }},
    {ectExbiBytes, [](Extended V) { return V * 1152921504606846976.0L; },
     [](Extended B) { return B / 1152921504606846976.0L; }},
    {ectKiloBytes10, [](Extended V) { return V * 1000; }, [](Extended B) { return B * 0.001L; }},
    {ectMegaBytes10, [](Extended V) { return V * 1000000; }, [](Extended B) { return B * 0.000001L; }},
    {ectGigaBytes10, [](Extended V) { return V * 1e9L; }, [](Extended B) { return B * 1e-9L; }},
    {ectTeraBytes10, [](Extended V) { return V * 1e12L; }, [](Extended B) { return B * 1e-12L; }},
    {ectPetaBytes10, [](Extended V) { return V * 1e15L; }, [](Extended B) { return B * 1e-15L; }},
    {ectExaBytes10, [](Extended V) { return V * 1e18L; }, [](Extended B) { return B * 1e-18L; }},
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
    {ectAudioMinutes, [](Extended V) { return V * 10584240; }, [](Extended B) { return B / 10584240; }},
};
}  // namespace

TQelComputerStorageConversion::TQelComputerStorageConversion()
    : TQelMeasurementConversion(std::make_unique<TQelComputerStorageResources>(), ComputerStorageUnits)
{
}
