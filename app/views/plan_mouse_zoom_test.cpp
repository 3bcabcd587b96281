/*
 * Table-driven checks of the zoom arithmetic: each test feeds rows of inputs to one function and
 * compares the results with hand-worked values. The rows include the limits themselves and steps
 * beyond them, and SCOPED_TRACE names the row that fails.
 */
#include "views/plan_mouse_zoom.h"

#include <gtest/gtest.h>

namespace tessaly {
namespace {

constexpr double kAspect = 4.0 / 3.0;

TEST(ZoomBoxFromDrag, HangsFromThePressPointWithThePicturesAspect) {
  struct Case {
    const char* drag;
    float x, y;
    double width, height;
  };
  // Pressed at (100, 50); the larger extent of the drag decides.
  const Case cases[] = {
      {"up and left, wider", 40, 80, 60, 45},
      {"down and right, wider", 160, 20, 60, 45},
      {"up and right, taller", 110, 80, 40, 30},
      {"down and left, taller", 90, 20, 40, 30},
      {"a click", 100, 50, 0, 0},
  };
  // The first row drags 60 by 30, so the width of 60 wins and the height is 60 / (4 / 3) = 45. The
  // third drags 10 by 30, so the height of 30 wins and the width is 30 * 4 / 3 = 40.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.drag);
    const PlanZoomBox box = ZoomBoxFromDrag(100, 50, c.x, c.y, kAspect);
    EXPECT_DOUBLE_EQ(box.left, 100);
    EXPECT_DOUBLE_EQ(box.top, 50);
    EXPECT_DOUBLE_EQ(box.width, c.width);
    EXPECT_DOUBLE_EQ(box.height, c.height);
  }
}

TEST(ZoomFactorAfterDrag, RisesUpRightFallsDownLeftWithinItsLimits) {
  struct Case {
    const char* drag;
    float factor, x, y, expected;
  };
  // Window 800 by 600: the half-diagonal is 500, so a drag of 50 changes the factor by 0.6.
  const Case cases[] = {
      {"up and right", 1, 30, 40, 1.6f},        {"down and left", 1, -30, -40, 0.4f},
      {"up and left leaves it", 1, -30, 40, 1}, {"along an axis leaves it", 1, 50, 0, 1},
      {"capped at 100", 99.9f, 30, 40, 100},    {"never 0 or below", 0.5f, -30, -40, 0.0001f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.drag);
    // The scale height is negative because y grows upward in the picture; hypot squares it, so the
    // half-diagonal is still 500.
    EXPECT_FLOAT_EQ(ZoomFactorAfterDrag(c.factor, 0, 0, c.x, c.y, 800, -600), c.expected);
  }
}

TEST(ZoomButtonStep, HalvesOrDoublesWithin5And200000) {
  struct Case {
    int index;
    double width, expected_width;
    float expected_factor; // from 1
  };
  const Case cases[] = {
      {0, 1000, 500, 0.5f},   {0, 10, 5, 0.5f},       {0, 8, 8, 1},       {1, 1000, 2000, 2},
      {1, 100000, 200000, 2}, {1, 150000, 150000, 1}, {7, 1000, 2000, 2}, // any index but 0 zooms
                                                                          // out
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.index << " at " << c.width);
    // Width 8 would halve to 4, below the limit of 5, so both width and factor stay.
    const ZoomStep step = ZoomButtonStep(c.index, 1, c.width);
    EXPECT_DOUBLE_EQ(step.width, c.expected_width);
    EXPECT_FLOAT_EQ(step.factor, c.expected_factor);
  }
}

} // namespace
} // namespace tessaly
