/*
 * Holds the display text of each angle unit in two constant tables and hands both to
 * TQelUnitResources when a TQelAngleSizeResources is built. Each entry pairs a unit, a language
 * and a string. The name table runs language by language, and the abbreviation table lists
 * international English alone. International English and Brazilian Portuguese name all sixteen
 * units. Simplified Chinese names thirteen, leaving out the three slope units Grade, Grade per mil
 * and Rise Ratio, and Danish, Finnish, French, German and Spanish name five each. Everything sits
 * in an anonymous namespace, so only the constructor below reaches the tables.
 */
#include "Qel.Resources.Conversion.AngleSize.h"

#include "Qel.Conversion.Globals.h"

namespace {
// clang-format off
const TQelText AngleSizeNames[] = {
    {eatRadians, elEnglishInt, "Radians"},
    {eatMilliradians, elEnglishInt, "Milliradians"},
    {eatMicroradians, elEnglishInt, "Microradians"},
    {eatNanoradians, elEnglishInt, "Nanoradians"},
    {eatDegrees, elEnglishInt, "Degrees"},
    {eatGrads, elEnglishInt, "Grads"},
    {eatArcMinutes, elEnglishInt, "Minutes"},
    {eatArcSeconds, elEnglishInt, "Seconds"},
    {eatMillidegrees, elEnglishInt, "Millidegrees"},
    {eatMicrodegrees, elEnglishInt, "Microdegrees"},
    {eatBinaryDegrees, elEnglishInt, "Binary Degrees"},
    {eatBinaryRadians, elEnglishInt, "Binary Radians (Brads)"},
    {eatPointsAngle, elEnglishInt, "Points"},
    {eatGrade, elEnglishInt, "Grade (%)"},
    {eatGradePerMil, elEnglishInt, "Grade (per mil)"},
    {eatRiseRatio, elEnglishInt, "Rise Ratio"},

    {eatRadians, elBrazPort, "Radianos"},
    {eatMilliradians, elBrazPort, "Miliradianos"},
    {eatMicroradians, elBrazPort, "Microradianos"},
    {eatNanoradians, elBrazPort, "Nanoradianos"},
    {eatDegrees, elBrazPort, "Graus"},
    {eatGrads, elBrazPort, "Grados"},
    {eatArcMinutes, elBrazPort, "Minutos"},
    {eatArcSeconds, elBrazPort, "Segundos"},
    {eatMillidegrees, elBrazPort, "Miligraus"},
    {eatMicrodegrees, elBrazPort, "Micrograus"},
    {eatBinaryDegrees, elBrazPort, "Graus Binários"},
    {eatBinaryRadians, elBrazPort, "Radianos Binários (Brads)"},
    {eatPointsAngle, elBrazPort, "Pontos"},
    {eatGrade, elBrazPort, "Declive (%)"},
    {eatGradePerMil, elBrazPort, "Declive (por mil)"},
    {eatRiseRatio, elBrazPort, "Razão de Inclinação"},

    {eatRadians, elChineseSimplified, "弧度"},
    {eatMilliradians, elChineseSimplified, "毫弧度"},
    {eatMicroradians, elChineseSimplified, "微弧度"},
    {eatNanoradians, elChineseSimplified, "纳弧度"},
    {eatDegrees, elChineseSimplified, "度"},
    {eatGrads, elChineseSimplified, "百分度"},
    {eatArcMinutes, elChineseSimplified, "分"},
    {eatArcSeconds, elChineseSimplified, "秒"},
    {eatMillidegrees, elChineseSimplified, "毫度"},
    {eatMicrodegrees, elChineseSimplified, "微度"},
    {eatBinaryDegrees, elChineseSimplified, "二进制度"},
    {eatBinaryRadians, elChineseSimplified, "二进制弧度"},
    {eatPointsAngle, elChineseSimplified, "罗经点"},

    {eatRadians, elDanish, "Radianer"},
    {eatDegrees, elDanish, "Grader"},
    {eatGrads, elDanish, "Nygrader"},
    {eatArcMinutes, elDanish, "Minutter"},
    {eatArcSeconds, elDanish, "Sekunder"},
    {eatRadians, elFinnish, "Radiaanit"},
    {eatMilliradians, elFinnish, "Milliradiaanit"},
    {eatDegrees, elFinnish, "Asteet"},
    {eatArcMinutes, elFinnish, "Minuutit"},
    {eatArcSeconds, elFinnish, "Sekunnit"},
    {eatRadians, elFrench, "Radians"},
    {eatDegrees, elFrench, "Degrés"},
    {eatGrads, elFrench, "Grades"},
    {eatArcMinutes, elFrench, "Minutes"},
    {eatArcSeconds, elFrench, "Secondes"},
    {eatRadians, elGerman, "Radiant"},
    {eatDegrees, elGerman, "Grad"},
    {eatGrads, elGerman, "Gon"},
    {eatArcMinutes, elGerman, "Minuten"},
    {eatArcSeconds, elGerman, "Sekunden"},
    {eatRadians, elSpanish, "Radianes"},
    {eatDegrees, elSpanish, "Grados"},
    {eatGrads, elSpanish, "Gradianes"},
    {eatArcMinutes, elSpanish, "Minutos"},
    {eatArcSeconds, elSpanish, "Segundos"},
};

// Abbreviations stand under international English only; a unit without one has no entry.
// The marks of degrees, minutes and seconds are the very characters composite angles are written with.
const TQelText AngleSizeAbbrevs[] = {
    {eatRadians, elEnglishInt, "rad"},
    {eatMilliradians, elEnglishInt, "mrad"},
    {eatMicroradians, elEnglishInt, "μrad"},
    {eatNanoradians, elEnglishInt, "nrad"},
    {eatDegrees, elEnglishInt, "°"},
    {eatGrads, elEnglishInt, "grad"},
    {eatArcMinutes, elEnglishInt, "'"},
    {eatArcSeconds, elEnglishInt, "\""},
    {eatMillidegrees, elEnglishInt, "mdeg"},
    {eatMicrodegrees, elEnglishInt, "µdeg"},
    {eatBinaryDegrees, elEnglishInt, "brad"},
    {eatBinaryRadians, elEnglishInt, "brad"},
    {eatGrade, elEnglishInt, "%"},
    {eatGradePerMil, elEnglishInt, "%/10"},
};
// clang-format on
}  // namespace

// Passes the name table first and the abbreviation table second. Both are arrays of TQelText, so
// the compiler would not notice if the two arguments were swapped. Of the sixteen named units,
// fourteen have an abbreviation; Points and Rise Ratio have none. Binary Degrees and Binary
// Radians both abbreviate to "brad", so that text alone does not tell the two apart. Among the
// five-name languages, Finnish is the one that has Milliradians in place of Grads. Adding text for
// a unit means adding rows to the tables above; the constructor itself stays as it is.
TQelAngleSizeResources::TQelAngleSizeResources() : TQelUnitResources(AngleSizeNames, AngleSizeAbbrevs) {}
