/*
 * Converts angles between radians and degrees, gradians, binary degrees and compass points by
 * multiplying by fixed factors, checking each product. AngleToRadians and RadiansToAngle choose
 * the factor from a TQelAngleMode, so an argument can go into radians and a result back out.
 */
#include "Qel.Math.Convert.h"

namespace {
constexpr Extended RadiansPerDegree = 0.017453292519943295769L;
constexpr Extended DegreesPerRadian = 57.29577951308232088L;
constexpr Extended RadiansPerGradian = 0.015707963267948966192L;
constexpr Extended GradiansPerRadian = 63.66197723675813431L;
constexpr Extended BinDegreesPerRadian = 40.743665431525205957L;
constexpr Extended PointsPerRadian = 5.0929581789406507446L;
}  // namespace

double RadToDeg(double X) { return CheckDouble(X * DegreesPerRadian); }
double DegToRad(double X) { return CheckDouble(X * RadiansPerDegree); }
double GradToRad(double X) { return CheckDouble(X * RadiansPerGradian); }
double RadToGrad(double X) { return CheckDouble(X * GradiansPerRadian); }
// Scales by pi over 128 instead of a stored factor: 64 binary degrees give 64 * pi / 128 = pi / 2.
double BinDegToRad(double X) { return CheckDouble(X * QelPi / 128); }
double RadToBinDeg(double X) { return CheckDouble(X * BinDegreesPerRadian); }
// 8 compass points give 8 * pi / 16 = pi / 2.
double PointsToRad(double X) { return CheckDouble(X * QelPi / 16); }
double RadToPoints(double X) { return CheckDouble(X * PointsPerRadian); }

Extended AngleToRadians(Extended X, TQelAngleMode Mode)
{
    switch (Mode) {
        case amDegrees:
            return CheckFloat(X * RadiansPerDegree);
        case amGradiants:
            return CheckDouble(X * RadiansPerGradian);
        case amRadians:
            // Radians, and any value outside the enumeration, return X unchanged and unchecked.
            break;
    }
    return X;
}

Extended RadiansToAngle(Extended X, TQelAngleMode Mode)
{
    switch (Mode) {
        case amDegrees:
            return CheckFloat(X * DegreesPerRadian);
        case amGradiants:
            return CheckDouble(X * GradiansPerRadian);
        case amRadians:
            break;
    }
    return X;
}
