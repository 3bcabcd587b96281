#include "wedge_diffraction.h"

#include <cmath>

#include "constants.h"
#include "numerics.h"

namespace orvest {
namespace {

// Below this |sin u| the cotangent is replaced by its limit next to the shadow or
// reflection boundary.
constexpr double kCotangentThreshold = 0.00001;

// cot(u) F(X) for one of the two terms: `sign` is +1 for the term in (pi + beta) and -1
// for the term in (pi - beta).
Complex cotangent_term(double distance_wavelengths, double beta_rad, double n, int sign,
                       double i_factor) {
  const double boundary_index = std::trunc((beta_rad + sign * PI) / (2.0 * PI * n) + 0.5);
  const double a = 1.0 + std::cos(beta_rad - 2.0 * PI * n * boundary_index);
  const double x = TWO_PI * distance_wavelengths * a;
  const FresnelPair fresnel = fresnel_integrals(std::sqrt(x));
  // Integral from sqrt(X) to infinity of e^(-j t^2).
  const Complex tail = scale_complex({0.5 - fresnel.c, fresnel.s - 0.5}, SQRT_HALF_PI);

  const double u = (PI + sign * beta_rad) / (2.0 * n);
  double cotangent = 0.0;
  if (std::fabs(std::sin(u)) > kCotangentThreshold) {
    cotangent = std::cos(u) * std::sqrt(a) / std::sin(u);
  } else {
    const double f = beta_rad / 2.0 - PI * n * boundary_index;
    if (sign > 0) {
      cotangent = -(n * std::sin(f) * SQRT_2);
      if (std::cos(f) < 0.0)
        cotangent = -cotangent;
    } else {
      cotangent = n * std::sin(f) * SQRT_2;
      if (std::cos(f) <= 0.0)
        cotangent = -cotangent;
    }
  }
  return Complex{0.0, cotangent * i_factor} * unit_phasor(x) * tail;
}

} // namespace

Complex wedge_diffraction(double distance_wavelengths, double beta_rad, double n) {
  const double i_factor = 2.0 * std::sqrt(TWO_PI * distance_wavelengths);
  return cotangent_term(distance_wavelengths, beta_rad, n, +1, i_factor) +
         cotangent_term(distance_wavelengths, beta_rad, n, -1, i_factor);
}

} // namespace orvest
