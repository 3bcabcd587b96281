// Latitude and longitude onto the site plane: Vincenty's geodesic inverse on the WGS-84
// ellipsoid, and the one conversion of a surveyed position into local feet built on it.
#pragma once

#include "common/geometry.h"

namespace tessaly {

// `point` on the site plane of `reference`: CentreRange the geodesic distance in feet,
// CentreAzimuth the forward azimuth at the reference in degrees (0 to below 360), End1X
// east and End1Y north of the reference along that azimuth. Every editor turns latitude and
// longitude into feet here, and a runway's bearing comes from here too, so a point typed at
// the runway's stop end lies on the centre line that bearing draws. Longitudes are
// east-positive; a difference across the date line is taken the short way. A point equal to
// the reference (or a pole given twice) gets zeros. False, with the outputs left as they
// were, for nearly antipodal points, where the geodesic does not settle.
bool LatLongToLocal(const udtScatGeometry& reference, udtScatGeometry& point);

// Vincenty's inverse from `reference` to `point`: CentreRange in feet, CentreAzimuth
// the forward azimuth at the reference in degrees, End1X and End1Y its east and north
// components. With `east_positive` 0 both longitudes are taken as west-positive.
// Coincident points set CentreAzimuth to 99999 and leave the rest; an iteration that
// does not settle within 19 passes leaves every output as it was.
void GeodesicInverse(const udtScatGeometry& reference, udtScatGeometry& point, int east_positive);

} // namespace tessaly
