// Complex arithmetic on pairs of doubles (real part first) for the arrays' far fields,
// and the sinc and arcsine functions of the pattern code.
#pragma once

#include <cstdint>

namespace tessaly {

// The sentinel both parts of a quotient take when the divisor is zero.
constexpr double kComplexDivideFailed = 9999999;

// (magnitude, phase in radians) becomes (real, imaginary) in place.
void PolarToRect(double& a, double& b);
void ComplexMultiply(double re1, double im1, double re2, double im2, double& re_out,
                     double& im_out);
// Both outputs 9999999 when both parts of the divisor are 0. When the program-wide error
// state is set as it finishes, `bytErrorFlag` becomes 1.
void ComplexDivide(double re1, double im1, double re2, double im2, double& re_out, double& im_out,
                   uint8_t& bytErrorFlag);
double ComplexMagnitude(double re, double im);
// sin(x) / x, 1 for x = 0.
double SincFactor(double x);
// arcsin in radians as arctan(x / sqrt(1 - x^2)); division-by-zero error for x = +-1,
// invalid-argument error beyond.
double ArcSine(double x);

} // namespace tessaly
