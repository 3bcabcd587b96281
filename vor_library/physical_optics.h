// The physical-optics reflection of the station's horizontally polarised wave by one
// element of a surface, shared by the rectangle and the cylinder.
#pragma once

#include "complex.h"
#include "slab_reflection.h"
#include "vec3.h"

namespace orvest {

// sin θ from cos θ for unit vectors whose dot product may round just past 1.
double sine_of_incidence(double cos_theta);

// The factor that turns the incident field into the surface current's radiation towards
// `scattered` (ŝ), for an element whose normal points into the surface. `incidence` (î)
// is the direction of travel of the wave, `horizontal` (ĥ) its polarisation. Only the
// lit face reflects: 0 unless the wave travels into the surface (cos θ > 0) and the
// scattered wave leaves it (n·ŝ < 0).
Complex polarisation_factor(const Vec3& normal, double cos_theta, double sin_theta,
                            const Vec3& horizontal, const Vec3& incidence, const Vec3& scattered,
                            const SlabCoefficients& reflection);

} // namespace orvest
