/*
 * Checks the axis and unit rules on plot settings built from short lists of trace outputs. Two
 * tables drive GetScale1and2 and CheckForCorrectScales through one case per row, and a separate
 * test covers a trace count larger than the trace table. Values that the code must leave alone are
 * preset to numbers it would not write itself, so an unwanted write shows up.
 */
#include "plots/plot_scales.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/records_scenario.h"

namespace tessaly {
namespace {

// Output i of the list goes to trace i + 1, as the settings count traces from 1. The count takes
// the full list length, while only the first four outputs are stored.
PlotSettings WithOutputs(const std::vector<uint8_t>& outputs) {
  PlotSettings plot;
  plot.bytTraceCount = static_cast<uint8_t>(outputs.size());
  for (std::size_t i = 0; i < outputs.size() && i < 4; ++i)
    plot.bytTraceOutput[static_cast<int>(i) + 1] = outputs[i];
  return plot;
}

TEST(GetScale1and2, TracesShareAtMostTwoAxesByTheirFamily) {
  struct Case {
    const char* name;
    uint8_t navaid;
    std::vector<uint8_t> outputs;
    uint8_t scale1, scale2;
    // Expected axis per trace. In the row with a third family, trace 3 expects 0 because no axis
    // is assigned to it.
    std::vector<uint8_t> axes;
  };
  const Case cases[] = {
      {"both CDI outputs on one axis", kNavaidLocalizer, {0, 1}, 1, 9, {1, 1}},
      {"CDI and CSB strength", kNavaidGlideSlope, {0, 3, 4, 1}, 1, 3, {1, 2, 2, 1}},
      {"flag first", kNavaidOffsetLocalizer, {2, 0}, 2, 1, {1, 2}},
      {"a third family: no scales", kNavaidLocalizer, {0, 2, 3}, 9, 9, {1, 2, 0}},
      {"VOR bearing error and strengths", kNavaidVor, {1, 0, 3}, 2, 1, {1, 2, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlotSettings plot = WithOutputs(c.outputs);
    // The VOR row reads its trace count from this field and the other rows from bytTraceCount, so
    // both get the same number.
    plot.bytVorTraceCount = plot.bytTraceCount;
    uint8_t s1 = 0, s2 = 0;
    GetScale1and2(plot, c.navaid, s1, s2);
    EXPECT_EQ(s1, c.scale1);
    EXPECT_EQ(s2, c.scale2);
    EXPECT_EQ(plot.bytPlotKind, c.scale1);
    EXPECT_EQ(plot.bytPlotKind2, c.scale2);
    for (std::size_t i = 0; i < c.axes.size(); ++i)
      EXPECT_EQ(plot.bytTraceAxis[static_cast<int>(i) + 1], c.axes[i]) << "trace " << i + 1;
  }
}

TEST(GetScale1and2, MoreTracesThanThePlotHoldsEndQuietly) {
  PlotSettings plot = WithOutputs({0, 3, 3, 3});
  // One more than the four outputs stored, so reading trace 5 raises the error that ends the walk.
  plot.bytTraceCount = 5;
  // A marker: it must survive, since the early exit skips storing the families, although s1 and s2
  // already hold 1 and 3.
  plot.bytPlotKind = 7;
  uint8_t s1 = 0, s2 = 0;
  GetScale1and2(plot, kNavaidLocalizer, s1, s2);
  EXPECT_EQ(s1, 1);
  EXPECT_EQ(s2, 3);
  EXPECT_EQ(plot.bytPlotKind, 7);
}

TEST(CheckForCorrectScales, UnitsFollowTheTracesAndTheFlight) {
  struct Case {
    const char* name;
    std::vector<uint8_t> outputs;
    uint8_t run_type;
    uint8_t y1_before, y2_before, x_before;
    uint8_t y1, y2, x;
  };
  const Case cases[] = {
      {"CDI in uA, a strength axis leaves uA for dB", {0, 3}, 1, 1, 0, 0, 0, 3, 0},
      {"a strength axis keeps a unit it has", {4, 0}, 1, 2, 1, 0, 2, 0, 0},
      {"an axis without traces leaves uA too", {0}, 1, 0, 0, 0, 0, 3, 0},
      {"an approach is never scaled in degrees", {0}, 1, 0, 0, 3, 0, 3, 0},
      {"a level run in metres is scaled in degrees", {0}, 2, 0, 0, 1, 0, 3, 3},
      {"an orbit in feet stays in feet", {0}, 3, 0, 0, 0, 0, 3, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlotSettings plot = WithOutputs(c.outputs);
    plot.bytY1Units = c.y1_before;
    plot.bytY2Units = c.y2_before;
    plot.bytXUnits = c.x_before;
    // Neither 0 nor 3, the two values the call can store here, so a match below proves that the
    // data unit was written.
    plot.bytXDataUnits = 5;
    CheckForCorrectScales(plot, c.run_type, kNavaidLocalizer);
    EXPECT_EQ(plot.bytY1Units, c.y1);
    EXPECT_EQ(plot.bytY2Units, c.y2);
    EXPECT_EQ(plot.bytXUnits, c.x);
    // The data unit is rewritten together with the X unit; rows that leave the X unit as it was do
    // not check it.
    if (c.x != c.x_before) {
      EXPECT_EQ(plot.bytXDataUnits, c.x);
    }
  }
}

} // namespace
} // namespace tessaly
