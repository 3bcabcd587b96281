// Reflection by a flat plate of lossy dielectric: the Fresnel coefficients of the two
// polarisations, and the factor that projects the incident field on them and the
// reflected field on the direction of the flight point.
#pragma once

#include "complex_value.h"
#include "scatter_geometry.h"

namespace lanvik {

inline constexpr double Z_0 = 376.730313461; // ohms, wave impedance of free space

struct ReflectionCoefficients {
  Complex te; // electric field parallel to the plate
  Complex tm; // magnetic field parallel to the plate
};

// SI units: permeability mu (H/m), permittivity eps (F/m), conductivity sigma (S/m),
// angular frequency omega (rad/s); cos_i and sin2_i of the incidence angle.
ReflectionCoefficients plate_reflection_coefficients(double mu, double eps, double sigma,
                                                     double omega, double cos_i, double sin2_i);

// The incidence angle on the plate whose normal is cos tau n_h - sin tau z_hat.
struct IncidenceAngle {
  double cos_i = 0.0;
  double sin2_i = 0.0;
};
IncidenceAngle incidence_angle(const Incidence& in, const ScattererAxes& axes);

// Below this sin^2 of the incidence angle the projection on the two polarisations loses
// all precision, and exactly at normal incidence it is 0/0; the factor then takes its
// limit, which is the same from every side because the two polarisations coincide there.
inline constexpr double NEAR_NORMAL_SIN2 = 1e-12;

// 0 when the source is behind the plate (n_in < 0).
Complex polarisation_factor(const ReflectionCoefficients& gamma, const ScattererAxes& axes,
                            const Incidence& in, const IncidenceAngle& angle,
                            const Observation& out);

} // namespace lanvik
