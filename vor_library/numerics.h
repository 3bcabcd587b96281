// The special functions of the VOR field models: sinc, the Fresnel integrals of the
// wedge transition function, J1 for the Doppler bearing term, H0 for the wire model.
#pragma once

#include "complex.h"

namespace orvest {

// sin(x)/x, with its series near zero where the quotient loses precision.
double sinc(double x);

struct FresnelPair {
  double c = 0.0;
  double s = 0.0;
};

// C(x) and S(x) = integral from 0 to x of cos(t) (or sin(t)) / sqrt(2 pi t) dt, for
// x = z * z (Boersma's approximations, about 1e-9 on both sides of x = 4).
FresnelPair fresnel_integrals(double z);

// Bessel function of the first kind, order 1 (rational form below 8, asymptotic above).
double bessel_j1(double x);

// Hankel function of the second kind, order 0: J0(x) - j Y0(x). Infinite at x = 0.
Complex hankel_h0_2(double x);

// Hankel function of the first kind, order 0: J0(x) + j Y0(x), the outgoing cylindrical
// wave of fields that travel as exp(+jkR). Infinite at x = 0.
Complex hankel_h0_1(double x);

// The first argument when it is not smaller than the second.
inline double max_of(double a, double b) { return a >= b ? a : b; }

} // namespace orvest
