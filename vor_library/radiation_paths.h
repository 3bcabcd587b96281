// The ways an element's re-radiated field reaches the observation point: straight, and,
// when the scatterer has its own ground, by way of that ground.
#pragma once

#include <array>

#include "complex.h"
#include "ground_medium.h"
#include "vec3.h"

namespace orvest {

struct RadiationPath {
  Vec3 direction;    // ŝ: unit vector from the element towards the point (or its image)
  double distance_m; // R
  Complex ground_factor{1.0, 0.0}; // Γ: 1 on the straight path
};

struct RadiationPaths {
  std::array<RadiationPath, 2> path;
  int count = 1;
};

// The vector from `element_m` to the mirror image of `point_m` in the plane z = ground_level_m.
Vec3 offset_to_image(const Vec3& element_m, const Vec3& point_m, double ground_level_m);

// The straight path from `element_m` to `point_m`, and with `ground_plane` set the path
// to the point's mirror image in the plane z = ground_level_m, weighted by the ground's
// reflection at that path's grazing angle (negative when the image lies above the element).
RadiationPaths radiation_paths(const Vec3& element_m, const Vec3& point_m, bool ground_plane,
                               double ground_level_m, const GroundMedium& ground,
                               double angular_frequency_rad_per_s);

} // namespace orvest
