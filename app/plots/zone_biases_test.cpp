/*
 * Runs the removal and the restore on synthetic traces and checks the stored biases against means
 * computed here or known from the trace's constant levels. The traces start far out and run in
 * towards the threshold or past it, so point 0 has the largest x. Distances are in feet, with
 * point B at 3500, point A at 24304 and one nautical mile taken as 6076.
 */
#include "plots/zone_biases.h"

#include <cmath>

#include <gtest/gtest.h>

#include "plots/tolerance_test_support.h"

namespace tessaly {
namespace {

using testing::IlsScenario;
using testing::MakeTrace;
using testing::Trace;

// A course with a different bias in every zone and some structure on top.
double BiasedCourse(double x_ft) {
  // The sine makes the samples within a zone differ, so a zone's mean has to be computed and is
  // not simply its level.
  const double structure = 2 * std::sin(x_ft / 700);
  if (x_ft > 3500)
    return 4 + structure;
  if (x_ft > 0)
    return 3 + structure;
  if (x_ft > -3000)
    return -6 + structure;
  return 8 + structure;
}

struct ZoneMeans {
  double window = 0, zone4 = 0, zone5 = 0;
};

// Means of points count - 1 down to 1 in the alignment window (0 to 1 nmi) and zones 4, 5.
ZoneMeans MeansOf(const Trace& t) {
  double sums[3] = {}, counts[3] = {};
  for (int32_t i = t.Count() - 1; i >= 1; --i) {
    const double x = t.x[i];
    // Near ends are open and far ends closed, as in the zone code: x = 0 belongs to zone 4 and x =
    // -3000 to zone 5.
    const int slot = x > 0 && x <= 6076        ? 0
                     : x > -3000 && x <= 0     ? 1
                     : x > -8000 && x <= -3000 ? 2
                                               : -1;
    if (slot >= 0) {
      sums[slot] += t.y[i];
      counts[slot] += 1;
    }
  }
  return {sums[0] / counts[0], sums[1] / counts[1], sums[2] / counts[2]};
}

TEST(AlignmentBiases, CategoryThreeRemovalCentresEveryZoneAndRestoreGivesTheTraceBack) {
  SharedState state = IlsScenario(0, 3);
  // Starting at 120050 in steps of 100 gives samples such as 3550 and 3450, so none falls on a
  // zone bound. Point C is 0 in category 3, so every window point is shifted and the window mean
  // comes down to 0.
  Trace t = MakeTrace(120050, -9000, 100, BiasedCourse);
  t.y[0] = 50; // point 0 is never used
  const Trace original = t;
  const ZoneMeans before = MeansOf(t);

  RemoveAlignmentBiases(t.x, t.y, t.Count(), state);
  const ZoneMeans after = MeansOf(t);
  EXPECT_NEAR(after.window, 0, 1e-5);
  EXPECT_NEAR(after.zone4, 0, 1e-5);
  EXPECT_NEAR(after.zone5, 0, 1e-5);
  const IndexedTable<double, 0, 5>& bias = state.udtPlotSettings.dblAlignBias;
  EXPECT_EQ(bias[0], 0);
  EXPECT_NEAR(bias[5], before.window, 1e-9);
  EXPECT_EQ(bias[1], bias[5]);
  EXPECT_EQ(bias[2], bias[5]);
  EXPECT_NEAR(bias[3], before.zone4, 1e-9);
  EXPECT_NEAR(bias[4], before.zone5, 1e-9);
  EXPECT_EQ(t.y[0], 50);
  EXPECT_EQ(t.y[1], original.y[1]); // zone 1 is left as it is

  RestoreAlignmentBiases(t.x, t.y, t.Count(), state);
  for (int32_t i = 0; i < t.Count(); ++i)
    ASSERT_NEAR(t.y[i], original.y[i], 1e-5) << "x " << t.x[i];
}

TEST(AlignmentBiases, CategoryOneLeavesZonesFourAndFiveAlone) {
  SharedState state = IlsScenario(0, 1);
  Trace t = MakeTrace(30050, -9000, 100, BiasedCourse);
  const Trace original = t;
  RemoveAlignmentBiases(t.x, t.y, t.Count(), state);
  EXPECT_EQ(state.udtPlotSettings.dblAlignBias[3], 0);
  EXPECT_EQ(state.udtPlotSettings.dblAlignBias[4], 0);
  for (int32_t i = 0; i < t.Count(); ++i) {
    // Points of zones 4 and 5 still map to entries 3 and 4, but what is subtracted is 0, so exact
    // equality holds.
    if (t.x[i] <= 0) {
      ASSERT_EQ(t.y[i], original.y[i]) << "x " << t.x[i];
    }
  }
}

// The bias of an offset course is the mean of its window, whatever the number of points.
TEST(AlignmentBiases, OffsetCourseBiasIsTheWindowMean) {
  SharedState state = IlsScenario(4, 1);
  Trace t = MakeTrace(30000, 0, 50, [](double) { return 7.0; });
  RemoveAlignmentBiases(t.x, t.y, t.Count(), state);
  EXPECT_NEAR(state.udtPlotSettings.dblAlignBias[5], 7, 1e-9);
  // (30000 - 2000) / 50 = 560; the assertion below confirms that this sample lies at 2000 ft,
  // which is in zone 3.
  const int32_t at_2000_ft = (30000 - 2000) / 50;
  ASSERT_EQ(t.x[at_2000_ft], 2000);
  EXPECT_NEAR(t.y[at_2000_ft], 0, 1e-6);
}

TEST(AlignmentBiases, GlideSlopeRemovesTheZoneTwoMeanFromZoneTwoOnly) {
  SharedState state = IlsScenario(1, 1);
  Trace t = MakeTrace(30050, 0, 100, [](double x) { return x > 3500 && x <= 24304 ? 5.0 : 1.0; });
  RemoveAlignmentBiases(t.x, t.y, t.Count(), state);
  EXPECT_NEAR(state.udtPlotSettings.dblAlignBias[5], 5, 1e-9);
  for (int32_t i = 1; i < t.Count(); ++i)
    ASSERT_NEAR(t.y[i], t.x[i] > 3500 && t.x[i] <= 24304 ? 0 : 1, 1e-6) << "x " << t.x[i];
}

TEST(AlignmentBiases, RestrictionNearEndBeyondPointAUsesOnlyPointsBeyondB) {
  SharedState state = IlsScenario(0, 1);
  state.udtIterSettings.bytAnalysisOptions = kOptionRestrictAnalysis;
  // The far end at 40000 ft leaves A at 24304 ft, and the near end is not below A, so R stays at
  // its starting value of 3500 ft, point B.
  state.udtIterSettings.dblRestrictFar = 40000;
  state.udtIterSettings.dblRestrictNear = 30000;
  // The window below B reads 9, above B 2: only the part above B counts.
  Trace t = MakeTrace(30050, 0, 100, [](double x) { return x > 3500 ? 2.0 : 9.0; });
  RemoveAlignmentBiases(t.x, t.y, t.Count(), state);
  EXPECT_NEAR(state.udtPlotSettings.dblAlignBias[5], 2, 1e-9);
}

TEST(AlignmentBiases, NoPointsOrTooFewArrayElementsChangeNothing) {
  SharedState state = IlsScenario(0, 3);
  state.udtPlotSettings.dblAlignBias[5] = 1.5;
  // Point 5 lies at 5000 ft, inside both the window and zone 2, so a removal that ran would store
  // 3 and bring that sample to 0.
  Trace t = MakeTrace(10000, 0, 1000, [](double) { return 3.0; });
  RemoveAlignmentBiases(t.x, t.y, 0, state);
  RemoveAlignmentBiases(t.x, t.y, t.Count() + 1, state);
  EXPECT_EQ(state.udtPlotSettings.dblAlignBias[5], 1.5);
  EXPECT_EQ(t.y[5], 3.0f);
}

} // namespace
} // namespace tessaly
