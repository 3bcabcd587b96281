/*
 * Checks the complex helpers and the sinc and arcsine functions on inputs with known answers. The
 * error state is shared by the whole program, so a test that sets an error or provokes one clears
 * the state at its end; the checks for a zero flag rely on finding it clear.
 */
#include "common/complex.h"

#include <gtest/gtest.h>

#include <cmath>

#include "common/run_time_error.h"

namespace tessaly {
namespace {

TEST(ComplexDivide, DividesAndFlagsAZeroDivisorWithTheSentinel) {
  struct Case {
    double re2, im2, re, im;
  };
  // Each case divides 1 + 0i. By 2i the denominator is 4 and the imaginary part (0 * 0 - 1 * 2) /
  // 4 = -0.5, exact in binary, so EXPECT_EQ can be used.
  const Case cases[] = {
      {2, 0, 0.5, 0},
      {0, 2, 0, -0.5},
      {0, 0, kComplexDivideFailed, kComplexDivideFailed},
      {1, 1, 0.5, -0.5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.re2 << "," << c.im2);
    double re = 0, im = 0;
    uint8_t error_flag = 0;
    ComplexDivide(1, 0, c.re2, c.im2, re, im, error_flag);
    EXPECT_EQ(re, c.re);
    EXPECT_EQ(im, c.im);
    // Holds for the zero divisor too, which shows only in the sentinel.
    EXPECT_EQ(error_flag, 0);
  }
}

TEST(ComplexDivide, SetsTheErrorFlagWhenAnErrorStands) {
  ProgramError().Number = kErrOverflow;
  double re = 0, im = 0;
  uint8_t error_flag = 0;
  ComplexDivide(1, 0, 2, 0, re, im, error_flag);
  EXPECT_EQ(error_flag, 1);
  ProgramError().Clear();
}

TEST(ComplexArithmetic, MultiplyPolarAndMagnitude) {
  double re = 0, im = 0;
  ComplexMultiply(1, 2, 3, 4, re, im);
  EXPECT_EQ(re, -5);
  EXPECT_EQ(im, 10);
  double a = 2, b = 0;
  PolarToRect(a, b);
  EXPECT_EQ(a, 2);
  EXPECT_EQ(b, 0);
  // A quarter turn; its computed cosine is not exactly 0, hence the tolerance.
  a = 2, b = std::atan(1.0) * 2;
  PolarToRect(a, b);
  EXPECT_NEAR(a, 0, 1e-15);
  EXPECT_NEAR(b, 2, 1e-15);
  EXPECT_EQ(ComplexMagnitude(3, 4), 5);
}

TEST(SincAndArcSine, SpecialPointsAndErrors) {
  EXPECT_EQ(SincFactor(0), 1);
  EXPECT_NEAR(SincFactor(std::atan(1.0) * 2), 2 / (std::atan(1.0) * 4), 1e-15);
  EXPECT_EQ(ArcSine(0), 0);
  EXPECT_NEAR(ArcSine(0.5), std::asin(0.5), 1e-15);
  EXPECT_NEAR(ArcSine(-0.5), -std::asin(0.5), 1e-15);
  try {
    ArcSine(1);
    // Reached only if ArcSine returns instead of throwing.
    ADD_FAILURE();
  } catch (const RunTimeError& error) {
    EXPECT_EQ(error.Number(), kErrDivisionByZero);
  }
  try {
    ArcSine(-1.5);
    ADD_FAILURE();
  } catch (const RunTimeError& error) {
    EXPECT_EQ(error.Number(), kErrInvalidArgument);
  }
  ProgramError().Clear();
}

} // namespace
} // namespace tessaly
