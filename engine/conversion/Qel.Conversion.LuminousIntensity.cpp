#include "Qel.Conversion.LuminousIntensity.h"

#include "Qel.Resources.Conversion.LuminousIntensity.h"

namespace {
// Each unit's formulas as written, left to right, in extended precision; cd is the value in
// candelas.
const TQelUnitRow<TQelLuminousIntensity> LuminousIntensityUnits[] = {
    {eltCandelas, Same, Same},
    {eltMillicandelas, Times<0.001L>, Times<1000.0L>},
    {eltKilocandelas, Times<1000.0L>, Times<0.001L>},
    {eltCandles, Times<1.01937L>, Over<1.01937L>},
    {eltHefnerUnits, Times<0.903L>, Over<0.903L>},
    {eltViolle, Times<20.17L>, Over<20.17L>},
    {eltLumensPerSteradian, Same, Same},
    {eltBougies, Times<1.0085L>, Over<1.0085L>},
    {eltCarcels, Times<9.74L>, Over<9.74L>},
};
}  // namespace

TQelLuminousIntensityConversion::TQelLuminousIntensityConversion()
    : TQelMeasurementConversion(std::make_unique<TQelLuminousIntensityResources>(), LuminousIntensityUnits)
{
}
