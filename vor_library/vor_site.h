// The VOR antenna over its counterpoise: the field it sends to a point directly and by
// way of the ground, with the counterpoise edge modelled by wedge diffraction.
#pragma once

#include "complex.h"
#include "ground_medium.h"
#include "vec3.h"

namespace orvest {

enum class AntennaMode {
  FreeSpace,   // the point seen from the antenna itself
  Counterpoise // the point seen from the counterpoise centre; the edge is modelled
};

struct SiteField {
  Complex direct{0.0, 0.0};
  Complex reflected{0.0, 0.0}; // already multiplied by the reflection factor
};

struct IncidentField {
  SiteField field;
  double antenna_height_m = 0.0; // absolute height of the source used
  double plane_height_m = 0.0;   // absolute height of the reflecting plane used
};

class VorSite {
public:
  // Lengths in feet, frequency in MHz; the point is (east, north, counterpoise height +
  // ground elevation) of the counterpoise centre.
  VorSite(int vor_type, double frequency_mhz, const Vec3& counterpoise_centre_ft,
          double counterpoise_radius_ft, double antenna_height_ft, double ground_elevation_ft);

  int vor_type() const { return vor_type_; }
  // Counterpoise plane for the conventional and Doppler VOR, the antenna for the
  // Mountain-Top VOR; metres.
  const Vec3& reference_point() const { return reference_point_m_; }
  double wavelength() const { return wavelength_m_; }
  double wavenumber() const { return wavenumber_rad_per_m_; }
  double angular_frequency() const { return angular_frequency_rad_per_s_; }

  // Field of the antenna at distance `distance_m` and elevation `elevation_rad` (negative
  // for image points), relative to the antenna or to the counterpoise centre.
  Complex antenna_field(double distance_m, double elevation_rad, AntennaMode mode) const;

  // The site's field at a flight point: direct and ground-reflected parts.
  SiteField observation_field(const Vec3& point_m, const GroundMedium& ground) const;

  // The same at a point of a scatterer's surface; the Mountain-Top VOR reflects in the
  // plane at `plane_height_m` (the scatterer's own ground) instead of the site's ground.
  IncidentField incident_field(const Vec3& point_m, const GroundMedium& ground,
                               double plane_height_m) const;

private:
  IncidentField site_field(const Vec3& point_m, const GroundMedium& ground,
                           double mountain_top_plane_m) const;

  int vor_type_;
  Vec3 reference_point_m_;
  double counterpoise_radius_m_;
  double antenna_height_m_;
  double wavelength_m_;
  double angular_frequency_rad_per_s_;
  double wavenumber_rad_per_m_;
  double wedge_factor_;
  double ground_elevation_m_;
  Complex edge_factor_;
  double edge_angle_rad_;
  double edge_distance_m_;
  double edge_distance_wavelengths_;
  double reflection_boundary_rad_;
  double shadow_boundary_rad_;
};

} // namespace orvest
