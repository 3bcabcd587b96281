/*
 * Turns a linear congruential integer stream into normal deviates, two per accepted point, keeping
 * the second for the next call.
 */
#include "gauss_random.h"

#include <cmath>

namespace lanvik {

int GaussRandom::next_integer() {
  state_ = state_ * 1103515245u + 12345u;
  return static_cast<int>((state_ / 65536u) % 32768u);
}

double GaussRandom::gauss_random() {
  if (has_cached_) {
    has_cached_ = false;
    return cached_;
  }
  double u = 0.0, v = 0.0, s = 0.0;
  // A zero s would break the logarithm and the division below.
  do {
    u = 2.0 * next_integer() / 32768.0 - 1.0;
    v = 2.0 * next_integer() / 32768.0 - 1.0;
    s = u * u + v * v;
  } while (s <= 0.0 || s >= 1.0);
  const double f = std::sqrt(-2.0 * std::log(s) / s);
  cached_ = v * f;
  has_cached_ = true;
  return u * f;
}

} // namespace lanvik
