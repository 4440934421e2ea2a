/*
 * Gives each power unit a pair of formulas, one taking a value in the unit to watts and one taking
 * watts back, and hands the table to the shared measurement conversion. Any two units then convert
 * through the watt. Each formula applies its factors in the order written, in extended precision.
 * A per-minute or per-hour value is scaled by the unit's energy first and then by the time factor,
 * rather than by one folded factor. Several rows share a factor: watts and joules per second, and
 * the metric horsepower, Pferdestarke and cheval vapeur.
 */
#include "Qel.Conversion.Power.h"

#include "Qel.Resources.Conversion.Power.h"

namespace {
// Constants written as a product or quotient, each computed once in extended precision.
// Per minute and per hour, as reciprocals of 60 and 3600 seconds.
constexpr Extended Sixtieth = Extended(1) / 60;
// The reciprocals are multiplied in. A per-minute row goes to watts as V times its energy times
// Sixtieth, and back as W times 60 divided by that energy. For one IT calorie per minute that is 1
// × 4.1868 × 1/60 ≈ 0.06978 W, and 0.06978 × 60 / 4.1868 gives 1 again. Each step rounds in turn,
// so the two directions are not exact inverses in the last bits. Regrouping a row's factors may
// change its last digits.
constexpr Extended ThirtySixHundredth = Extended(1) / 3600;
// 550 foot-pounds per second.
constexpr Extended MechanicalHorsepower = Extended(550) * 1.3558179483314004L;
// 75 kilogram-force metres per second.
constexpr Extended MetricHorsepower = Extended(75) * 9.80665L;
// 12000 IT British thermal units per hour.
constexpr Extended RefrigerationTon = 1055.05585262L * 12000 / 3600;

// Each unit's formulas as written, left to right, in extended precision; W is the value in
// watts.
const TQelUnitRow<TQelPower> PowerUnits[] = {
    {eptWatts, Same, Same},
    {eptKilowatts, QEL_TIMES(1000.0L), QEL_TIMES(0.001L)},
    {eptMegawatts, QEL_TIMES(1000000.0L), QEL_TIMES(0.000001L)},
    {eptGigawatts, QEL_TIMES(1e9L), QEL_TIMES(1e-9L)},
    {eptTerawatts, QEL_TIMES(1e12L), QEL_TIMES(1e-12L)},
    {eptMilliwatts, QEL_TIMES(0.001L), QEL_TIMES(1000.0L)},
    {eptMicrowatts, QEL_TIMES(0.000001L), QEL_TIMES(1000000.0L)},
    {eptNanowatts, QEL_TIMES(1e-9L), QEL_TIMES(1e9L)},
    {eptAbwatts, QEL_TIMES(0.0000001L), QEL_TIMES(1e7L)},
    {eptHorsepower, [](Extended V) { return V * MechanicalHorsepower; },
     [](Extended W) { return W / MechanicalHorsepower; }},
    {eptHorsepowerMetric, [](Extended V) { return V * MetricHorsepower; },
     [](Extended W) { return W / MetricHorsepower; }},
    {eptHorsepowerElectrical, QEL_TIMES(746.0L), QEL_OVER(746.0L)},
    {eptFootPoundsPerSecond, [](Extended V) { return V * 1.3558179483314004L; },
     [](Extended W) { return W / 1.3558179483314004L; }},
    {eptKilogramMetresPerSecond, QEL_TIMES(9.80665L), QEL_OVER(9.80665L)},
    {eptJoulesPerSecond, Same, Same},
    {eptJoulesPerMinute, QEL_TIMES(Sixtieth), QEL_TIMES(60.0L)},
    {eptJoulesPerHour, QEL_TIMES(ThirtySixHundredth), QEL_TIMES(3600.0L)},
    {eptErgsPerSecond, QEL_TIMES(0.0000001L), QEL_TIMES(1e7L)},
    {eptCaloriesITPerSecond, QEL_TIMES(4.1868L), QEL_OVER(4.1868L)},
    {eptCaloriesITPerMinute, [](Extended V) { return V * 4.1868L * Sixtieth; },
     [](Extended W) { return W * 60 / 4.1868L; }},
    {eptCaloriesITPerHour, [](Extended V) { return V * 4.1868L * ThirtySixHundredth; },
     [](Extended W) { return W * 3600 / 4.1868L; }},
    {eptCaloriesThPerSecond, QEL_TIMES(4.184L), QEL_OVER(4.184L)},
    {eptCaloriesThPerMinute, [](Extended V) { return V * 4.184L * Sixtieth; },
     [](Extended W) { return W * 60 / 4.184L; }},
    {eptCaloriesThPerHour, [](Extended V) { return V * 4.184L * ThirtySixHundredth; },
     [](Extended W) { return W * 3600 / 4.184L; }},
    {eptKilocaloriesITPerSecond, [](Extended V) { return V * 4.1868L * 1000; },
     [](Extended W) { return W * 0.001L / 4.1868L; }},
    {eptKilocaloriesITPerMinute, [](Extended V) { return V * 4.1868L * Sixtieth * 1000; },
     [](Extended W) { return W * 60 * 0.001L / 4.1868L; }},
    {eptKilocaloriesITPerHour, [](Extended V) { return V * 4.1868L * ThirtySixHundredth * 1000; },
     [](Extended W) { return W * 3600 * 0.001L / 4.1868L; }},
    {eptKilocaloriesThPerSecond, [](Extended V) { return V * 4.184L * 1000; },
     [](Extended W) { return W * 0.001L / 4.184L; }},
    {eptKilocaloriesThPerMinute, [](Extended V) { return V * 4.184L * Sixtieth * 1000; },
     [](Extended W) { return W * 60 * 0.001L / 4.184L; }},
    {eptKilocaloriesThPerHour, [](Extended V) { return V * 4.184L * ThirtySixHundredth * 1000; },
     [](Extended W) { return W * 3600 * 0.001L / 4.184L; }},
    {eptBTUsITPerSecond, QEL_TIMES(1055.05585262L), QEL_OVER(1055.05585262L)},
    {eptBTUsITPerMinute, [](Extended V) { return V * 1055.05585262L * Sixtieth; },
     [](Extended W) { return W * 60 / 1055.05585262L; }},
    {eptBTUsITPerHour, [](Extended V) { return V * 1055.05585262L * ThirtySixHundredth; },
     [](Extended W) { return W * 3600 / 1055.05585262L; }},
    {eptBTUsThPerSecond, QEL_TIMES(1054.35026444L), QEL_OVER(1054.35026444L)},
    {eptBTUsThPerMinute, [](Extended V) { return V * 1054.35026444L * Sixtieth; },
     [](Extended W) { return W * 60 / 1054.35026444L; }},
    {eptBTUsThPerHour, [](Extended V) { return V * 1054.35026444L * ThirtySixHundredth; },
     [](Extended W) { return W * 3600 / 1054.35026444L; }},
    {eptBTUsMeanPerSecond, QEL_TIMES(1055.87L), QEL_OVER(1055.87L)},
    {eptBTUsMeanPerMinute, [](Extended V) { return V * 1055.87L * Sixtieth; },
     [](Extended W) { return W * 60 / 1055.87L; }},
    {eptBTUsMeanPerHour, [](Extended V) { return V * 1055.87L * ThirtySixHundredth; },
     [](Extended W) { return W * 3600 / 1055.87L; }},
    {eptBTUs39FPerSecond, QEL_TIMES(1059.67L), QEL_OVER(1059.67L)},
    {eptBTUs39FPerMinute, [](Extended V) { return V * 1059.67L * Sixtieth; },
     [](Extended W) { return W * 60 / 1059.67L; }},
    {eptBTUs39FPerHour, [](Extended V) { return V * 1059.67L * ThirtySixHundredth; },
     [](Extended W) { return W * 3600 / 1059.67L; }},
    {eptBTUs59FPerSecond, QEL_TIMES(1054.804L), QEL_OVER(1054.804L)},
    {eptBTUs59FPerMinute, [](Extended V) { return V * 1054.804L * Sixtieth; },
     [](Extended W) { return W * 60 / 1054.804L; }},
    {eptBTUs59FPerHour, [](Extended V) { return V * 1054.804L * ThirtySixHundredth; },
     [](Extended W) { return W * 3600 / 1054.804L; }},
    {eptBTUs60FPerSecond, QEL_TIMES(1054.68L), QEL_OVER(1054.68L)},
    {eptBTUs60FPerMinute, [](Extended V) { return V * 1054.68L * Sixtieth; },
     [](Extended W) { return W * 60 / 1054.68L; }},
    {eptBTUs60FPerHour, [](Extended V) { return V * 1054.68L * ThirtySixHundredth; },
     [](Extended W) { return W * 3600 / 1054.68L; }},
    {eptPferdestarke, QEL_TIMES(MetricHorsepower), QEL_OVER(MetricHorsepower)},
    {eptChevalVapeur, QEL_TIMES(MetricHorsepower), QEL_OVER(MetricHorsepower)},
    {eptRefTons, QEL_TIMES(RefrigerationTon), QEL_OVER(RefrigerationTon)},
};
}  // namespace

TQelPowerConversion::TQelPowerConversion()
    : TQelMeasurementConversion(std::make_unique<TQelPowerResources>(), PowerUnits)
{
}
