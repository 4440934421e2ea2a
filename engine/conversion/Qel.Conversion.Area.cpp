#include "Qel.Conversion.Area.h"

#include "Qel.Resources.Conversion.Area.h"

#include "Qel.Math.Globals.h"

namespace {
// Constants written as a product or quotient, each computed once in extended precision.
constexpr Extended SqYard = 0.9144L * 0.9144L;
constexpr Extended SqFathom = 1.8288L * 1.8288L;
constexpr Extended CircularMil = QelPi / 4 * 0.0000254L * 0.0000254L;
constexpr Extended SqMil = 0.0000254L * 0.0000254L;
constexpr Extended SqInchUSSurvey = (Extended(100) / 3937) * (Extended(100) / 3937);
constexpr Extended SqFootUSSurvey = (Extended(1200) / 3937) * (Extended(1200) / 3937);
constexpr Extended SqMileUSSurvey = (Extended(6336000) / 3937) * (Extended(6336000) / 3937);
constexpr Extended AcreUSSurvey = Extended(43560) * (Extended(1200) / 3937) * (Extended(1200) / 3937);

// One row per unit, as in the unit table.
// clang-format off
const TQelUnitRow<TQelArea> AreaUnits[] = {
    {eatSqMetres, Same, Same},
    {eatSqCentimetres, Times<0.0001L>, Times<10000.0L>},
    {eatSqMillimetres, Times<0.000001L>, Times<1000000.0L>},
    {eatSqKilometres, Times<1000000.0L>, Times<0.000001L>},
    {eatHectares, Times<10000.0L>, Times<0.0001L>},
    {eatAres, Times<100.0L>, Times<0.01L>},
    {eatSqMicrons, Times<1e-12L>, Times<1e12L>},
    {eatSqFeet, Times<0.09290304L>, Over<0.09290304L>},
    {eatSqInches, Times<0.00064516L>, Over<0.00064516L>},
    {eatSqYards, Times<SqYard>, Over<SqYard>},
    {eatSqMiles, Times<2589988.110336L>, Over<2589988.110336L>},
    {eatSections, Times<2589988.110336L>, Over<2589988.110336L>},
    {eatTownships, [](Extended V) { return V * 2589988.110336L * 36; }, [](Extended base) { return base / 93239571.972096L; }},
    {eatAcres, Times<4046.8564224L>, Over<4046.8564224L>},
    {eatRoods, [](Extended V) { return V * 4046.8564224L * 0.25L; }, [](Extended base) { return base * 4 / 4046.8564224L; }},
    {eatPerches, Times<25.29285264L>, Over<25.29285264L>},
    {eatSqPerches, Times<25.29285264L>, Over<25.29285264L>},
    {eatSqRods, Times<25.29285264L>, Over<25.29285264L>},
    {eatSqPoles, Times<25.29285264L>, Over<25.29285264L>},
    {eatSqChains, Times<404.68564224L>, Over<404.68564224L>},
    {eatSqLinks, Times<0.040468564224L>, Over<0.040468564224L>},
    {eatSqFurlongs, Times<40468.564224L>, Over<40468.564224L>},
    {eatSqFathoms, Times<SqFathom>, Over<SqFathom>},
    {eatCircularMils, Times<CircularMil>, Over<CircularMil>},
    {eatSqMils, Times<SqMil>, Over<SqMil>},
    {eatDunams, Times<1000.0L>, Times<0.001L>},
    {eatTsubo, Times<3.33L>, Over<3.33L>},
    {eatTatami, [](Extended V) { return V * 3.33L * 0.5L; }, [](Extended base) { return base * 2 / 3.33L; }},
    {eatPyong, Times<3.3058L>, Over<3.3058L>},
    {eatPing, Times<3.305L>, Over<3.305L>},
    {eatWah, Times<4.0L>, Over<4.0L>},
    {eatNgan, Times<400.0L>, Over<400.0L>},
    {eatRai, Times<1600.0L>, Over<1600.0L>},
    {eatCentsArea, [](Extended V) { return V * 4046.8564224L * 0.01L; }, [](Extended base) { return base * 100 / 4046.8564224L; }},
    {eatMCM, [](Extended V) { return V * CircularMil * 1000; }, [](Extended base) { return base * 0.001L / CircularMil; }},
    {eatCentiares, Same, Same},
    {eatDeciares, Times<10.0L>, Times<0.1L>},
    {eatDecares, Times<1000.0L>, Times<0.001L>},
    {eatSqMicrometres, Times<1e-12L>, Times<1e12L>},
    {eatSqNanometres, Times<1e-18L>, Times<1e18L>},
    {eatSqPicometres, Times<1e-24L>, Times<1e24L>},
    {eatSqFemtometres, Times<1e-30L>, Times<1e30L>},
    {eatBarns, Times<1e-28L>, Times<1e28L>},
    {eatSqInchesUSSurvey, Times<SqInchUSSurvey>, Over<SqInchUSSurvey>},
    {eatSqFeetUSSurvey, Times<SqFootUSSurvey>, Over<SqFootUSSurvey>},
    {eatSqMilesUSSurvey, Times<SqMileUSSurvey>, Over<SqMileUSSurvey>},
    {eatAcresUSSurvey, Times<AcreUSSurvey>, Over<AcreUSSurvey>},
};
// clang-format on
}  // namespace

TQelAreaConversion::TQelAreaConversion() : TQelMeasurementConversion(std::make_unique<TQelAreaResources>(), AreaUnits)
{
}
