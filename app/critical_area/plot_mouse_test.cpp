/*
 * Checks the mouse functions against one small fixed area and window, whose round scales let each
 * expected number be worked out by hand. Zoom and pan are judged by the settings they leave
 * behind, the hold-line reading by a lambda that stands for a row of pixels, and the picture
 * functions by the resulting rectangle. Each test builds its own records, so their order doesn't
 * matter.
 */
#include "critical_area/plot_mouse.h"

#include <gtest/gtest.h>

#include <vector>

namespace tessaly {
namespace {

// A plot area of 100 by 50 pixels at (10, 20) over the window -1000..1000 by 0..100.
CritPlotArea Area() {
  // Width and height are stored beside the edges and must agree with them, since the code under
  // test reads both.
  CritPlotArea a;
  a.sngAreaLeft = 10;
  a.sngAreaRight = 110;
  a.sngAreaTop = 20;
  a.sngAreaBottom = 70;
  a.sngAreaWidth = 100;
  a.sngAreaHeight = 50;
  return a;
}

// Over Area() one pixel is 20 units in X and 2 in Y, the scales behind the expected values below.
PlotSettings Window() {
  PlotSettings p;
  p.dblCritXLeft = -1000;
  p.dblCritXRight = 1000;
  p.dblCritYBottom = 0;
  p.dblCritYTop = 100;
  p.dblCritXInc = 500;
  p.dblCritYInc = 10;
  return p;
}

TEST(PlotMouseTest, ZoomBoxBecomesTheWindowWithRoundStepsInEitherDragDirection) {
  struct Case {
    float t0, u0, t1, u1;
  };
  // The same box dragged from each of its corners.
  for (const Case& c : {Case{35, 30, 60, 45}, Case{60, 45, 35, 30}, Case{35, 45, 60, 30}}) {
    PlotSettings p = Window();
    ApplyZoomBox(p, Area(), c.t0, c.u0, c.t1, c.u1);
    EXPECT_EQ(p.bytCritXScaleMode, 1);
    EXPECT_EQ(p.bytCritYScaleMode, 1);
    // Column 35 is 25 pixels from the left edge: -1000 + 25 * 20 = -500. Row 45 is 25 pixels above
    // the bottom: 25 * 2 = 50.
    EXPECT_DOUBLE_EQ(p.dblCritXLeft, -500);
    EXPECT_DOUBLE_EQ(p.dblCritXRight, 0);
    EXPECT_DOUBLE_EQ(p.dblCritYBottom, 50);
    EXPECT_DOUBLE_EQ(p.dblCritYTop, 80);
    EXPECT_DOUBLE_EQ(p.dblCritXInc, 40); // span 500, not above it
    EXPECT_DOUBLE_EQ(p.dblCritYInc, 4);  // span 30
  }
}

TEST(PlotMouseTest, ZoomBoxBeyondTheAreaStopsAtItsEdges) {
  PlotSettings p = Window();
  // The corners are pressed to (10, 20) and (60, 70), so three limits stay those of the window.
  ApplyZoomBox(p, Area(), -40, 0, 60, 90);
  EXPECT_DOUBLE_EQ(p.dblCritXLeft, -1000);
  EXPECT_DOUBLE_EQ(p.dblCritYBottom, 0);
  EXPECT_DOUBLE_EQ(p.dblCritYTop, 100);
}

TEST(PlotMouseTest, ClickOrFlatBoxReturnsToTheDefaultScale) {
  struct Case {
    const char* what;
    float t1, u1;
  };
  const Case cases[] = {{"click", 35, 30}, {"no width", 35, 60}, {"no height", 80, 30}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlotSettings p = Window();
    // Starting from manual scale shows that the zeros below were written by the call.
    p.bytCritXScaleMode = p.bytCritYScaleMode = 1;
    ApplyZoomBox(p, Area(), 35, 30, c.t1, c.u1);
    EXPECT_EQ(p.bytCritXScaleMode, 0);
    EXPECT_EQ(p.bytCritYScaleMode, 0);
    EXPECT_EQ(p.dblCritXLeft, 0);
    EXPECT_EQ(p.dblCritXRight, 0);
    EXPECT_EQ(p.dblCritYBottom, 0);
    EXPECT_EQ(p.dblCritYTop, 0);
  }
}

TEST(PlotMouseTest, PanMovesAllLimitsAgainstThePointerAndKeepsTheSpans) {
  PlotSettings p = Window();
  ApplyPan(p, Area(), 50, 40, 60, 35); // right 10 px (200), up 5 px (10)
  EXPECT_EQ(p.bytCritXScaleMode, 1);
  EXPECT_DOUBLE_EQ(p.dblCritXLeft, -1200);
  EXPECT_DOUBLE_EQ(p.dblCritXRight, 800);
  EXPECT_DOUBLE_EQ(p.dblCritYBottom, -10);
  EXPECT_DOUBLE_EQ(p.dblCritYTop, 90);
  // The spans are unchanged, yet the X step goes from 500 to 200, because panning works the steps
  // out anew.
  EXPECT_DOUBLE_EQ(p.dblCritXInc, 200);
  EXPECT_DOUBLE_EQ(p.dblCritYInc, 10);
}

TEST(PlotMouseTest, HoldLineTakesTheFirstRedOrBluePixelFromTheRight) {
  // Row: green at 100, blue at 80, red at 60, black at 95; white elsewhere.
  const auto row = [](int x) -> std::int32_t {
    // Coming from the right, the scan passes green and black without stopping and meets blue
    // before red.
    switch (x) {
    case 100:
      return 0xFF00;
    case 95:
      return 0;
    case 80:
      return 0xFF0000;
    case 60:
      return 0xFF;
    default:
      return 0xFFFFFF;
    }
  };
  const PlotSettings p = Window();
  struct Case {
    float u;
    const char* text;
  };
  // The lower and the upper edge read the window's bottom and top.
  const Case cases[] = {{70, "All. Tol. of 0.0% = 400.0 ' Hold-Line Setback"},
                        {20, "All. Tol. of 100.0% = 400.0 ' Hold-Line Setback"},
                        {45, "All. Tol. of 50.0% = 400.0 ' Hold-Line Setback"}};
  for (const Case& c : cases) {
    // Column 80 gives -1000 + 70 * 20 = 400 in each case. The pointer's column 30 only has to lie
    // inside; it doesn't limit the scan.
    const HoldLineReading r = ReadHoldLine(p, Area(), 30, c.u, 0xFFFFFF, row, 0);
    EXPECT_TRUE(r.crossing);
    EXPECT_FLOAT_EQ(r.x, 80);
    EXPECT_EQ(r.text, c.text);
  }
}

TEST(PlotMouseTest, HoldLineWithoutCurveOrOutsideTheArea) {
  const PlotSettings p = Window();
  const auto white = [](int) { return std::int32_t{0xFFFFFF}; };
  HoldLineReading r = ReadHoldLine(p, Area(), 30, 40, 0xFFFFFF, white, 0);
  EXPECT_TRUE(r.inside);
  EXPECT_FALSE(r.crossing);
  EXPECT_FLOAT_EQ(r.x, 10);
  EXPECT_EQ(r.text, "");
  // A red back colour is the plot itself, never a curve.
  const auto red = [](int) { return std::int32_t{0xFF}; };
  EXPECT_FALSE(ReadHoldLine(p, Area(), 30, 40, 0xFF, red, 0).crossing);
  // One point lies beyond each of the four edges. The row is red throughout, so only the position
  // can stop the reading.
  for (const auto& [t, u] : {std::pair{5.f, 40.f}, {111.f, 40.f}, {30.f, 19.f}, {30.f, 71.f}}) {
    EXPECT_FALSE(ReadHoldLine(p, Area(), t, u, 0xFFFFFF, red, 0).inside);
  }
}

TEST(PlotMouseTest, HoldLineTextNamesTheDisplayUnit) {
  struct Case {
    int unit;
    const char* text;
  };
  // Unit 0 has no case of its own and takes the default foot mark; the negative setback keeps its
  // sign.
  const Case cases[] = {{0, "All. Tol. of 25.0% = -1234.5 ' Hold-Line Setback"},
                        {1, "All. Tol. of 25.0% = -1234.5 m Hold-Line Setback"},
                        {2, "All. Tol. of 25.0% = -1234.5 nmi Hold-Line Setback"},
                        {4, "All. Tol. of 25.0% = -1234.5 km Hold-Line Setback"}};
  for (const Case& c : cases) {
    EXPECT_EQ(HoldLineText(25, -1234.5, c.unit), c.text);
  }
}

TEST(PlotMouseTest, PictureSourceMovesAndStretches) {
  PictureSource s{10, 20, 400, 200};
  // The shifts round to 5 and -4 before they are subtracted, giving 10 - 5 and 20 + 4.
  MovePictureSource(s, 5.4, -3.6);
  EXPECT_EQ(s.x, 5);
  EXPECT_EQ(s.y, 24);
  StretchPictureSource(s, 10, -20, false);
  EXPECT_EQ(s.w, 390);
  EXPECT_EQ(s.h, 220);

  struct Case {
    double dx, dy;
    long w, h;
  };
  // A 2:1 part keeps 2:1; a drag left or up grows it.
  const Case cases[] = {{3, 4, 390, 195}, {-3, 4, 410, 205}, {3, -4, 410, 205}};
  for (const Case& c : cases) {
    PictureSource a{0, 0, 400, 200};
    StretchPictureSource(a, c.dx, c.dy, true);
    EXPECT_EQ(a.w, c.w);
    EXPECT_EQ(a.h, c.h);
  }
  PictureSource none{};
  StretchPictureSource(none, 3, 4, true); // no picture yet: ratio 1
  // The stretch has no lower limit, so an empty part ends with negative sizes.
  EXPECT_EQ(none.w, -5);
  EXPECT_EQ(none.h, -5);
}

} // namespace
} // namespace tessaly
