#include "observation_record.h"

#include <cmath>

#include "constants.h"
#include "numerics.h"

namespace orvest {

ObservationRecord::ObservationRecord(const Complex& direct_field, double observer_azimuth_rad,
                                     double wavenumber, int vor_type)
    : direct_field_(direct_field), observer_azimuth_rad_(observer_azimuth_rad),
      direct_phase_rad_(arg(direct_field)), wavenumber_(wavenumber), vor_type_(vor_type) {}

void ObservationRecord::add_scattered_field(const Complex& field, double element_azimuth_rad) {
  const double magnitude = abs(field);
  if (magnitude == 0.0)
    return;
  // Only the part of the scattered field in phase with the direct field moves the bearing.
  const double in_phase = magnitude * std::cos(arg(field) - direct_phase_rad_);
  const double delta = observer_azimuth_rad_ - element_azimuth_rad;
  if (vor_type_ == 2) {
    // The Doppler VOR's rotating source turns the scatterer's offset into a Bessel-weighted
    // frequency modulation (circle diameter 2 x DOPPLER_RADIUS).
    const double j = 2.0 * bessel_j1(std::sin(-delta / 2.0) * wavenumber_ * 13.2868416);
    quadrature_sum_ += in_phase * j * std::cos(delta / 2.0);
    in_phase_sum_ += in_phase * j * std::sin(delta / 2.0);
  } else {
    quadrature_sum_ += in_phase * std::sin(delta);
    in_phase_sum_ += in_phase * std::cos(delta);
  }
  scattered_field_ += field;
}

double ObservationRecord::bearing_error() const {
  double reference = abs(direct_field_);
  if (vor_type_ == 2)
    reference *= wavenumber_ * DOPPLER_RADIUS; // the modulation index
  const double in_phase = reference + in_phase_sum_;
  if (quadrature_sum_ == 0.0 && in_phase == 0.0)
    return 0.0;
  return std::atan2(quadrature_sum_, in_phase) / DEG_TO_RAD;
}

} // namespace orvest
