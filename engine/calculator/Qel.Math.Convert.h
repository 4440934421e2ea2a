#pragma once
// Angle conversions. The double functions round the product to double; the angle-mode pair
// works in extended precision except for gradians, whose product is rounded to double.

#include "Qel.Math.Globals.h"

double RadToDeg(double X);
double DegToRad(double X);
double GradToRad(double X);
double RadToGrad(double X);
double BinDegToRad(double X);  // binary degrees: 256 to the turn
double RadToBinDeg(double X);
double PointsToRad(double X);  // compass points: 32 to the turn
double RadToPoints(double X);

// An angle in Mode to radians, and radians to an angle in Mode.
Extended AngleToRadians(Extended X, TQelAngleMode Mode);
Extended RadiansToAngle(Extended X, TQelAngleMode Mode);
