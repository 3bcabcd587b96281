// The Fresnel-zone grids of the scatterer models: how many elements (patches, facets,
// segments) a scatterer is cut into for a given station, and the limits of that count.
#pragma once

#include <optional>

#include "vec3.h"

namespace orvest {

// A grid beyond this many elements comes from a degenerate size or distance (or would
// not finish in any useful time); the scatterer is then left out of the run.
inline constexpr double MAX_SCATTERING_ELEMENTS = 100000.0;

// The outcome of cutting a scatterer into elements for the run's station.
enum class ElementGrid {
  Formed,   // the scatterer contributes through its elements
  NoGrid,   // the element size or count is 0 or undefined: the station lies at the
            // scatterer, or a size is not a usable number
  TooLarge, // more than MAX_SCATTERING_ELEMENTS elements would be needed
};

// The whole number of cells, each no longer than `cell_m`, that cover `extent_m`:
// trunc(extent / cell) + 1. Empty when that is not a finite count up to the maximum.
std::optional<int> cells_covering(double extent_m, double cell_m);

// Whether `cell_m` can size a grid at all (a positive length; +inf gives single cells).
inline bool usable_cell_size(double cell_m) { return cell_m > 0.0; }

// The smallest of the distances from `point` to a scatterer's middle and two end points.
double closest_reference_distance(const Vec3& point, const Vec3& middle, const Vec3& end_1,
                                  const Vec3& end_2);

} // namespace orvest
