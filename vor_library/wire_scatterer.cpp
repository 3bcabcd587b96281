#include "wire_scatterer.h"

#include <cmath>
#include <stdexcept>

#include "constants.h"
#include "numerics.h"

namespace orvest {
namespace {

// Segments of at most 0.2 sqrt(D λ): a fraction of the Fresnel zone seen from the
// nearest part of the wire.
constexpr double kSegmentZoneFraction = 0.2;

// Wires up to this length (feet) get the standing-wave correction of their two ends.
constexpr double kLongWireFt = 200.0;

// Seen along the wire's axis (ŝ·u = ±1) the end correction is 0/0; close to it the
// difference T of two nearly equal terms loses its digits to rounding. Below this value
// of 1 - (ŝ·u)² the correction takes its limit on the axis.
constexpr double kEndFireSin2 = 1e-8;

} // namespace

WireFrame wire_frame(double rotation_deg, double tilt_deg) {
  const double a = (270.0 - rotation_deg) * DEG_TO_RAD;
  const double b = (90.0 - tilt_deg) * DEG_TO_RAD;
  return {{std::cos(a) * std::cos(b), std::sin(a) * std::cos(b), std::sin(b)},
          {-std::sin(a), std::cos(a), 0.0}};
}

WireScatterer::WireScatterer(const Vec3& reference_point_ft, double length_ft, double diameter_ft,
                             double rotation_deg, double tilt_deg, unsigned char ground_plane,
                             double ground_elevation_ft)
    : reference_point_m_(reference_point_ft * M_PER_FT), frame_(wire_frame(rotation_deg, tilt_deg)),
      length_m_(length_ft * M_PER_FT), radius_m_(diameter_ft * M_PER_FT * 0.5),
      ground_level_m_(ground_elevation_ft * M_PER_FT), ground_plane_(ground_plane),
      long_wire_(length_ft > kLongWireFt) {
  const Vec3 half_length = frame_.axis * (length_m_ / 2.0);
  end_1_ = reference_point_m_ - half_length;
  end_2_ = reference_point_m_ + half_length;
}

Complex WireScatterer::end_field(const VorSite& site, const GroundMedium& ground,
                                 const Vec3& end_m) const {
  // The end's horizontal distance is clamped like a segment's: an end straight above the
  // site would otherwise give an infinite incident phase.
  const ElementIllumination wave = illuminate_element(site, ground, end_m, ground_level_m_);
  return (wave.direct + wave.reflected) * dot(wave.horizontal, frame_.axis);
}

ElementGrid WireScatterer::prepare(const VorSite& site, const GroundMedium& ground) {
  prepared_ = true;
  segments_.clear();
  segment_count_ = 0;
  const double wavelength = site.wavelength();
  const double k = site.wavenumber();
  wavenumber_ = k;
  // A wire whose length is a whole number of half wavelengths (to the last bit) carries
  // no current in this model.
  sin_kl_ = std::sin(k * length_m_);
  if (sin_kl_ == 0.0)
    return ElementGrid::Formed;

  const double distance =
      closest_reference_distance(site.reference_point(), reference_point_m_, end_1_, end_2_);
  const double segment_size = kSegmentZoneFraction * std::sqrt(distance * wavelength);
  if (!usable_cell_size(segment_size))
    return ElementGrid::NoGrid;
  const std::optional<int> count = cells_covering(length_m_, segment_size);
  if (!count)
    return ElementGrid::TooLarge;
  segment_count_ = *count;
  segment_length_m_ = length_m_ / segment_count_;
  const Vec3 step = frame_.axis * segment_length_m_;
  half_segment_phase_ = k * segment_length_m_ / 2.0;
  half_length_phase_ = k * length_m_ / 2.0;

  if (!long_wire_) {
    ends_.end_1_field = end_field(site, ground, end_1_);
    ends_.end_2_field = end_field(site, ground, end_2_);
    ends_.cos_plus = std::cos(half_length_phase_ + half_segment_phase_);
    ends_.sin_plus = std::sin(half_length_phase_ + half_segment_phase_);
    ends_.cos_minus = std::cos(half_length_phase_ - half_segment_phase_);
    ends_.sin_minus = std::sin(half_length_phase_ - half_segment_phase_);
  }

  segments_.reserve(static_cast<std::size_t>(segment_count_));
  const Vec3 first_centre = end_1_ + step * 0.5;
  for (int i = 0; i < segment_count_; ++i) {
    Segment segment;
    segment.centre_m = first_centre + step * static_cast<double>(i);
    const ElementIllumination wave =
        illuminate_element(site, ground, segment.centre_m, ground_level_m_);
    // The incidence component across the wire's vertical plane sets the argument of the
    // thin-wire factor; a wave exactly within that plane (the wire end-on) induces nothing.
    const double across = dot(wave.incidence, frame_.across);
    if (across == 0.0)
      continue;
    const double along = dot(wave.horizontal, frame_.axis);
    segment.direct_drive = wave.direct * along;
    segment.reflected_drive = wave.reflected * along;
    segment.incidence_along = dot(wave.incidence, frame_.axis);
    segment.reflected_gradient =
        2.0 * frame_.axis.z * wave.source_height_m / wave.horizontal_distance_m;
    segment.pi_hankel = PI * hankel_h0_1(k * radius_m_ * across);
    segment.departure_azimuth_rad = wave.departure_azimuth_rad;
    segments_.push_back(segment);
  }
  return ElementGrid::Formed;
}

Complex WireScatterer::finite_length_correction(double cos_scattered) const {
  const double cs = cos_scattered;
  const double alpha2 = half_segment_phase_;
  const double denominator_scale = sin_kl_ * wavenumber_;
  Complex tn;
  const double sin2 = 1.0 - cs * cs;
  if (sin2 < kEndFireSin2) {
    // On the axis T vanishes with 1 - cs²; its derivative gives the finite value, and the
    // two directions along the axis are complex conjugates.
    const double beta = half_length_phase_;
    const Complex on_axis = (Complex{0.0, 2.0 * alpha2} * unit_phasor(beta) -
                             Complex{0.0, std::sin(2.0 * alpha2)} * unit_phasor(-beta)) /
                            (2.0 * denominator_scale);
    tn = cs > 0.0 ? on_axis : Complex{on_axis.re, -on_axis.im};
  } else {
    const double w = cs * alpha2;
    const Complex z1{ends_.cos_plus, cs * ends_.sin_plus};
    const Complex z2{ends_.cos_minus, cs * ends_.sin_minus};
    const Complex t = unit_phasor(-w) * z1 - unit_phasor(w) * z2;
    tn = t / (sin2 * sin_kl_ * wavenumber_);
  }
  const Complex tn_conjugate{tn.re, -tn.im};
  return ends_.end_1_field * tn_conjugate + ends_.end_2_field * tn;
}

Complex WireScatterer::image_factor(const Vec3& segment_m, const Vec3& point_m,
                                    double distance_m) const {
  // The segment's image in the perfectly reflecting plane z = zg radiates with the opposite
  // sign over its own path; the exact path keeps the factor right when the point is level
  // with the segment.
  const Vec3 image_m(segment_m.x, segment_m.y, 2.0 * ground_level_m_ - segment_m.z);
  const double path_difference_m = (point_m - image_m).norm() - distance_m;
  return Complex{1.0, 0.0} - unit_phasor(wavenumber_ * path_difference_m);
}

Complex WireScatterer::segment_field(const Segment& segment, const Vec3& point_m) const {
  const double k = wavenumber_;
  const Vec3& u = frame_.axis;
  const Vec3 to_point = point_m - segment.centre_m;
  const double distance = to_point.norm();
  // The segment's line-source field grows without bound towards its centre: at the centre
  // itself there is no field to report, and the run must say so rather than list a NaN.
  if (!(distance > 0.0))
    throw std::domain_error("the observation point lies on the centre of a wire segment, "
                            "where the wire's field is not defined");
  const Vec3 scattered = to_point / distance;
  const Vec3 scattered_horizontal = unit_or_diagonal(Vec3(-scattered.y, scattered.x, 0.0));
  const double cs = dot(scattered, u);
  const double ci = segment.incidence_along;
  const double alpha2 = half_segment_phase_;
  // The segment integral of the travelling phase along the wire, for the direct wave and
  // for the wave from the station's image.
  const double s1 = sinc(alpha2 * (ci - cs)) * segment_length_m_;
  const double s2 = sinc(alpha2 * (ci - cs + segment.reflected_gradient)) * segment_length_m_;
  const Complex drive = segment.direct_drive * s1 + segment.reflected_drive * s2;
  const Complex correction = long_wire_ ? Complex{0.0, 0.0} : finite_length_correction(cs);
  // Thin-wire current of the outgoing wave exp(+jkR): -j / (π H0(1)(k a γ)).
  const Complex current = Complex{0.0, -dot(scattered_horizontal, u)} / segment.pi_hankel;
  const Complex radiation = current * unit_phasor(k * distance) / distance;
  return radiation * image_factor(segment.centre_m, point_m, distance) * (drive + correction);
}

Complex WireScatterer::ScatteredField(const Vec3& point_m, const VorSite&, const GroundMedium&,
                                      ObservationRecord& record) const {
  if (!prepared_)
    throw std::logic_error("WireScatterer::ScatteredField before prepare");
  Complex total{0.0, 0.0};
  for (const Segment& segment : segments_) {
    const Complex field = segment_field(segment, point_m);
    total += field;
    record.add_scattered_field(field, segment.departure_azimuth_rad);
  }
  return total;
}

} // namespace orvest
