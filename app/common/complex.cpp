/*
 * Stateless formulas on real and imaginary parts, except that ComplexDivide reads the program-wide
 * error state and ArcSine raises run-time errors.
 */
#include "common/complex.h"

#include <cmath>

#include "common/run_time_error.h"

namespace tessaly {

void PolarToRect(double& a, double& b) {
  // Copies, since a is overwritten before b is computed.
  const double magnitude = a;
  const double phase_rad = b;
  a = magnitude * std::cos(phase_rad);
  b = magnitude * std::sin(phase_rad);
}

void ComplexMultiply(double re1, double im1, double re2, double im2, double& re_out,
                     double& im_out) {
  re_out = re1 * re2 - im1 * im2;
  im_out = im1 * re2 + re1 * im2;
}

void ComplexDivide(double re1, double im1, double re2, double im2, double& re_out, double& im_out,
                   uint8_t& bytErrorFlag) {
  if (re2 == 0 && im2 == 0) {
    re_out = kComplexDivideFailed;
    im_out = kComplexDivideFailed;
  } else {
    const double denominator = re2 * re2 + im2 * im2;
    // Multiplies by the divisor's conjugate: 1 / (1 + 1i) has denominator 2 and gives 0.5 - 0.5i.
    re_out = (re1 * re2 + im1 * im2) / denominator;
    im_out = (im1 * re2 - re1 * im2) / denominator;
  }
  // Set here but never cleared, so the caller zeroes it first; a zero divisor alone does not set
  // it.
  if (ProgramError().Number != 0)
    bytErrorFlag = 1;
}

double ComplexMagnitude(double re, double im) { return std::sqrt(re * re + im * im); }

double SincFactor(double x) { return x == 0 ? 1 : std::sin(x) / x; }

double ArcSine(double x) {
  if (x == 0)
    return 0;
  // At 1 the root below is 0, beyond 1 its argument is negative.
  if (std::fabs(x) == 1)
    RaiseRunTimeError(kErrDivisionByZero);
  if (std::fabs(x) > 1)
    RaiseRunTimeError(kErrInvalidArgument);
  return std::atan(x / std::sqrt(1 - x * x));
}

} // namespace tessaly
