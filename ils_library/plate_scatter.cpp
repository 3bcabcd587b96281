/*
 * Computes what a flat reflecting plate adds to an array's field at a flight point. plate_layout
 * picks the illumination mode and patch size and has cut_plate divide the plate. The caller then
 * walks patches and sources: patch_centre and plate_source give the two end points, light_patch
 * works out what stays fixed for that pair, and add_lit_patch runs per flight point and adds into
 * its block. Nothing is kept between calls; state travels in PlateLayout and LitPatch.
 */
#include "plate_scatter.h"

#include <cmath>

#include "array_fields.h"
#include "constants.h"
#include "scalloping_weights.h"
#include "scatterer_card.h"
#include "system_record.h"

namespace lanvik {
namespace {

// System letter G is lit element by element whatever the far-field code. Code A decides by
// distance, and a plate exactly at far_field_distance already counts as far. Other codes are
// returned as they stand.
char illumination_mode(const SystemRecord& system, double nearest_array_ft,
                       double far_field_distance) {
  if (system.system_letter == 'G')
    return 'N';
  if (system.far_field_code == 'A')
    return nearest_array_ft >= far_field_distance ? 'F' : 'N';
  return system.far_field_code;
}

} // namespace

Vec3 PlateLayout::patch_centre(int row, int column) const {
  return {first_centre.x + column * step_along.x + row * step_up.x,
          first_centre.y + column * step_along.y + row * step_up.y,
          first_centre.z + column * step_along.z + row * step_up.z};
}

bool plate_layout(const ScattererCard& card, const SystemRecord& system, const ArraySet& arrays,
                  PlateLayout& layout) {
  layout.axes = scatterer_axes(card.azimuth, card.tilt);
  layout.sign = card.sign();
  layout.two_sided = card.is_two_sided();
  layout.array_count = system.two_frequency == 1 ? 2 : 1;
  layout.nearest_array_ft = nearest_array_distance(card, arrays, system.two_frequency == 1);
  const double course_wavelength = arrays.record[COURSE_ARRAY].wavelength;
  // The patch grows with the square root of the distance: a 9 ft wavelength at 2500 ft gives
  // sqrt(22500) / 2.5 = 60 ft. The course wavelength sets the cut for both arrays.
  layout.patch_size_ft = std::sqrt(course_wavelength * layout.nearest_array_ft) / 2.5;
  layout.mode = illumination_mode(system, layout.nearest_array_ft, arrays.far_field_distance);
  for (int a = 0; a < 2; ++a)
    layout.source_count[a] =
        layout.mode == 'F' ? 1 : arrays.record[static_cast<std::size_t>(a)].element_count;

  // Adding 1 after truncation keeps patches within the target size: 3000 / 1200 = 2.5 becomes 3
  // patches of 1000 ft. The counts stay doubles because a patch size of zero makes them infinite
  // or NaN, which must fail the range test before the int casts.
  const double along = std::trunc(card.horizontal_length / layout.patch_size_ft) + 1.0;
  const double up = std::trunc(card.plate_height / layout.patch_size_ft) + 1.0;
  // Each count alone, then their product, before either becomes an int.
  const bool counts_in_range = along >= 1.0 && along <= MAX_PLATE_PATCHES && up >= 1.0 &&
                               up <= MAX_PLATE_PATCHES && along * up <= MAX_PLATE_PATCHES;
  if (!counts_in_range)
    return false;
  cut_plate(card, static_cast<int>(along), static_cast<int>(up), layout);
  return true;
}

// Reads layout.axes, so they must be set first; mode, sign and source counts stay untouched, so a
// finished layout can be recut. The patch length comes from horizontal_length but the step from
// the end points, so the card has to keep the two in agreement.
void cut_plate(const ScattererCard& card, int patches_along, int patches_up, PlateLayout& layout) {
  layout.patches_along = patches_along;
  layout.patches_up = patches_up;
  layout.patch_length = card.horizontal_length / patches_along;
  layout.patch_height = card.plate_height / patches_up;
  const ScattererAxes& axes = layout.axes;
  // Up the plate from the bottom edge; the plate leans toward n_h by the tilt.
  const Vec3 up_unit{-axes.sin_tau * axes.sin_phi, axes.sin_tau * axes.cos_phi, axes.cos_tau};
  layout.step_along = {(card.x2 - card.x1) / patches_along, (card.y2 - card.y1) / patches_along,
                       0.0};
  layout.step_up = {layout.patch_height * up_unit.x, layout.patch_height * up_unit.y,
                    layout.patch_height * up_unit.z};
  layout.first_centre = {card.x1 + (layout.step_along.x + layout.step_up.x) / 2.0,
                         card.y1 + (layout.step_along.y + layout.step_up.y) / 2.0,
                         card.z1 + (layout.step_along.z + layout.step_up.z) / 2.0};
}

Vec3 plate_source(const PlateLayout& layout, const ArraySet& arrays, int array_index, int source) {
  const ArrayRecord& array = arrays.record[static_cast<std::size_t>(array_index)];
  if (layout.mode == 'F')
    return {array.centroid_x, array.centroid_y, array.centroid_z};
  return array.element_position[static_cast<std::size_t>(source)];
}

LitPatch light_patch(const PlateLayout& layout, const ScattererCard& card, const ArraySet& arrays,
                     int array_index, int source, const Vec3& source_point, const Vec3& centre,
                     const Incidence& in) {
  const std::size_t a = static_cast<std::size_t>(array_index);
  const ArrayRecord& array = arrays.record[a];
  const ScattererAxes& axes = layout.axes;
  LitPatch lit;
  lit.source = source_point;
  lit.centre = centre;
  lit.array_index = array_index;
  lit.wave_number = array.wave_number;
  lit.coef_im = layout.sign / (2.0 * array.wavelength);
  lit.in = in;
  lit.angle = incidence_angle(in, axes);

  // The field that reaches the patch in free space; the plate model adds the ground itself.
  Complex csb[2], sbo[2];
  if (layout.mode == 'F')
    direct_fields(array, arrays.pattern[a], 'F', centre, csb, sbo);
  else
    element_fields(array, arrays.pattern[a], source, 'F', centre, csb, sbo);
  lit.i_csb = csb[0];
  lit.i_sbo = sbo[0];
  // By way of the ground (reflection -1), with the phase of the image path.
  const double k = array.wave_number;
  // The ground route is longer by about 2 h z / rho_in: source height 10 ft, patch height 50 ft
  // and rho_in 1000 ft give 1 ft, which k turns into phase.
  const Complex ground = phasor(2.0 * k * source_point.z * centre.z / in.rho_in);
  lit.j_csb = (lit.i_csb * -1.0) * ground;
  lit.j_sbo = (lit.i_sbo * -1.0) * ground;

  const double omega = C_FT_PER_S * k;
  lit.gamma = plate_reflection_coefficients(card.permeability, card.permittivity, card.conductivity,
                                            omega, lit.angle.cos_i, lit.angle.sin2_i);
  lit.along = in.c_in * in.t_in;
  lit.up = in.c_in * axes.sin_tau * in.n_in + in.s_in * axes.cos_tau;
  // This is how fast that extra path grows per foot up the plate, where height rises by cos_tau
  // per foot.
  lit.image_shift = 2.0 * source_point.z * axes.cos_tau / in.rho_in;
  return lit;
}

void add_lit_patch(const LitPatch& lit, const PlateLayout& layout, const Vec3& point,
                   const Vec3& velocity, double clearance_weight, FieldBlock& block) {
  const ScattererAxes& axes = layout.axes;
  Observation out = observation(lit.centre, point, axes);
  if (out.n_out <= 0.0 && !layout.two_sided)
    return;
  const double k = lit.wave_number;
  const double dl = layout.patch_length, dh = layout.patch_height;
  Complex direct_sum, image_sum;
  double path_sign = 1.0;
  // The scattered wave reaches the point directly, then by way of the ground.
  for (int pass = 0; pass < 2; ++pass) {
    if (pass == 1) {
      // Mirrors the point below the ground: a patch at 50 ft and a point at 300 ft give a height
      // difference of -350 instead of 250. This overwrites out, so the direct pass has to come
      // first.
      set_observation_height(out, -(lit.centre.z + point.z));
      path_sign = -1.0;
    }
    // Closed-form integral of a linear phase along the patch; where the incoming and outgoing
    // slopes match, the sinc is 1 and the full patch area counts.
    const double f_l = sinc(k * (lit.along - out.c_out * out.t_out) * dl / 2.0) * dh * dl;
    const double b = lit.up - (out.s_out * axes.cos_tau - out.c_out * out.n_out * axes.sin_tau);
    const double f_h1 = sinc(b * k * dh / 2.0);
    const double f_h2 = sinc((b + lit.image_shift) * k * dh / 2.0);
    const Complex r = polarisation_factor(lit.gamma, axes, lit.in, lit.angle, out);
    const Complex g = phasor(k * out.r_out) / out.r_out;
    const Complex t = (r * (path_sign * f_l)) * g;
    // The sums stay apart because each multiplies a different incident field below. Two ways in
    // and two ways out make four paths.
    direct_sum += t * f_h1;
    image_sum += t * f_h2;
  }
  const Complex coef{0.0, lit.coef_im};
  Complex csb = (direct_sum * lit.i_csb + image_sum * lit.j_csb) * coef;
  Complex sbo = (direct_sum * lit.i_sbo + image_sum * lit.j_sbo) * coef;
  const ReceiverWeights weights =
      scalloping_weights(lit.source, lit.centre, point, velocity, lit.wave_number);
  add_to_field_block(lit.array_index, csb, sbo, weights, clearance_weight, block);
}

} // namespace lanvik
