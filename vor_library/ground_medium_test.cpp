#include "ground_medium.h"

#include <cmath>

#include <gtest/gtest.h>

#include "constants.h"

namespace orvest {
namespace {

constexpr double kOmega113Mhz = 2.0 * 3.141592653589793 * 113e6;

TEST(GroundMedium, NotConsideredAndPerfectConductorIgnoreTheAngle) {
  const GroundMedium none(0);
  const GroundMedium perfect(1);
  for (const double grazing : {0.0, 0.01, 0.7, HALF_PI}) {
    SCOPED_TRACE(grazing);
    EXPECT_EQ(none.reflection_coefficient(grazing, kOmega113Mhz), (Complex{0.0, 0.0}));
    EXPECT_EQ(perfect.reflection_coefficient(grazing, kOmega113Mhz), (Complex{-1.0, 0.0}));
  }
  EXPECT_EQ(none.conductivity_s_per_m(), perfect.conductivity_s_per_m());
  EXPECT_EQ(none.relative_permittivity(), perfect.relative_permittivity());
}

TEST(GroundMedium, LossyGroundFollowsTheFresnelCoefficient) {
  // Average ground: sigma 0.0055 S/m, eps_r 15. At grazing incidence every real ground
  // reflects -1; at normal incidence (sin g - r) / (sin g + r) with r = sqrt(eps_r + j x),
  // the loss of fields that travel as exp(+jkR).
  const GroundMedium average(2);
  EXPECT_EQ(average.conductivity_s_per_m(), 0.0055);
  EXPECT_EQ(average.relative_permittivity(), 15.0);
  const Complex grazing = average.reflection_coefficient(0.0, kOmega113Mhz);
  EXPECT_NEAR(grazing.re, -1.0, 1e-15);
  EXPECT_NEAR(grazing.im, 0.0, 1e-15);

  const double x = 0.0055 / (EPSILON_0 * kOmega113Mhz);
  const Complex r = sqrt(Complex{15.0, x});
  const Complex expected = (Complex{1.0, 0.0} - r) / (Complex{1.0, 0.0} + r);
  const Complex normal = average.reflection_coefficient(HALF_PI, kOmega113Mhz);
  EXPECT_NEAR(normal.re, expected.re, 1e-14);
  EXPECT_NEAR(normal.im, expected.im, 1e-14);
  EXPECT_LT(abs(normal), 1.0);
}

TEST(GroundMedium, LossyGroundsArePassiveAndTheRefractedWaveDecays) {
  // |Γ| <= 1 at every grazing angle. With Γ = (sin g - r) / (sin g + r), the refracted
  // wave exp(+j k r z) decays into the ground exactly when Im r > 0, that is Im Γ < 0.
  for (int type = 2; type <= 7; ++type) {
    const GroundMedium ground(type);
    for (double grazing_deg = 0.5; grazing_deg <= 90.0; grazing_deg += 0.5) {
      SCOPED_TRACE(testing::Message() << "type " << type << ", " << grazing_deg << " deg");
      const Complex gamma = ground.reflection_coefficient(grazing_deg * DEG_TO_RAD, kOmega113Mhz);
      EXPECT_LE(abs(gamma), 1.0);
      EXPECT_LT(gamma.im, 0.0);
    }
  }
}

TEST(GroundMedium, SeaWaterReflectsAlmostPerfectly) {
  const Complex sea = GroundMedium(7).reflection_coefficient(0.1, kOmega113Mhz);
  EXPECT_GT(abs(sea), 0.9);
  EXPECT_LT(sea.re, 0.0);
}

} // namespace
} // namespace orvest
