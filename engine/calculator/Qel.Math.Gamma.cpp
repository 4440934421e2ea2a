#include "Qel.Math.Gamma.h"

#include <cfloat>
#include <cmath>

namespace {
// Power series of 1/gamma(x) about 0 (Abramowitz and Stegun 6.1.34), c1 to c26.
constexpr Extended RecipGammaSeries[26] = {
    1.0000000000000000L,  0.5772156649015329L,  -0.6558780715202538L, -0.0420026350340952L, 0.1665386113822915L,
    -0.0421977345555443L, -0.0096219715278770L, 0.0072189432466630L,  -0.0011651675918591L, -0.0002152416741149L,
    0.0001280502823882L,  -0.0000201348547807L, -0.0000012504934821L, 0.0000011330272320L,  -0.0000002056338417L,
    0.0000000061160950L,  0.0000000050020075L,  -0.0000000011812746L, 0.0000000001043427L,  0.0000000000077823L,
    -0.0000000000036968L, 0.0000000000005100L,  -0.0000000000000206L, -0.0000000000000054L, 0.0000000000000014L,
    0.0000000000000001L,
};

// Coefficients of the asymptotic series of ln gamma, and ln sqrt(2 pi).
constexpr Extended LnGammaC4 = 0.0005660478426014386L;
constexpr Extended LnGammaC3 = 0.0007685928044064347L;
constexpr Extended LnGammaC2 = 0.002430554511376954L;
constexpr Extended LnGammaC1 = 0.04166666666554424L;
constexpr Extended LnSqrtTwoPi = 0.9189385332046727L;

// Zero and the negative whole numbers are the poles of gamma.
void CheckGammaDomain(double X, TQelMathLanguage Language)
{
    if (std::fabs(X) < QelTinyDouble || (X <= -QelTinyDouble && SameWithin(std::trunc(X), X, QelEpsilon)))
        RaiseMathError(emtNotDefinedForValue, Language);
}
}  // namespace

double MathLnGamma(double X, TQelMathLanguage Language)
{
    CheckGammaDomain(X, Language);
    // Shift the argument above 10, where the asymptotic series is accurate; the negative side
    // works on 1 - x and reflects at the end.
    Extended F = X < 0 ? 1 - Extended(X) : Extended(X);
    Extended P = 1;
    while (F <= 10) {
        P = P * F;
        F = F + 1;
    }
    const Extended G = F - 0.5L;
    const Extended M = 1 / (G * G);
    Extended R = G * (std::log(G) - 1 + M * (M * (M * (M * LnGammaC4 - LnGammaC3) + LnGammaC2) - LnGammaC1)) +
                 LnSqrtTwoPi - std::log(P);
    if (X < 0) R = CheckFloat(std::log(QelPi / std::sin(QelPi * X))) - R;
    return CheckDouble(R);
}

double MathRecipGamma(double X, TQelMathLanguage Language)
{
    if (std::fabs(X) < QelTinyDouble) return 0;
    if (X > 0) return CheckDouble(std::exp(-Extended(MathLnGamma(X, Language))));
    // 1/gamma on the fractional part from the series, then down to x by 1/gamma(q - 1) =
    // (q - 1)/gamma(q); the steps are exact since every q is a multiple of x's last place.
    Extended Q = Extended(X) - std::trunc(X);
    if (std::fabs(Q) < QelTinyDouble) Q = -1;
    Extended P = 0;
    Extended QPower = 1;
    for (Extended C : RecipGammaSeries) {
        QPower = QPower * Q;
        P = P + C * QPower;
    }
    // |P| grows factorially; once it is past the double range the result can only overflow, so
    // the walk stops there instead of running on for far-out arguments.
    while (X < Q && std::fabs(P) <= Extended(DBL_MAX)) {
        Q = Q - 1;
        P = Q * P;
    }
    return CheckDouble(P);
}

double MathGamma(double X, TQelMathLanguage Language)
{
    CheckGammaDomain(X, Language);
    if (X <= 0) {
        const double R = MathRecipGamma(X, Language);
        if (std::fabs(R) < QelTinyDouble) RaiseMathError(emtNotDefinedForValue, Language);
        return CheckDouble(1 / Extended(R));
    }
    return CheckDouble(std::exp(Extended(MathLnGamma(X, Language))));
}
