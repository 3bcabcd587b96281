/*
 * Turns a stored list of study points into drawable cells and picks the colours for them.
 * DetectContourGrid finds the run length and number of runs from the X values, and ContourCells
 * uses both to index the same list. The colour functions are independent of the grid;
 * GetContourColor chooses a pair of ramp colours and leaves the mixing to FadeColor.
 */
#include "critical_area/contour_logic.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace tessaly {

ContourGrid DetectContourGrid(const std::vector<float>& xs) {
  ContourGrid grid;
  const int n = static_cast<int>(xs.size());
  int direction = 0;
  bool equal_seen = false;
  bool ended = false;
  for (int k = 2; k <= n; ++k) {
    // The end of a run is acted on one point later, so a second run of a single point leaves r at
    // 0: 1, 2, 3, 1 gives c = 3 and no surface.
    if (ended && grid.c > 0) {
      grid.r = static_cast<int>(std::nearbyint(static_cast<double>(n) / grid.c));
      return grid;
    }
    const float x = xs[static_cast<size_t>(k - 1)];
    const float previous = xs[static_cast<size_t>(k - 2)];
    const bool rising = x > previous;
    const bool falling = x < previous;
    if (direction == 0) {
      if (rising || falling) {
        // A change after equal values ends a run of constant X: in 1, 1, 1, 2, 2, 2 two equal
        // steps and the change count up to c = 3.
        if (equal_seen)
          ended = true;
        else
          direction = rising ? 1 : -1;
      } else {
        equal_seen = true;
      }
    }
    if (direction == 0) {
      ++grid.c;
    } else if ((direction == 1 && rising) || (direction == -1 && falling)) {
      ++grid.c;
    } else if (rising || falling) {
      // The step that breaks the run is counted too, which makes up for starting at the second
      // point: 1, 2, 3, 1 has two rising steps and one break, so c = 3.
      ++grid.c;
      ended = true;
    }
  }
  return grid;
}

std::vector<std::array<int, 4>> ContourCells(const ContourGrid& grid, int n,
                                             const std::vector<bool>& not_computed) {
  std::vector<std::array<int, 4>> cells;
  const int c = grid.c;
  // An index beyond the list counts as having a value, so the default empty list leaves out
  // nothing.
  auto without_value = [&](int index) {
    return static_cast<std::size_t>(index) < not_computed.size() &&
           not_computed[static_cast<std::size_t>(index)];
  };
  for (int i = 1; i <= grid.r - 1; ++i) {
    for (int j = 1; j <= c - 1; ++j) {
      const int k = j + (i - 1) * c; // 1-based
      // k only grows, so once the far corner is missing no later cell can fit. With c = 3 and 5
      // points, k = 2 needs point 6 and ends the search.
      if (k + c + 1 > n)
        return cells;
      const std::array<int, 4> cell{k - 1, k, k + c, k + c - 1};
      if (std::ranges::none_of(cell, without_value))
        cells.push_back(cell);
    }
  }
  return cells;
}

float PercentOnFixedBands(float percent, float base) {
  constexpr float kFixedBand = 25;
  return base > 0 ? percent * (kFixedBand / base) : percent;
}

int32_t FilledMarkerColor(float percent, float base, uint8_t rule95, bool contour_option) {
  // Limits are rounded to float like `percent`, so a value exactly on a limit stays in the lower
  // band.
  const auto limit = [base](int k) { return static_cast<float>(k * base); };
  if (percent <= limit(1))
    return 0;
  if (percent <= limit(2))
    return 0xFF00;
  if (percent <= limit(3))
    return 0xFF0000;
  if (percent <= limit(4))
    return 0xFF;
  if (rule95 == 0)
    return 0;
  return contour_option ? 0xFFFF : 0x8000;
}

int32_t FadeColor(float fact, int32_t start, int32_t stop) {
  // m runs from 0 to 95 as fact goes from 0 to 1, and dividing by 120 stops the fade short of
  // `stop`: 255 toward 0 at fact 1 moves by 202 and ends at 53.
  const double m = std::nearbyint(static_cast<double>(fact) * 95);
  int32_t result = 0;
  for (int shift = 0; shift <= 16; shift += 8) {
    const int s = (start >> shift) & 0xFF;
    const int e = (stop >> shift) & 0xFF;
    const double step = std::clamp(std::nearbyint(std::abs(e - s) * m / 120), 0.0, 255.0);
    const int sign = (e > s) - (e < s);
    const int channel = std::clamp(s + sign * static_cast<int>(step), 0, 255);
    result |= channel << shift;
  }
  return result;
}

int32_t GetContourColor(float value, float value_min, float value_max) {
  constexpr int32_t kWhite = 0xFFFFFF, kGreen = 0xFF00, kBlue = 0xFF0000, kRed = 0xFF, kBlack = 0;
  // An empty range has to leave before the division by span.
  if (value_max == value_min)
    return kWhite;
  const float span = value_max - value_min;
  const float f = (value - value_min) / span;
  std::array<float, 5> stops{};
  for (int k = 0; k <= 4; ++k)
    stops[static_cast<size_t>(k)] = static_cast<float>(k) * (span / 4) / span;
  if (f >= stops[4])
    return kBlack;
  // f is the position on the whole ramp, not within this section: at 0.8, m = 76 and red drops by
  // 162 to 93.
  if (f >= stops[3])
    return FadeColor(f, kRed, kBlack);
  if (f >= stops[2])
    return FadeColor(f, kBlue, kRed);
  if (f >= stops[1])
    return FadeColor(f, kGreen, kBlue);
  if (f > stops[0])
    return FadeColor(f, kWhite, kGreen);
  return kWhite;
}

} // namespace tessaly
