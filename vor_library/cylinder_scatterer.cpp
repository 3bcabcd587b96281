/*
 * Computes the field that a cylinder, or a sector of one, scatters from a VOR station to an
 * observation point. The curved face is cut into facets, set in rings along the axis; across a
 * facet the field is integrated numerically over the arc, along the axis in closed form. prepare
 * must run first: it sizes the grid and stores, for each facet and arc node, what does not depend
 * on the observation point. ScatteredField then sums the facets for one point, and reaches asks
 * whether some facet can reflect towards it at all.
 */
#include "cylinder_scatterer.h"

#include <cmath>
#include <stdexcept>

#include "constants.h"
#include "gauss_legendre.h"
#include "numerics.h"
#include "physical_optics.h"
#include "radiation_paths.h"

namespace orvest {

// Gives a right-handed set of unit vectors. With both angles zero the axis is vertical; a tilt
// leans it towards (-sin r, cos r), so 90 degrees at no rotation lays it along y.
CylinderFrame cylinder_frame(double rotation_deg, double tilt_deg) {
  const double r = -(rotation_deg * DEG_TO_RAD);
  const double b = HALF_PI - tilt_deg * DEG_TO_RAD;
  return {{std::cos(r), std::sin(r), 0.0},
          {-std::sin(b) * std::sin(r), std::sin(b) * std::cos(r), -std::cos(b)},
          {-std::cos(b) * std::sin(r), std::cos(b) * std::cos(r), std::sin(b)}};
}

CylinderSector cylinder_sector(double sector_start_deg, double sector_end_deg) {
  // Angles are taken as 90 degrees minus the input, which reverses their order, so the sector's
  // end becomes the origin. From 350 to 10 degrees: origin 80, span -260 - 80 = -340, plus 360 =
  // 20.
  const double origin = HALF_PI - sector_end_deg * DEG_TO_RAD;
  double span = (HALF_PI - sector_start_deg * DEG_TO_RAD) - origin;
  // Equal start and end give a span of zero and so become the full circle.
  if (!(span > 0.0))
    span += TWO_PI;
  return {origin, span};
}

CylinderScatterer::CylinderScatterer(const Vec3& reference_point_ft, double diameter_ft,
                                     double height_ft, double rotation_deg, double tilt_deg,
                                     double sector_start_deg, double sector_end_deg,
                                     int material_index, unsigned char negative,
                                     unsigned char ground_plane, double ground_elevation_ft,
                                     double facet_zone_fraction)
    : reference_point_m_(reference_point_ft * M_PER_FT),
      frame_(cylinder_frame(rotation_deg, tilt_deg)), radius_m_(diameter_ft * M_PER_FT * 0.5),
      height_m_(height_ft * M_PER_FT), sector_(cylinder_sector(sector_start_deg, sector_end_deg)),
      slab_(material_slab(material_index)), field_sign_(negative == 1 ? -1.0 : 1.0),
      ground_level_m_(ground_elevation_ft * M_PER_FT), ground_plane_(ground_plane),
      facet_zone_fraction_(facet_zone_fraction) {}

// The half picks the middle of facet j; the facet angle must already have been set by form_grid.
Vec3 CylinderScatterer::facet_direction(int j) const {
  const double psi = sector_.origin_rad + (j + 0.5) * facet_angle_rad_;
  return frame_.y_axis * std::sin(psi) + frame_.x_axis * std::cos(psi);
}

ElementGrid CylinderScatterer::form_grid(double distance_m, double wavelength_m) {
  // Facets follow the Fresnel zone seen from the nearest part of the surface; around the
  // sector they also follow Φ/π, so half a circle or more has at least three facets.
  const double facet_size =
      facet_zone_fraction_ * std::sqrt(wavelength_m * (distance_m - radius_m_));
  if (!usable_cell_size(facet_size))
    return ElementGrid::NoGrid;
  const double span = sector_.span_rad;
  // The larger ratio is truncated before the odd count is formed: 4 gives 5 facets, 5 gives 7, and
  // a full circle with coarse facets gives 2 and so 3.
  const double around =
      std::trunc(max_of(span * radius_m_ / facet_size, span / (DEG_TO_RAD * 180.0)));
  // The smallest odd count above `around`, so one facet always faces the sector's middle.
  const double facets_around = 2.0 * std::trunc((around + 1.0) / 2.0) + 1.0;
  const std::optional<int> rings = cells_covering(height_m_, facet_size);
  // The counts stay doubles until they are known to fit, since converting a double outside the
  // range of int is undefined. The negated test also turns away a NaN.
  if (!(facets_around >= 1.0 && facets_around <= MAX_SCATTERING_ELEMENTS) || !rings ||
      facets_around * *rings > MAX_SCATTERING_ELEMENTS)
    return ElementGrid::TooLarge;
  facets_around_ = static_cast<int>(facets_around);
  rings_ = *rings;
  ring_height_m_ = height_m_ / rings_;
  facet_angle_rad_ = span / facets_around_;
  facet_width_m_ = 2.0 * radius_m_ * std::sin(facet_angle_rad_ / 2.0);
  return ElementGrid::Formed;
}

// Clears the previous grid and marks the object prepared before anything can fail, so after a
// refused grid ScatteredField adds up no facets and returns zero.
ElementGrid CylinderScatterer::prepare(const VorSite& site, const GroundMedium& ground) {
  prepared_ = true;
  facets_.clear();
  node_surfaces_.clear();
  facets_around_ = 0;
  rings_ = 0;
  const double wavelength = site.wavelength();
  wavenumber_ = site.wavenumber();
  angular_frequency_ = site.angular_frequency();
  prefactor_ = Complex{0.0, field_sign_ / (2.0 * wavelength)};

  const double distance = (reference_point_m_ - site.reference_point()).norm();
  const ElementGrid grid = form_grid(distance, wavelength);
  if (grid != ElementGrid::Formed) {
    facets_around_ = 0;
    rings_ = 0;
    return grid;
  }

  // The chord's distance from the axis, and the arc nodes across the chord, taken from
  // the quadrature itself so that they are the points it evaluates.
  const double a = radius_m_;
  const double w = facet_width_m_;
  const double chord_distance = std::sqrt(a * a - w * w / 4.0);
  // Run only for its nodes; the zero result is dropped. Pair i goes to entries 2i and 2i + 1, the
  // places arc_integral reads, so limits and node count must stay the same in both calls.
  gauss_legendre_pairs(
      [&](std::size_t i, double lower, double upper) {
        for (int side = 0; side < 2; ++side) {
          const double x = side == 0 ? lower : upper;
          const double rho_x = std::sqrt(a * a - x * x);
          arc_nodes_[2 * i + static_cast<std::size_t>(side)] = {x, rho_x - chord_distance,
                                                                rho_x / a};
        }
        return Complex{0.0, 0.0};
      },
      -w / 2.0, w / 2.0, kArcNodes);

  const std::size_t facet_count =
      static_cast<std::size_t>(rings_) * static_cast<std::size_t>(facets_around_);
  facets_.reserve(facet_count);
  node_surfaces_.reserve(facet_count * kArcNodes);
  for (int i = 0; i < rings_; ++i) {
    const Vec3 ring_centre = reference_point_m_ + frame_.axis * ((i + 0.5) * ring_height_m_);
    for (int j = 0; j < facets_around_; ++j) {
      Facet facet;
      facet.radial = facet_direction(j);
      facet.tangent = cross(frame_.axis, facet.radial);
      facet.centre_m = ring_centre + facet.radial * chord_distance;
      facet.wave = illuminate_element(site, ground, facet.centre_m, ground_level_m_);
      // Extra path per metre along the axis for the ground-reflected incident wave: 2h / d for a
      // vertical axis, zero for a horizontal one.
      facet.reflected_axis_gradient =
          2.0 * frame_.axis.z * facet.wave.source_height_m / facet.wave.horizontal_distance_m;
      facet.first_node = node_surfaces_.size();
      for (const ArcNode& node : arc_nodes_) {
        NodeSurface surface;
        // The arc point at tangential offset x lies at ρx·ê + x·t̂ from the axis.
        surface.normal = facet.tangent * -(node.offset_m / a) - facet.radial * node.arc_factor;
        // The normal points inwards, so the cosine is positive where the incidence vector runs
        // into the face from outside.
        surface.cos_theta = dot(surface.normal, facet.wave.incidence);
        surface.sin_theta = sine_of_incidence(surface.cos_theta);
        surface.slab =
            slab_reflection(slab_, angular_frequency_, surface.cos_theta, surface.sin_theta);
        node_surfaces_.push_back(surface);
      }
      facets_.push_back(facet);
    }
  }
  return ElementGrid::Formed;
}

Complex CylinderScatterer::node_value(const Facet& facet, const NodeSurface& surface,
                                      const ArcNode& node, const Vec3& scattered, double q_tangent,
                                      double q_radial) const {
  const Complex p =
      polarisation_factor(surface.normal, surface.cos_theta, surface.sin_theta,
                          facet.wave.horizontal, facet.wave.incidence, scattered, surface.slab);
  // Path difference of the arc point against the facet centre.
  const double phase = wavenumber_ * (node.radial_offset_m * q_radial + node.offset_m * q_tangent);
  // Dividing by the arc factor turns a step along the chord into one along the arc: at x = 0.6 a
  // the factor is 0.8 and the weight 1.25.
  return p * unit_phasor(phase) / node.arc_factor;
}

Complex CylinderScatterer::arc_integral(const Facet& facet, const Vec3& scattered, double q_tangent,
                                        double q_radial) const {
  const NodeSurface* surfaces = node_surfaces_.data() + facet.first_node;
  return gauss_legendre_pairs(
      [&](std::size_t i, double, double) {
        const std::size_t lower = 2 * i;
        const std::size_t upper = lower + 1;
        return node_value(facet, surfaces[lower], arc_nodes_[lower], scattered, q_tangent,
                          q_radial) +
               node_value(facet, surfaces[upper], arc_nodes_[upper], scattered, q_tangent,
                          q_radial);
      },
      -facet_width_m_ / 2.0, facet_width_m_ / 2.0, kArcNodes);
}

Complex CylinderScatterer::facet_field(const Facet& facet, const Vec3& point_m,
                                       const GroundMedium& ground) const {
  const double k = wavenumber_;
  const RadiationPaths paths = radiation_paths(facet.centre_m, point_m, ground_plane_ != 0,
                                               ground_level_m_, ground, angular_frequency_);
  // The direct and the ground-reflected incident waves share the arc integral and differ only in
  // their phase along the axis. Two sums are therefore kept, each scaled by its own amplitude at
  // the end.
  Complex direct_sum{0.0, 0.0};
  Complex reflected_sum{0.0, 0.0};
  for (int pass = 0; pass < paths.count; ++pass) {
    const RadiationPath& path = paths.path[static_cast<std::size_t>(pass)];
    const Vec3 q = facet.wave.incidence - path.direction;
    const Complex across =
        arc_integral(facet, path.direction, dot(q, facet.tangent), dot(q, facet.radial));
    const Complex t = unit_phasor(k * path.distance_m) *
                      (across * ring_height_m_ * path.ground_factor) / path.distance_m;
    const double q_axis = dot(q, frame_.axis);
    direct_sum += t * sinc(0.5 * k * ring_height_m_ * q_axis);
    reflected_sum += t * sinc(0.5 * k * ring_height_m_ * (q_axis + facet.reflected_axis_gradient));
  }
  return prefactor_ * (direct_sum * facet.wave.direct + reflected_sum * facet.wave.reflected);
}

Complex CylinderScatterer::ScatteredField(const Vec3& point_m, const VorSite&,
                                          const GroundMedium& ground,
                                          ObservationRecord& record) const {
  if (!prepared_)
    throw std::logic_error("CylinderScatterer::ScatteredField before prepare");
  Complex total{0.0, 0.0};
  for (const Facet& facet : facets_) {
    const Complex field = facet_field(facet, point_m, ground);
    total += field;
    // Recorded facet by facet, because the departure azimuth belongs to the facet and is lost in
    // the total.
    record.add_scattered_field(field, facet.wave.departure_azimuth_rad);
  }
  return total;
}

// One reflecting node is enough, because the normal turns across the arc and a facet may reflect
// from only a part of it.
bool CylinderScatterer::reflects_along(const Facet& facet, const Vec3& towards) const {
  const NodeSurface* surfaces = node_surfaces_.data() + facet.first_node;
  for (std::size_t node = 0; node < kArcNodes; ++node)
    if (reflects_from_lit_face(surfaces[node].cos_theta, dot(surfaces[node].normal, towards)))
      return true;
  return false;
}

// Tries the point itself and, over a ground plane, the offset to the image. Before prepare, or
// after a refused grid, there are no facets and the answer is false.
bool CylinderScatterer::reaches(const Vec3& point_m) const {
  for (const Facet& facet : facets_) {
    if (reflects_along(facet, point_m - facet.centre_m))
      return true;
    if (ground_plane_ != 0 &&
        reflects_along(facet, offset_to_image(facet.centre_m, point_m, ground_level_m_)))
      return true;
  }
  return false;
}

} // namespace orvest
