/*
 * Checks the plate's Fresnel coefficients and the polarisation factor built on them. The
 * coefficient tests compare against worked values, physical limits such as passivity, the Brewster
 * angle and perfect conduction, and run partly on the material table. The factor tests build
 * incidence and observation directions by hand in the plate frame, then exercise the near-normal
 * branch, the ordinary projection and the early return for a source behind the plate.
 */
#include "plate_reflection.h"

#include <cmath>

#include <gtest/gtest.h>

#include "constants.h"
#include "materials.h"
#include "scatterer_card.h"

namespace lanvik {
namespace {

// Scales the table's relative constants to SI units and derives sin² from the cosine, so the two
// always agree. The lookup result is dereferenced directly, so the code must exist in the table.
ReflectionCoefficients reflection(int material_code, double frequency_hz, double cos_i) {
  const Material& m = *find_material(material_code);
  return plate_reflection_coefficients(m.relative_permeability * MU_0,
                                       m.relative_permittivity * EPS_0, m.conductivity_s_per_m,
                                       TWO_PI * frequency_hz, cos_i, 1.0 - cos_i * cos_i);
}

constexpr int STEEL = 0;
constexpr int GLASS = 5;

TEST(PlateReflection, GlassAtSixtyDegreesAtAnyIlsFrequency) {
  for (const double frequency_hz : {108e6, 112e6, 330e6}) {
    SCOPED_TRACE(frequency_hz);
    const ReflectionCoefficients gamma = reflection(GLASS, frequency_hz, 0.5);
    // A lossless relative permittivity of 6 gives these numbers: sqrt(6 - 0.75) = 2.2913, and (0.5
    // - 2.2913) / (0.5 + 2.2913) = -0.6417. Without loss the frequency drops out, hence one
    // expectation for all three.
    EXPECT_NEAR(gamma.te.re, -0.6417, 5e-5);
    EXPECT_NEAR(gamma.tm.re, 0.1339, 5e-5);
    EXPECT_NEAR(gamma.te.im, 0.0, 1e-9);
    EXPECT_NEAR(gamma.tm.im, 0.0, 1e-9);
  }
}

TEST(PlateReflection, SteelNearNormalReflectsAlmostAll) {
  const ReflectionCoefficients gamma = reflection(STEEL, 110e6, 0.99);
  // The metal's small wave impedance enters TE multiplied by cos i and TM divided by it, so TM
  // falls slightly further below 1.
  EXPECT_NEAR(magnitude(gamma.te), 0.99654, 5e-6);
  EXPECT_NEAR(magnitude(gamma.tm), 0.99647, 5e-6);
}

TEST(PlateReflection, EveryMaterialIsPassiveAndTheRefractedWaveDecays) {
  // |Γ| <= 1 for both polarisations at every angle. Γ_TE = (cos i - b) / (cos i + b) with
  // b = n cos t / μr, and the refracted wave exp(+jk n cos t z) decays into a lossy
  // material exactly when Im b > 0, that is Im Γ_TE < 0.
  for (int code = 0; code < MATERIAL_COUNT; ++code) {
    const Material& m = *find_material(code);
    // The ratio of conduction to displacement current. A material without conductivity has a real
    // coefficient, which would fail the strict test below.
    const bool lossy =
        m.conductivity_s_per_m / (TWO_PI * 110e6 * m.relative_permittivity * EPS_0) > 1e-6;
    // Starts above 0 because at cos i = 0 Γ_TE is -1 for every material, and its imaginary part
    // could not be negative.
    for (double cos_i = 0.05; cos_i <= 1.0; cos_i += 0.05) {
      SCOPED_TRACE(testing::Message() << m.name << ", cos i " << cos_i);
      for (const double frequency_hz : {108e6, 110e6, 112e6}) {
        const ReflectionCoefficients gamma = reflection(code, frequency_hz, cos_i);
        EXPECT_LE(magnitude(gamma.te), 1.0);
        EXPECT_LE(magnitude(gamma.tm), 1.0);
        if (lossy) {
          EXPECT_LT(gamma.te.im, 0.0);
        }
      }
    }
  }
}

TEST(PlateReflection, TransverseMagneticVanishesAtTheBrewsterAngle) {
  // A lossless dielectric of relative permittivity 6: tan(theta_B) = sqrt(6).
  const double cos_b = 1.0 / std::sqrt(7.0);
  const ReflectionCoefficients gamma = plate_reflection_coefficients(
      MU_0, 6.0 * EPS_0, 0.0, TWO_PI * 110e6, cos_b, 1.0 - cos_b * cos_b);
  // Here cos t = sqrt(6/7), and divided by sqrt(6) it equals cos i, so the TM numerator cancels.
  // TE stays at (1 - 6) / (1 + 6), about -0.71.
  EXPECT_NEAR(magnitude(gamma.tm), 0.0, 1e-12);
  EXPECT_GT(magnitude(gamma.te), 0.5);
}

TEST(PlateReflection, PerfectConductorLimit) {
  double previous_te = 1.0, previous_tm = 1.0;
  for (const double sigma : {1e2, 1e5, 1e8, 1e11}) {
    SCOPED_TRACE(sigma);
    const ReflectionCoefficients gamma =
        plate_reflection_coefficients(MU_0, EPS_0, sigma, TWO_PI * 110e6, 0.6, 0.64);
    // The limits are -1 for TE and +1 for TM. The impedance falls as one over the root of sigma,
    // so each thousandfold step cuts the error about 32 times.
    const double te_error = magnitude(gamma.te - Complex{-1.0, 0.0});
    const double tm_error = magnitude(gamma.tm - Complex{1.0, 0.0});
    EXPECT_LT(te_error, previous_te);
    EXPECT_LT(tm_error, previous_tm);
    previous_te = te_error;
    previous_tm = tm_error;
  }
  EXPECT_LT(previous_te, 1e-4);
  EXPECT_LT(previous_tm, 1e-4);
}

// The incidence from the unit direction (d_t, d_n, d_z) in the plate frame.
Incidence incidence_from(double d_t, double d_n, double d_z) {
  Incidence in;
  // The direction must not be vertical, since the horizontal part is the divisor for t_in and
  // n_in.
  in.c_in = std::sqrt(d_t * d_t + d_n * d_n);
  in.t_in = d_t / in.c_in;
  in.n_in = d_n / in.c_in;
  in.s_in = d_z;
  // The distance is arbitrary: the polarisation factor uses only the direction.
  in.rho_in = 100.0 * in.c_in;
  in.r_in = 100.0;
  return in;
}

Observation observation_toward(double d_t, double d_n, double d_z) {
  Observation out;
  out.c_out = std::sqrt(d_t * d_t + d_n * d_n);
  out.t_out = d_t / out.c_out;
  out.n_out = d_n / out.c_out;
  out.s_out = d_z;
  return out;
}

TEST(PolarisationFactor, NormalIncidenceTakesTheLimitFromEverySide) {
  for (const double tilt_rad : {0.0, 0.3, -0.5}) {
    SCOPED_TRACE(tilt_rad);
    const ScattererAxes axes = scatterer_axes(0.7, tilt_rad);
    // The plate normal cos tau n_h - sin tau z in the frame (t, n_h, z).
    const double n_n = std::cos(tilt_rad), n_z = -std::sin(tilt_rad);
    const Observation out = observation_toward(0.3, 0.8, 0.52);
    const Incidence normal = incidence_from(0.0, n_n, n_z);
    const IncidenceAngle normal_angle = incidence_angle(normal, axes);
    // Ensures the next call takes the averaged branch, not the direct projection.
    ASSERT_LT(normal_angle.sin2_i, NEAR_NORMAL_SIN2);
    // These coefficients also serve the tilted directions below, so only the projection varies in
    // the comparison.
    const ReflectionCoefficients gamma = plate_reflection_coefficients(
        2000 * MU_0, EPS_0, 2e6, TWO_PI * 110e6, normal_angle.cos_i, normal_angle.sin2_i);
    const Complex limit = polarisation_factor(gamma, axes, normal, normal_angle, out);
    ASSERT_TRUE(std::isfinite(limit.re) && std::isfinite(limit.im));
    // Approached 1e-4 radians off the normal in two perpendicular planes.
    const double d = 1e-4;
    // Being 1e-4 off the normal gives sin² of about 1e-8, well above the 1e-12 threshold, so both
    // sides use the direct projection. The first turns toward the edge direction t, the second
    // within the n_h, z plane.
    const Incidence sides[2] = {incidence_from(d, n_n * std::cos(d), n_z * std::cos(d)),
                                incidence_from(0.0, n_n * std::cos(d) - n_z * std::sin(d),
                                               n_z * std::cos(d) + n_n * std::sin(d))};
    for (const Incidence& side : sides) {
      const IncidenceAngle angle = incidence_angle(side, axes);
      const Complex near = polarisation_factor(gamma, axes, side, angle, out);
      EXPECT_NEAR(near.re, limit.re, 1e-3 * magnitude(limit));
      EXPECT_NEAR(near.im, limit.im, 1e-3 * magnitude(limit));
    }
  }
}

TEST(PolarisationFactor, SourceBehindThePlateGivesNothing) {
  const ScattererAxes axes = scatterer_axes(0.0, 0.0);
  const Incidence behind = incidence_from(0.2, -0.9, 0.1);
  // Perfect-conductor coefficients are not zero themselves, so the exact zero comes from the early
  // return on negative n_in.
  const ReflectionCoefficients gamma{{-1.0, 0.0}, {1.0, 0.0}};
  const Complex factor = polarisation_factor(gamma, axes, behind, incidence_angle(behind, axes),
                                             observation_toward(0.1, 0.9, 0.1));
  EXPECT_EQ(factor.re, 0.0);
  EXPECT_EQ(factor.im, 0.0);
}

} // namespace
} // namespace lanvik
