#include "physical_optics.h"

#include <cmath>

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
