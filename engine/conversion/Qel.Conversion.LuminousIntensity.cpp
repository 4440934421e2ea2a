#include "Qel.Conversion.LuminousIntensity.h"

#include "Qel.Resources.Conversion.LuminousIntensity.h"

namespace {
// Each unit's formulas as written, left to right, in extended precision; cd is the value in
// candelas.
const TQelUnitRow<TQelLuminousIntensity> LuminousIntensityUnits[] = {
    {eltCandelas, Same, Same},
    {eltMillicandelas, QEL_TIMES(0.001L), QEL_TIMES(1000.0L)},
    {eltKilocandelas, QEL_TIMES(1000.0L), QEL_TIMES(0.001L)},
    {eltCandles, QEL_TIMES(1.01937L), QEL_OVER(1.01937L)},
    {eltHefnerUnits, QEL_TIMES(0.903L), QEL_OVER(0.903L)},
    {eltViolle, QEL_TIMES(20.17L), QEL_OVER(20.17L)},
    {eltLumensPerSteradian, Same, Same},
    {eltBougies, QEL_TIMES(1.0085L), QEL_OVER(1.0085L)},
    {eltCarcels, QEL_TIMES(9.74L), QEL_OVER(9.74L)},
};
}  // namespace

TQelLuminousIntensityConversion::TQelLuminousIntensityConversion()
    : TQelMeasurementConversion(std::make_unique<TQelLuminousIntensityResources>(), LuminousIntensityUnits)
{
}
