/*
 * Checks the plot geometry by sending points through the transforms and back, and by comparing
 * grid positions with lists written out in full. The plot area mostly comes from PlotAreaOf
 * itself, so a change of its proportions shows in the first test, while the others follow it.
 * Window supplies the four axis limits that the transforms read. Degenerate windows and unusable
 * increments are expected to throw PlotDataFault rather than return a value.
 */
#include "critical_area/plot_geometry.h"

#include <gtest/gtest.h>

#include "critical_area/study_rows.h"

namespace tessaly {
namespace {

// Arguments go left, right, bottom, top; the other plot settings keep their defaults, which the
// transforms do not read.
PlotSettings Window(double xl, double xr, double yb, double yt) {
  PlotSettings plot;
  plot.dblCritXLeft = xl;
  plot.dblCritXRight = xr;
  plot.dblCritYBottom = yb;
  plot.dblCritYTop = yt;
  return plot;
}

TEST(PlotAreaTest, TheCanvasScaleGivesTheAreaInPixels) {
  const CritPlotArea a = PlotAreaOf(0, 0, 11000, 8500);
  EXPECT_NEAR(a.sngAreaLeft, 72.6, 1e-4);
  EXPECT_NEAR(a.sngAreaRight, 704.22, 1e-3);
  EXPECT_NEAR(a.sngAreaTop, 50.49, 1e-4);
  EXPECT_NEAR(a.sngAreaBottom, 336.6, 1e-3);
  EXPECT_FLOAT_EQ(a.sngAreaWidth, a.sngAreaRight - a.sngAreaLeft);
}

TEST(PlotToAreaTest, RoundTripsEdgesAndClamping) {
  const CritPlotArea a = PlotAreaOf(0, 0, 11000, 8500);
  const PlotSettings plot = Window(-12000, 2000, 0, 600);
  struct Case {
    float x, y;
  };
  // Two opposite corners come first, because float rounding there could push the point off the
  // area if the edge slack were missing.
  for (const Case c : {Case{-12000, 0}, Case{2000, 600}, Case{-5000, 300}, Case{0, 17}}) {
    SCOPED_TRACE(c.x);
    float px = 0, py = 0, x = 0, y = 0;
    PlotToArea(plot, a, c.x, c.y, px, py, false);
    ASSERT_NE(px, kOutsideArea) << "a point on an edge or inside is visible";
    AreaToPlot(plot, a, px, py, x, y);
    EXPECT_NEAR(x, c.x, 0.05);
    EXPECT_NEAR(y, c.y, 0.01);
  }
  // One pixel beyond each edge is hidden; with clamping it sits on that edge.
  const float pixel_x = 14000 / a.sngAreaWidth, pixel_y = 600 / a.sngAreaHeight;
  // An expected edge of 0 means that this coordinate is not the one under test, so each case
  // checks just the edge it crosses.
  struct Beyond {
    float x, y, edge_x, edge_y;
  };
  for (const Beyond b :
       {Beyond{-12000 - pixel_x, 300, a.sngAreaLeft, 0},
        Beyond{2000 + pixel_x, 300, a.sngAreaRight, 0}, Beyond{0, -pixel_y, 0, a.sngAreaBottom},
        Beyond{0, 600 + pixel_y, 0, a.sngAreaTop}}) {
    float px = 0, py = 0;
    PlotToArea(plot, a, b.x, b.y, px, py, false);
    EXPECT_EQ(px, kOutsideArea);
    // The same point is transformed again because the unclamped call replaced px with
    // kOutsideArea.
    PlotToArea(plot, a, b.x, b.y, px, py, true);
    if (b.edge_x != 0) {
      EXPECT_FLOAT_EQ(px, b.edge_x);
    } else {
      EXPECT_FLOAT_EQ(py, b.edge_y);
    }
  }
}

// Width is tested without clamping and height with it, since the check runs before the two modes
// part.
TEST(PlotToAreaTest, AWindowWithoutWidthOrHeightIsAFaultNotAPoint) {
  const CritPlotArea a = PlotAreaOf(0, 0, 11000, 8500);
  float px = 0, py = 0;
  EXPECT_THROW(PlotToArea(Window(5, 5, 0, 1), a, 5, 0, px, py, false), PlotDataFault);
  EXPECT_THROW(PlotToArea(Window(0, 1, 3, 3), a, 0, 3, px, py, true), PlotDataFault);
}

TEST(ScreenToPlotTest, MousePositionsMeetTheDrawnAreaAndPressIntoTheWindow) {
  const PlotSettings plot = Window(-1000, 1000, 0, 500);
  // A picture box of 733 by 566 pixels under a scale of 11000 by 8500 units.
  CritScale scale;
  scale.PixelWidth = 733;
  scale.PixelHeight = 566;
  // The area is built from the pixel size of the box, not from its scale. Both directions share
  // this one area, and the test relies on that agreement, not on the size of the area.
  const CritPlotArea a = PlotAreaOf(0, 0, 733, 566);
  const double unitsPerPixelX = 11000.0 / 733, unitsPerPixelY = 8500.0 / 566;
  float sx = 0, sy = 0, x = 0, y = 0;
  // The drawn corners of the area are the corners of the plot window.
  ScreenToPlot(plot, a, scale, static_cast<float>(a.sngAreaRight * unitsPerPixelX),
               static_cast<float>(a.sngAreaTop * unitsPerPixelY), x, y);
  EXPECT_NEAR(x, 1000, 0.01);
  EXPECT_NEAR(y, 500, 0.01);
  PlotToScreen(plot, a, scale, -1000, 0, sx, sy);
  EXPECT_NEAR(sx, a.sngAreaLeft * unitsPerPixelX, 0.01);
  EXPECT_NEAR(sy, a.sngAreaBottom * unitsPerPixelY, 0.01);
  PlotToScreen(plot, a, scale, 250, 125, sx, sy);
  ScreenToPlot(plot, a, scale, sx, sy, x, y);
  EXPECT_NEAR(x, 250, 0.01);
  EXPECT_NEAR(y, 125, 0.01);
  ScreenToPlot(plot, a, scale, 0, 0, x, y); // above and left of the area
  EXPECT_FLOAT_EQ(x, -1000);
  EXPECT_FLOAT_EQ(y, 500);
  // X lies too far right and Y too far down, so the result is the bottom right corner of the area.
  PlotToScreen(plot, a, scale, 5000, -5000, sx, sy);
  EXPECT_NEAR(sx, a.sngAreaRight * unitsPerPixelX, 0.01);
  EXPECT_NEAR(sy, a.sngAreaBottom * unitsPerPixelY, 0.01);
}

TEST(GridValuesTest, WholeMultiplesOfTheStepCountedFromZero) {
  struct Case {
    double lo, hi, inc;
    std::vector<double> values;
  };
  // Covers a range away from 0, its mirror image, a range around 0, a negative increment, a range
  // starting at 0 and one far from 0. Order matters: t comes before -t, and 0 appears twice
  // because both signs are kept.
  const Case kCases[] = {
      {50, 500, 100, {100, 200, 300, 400, 500}},
      {-500, -100, 100, {-100, -200, -300, -400, -500}},
      {-200, 200, 100, {0, 0, 100, -100, 200, -200}},
      {50, 500, -100, {100, 200, 300, 400, 500}},
      {0, 4, 1, {0, 0, 1, 2, 3, 4}},
      {1e6, 1e6 + 3, 1, {1e6, 1e6 + 1, 1e6 + 2, 1e6 + 3}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.lo << ".." << c.hi << " step " << c.inc);
    EXPECT_EQ(GridValues(c.lo, c.hi, c.inc), c.values);
  }
}

TEST(GridValuesTest, AxesThatNoGridCanBeDrawnFromAreFaults) {
  EXPECT_THROW(GridValues(0, 100, 0), PlotDataFault);
  EXPECT_THROW(GridValues(100, 100, 10), PlotDataFault);
  EXPECT_THROW(GridValues(0, 32768, 1), PlotDataFault);
  // The longest accepted axis gives 1 to 32767 plus 0 twice, hence 32769 values.
  EXPECT_EQ(GridValues(0, 32767, 1).size(), 32769U);
}

} // namespace
} // namespace tessaly
