/*
 * Checks hankel2_0 against five-decimal values and for a smooth join between its two
 * approximations.
 */
#include "hankel.h"

#include <cmath>

#include <gtest/gtest.h>

namespace lanvik {
namespace {

TEST(Hankel, ValuesOnBothSidesOfTheApproximationsSeam) {
  struct Case {
    double x;
    double re, im; // J0 and -Y0
  };
  // The row for -1 repeats the values for 1 because only |x| counts.
  const Case cases[] = {{0.5, 0.93847, 0.44452},
                        {3.5, -0.38013, -0.18902},
                        {1.0, 0.76520, -0.08826},
                        {-1.0, 0.76520, -0.08826},
                        {10.0, -0.24594, -0.05567}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    const Complex h = hankel2_0(c.x);
    EXPECT_NEAR(h.re, c.re, 1e-5);
    EXPECT_NEAR(h.im, c.im, 1e-5);
  }
}

TEST(Hankel, TheTwoFormsMeetAtThree) {
  const Complex below = hankel2_0(3.0);
  // The next double above 3 takes the large-argument branch, while 3 itself still takes the small
  // one.
  const Complex above = hankel2_0(std::nextafter(3.0, 4.0));
  EXPECT_NEAR(below.re, above.re, 1e-7);
  EXPECT_NEAR(below.im, above.im, 1e-7);
}

} // namespace
} // namespace lanvik
