/*
 * Fills one result with two tables computed independently of each other: a 5 by 5 Gaussian kernel,
 * and a 10 by 10 picture in which each cell of a 2 by 2 colour grid is repeated as a block. Rows
 * and columns count from 1 in the formulas, and 1 is taken off at the array access.
 */
#include "tools/contour_test.h"

#include <cmath>

#include "common/number_helpers.h"

namespace tessaly {
namespace {

constexpr double kPi = 3.14159265358979;

// A Gaussian of amplitude 1 and spread 1, centred on the middle cell.
double KernelValue(int row, int col) {
  constexpr double amplitude = 1;
  constexpr double spread = 1;
  constexpr int centre = (kContourKernelSide + 1) / 2;
  // The corner cell (1, 1) is two away from centre 3 both ways, so r2 is 8 and the exponent -4.
  const double r2 = (col - centre) * (col - centre) + (row - centre) * (row - centre);
  return amplitude * (1 / (2 * kPi * spread * spread)) * std::exp(-r2 / (2 * spread * spread));
}

} // namespace

ContourTestResult RunContourTest() {
  // White, blue, blue, white, cell by cell along the rows.
  const std::array<int32_t, kContourGridSide * kContourGridSide> grid{0xFFFFFF, 0xFF0000, 0xFF0000,
                                                                      0xFFFFFF};
  ContourTestResult result;
  for (int r = 1; r <= kContourKernelSide; ++r)
    for (int c = 1; c <= kContourKernelSide; ++c)
      result.kernel[r - 1][c - 1] = KernelValue(r, c);

  constexpr int side = kContourUpsampling * kContourGridSide;
  result.upsampled.assign(side * side, 0);
  for (int i = 1; i <= side; ++i) {
    for (int j = 1; j <= side; ++j) {
      // Output row 1, column 6 gives 2 + (1 - 1) * 2 = cell 2; row 6, column 1 gives 1 + (2 - 1) *
      // 2 = cell 3.
      const int cell =
          CeilInt(static_cast<double>(j) / kContourUpsampling) +
          (CeilInt(static_cast<double>(i) / kContourUpsampling) - 1) * kContourGridSide;
      result.upsampled[static_cast<std::size_t>(j + side * (i - 1) - 1)] =
          grid[static_cast<std::size_t>(cell - 1)];
    }
  }
  return result;
}

} // namespace tessaly
