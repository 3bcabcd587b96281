/*
 * Turns an azimuth and elevation into a relative field magnitude, by formula for codes 'D' and 'G'
 * and by linear interpolation in a table of degrees otherwise. A table is filled first, then
 * widened by complete_pattern, whose return value the caller has to store as point_count. The
 * lookup relies on angles that ascend from -180 to 180.
 */
#include "element_pattern.h"

#include <cmath>
#include <cstddef>
#include <iterator>

#include "constants.h"

namespace lanvik {
namespace {

// The built-in tables are single-precision data; they widen to double when copied.
constexpr float TABLE_F_ANGLE[] = {0,  2.5f, 5,  7.5f, 10, 15, 20, 25, 30,
                                   35, 40,   45, 50,   55, 60, 65, 180};
constexpr float TABLE_F_VALUE[] = {1,      0.991f, 0.962f, 0.925f, 0.848f, 0.562f,
                                   0.316f, 0.178f, 0.178f, 0.211f, 0.211f, 0.18f,
                                   0.138f, 0.088f, 0.051f, 0,      0};
constexpr float TABLE_M_ANGLE[] = {0,     1,     2,     3,  4,  5,  6,  7,  8,  9,  10,
                                   11,    12,    13,    14, 16, 17, 18, 19, 21, 23, 25,
                                   27.5f, 30.5f, 32.5f, 34, 35, 38, 41, 49, 50, 180};
constexpr float TABLE_M_VALUE[] = {1,      0.979f, 0.92f,  0.83f,  0.724f, 0.599f, 0.465f, 0.354f,
                                   0.259f, 0.175f, 0.115f, 0.069f, 0.057f, 0.023f, 0.026f, 0.026f,
                                   0.019f, 0.036f, 0.023f, 0.03f,  0.021f, 0.003f, 0.009f, 0.005f,
                                   0.003f, 0.007f, 0,      0.003f, 0.003f, 0.002f, 0,      0};

static_assert(std::size(TABLE_F_ANGLE) == 17 && std::size(TABLE_F_VALUE) == 17);
static_assert(std::size(TABLE_M_ANGLE) == 32 && std::size(TABLE_M_VALUE) == 32);

template <std::size_t N>
int copy_table(const float (&angles)[N], const float (&values)[N], ElementPattern& pattern) {
  for (std::size_t i = 0; i < N; ++i) {
    pattern.angle[i] = static_cast<double>(angles[i]);
    pattern.value[i] = static_cast<double>(values[i]);
  }
  return static_cast<int>(N);
}

} // namespace

void load_builtin_table(char code, ElementPattern& pattern) {
  pattern.point_count = code == 'F' ? copy_table(TABLE_F_ANGLE, TABLE_F_VALUE, pattern)
                                    : copy_table(TABLE_M_ANGLE, TABLE_M_VALUE, pattern);
}

// Works in place. count must be at least 1, and the arrays need room for the mirrored points: the
// 17 points of 'F' run from 0 to 180 and become 17 + 16 = 33.
int complete_pattern(ElementPattern& pattern, int count) {
  auto& angle = pattern.angle;
  auto& value = pattern.value;
  int n = count;
  if (angle[n - 1] < 180.0) {
    angle[n] = 180.0;
    // -180 and 180 are the same direction, so a table that starts at -180 closes with that value.
    value[n] = angle[0] == -180.0 ? value[0] : 0.0;
    ++n;
  }
  if (angle[0] < 0.0) {
    if (angle[0] > -180.0) {
      // Shifts from the end down, so no point is overwritten before it has moved.
      for (int i = n; i > 0; --i) {
        angle[i] = angle[i - 1];
        value[i] = value[i - 1];
      }
      ++n;
      angle[0] = -180.0;
      value[0] = value[n - 1];
    }
  } else {
    // A half pattern: mirror it, without repeating a 0-degree point.
    const int m = angle[0] == 0.0 ? n - 1 : n;
    // Old and new ranges overlap, hence the descending order. With 0, 10, 20, 180 m is 3: the
    // points move to indices 3 to 6, and 0 to 2 then receive -180, -20, -10.
    for (int i = n - 1; i >= 0; --i) {
      angle[i + m] = angle[i];
      value[i + m] = value[i];
    }
    n += m;
    for (int j = 0; j < m; ++j) {
      angle[j] = -angle[n - 1 - j];
      value[j] = value[n - 1 - j];
    }
  }
  return n;
}

double element_pattern(const ElementPattern& pattern, double azimuth_rad, double elevation_rad) {
  switch (pattern.code) {
  case 'D':
    return std::fabs(std::cos(azimuth_rad));
  case 'G': {
    const double sin_e = std::sin(elevation_rad);
    const double cos_e = std::cos(elevation_rad);
    const double horizontal = std::cos(azimuth_rad) * sin_e;
    const double psi = std::atan2(std::sin(azimuth_rad) * sin_e,
                                  std::sqrt(horizontal * horizontal + cos_e * cos_e));
    // The base must not be negative, since a power of 1.5 would then give NaN.
    return std::pow(std::fabs(sinc(TWO_PI * psi)), 1.5);
  }
  default:
    break;
  }
  // Positive table angles lie on the side reached by turning from the boresight toward -y.
  double t = -azimuth_rad / DEG_TO_RAD;
  if (t < -180.0)
    t += 360.0;
  else if (t > 180.0)
    t -= 360.0;
  const int n = pattern.point_count;
  const auto& angle = pattern.angle;
  const auto& value = pattern.value;
  int i = 1;
  // i ends as the upper end of the segment. The bound n - 1 keeps it in the table even if rounding
  // leaves t slightly above 180.
  while (i < n - 1 && angle[i] < t)
    ++i;
  return value[i - 1] + (value[i] - value[i - 1]) * (t - angle[i - 1]) / (angle[i] - angle[i - 1]);
}

} // namespace lanvik
