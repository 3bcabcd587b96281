// Latitude and longitude onto the site plane: the flat-earth offsets of the importer and
// editors, and Vincenty's geodesic inverse on the WGS-84 ellipsoid.
#pragma once

#include "common/geometry.h"

namespace tessaly {

// Flat-earth offsets of `point` from `reference` (one minute of latitude is one nautical
// mile of 6076 ft): End1X east, End1Y north, CentreRange, CentreAzimuth (5 decimals).
void LatLongToLocal(const udtScatGeometry& reference, udtScatGeometry& point);

// Vincenty's inverse from `reference` to `point`: CentreRange in feet, CentreAzimuth
// the forward azimuth at the reference in degrees, End1X and End1Y its east and north
// components. With `east_positive` 0 both longitudes are taken as west-positive.
// Coincident points set CentreAzimuth to 99999 and leave the rest; an iteration that
// does not settle within 19 passes leaves every output as it was.
void GeodesicInverse(const udtScatGeometry& reference, udtScatGeometry& point, int east_positive);

} // namespace tessaly
