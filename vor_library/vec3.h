// A point or direction of the site model in metres: x east, y north, z up.
#pragma once

#include <cmath>

namespace orvest {

struct Vec3 {
  double x = 0.0;
  double y = 0.0;
  double z = 0.0;

  constexpr Vec3() = default;
  constexpr Vec3(double x_value, double y_value, double z_value)
      : x(x_value), y(y_value), z(z_value) {}

  double norm() const { return std::sqrt(x * x + y * y + z * z); }
};

constexpr Vec3 operator/(const Vec3& v, double d) { return {v.x / d, v.y / d, v.z / d}; }

} // namespace orvest
