/*
 * Builds the straight path from an element to the point and, over a ground plane, a second one
 * aimed at the point's mirror image.
 */
#include "radiation_paths.h"

#include <cmath>

namespace orvest {

Vec3 offset_to_image(const Vec3& element_m, const Vec3& point_m, double ground_level_m) {
  // The image lies at 2 ground - point.z: with element 10, point 30 and ground 5 it is at -20, a
  // rise of -30.
  const double image_rise_m = -(element_m.z + point_m.z - 2.0 * ground_level_m);
  return {point_m.x - element_m.x, point_m.y - element_m.y, image_rise_m};
}

RadiationPaths radiation_paths(const Vec3& element_m, const Vec3& point_m, bool ground_plane,
                               double ground_level_m, const GroundMedium& ground,
                               double angular_frequency_rad_per_s) {
  RadiationPaths result;
  const Vec3 straight = point_m - element_m;
  const double distance = straight.norm();
  result.path[0] = {straight / distance, distance, {1.0, 0.0}};
  if (ground_plane) {
    const Vec3 to_image = offset_to_image(element_m, point_m, ground_level_m);
    const double image_distance = to_image.norm();
    const Vec3 direction = to_image / image_distance;
    // An image below the element makes direction.z negative, so the minus sign yields a positive
    // grazing angle.
    result.path[1] = {
        direction, image_distance,
        ground.reflection_coefficient(-std::asin(direction.z), angular_frequency_rad_per_s)};
    result.count = 2;
  }
  return result;
}

} // namespace orvest
