/*
 * Checks the vector routines with exact equality, mostly on small whole numbers that single
 * precision holds without rounding, and covers the zero-length cases.
 */
#include "common/vector3.h"

#include <gtest/gtest.h>

namespace tessaly {
namespace {

TEST(SiteVector, ArithmeticRoundsEachResultToSingle) {
  const udtVector a = VecMake(1, 2, 3);
  const udtVector b = VecMake(4, 5, 6);
  EXPECT_EQ(VecAdd(a, b), VecMake(5, 7, 9));
  EXPECT_EQ(VecSub(b, a), VecMake(3, 3, 3));
  EXPECT_EQ(VecScale(a, 2), VecMake(2, 4, 6));
  EXPECT_EQ(VecDot(a, b), 32);
  EXPECT_EQ(VecCross(VecMake(1, 0, 0), VecMake(0, 1, 0)), VecMake(0, 0, 1));
  // By components: 2*6 - 3*5 = -3, 3*4 - 1*6 = 6, 1*5 - 2*4 = -3.
  EXPECT_EQ(VecCross(a, b), VecMake(-3, 6, -3));
  EXPECT_EQ(VecLength(VecMake(3, 4, 12)), 13);
  // The difference is (3, 4, 0), hence 5, and 2.5 once divided by 2 below.
  EXPECT_EQ(VecDistance(a, VecMake(4, 6, 3)), 5);
  EXPECT_EQ(ScaledDistance(a, VecMake(4, 6, 3), 2), 2.5f);
  EXPECT_EQ(VecCopy(a), a);
  EXPECT_EQ(LargerOf(1, 2), 2);
  EXPECT_EQ(LargerOf(2, 2), 2);
  // The product is formed in double and rounded once.
  EXPECT_EQ(VecScaleD(VecMake(1, 0, 0), 0.1), VecMake(0.1f, 0, 0));
}

TEST(SiteVector, NormalizeAndRayHandleTheZeroVector) {
  EXPECT_EQ(VecNormalize(VecMake(0, 0, 0)), VecMake(0, 0, 0));
  EXPECT_EQ(VecNormalize(VecMake(0, 3, 4)), VecMake(0, 0.6f, 0.8f));
  const udtVector o = VecMake(1, 1, 1);
  // Target and origin coincide, so there is no direction and the distance 5 has no effect.
  EXPECT_EQ(PointAlongRay(5, o, o, 1), o);
  EXPECT_EQ(PointAlongRay(5, VecMake(1, 1, 3), o, 2), VecMake(1, 1, 11));
}

} // namespace
} // namespace tessaly
