/*
 * Computes the field a VOR antenna sends to a point as a direct part plus a part reflected in a
 * horizontal plane. The constructor converts feet and MHz to metres and radians and derives the
 * edge geometry once, so the const field methods only read it. Both public entry points go through
 * site_field, which picks the source height, reflecting plane and antenna mode from the VOR type
 * and the point's position. It then calls antenna_field twice, for the real path and for the image
 * path, and weights the second by a reflection factor.
 */
#include "vor_site.h"

#include <cmath>

#include "constants.h"
#include "wedge_diffraction.h"

namespace orvest {

VorSite::VorSite(int vor_type, double frequency_mhz, const Vec3& counterpoise_centre_ft,
                 double counterpoise_radius_ft, double antenna_height_ft,
                 double ground_elevation_ft)
    : vor_type_(vor_type),
      reference_point_m_(counterpoise_centre_ft.x * M_PER_FT, counterpoise_centre_ft.y * M_PER_FT,
                         counterpoise_centre_ft.z * M_PER_FT),
      counterpoise_radius_m_(counterpoise_radius_ft * M_PER_FT),
      antenna_height_m_(antenna_height_ft * M_PER_FT),
      wavelength_m_(SPEED_OF_LIGHT_M_PER_S / (frequency_mhz * 1000000.0)),
      angular_frequency_rad_per_s_(TWO_PI * frequency_mhz * 1000000.0),
      wavenumber_rad_per_m_(TWO_PI / wavelength_m_), wedge_factor_(2.0),
      ground_elevation_m_(ground_elevation_ft * M_PER_FT) {
  // Type 3 has its reference point at the antenna itself, so site_field uses this z as the source
  // height without adding the antenna height again.
  if (vor_type_ == 3)
    reference_point_m_.z += antenna_height_ft * M_PER_FT;
  // The edge as seen from the antenna: 4 ft over a 26 ft radius gives about 8.75 degrees and 8.02
  // m, which puts the reflection boundary at 171.25 degrees and the shadow boundary at 188.75.
  edge_angle_rad_ = std::atan2(antenna_height_m_, counterpoise_radius_m_);
  edge_distance_m_ = std::hypot(antenna_height_m_, counterpoise_radius_m_);
  edge_distance_wavelengths_ = edge_distance_m_ / wavelength_m_;
  reflection_boundary_rad_ = PI - edge_angle_rad_;
  shadow_boundary_rad_ = PI + edge_angle_rad_;
  // Incident field at the edge times the constant factor of the diffraction coefficient,
  // -e^(-j pi/4) / (2 n sqrt(2 pi k)).
  const Complex incident_at_edge = unit_phasor(wavenumber_rad_per_m_ * edge_distance_m_) *
                                   (std::cos(edge_angle_rad_) / edge_distance_m_);
  const Complex coefficient =
      -unit_phasor(-PI / 4.0) / (2.0 * wedge_factor_ * std::sqrt(TWO_PI * wavenumber_rad_per_m_));
  edge_factor_ = incident_at_edge * coefficient;
}

Complex VorSite::antenna_field(double distance_m, double elevation_rad, AntennaMode mode) const {
  if (distance_m == 0.0 || std::isnan(distance_m))
    return {0.0, 0.0};
  const double k = wavenumber_rad_per_m_;
  Complex field{0.0, 0.0};
  if (mode == AntennaMode::FreeSpace) {
    field = unit_phasor(k * distance_m) * (std::cos(elevation_rad) / distance_m);
  } else {
    const double radius = counterpoise_radius_m_;
    const double h = antenna_height_m_;
    const double horizontal = distance_m * std::fabs(std::cos(elevation_rad));
    const double height = distance_m * std::sin(elevation_rad);
    // Angle of the point seen from the edge, from the upper face over the top.
    double phi = std::atan2(height, radius - horizontal);
    // Points below the counterpoise plane come out negative; wrapping keeps them past PI. Left at
    // -170 degrees instead of 190, such a point would pass both tests below and count as lit.
    if (phi < 0.0)
      phi += TWO_PI;
    if (phi < shadow_boundary_rad_) {
      // Distance and pattern angle are taken afresh from the antenna, h above the centre, because
      // the arguments are relative to the centre.
      const double path = std::hypot(height - h, horizontal);
      field += unit_phasor(k * path) * (std::cos(std::atan2(height - h, horizontal)) / path);
    }
    // The ray mirrored in the counterpoise face is subtracted, as a perfect conductor reverses it.
    if (phi < reflection_boundary_rad_) {
      const double path = std::hypot(height + h, horizontal);
      field -= unit_phasor(k * path) * (std::cos(std::atan2(height + h, horizontal)) / path);
    }
    const double edge_to_point = std::hypot(height, horizontal - radius);
    // The first term offsets the direct ray's jump at the shadow boundary, where its angle reaches
    // PI; the second does so for the mirrored ray, hence the same minus sign.
    const Complex coefficient =
        wedge_diffraction(edge_distance_wavelengths_, phi - edge_angle_rad_, wedge_factor_) -
        wedge_diffraction(edge_distance_wavelengths_, phi + edge_angle_rad_, wedge_factor_);
    const double spreading =
        std::sqrt(edge_distance_m_ / (edge_to_point * (edge_to_point + edge_distance_m_)));
    field += edge_factor_ * spreading * coefficient * unit_phasor(k * edge_to_point);
  }
  return scale_complex(field, ANTENNA_FIELD_SCALE);
}

SiteField VorSite::observation_field(const Vec3& point_m, const GroundMedium& ground) const {
  return site_field(point_m, ground, ground_elevation_m_).field;
}

IncidentField VorSite::incident_field(const Vec3& point_m, const GroundMedium& ground,
                                      double plane_height_m) const {
  return site_field(point_m, ground, plane_height_m);
}

IncidentField VorSite::site_field(const Vec3& point_m, const GroundMedium& ground,
                                  double mountain_top_plane_m) const {
  const double rho = std::hypot(point_m.x - reference_point_m_.x, point_m.y - reference_point_m_.y);
  const bool inside_counterpoise = rho < counterpoise_radius_m_;
  IncidentField result;
  AntennaMode mode = AntennaMode::FreeSpace;
  if (vor_type_ == 3) {
    result.plane_height_m = mountain_top_plane_m;
    result.antenna_height_m = reference_point_m_.z;
  } else if (inside_counterpoise) {
    // Both heights are set before the early return, so a hidden point still reports them with a
    // zero field.
    result.plane_height_m = reference_point_m_.z;
    result.antenna_height_m = reference_point_m_.z + antenna_height_m_;
    // Below the counterpoise plane and inside its radius the counterpoise hides the antenna.
    if (reference_point_m_.z > point_m.z)
      return result;
  } else {
    result.plane_height_m = ground_elevation_m_;
    // The source is the counterpoise centre here, since Counterpoise mode adds the antenna height
    // itself.
    result.antenna_height_m = reference_point_m_.z;
    mode = AntennaMode::Counterpoise;
  }
  const double h1 = result.antenna_height_m - result.plane_height_m;
  const double h2 = point_m.z - result.plane_height_m;
  result.field.direct = antenna_field(std::hypot(rho, h2 - h1), std::atan2(h2 - h1, rho), mode);
  const double image_elevation_rad = std::atan2(h2 + h1, rho);
  // The image ray leaves downwards, so its elevation is negated, while the reflection coefficient
  // takes the positive angle. At h2 = 0 both paths are equally long, so a factor of -1 cancels the
  // direct field in free-space mode.
  const Complex image = antenna_field(std::hypot(rho, h2 + h1), -image_elevation_rad, mode);
  // The counterpoise reflects as a perfect conductor.
  const Complex reflection =
      inside_counterpoise
          ? Complex{-1.0, 0.0}
          : ground.reflection_coefficient(image_elevation_rad, angular_frequency_rad_per_s_);
  result.field.reflected = image * reflection;
  return result;
}

} // namespace orvest
