// The family of scatterer models: each re-radiates the site's field towards an
// observation point and hands every elementary contribution to the point's record.
#pragma once

#include "complex.h"
#include "ground_medium.h"
#include "observation_record.h"
#include "vec3.h"
#include "vor_site.h"

namespace orvest {

class Scatterer {
public:
  virtual ~Scatterer() = default;

  // Adds each contribution (patch, facet or segment) to `record` with the azimuth at which
  // it left the site, and returns their sum. The point is in metres.
  virtual Complex ScatteredField(const Vec3& point_m, const VorSite& site,
                                 const GroundMedium& ground, ObservationRecord& record) const = 0;
};

} // namespace orvest
