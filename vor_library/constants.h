// Library-wide constants of Orvest. Every angle constant derives from the full
// double-precision pi; lengths convert with the international foot and nautical mile.
#pragma once

#include <cmath>

namespace orvest {

inline constexpr double PI = 3.141592653589793;
inline constexpr double TWO_PI = PI + PI;
inline constexpr double FOUR_PI = PI * 4.0;
inline constexpr double HALF_PI = PI * 0.5;
inline constexpr double DEG_TO_RAD = PI * 0.005555555555555556;
inline const double SQRT_HALF_PI = std::sqrt(PI * 0.5);
inline const double SQRT_2 = std::sqrt(2.0);
inline constexpr double MU_0 = PI * 4e-7;
inline constexpr double SPEED_OF_LIGHT_M_PER_S = 299792458.0;
inline constexpr double EPSILON_0 = 1.0 / (SPEED_OF_LIGHT_M_PER_S * SPEED_OF_LIGHT_M_PER_S * MU_0);
inline const double Z_0 = std::sqrt(MU_0 / EPSILON_0);

inline constexpr double M_PER_FT = 0.3048;
inline constexpr double M_PER_NMI = 1852.0;

} // namespace orvest
