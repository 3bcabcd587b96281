/*
 * Checks the two rounding helpers on and beside a multiple, then one pass of det_def_scale over a
 * flight that starts below its stop.
 */
#include "plots/legacy_plot_defaults.h"

#include <gtest/gtest.h>

namespace tessaly {
namespace {

TEST(LegacyPlotDefaults, RoundsToTheNextMultipleAboveAndTheOneAtOrBelow) {
  // 10 is itself a multiple of 5, so rounding up moves on to 15, while rounding down leaves it at
  // 10.
  EXPECT_DOUBLE_EQ(rnd_up(10, 5), 15);
  EXPECT_DOUBLE_EQ(rnd_up(-7, 5), -5);
  EXPECT_DOUBLE_EQ(rnd_dn(-7, 5), -10);
  EXPECT_DOUBLE_EQ(rnd_dn(10, 5), 10);
}

TEST(LegacyPlotDefaults, ReversedFlightEndsAreSwappedAndWidenedToTheDivisionLimit) {
  SharedState state;
  state.udtRunSettings.bytFlightRefVar = 20;
  state.udtRunSettings.bytDistUnits = 2;
  state.udtRunSettings.dblFlightStart = 0;
  state.udtRunSettings.dblFlightStop = 12.5;
  state.udtPlotSettings.bytTraceScaleCode[1] = 9;
  state.udtPlotSettings.bytTraceScaleCode[2] = 9;
  det_def_scale(state);
  const PlotSettings& plot = state.udtPlotSettings;
  // 12.5 to 0 in steps of 1 rounds to 13 steps, above the limit of 9; steps of 2 give 7.
  EXPECT_DOUBLE_EQ(plot.dblXLeft, 0);
  EXPECT_DOUBLE_EQ(plot.dblXRight, 14);
  EXPECT_DOUBLE_EQ(plot.dblXInc, 2);
  // The top edge holds the smaller number: this scale grows downwards, from -250 to 250.
  EXPECT_DOUBLE_EQ(plot.dblYTop[1], -250);
  EXPECT_DOUBLE_EQ(plot.dblYBottom[1], 250);
}

} // namespace
} // namespace tessaly
