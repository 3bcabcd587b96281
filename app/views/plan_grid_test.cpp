#include "views/plan_grid.h"

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "common/run_time_error.h"

namespace tessaly {
namespace {

TEST(PlanGrid, StepFollowsTheWindowHeight) {
  const std::pair<double, double> cases[] = {
      {200000, 50000}, {199999.9, 10000}, {100000, 10000}, {30000, 5000}, {29999, 2000},
      {10000, 2000},   {4500, 1000},      {4000, 1000},    {2000, 500},   {1000, 200},
      {500, 100},      {499, 20},         {100, 20},       {99.9, 10},    {50, 10},
      {20, 5},         {10, 2},           {9.99, 1},       {3, 1},        {0.5, 1},
  };
  for (const auto& [height, step] : cases)
    EXPECT_EQ(PlanGridStep(height), step) << height;
}

TEST(PlanGrid, LegendNamesStepAndUnitWithoutBlank) {
  EXPECT_EQ(PlanScaleCaption(1000, 0), "1 = 1000ft");
  EXPECT_EQ(PlanScaleCaption(PlanGridStep(4500), 1), "1 = 1000m");
  EXPECT_EQ(PlanScaleCaption(2, 2), "1 = 2nmi");
  EXPECT_EQ(PlanScaleCaption(50000, 4), "1 = 50000km");
}

// The rose's rings stand 1000 ft apart in every unit; the legend rounds their spacing.
TEST(PlanGrid, RoseLegendNamesTheRingSpacingInTheDisplayUnit) {
  struct Case {
    double feet_per_unit;
    uint8_t units;
    const char* caption;
  };
  constexpr Case kCases[] = {
      {1, 0, "1 = 1000ft"},
      {3.28083989501, 1, "1 = 304.8m"},
      {6076, 2, "1 = 0.1646nmi"},
      {3280.83989501, 4, "1 = 0.3048km"},
  };
  for (const Case& c : kCases)
    EXPECT_EQ(VorRingCaption(c.feet_per_unit, c.units), c.caption) << c.feet_per_unit;
}

struct LineCount {
  int horizontal = 0, vertical = 0;
  double y_min = 1e300, y_max = -1e300, x_min = 1e300, x_max = -1e300;
  int through_origin_x = 0, through_origin_y = 0;
};

LineCount CountLines(const std::vector<PlanLine>& lines, const PlanScale& w) {
  LineCount count;
  for (const PlanLine& line : lines) {
    if (line.y1 == line.y2) {
      EXPECT_EQ(line.x1, w.left);
      EXPECT_EQ(line.x2, w.left + w.width);
      ++count.horizontal;
      count.y_min = std::min(count.y_min, line.y1);
      count.y_max = std::max(count.y_max, line.y1);
      count.through_origin_y += line.y1 == 0;
    } else {
      EXPECT_EQ(line.x1, line.x2);
      EXPECT_EQ(line.y1, w.top);
      EXPECT_EQ(line.y2, w.top + w.height);
      ++count.vertical;
      count.x_min = std::min(count.x_min, line.x1);
      count.x_max = std::max(count.x_max, line.x1);
      count.through_origin_x += line.x1 == 0;
    }
  }
  return count;
}

TEST(PlanGrid, LinesRunFromTheOriginToTwoStepsBeyondTheFarEdges) {
  const PlanScale around_origin{-500, 400, 1000, -800};
  const LineCount around = CountLines(PlanGridLines(around_origin, 200), around_origin);
  EXPECT_EQ(around.through_origin_x, 2);
  EXPECT_EQ(around.through_origin_y, 2);
  EXPECT_EQ(around.x_min, -800);
  EXPECT_EQ(around.x_max, 800);
  EXPECT_EQ(around.y_min, -800);
  EXPECT_EQ(around.y_max, 800);

  // Bottom edge 4000 above the axis: nothing below it, every line up from the axis.
  const PlanScale high{0, 5000, 1000, -1000};
  const LineCount above = CountLines(PlanGridLines(high, 200), high);
  EXPECT_EQ(above.y_min, 0);
  EXPECT_EQ(above.y_max, 5400);
  EXPECT_EQ(above.horizontal, 28);
  EXPECT_EQ(above.through_origin_y, 1);

  const PlanScale low{0, -5000, 1000, -1000};
  const LineCount below = CountLines(PlanGridLines(low, 200), low);
  EXPECT_EQ(below.y_max, 0);
  EXPECT_EQ(below.y_min, -6400);
  EXPECT_EQ(below.through_origin_y, 1);
  EXPECT_EQ(below.x_min, -400);
  EXPECT_EQ(below.x_max, 1400);
}

TEST(PlanGrid, VorRadialsLeaveOutThoseBeyondOneEdge) {
  // Wholly east and north of the station.
  const PlanScale window{1000, 6000, 5000, -5000};
  const std::vector<PlanLine> radials = VorRadials(window, 1);
  for (const PlanLine& radial : radials) {
    EXPECT_EQ(radial.x1, 0);
    EXPECT_EQ(radial.y1, 0);
    EXPECT_FALSE(std::abs(radial.x2) < 1e-6 && radial.y2 > 0) << "due north drawn";
  }
  // The 30-degree radial crosses the window: drawn from the station, outside the window,
  // to where it leaves the window's top edge.
  const auto thirty = std::find_if(radials.begin(), radials.end(),
                                   [](const PlanLine& r) { return std::abs(r.y2 - 6000) < 1e-6; });
  ASSERT_NE(thirty, radials.end());
  EXPECT_NEAR(thirty->x2, 6000 * std::tan(30 * 3.14159265358979 / 180), 1e-6);
}

TEST(PlanGrid, VorRadialsReachHundredNauticalMiles) {
  const PlanScale window{-150, 150, 300, -300};
  const std::vector<PlanLine> radials = VorRadials(window, 6076);
  ASSERT_EQ(radials.size(), 13u);
  for (const PlanLine& radial : radials)
    EXPECT_NEAR(std::hypot(radial.x2, radial.y2), 100, 1e-9);
  try {
    VorRadials(window, 0);
    ADD_FAILURE() << "no error";
  } catch (const RunTimeError& error) {
    EXPECT_EQ(error.Number(), kErrDivisionByZero);
  }
}

// A grid is drawn only where its lines stay apart on the screen and are few enough to draw:
// a site far larger than the window's pixels, or far from the origin, gets a note instead.
TEST(PlanGrid, IsDrawnOnlyWhereItsLinesStayApart) {
  struct Case {
    PlanScale window;
    double step;
    bool drawable;
  };
  const Case cases[] = {
      {{-1000, 1000, 2000, -2000}, 200, true},     // the usual site, 600 pixels high
      {{-2e6, 2e6, 4e6, -4e6}, 50000, true},       // 1,000,000 out: 40 lines
      {{-2e8, 2e8, 4e8, -4e8}, 50000, false},      // 99,999,999 out: 0.08 pixels apart
      {{1e8, 1e8 + 500, 1000, -1000}, 100, false}, // a small window far out
      {{-1000, 1000, 2000, -2000}, 0, false},      // no step
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.window.height);
    EXPECT_EQ(PlanGridDrawable(c.window, c.step, 600), c.drawable);
  }
}

} // namespace
} // namespace tessaly
