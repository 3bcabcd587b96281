/*
 * Computes the plan view's reference lines as coordinate lists and caption text, and draws nothing
 * itself. For the square grid, the step chosen from the window height feeds the line list, the
 * caption and a check on spacing and line count. That check matters because PlanGridLines puts no
 * limit on its loops and needs a positive step to finish. The compass rose takes its own path,
 * from feet per unit to clipped radials and a ring caption.
 */
#include "views/plan_grid.h"

#include <algorithm>
#include <cmath>

#include "common/imaging/clip_line.h"
#include "common/number_text.h"
#include "common/run_time_error.h"

namespace tessaly {

namespace {

constexpr double kRadiansPerDegree = 0.017453292519943295;
constexpr double kVorRadialLengthFt = 607600; // 100 nmi of 6076 ft

struct GridRow {
  double at_least;
  double step;
};

// Windows from 100 up to 500 high keep step 20: the ladder has no rung for 50.
constexpr GridRow kGridSteps[] = {
    {200000, 50000}, {100000, 10000}, {30000, 5000}, {10000, 2000}, {4000, 1000}, {2000, 500},
    {1000, 200},     {500, 100},      {100, 20},     {50, 10},      {20, 5},      {10, 2},
};

} // namespace

double PlanGridStep(double window_height) {
  // Rows run from large to small, so the first match is the highest rung reached: 4500 passes over
  // 10000 and takes step 1000.
  for (const GridRow& row : kGridSteps)
    if (window_height >= row.at_least)
      return row.step;
  return 1;
}

std::string PlanScaleCaption(double step, uint8_t dist_units) {
  const char* unit = "";
  switch (dist_units) {
  case 0:
    unit = "ft";
    break;
  case 1:
    unit = "m";
    break;
  case 2:
    unit = "nmi";
    break;
  case 4:
    unit = "km";
    break;
  default:
    break;
  }
  return "1 = " + WriteGeneralNumber(step) + unit;
}

std::string VorRingCaption(double feet_per_unit, uint8_t dist_units) {
  const double spacing = kVorRingSpacingFt / feet_per_unit;
  // Scales the spacing to four digits before the point: 304.8 has exponent 2, so the factor is 10
  // and 3048 is rounded.
  const double digits = std::pow(10.0, 3 - std::floor(std::log10(spacing)));
  return PlanScaleCaption(std::round(spacing * digits) / digits, dist_units);
}

std::vector<PlanLine> PlanGridLines(const PlanScale& w, double step) {
  std::vector<PlanLine> lines;
  const double right = w.left + w.width;
  const double bottom = w.top + w.height;
  for (double y = 0; y <= w.top + 2 * step; y += step)
    lines.push_back({w.left, y, right, y});
  for (double y = 0; y >= bottom - 2 * step; y -= step)
    lines.push_back({w.left, y, right, y});
  for (double x = 0; x <= right + 2 * step; x += step)
    lines.push_back({x, w.top, x, bottom});
  for (double x = 0; x >= w.left - 2 * step; x -= step)
    lines.push_back({x, w.top, x, bottom});
  return lines;
}

bool PlanGridDrawable(const PlanScale& w, double step, int height_px) {
  if (step <= 0 || w.height == 0 || height_px <= 0)
    return false;
  if (step * height_px / std::abs(w.height) < kMinGridSpacingPx)
    return false;
  // As many as PlanGridLines makes: from the origin to two steps beyond each far edge.
  const double rows = std::max(std::abs(w.top), std::abs(w.top + w.height)) / step + 3;
  const double columns = std::max(std::abs(w.left), std::abs(w.left + w.width)) / step + 3;
  // Each quotient plus 3 counts the lines one way, origin included: an edge at 1000 with step 200
  // gives 8, from 0 to 1400. Doubling covers both ways.
  return 2 * (rows + columns) <= kMaxGridLines;
}

std::vector<PlanLine> VorRadials(const PlanScale& w, double feet_per_unit) {
  if (feet_per_unit == 0)
    RaiseRunTimeError(kErrDivisionByZero);
  std::vector<PlanLine> radials;
  for (int bearing_deg = 0; bearing_deg <= 360; bearing_deg += 30) {
    const double a = bearing_deg * kRadiansPerDegree;
    double x1 = 0, y1 = 0;
    double x2 = std::sin(a) * kVorRadialLengthFt / feet_per_unit;
    double y2 = std::cos(a) * kVorRadialLengthFt / feet_per_unit;
    imaging::ClipLine(x1, y1, x2, y2, w.left, w.left + w.width, w.top + w.height, w.top, 0);
    // The clipper moves the end points in place. Only the far end is kept, so the radial still
    // starts at the station.
    if (x1 != imaging::kHiddenSegmentX)
      radials.push_back({0, 0, x2, y2});
  }
  return radials;
}

} // namespace tessaly
