// The field at one observation point: the site's own field, the sum of the scattered
// fields, and the bearing error they give the conventional, Doppler or Mountain-Top VOR.
#pragma once

#include "complex.h"

namespace orvest {

// Radius of the Doppler VOR's antenna circle, metres.
inline constexpr double DOPPLER_RADIUS = 6.6434208;

class ObservationRecord {
public:
  ObservationRecord() = default;
  ObservationRecord(const Complex& direct_field, double observer_azimuth_rad, double wavenumber,
                    int vor_type);

  const Complex& direct_field() const { return direct_field_; }
  const Complex& scattered_field() const { return scattered_field_; }
  Complex total_field() const { return direct_field_ + scattered_field_; }

  // Adds the field of one scattering element that left the site at `element_azimuth_rad`
  // (counter-clockwise from east).
  void add_scattered_field(const Complex& field, double element_azimuth_rad);

  // Bearing error in degrees.
  double bearing_error() const;

private:
  Complex direct_field_{0.0, 0.0};
  Complex scattered_field_{0.0, 0.0};
  double quadrature_sum_ = 0.0;
  double in_phase_sum_ = 0.0;
  double observer_azimuth_rad_ = 0.0;
  double direct_phase_rad_ = 0.0;
  double wavenumber_ = 0.0;
  int vor_type_ = 1;
};

} // namespace orvest
