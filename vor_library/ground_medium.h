// The ground under the VOR and its scatterers, and its Fresnel reflection coefficient for
// horizontal polarisation.
#pragma once

#include "complex.h"

namespace orvest {

class GroundMedium {
public:
  // Ground type 0-7 as in GroundNames; other values behave like a lossy ground with the
  // constants of type 0.
  explicit GroundMedium(int ground_type);

  int ground_type() const { return ground_type_; }
  double conductivity_s_per_m() const { return conductivity_s_per_m_; }
  double relative_permittivity() const { return relative_permittivity_; }

  // Type 0 reflects nothing, type 1 is a perfect conductor (-1); the others follow from
  // their conductivity and permittivity at the grazing angle.
  Complex reflection_coefficient(double grazing_rad, double angular_frequency_rad_per_s) const;

private:
  int ground_type_;
  double conductivity_s_per_m_;
  double relative_permittivity_;
};

} // namespace orvest
