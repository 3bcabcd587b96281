#include "physical_optics.h"

#include <algorithm>
#include <cmath>

namespace orvest {
namespace {

// The factor splits the field into components across and within the plane of
// incidence, and every term carries two factors of sin θ that the division removes again.
// Close to normal incidence that quotient of two vanishing quantities loses every digit
// to rounding (and is 0/0 at normal incidence itself), so below this sin²θ the limit is
// taken; there both forms agree to about 1e-8.
constexpr double kNormalIncidenceSin2 = 1e-8;

// The limit of the factor as the normal tends to the direction of incidence. With the
// normal n = cos θ·î + sin θ·e (e a unit vector across î) each term is sin²θ times a
// quadratic form in e; the limit averages it over e, which is exact wherever the limit
// is unique (a slab reflects with R∥ = -R⊥ at normal incidence). e = ĥ carries the first
// two terms, e = î × ĥ the last two.
Complex normal_incidence_limit(const Vec3& horizontal, const Vec3& incidence, const Vec3& scattered,
                               const SlabCoefficients& reflection) {
  const Vec3& h = horizontal;
  const Vec3& i = incidence;
  const Vec3& s = scattered;
  const Vec3 across = cross(i, h);
  const Complex minus_one{-1.0, 0.0};
  const Complex one{1.0, 0.0};
  const double i_s = dot(i, s);
  const double s_cross_h = s.x * h.y - s.y * h.x;
  const double s_cross_i = s.x * i.y - s.y * i.x;
  const Complex along_h = (minus_one - reflection.parallel) * s_cross_h +
                          (reflection.parallel - one) * (s_cross_h * i_s - s_cross_i * dot(h, s));
  const double across_s = dot(across, s);
  const Complex along_across =
      (minus_one - reflection.perpendicular) * (across.z - s.z * across_s) +
      (reflection.perpendicular - one) * (across.z * i_s - i.z * across_s);
  return (along_h + along_across) * 0.5;
}

} // namespace

double sine_of_incidence(double cos_theta) {
  return std::sqrt(std::max(0.0, 1.0 - cos_theta * cos_theta));
}

Complex polarisation_factor(const Vec3& normal, double cos_theta, double sin_theta,
                            const Vec3& horizontal, const Vec3& incidence, const Vec3& scattered,
                            const SlabCoefficients& reflection) {
  const Vec3& n = normal;
  const Vec3& h = horizontal;
  const Vec3& i = incidence;
  const Vec3& s = scattered;
  const double n_s = dot(n, s);
  if (!reflects_from_lit_face(cos_theta, n_s))
    return {0.0, 0.0};
  const double sin2 = sin_theta * sin_theta;
  if (sin2 < kNormalIncidenceSin2)
    return normal_incidence_limit(h, i, s, reflection);
  const double ks = n.y * s.x - n.x * s.y; // z of ŝ × n
  const double ki = s.x * i.y - s.y * i.x; // z of ŝ × î
  const double nh = dot(n, h);
  const double t = dot(h, cross(n, i));
  const double c = cos_theta;
  const double i_s = dot(i, s);
  const Complex minus_one{-1.0, 0.0};
  const Complex s1 = (minus_one - reflection.parallel) * ((c * ks - ki) * nh);
  const Complex s2 = (minus_one + reflection.parallel) * ((ks * i_s - ki * n_s) * c * nh);
  const Complex s3 =
      (minus_one - reflection.perpendicular) * (((s.z * i_s - i.z) - c * (s.z * n_s - n.z)) * t);
  const Complex s4 = (minus_one + reflection.perpendicular) * ((n.z * i_s - i.z * n_s) * c * t);
  return (s1 + s2 + s3 + s4) / sin2;
}

} // namespace orvest
