// Complex field values as plain (real, imaginary) pairs. The arithmetic is written out so
// that every product is evaluated in the same order on every build (std::complex's
// multiplication adds NaN recovery and may be reordered by the library).
#pragma once

#include <cmath>

namespace lanvik {

struct Complex {
  double re = 0.0;
  double im = 0.0;
};

inline Complex operator+(Complex a, Complex b) { return {a.re + b.re, a.im + b.im}; }
inline Complex operator-(Complex a, Complex b) { return {a.re - b.re, a.im - b.im}; }
inline Complex operator*(Complex a, Complex b) {
  return {a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re};
}
inline Complex operator*(Complex a, double s) { return {a.re * s, a.im * s}; }
inline Complex operator/(Complex a, double s) { return {a.re / s, a.im / s}; }
inline Complex& operator+=(Complex& a, Complex b) { return a = a + b; }

inline double magnitude(Complex a) { return std::sqrt(a.re * a.re + a.im * a.im); }

// The unit phasor cos(phase) + j sin(phase).
inline Complex phasor(double phase_rad) { return {std::cos(phase_rad), std::sin(phase_rad)}; }

} // namespace lanvik
