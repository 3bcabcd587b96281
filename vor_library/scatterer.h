// The family of scatterer models: each re-radiates the site's field towards an
// observation point and hands every elementary contribution to the point's record.
#pragma once

#include "complex.h"
#include "element_grid.h"
#include "ground_medium.h"
#include "observation_record.h"
#include "vec3.h"
#include "vor_site.h"

namespace orvest {

class Scatterer {
public:
  virtual ~Scatterer() = default;

  // Cuts the scatterer into its elements for this station and computes all that does not
  // depend on the observation point (the station's wave at every element, the slab's
  // reflection). Runs once before the points; ScatteredField must then be given the same
  // site and ground. A grid that is not Formed leaves the scatterer silent.
  virtual ElementGrid prepare(const VorSite& site, const GroundMedium& ground) = 0;

  // Adds each contribution (patch, facet or segment) to `record` with the azimuth at which
  // it left the site, and returns their sum. The point is in metres.
  virtual Complex ScatteredField(const Vec3& point_m, const VorSite& site,
                                 const GroundMedium& ground, ObservationRecord& record) const = 0;

  // Whether, after a prepare that formed a grid, some element's field can reach the point at
  // all. A reflecting surface (plate, cylinder) computes nothing at a point that lies, with
  // its image when the scatterer has a ground plane, behind every lit element, nor anywhere
  // when no element faces the station: such a point's field was not calculated, which is not
  // the same as no field. A wire radiates all round.
  virtual bool reaches(const Vec3& /*point_m*/) const { return true; }
};

} // namespace orvest
