/*
 * Sizes scatterer grids, turning an extent and a cell length into a bounded count, and finds the
 * nearest of three reference points.
 */
#include "element_grid.h"

#include <algorithm>
#include <cmath>

namespace orvest {

std::optional<int> cells_covering(double extent_m, double cell_m) {
  // An exact multiple still gets the extra cell: 10 m in 5 m cells gives 3.
  const double count = std::trunc(extent_m / cell_m) + 1.0;
  // Also false for NaN, so the conversion below is always defined.
  if (!(count >= 1.0 && count <= MAX_SCATTERING_ELEMENTS))
    return std::nullopt;
  return static_cast<int>(count);
}

double closest_reference_distance(const Vec3& point, const Vec3& middle, const Vec3& end_1,
                                  const Vec3& end_2) {
  const double d1 = (point - end_1).norm();
  const double d0 = (point - middle).norm();
  const double d2 = (point - end_2).norm();
  return std::min(std::min(d1, d0), d2);
}

} // namespace orvest
