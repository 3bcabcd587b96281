/*
 * Draws a plan view of a wire table on a drawing surface. Rows are first turned into end points in
 * feet; their extent, or the distance of the course array, then sets the surface's scale, which
 * must come before the drawing because the lines are given in feet. Drawing goes from back to
 * front: axes, runway and array square, wires with their marks, then the dashed line to the course
 * array. Pen width and style carry over from one line to the next.
 */
#include "scatterers/older_wire_sketch.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "common/geometry.h"
#include "common/text_basics.h"
#include "platform/drawing_surface.h"
#include "views/outline_drawing.h"

namespace tessaly::older_wire {
namespace {

constexpr std::uint32_t kAxisGrey = 0xF0F0F0;
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kYellow = 0x00FFFF;
constexpr std::uint32_t kBlue = 0xFF0000;
constexpr std::uint32_t kButtonFace = 0x8000000F;
constexpr double kRunwayHalfWidth_ft = 75;
constexpr double kCentrelineInset_ft = 100;
// The mark: a stroke of 0.08 and barbs of 0.02 of the view's width.
constexpr float kMarkSize = 2.0f;

struct PlanWire {
  double x1, y1, x2, y2; // feet
};

// Feet per unit of a row; nothing for a text that names no unit.
std::optional<double> FeetPerUnit(const std::string& units, float navaid_frequency_mhz) {
  const std::string unit = LowerCase1252(TrimBlanks(units));
  if (unit == "ft")
    return 1.0;
  if (unit == "m")
    return 3.280839895;
  if (unit == "in")
    return 1.0 / 12;
  // Speed of light in feet per second over the frequency in hertz: 110 MHz gives about 8.94 feet.
  // NaN, unlike nothing, overrides the unit carried down from the row above.
  if (unit == "wvl") // a wavelength without a frequency has no length in feet
    return navaid_frequency_mhz > 0 ? 983571056.426512 / (navaid_frequency_mhz * 1e6)
                                    : std::numeric_limits<double>::quiet_NaN();
  return std::nullopt;
}

std::vector<PlanWire> WiresInFeet(const WireTable& table, int count, float frequency_mhz) {
  std::vector<PlanWire> wires;
  double feet_per_unit = 0; // a row without a unit takes the row above's
  for (int row = 1; row <= std::min(count, kLastRow); ++row) {
    const WireTable::value_type& cells = table[row];
    // Read before the coordinates are checked, so a row skipped for a missing coordinate still
    // hands its unit down.
    if (const std::optional<double> factor = FeetPerUnit(cells[kUnits], frequency_mhz))
      feet_per_unit = *factor;
    const std::optional<double> x1 = CellNumber(cells[kX1]), y1 = CellNumber(cells[kY1]),
                                x2 = CellNumber(cells[kX2]), y2 = CellNumber(cells[kY2]);
    // The NaN of a wavelength without a frequency also drops the unitless rows below it, until a
    // row names another unit.
    if (!x1 || !y1 || !x2 || !y2 || !std::isfinite(feet_per_unit))
      continue;
    wires.push_back(
        {feet_per_unit * *x1, feet_per_unit * *y1, feet_per_unit * *x2, feet_per_unit * *y2});
  }
  return wires;
}

} // namespace

void DrawWirePlan(platform::DrawingSurface& surface, const WireTable& table, int count,
                  const SketchSite& site) {
  surface.Cls();
  const std::vector<PlanWire> wires = WiresInFeet(table, count, site.navaid_frequency_mhz);
  if (wires.empty())
    return;
  double xmax = -9999999, xmin = 9999999, ymax = -9999999, ymin = 9999999;
  for (const PlanWire& w : wires) {
    xmax = std::max({xmax, w.x1, w.x2});
    xmin = std::min({xmin, w.x1, w.x2});
    ymax = std::max({ymax, w.y1, w.y2});
    ymin = std::min({ymin, w.y1, w.y2});
  }
  double span_x = xmax - xmin;
  double span_y = ymax - ymin;
  // Spans in this ratio make a foot equally long on both axes: on 400 by 200 pixels, a 200 foot x
  // span gets a y span of 100.
  const double aspect = static_cast<double>(surface.PixelHeight()) / surface.PixelWidth();
  const double course_x = std::fabs(site.course_array_x);
  if (site.auto_zoom) {
    if (span_x >= span_y) {
      const double middle = (ymax + ymin) / 2;
      span_y = span_x * aspect;
      ymin = middle - span_y / 2;
      ymax = middle + span_y / 2;
    } else {
      const double middle = (xmax + xmin) / 2;
      span_x = span_y / aspect;
      xmin = middle - span_x / 2;
      xmax = middle + span_x / 2;
    }
  } else {
    // The fixed view runs from beyond the array to just past the threshold, centred on
    // the runway's centreline.
    xmin = -1.01 * course_x;
    xmax = 0.1 * course_x;
    span_x = xmax - xmin;
    span_y = span_x * aspect;
    ymin = -span_y / 2;
    ymax = span_y / 2;
  }
  // Auto zoom reaches this when all ends coincide, the fixed view when the array's x is 0; a scale
  // needs a width.
  if (span_x == 0)
    return;
  surface.ScaleLeft(xmin - 0.1 * span_x);
  surface.ScaleWidth(1.2 * span_x);
  surface.ScaleTop(ymax + 0.1 * span_y);
  // The negative height makes y grow upward: the top is the largest y and the bottom is top plus
  // height.
  surface.ScaleHeight(-1.2 * span_y);
  const double left = surface.ScaleLeft(), right = left + surface.ScaleWidth();
  const double top = surface.ScaleTop(), bottom = top + surface.ScaleHeight();

  surface.DrawWidth(1);
  surface.DrawStyle(platform::kDrawDashDot);
  surface.Line(left, 0, right, 0, kAxisGrey);
  surface.Line(0, top, 0, bottom, kAxisGrey);
  if (site.show_runway) {
    surface.DrawStyle(platform::kDrawSolid);
    surface.Line(0, kRunwayHalfWidth_ft, -site.runway_length, -kRunwayHalfWidth_ft, kButtonFace,
                 platform::LineShape::FilledBox);
    surface.DrawStyle(platform::kDrawDash);
    surface.Line(-kCentrelineInset_ft, 0, -(site.runway_length - kCentrelineInset_ft), 0, kWhite);
    surface.DrawStyle(platform::kDrawSolid);
    const double half = 0.005 * std::fabs(surface.ScaleHeight());
    surface.Line(-course_x - half, -half, -course_x + half, half, kBlue,
                 platform::LineShape::FilledBox);
  }
  surface.DrawStyle(platform::kDrawSolid);
  for (const PlanWire& w : wires) {
    // Set for each wire, because drawing a mark leaves the width at 1.
    surface.DrawWidth(3);
    surface.Line(w.x1, w.y1, w.x2, w.y2, kWhite);
    // A wire along the plan's y axis (ends less than half a foot apart in x) gets no mark.
    if (std::fabs(w.x2 - w.x1) < 0.5)
      continue;
    std::vector<PlanStroke> mark;
    // With x first the angle counts from +x toward +y; less a quarter turn it points to the right
    // of the way from point 1 to point 2, so swapping a wire's ends turns the mark over.
    DrawIlluminationArrow(mark, (w.x1 + w.x2) / 2, (w.y1 + w.y2) / 2,
                          AngleOfDelta(w.x2 - w.x1, w.y2 - w.y1) - 1.5707963267948966, kYellow,
                          span_x, kMarkSize);
    surface.DrawWidth(1);
    for (const PlanStroke& stroke : mark)
      surface.Line(stroke.x1, stroke.y1, stroke.x2, stroke.y2, stroke.colour);
  }
  // The early return for an empty list makes back() valid; if the table's last row was skipped,
  // this is an earlier row's wire.
  const PlanWire& last = wires.back();
  surface.DrawWidth(1);
  surface.DrawStyle(platform::kDrawDash);
  surface.Line((last.x1 + last.x2) / 2, (last.y1 + last.y2) / 2, -course_x, site.course_array_y,
               kBlue);
  surface.DrawStyle(platform::kDrawSolid);
}

} // namespace tessaly::older_wire
