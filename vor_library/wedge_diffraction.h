// Uniform-theory diffraction by the edge of the VOR counterpoise, treated as the edge of
// a perfectly conducting half-plane.
#pragma once

#include "complex.h"

namespace orvest {

// The factor applied to every field of the VOR antenna.
inline constexpr double ANTENNA_FIELD_SCALE = 6.705883673;

// The two cotangent terms of the wedge diffraction coefficient, each with its Fresnel
// transition function, for a distance parameter in wavelengths, the angle beta (radians)
// and the wedge factor n. The constant factor of the coefficient is left to the caller.
Complex wedge_diffraction(double distance_wavelengths, double beta_rad, double n);

inline Complex scale_complex(const Complex& z, double s) { return {z.re * s, z.im * s}; }

} // namespace orvest
