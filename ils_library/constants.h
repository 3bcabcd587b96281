// Library-wide constants of Lanvik. Every angle constant derives from the library's
// own pi (3.14159265359, not the double-precision value) so results match the
// reference listings to the last digit.
#pragma once

#include <cmath>

namespace lanvik {

inline constexpr double PI_VALUE = 3.14159265359;
inline constexpr double TWO_PI = 2.0 * PI_VALUE;
inline constexpr double HALF_PI = PI_VALUE / 2.0;
inline constexpr double DEG_TO_RAD = PI_VALUE / 180.0;
inline constexpr double FT_PER_M = 3.280839895013123;
inline constexpr double C_FT_PER_S = 299792458.0 * FT_PER_M;
// 2 pi f x (1/30) for the 60, 90 and 150 Hz tones.
inline constexpr double TONE_PHASE_60 = 60.0 * PI_VALUE * (1.0 / 15.0);
inline constexpr double TONE_PHASE_90 = 90.0 * PI_VALUE * (1.0 / 15.0);
inline constexpr double TONE_PHASE_150 = 150.0 * PI_VALUE * (1.0 / 15.0);

// sin(x)/x, with its series near zero where the quotient loses precision.
inline double sinc(double x) {
  return std::fabs(x) >= 0.0001 ? std::sin(x) / x : 1.0 - x * x / 6.0;
}

} // namespace lanvik
