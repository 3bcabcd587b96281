/*
 * Evaluates special functions with one of two fixed formulas, chosen by the size of the argument,
 * so the cost does not depend on convergence. The Fresnel and order-0 Hankel routines use
 * polynomials in the scaled argument below their switch and in its reciprocal above it. The
 * functions keep no state. The first-kind Hankel function conjugates the second-kind result, which
 * works because J0 and Y0 are real here.
 */
#include "numerics.h"

#include <cmath>

#include "constants.h"

namespace orvest {
namespace {

// Boersma (1960), "Computation of Fresnel integrals", Math. Comp. 14.
constexpr double kFresnelA[12] = {1.59576914,  -1.702e-06,   -6.808568854, -0.000576361,
                                  6.920691902, -0.016898657, -3.05048566,  -0.075752419,
                                  0.850663781, -0.025639041, -0.15023096,  0.034404779};
constexpr double kFresnelB[12] = {-3.3e-08,     4.255387524, -9.281e-05,   -7.7800204,
                                  -0.009520895, 5.075161298, -0.138341947, -1.363729124,
                                  -0.403349276, 0.702222016, -0.216195929, 0.019547031};
// Tables A and B serve x < 4 as polynomials in x/4; C and D serve the rest in 4/x, so the variable
// never exceeds 1. All are stored lowest power first, as horner expects.
constexpr double kFresnelC[12] = {0.0,         -0.024933975, 3.936e-06,   0.005770956,
                                  0.000689892, -0.009497136, 0.011948809, -0.006748873,
                                  0.00024642,  0.002102967,  -0.00121793, 0.000233939};
constexpr double kFresnelD[12] = {0.19947114,   2.3e-08,     -0.009351341, 2.3006e-05,
                                  0.004851466,  0.001903218, -0.017122914, 0.029064067,
                                  -0.027928955, 0.016497308, -0.005598515, 0.000838386};

double horner(const double (&coefficients)[12], double y) {
  double sum = coefficients[11];
  for (int k = 10; k >= 0; --k)
    sum = sum * y + coefficients[k];
  return sum;
}

// Abramowitz and Stegun 9.4.1-9.4.3: coefficients of t2^1 .. t2^6 (t2 = (x/3)^2) and of
// u^1 .. u^6 (u = 3/x).
constexpr double kJ0Small[6] = {-2.2499997, 1.2656208, -0.3163866, 0.0444479, -0.0039444, 0.00021};
// The constant term of each of these four series is added where its sum is used, so entry k - 1
// belongs to power k.
constexpr double kY0Small[6] = {0.60559366,  -0.74350384, 0.25300117,
                                -0.04261214, 0.00427916,  -0.00024846};
constexpr double kF0Large[6] = {-7.7e-07,   -0.0055274,  -9.512e-05,
                                0.00137237, -0.00072805, 0.00014476};
constexpr double kTheta0Large[6] = {-0.04166397, -3.954e-05,  0.00262573,
                                    -0.00054125, -0.00029333, 0.00013558};

} // namespace

double sinc(double x) {
  // At the switch the first dropped series term, x^4/120, is about 8e-19, far below the rounding
  // of a double near 1. Zero takes the series and never divides.
  return std::fabs(x) >= 0.0001 ? std::sin(x) / x : 1.0 - x * x * 0.16666666666666666;
}

FresnelPair fresnel_integrals(double z) {
  // The negated test also catches NaN, which z <= 0.0 would let through.
  if (!(z > 0.0))
    return {};
  const double x = z * z;
  const double cos_x = std::cos(x);
  const double sin_x = std::sin(x);
  if (x < 4.0) {
    const double y = x / 4.0;
    const double s = std::sqrt(y);
    const double a = horner(kFresnelA, y);
    const double b = horner(kFresnelB, y);
    return {s * (a * cos_x + b * sin_x), s * (a * sin_x - b * cos_x)};
  }
  // x = 4 itself comes here, with y = 1. As z grows, s = 2/z shrinks and both integrals settle at
  // one half.
  const double y = 4.0 / x;
  const double s = std::sqrt(y);
  const double p = horner(kFresnelC, y);
  const double r = horner(kFresnelD, y);
  return {0.5 + s * (p * cos_x + r * sin_x), 0.5 + s * (p * sin_x - r * cos_x)};
}

// Numerical Recipes, bessj1.
double bessel_j1(double x) {
  const double ax = std::fabs(x);
  if (ax < 8.0) {
    // The factor x gives p its sign and q depends on x*x only, so this form is odd by itself; the
    // form for larger arguments works on ax and restores the sign at the end.
    const double y = x * x;
    const double p =
        x * (72362614232.0 +
             y * (-7895059235.0 +
                  y * (242396853.1 + y * (-2972611.439 + y * (15704.48260 + y * -30.16036606)))));
    const double q =
        144725228442.0 +
        y * (2300535178.0 + y * (18583304.74 + y * (99447.43394 + y * (376.9991397 + y * 1.0))));
    return p / q;
  }
  const double z = 8.0 / ax;
  const double y = z * z;
  const double xx = ax - 2.356194491;
  const double p1 =
      1.0 +
      y * (0.183105e-2 + y * (-0.3516396496e-4 + y * (0.2457520174e-5 + y * -0.240337019e-6)));
  const double q1 =
      0.04687499995 +
      y * (-0.2002690873e-3 + y * (0.8449199096e-5 + y * (-0.88228987e-6 + y * 0.105787412e-6)));
  const double j1 = std::sqrt(0.636619772 / ax) * (std::cos(xx) * p1 - z * std::sin(xx) * q1);
  return x < 0.0 ? -j1 : j1;
}

Complex hankel_h0_2(double x) {
  const double v = std::fabs(x);
  double j0 = 0.0;
  double y0 = 0.0;
  if (v <= 3.0) {
    const double t2 = v * v * 0.1111111111111111;
    double j0_sum = 0.0;
    double y0_sum = 0.0;
    for (int k = 1; k <= 6; ++k) {
      const double power = std::pow(t2, k);
      j0_sum += kJ0Small[k - 1] * power;
      y0_sum += kY0Small[k - 1] * power;
    }
    j0 = 1.0 + j0_sum;
    // Y0 uses the finished j0, so j0 must be assigned first. At v = 0 the logarithm is minus
    // infinity, which makes the returned imaginary part plus infinity.
    y0 = (2.0 / PI) * std::log(v / 2.0) * j0 + 0.36746691 + y0_sum;
  } else {
    const double u = 3.0 / v;
    double f0_sum = 0.0;
    double theta0_sum = 0.0;
    for (int k = 1; k <= 6; ++k) {
      const double power = std::pow(u, k);
      f0_sum += kF0Large[k - 1] * power;
      theta0_sum += kTheta0Large[k - 1] * power;
    }
    const double f0 = 0.79788456 + f0_sum;
    const double theta0 = v - 0.78539816 + theta0_sum;
    j0 = f0 * std::cos(theta0) / std::sqrt(v);
    y0 = f0 * std::sin(theta0) / std::sqrt(v);
  }
  return {j0, -y0};
}

Complex hankel_h0_1(double x) {
  const Complex h2 = hankel_h0_2(x);
  return {h2.re, -h2.im};
}

} // namespace orvest
