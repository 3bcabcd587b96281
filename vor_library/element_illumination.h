// The station's wave as one scattering element (a patch, facet or wire segment) receives
// it: direct and ground-reflected parts, their directions and the azimuth at which the
// wave left the station.
#pragma once

#include "complex.h"
#include "ground_medium.h"
#include "vec3.h"
#include "vor_site.h"

namespace orvest {

struct ElementIllumination {
  Complex direct{0.0, 0.0};
  // The ground-reflected wave, the wave of the station's image with its own path phase.
  Complex reflected{0.0, 0.0};
  Vec3 incidence;                     // î: unit direction from the station to the element
  Vec3 horizontal;                    // ĥ: the horizontal polarisation, across î
  double horizontal_distance_m = 0.0; // ρ, at least 1e-6 m
  double source_height_m = 0.0;       // h1: the station above its reflecting plane
  double departure_azimuth_rad = 0.0; // counter-clockwise from east
};

// The wave at `point_m` of a scatterer that stands on the ground at `ground_level_m`.
// An element straight above or below the station (ρ below 1e-6 m) is taken 1e-6 m off
// it, so that the height gradient of the reflected wave's phase stays finite.
ElementIllumination illuminate_element(const VorSite& site, const GroundMedium& ground,
                                       const Vec3& point_m, double ground_level_m);

} // namespace orvest
