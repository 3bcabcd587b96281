/*
 * Checks the arrow's geometry as plain numbers first, then its pixels and the pen state on a real
 * picture box.
 */
#include "render/arrow.h"

#include <gtest/gtest.h>

#include "render/test_application.h"
#include "platform/picture_box.h"

namespace graphics {
namespace {

// Pairs a coordinate so that ExpectAt can take it as a braced list.
struct Point {
  double x, y;
};

void ExpectAt(double x, double y, Point expected) {
  EXPECT_NEAR(x, expected.x, 1e-9);
  EXPECT_NEAR(y, expected.y, 1e-9);
}

TEST(Arrow, TipAlongTheBearingAndBarbsTurnedBack150Degrees) {
  // From (10, 20), 10 long: barbs 3 long, so their offsets are 1.5 and 3 cos 30 = 2.598...
  constexpr double kC = 2.598076211353316;
  struct Case {
    double bearing_deg;
    Point tip, barb_plus, barb_minus;
  };
  // At bearing 90 the barbs point along 240 and -60 degrees, so both lie 2.598 behind the tip in x
  // and 1.5 to either side in y. At 225 they point along 375, which is 15, and 75 degrees, giving
  // offsets of 3 sin 15 = 0.776 and 3 cos 15 = 2.898 in swapped order.
  const Case kCases[] = {
      {0, {10, 30}, {11.5, 30 - kC}, {8.5, 30 - kC}},
      {90, {20, 20}, {20 - kC, 18.5}, {20 - kC, 21.5}},
      {225,
       {10 - 7.0710678118654755, 20 - 7.0710678118654755},
       {2.9289321881345245 + 0.7764571353075622, 12.928932188134524 + 2.8977774788672046},
       {2.9289321881345245 + 2.8977774788672046, 12.928932188134524 + 0.7764571353075622}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.bearing_deg);
    const auto strokes = ArrowStrokes(10, 20, 10, c.bearing_deg);
    ExpectAt(strokes[0].x1, strokes[0].y1, {10, 20});
    ExpectAt(strokes[0].x2, strokes[0].y2, c.tip);
    ExpectAt(strokes[1].x1, strokes[1].y1, c.barb_plus);
    ExpectAt(strokes[1].x2, strokes[1].y2, c.tip);
    ExpectAt(strokes[2].x1, strokes[2].y1, c.barb_minus);
    ExpectAt(strokes[2].x2, strokes[2].y2, c.tip);
  }
}

TEST(Arrow, DrawsInTheTargetsPenAndLeavesIt) {
  testing::EnsureApplication();
  platform::PictureBox box;
  box.resize(100, 100);
  box.BackColor(0xFFFFFF);
  box.Cls();
  box.ScaleLeft(0);
  // Top 100 with height -100 makes y grow upwards, at one unit per pixel of the requested size.
  box.ScaleTop(100);
  box.ScaleWidth(100);
  box.ScaleHeight(-100);
  box.ForeColor(0x0000FF);
  box.DrawWidth(1);
  box.DrawStyle(platform::kDrawSolid);
  // The shaft runs from (20, 50) to (80, 50). The barbs reach only 18 * 0.5 = 9 units from it, so
  // (50, 60) keeps the background colour.
  DrawArrow(box, 20, 50, 60, 90);
  EXPECT_EQ(box.Point(50, 50), 0x0000FF);
  EXPECT_EQ(box.Point(80, 50), 0x0000FF);
  EXPECT_EQ(box.Point(50, 60), 0xFFFFFF);
  EXPECT_EQ(box.ForeColor(), 0x0000FFu);
  EXPECT_EQ(box.DrawWidth(), 1);
  // The last barb ends at the tip, so the drawing position stays there.
  EXPECT_EQ(box.CurrentX(), 80);
}

} // namespace
} // namespace graphics
