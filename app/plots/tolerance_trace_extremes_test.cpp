#include "plots/tolerance_trace_extremes.h"

#include <gtest/gtest.h>

namespace tessaly {
namespace {

TEST(TraceExtremesTest, MaximumCountsOnlyPositiveValues) {
  const std::vector<float> x = {1, 2, 3, 4};
  float at = -7;
  EXPECT_EQ(TraceMaximum({-3, -1, -2, -5}, x, at, 4), 0);
  EXPECT_EQ(at, -7);
  EXPECT_EQ(TraceMaximum({-3, 2, 5, 5}, x, at, 4), 5);
  EXPECT_EQ(at, 3);
  EXPECT_EQ(TraceMaximum({-3, 2, 5, 9}, x, at, 3), 5); // count limits the search
}

TEST(TraceExtremesTest, PeakMagnitudeKeepsItsSignAndHonoursTheRestriction) {
  const std::vector<float> x = {1, 2, 3, 4, 5}, y = {1, -4, 4, 2, -9};
  IterSettings settings;
  float at = 0;
  EXPECT_EQ(TracePeakMagnitude(y, x, at, 5, settings), -9);
  EXPECT_EQ(at, 5);
  settings.bytAnalysisOptions = 32;
  settings.dblRestrictNear = 1;
  settings.dblRestrictFar = 5; // strictly between: samples 2 to 4
  at = 0;
  EXPECT_EQ(TracePeakMagnitude(y, x, at, 5, settings), -4); // the later equal one loses
  EXPECT_EQ(at, 2);
  at = 999999;
  EXPECT_EQ(TracePeakMagnitude(y, x, at, 5, settings), 0);
  EXPECT_EQ(at, 999999);
}

TEST(TraceExtremesTest, LowPassWithoutTimeConstantAddsNeighboursAndSubtractsTheLastOutput) {
  const std::vector<float> in = {0, 1, 3, 2, 5};
  const std::vector<float> out = LowPassTrace(in, 4, 0.5f, 0);
  // out(1) = in(1); out(n) = in(n - 1) + in(n) - out(n - 1)
  EXPECT_EQ(out, (std::vector<float>{0, 1, 3, 2, 5}));
  const std::vector<float> smooth = LowPassTrace({0, 2, 2, 2}, 3, 1, 1);
  // ((2 + 2) * 1 - (1 - 2) * 2) / 3 = 2: a constant passes unchanged.
  EXPECT_EQ(smooth, (std::vector<float>{0, 2, 2, 2}));
  EXPECT_EQ(LowPassTrace({0, 1, 4}, 2, 2, -1), (std::vector<float>{0, 1, 4}));
}

TEST(TraceExtremesTest, LargestSwingBetweenSuccessiveExtremes) {
  struct Case {
    const char* what;
    std::vector<float> y;
    float swing, at;
  };
  const Case cases[] = {
      {"turning points", {0, 2, 0, -2, 0, 2}, -2, 3},
      // Four small steps make a flat extreme, placed in the middle of the run.
      {"a flat run", {0, 4, 4, 4.05f, 4, 4, 0}, 2, 3.5f},
      {"a flat run from the first sample", {0, 0.05f, 0.1f, 0.1f, 0.1f, -6}, 0.05f, 1.5f},
      {"no extreme", {0, 0.5f, 1, 1.5f}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<float> x(c.y.size());
    for (std::size_t i = 0; i < x.size(); ++i)
      x[i] = static_cast<float>(i);
    PlotTraceModel plot;
    plot.SetPlotWindow(-1, -10, 100, 10);
    AnalysisResult result;
    LargestSwing(x, c.y, static_cast<int32_t>(x.size()), result, IterSettings{}, plot);
    EXPECT_FLOAT_EQ(result.sngVorRadialRS, c.swing);
    EXPECT_FLOAT_EQ(result.sngVorRadialRSAt, c.at);
  }
}

TEST(TraceExtremesTest, LargestSwingLooksOnlyInsideTheWindow) {
  const std::vector<float> x = {0, 1, 2, 3, 4, 5}, y = {0, 2, 0, -2, 0, 2};
  PlotTraceModel plot;
  plot.SetPlotWindow(-1, -10, 100, 10);
  IterSettings settings;
  settings.bytAnalysisOptions = 32;
  settings.dblRestrictNear = 2.5;
  settings.dblRestrictFar = 10;
  AnalysisResult result;
  LargestSwing(x, y, 6, result, settings, plot);
  // Sample 0 lies outside: the state starts from zeros, so the swing down to -2 counts
  // from 0 and the rise after it is not completed by another extreme.
  EXPECT_FLOAT_EQ(result.sngVorRadialRS, -1);
  EXPECT_FLOAT_EQ(result.sngVorRadialRSAt, 3);
}

} // namespace
} // namespace tessaly
