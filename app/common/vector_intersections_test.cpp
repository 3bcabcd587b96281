/*
 * Checks the plan and space intersections against results worked out by hand. Exact comparison is
 * used where the arithmetic comes out whole, and tolerances where sines, cosines or roots enter.
 * The circle tests cover equal, unequal, nested and touching pairs, which take different paths
 * through the same function.
 */
#include "common/vector_intersections.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tessaly {
namespace {

TEST(LineIntersection, CrossingParallelAndVerticalLines) {
  // The z of 5 on the first point must not reach the result, as the crossing is formed in the
  // plan.
  EXPECT_EQ(
      LineIntersection(VecMake(0, 0, 5), VecMake(2, 2, 0), VecMake(0, 2, 0), VecMake(2, 0, 0)),
      VecMake(1, 1, 0));
  EXPECT_EQ(
      LineIntersection(VecMake(0, 0, 0), VecMake(1, 1, 0), VecMake(0, 1, 0), VecMake(1, 2, 0)),
      VecMake(kNoHit, 0, 0)); // parallel: one 999999 only
  // The vertical line supplies x = 3 and the other line, y = x + 1, supplies y = 4.
  EXPECT_EQ(
      LineIntersection(VecMake(3, 0, 0), VecMake(3, 5, 0), VecMake(0, 1, 0), VecMake(1, 2, 0)),
      VecMake(3, 4, 0));
  EXPECT_EQ(
      LineIntersection(VecMake(3, 0, 0), VecMake(3, 5, 0), VecMake(4, 0, 0), VecMake(4, 5, 0)),
      VecMake(kNoHit, 0, 0));
}

TEST(RaySphereHit, NearFarTangentAndMiss) {
  const udtVector centre = VecMake(10, 0, 0);
  struct Case {
    const char* name;
    udtVector origin, direction, expected;
  };
  // The sphere has radius 2 about x = 10, so it spans x = 8 to 12 on the axis. The tangent case
  // passes a direction of length 3, which must be normalised before the quadratic holds.
  const Case cases[] = {
      {"ahead", VecMake(0, 0, 0), VecMake(1, 0, 0), VecMake(8, 0, 0)},
      {"inside: exit point", VecMake(10, 0, 0), VecMake(1, 0, 0), VecMake(12, 0, 0)},
      {"sphere behind: far root", VecMake(20, 0, 0), VecMake(1, 0, 0), VecMake(12, 0, 0)},
      {"tangent", VecMake(0, 2, 0), VecMake(3, 0, 0), VecMake(10, 2, 0)},
      {"miss", VecMake(0, 3, 0), VecMake(1, 0, 0), VecMake(kNoHit, kNoHit, kNoHit)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(RaySphereHit(c.origin, c.direction, centre, 2), c.expected);
  }
}

TEST(RayPlaneHit, GroundPlanePicking) {
  const udtVector ground = VecMake(0, 0, 0);
  // A normal of length 2 shows that its length drops out: den = -10 and a numerator of -20 give t
  // = 2, hence (3, 5, 0).
  const udtVector up = VecMake(0, 0, 2);
  EXPECT_EQ(RayPlaneHit(ground, up, VecMake(1, 1, 10), VecMake(2, 3, 5)), VecMake(3, 5, 0));
  EXPECT_EQ(RayPlaneHit(ground, up, VecMake(0, 0, 1), VecMake(1, 0, 1)),
            VecMake(kNoHit, kNoHit, kNoHit));
  // The first point already lies on the plane, so t = 0 returns it unchanged.
  EXPECT_EQ(RayPlaneHit(ground, up, VecMake(4, 5, 0), VecMake(1, 0, 1)), VecMake(4, 5, 0));
}

TEST(RotatePoint, TurnsClockwiseInThePlan) {
  udtVector p = VecMake(0, 1, 7);
  RotatePoint(VecMake(0, 0, 0), p, 90);
  EXPECT_FLOAT_EQ(p.x, 1);
  EXPECT_NE(p.y, 0); // the cosine of the single-precision angle
  EXPECT_NEAR(p.y, -4.4e-8, 1e-9);
  EXPECT_EQ(p.z, 7);
  // A point on its own centre has radius 0 and must come back exactly, with no rounding from the
  // turn.
  udtVector centre = VecMake(3, 4, 0);
  udtVector same = centre;
  RotatePoint(centre, same, 45);
  EXPECT_EQ(same, centre);
}

// Compares x and y only, since the tangent function leaves z to the caller.
void ExpectPlan(const udtVector& p, double x, double y) {
  EXPECT_NEAR(p.x, x, 1e-4);
  EXPECT_NEAR(p.y, y, 1e-4);
}

TEST(CircleTangentPoints, EqualRadiiAreOffsetAtRightAngles) {
  udtVector p1 = VecMake(0, 0, 9), p2, p3, p4;
  CircleTangentPoints(VecMake(0, 0, 0), 2, VecMake(10, 0, 0), 2, p1, p2, p3, p4);
  ExpectPlan(p1, 0, 2);
  ExpectPlan(p2, 0, -2);
  ExpectPlan(p3, 10, 2);
  ExpectPlan(p4, 10, -2);
  EXPECT_EQ(p1.z, 9); // z is left as it was
}

TEST(CircleTangentPoints, TangentsOfUnequalCirclesInEitherOrder) {
  // Circle of radius 4 at the origin, radius 2 at (10, 0): the tangents meet at
  // E = (20, 0) with half angle asin(2/10).
  const double alpha = std::asin(0.2);
  // Tangent lengths from E: sqrt(10 * 10 - 2 * 2) to the small circle and sqrt(20 * 20 - 4 * 4) to
  // the large one.
  const double to_small = std::sqrt(96.0), to_large = std::sqrt(384.0);
  udtVector p1, p2, p3, p4;
  CircleTangentPoints(VecMake(0, 0, 0), 4, VecMake(10, 0, 0), 2, p1, p2, p3, p4);
  ExpectPlan(p1, 20 - to_large * std::cos(alpha), to_large * std::sin(alpha));
  ExpectPlan(p2, 20 - to_large * std::cos(alpha), -to_large * std::sin(alpha));
  ExpectPlan(p3, 20 - to_small * std::cos(alpha), to_small * std::sin(alpha));
  ExpectPlan(p4, 20 - to_small * std::cos(alpha), -to_small * std::sin(alpha));
  // Independent of the formula under test, each point must lie at its own circle's radius from
  // that circle's centre.
  EXPECT_NEAR(std::hypot(p1.x, p1.y), 4, 1e-4);
  EXPECT_NEAR(std::hypot(p3.x - 10, p3.y), 2, 1e-4);

  // Passed the other way round, p1 and p2 lie on the small circle (the first passed).
  udtVector q1, q2, q3, q4;
  CircleTangentPoints(VecMake(10, 0, 0), 2, VecMake(0, 0, 0), 4, q1, q2, q3, q4);
  // Exact equality holds because the larger circle is put first in either call, so both run the
  // same arithmetic and differ only in where the results are written.
  EXPECT_EQ(q1, p3);
  EXPECT_EQ(q2, p4);
  EXPECT_EQ(q3, p1);
  EXPECT_EQ(q4, p2);
}

TEST(CircleTangentPoints, NestedConcentricAndTouchingCircles) {
  udtVector p1, p2, p3, p4;
  // Offset 0 leaves through the zero-distance test; offset 1 leaves because k = 0.25 is less than
  // the small radius.
  for (const double offset : {0.0, 1.0}) {
    SCOPED_TRACE(offset);
    CircleTangentPoints(VecMake(0, 0, 0), 5, VecMake(static_cast<float>(offset), 0, 0), 1, p1, p2,
                        p3, p4);
    for (const udtVector* p : {&p1, &p2, &p3, &p4}) {
      EXPECT_EQ(p->x, kNoHit);
      EXPECT_EQ(p->y, kNoHit);
    }
  }
  // Internally touching: every point at the touching point (2, 0).
  CircleTangentPoints(VecMake(0, 0, 0), 2, VecMake(1, 0, 0), 1, p1, p2, p3, p4);
  // Here k = 1 equals the small radius, so this is not a miss: both tangent lengths are 0 and all
  // points fall on E at x = 1 + 1 = 2.
  for (const udtVector* p : {&p1, &p2, &p3, &p4})
    ExpectPlan(*p, 2, 0);
}

} // namespace
} // namespace tessaly
