#include "scalloping_weights.h"

#include <gtest/gtest.h>

#include "constants.h"

namespace lanvik {
namespace {

TEST(ScallopingWeights, StaticPointPassesTheCarrierOnly) {
  const ReceiverWeights w =
      scalloping_weights({0, 0, 10}, {500, 300, 20}, {4000, 100, 500}, {0, 0, 0}, 0.7);
  EXPECT_EQ(w.w_c, 1.0);
  EXPECT_NEAR(w.w_m, 0.0, 1e-12);
  EXPECT_NEAR(w.w_t0, 0.0, 1e-12);
  EXPECT_NEAR(w.w_t1, 0.0, 1e-12);
}

TEST(ScallopingWeights, ScattererInLineWithTheSourceDoesNotScallop) {
  const ReceiverWeights w =
      scalloping_weights({0, 0, 0}, {100, 0, 0}, {5000, 0, 0}, {-200, 30, 5}, 0.7);
  EXPECT_EQ(w.w_c, 1.0);
}

TEST(ScallopingWeights, ScallopingFrequencySetsTheCarrierWeight) {
  // Flying away from the source and toward the scatterer at 100 ft/s: the path difference
  // shrinks at 200 ft/s, so pi f_s T = k 200 / 30.
  const double k = 0.7;
  const ReceiverWeights w =
      scalloping_weights({0, 0, 0}, {10000, 0, 0}, {5000, 0, 0}, {100, 0, 0}, k);
  const double u = -k * 200.0 / 30.0;
  EXPECT_DOUBLE_EQ(w.w_c, sinc(u));
  EXPECT_DOUBLE_EQ(w.w_m, sinc(u + TONE_PHASE_60));
  EXPECT_DOUBLE_EQ(w.w_t0, sinc(u + TONE_PHASE_90));
  EXPECT_DOUBLE_EQ(w.w_t1, sinc(u + TONE_PHASE_150));
}

} // namespace
} // namespace lanvik
