// Flyout label placement and aircraft outlines in upward plot-area pixels.
#include "critical_area/plot_annotation.h"

#include <gtest/gtest.h>

#include <cmath>

#include "critical_area/study_rows.h"

namespace tessaly {
namespace {

constexpr double kPi = 3.14159265358979;

TEST(PlotAnnotationTest, AreaUpMeasureGrowsUpwardsAndReturnsExactly) {
  PlotSettings plot;
  plot.dblCritXLeft = -1000;
  plot.dblCritXRight = 1000;
  plot.dblCritYBottom = 0;
  plot.dblCritYTop = 500;
  CritPlotArea area;
  area.sngAreaLeft = 100;
  area.sngAreaTop = 50;
  area.sngAreaWidth = 600;
  area.sngAreaHeight = 300;
  struct Case {
    float x, y, ax, ay;
  };
  for (const Case c : {Case{-1000, 0, 100, 50}, Case{1000, 500, 700, 350}, Case{0, 250, 400, 200},
                       Case{-1500, 600, -50, 410}}) {
    float ax = 0, ay = 0, x = 0, y = 0;
    PlotToAreaUp(plot, area, c.x, c.y, ax, ay);
    EXPECT_FLOAT_EQ(ax, c.ax) << c.x;
    EXPECT_FLOAT_EQ(ay, c.ay) << c.y;
    AreaUpToPlot(plot, area, ax, ay, x, y);
    EXPECT_NEAR(x, c.x, 1e-3) << c.x;
    EXPECT_NEAR(y, c.y, 1e-3) << c.y;
  }
  plot.dblCritYTop = plot.dblCritYBottom;
  float ax = 0, ay = 0;
  EXPECT_THROW(PlotToAreaUp(plot, area, 0, 0, ax, ay), PlotDataFault);
}

// The text box (40 x 10 pixels) relative to the leader's tip, upward measure.
TEST(PlotAnnotationTest, FlyoutTextSitsBeyondTheTipInTheLeadersDirection) {
  struct Case {
    const char* name;
    double bearing;
    double left, top; // upper-left corner of the text relative to the tip
  };
  // hh = 5, a = 20 + 5 = 25, b = 7.5 rounded to even = 8.
  const Case cases[] = {
      {"right: right of the tip, centred vertically", kPi / 2, 5, 5},
      {"up: above the tip, centred horizontally", 0, -20, 13},
      {"left: left of the tip, centred vertically", 3 * kPi / 2, -45, 5},
      {"down: below the tip, centred horizontally", kPi, -20, -3},
      {"up-right: the corner offsets are clamped", kPi / 4, -1.4393, 13},
  };
  for (const Case& c : cases) {
    const AreaUpPoint corner = FlyoutTextCorner({300, 200}, c.bearing, 40, 10);
    EXPECT_NEAR(corner.x - 300, c.left, 1e-3) << c.name;
    EXPECT_NEAR(corner.y - 200, c.top, 1e-3) << c.name;
  }
  // Measured extents are taken to whole pixels first.
  const AreaUpPoint rounded = FlyoutTextCorner({0, 0}, kPi / 2, 39.6, 10.4);
  EXPECT_NEAR(rounded.x, 5, 1e-9);
  EXPECT_NEAR(rounded.y, 5, 1e-9);
}

TEST(PlotAnnotationTest, OutlinesRunNoseToTailOnBothSidesOfTheAxis) {
  struct Case {
    int choice;
    double tailGap; // how far short of the tail point the last vertex stops
  };
  // Nose at the top, tail 100 pixels below: the 727 is longer towards its nose.
  for (const Case c :
       {Case{kOutline727, 50 * (1 - 72.84 / 76.48)}, Case{kOutline747, 0}, Case{kOutline767, 0}}) {
    const AircraftOutlineShape shape = AircraftOutlineOf(c.choice, {100, 200}, {100, 100});
    ASSERT_FALSE(shape.side1.empty()) << c.choice;
    EXPECT_NEAR(shape.heading, 0, 1e-12);
    for (const auto* side : {&shape.side1, &shape.side2}) {
      EXPECT_NEAR(side->front().x, 100, 1e-4) << c.choice;
      EXPECT_NEAR(side->front().y, 200, 1e-4) << c.choice;
      EXPECT_NEAR(side->back().x, 100, 1e-4) << c.choice;
      EXPECT_NEAR(side->back().y, 100 + c.tailGap, 1e-4) << c.choice;
    }
    ASSERT_EQ(shape.side1.size(), shape.side2.size());
    for (std::size_t i = 0; i < shape.side1.size(); ++i) {
      EXPECT_NEAR(shape.side1[i].x - 100, 100 - shape.side2[i].x, 1e-4) << c.choice << " " << i;
      EXPECT_NEAR(shape.side1[i].y, shape.side2[i].y, 1e-4) << c.choice << " " << i;
    }
    ASSERT_EQ(shape.fillPoints.size(), 9U);
    EXPECT_NEAR(shape.fillPoints.front().y, 190, 1e-9);
    EXPECT_NEAR(shape.fillPoints.back().y, 110, 1e-9);
  }
}

TEST(PlotAnnotationTest, OutlineTurnsWithItsAxis) {
  // Nose to the right of the tail: heading east, the wing tips of the 747 (vertex 13, at
  // 114 degrees from the nose) lie above and below the axis, behind the middle.
  const AircraftOutlineShape shape = AircraftOutlineOf(kOutline747, {300, 100}, {100, 100});
  EXPECT_NEAR(shape.heading, kPi / 2, 1e-12);
  const double reach = 100 * 113.93 / 115.4;
  const double turn = 114.02 * kPi / 180;
  EXPECT_NEAR(shape.side1[13].x, 200 + reach * std::sin(kPi / 2 + turn), 1e-3);
  EXPECT_LT(shape.side1[13].y, 100 - 80);
  EXPECT_GT(shape.side2[13].y, 100 + 80);
  EXPECT_LT(shape.side1[13].x, 200);
}

TEST(PlotAnnotationTest, CoincidentPointsOrAnUnknownTypeGiveNoOutline) {
  for (const int choice : {kOutline727, kOutline747, kOutline767}) {
    const AircraftOutlineShape shape = AircraftOutlineOf(choice, {50, 50}, {50, 50});
    EXPECT_TRUE(shape.side1.empty() && shape.side2.empty() && shape.fillPoints.empty()) << choice;
  }
  const AircraftOutlineShape unknown = AircraftOutlineOf(kFlyoutText, {0, 0}, {0, 100});
  EXPECT_TRUE(unknown.side1.empty() && unknown.fillPoints.empty());
}

} // namespace
} // namespace tessaly
