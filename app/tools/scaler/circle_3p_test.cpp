#include "tools/scaler/circle_3p.h"

#include <gtest/gtest.h>

namespace tessaly::scaler {
namespace {

TEST(CircleThrough3PointsTest, FindsTheCentreAndRadiusOrSaysThereIsNone) {
  struct Case {
    float x1, y1, x2, y2, x3, y3;
    bool circle;
    float cx, cy, r;
  };
  constexpr Case kCases[] = {
      {0, 0, 2, 2, 4, 0, true, 2, 0, 2},
      // P1P2 horizontal: the centre's y comes from the second bisector.
      {0, 0, 4, 0, 0, 4, true, 2, 2, 2.828427f},
      // Points close together far from zero: the bisector sums cancel to a few units.
      {10000, 10000, 10001, 10001, 10002, 10000, true, 10001, 10000, 1},
      {1, 1, 2, 2, 3, 3, false, 0, 0, 0},
      {5, 5, 5, 5, 9, 1, false, 0, 0, 0}, // two equal points
      {0, 3, 4, 3, 7, 3, false, 0, 0, 0}, // on one horizontal line
      // On one line but for single-precision noise, as picks through the view come back.
      {9.999998f, 10.000001f, 20, 20, 29.999998f, 30.000002f, false, 0, 0, 0},
      // A shallow arc is still a circle: 200 px across, 1 px high.
      {0, 0, 100, 1, 200, 0, true, 100, -4999.5f, 5000.5f},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2 << " "
                                    << c.x3 << "," << c.y3);
    const std::optional<Circle> circle = CircleThrough3Points(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3);
    ASSERT_EQ(circle.has_value(), c.circle);
    if (!circle)
      continue;
    EXPECT_FLOAT_EQ(circle->sngCentreX, c.cx);
    EXPECT_FLOAT_EQ(circle->sngCentreY, c.cy);
    EXPECT_FLOAT_EQ(circle->sngRadius, c.r);
  }
}

} // namespace
} // namespace tessaly::scaler
