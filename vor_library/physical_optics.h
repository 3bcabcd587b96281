// The physical-optics reflection of the station's horizontally polarised wave by one
// element of a surface, shared by the rectangle and the cylinder.
#pragma once

#include "complex.h"
#include "slab_reflection.h"
#include "vec3.h"

namespace orvest {

// The physical-optics model reflects from the lit face only: the wave must travel into the
// surface (cos θ > 0) and the scattered wave leave it (n·ŝ < 0, with n pointing into the
// surface; any positive multiple of ŝ gives the same answer). Elsewhere it computes nothing,
// neither transmission nor the shadow behind the surface.
inline bool reflects_from_lit_face(double cos_theta, double normal_dot_scattered) {
  return cos_theta > 0.0 && normal_dot_scattered < 0.0;
}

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
