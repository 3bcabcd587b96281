/*
 * Computes the field a flat plate scatters by dividing it into patches and summing a closed-form
 * contribution from each. The constructor fixes the plate's frame and corners; prepare sizes the
 * grid from the station's distance and wavelength and stores in each patch the wave that lights it
 * and the slab's reflection. ScatteredField and reaches only read those patches, so prepare must
 * run first, and again when the station or ground changes. A grid that cannot be formed leaves no
 * patches and hence a zero field.
 */
#include "rectangle_scatterer.h"

#include <cmath>
#include <stdexcept>

#include "constants.h"
#include "numerics.h"
#include "physical_optics.h"
#include "radiation_paths.h"

namespace orvest {
namespace {

// Patch edges of at most 0.4 sqrt(D λ) keep each patch well inside the first Fresnel
// zone seen from the nearest part of the plate, so the closed-form patch integral holds.
constexpr double kPatchZoneFraction = 0.4;

} // namespace

PlateFrame plate_frame(double rotation_deg, double tilt_deg) {
  // The length axis points at angle a in the horizontal plane, counter-clockwise from +x;
  // subtracting the rotation makes it turn clockwise. Rotation 90 gives a = -180 degrees, a length
  // axis of (-1, 0, 0).
  const double a = -HALF_PI - rotation_deg * DEG_TO_RAD;
  // The height axis rises at elevation b, so a tilt of 90 degrees lays the plate flat.
  const double b = HALF_PI - tilt_deg * DEG_TO_RAD;
  return {{-std::sin(a) * std::sin(b), std::cos(a) * std::sin(b), -std::cos(b)},
          {std::cos(a), std::sin(a), 0.0},
          {-std::sin(a) * std::cos(b), std::cos(a) * std::cos(b), std::sin(b)}};
}

RectangleScatterer::RectangleScatterer(const Vec3& reference_point_ft, double length_ft,
                                       double height_ft, double rotation_deg, double tilt_deg,
                                       int material_index, unsigned char negative,
                                       unsigned char ground_plane, double ground_elevation_ft)
    : reference_point_m_(reference_point_ft * M_PER_FT),
      frame_(plate_frame(rotation_deg, tilt_deg)), length_m_(length_ft * M_PER_FT),
      height_m_(height_ft * M_PER_FT), slab_(material_slab(material_index)),
      field_sign_(negative == 1 ? -1.0 : 1.0), ground_level_m_(ground_elevation_ft * M_PER_FT),
      ground_plane_(ground_plane) {
  // The corners are declared before the frame and the length, so they must be set here in the
  // body: an initialiser would read those members too early.
  const Vec3 half_length = frame_.length_axis * (length_m_ / 2.0);
  corner_1_ = reference_point_m_ - half_length;
  corner_2_ = reference_point_m_ + half_length;
}

ElementGrid RectangleScatterer::prepare(const VorSite& site, const GroundMedium& ground) {
  // Set before the grid is known to form: after a failure ScatteredField returns zero instead of
  // throwing, and the old patches and counts are already cleared.
  prepared_ = true;
  patches_.clear();
  columns_ = 0;
  rows_ = 0;
  const double wavelength = site.wavelength();
  wavenumber_ = site.wavenumber();
  angular_frequency_ = site.angular_frequency();
  // The sign is folded in here, so a negative plate's field is the exact negation of the positive
  // one's.
  prefactor_ = Complex{0.0, field_sign_ / (2.0 * wavelength)};

  const double distance =
      closest_reference_distance(site.reference_point(), reference_point_m_, corner_1_, corner_2_);
  const double patch_edge = kPatchZoneFraction * std::sqrt(distance * wavelength);
  // A station at the middle of the bottom edge gives distance 0 and so a patch edge of 0, which
  // cannot divide the plate.
  if (!usable_cell_size(patch_edge))
    return ElementGrid::NoGrid;
  const std::optional<int> columns = cells_covering(length_m_, patch_edge);
  const std::optional<int> rows = cells_covering(height_m_, patch_edge);
  // The product is taken in double because two large int counts could overflow before the
  // comparison.
  if (!columns || !rows || double(*columns) * *rows > MAX_SCATTERING_ELEMENTS)
    return ElementGrid::TooLarge;
  columns_ = *columns;
  rows_ = *rows;
  // Patches shrink to fill the plate exactly: 18.288 m with an edge limit of 11.375 m gives 2
  // columns of 9.144 m.
  patch_length_m_ = length_m_ / columns_;
  patch_height_m_ = height_m_ / rows_;

  patches_.reserve(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_));
  for (int i = 0; i < rows_; ++i) {
    for (int j = 0; j < columns_; ++j) {
      Patch patch;
      patch.centre_m = corner_1_ + frame_.length_axis * ((j + 0.5) * patch_length_m_) +
                       frame_.height_axis * ((i + 0.5) * patch_height_m_);
      patch.wave = illuminate_element(site, ground, patch.centre_m, ground_level_m_);
      // Negative when the wave arrives from behind; such a patch stays in the grid, and
      // polarisation_factor gives it 0.
      patch.cos_theta = dot(patch.wave.incidence, frame_.normal);
      patch.sin_theta = sine_of_incidence(patch.cos_theta);
      patch.slab = slab_reflection(slab_, angular_frequency_, patch.cos_theta, patch.sin_theta);
      patch.reflected_height_gradient = 2.0 * frame_.height_axis.z * patch.wave.source_height_m /
                                        patch.wave.horizontal_distance_m;
      patches_.push_back(patch);
    }
  }
  return ElementGrid::Formed;
}

Complex RectangleScatterer::patch_field(const Patch& patch, const Vec3& point_m,
                                        const GroundMedium& ground) const {
  const double k = wavenumber_;
  const RadiationPaths paths = radiation_paths(patch.centre_m, point_m, ground_plane_ != 0,
                                               ground_level_m_, ground, angular_frequency_);
  // The two illuminating waves are summed apart because their phases change at different rates up
  // the plate.
  Complex direct_sum{0.0, 0.0};
  Complex reflected_sum{0.0, 0.0};
  for (int pass = 0; pass < paths.count; ++pass) {
    const RadiationPath& path = paths.path[static_cast<std::size_t>(pass)];
    // q = î - ŝ: the phase gradient across the patch; the closed-form integral over a
    // rectangle of uniform amplitude is the product of two sincs.
    const Vec3 q = patch.wave.incidence - path.direction;
    // This factor serves both waves: the length axis is horizontal, so the station's image,
    // displaced only vertically, adds no phase gradient along it.
    const double area_factor = sinc(0.5 * k * patch_length_m_ * dot(q, frame_.length_axis)) *
                               patch_height_m_ * patch_length_m_;
    const Complex p =
        polarisation_factor(frame_.normal, patch.cos_theta, patch.sin_theta, patch.wave.horizontal,
                            patch.wave.incidence, path.direction, patch.slab);
    const Complex t =
        unit_phasor(k * path.distance_m) * (p * area_factor * path.ground_factor) / path.distance_m;
    const double q_height = dot(q, frame_.height_axis);
    direct_sum += t * sinc(0.5 * k * patch_height_m_ * q_height);
    reflected_sum +=
        t * sinc(0.5 * k * patch_height_m_ * (q_height + patch.reflected_height_gradient));
  }
  return prefactor_ * (direct_sum * patch.wave.direct + reflected_sum * patch.wave.reflected);
}

// The site is not read here, as prepare has stored what depends on it; the ground passed in should
// be the one given to prepare.
Complex RectangleScatterer::ScatteredField(const Vec3& point_m, const VorSite&,
                                           const GroundMedium& ground,
                                           ObservationRecord& record) const {
  if (!prepared_)
    throw std::logic_error("RectangleScatterer::ScatteredField before prepare");
  Complex total{0.0, 0.0};
  for (const Patch& patch : patches_) {
    const Complex field = patch_field(patch, point_m, ground);
    total += field;
    // Recorded patch by patch, since each has its own departure azimuth, which the total no longer
    // carries.
    record.add_scattered_field(field, patch.wave.departure_azimuth_rad);
  }
  return total;
}

// Applies the same lit-face test as polarisation_factor without computing a field, and stops at
// the first patch that passes. With no patches the answer is false, even before prepare.
bool RectangleScatterer::reaches(const Vec3& point_m) const {
  const Vec3& n = frame_.normal;
  for (const Patch& patch : patches_) {
    if (reflects_from_lit_face(patch.cos_theta, dot(n, point_m - patch.centre_m)))
      return true;
    // The image shares the point's x and y, so it matters only when the normal has a vertical
    // part: a tilted plate may reach one and not the other.
    if (ground_plane_ != 0 &&
        reflects_from_lit_face(patch.cos_theta,
                               dot(n, offset_to_image(patch.centre_m, point_m, ground_level_m_))))
      return true;
  }
  return false;
}

} // namespace orvest
