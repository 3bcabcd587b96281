/*
 * Checks the kernel against values worked out by hand and the enlarged picture cell by cell.
 */
#include "tools/contour_test.h"

#include <cmath>

#include <gtest/gtest.h>

namespace tessaly {
namespace {

TEST(ContourTest, KernelIsAGaussianAroundTheMiddleCell) {
  const ContourTestResult result = RunContourTest();
  const double peak = 1 / (2 * 3.14159265358979);
  EXPECT_DOUBLE_EQ(result.kernel[2][2], peak);
  // One column off the centre the squared distance is 1, hence exp(-1/2); the corner below has 8,
  // hence exp(-4).
  EXPECT_DOUBLE_EQ(result.kernel[2][3], peak * std::exp(-0.5));
  EXPECT_DOUBLE_EQ(result.kernel[0][0], peak * std::exp(-4.0));
  EXPECT_DOUBLE_EQ(result.kernel[0][4], result.kernel[4][0]);
}

TEST(ContourTest, EachColourCellBecomesAFiveByFiveBlock) {
  const ContourTestResult result = RunContourTest();
  ASSERT_EQ(result.upsampled.size(), 100u);
  const auto at = [&](int i, int j) { return result.upsampled[(j + 10 * (i - 1)) - 1]; };
  for (int i = 1; i <= 10; ++i) {
    for (int j = 1; j <= 10; ++j) {
      SCOPED_TRACE(std::to_string(i) + "," + std::to_string(j));
      // The cell is white when row and column lie in the same half, which makes the two diagonal
      // blocks white.
      const bool white = (i <= 5) == (j <= 5);
      EXPECT_EQ(at(i, j), white ? 0xFFFFFF : 0xFF0000);
    }
  }
}

} // namespace
} // namespace tessaly
