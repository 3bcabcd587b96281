#include "critical_area/contour_logic.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace tessaly {
namespace {

TEST(ContourLogicTest, GridDetection) {
  struct Case {
    std::vector<float> xs;
    int c, r;
  };
  const Case cases[] = {
      {{1, 2, 3, 1, 2, 3}, 3, 2},
      {{1, 1, 1, 2, 2, 2}, 3, 2},
      {{3, 2, 1, 3, 2, 1, 3, 2, 1}, 3, 3},
      {{5, 5, 4, 4}, 2, 2},
      {{1, 2, 3, 4}, 3, 0},    // one run: no surface
      {{1, 2, 3, 1}, 3, 0},    // the second run has one point
      {{1, 2, 3, 1, 2}, 3, 2}, // 5 / 3 rounds to 2; the missing corner is left out
      {{1, 2, 1, 2, 1}, 2, 2}, // 5 / 2 = 2.5 rounds to even
      {{7}, 0, 0},
      {{}, 0, 0},
  };
  for (const auto& c : cases) {
    const auto grid = DetectContourGrid(c.xs);
    EXPECT_EQ(grid.c, c.c) << ::testing::PrintToString(c.xs);
    EXPECT_EQ(grid.r, c.r) << ::testing::PrintToString(c.xs);
  }
}

TEST(ContourLogicTest, CellsOnlyWhereAllFourCornersAreStored) {
  using Cells = std::vector<std::array<int, 4>>;
  EXPECT_EQ(ContourCells({3, 3}, 9),
            (Cells{{0, 1, 4, 3}, {1, 2, 5, 4}, {3, 4, 7, 6}, {4, 5, 8, 7}}));
  EXPECT_EQ(ContourCells({3, 2}, 5), (Cells{{0, 1, 4, 3}}));
  EXPECT_TRUE(ContourCells({3, 0}, 4).empty());
}

// A corner without a value leaves out every cell it belongs to: the cells around it show no
// band at all rather than one blended towards a made-up 0.
TEST(ContourLogicTest, CellsAroundACaseWithoutAValueAreLeftOut) {
  using Cells = std::vector<std::array<int, 4>>;
  std::vector<bool> not_computed(9, false);
  not_computed[4] = true; // the middle of a 3 x 3 grid touches all four cells
  EXPECT_TRUE(ContourCells({3, 3}, 9, not_computed).empty());
  not_computed = std::vector<bool>(9, false);
  not_computed[0] = true; // a corner of the grid touches one
  EXPECT_EQ(ContourCells({3, 3}, 9, not_computed),
            (Cells{{1, 2, 5, 4}, {3, 4, 7, 6}, {4, 5, 8, 7}}));
  // The bottom run not computed (a one-sided plate facing away): the top band stays.
  not_computed = {true, true, true, false, false, false, false, false, false};
  EXPECT_EQ(ContourCells({3, 3}, 9, not_computed), (Cells{{3, 4, 7, 6}, {4, 5, 8, 7}}));
}

// The surface's bands move with the base, as the legend's samples do: a corner lands in the
// fixed band (of 25 %) that its band of the base stands for; 25 % leaves it as it is.
TEST(ContourLogicTest, SurfaceBandsFollowTheBase) {
  struct Case {
    float percent, base;
    int band; // 0 below the base, 1 to 3 the bands above it, 4 at four bases or more
  };
  const Case cases[] = {{24.9F, 25, 0}, {25, 25, 1},    {50, 25, 2},    {100, 25, 4},
                        {9.9F, 10, 0},  {10.4F, 10, 1}, {23.5F, 10, 2}, {35, 10, 3},
                        {40, 10, 4},    {60, 40, 1},    {30, 0, 1}}; // no base: 25 %
  for (const Case& c : cases) {
    const float on_fixed = PercentOnFixedBands(c.percent, c.base);
    EXPECT_EQ(std::min(4, static_cast<int>(std::floor(on_fixed / 25))), c.band)
        << c.percent << " base " << c.base << " gives " << on_fixed;
  }
}

TEST(ContourLogicTest, FilledMarkerColours) {
  struct Case {
    float p, base;
    uint8_t rule;
    bool contour;
    int32_t colour;
  };
  const Case cases[] = {
      {25, 25, 1, true, 0},           {25.01f, 25, 1, true, 0xFF00},
      {50, 25, 1, true, 0xFF00},      {50.01f, 25, 1, true, 0xFF0000},
      {100, 25, 1, true, 0xFF},       {100.5f, 25, 1, true, 0xFFFF},
      {100.5f, 25, 1, false, 0x8000}, {100.5f, 25, 0, true, 0},
      {66, 33, 0, false, 0xFF00},     {66.2f, 33.1f, 0, false, 0xFF00},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FilledMarkerColor(c.p, c.base, c.rule, c.contour), c.colour)
        << c.p << " base " << c.base;
}

TEST(ContourLogicTest, FadeAndRamp) {
  EXPECT_EQ(FadeColor(1, 0xFF, 0) & 0xFF, 53);
  EXPECT_EQ(FadeColor(0, 0xFF, 0), 0xFF);
  // Green to blue at 0.25: m = 24 (23.75 rounds up), step = round(255 * 24 / 120) = 51.
  EXPECT_EQ(FadeColor(0.25f, 0xFF00, 0xFF0000), (51 << 16) | ((255 - 51) << 8));
  struct Case {
    float v, lo, hi;
    int32_t colour;
  };
  const Case cases[] = {
      {0, 0, 100, 0xFFFFFF},
      {-5, 0, 100, 0xFFFFFF},
      {100, 0, 100, 0},
      {250, 0, 100, 0},
      {5, 5, 5, 0xFFFFFF},
      {80, 0, 100, FadeColor(0.8f, 0xFF, 0)},
      {60, 0, 100, FadeColor(0.6f, 0xFF0000, 0xFF)},
      {25, 0, 100, FadeColor(0.25f, 0xFF00, 0xFF0000)},
      {10, 0, 100, FadeColor(0.1f, 0xFFFFFF, 0xFF00)},
  };
  for (const auto& c : cases)
    EXPECT_EQ(GetContourColor(c.v, c.lo, c.hi), c.colour) << c.v << " in " << c.lo << ".." << c.hi;
}

} // namespace
} // namespace tessaly
