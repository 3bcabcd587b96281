// The colour-grid smoothing test: a 2 by 2 grid of colours, a Gaussian kernel, and the
// grid up-sampled so that each colour cell becomes a block of cells.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace tessaly {

constexpr int kContourGridSide = 2;
constexpr int kContourUpsampling = 5;
constexpr int kContourKernelSide = 5;

struct ContourTestResult {
  // kernel[r - 1][c - 1] for row r and column c from 1 to 5.
  std::array<std::array<double, kContourKernelSide>, kContourKernelSide> kernel{};
  // Output cell j + 10 (i - 1) at index j + 10 (i - 1) - 1, rows i and columns j 1 to 10;
  // colours 0x00BBGGRR.
  std::vector<int32_t> upsampled;
};

ContourTestResult RunContourTest();

} // namespace tessaly
