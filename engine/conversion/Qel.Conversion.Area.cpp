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
    {eatSqMetres, [](Extended V) { return V; }, [](Extended base) { return base; }},
    {eatSqCentimetres, [](Extended V) { return V * 0.0001L; }, [](Extended base) { return base * 10000; }},
    {eatSqMillimetres, [](Extended V) { return V * 0.000001L; }, [](Extended base) { return base * 1000000; }},
    {eatSqKilometres, [](Extended V) { return V * 1000000; }, [](Extended base) { return base * 0.000001L; }},
    {eatHectares, [](Extended V) { return V * 10000; }, [](Extended base) { return base * 0.0001L; }},
    {eatAres, [](Extended V) { return V * 100; }, [](Extended base) { return base * 0.01L; }},
    {eatSqMicrons, [](Extended V) { return V * 1e-12L; }, [](Extended base) { return base * 1e12L; }},
    {eatSqFeet, [](Extended V) { return V * 0.09290304L; }, [](Extended base) { return base / 0.09290304L; }},
    {eatSqInches, [](Extended V) { return V * 0.00064516L; }, [](Extended base) { return base / 0.00064516L; }},
    {eatSqYards, [](Extended V) { return V * SqYard; }, [](Extended base) { return base / SqYard; }},
    {eatSqMiles, [](Extended V) { return V * 2589988.110336L; }, [](Extended base) { return base / 2589988.110336L; }},
    {eatSections, [](Extended V) { return V * 2589988.110336L; }, [](Extended base) { return base / 2589988.110336L; }},
    {eatTownships, [](Extended V) { return V * 2589988.110336L * 36; }, [](Extended base) { return base / 93239571.972096L; }},
    {eatAcres, [](Extended V) { return V * 4046.8564224L; }, [](Extended base) { return base / 4046.8564224L; }},
    {eatRoods, [](Extended V) { return V * 4046.8564224L * 0.25L; }, [](Extended base) { return base * 4 / 4046.8564224L; }},
    {eatPerches, [](Extended V) { return V * 25.29285264L; }, [](Extended base) { return base / 25.29285264L; }},
    {eatSqPerches, [](Extended V) { return V * 25.29285264L; }, [](Extended base) { return base / 25.29285264L; }},
    {eatSqRods, [](Extended V) { return V * 25.29285264L; }, [](Extended base) { return base / 25.29285264L; }},
    {eatSqPoles, [](Extended V) { return V * 25.29285264L; }, [](Extended base) { return base / 25.29285264L; }},
    {eatSqChains, [](Extended V) { return V * 404.68564224L; }, [](Extended base) { return base / 404.68564224L; }},
    {eatSqLinks, [](Extended V) { return V * 0.040468564224L; }, [](Extended base) { return base / 0.040468564224L; }},
    {eatSqFurlongs, [](Extended V) { return V * 40468.564224L; }, [](Extended base) { return base / 40468.564224L; }},
    {eatSqFathoms, [](Extended V) { return V * SqFathom; }, [](Extended base) { return base / SqFathom; }},
    {eatCircularMils, [](Extended V) { return V * CircularMil; }, [](Extended base) { return base / CircularMil; }},
    {eatSqMils, [](Extended V) { return V * SqMil; }, [](Extended base) { return base / SqMil; }},
    {eatDunams, [](Extended V) { return V * 1000; }, [](Extended base) { return base * 0.001L; }},
    {eatTsubo, [](Extended V) { return V * 3.33L; }, [](Extended base) { return base / 3.33L; }},
    {eatTatami, [](Extended V) { return V * 3.33L * 0.5L; }, [](Extended base) { return base * 2 / 3.33L; }},
    {eatPyong, [](Extended V) { return V * 3.3058L; }, [](Extended base) { return base / 3.3058L; }},
    {eatPing, [](Extended V) { return V * 3.305L; }, [](Extended base) { return base / 3.305L; }},
    {eatWah, [](Extended V) { return V * 4; }, [](Extended base) { return base / 4; }},
    {eatNgan, [](Extended V) { return V * 400; }, [](Extended base) { return base / 400; }},
    {eatRai, [](Extended V) { return V * 1600; }, [](Extended base) { return base / 1600; }},
    {eatCentsArea, [](Extended V) { return V * 4046.8564224L * 0.01L; }, [](Extended base) { return base * 100 / 4046.8564224L; }},
    {eatMCM, [](Extended V) { return V * CircularMil * 1000; }, [](Extended base) { return base * 0.001L / CircularMil; }},
    {eatCentiares, [](Extended V) { return V; }, [](Extended base) { return base; }},
    {eatDeciares, [](Extended V) { return V * 10; }, [](Extended base) { return base * 0.1L; }},
    {eatDecares, [](Extended V) { return V * 1000; }, [](Extended base) { return base * 0.001L; }},
    {eatSqMicrometres, [](Extended V) { return V * 1e-12L; }, [](Extended base) { return base * 1e12L; }},
    {eatSqNanometres, [](Extended V) { return V * 1e-18L; }, [](Extended base) { return base * 1e18L; }},
    {eatSqPicometres, [](Extended V) { return V * 1e-24L; }, [](Extended base) { return base * 1e24L; }},
    {eatSqFemtometres, [](Extended V) { return V * 1e-30L; }, [](Extended base) { return base * 1e30L; }},
    {eatBarns, [](Extended V) { return V * 1e-28L; }, [](Extended base) { return base * 1e28L; }},
    {eatSqInchesUSSurvey, [](Extended V) { return V * SqInchUSSurvey; }, [](Extended base) { return base / SqInchUSSurvey; }},
    {eatSqFeetUSSurvey, [](Extended V) { return V * SqFootUSSurvey; }, [](Extended base) { return base / SqFootUSSurvey; }},
    {eatSqMilesUSSurvey, [](Extended V) { return V * SqMileUSSurvey; }, [](Extended base) { return base / SqMileUSSurvey; }},
    {eatAcresUSSurvey, [](Extended V) { return V * AcreUSSurvey; }, [](Extended base) { return base / AcreUSSurvey; }},
};
// clang-format on
}  // namespace

TQelAreaConversion::TQelAreaConversion() : TQelMeasurementConversion(std::make_unique<TQelAreaResources>(), AreaUnits)
{
}
