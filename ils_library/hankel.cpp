/*
 * Evaluates both order-0 Hankel functions from one pair of fits: hankel2_0 does the work and
 * hankel1_0 flips the sign of its imaginary part. Only |x| enters, so both are even in x.
 */
#include "hankel.h"

#include <cmath>

#include "constants.h"

namespace lanvik {

Complex hankel2_0(double x) {
  const double ax = std::fabs(x);
  double j0 = 0.0, y0 = 0.0;
  if (ax <= 3.0) {
    // Scaled to stay within 0 and 1: x = 1.5 gives t = 0.25.
    const double t = (ax / 3.0) * (ax / 3.0);
    j0 = 1.0 + t * (-2.2499997 +
                    t * (1.2656208 +
                         t * (-0.3163866 + t * (0.0444479 + t * (-0.0039444 + t * 0.0002100)))));
    y0 = (1.0 / HALF_PI) * std::log(ax / 2.0) * j0 + 0.36746691 +
         t * (0.60559366 +
              t * (-0.74350384 +
                   t * (0.25300117 + t * (-0.04261214 + t * (0.00427916 - t * 0.00024846)))));
  } else {
    const double s = 3.0 / ax;
    const double f0 =
        0.79788456 +
        s * (-0.00000077 +
             s * (-0.00552740 +
                  s * (-0.00009512 + s * (0.00137237 + s * (-0.00072805 + s * 0.00014476)))));
    const double theta0 =
        ax - 0.78539816 +
        s * (-0.04166397 +
             s * (-0.00003954 +
                  s * (0.00262573 + s * (-0.00054125 + s * (-0.00029333 + s * 0.00013558)))));
    // One modulus and one phase serve both functions, through the cosine and the sine.
    const double amplitude = f0 / std::sqrt(ax);
    j0 = amplitude * std::cos(theta0);
    y0 = amplitude * std::sin(theta0);
  }
  return {j0, -y0};
}

Complex hankel1_0(double x) {
  const Complex h2 = hankel2_0(x);
  return {h2.re, -h2.im};
}

} // namespace lanvik
