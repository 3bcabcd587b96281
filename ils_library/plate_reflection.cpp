#include "plate_reflection.h"

#include <cmath>
#include <complex>

#include "scatterer_card.h"

namespace lanvik {
namespace {

Complex to_complex(std::complex<double> value) { return {value.real(), value.imag()}; }

// The projection itself, valid away from normal incidence.
Complex projected_factor(const ReflectionCoefficients& gamma, double sin_tau, double cos_tau,
                         const Incidence& in, const IncidenceAngle& angle, const Observation& out) {
  const double g_a = out.n_out * in.t_in + out.t_out * in.n_in;
  const double g_b = out.n_out * in.n_in - out.t_out * in.t_in;
  const double cos_i = angle.cos_i;
  const double q1 = -out.c_out * cos_tau * out.n_out - out.s_out * sin_tau;
  const double q2 = out.s_out * in.s_in - out.c_out * in.c_in * g_b;
  const double q3 = out.c_out * cos_tau * out.t_out;
  const double q4 = out.c_out * in.c_in * g_a;
  const double q5 = cos_i * q3 - q4;
  const double q6 = q2 * q3 - q1 * q4;
  const double q7 = (q2 * out.s_out - in.s_in) - (q1 * out.s_out + sin_tau) * cos_i;
  const double q8 = -q2 * sin_tau - q1 * in.s_in;
  const double q9 = -cos_tau * in.t_in / angle.sin2_i;
  const double q10 = cos_i * q9;
  const double q11 = (in.c_in * sin_tau + in.s_in * cos_tau * in.n_in) / angle.sin2_i;
  const double q12 = cos_i * q11;
  const Complex one{1.0, 0.0};
  const Complex minus_one{-1.0, 0.0};
  Complex factor = (minus_one - gamma.tm) * (q5 * q9);
  factor += (gamma.tm - one) * (q6 * q10);
  factor += (minus_one - gamma.te) * (q7 * q11);
  factor += (gamma.te - one) * (q8 * q12);
  return factor;
}

// The incidence direction turned by `angle_rad` toward the edge direction t, in the
// plate frame (t, n_h, z).
Incidence turned_incidence(const Incidence& in, double angle_rad) {
  const double d_t = in.c_in * in.t_in, d_n = in.c_in * in.n_in, d_z = in.s_in;
  // The part of t perpendicular to d: t - (d . t) d, normalised.
  double u_t = 1.0 - d_t * d_t, u_n = -d_t * d_n, u_z = -d_t * d_z;
  const double u_norm = std::sqrt(u_t * u_t + u_n * u_n + u_z * u_z);
  u_t /= u_norm;
  u_n /= u_norm;
  u_z /= u_norm;
  const double c = std::cos(angle_rad), s = std::sin(angle_rad);
  const double e_t = d_t * c + u_t * s, e_n = d_n * c + u_n * s, e_z = d_z * c + u_z * s;
  Incidence turned = in;
  turned.c_in = std::sqrt(e_t * e_t + e_n * e_n);
  turned.t_in = e_t / turned.c_in;
  turned.n_in = e_n / turned.c_in;
  turned.s_in = e_z;
  return turned;
}

} // namespace

ReflectionCoefficients plate_reflection_coefficients(double mu, double eps, double sigma,
                                                     double omega, double cos_i, double sin2_i) {
  using C = std::complex<double>;
  // Fields travel as exp(+jkR) (time factor exp(-jωt)): the complex permittivity is
  // ε(1 + jσ/ωε), which keeps |Γ| <= 1 for a lossy material.
  const C q = (mu * eps) * C(1.0, sigma / (omega * eps));
  const C z_m = mu / std::sqrt(q);
  const C cos_t = std::sqrt(1.0 - (MU_0 * EPS_0 * sin2_i) / q);
  ReflectionCoefficients gamma;
  gamma.te = to_complex((z_m * cos_i - Z_0 * cos_t) / (z_m * cos_i + Z_0 * cos_t));
  gamma.tm = to_complex((Z_0 * cos_i - z_m * cos_t) / (Z_0 * cos_i + z_m * cos_t));
  return gamma;
}

IncidenceAngle incidence_angle(const Incidence& in, const ScattererAxes& axes) {
  IncidenceAngle angle;
  angle.cos_i = axes.cos_tau * in.c_in * in.n_in - axes.sin_tau * in.s_in;
  angle.sin2_i = 1.0 - angle.cos_i * angle.cos_i;
  return angle;
}

Complex polarisation_factor(const ReflectionCoefficients& gamma, const ScattererAxes& axes,
                            const Incidence& in, const IncidenceAngle& angle,
                            const Observation& out) {
  if (in.n_in < 0.0)
    return {};
  if (angle.sin2_i >= NEAR_NORMAL_SIN2)
    return projected_factor(gamma, axes.sin_tau, axes.cos_tau, in, angle, out);
  // The mean of two incidences turned symmetrically off the normal: the terms linear in
  // the turn cancel, and the turn is large enough for the projection to keep its precision.
  constexpr double TURN_RAD = 1e-4;
  Complex sum;
  for (const double turn : {TURN_RAD, -TURN_RAD}) {
    const Incidence turned = turned_incidence(in, turn);
    sum += projected_factor(gamma, axes.sin_tau, axes.cos_tau, turned,
                            incidence_angle(turned, axes), out);
  }
  return sum * 0.5;
}

} // namespace lanvik
