#include "physical_optics.h"

#include <cmath>
#include <complex>

#include <gtest/gtest.h>

#include "constants.h"
#include "slab_reflection.h"

namespace orvest {
namespace {

constexpr double kOmega = TWO_PI * 113e6;

TEST(SlabReflection, SteelReflectsLikeAPerfectConductor) {
  const SlabMedium steel = material_slab(0);
  for (double angle_deg : {0.0, 30.0, 60.0}) {
    SCOPED_TRACE(angle_deg);
    const double c = std::cos(angle_deg * DEG_TO_RAD);
    const SlabCoefficients r = slab_reflection(steel, kOmega, c, sine_of_incidence(c));
    // Its permeability leaves a wave impedance of a few thousandths of free space's.
    EXPECT_NEAR(r.perpendicular.re, -1.0, 1e-2);
    EXPECT_NEAR(r.parallel.re, 1.0, 1e-2);
  }
}

TEST(SlabReflection, AtNormalIncidenceThePolarisationsDifferOnlyInSign) {
  for (int material = 0; material <= 10; ++material) {
    SCOPED_TRACE(material);
    const SlabCoefficients r = slab_reflection(material_slab(material), kOmega, 1.0, 0.0);
    EXPECT_EQ(r.parallel, -r.perpendicular);
    EXPECT_LE(abs(r.perpendicular), 1.0);
  }
}

// The textbook reflection of a layer between two half-spaces of free space, from its
// characteristic matrix [[cos b, -j sin b / p], [-j p sin b, cos b]] (time factor
// exp(-jωt)): b = k1 d cos θt the phase of one crossing, p = cos θt / η for the
// perpendicular and η cos θt for the parallel polarisation.
std::complex<double> layer_reflection(const SlabMedium& slab, double omega, double cos_theta,
                                      bool perpendicular) {
  using C = std::complex<double>;
  const C j(0.0, 1.0);
  const C mu_eps = slab.permeability * C(slab.permittivity, slab.conductivity / omega);
  const C cos_t = std::sqrt(1.0 - MU_0 * EPSILON_0 * (1.0 - cos_theta * cos_theta) / mu_eps);
  const C eta = slab.permeability / std::sqrt(mu_eps);
  const C b = omega * std::sqrt(mu_eps) * slab.thickness_m * cos_t;
  const C p = perpendicular ? cos_t / eta : eta * cos_t;
  const C p0 = perpendicular ? C(cos_theta / Z_0) : C(Z_0 * cos_theta);
  const C m11 = std::cos(b), m12 = -j * std::sin(b) / p, m21 = -j * p * std::sin(b), m22 = m11;
  const C a = (m11 + m12 * p0) * p0;
  const C c = m21 + m22 * p0;
  return (a - c) / (a + c);
}

TEST(SlabReflection, EqualsTheLayerOfTheCharacteristicMatrix) {
  // Lossy and lossless materials, normal to grazing: both the sign of the loss and the
  // phase of a crossing (d cos θt, not the slanted path) decide the agreement.
  for (const int material : {2, 4, 5, 6, 7, 8, 10}) {
    for (const double angle_deg : {0.0, 20.0, 45.0, 70.0, 85.0}) {
      SCOPED_TRACE(testing::Message() << "material " << material << ", " << angle_deg << " deg");
      const SlabMedium slab = material_slab(material);
      const double c = std::cos(angle_deg * DEG_TO_RAD);
      const SlabCoefficients r = slab_reflection(slab, kOmega, c, sine_of_incidence(c));
      const std::complex<double> perpendicular = layer_reflection(slab, kOmega, c, true);
      const std::complex<double> parallel = layer_reflection(slab, kOmega, c, false);
      EXPECT_NEAR(r.perpendicular.re, perpendicular.real(), 1e-12);
      EXPECT_NEAR(r.perpendicular.im, perpendicular.imag(), 1e-12);
      EXPECT_NEAR(r.parallel.re, parallel.real(), 1e-12);
      EXPECT_NEAR(r.parallel.im, parallel.imag(), 1e-12);
    }
  }
}

TEST(SlabReflection, EveryMaterialIsPassiveAtEveryAngle) {
  // A passive slab never reflects more than it receives: |R| <= 1 for both polarisations.
  for (int material = 0; material <= 10; ++material) {
    for (double angle_deg = 0.0; angle_deg < 90.0; angle_deg += 2.5) {
      SCOPED_TRACE(testing::Message() << "material " << material << ", " << angle_deg << " deg");
      const double c = std::cos(angle_deg * DEG_TO_RAD);
      for (const double omega : {TWO_PI * 108e6, kOmega, TWO_PI * 118e6}) {
        const SlabCoefficients r =
            slab_reflection(material_slab(material), omega, c, sine_of_incidence(c));
        EXPECT_LE(abs(r.perpendicular), 1.0);
        EXPECT_LE(abs(r.parallel), 1.0);
      }
    }
  }
}

TEST(SlabReflection, ThinLowLossSlabReflectsLittle) {
  // Glass 0.1 ft thick, a small fraction of a wavelength at 113 MHz: far less than the
  // single-face Fresnel coefficient (sqrt(6) - 1)/(sqrt(6) + 1) = 0.42 of a thick pane.
  const SlabCoefficients r = slab_reflection(material_slab(5), kOmega, 1.0, 0.0);
  EXPECT_LT(abs(r.perpendicular), 0.2);
  EXPECT_GT(abs(r.perpendicular), 0.01);
}

struct Geometry {
  Vec3 normal, incidence, horizontal, scattered;
};

// Incidence along î tilted by `angle_rad` from the normal (1, 0, 0), scattered towards
// the mirror direction.
Geometry tilted_incidence(double angle_rad) {
  const Vec3 i(std::cos(angle_rad), 0.6 * std::sin(angle_rad), 0.8 * std::sin(angle_rad));
  const Vec3 h = unit_or_diagonal(Vec3(i.y, -i.x, 0.0));
  const Vec3 s(-0.6, 0.5, std::sqrt(1.0 - 0.36 - 0.25));
  return {{1.0, 0.0, 0.0}, i, h, s};
}

TEST(PolarisationFactor, NormalIncidenceTakesTheLimitOfNearNormalIncidence) {
  const SlabCoefficients r = slab_reflection(material_slab(2), kOmega, 1.0, 0.0);
  const Geometry normal = tilted_incidence(0.0);
  const Complex at_normal = polarisation_factor(normal.normal, 1.0, 0.0, normal.horizontal,
                                                normal.incidence, normal.scattered, r);
  ASSERT_TRUE(std::isfinite(at_normal.re) && std::isfinite(at_normal.im));
  ASSERT_GT(abs(at_normal), 0.1);
  for (double angle_rad : {1e-3, 3e-4}) {
    SCOPED_TRACE(angle_rad);
    const Geometry g = tilted_incidence(angle_rad);
    const double c = dot(g.normal, g.incidence);
    const Complex near = polarisation_factor(g.normal, c, sine_of_incidence(c), g.horizontal,
                                             g.incidence, g.scattered, r);
    EXPECT_NEAR(abs(near - at_normal), 0.0, 10.0 * angle_rad * abs(at_normal));
  }
}

TEST(PolarisationFactor, OnlyTheLitFaceReflectsAndOnlyBackToItsSide) {
  const SlabCoefficients r = slab_reflection(material_slab(0), kOmega, 0.8, 0.6);
  const Vec3 n(1.0, 0.0, 0.0);
  const Vec3 i(0.8, 0.6, 0.0);
  const Vec3 h(0.6, -0.8, 0.0);
  EXPECT_NE(polarisation_factor(n, 0.8, 0.6, h, i, {-0.8, 0.6, 0.0}, r), Complex(0.0, 0.0));
  // The wave leaves through the surface.
  EXPECT_EQ(polarisation_factor(n, 0.8, 0.6, h, i, {0.8, 0.6, 0.0}, r), Complex(0.0, 0.0));
  // The wave arrives at the back face.
  EXPECT_EQ(polarisation_factor(-n, -0.8, 0.6, h, i, {0.8, 0.6, 0.0}, r), Complex(0.0, 0.0));
  // Grazing incidence.
  EXPECT_EQ(polarisation_factor(n, 0.0, 1.0, h, i, {-0.8, 0.6, 0.0}, r), Complex(0.0, 0.0));
}

TEST(PolarisationFactor, SineOfIncidenceStaysRealWhenTheCosineRoundsPastOne) {
  EXPECT_EQ(sine_of_incidence(1.0000000000000002), 0.0);
  EXPECT_DOUBLE_EQ(sine_of_incidence(0.6), 0.8);
}

} // namespace
} // namespace orvest
