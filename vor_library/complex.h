// The complex fields of the VOR model: a pair of doubles with the arithmetic the field
// sums need. Division and the modulus are scaled so that no intermediate square
// overflows; a zero or undefined divisor gives NaN in both parts.
#pragma once

#include <cmath>
#include <limits>

namespace orvest {

struct Complex {
  double re = 0.0;
  double im = 0.0;

  constexpr Complex() = default;
  constexpr Complex(double real, double imaginary) : re(real), im(imaginary) {}

  constexpr Complex& operator+=(const Complex& other) {
    re += other.re;
    im += other.im;
    return *this;
  }
  constexpr Complex& operator-=(const Complex& other) {
    re -= other.re;
    im -= other.im;
    return *this;
  }
};

constexpr Complex operator+(const Complex& a, const Complex& b) {
  return {a.re + b.re, a.im + b.im};
}
constexpr Complex operator-(const Complex& a, const Complex& b) {
  return {a.re - b.re, a.im - b.im};
}
constexpr Complex operator-(const Complex& a) { return {-a.re, -a.im}; }
constexpr Complex operator*(const Complex& a, const Complex& b) {
  return {a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re};
}
constexpr Complex operator*(const Complex& a, double s) { return {a.re * s, a.im * s}; }
constexpr Complex operator*(double s, const Complex& a) { return {a.re * s, a.im * s}; }
constexpr Complex operator/(const Complex& a, double s) { return {a.re / s, a.im / s}; }
constexpr bool operator==(const Complex& a, const Complex& b) {
  return a.re == b.re && a.im == b.im;
}

// Smith's scaled division: the larger part of the divisor is divided out first.
inline Complex operator/(const Complex& a, const Complex& b) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  if (std::isnan(b.re) || std::isnan(b.im) || (b.re == 0.0 && b.im == 0.0))
    return {nan, nan};
  if (std::fabs(b.re) >= std::fabs(b.im)) {
    const double ratio = b.im / b.re;
    const double denominator = b.re + b.im * ratio;
    return {(a.re + a.im * ratio) / denominator, (a.im - a.re * ratio) / denominator};
  }
  const double ratio = b.re / b.im;
  const double denominator = b.re * ratio + b.im;
  return {(a.re * ratio + a.im) / denominator, (a.im * ratio - a.re) / denominator};
}

inline double abs(const Complex& z) { return std::hypot(z.re, z.im); }

inline double arg(const Complex& z) { return std::atan2(z.im, z.re); }

// e^(j angle).
inline Complex unit_phasor(double angle_rad) { return {std::cos(angle_rad), std::sin(angle_rad)}; }

inline Complex exp(const Complex& z) {
  const double magnitude = std::exp(z.re);
  return {magnitude * std::cos(z.im), magnitude * std::sin(z.im)};
}

// Principal root: non-negative real part, imaginary part with the operand's sign; on the
// negative real axis (either sign of zero) the root with positive imaginary part.
inline Complex sqrt(const Complex& z) {
  if (z.re == 0.0 && z.im == 0.0)
    return {0.0, 0.0};
  const double t = std::sqrt(0.5 * (std::fabs(z.re) + abs(z)));
  if (z.re >= 0.0)
    return {t, z.im / (2.0 * t)};
  const double imaginary = z.im < 0.0 ? -t : t;
  return {std::fabs(z.im) / (2.0 * t), imaginary};
}

} // namespace orvest
