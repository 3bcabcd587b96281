// The surface of a building wall or a tower as a thin slab of its material: the
// electrical constants of the eleven materials and the slab's reflection coefficients.
#pragma once

#include "complex.h"

namespace orvest {

// Every wall and tower is taken as 0.1 ft thick.
inline constexpr double SLAB_THICKNESS_M = 0.03048;

struct SlabMedium {
  double permittivity = 0.0; // absolute, F/m
  double permeability = 0.0; // absolute, H/m
  double conductivity = 0.0; // S/m
  double thickness_m = SLAB_THICKNESS_M;
};

// The slab of material 0-10 ("Steel" to "Soil"); the record's setter has limited the index.
SlabMedium material_slab(int material_index);

struct SlabCoefficients {
  Complex perpendicular; // R⊥: electric field normal to the plane of incidence
  Complex parallel;      // R∥: electric field in the plane of incidence
};

// Reflection of a plane wave arriving at angle θ from the normal: the two faces' Fresnel
// coefficients combined over the multiple bounces inside the slab (the transfer-matrix
// result for a lossy layer in free space).
SlabCoefficients slab_reflection(const SlabMedium& slab, double angular_frequency_rad_per_s,
                                 double cos_theta, double sin_theta);

} // namespace orvest
