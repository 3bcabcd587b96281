// The plan view's reference lines: the square grid of a localizer or glide-slope site with
// its scale legend, and the compass rose (radials and range rings) about a VOR or TACAN.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "views/plan_window.h"

namespace tessaly {

struct PlanLine {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// Grid spacing in display units for a window `window_height` high (absolute value):
// a handful of lines across the window, on a 1-2-5 ladder.
double PlanGridStep(double window_height);

// The legend beside "Scl:", "1 = 1000ft": the step and the display length unit.
std::string PlanScaleCaption(double step, uint8_t dist_units);

// Every multiple of the step from the origin out to two steps beyond the window's far
// edges, horizontal lines first; the line through the origin appears twice in each
// direction. The lines span the window and are left to the picture to clip.
std::vector<PlanLine> PlanGridLines(const PlanScale& window, double step);

// Whether the grid of `step` can be drawn in a window `height_px` pixels high: its lines lie at
// least kMinGridSpacingPx apart and number no more than kMaxGridLines (they are drawn from
// the origin out). A window far larger than the site, or far from the origin, gets none.
inline constexpr double kMinGridSpacingPx = 3;
inline constexpr double kMaxGridLines = 4000;
bool PlanGridDrawable(const PlanScale& window, double step, int height_px);

// What the plan says in place of a grid it cannot draw at its scale.
inline constexpr const char* kGridNotDrawnNote =
    "Grid not drawn: at this scale its lines would merge.";

// Radials every 30 degrees (bearing clockwise from north) out to 100 nautical miles, from
// the origin to their end; a radial wholly beyond one edge of the window is left out.
// A factor of 0 raises the division error.
std::vector<PlanLine> VorRadials(const PlanScale& window, double feet_per_unit);

constexpr int kVorRangeRings = 60;
constexpr double kVorRingSpacingFt = 1000;

// The legend of the compass rose: the range rings' spacing in the display unit, to four
// significant digits, "1 = 1000ft", "1 = 304.8m".
std::string VorRingCaption(double feet_per_unit, uint8_t dist_units);

} // namespace tessaly
