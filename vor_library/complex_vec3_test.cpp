/*
 * Checks the complex arithmetic and the vector norm against values worked out by hand, with
 * operands that reach each branch of the scaled division and of the root.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "complex.h"
#include "vec3.h"

namespace orvest {
namespace {

TEST(Complex, DivisionIsScaledAndAZeroOrUndefinedDivisorGivesNaN) {
  // The divisor's imaginary part is the larger, so the second branch runs: ratio 3 / -4 = -0.75,
  // denominator -2.25 - 4 = -6.25, real part 1.25 / -6.25 = -0.2.
  const Complex quotient = Complex{1.0, 2.0} / Complex{3.0, -4.0};
  EXPECT_DOUBLE_EQ(quotient.re, -0.2);
  EXPECT_DOUBLE_EQ(quotient.im, 0.4);
  // The plain formula would square 1e200 and overflow.
  const Complex big = Complex{1e200, 1e200} / Complex{1e200, 1e200};
  EXPECT_DOUBLE_EQ(big.re, 1.0);
  EXPECT_DOUBLE_EQ(big.im, 0.0);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (const Complex divisor : {Complex{0.0, 0.0}, Complex{nan, 1.0}, Complex{1.0, nan}}) {
    const Complex result = Complex{1.0, 1.0} / divisor;
    EXPECT_TRUE(std::isnan(result.re));
    EXPECT_TRUE(std::isnan(result.im));
  }
}

TEST(Complex, ModulusDoesNotOverflow) {
  EXPECT_DOUBLE_EQ(abs(Complex{3.0, -4.0}), 5.0);
  EXPECT_DOUBLE_EQ(abs(Complex{3e300, 4e300}), 5e300);
}

TEST(Complex, PrincipalSquareRoot) {
  struct Case {
    Complex z, root;
  };
  // For -3 + 4j the modulus is 5 and t = sqrt(0.5 * (3 + 5)) = 2, giving a real part of 4 / (2 *
  // 2) = 1 and an imaginary part of 2.
  const Case kCases[] = {
      {{4.0, 0.0}, {2.0, 0.0}},  {{0.0, 0.0}, {0.0, 0.0}},
      {{-4.0, 0.0}, {0.0, 2.0}}, {{-4.0, -0.0}, {0.0, 2.0}}, // negative axis: +j
      {{0.0, 2.0}, {1.0, 1.0}},  {{0.0, -2.0}, {1.0, -1.0}},
      {{-3.0, 4.0}, {1.0, 2.0}}, {{-3.0, -4.0}, {1.0, -2.0}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.z.re << " " << c.z.im);
    const Complex root = sqrt(c.z);
    EXPECT_DOUBLE_EQ(root.re, c.root.re);
    EXPECT_DOUBLE_EQ(root.im, c.root.im);
  }
}

TEST(Complex, ExponentialAndProducts) {
  const Complex e = exp(Complex{std::log(2.0), 0.5 * 3.141592653589793});
  // The cosine of the rounded half pi is not quite zero, so the real part needs a tolerance.
  EXPECT_NEAR(e.re, 0.0, 1e-15);
  EXPECT_DOUBLE_EQ(e.im, 2.0);
  const Complex product = Complex{1.0, 2.0} * Complex{3.0, 4.0};
  EXPECT_EQ(product, (Complex{-5.0, 10.0}));
  EXPECT_EQ(Complex(1.0, -2.0) * 3.0, (Complex{3.0, -6.0}));
}

TEST(Vec3, NormAndDivisionLeaveTheOperandUnchanged) {
  const Vec3 v(3.0, 4.0, 12.0);
  EXPECT_DOUBLE_EQ(v.norm(), 13.0);
  const Vec3 half = v / 2.0;
  EXPECT_DOUBLE_EQ(half.x, 1.5);
  EXPECT_DOUBLE_EQ(half.z, 6.0);
  EXPECT_DOUBLE_EQ(v.x, 3.0);
  EXPECT_EQ(Vec3().norm(), 0.0);
}

} // namespace
} // namespace orvest
