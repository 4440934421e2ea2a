/*
 * Converts areas through the square metre. Each row gives a to- and from-square-metre function,
 * and the rows go to the base class with the resources. Several rows share a factor: sections with
 * square miles, the four perch, rod and pole rows, and centiares with square metres. The township
 * row divides by 93239571.972096, which is 36 times 2589988.110336. Roods, tatami, cents and MCM
 * scale the acre, tsubo or circular mil by 0.25, 0.5, 0.01 or 1000.
 */
#include "Qel.Conversion.Area.h"

#include "Qel.Resources.Conversion.Area.h"

#include "Qel.Math.Globals.h"

namespace {
// Constants written as a product or quotient, each computed once in extended precision.
constexpr Extended SqYard = 0.9144L * 0.9144L;
// Square of the 1.8288 m fathom; it and the constants below are computed at compile time.
constexpr Extended SqFathom = 1.8288L * 1.8288L;
// Area of a circle one mil (0.0000254 m) across, which is pi/4 of the square mil, about 5.067e-10
// square metres.
constexpr Extended CircularMil = QelPi / 4 * 0.0000254L * 0.0000254L;
constexpr Extended SqMil = 0.0000254L * 0.0000254L;
// US survey lengths as exact ratios, each squared: the foot is 1200/3937 m, the inch a twelfth of
// it (100/3937), and the mile 5280 feet (6336000/3937).
constexpr Extended SqInchUSSurvey = (Extended(100) / 3937) * (Extended(100) / 3937);
constexpr Extended SqFootUSSurvey = (Extended(1200) / 3937) * (Extended(1200) / 3937);
constexpr Extended SqMileUSSurvey = (Extended(6336000) / 3937) * (Extended(6336000) / 3937);
// 43560 square survey feet, about 4046.8726 square metres.
constexpr Extended AcreUSSurvey = Extended(43560) * (Extended(1200) / 3937) * (Extended(1200) / 3937);

// One row per unit, as in the unit table.
// clang-format off
const TQelUnitRow<TQelArea> AreaUnits[] = {
    {eatSqMetres, Same, Same},
    {eatSqCentimetres, QEL_TIMES(0.0001L), QEL_TIMES(10000.0L)},
    {eatSqMillimetres, QEL_TIMES(0.000001L), QEL_TIMES(1000000.0L)},
    {eatSqKilometres, QEL_TIMES(1000000.0L), QEL_TIMES(0.000001L)},
    {eatHectares, QEL_TIMES(10000.0L), QEL_TIMES(0.0001L)},
    {eatAres, QEL_TIMES(100.0L), QEL_TIMES(0.01L)},
    {eatSqMicrons, QEL_TIMES(1e-12L), QEL_TIMES(1e12L)},
    {eatSqFeet, QEL_TIMES(0.09290304L), QEL_OVER(0.09290304L)},
    {eatSqInches, QEL_TIMES(0.00064516L), QEL_OVER(0.00064516L)},
    {eatSqYards, QEL_TIMES(SqYard), QEL_OVER(SqYard)},
    {eatSqMiles, QEL_TIMES(2589988.110336L), QEL_OVER(2589988.110336L)},
    {eatSections, QEL_TIMES(2589988.110336L), QEL_OVER(2589988.110336L)},
    {eatTownships, [](Extended V) { return V * 2589988.110336L * 36; }, [](Extended base) { return base / 93239571.972096L; }},
    {eatAcres, QEL_TIMES(4046.8564224L), QEL_OVER(4046.8564224L)},
    {eatRoods, [](Extended V) { return V * 4046.8564224L * 0.25L; }, [](Extended base) { return base * 4 / 4046.8564224L; }},
    {eatPerches, QEL_TIMES(25.29285264L), QEL_OVER(25.29285264L)},
    {eatSqPerches, QEL_TIMES(25.29285264L), QEL_OVER(25.29285264L)},
    {eatSqRods, QEL_TIMES(25.29285264L), QEL_OVER(25.29285264L)},
    {eatSqPoles, QEL_TIMES(25.29285264L), QEL_OVER(25.29285264L)},
    {eatSqChains, QEL_TIMES(404.68564224L), QEL_OVER(404.68564224L)},
    {eatSqLinks, QEL_TIMES(0.040468564224L), QEL_OVER(0.040468564224L)},
    {eatSqFurlongs, QEL_TIMES(40468.564224L), QEL_OVER(40468.564224L)},
    {eatSqFathoms, QEL_TIMES(SqFathom), QEL_OVER(SqFathom)},
    {eatCircularMils, QEL_TIMES(CircularMil), QEL_OVER(CircularMil)},
    {eatSqMils, QEL_TIMES(SqMil), QEL_OVER(SqMil)},
    {eatDunams, QEL_TIMES(1000.0L), QEL_TIMES(0.001L)},
    {eatTsubo, QEL_TIMES(3.33L), QEL_OVER(3.33L)},
    {eatTatami, [](Extended V) { return V * 3.33L * 0.5L; }, [](Extended base) { return base * 2 / 3.33L; }},
    {eatPyong, QEL_TIMES(3.3058L), QEL_OVER(3.3058L)},
    {eatPing, QEL_TIMES(3.305L), QEL_OVER(3.305L)},
    {eatWah, QEL_TIMES(4.0L), QEL_OVER(4.0L)},
    {eatNgan, QEL_TIMES(400.0L), QEL_OVER(400.0L)},
    {eatRai, QEL_TIMES(1600.0L), QEL_OVER(1600.0L)},
    {eatCentsArea, [](Extended V) { return V * 4046.8564224L * 0.01L; }, [](Extended base) { return base * 100 / 4046.8564224L; }},
    {eatMCM, [](Extended V) { return V * CircularMil * 1000; }, [](Extended base) { return base * 0.001L / CircularMil; }},
    {eatCentiares, Same, Same},
    {eatDeciares, QEL_TIMES(10.0L), QEL_TIMES(0.1L)},
    {eatDecares, QEL_TIMES(1000.0L), QEL_TIMES(0.001L)},
    {eatSqMicrometres, QEL_TIMES(1e-12L), QEL_TIMES(1e12L)},
    {eatSqNanometres, QEL_TIMES(1e-18L), QEL_TIMES(1e18L)},
    {eatSqPicometres, QEL_TIMES(1e-24L), QEL_TIMES(1e24L)},
    {eatSqFemtometres, QEL_TIMES(1e-30L), QEL_TIMES(1e30L)},
    {eatBarns, QEL_TIMES(1e-28L), QEL_TIMES(1e28L)},
    {eatSqInchesUSSurvey, QEL_TIMES(SqInchUSSurvey), QEL_OVER(SqInchUSSurvey)},
    {eatSqFeetUSSurvey, QEL_TIMES(SqFootUSSurvey), QEL_OVER(SqFootUSSurvey)},
    {eatSqMilesUSSurvey, QEL_TIMES(SqMileUSSurvey), QEL_OVER(SqMileUSSurvey)},
    {eatAcresUSSurvey, QEL_TIMES(AcreUSSurvey), QEL_OVER(AcreUSSurvey)},
};
// clang-format on
}  // namespace

// No composite units: only the resources and the rows are passed.
TQelAreaConversion::TQelAreaConversion() : TQelMeasurementConversion(std::make_unique<TQelAreaResources>(), AreaUnits)
{
}
