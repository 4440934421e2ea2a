#include "Qel.Conversion.Luminance.h"

#include "Qel.Resources.Conversion.Luminance.h"

#include <numbers>

namespace {
constexpr Extended Pi = std::numbers::pi_v<Extended>;
// Constants written as a product or quotient, each computed once in extended precision.
constexpr Extended Lambert = Extended(10000) / Pi;
constexpr Extended FootLambert = Extended(1) / Pi / 0.09290304L;
constexpr Extended Apostilb = Extended(1) / Pi;

// Each unit's formulas as written, left to right, in extended precision; nt is the value in
// candelas per square metre.
const TQelUnitRow<TQelLuminance> LuminanceUnits[] = {
    {eltCandelasPerSqM, Same, Same},
    {eltCandelasPerSqCm, QEL_TIMES(10000.0L), QEL_TIMES(0.0001L)},
    {eltCandelasPerSqFt, QEL_OVER(0.09290304L), QEL_TIMES(0.09290304L)},
    {eltLamberts, QEL_TIMES(Lambert), QEL_OVER(Lambert)},
    {eltMillilamberts, [](Extended V) { return V * Lambert * 0.001L; },
     [](Extended nt) { return nt * 1000 / Lambert; }},
    {eltFootLamberts, QEL_TIMES(FootLambert), QEL_OVER(FootLambert)},
    {eltNits, Same, Same},
    {eltStilbs, QEL_TIMES(10000.0L), QEL_TIMES(0.0001L)},
    {eltApostilbs, QEL_TIMES(Apostilb), QEL_OVER(Apostilb)},
};
}  // namespace

TQelLuminanceConversion::TQelLuminanceConversion()
    : TQelMeasurementConversion(std::make_unique<TQelLuminanceResources>(), LuminanceUnits)
{
}
