/*
 * Turns positions in feet into direction cosines in the scatterer's frame. The axes from
 * scatterer_axes are computed first and handed to incidence and observation, which project
 * horizontal offsets on them and divide by a clamped distance. The vertical part of an observation
 * is a separate step, so one horizontal result can serve several heights. The search for the
 * nearest array element uses none of this.
 */
#include "scatter_geometry.h"

#include <algorithm>
#include <cmath>

#include "scatterer_card.h"

namespace lanvik {

ScattererAxes scatterer_axes(double azimuth_rad, double tilt_rad) {
  ScattererAxes axes;
  axes.sin_phi = std::sin(azimuth_rad);
  axes.cos_phi = std::cos(azimuth_rad);
  axes.sin_tau = std::sin(tilt_rad);
  axes.cos_tau = std::cos(tilt_rad);
  axes.t_x = axes.cos_phi;
  axes.t_y = axes.sin_phi;
  // This is t turned a quarter turn to the left: azimuth 0 gives t = (1, 0) and n = (0, 1).
  axes.n_x = -axes.sin_phi;
  axes.n_y = axes.cos_phi;
  return axes;
}

Incidence incidence(const Vec3& source, const Vec3& centre, const ScattererAxes& axes) {
  const double dx = centre.x - source.x, dy = centre.y - source.y, dz = centre.z - source.z;
  Incidence in;
  // For a centre straight above the source dx and dy are 0; the clamp then makes n_in and t_in 0
  // instead of nan, and also keeps r_in above zero.
  in.rho_in = std::max(std::sqrt(dx * dx + dy * dy), MIN_HORIZONTAL_FT);
  in.r_in = std::sqrt(in.rho_in * in.rho_in + dz * dz);
  in.n_in = (dx * axes.n_x + dy * axes.n_y) / in.rho_in;
  in.t_in = (dx * axes.t_x + dy * axes.t_y) / in.rho_in;
  in.c_in = in.rho_in / in.r_in;
  in.s_in = dz / in.r_in;
  return in;
}

Observation observation(const Vec3& centre, const Vec3& point, const ScattererAxes& axes) {
  const double dx = point.x - centre.x, dy = point.y - centre.y;
  Observation out;
  out.rho_out = std::max(std::sqrt(dx * dx + dy * dy), MIN_HORIZONTAL_FT);
  // The sign is opposite to n_in: with azimuth 0, a point 5 feet toward negative y gives n_out =
  // +1.
  out.n_out = -(dx * axes.n_x + dy * axes.n_y) / out.rho_out;
  out.t_out = (dx * axes.t_x + dy * axes.t_y) / out.rho_out;
  set_observation_height(out, point.z - centre.z);
  return out;
}

// Reads rho_out, so the horizontal part must be filled in first; a default Observation with dz_out
// 0 would divide zero by zero.
void set_observation_height(Observation& out, double dz_out) {
  out.dz_out = dz_out;
  out.r_out = std::sqrt(out.rho_out * out.rho_out + dz_out * dz_out);
  out.c_out = out.rho_out / out.r_out;
  out.s_out = dz_out / out.r_out;
}

double nearest_array_distance(const ScattererCard& card, const ArraySet& arrays,
                              bool two_frequency) {
  const Vec3 ends[3] = {
      {card.x1, card.y1, card.z1},
      {card.x2, card.y2, card.z2},
      {(card.x1 + card.x2) / 2.0, (card.y1 + card.y2) / 2.0, (card.z1 + card.z2) / 2.0}};
  // Remains the result when the arrays looked at have no elements.
  double nearest = 1e20;
  const int array_count = two_frequency ? 2 : 1;
  for (int a = 0; a < array_count; ++a) {
    const ArrayRecord& array = arrays.record[static_cast<std::size_t>(a)];
    for (int e = 0; e < array.element_count; ++e) {
      const Vec3& element = array.element_position[static_cast<std::size_t>(e)];
      for (const Vec3& end : ends) {
        const double dx = end.x - element.x, dy = end.y - element.y, dz = end.z - element.z;
        nearest = std::min(nearest, std::sqrt(dx * dx + dy * dy + dz * dz));
      }
    }
  }
  return nearest <= 1e-10 ? 1e-10 : nearest;
}

} // namespace lanvik
