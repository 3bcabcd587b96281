/*
 * Asks the site for the incident field at the element's point, then derives the wave's direction,
 * polarisation axis and source height from the same result.
 */
#include "element_illumination.h"

#include <cmath>

namespace orvest {

ElementIllumination illuminate_element(const VorSite& site, const GroundMedium& ground,
                                       const Vec3& point_m, double ground_level_m) {
  const IncidentField incident = site.incident_field(point_m, ground, ground_level_m);
  const Vec3& station = site.reference_point();
  const double dx = point_m.x - station.x;
  const double dy = point_m.y - station.y;
  ElementIllumination result;
  double rho = std::hypot(dx, dy);
  // Only the distance is clamped: azimuth and direction keep the unclamped dx and dy.
  if (rho < 1e-6)
    rho = 1e-6;
  result.horizontal_distance_m = rho;
  result.departure_azimuth_rad = std::atan2(dy, dx);
  // The vertical part uses the antenna height returned with the field, not the station's z.
  result.incidence = unit_or_diagonal(Vec3(dx, dy, point_m.z - incident.antenna_height_m));
  result.horizontal = unit_or_diagonal(Vec3(result.incidence.y, -result.incidence.x, 0.0));
  result.source_height_m = incident.antenna_height_m - incident.plane_height_m;
  result.direct = incident.field.direct;
  // The image's wave already carries the phase of its own, longer path.
  result.reflected = incident.field.reflected;
  return result;
}

} // namespace orvest
