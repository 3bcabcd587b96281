// Geometry shared by the plate and wire models: the scatterer's horizontal axes, the
// incidence of a source on a patch or segment centre and the observation of that centre
// from a flight point, as direction cosines in the scatterer's own frame.
#pragma once

#include "array_record.h"

namespace lanvik {

struct ScattererCard;

// Horizontal distances below this are taken as this, so that directions stay defined.
inline constexpr double MIN_HORIZONTAL_FT = 1e-10;

struct ScattererAxes {
  double sin_phi = 0.0, cos_phi = 1.0; // azimuth of the bottom edge or wire
  double sin_tau = 0.0, cos_tau = 1.0; // tilt
  // t along the edge from end 1 to end 2; n_h its horizontal left normal.
  double t_x = 1.0, t_y = 0.0;
  double n_x = 0.0, n_y = 1.0;
};

ScattererAxes scatterer_axes(double azimuth_rad, double tilt_rad);

// Source S to centre p.
struct Incidence {
  double rho_in = 0.0; // horizontal distance, at least MIN_HORIZONTAL_FT
  double r_in = 0.0;
  double n_in = 0.0, t_in = 0.0; // horizontal direction on n_h and t
  double c_in = 0.0, s_in = 0.0; // cosine and sine of the elevation
};

Incidence incidence(const Vec3& source, const Vec3& centre, const ScattererAxes& axes);

// Centre p to flight point P. n_out is measured on -n_h, the side the reflecting face
// of a plate looks at.
struct Observation {
  double rho_out = 0.0;
  double n_out = 0.0, t_out = 0.0;
  double dz_out = 0.0, r_out = 0.0;
  double c_out = 0.0, s_out = 0.0;
};

// The horizontal quantities, and the vertical ones for the height difference dz_out.
Observation observation(const Vec3& centre, const Vec3& point, const ScattererAxes& axes);
void set_observation_height(Observation& out, double dz_out);

// The smallest distance from any element of the course array (and of the clearance array
// in a two-frequency system) to end 1, end 2 and the midpoint of the card's bottom edge or
// wire; at least 1e-10 feet.
double nearest_array_distance(const ScattererCard& card, const ArraySet& arrays,
                              bool two_frequency);

} // namespace lanvik
