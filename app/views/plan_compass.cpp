/*
 * Draws three figures over the plan: a compass at the lower left, an axis legend at the lower
 * right and a line from the compass towards the navaid. Segments are in plan units with y growing
 * upward, which makes window.height negative, while labels are in pixels with y growing downward.
 * Positions are therefore worked out twice, and the shares of the window used in both must agree.
 * Each drawing function sets its own pen, so none relies on what another left.
 */
#include "views/plan_compass.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "common/geometry.h"
#include "views/outline_gathering.h"

namespace tessaly {

namespace {

constexpr double kPi = 3.14159265358979;
constexpr double kRadiansPerDegree = 0.017453292519943278;
constexpr double kDegreesPerRadian = 57.29577951308238;
constexpr double kBarbAngleRad = 0.6981317007977311; // 40 degrees
constexpr double kNorthUpRad = 4.712388980384685;    // 3 pi / 2: the north arm points up
// The axis arrows' barbs are set 60 degrees off the shaft, the angle held in single precision.
const double kLegendBarbRad = static_cast<float>(1.0471975511965967);

// Both corner figures sit 1.1 or 8.9 tenths into the window and have arms of the same length.
constexpr double kArmShareOfTenth = 0.55 * 0.75;

// The smaller of the window's width and height: in this view always the height, negative,
// so figure sizes derived from it come out negative.
double SmallerSide(const PlanScale& window) { return std::min(window.width, window.height); }

// For a window with left -2000, top 2250, width 6000 and height -4500 this gives (-1340, -1755),
// near the lower left corner.
PlanPoint CompassCentre(const PlanScale& window) {
  return {window.left + 1.1 * window.width / 10, window.top + 8.9 * window.height / 10};
}

// A width of 6000 gives 600 * 0.4125 = 247.5 units.
double ArmLength(const PlanScale& window) { return (window.width / 10) * kArmShareOfTenth; }

// Converts twips to pixels with a factor for each axis, as the two resolutions may differ.
struct LabelPixels {
  double x_per_twip, y_per_twip;
  double X(double twips) const { return twips * x_per_twip; }
  double Y(double twips) const { return twips * y_per_twip; }
};

LabelPixels PixelsOf(const PlanPicture& picture) {
  return {picture.pixels_per_twip_x, picture.pixels_per_twip_y};
}

PlanLabel BoldArial(std::string text, double x_px, double y_px, double angle_deg, int points,
                    uint32_t colour) {
  PlanLabel label;
  label.text = std::move(text);
  label.x_px = static_cast<float>(x_px);
  label.y_px = static_cast<float>(y_px);
  label.angle_deg = static_cast<float>(angle_deg);
  label.points = points;
  label.colour = colour;
  return label;
}

void SolidPen(PlanLayerCanvas& canvas, uint32_t colour) {
  canvas.ForeColor(colour);
  canvas.DrawStyle(kPlanDrawSolid);
  canvas.DrawWidth(1);
}

} // namespace

// Limits a size factor to 1 and drops it to 0 below a quarter: 3 gives 1, 0.5 stays, 0.1 gives 0.
// Callers take 0 as "do not draw". NaN fails both comparisons and also gives 0.
double PlanSizeClamp(double q) {
  if (q > 1)
    return 1;
  if (q >= 0.25)
    return q;
  return 0;
}

int CompassLabelPoints(double width_twips) {
  // A width of 5520 twips gives 10 points. In the default rounding mode nearbyint takes halves to
  // the even number, so 2.5 becomes 2.
  return static_cast<int>(std::nearbyint(std::min(width_twips / 552, 255.0)));
}

int AxisLabelPoints(double width_twips) {
  return static_cast<int>(std::nearbyint(std::min(width_twips / 600, 100.0)));
}

void DrawCompassRose(PlanLayerCanvas& canvas, const PlanPicture& picture, uint8_t navaid_type,
                     float runway_heading_deg) {
  const PlanScale& window = picture.window;
  SolidPen(canvas, kCompassColour);
  // The arms' sines and cosines take the heading in single precision, the barb and the
  // label the full value.
  const double a = IsVorFamily(navaid_type) ? kNorthUpRad : runway_heading_deg * kRadiansPerDegree;
  const double a_single = static_cast<float>(a);
  const double a_single_back = static_cast<float>(a_single + kPi);
  const PlanPoint c = CompassCentre(window);
  const double r = ArmLength(window);
  const PlanPoint north{c.x - r * std::cos(a_single), c.y - r * std::sin(a_single)};
  // The clamp gets the arm length in plan units, so an arm under 0.25 units gives h = 0 and only
  // the letter is drawn.
  const double h = SmallerSide(window) / 10 * PlanSizeClamp(r);
  if (h != 0) {
    canvas.Segment(c.x, c.y, north.x, north.y);
    canvas.Segment(c.x, c.y, c.x + 0.85 * (c.x - north.x), c.y + 0.85 * (c.y - north.y));
    // With north up the sine is -1, so this arm points left and the next one, half a turn on,
    // points right.
    canvas.Segment(c.x, c.y, c.x + 0.85 * r * std::sin(a_single),
                   c.y - 0.85 * r * std::cos(a_single));
    canvas.Segment(c.x, c.y, c.x + 0.85 * r * std::sin(a_single_back),
                   c.y - 0.85 * r * std::cos(a_single_back));
    // h is negative, so subtracting it leads from the tip back towards the centre, 40 degrees off
    // the arm.
    canvas.Segment(north.x, north.y, north.x - 0.3 * h * std::cos(a + kBarbAngleRad),
                   north.y - 0.3 * h * std::sin(a + kBarbAngleRad));
  }
  // The label lies beyond the north end; pixel y grows downward.
  const LabelPixels px = PixelsOf(picture);
  // The letter circles the same centre as the arms, at 0.06 of the width. The arm is 0.04125 of
  // it, so the letter clears the tip.
  const double d = px.X(0.06 * picture.width_twips);
  canvas.Label(BoldArial("N", px.X(0.11 * picture.width_twips) - std::cos(a_single) * d,
                         px.Y(0.89 * picture.height_twips) + std::sin(a_single) * d,
                         a * kDegreesPerRadian - 90, CompassLabelPoints(picture.width_twips),
                         kCompassColour));
}

void DrawAxisLegend(PlanLayerCanvas& canvas, const PlanPicture& picture, uint8_t navaid_type) {
  const PlanScale& window = picture.window;
  SolidPen(canvas, kAxisLegendColour);
  const PlanPoint o{window.left + 8.9 * window.width / 10, window.top + 8.9 * window.height / 10};
  const double s = ArmLength(window);
  // Leaves before the letters as well, unlike the compass, which keeps its "N".
  if (SmallerSide(window) / 10 * PlanSizeClamp(s) == 0)
    return;
  // Each barb is 0.4 s long and ends about 0.35 s back from the tip and 0.2 s to the side.
  const double along = s - 0.4 * s * std::sin(kLegendBarbRad);
  const double aside = 0.4 * s * std::cos(kLegendBarbRad);
  canvas.Segment(o.x, o.y, o.x + s, o.y);
  canvas.Segment(o.x + s, o.y, o.x + along, o.y - aside);
  canvas.Segment(o.x + s, o.y, o.x + along, o.y + aside);
  canvas.Segment(o.x, o.y, o.x, o.y + s);
  canvas.Segment(o.x, o.y + s, o.x - aside, o.y + along);
  canvas.Segment(o.x, o.y + s, o.x + aside, o.y + along);

  const LabelPixels px = PixelsOf(picture);
  const bool vor = IsVorFamily(navaid_type);
  const int points = AxisLabelPoints(picture.width_twips);
  const double corner_x = px.X(0.89 * picture.width_twips);
  const double corner_y = px.Y(0.89 * picture.height_twips);
  const double up_twips = (vor ? 0.06 : 0.065) * picture.width_twips;
  canvas.Label(BoldArial(vor ? "n" : "y", corner_x - 1, corner_y - px.Y(up_twips), 0, points,
                         kAxisLegendColour));
  canvas.Label(BoldArial(vor ? "e" : "x", corner_x + px.X(0.05 * picture.width_twips) - 1, corner_y,
                         0, points, kAxisLegendColour));
  canvas.DrawWidth(1);
}

void DrawDirectionLine(PlanLayerCanvas& canvas, const PlanScale& window,
                       const ScenarioRecord& scenario) {
  SolidPen(canvas, kDirectionLineColour);
  const PlanPoint c = CompassCentre(window);
  const PlanPoint target = IsVorFamily(scenario.NavaidType)
                               ? PlanPoint{scenario.StationEast, scenario.StationNorth}
                               : PlanPoint{scenario.CourseArrayX, scenario.CourseArrayY};
  const double dx = target.x - c.x;
  const double dy = target.y - c.y;
  // The distance to the target counts as a share of the window's width. In a 6000 by -4500 window
  // a target 3000 away gives 0.5 and g = -450 * 0.5 = -225. One nearer than a quarter of the width
  // gets no line.
  const double g =
      SmallerSide(window) / 10 * PlanSizeClamp(std::sqrt(dx * dx + dy * dy) / window.width);
  if (g == 0)
    return;
  // g is negative: the tip lies towards the target and the barbs turn back from it.
  const double bearing = AngleOfDelta(dy, dx);
  const PlanPoint tip{c.x - g * std::sin(bearing), c.y - g * std::cos(bearing)};
  canvas.Segment(c.x, c.y, tip.x, tip.y);
  // The bearing is counted from the y axis, while the cosine and sine below need an angle from the
  // x axis: 90 degrees becomes 0. With g = -225 each barb is 0.21 * 225 = 47.25 units long.
  const double heading = kPi / 2 - bearing;
  for (const double turn : {kBarbAngleRad, -kBarbAngleRad})
    canvas.Segment(tip.x, tip.y, tip.x + 0.21 * g * std::cos(heading + turn),
                   tip.y + 0.21 * g * std::sin(heading + turn));
}

} // namespace tessaly
