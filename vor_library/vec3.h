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
constexpr Vec3 operator*(const Vec3& v, double s) { return {v.x * s, v.y * s, v.z * s}; }
constexpr Vec3 operator*(double s, const Vec3& v) { return {v.x * s, v.y * s, v.z * s}; }
constexpr Vec3 operator+(const Vec3& a, const Vec3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
constexpr Vec3 operator-(const Vec3& a, const Vec3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
constexpr Vec3 operator-(const Vec3& v) { return {-v.x, -v.y, -v.z}; }

constexpr double dot(const Vec3& a, const Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

constexpr Vec3 cross(const Vec3& a, const Vec3& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// The unit vector along v; a vector of length 0 has no direction and gives the diagonal
// (1, 1, 1)/sqrt(3), so that the field models stay computable at that point.
inline Vec3 unit_or_diagonal(const Vec3& v) {
  const double length = v.norm();
  if (length == 0.0) {
    const double component = 1.0 / std::sqrt(3.0);
    return {component, component, component};
  }
  return v / length;
}

} // namespace orvest
