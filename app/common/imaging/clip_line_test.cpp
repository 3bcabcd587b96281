/*
 * Runs ClipLine and LineCoefficients over tables of segments and compares the results with values
 * worked out by hand.
 */
#include "common/imaging/clip_line.h"

#include <gtest/gtest.h>

namespace imaging {
namespace {

// In "crossing both sides" end 1 moves to (0, 10). End 2 then goes to (10, 20) on the right edge
// and back along the line to (0, 10), so the segment shrinks to a point.
TEST(ClipLineTest, ClipsAgainstTheRectangle) {
  struct Case {
    const char* what;
    double x1, y1, x2, y2;
    std::uint8_t mode;
    double ex1, ey1, ex2, ey2;
  };
  // Rectangle x 0..10, y 0..10.
  constexpr Case kCases[] = {
      {"left end inside out", -5, 5, 5, 5, 0, 0, 5, 5, 5},
      {"bottom end inside out", 5, -5, 5, 5, 0, 5, 0, 5, 5},
      {"both left, hidden", -5, 5, -1, 8, 0, 999999, 5, -1, 8},
      {"both left, pressed", -5, 5, -1, 8, 1, 0, 8.75, 0, 8.75},
      {"flat, both left, pressed", -5, 5, -1, 5, 1, 0, 5, 0, 5}, // keeps its height
      {"both right, hidden in mode 2", 11, 0, 12, 5, 2, 999999, 0, 12, 5},
      {"inside stays", 1, 2, 3, 4, 0, 1, 2, 3, 4},
      {"crossing both sides", -10, 0, 20, 30, 0, 0, 10, 0, 10},
      {"end 2 above", 5, 5, 5, 15, 0, 5, 5, 5, 10},
      {"vertical outside left", -2, 2, -2, 4, 1, 0, 2, 0, 2}, // the second end follows the new line
      {"diagonal through a corner region", -4, 12, 4, 4, 0, 0, 8, 4, 4},
      {"passes outside a corner, kept", -5, 4, 4, -5, 0, -1, 0, -1, 0},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    // ClipLine changes its arguments in place, so it gets copies and the constant case stays as it
    // is.
    double x1 = c.x1, y1 = c.y1, x2 = c.x2, y2 = c.y2;
    ClipLine(x1, y1, x2, y2, 0, 10, 0, 10, c.mode);
    EXPECT_DOUBLE_EQ(x1, c.ex1);
    EXPECT_DOUBLE_EQ(y1, c.ey1);
    EXPECT_DOUBLE_EQ(x2, c.ex2);
    EXPECT_DOUBLE_EQ(y2, c.ey2);
  }
}

TEST(ClipLineTest, LineCoefficientsMarkVerticalAndFlatLines) {
  struct Case {
    double x1, y1, x2, y2, slope, intercept;
  };
  constexpr Case kCases[] = {
      {0, 2, 4, 2, 0, 999999},
      {1, 0, 1, 5, 999999, 999999},
      {0, 1, 2, 5, 2, 1},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.x1 << "," << c.y1 << " - " << c.x2 << "," << c.y2);
    // No case expects -1, so an output that LineCoefficients failed to write would show up as a
    // mismatch.
    double slope = -1, intercept = -1;
    LineCoefficients(c.x1, c.y1, c.x2, c.y2, slope, intercept);
    EXPECT_DOUBLE_EQ(slope, c.slope);
    EXPECT_DOUBLE_EQ(intercept, c.intercept);
  }
}

} // namespace
} // namespace imaging
