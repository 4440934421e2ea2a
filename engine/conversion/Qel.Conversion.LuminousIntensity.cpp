#include "Qel.Conversion.LuminousIntensity.h"

#include "Qel.Resources.Conversion.LuminousIntensity.h"

namespace {
// Each unit's formulas as written, left to right, in extended precision; cd is the value in
// candelas.
const TQelUnitRow<TQelLuminousIntensity> LuminousIntensityUnits[] = {
    {eltCandelas, [](Extended V) { return V; }, [](Extended cd) { return cd; }},
    {eltMillicandelas, [](Extended V) { return V * 0.001L; }, [](Extended cd) { return cd * 1000; }},
    {eltKilocandelas, [](Extended V) { return V * 1000; }, [](Extended cd) { return cd * 0.001L; }},
    {eltCandles, [](Extended V) { return V * 1.01937L; }, [](Extended cd) { return cd / 1.01937L; }},
    {eltHefnerUnits, [](Extended V) { return V * 0.903L; }, [](Extended cd) { return cd / 0.903L; }},
    {eltViolle, [](Extended V) { return V * 20.17L; }, [](Extended cd) { return cd / 20.17L; }},
    {eltLumensPerSteradian, [](Extended V) { return V; }, [](Extended cd) { return cd; }},
    {eltBougies, [](Extended V) { return V * 1.0085L; }, [](Extended cd) { return cd / 1.0085L; }},
    {eltCarcels, [](Extended V) { return V * 9.74L; }, [](Extended cd) { return cd / 9.74L; }},
};
}  // namespace

TQelLuminousIntensityConversion::TQelLuminousIntensityConversion()
    : TQelMeasurementConversion(std::make_unique<TQelLuminousIntensityResources>(), LuminousIntensityUnits)
{
}
