// The contour view's plain arithmetic: the grid that the stored study points form (the
// study writer lists it run by run, one axis varying inside a run), the cells drawn from
// it, and the colours of filled markers and of the five-stop colour ramp. Colours are
// 24-bit values, red in the low byte, green in the middle, blue in the high byte.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace tessaly {

struct ContourGrid {
  int c = 0; // points per run
  int r = 0; // runs; 0 when no second whole run follows the first
};
// The grid of the points' X values in stored order.
ContourGrid DetectContourGrid(const std::vector<float>& xs);

// The cells of the surface as 0-based point indices (corners k, k + 1, k + c + 1, k + c),
// only those whose four corners are stored among `n` points. A cell with a corner whose case
// was not computed (`not_computed[k]`, when given) is left out: no colour can be blended
// towards a value that does not exist.
std::vector<std::array<int, 4>> ContourCells(const ContourGrid& grid, int n,
                                             const std::vector<bool>& not_computed = {});

// The surface colours its corners by fixed bands of 25 %; the legend's samples follow the
// base the user chose. This is the percentage that puts a corner into the band of the base
// (25 % when no base is set), so the surface and the legend agree.
float PercentOnFixedBands(float percent, float base);

// The fill of a filled marker at `percent` with the base value `base`: bands of base
// multiples; above four bases yellow in the contour option, dark green in another, black
// without the 95 % rule.
int32_t FilledMarkerColor(float percent, float base, uint8_t rule95, bool contour_option);

// A colour between two: at most 95/120 of the way, by `fact` over the whole ramp.
int32_t FadeColor(float fact, int32_t start, int32_t stop);
// The ramp white, green, blue, red, black over [min, max]; black at or above the maximum
// and white when the range is empty.
int32_t GetContourColor(float value, float value_min, float value_max);

} // namespace tessaly
