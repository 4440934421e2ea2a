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
    {eltCandelasPerSqM, [](Extended V) { return V; }, [](Extended nt) { return nt; }},
    {eltCandelasPerSqCm, [](Extended V) { return V * 10000; }, [](Extended nt) { return nt * 0.0001L; }},
    {eltCandelasPerSqFt, [](Extended V) { return V / 0.09290304L; }, [](Extended nt) { return nt * 0.09290304L; }},
    {eltLamberts, [](Extended V) { return V * Lambert; }, [](Extended nt) { return nt / Lambert; }},
    {eltMillilamberts, [](Extended V) { return V * Lambert * 0.001L; },
     [](Extended nt) { return nt * 1000 / Lambert; }},
    {eltFootLamberts, [](Extended V) { return V * FootLambert; }, [](Extended nt) { return nt / FootLambert; }},
    {eltNits, [](Extended V) { return V; }, [](Extended nt) { return nt; }},
    {eltStilbs, [](Extended V) { return V * 10000; }, [](Extended nt) { return nt * 0.0001L; }},
    {eltApostilbs, [](Extended V) { return V * Apostilb; }, [](Extended nt) { return nt / Apostilb; }},
};
}  // namespace

TQelLuminanceConversion::TQelLuminanceConversion()
    : TQelMeasurementConversion(std::make_unique<TQelLuminanceResources>(), LuminanceUnits)
{
}
