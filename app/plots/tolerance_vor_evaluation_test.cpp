/*
 * Checks the peak search, the quadrant rule and both VOR evaluations on small synthetic traces
 * whose figures can be worked out by hand. The fixture writes a scenario file for a full orbit and
 * sets units and speed to match, since the orbit evaluation reads its arc step from that file on
 * every call. Tests that need another arc replace the file, the speed or the plot window before
 * they evaluate. Strokes are told apart by colour, results by the slots of AnalysisResult.
 */
#include "plots/tolerance_vor_evaluation.h"

#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "plots/plot_test_files.h"

namespace tessaly {
namespace {

// Copies of colours that are private to the evaluation. If one changes there, the radial drawing
// test no longer finds its strokes.
constexpr uint32_t kRadialGreen = 0x88EE44, kRadialBand = 0x220000;

TEST(VorRoughnessTest, LargestDeviationKeepsItsSignAndTheFirstOfEqualOnes) {
  struct Case {
    std::vector<float> deviation;
    float value, at;
  };
  // The second case has equal magnitudes of opposite sign, so the earlier, negative one at 20 must
  // win. In the third nothing exceeds the starting peak, and the position stays 0 and not 10.
  const Case cases[] = {
      {{-2.5f, 0.4f, -0.1f}, -2.5f, 10},
      {{0.4f, -2.5f, 2.5f}, -2.5f, 20},
      {{0, 0, 0}, 0, 0},
  };
  for (const Case& c : cases) {
    const std::vector<float> raw = {1, 1, 1}, position = {10, 20, 30};
    std::vector<float> average(3);
    for (int k = 0; k < 3; ++k)
      average[k] = raw[k] + c.deviation[k];
    const SignedPeak peak = LargestDeviationFromAverage(average, raw, position, {0, 1, 2});
    EXPECT_FLOAT_EQ(peak.sngValue, c.value);
    EXPECT_EQ(peak.sngAt, c.at);
  }
  // The arrays differ by 5, but with no index listed nothing is compared.
  EXPECT_EQ(LargestDeviationFromAverage({5}, {0}, {1}, {}).sngValue, 0);
}

class VorEvaluationTest : public ::testing::Test {
protected:
  void SetUp() override {
    RunSettings& run = state_.udtRunSettings;
    // With both factors at 1, ranges are in feet and the velocity is in feet per second.
    run.dblFeetPerUnit = 1;
    run.dblSpeedToFtPerSec = 1;
    // Makes one X unit of a radial 6076 ft long, as the evaluation divides by this factor.
    state_.udtPlotSettings.dblXUnitFactor = 1.0 / 6076;
    // A 10 nmi orbit in steps of 1 degree, flown at one step per second.
    state_.strCurrentDatFile = folder_.Write("orbit.dat", "\"Site\"\r\n1\r\n"
                                                          "1 0 10 1000 360 10 1000 1\r\n");
    // The length of a 1 degree arc, about 1060.5 ft, flown in one second, so the orbit's sample
    // rate comes out as 1.
    run.sngVelocity = static_cast<float>(10 * 6076 * 2 * std::numbers::pi / 360);
    plot_.SetPlotWindow(0, -10, 359, 10);
  }

  // One sample per degree from 0 to 359.
  static void OrbitTrace(std::vector<float>& x, std::vector<float>& y, float level) {
    x.resize(360);
    y.assign(360, level);
    for (int i = 0; i < 360; ++i)
      x[i] = static_cast<float>(i);
  }

  SharedState state_;
  PlotTraceModel plot_;
  AnalysisResult result_;
  testing::ScratchFolder folder_;
};

TEST_F(VorEvaluationTest, RadialWithoutSamplesInTheRestrictionGivesZerosAndOnlyTheMeanLine) {
  // Option 32 turns on the restriction to 20 to 30, while the trace ends at 8: no sample is judged
  // and the mean falls back to 0.
  state_.udtIterSettings.bytAnalysisOptions = 32;
  state_.udtIterSettings.dblRestrictNear = 20;
  state_.udtIterSettings.dblRestrictFar = 30;
  const std::vector<float> x = {1, 2, 3, 4, 5, 6, 7, 8}, y = {3, -1, 4, 1, -5, 9, 2, -6};
  // Values left from before, to show that a completed evaluation overwrites the slots with zeros.
  result_.sngVorBend = 7;
  result_.sngVorBendAt = 7;
  result_.sngVorOrbitRS = 7;
  const VorEvaluation v = EvaluateVORRadial(x, y, 8, result_, state_, plot_);
  ASSERT_TRUE(v.blnCompleted);
  EXPECT_EQ(result_.sngVorMean, 0);
  EXPECT_EQ(result_.sngVorAlign, 0);
  for (const float slot : {result_.sngVorOrbitRS, result_.sngVorOrbitRSAt, result_.sngVorRadialRS,
                           result_.sngVorRadialRSAt, result_.sngVorBend, result_.sngVorBendAt})
    EXPECT_EQ(slot, 0);
  // No filtered point lies between 20 and 30 either, so the curve and its bands add nothing.
  ASSERT_EQ(v.udtStrokes.size(), 1u);
  const ToleranceStroke& mean = v.udtStrokes[0];
  EXPECT_EQ(mean.lngColour, kMarkBlue);
  EXPECT_EQ(mean.x1, 20);
  EXPECT_EQ(mean.x2, 30);
  EXPECT_EQ(mean.y1, 0);
}

TEST_F(VorEvaluationTest, RadialDrawsTheCurveWithBandsPressedIntoTheWindow) {
  // 1 nmi per sample, 100 samples; the curve lies above the window's top edge (10).
  std::vector<float> x(100), y(100, 20.0f);
  for (int i = 0; i < 100; ++i)
    x[i] = static_cast<float>(i);
  plot_.SetPlotWindow(0, -10, 99, 10);
  state_.bytUseAlphaBeta = 1; // no filter transient: the curve stays at 20
  const VorEvaluation v = EvaluateVORRadial(x, y, 100, result_, state_, plot_);
  ASSERT_TRUE(v.blnCompleted);
  EXPECT_FLOAT_EQ(result_.sngVorMean, 20);
  int curves = 0;
  for (const ToleranceStroke& s : v.udtStrokes) {
    if (s.lngColour == kRadialGreen) {
      ++curves;
      EXPECT_FLOAT_EQ(s.y1, 10); // pressed onto the top edge
      EXPECT_FLOAT_EQ(s.y2, 10);
    } else if (s.lngColour == kRadialBand) {
      // The bands are shifted after clipping: 10 + 3 and 10 - 3. Clipped on their own, the lines
      // at 23 and 17 would both end up at 10.
      EXPECT_TRUE(std::fabs(s.y1 - 13) < 1e-4 || std::fabs(s.y1 - 7) < 1e-4) << s.y1;
    }
  }
  EXPECT_GT(curves, 50);
}

TEST_F(VorEvaluationTest, OrbitPairsEachAverageWithItsOwnSampleWhenTheWindowCutsTheTrace) {
  std::vector<float> x, y;
  OrbitTrace(x, y, 0);
  // The only sample inside the window that differs from 0, so the roughness must be found exactly
  // here.
  y[200] = 5;
  for (int i = 0; i < 50; ++i)
    y[i] = 1; // outside the window, still part of the mean
  plot_.SetPlotWindow(100, -10, 300, 10);
  const VorEvaluation v = EvaluateVOROrbit(x, y, 360, result_, state_, plot_);
  ASSERT_TRUE(v.blnCompleted);
  // The spike of 5 and the 50 samples of 1 make 55 over all 360 samples, although the window shows
  // only bearings 100 to 300.
  EXPECT_FLOAT_EQ(result_.sngVorMean, 55.0f / 360);
  EXPECT_FLOAT_EQ(result_.sngVorAlign, result_.sngVorMean);
  EXPECT_EQ(result_.sngVorOrbitRSAt, 200);
  EXPECT_EQ(result_.sngVorRadialRSAt, 200);
  // Average minus raw keeps its sign, so a spike upwards of 5 gives a value near -5.
  EXPECT_LT(result_.sngVorOrbitRS, -4); // moving average well below the spike
  EXPECT_EQ(result_.sngVorRadialRS, result_.sngVorOrbitRS);
  // The filtered curve and its bands start at the window's left edge.
  for (const ToleranceStroke& s : v.udtStrokes) {
    EXPECT_GE(std::min(s.x1, s.x2), 100);
    EXPECT_LE(std::max(s.x1, s.x2), 300);
  }
  // The mean line is added before the filtered curve is drawn.
  EXPECT_EQ(v.udtStrokes.front().lngColour, kMarkBlue);
  EXPECT_GT(v.udtStrokes.size(), 100u);
}

TEST(VorQuadrantTest, BearingsFallIntoQuadrantsClosedAtTheirUpperEdge) {
  // Both sides of an edge are covered: 90 / 90 is exactly 1 and stays in quadrant 1, while 90.5 /
  // 90 rounds up to 2. 450 is first reduced by a full turn to 90.
  const std::pair<double, int> cases[] = {{0, 4},   {0.5, 1}, {90, 1},  {90.5, 2}, {180, 2},
                                          {270, 3}, {300, 4}, {360, 4}, {-10, 4},  {450, 1}};
  for (const auto& [bearing, quadrant] : cases)
    EXPECT_EQ(VorQuadrantOf(bearing), quadrant) << bearing;
}

// A 60 degree arc on a plot scaled 0 to 360: everything drawn lies over the arc, and only
// the quadrant flown is judged, agreeing with the whole orbit's figures.
TEST_F(VorEvaluationTest, ShortArcOnAFullCircleScaleIsJudgedAndDrawnOnlyWhereFlown) {
  // The segment runs from 30 to 90 degrees at 3 nautical miles in steps of 2 degrees, which
  // matches the 31 samples built below.
  state_.strCurrentDatFile =
      folder_.Write("arc.dat", "\"Site\"\r\n1\r\n1 30 3 2000 90 3 2000 2\r\n");
  // One step of arc is about 636 ft here, so at 200 ft/s the sample rate is about 0.31 per second.
  state_.udtRunSettings.sngVelocity = 200;
  plot_.SetPlotWindow(0, -5, 360, 5);
  std::vector<float> x, y;
  // Bearings 30, 32 and so on to 90; sample 10 lies at 50 and carries the extra 0.6.
  for (int i = 0; i <= 30; ++i) {
    x.push_back(static_cast<float>(30 + 2 * i));
    y.push_back(0.2f + (i == 10 ? 0.6f : 0.0f) + 0.1f * static_cast<float>(std::sin(i / 3.0)));
  }
  const VorEvaluation v = EvaluateVOROrbit(x, y, 31, result_, state_, plot_);
  ASSERT_TRUE(v.blnCompleted);
  ASSERT_FALSE(v.udtStrokes.empty());
  for (const ToleranceStroke& s : v.udtStrokes) {
    EXPECT_GE(std::min(s.x1, s.x2), 30);
    EXPECT_LE(std::max(s.x1, s.x2), 90);
  }
  EXPECT_EQ(result_.sngVorOrbitRSAt, 50); // the spike
  // The filtered course of a trace within +-0.7 degrees of its mean stays near it.
  EXPECT_LT(result_.sngVorBend, 0.7f);
  const VorQuadrant& first = v.udtQuadrants[1];
  ASSERT_TRUE(first.blnHasData);
  // All 31 bearings lie in (0, 90] and inside the window, so quadrant 1 averages the very samples
  // of the orbit's mean.
  EXPECT_FLOAT_EQ(first.sngAlign, result_.sngVorAlign);
  EXPECT_FLOAT_EQ(first.udtScallop.sngValue, result_.sngVorOrbitRS);
  EXPECT_FLOAT_EQ(first.udtBend.sngValue, result_.sngVorBend);
  EXPECT_GE(first.udtBend.sngAt, 30);
  EXPECT_LE(first.udtBend.sngAt, 90);
  for (int q = 2; q <= 4; ++q)
    EXPECT_FALSE(v.udtQuadrants[q].blnHasData) << q;

  // The automatic axis puts the largest bearing on the left: the same figures.
  AnalysisResult reversed;
  // Left and right change places; the evaluation orders them and must judge the same range.
  plot_.SetPlotWindow(90, -5, 30, 5);
  ASSERT_TRUE(EvaluateVOROrbit(x, y, 31, reversed, state_, plot_).blnCompleted);
  EXPECT_FLOAT_EQ(reversed.sngVorBend, result_.sngVorBend);
  EXPECT_FLOAT_EQ(reversed.sngVorOrbitRS, result_.sngVorOrbitRS);
}

TEST_F(VorEvaluationTest, OrbitReadsItsArcStepFromTheScenario) {
  std::vector<float> x, y;
  OrbitTrace(x, y, 1.5f);
  ASSERT_TRUE(EvaluateVOROrbit(x, y, 360, result_, state_, plot_).blnCompleted);
  EXPECT_DOUBLE_EQ(state_.udtRunSettings.dblVorStartRange, 10 * 6076);
  EXPECT_EQ(state_.udtRunSettings.dblVorStep, 1);
  EXPECT_FLOAT_EQ(result_.sngVorMean, 1.5f);
  // The moving average of a constant trace is that constant, so no deviation is left.
  EXPECT_EQ(result_.sngVorOrbitRS, 0);
  // A steady error is all alignment: the filter starts settled on the trace, no bend.
  EXPECT_NEAR(result_.sngVorBend, 0, 1e-4f);
}

TEST_F(VorEvaluationTest, OrbitStopsWithoutAResultWhereItCannotJudge) {
  struct Case {
    const char* what;
    const char* segment;
    float window_left, window_right;
    uint8_t alpha_beta;
    int count;
  };
  // Each case ends at a different check: the last field of the segment is a step of 0, the window
  // starts beyond the last bearing of 359, or only the first three samples are passed on.
  const Case cases[] = {
      {"zero arc step", "1 0 10 1000 360 10 1000 0", 0, 359, 0, 360},
      {"no sample in the range", "1 0 10 1000 360 10 1000 1", 400, 500, 0, 360},
      {"too few samples for the alpha-beta filter", "1 0 10 1000 360 10 1000 1", 0, 359, 1, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    state_.strCurrentDatFile =
        folder_.Write("case.dat", std::string("\"Site\"\r\n1\r\n") + c.segment + "\r\n");
    state_.bytUseAlphaBeta = c.alpha_beta;
    plot_.SetPlotWindow(c.window_left, -10, c.window_right, 10);
    std::vector<float> x, y;
    OrbitTrace(x, y, 1);
    AnalysisResult result;
    // A marker that must survive, because the result is written only when the evaluation
    // completes.
    result.sngVorMean = 42;
    const VorEvaluation v = EvaluateVOROrbit(x, y, c.count, result, state_, plot_);
    EXPECT_FALSE(v.blnCompleted);
    EXPECT_EQ(result.sngVorMean, 42);
    EXPECT_EQ(result.sngVorBend, 0);
  }
}

TEST_F(VorEvaluationTest, AlphaBetaFilterServesBothAnalyses) {
  state_.bytUseAlphaBeta = 1;
  std::vector<float> x, y;
  OrbitTrace(x, y, 2);
  ASSERT_TRUE(EvaluateVOROrbit(x, y, 360, result_, state_, plot_).blnCompleted);
  EXPECT_NEAR(result_.sngVorBend, 0, 1e-5); // the tracker starts on the trace's mean
  // The same arrays serve as a radial, with the degrees now read as distances; the result slots
  // are overwritten, so the orbit's bend is checked before this call.
  ASSERT_TRUE(EvaluateVORRadial(x, y, 360, result_, state_, plot_).blnCompleted);
  EXPECT_NEAR(result_.sngVorBend, 0, 1e-5);
}

} // namespace
} // namespace tessaly
