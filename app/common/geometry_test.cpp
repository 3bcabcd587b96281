/*
 * Checks the plane geometry routines by value, from angles in each quadrant to grid steps. Several
 * tests walk a table of cases, with a trace message that names the failing row. Comparisons are
 * exact where the result should carry the program's own constants bit for bit, and have a
 * tolerance where sines, cosines or single precision bring rounding. The routines that change
 * their arguments in place get fresh or reset variables for each call.
 */
#include "common/geometry.h"

#include <gtest/gtest.h>

#include <cmath>

#include "common/angles.h"
#include "common/locale_seam.h"
#include "common/run_time_error.h"

namespace tessaly {
namespace {

TEST(AngleOfDelta, CoversEveryQuadrantAndTheZeroVector) {
  struct Case {
    double x, y, expected;
  };
  // The comparison is exact, so expected values are built from the program's constants: (0, -1)
  // expects -kHalfPi + kTwoPi, which need not round like a literal 3 pi/2.
  const Case cases[] = {
      {0, 0, kHalfPi},
      {-1, 0, kPi},
      {0, -1, -kHalfPi + kTwoPi},
      {1, -1, kTwoPi - 0.7853981633974483}, // the program's 2 pi, not the exact one
      {1, 1, 0.7853981633974483},
      {-1, -1, std::atan(1.0) - kPi + kTwoPi},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    EXPECT_EQ(AngleOfDelta(c.x, c.y), c.expected);
  }
}

// The arguments are (y, x) here, so AngleOfVector(-1, 0) is the vector that AngleOfDelta takes as
// (0, -1). The zero vector is where the two part: 3 pi/2 here, pi/2 there.
TEST(AngleOfVector, DiffersOnlyOnTheYAxis) {
  EXPECT_EQ(AngleOfVector(0, 0), -kHalfPi + kTwoPi);
  EXPECT_EQ(AngleOfVector(-1, 0), AngleOfDelta(0, -1));
  EXPECT_EQ(AngleOfVector(1, 0), kHalfPi);
  EXPECT_EQ(AngleOfVector(1, -1), AngleOfDelta(-1, 1));
}

// The zero vector gives -pi/2, where std::atan2 would give 0, so the two can't be swapped freely.
TEST(ArcTan2, MapsToMinusPiToPi) {
  EXPECT_EQ(ArcTan2(0, 0), -kHalfPi);
  EXPECT_EQ(ArcTan2(1, 0), kHalfPi);
  EXPECT_EQ(ArcTan2(0, -2), kPi);
  EXPECT_EQ(ArcTan2(0, 2), 0);
  EXPECT_NEAR(ArcTan2(-1, -1), -3 * std::atan(1.0), 1e-13);
}

// Heading 90 is east, so a 100 ft line about the origin ends at x = -50 and x = 50. At range 0 the
// azimuth has no meaning, so the way back checks length and heading alone.
TEST(ScatGeometry, EndsFromHeadingAndBack) {
  udtScatGeometry g;
  g.CentreRange = 0;
  g.Length = 100;
  g.Heading = 90;
  ScatPointsFromHeading(g);
  EXPECT_NEAR(g.End1X, -50, 1e-9);
  EXPECT_NEAR(g.End1Y, 0, 1e-9);
  EXPECT_NEAR(g.End2X, 50, 1e-9);
  EXPECT_NEAR(g.End2Y, 0, 1e-9);
  ScatCentreFromEnds(g);
  EXPECT_NEAR(g.Length, 100, 1e-9);
  EXPECT_NEAR(g.Heading, 90, 1e-9);

  udtScatGeometry offset;
  offset.CentreRange = 1000;
  offset.CentreAzimuth = 45;
  offset.Length = 20;
  offset.Heading = 0;
  ScatPointsFromHeading(offset);
  // Bearing 45 splits 1000 ft into 707.1 east and 707.1 north; heading 0 then adds half the 20 ft
  // length to the north coordinate of end 2.
  const double c = 1000 * std::sqrt(0.5);
  EXPECT_NEAR(offset.End2X, c, 1e-9);
  EXPECT_NEAR(offset.End2Y, c + 10, 1e-9);
  ScatCentreFromEnds(offset);
  EXPECT_NEAR(offset.CentreRange, 1000, 1e-9);
  EXPECT_NEAR(offset.CentreAzimuth, 45, 1e-9);
  EXPECT_NEAR(offset.Heading, 0, 1e-9);
}

TEST(RotateSegment, TurnsClockwiseOnTheNorthUpPlan) {
  double x1 = 0, y1 = 10, x2 = 0, y2 = 20;
  RotateSegment(x1, y1, x2, y2, 0, 0, 90);
  EXPECT_NEAR(x1, 10, 1e-9);
  EXPECT_NEAR(y1, 0, 1e-9);
  EXPECT_NEAR(x2, 20, 1e-9);
  EXPECT_NEAR(y2, 0, 1e-9);
}

TEST(ConstrainDirection, ModeOneSnapsToAxesAndShortDiagonals) {
  struct Case {
    float x2, y2;   // point 2 relative to point 1 at (10, 10)
    float ex2, ey2; // expected
  };
  // A diagonal ends one unit from point 1 on each axis however long the drag, while a horizontal
  // or vertical keeps its span: (5, 1) gives x = 15, y = 10.
  const Case cases[] = {
      {3, 3, 11, 11},  // bearing 45: short diagonal
      {5, 1, 15, 10},  // bearing near 79: horizontal
      {1, 5, 10, 15},  // bearing near 11: vertical
      {3, -3, 11, 9},  // bearing 135
      {-3, -3, 9, 9},  // bearing 225
      {-3, 3, 9, 11},  // bearing 315
      {-5, -1, 5, 10}, // bearing near 259: horizontal
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x2 << "," << c.y2);
    float x1 = 10, y1 = 10, x2 = 10 + c.x2, y2 = 10 + c.y2;
    ConstrainDirection(x1, y1, x2, y2, 1, 0);
    EXPECT_FLOAT_EQ(x2, c.ex2);
    EXPECT_FLOAT_EQ(y2, c.ey2);
  }
  // Exactly bearing 140 leaves point 2 alone.
  const double a = 140 * kDegToRad;
  float x1 = 0, y1 = 0, x2 = static_cast<float>(10 * std::sin(a)),
        y2 = static_cast<float>(10 * std::cos(a));
  const float before_x = x2, before_y = y2;
  ConstrainDirection(x1, y1, x2, y2, 1, 0);
  // The bearing held in single precision may fall on either side of 140 by rounding.
  EXPECT_TRUE((x2 == before_x && y2 == before_y) || x2 == x1);
}

// In mode 0, axis 1 gives a horizontal, 2 a vertical, 3 chooses by bearing, and 7 shows that
// another value leaves point 2 alone.
TEST(ConstrainDirection, OtherModesFollowTheAxisArgument) {
  float x1 = 0, y1 = 0, x2 = 5, y2 = 1;
  ConstrainDirection(x1, y1, x2, y2, 0, 1);
  EXPECT_EQ(y2, 0);
  x2 = 5, y2 = 1;
  ConstrainDirection(x1, y1, x2, y2, 0, 2);
  EXPECT_EQ(x2, 0);
  x2 = 5, y2 = 1;
  ConstrainDirection(x1, y1, x2, y2, 0, 3); // bearing near 79: horizontal
  EXPECT_EQ(y2, 0);
  x2 = 1, y2 = 5;
  ConstrainDirection(x1, y1, x2, y2, 0, 3);
  EXPECT_EQ(x2, 0);
  x2 = 1, y2 = 5;
  ConstrainDirection(x1, y1, x2, y2, 0, 7);
  EXPECT_EQ(x2, 1);
  EXPECT_EQ(y2, 5);
}

TEST(SnapToAxisAngle, TurnsOntoTheNearerAxisOfTheFrame) {
  struct Case {
    float x2, y2, axis, ex2, ey2;
  };
  // The length kept is the larger span, so (10, 3) becomes 10 long, not 10.44. The axis angle runs
  // from +x toward +y, unlike a bearing: at 30 degrees (10, 0) turns to (8.66, 5).
  const Case cases[] = {
      {10, 3, 0, 10, 0},
      {3, 10, 0, 0, 10},
      {10, 0, 30, static_cast<float>(10 * std::cos(30 * kDegToRad)),
       static_cast<float>(10 * std::sin(30 * kDegToRad))},
      {-10, 2, 0, -10, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x2 << "," << c.y2 << " axis " << c.axis);
    float x1 = 0, y1 = 0, x2 = c.x2, y2 = c.y2;
    SnapToAxisAngle(x1, y1, x2, y2, c.axis, 0);
    EXPECT_NEAR(x2, c.ex2, 1e-5);
    EXPECT_NEAR(y2, c.ey2, 1e-5);
    EXPECT_EQ(x1, 0);
    EXPECT_EQ(y1, 0);
  }
}

TEST(PolarToXY, BearingFromNorth) {
  float x = 0, y = 0;
  PolarToXY(10, 90, x, y);
  EXPECT_NEAR(x, 10, 1e-5);
  EXPECT_NEAR(y, 0, 1e-5);
}

TEST(ModRemainder, IsTheFloorRemainderInEveryLocale) {
  struct Case {
    double x, m, expected;
  };
  // For -10 mod 360 the floor of the quotient is -1, so the result is -10 + 360 = 350; truncation
  // would leave -10.
  const Case cases[] = {
      {370, 360, 10},   {-10, 360, 350}, {350, 360, 350}, {720, 360, 0},
      {-370, 360, 350}, {540, 360, 180}, {0.5, 1, 0.5},
  };
  for (const bool point : {true, false}) {
    ScopedNumericLocale locale(point ? ScopedNumericLocale::Point() : ScopedNumericLocale::Comma());
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message() << c.x << " mod " << c.m << (point ? " point" : " comma"));
      EXPECT_EQ(ModRemainder(c.x, c.m), c.expected);
    }
    // 540 wraps to 180 and is then negated. -180 also wraps to 180, because the lower end of the
    // range is open.
    EXPECT_EQ(NegWrapAngle(540), -180);
    EXPECT_EQ(NegWrapAngle(-180), -180);
    EXPECT_EQ(NegWrapAngle(190), 170);
    EXPECT_EQ(NegWrapAngle(10), -10);
  }
  EXPECT_THROW(ModRemainder(5, 0), RunTimeError);
  EXPECT_THROW(ModRemainder(360.0 * 40000, 360), RunTimeError); // whole quotient beyond 16 bits
  ProgramError().Clear();
}

// The quotient -370 / 360 is cut to -1, which leaves -10, where ModRemainder gives 350.
TEST(FracRemainder, KeepsTheSignOfX) {
  EXPECT_EQ(FracRemainder(-370, 360), -10);
  EXPECT_EQ(FracRemainder(370, 360), 10);
  EXPECT_EQ(FracRemainder(5, 0), 0);
}

TEST(GridStepsForSpans, PicksRoundStepsAboveEachLimit) {
  struct Case {
    double span, expected;
  };
  // A limit belongs to the smaller step: 10000 gives 1000 and 10001 gives 2000. A zero or negative
  // span falls back to 1.
  const Case cases[] = {{10000, 1000}, {10001, 2000}, {20.5, 4}, {0, 1},     {-5, 1},
                        {50, 4},       {50.5, 10},    {200, 20}, {2001, 400}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.span);
    double x_step = 0, y_step = 0;
    GridStepsForSpans(0, c.span, 0, c.span, x_step, y_step);
    EXPECT_EQ(x_step, c.expected);
    EXPECT_EQ(y_step, c.expected);
  }
}

} // namespace
} // namespace tessaly
