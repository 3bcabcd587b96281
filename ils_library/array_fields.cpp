/*
 * Sums a spherical wave per element, scales the sum by the element pattern and a sign, and returns
 * the direct and image fields separately. For the ground image, direct_fields runs array_pass
 * again with the point mirrored below ground, while element_fields has element_pass mirror the
 * element instead; both give the same path length. Outputs are overwritten and no state is kept
 * between calls.
 */
#include "array_fields.h"

#include <cmath>

#include "element_pattern.h"

namespace lanvik {
namespace {

// Pattern factor in the direction (dx, dy, dz); straight up or down the direction has no
// azimuth and no factor applies.
double pattern_factor(const ElementPattern& pattern, double dx, double dy, double dz) {
  if (dx == 0.0 && dy == 0.0)
    return 1.0;
  const double elevation = std::atan2(dz, std::sqrt(dx * dx + dy * dy));
  // The difference is not wrapped into -pi to pi: azimuth -3 with boresight 3 gives -6.
  const double azimuth = std::atan2(dy, dx) - pattern.boresight;
  return element_pattern(pattern, azimuth, elevation);
}

void array_pass(const ArrayRecord& array, const ElementPattern& pattern, const Vec3& point,
                double z, double sign, Complex& csb, Complex& sbo) {
  const double k = array.wave_number;
  Complex csb_sum, sbo_sum;
  for (int i = 0; i < array.element_count; ++i) {
    const Vec3& element = array.element_position[static_cast<std::size_t>(i)];
    const double dx = point.x - element.x, dy = point.y - element.y, dz = z - element.z;
    const double r = std::sqrt(dx * dx + dy * dy + dz * dz);
    const Complex wave = phasor(k * r);
    csb_sum += array.csb_current[static_cast<std::size_t>(i)] * wave / r;
    sbo_sum += array.sbo_current[static_cast<std::size_t>(i)] * wave / r;
  }
  // One factor serves the whole array, taken in the direction from its centroid; element_pass
  // takes it from the element itself.
  const double factor = pattern_factor(pattern, point.x - array.centroid_x,
                                       point.y - array.centroid_y, z - array.centroid_z);
  csb = csb_sum * factor * sign;
  sbo = sbo_sum * factor * sign;
}

void element_pass(const ArrayRecord& array, const ElementPattern& pattern, int element_index,
                  const Vec3& point, double element_z, double sign, Complex& csb, Complex& sbo) {
  const Vec3& element = array.element_position[static_cast<std::size_t>(element_index)];
  const double dx = point.x - element.x, dy = point.y - element.y, dz = point.z - element_z;
  const double r = std::sqrt(dx * dx + dy * dy + dz * dz);
  const Complex wave = phasor(array.wave_number * r);
  const double factor = pattern_factor(pattern, dx, dy, dz);
  csb = array.csb_current[static_cast<std::size_t>(element_index)] * wave / r * factor * sign;
  sbo = array.sbo_current[static_cast<std::size_t>(element_index)] * wave / r * factor * sign;
}

} // namespace

void direct_fields(const ArrayRecord& array, const ElementPattern& pattern, char ground_code,
                   const Vec3& point, Complex csb[2], Complex sbo[2]) {
  // Zeros come first so that an array without elements and a call without ground both leave
  // defined outputs.
  csb[0] = csb[1] = sbo[0] = sbo[1] = Complex{};
  if (array.element_count < 1)
    return;
  array_pass(array, pattern, point, point.z, 1.0, csb[0], sbo[0]);
  if (ground_code == 'G')
    array_pass(array, pattern, point, -point.z, -1.0, csb[1], sbo[1]);
}

// The caller must pass an index from 0 to element_count - 1; element_count is not consulted here.
void element_fields(const ArrayRecord& array, const ElementPattern& pattern, int element,
                    char ground_code, const Vec3& point, Complex csb[2], Complex sbo[2]) {
  const double element_z = array.element_position[static_cast<std::size_t>(element)].z;
  element_pass(array, pattern, element, point, element_z, 1.0, csb[0], sbo[0]);
  if (ground_code != 'G') {
    csb[1] = sbo[1] = Complex{};
    return;
  }
  // With the element at height 12 and the point at 300, dz is 312, the same length that array_pass
  // gets from -300 - 12.
  element_pass(array, pattern, element, point, -element_z, -1.0, csb[1], sbo[1]);
}

} // namespace lanvik
