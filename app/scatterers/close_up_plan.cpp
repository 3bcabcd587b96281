/*
 * Paints the close-up editor's plan view into a picture box. DrawCloseUpPlan measures the window
 * once and then paints back to front: a background of radials and rings or a grid with a runway,
 * next the rows, then the optional compass and direction arrow, the array markers and the line to
 * the cursor, with a refresh at the end. Later steps cover earlier ones, so their order matters.
 * Coordinates are the picture's user units with y running up, which makes the window height
 * negative, and several signs rest on that.
 */
#include "scatterers/close_up_plan.h"

#include <algorithm>
#include <cmath>

#include "common/geometry.h"
#include "common/imaging/clip_line.h"
#include "platform/picture_box.h"
#include "render/arrow.h"
#include "render/line_primitives.h"
#include "render/text_primitives.h"
#include "scatterers/scat_editor_modes.h"

namespace tessaly {
namespace {

constexpr double kPi = 3.14159265358979;
constexpr double kRadPerDeg = 0.017453292519943278;
constexpr double kDegPerRad = 57.29577951308238;
constexpr double k40Deg = 0.6981317007977311;
constexpr uint8_t kVorNavaid = 2;
constexpr uint8_t kTacanNavaid = 3;

constexpr uint32_t kCurrentRowColour = 0x8080FF;
constexpr uint32_t kAxisColour = 0xF0F0F0;
constexpr uint32_t kCentreLineColour = 0xFFFFFF;
constexpr uint32_t kCompassColour = 0x554499;
constexpr uint32_t kDirectionColour = 0x00FF00;
constexpr uint32_t kClearanceColour = 0x0080FF;
constexpr uint32_t kCourseColour = 0x0000FF;
constexpr uint32_t kCursorLineColour = 0xFFFF00;

// The picture's user window and the region it was fitted to.
struct Window {
  double left, top, width, height;
  double fitted_width; // W: the fitted region without its margins
};

void Pen(platform::PictureBox& p, int width, int style, uint32_t colour) {
  p.DrawWidth(width);
  p.DrawStyle(style);
  p.ForeColor(colour);
}

void Segment(platform::PictureBox& p, double x1, double y1, double x2, double y2) {
  // The picture's own line: a row far out (x of 99999 or more) is a row, not a hidden
  // segment.
  p.Line(x1, y1, x2, y2);
}

// A box filled in the pen's colour.
void FilledBox(platform::PictureBox& p, double x1, double y1, double x2, double y2) {
  // The fill follows ForeColor, so a caller picks the box's colour by setting the pen first.
  p.FillColor(p.ForeColor());
  graphics::PlotBox(&p, static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2),
                    static_cast<float>(y2), 1);
}

void DrawVorBackground(platform::PictureBox& p, const Window& w, uint32_t grid_colour,
                       double feet_per_unit) {
  Pen(p, 1, platform::kDrawDashDot, grid_colour);
  // Dividing feet by feet_per_unit gives picture units: at 2 feet a unit the radials reach 303800.
  const double reach = 100 * 6076 / feet_per_unit; // 100 nautical miles
  for (int step = 0; step <= 12; ++step) {
    const double a = step * 30 * kRadPerDeg;
    // The window's edges as the clipping takes them, in single precision.
    double x1 = 0, y1 = 0;
    double x2 = static_cast<float>(std::sin(a) * reach);
    double y2 = static_cast<float>(std::cos(a) * reach);
    // The height is negative, so top + height is the smaller y and goes in as the lower bound. The
    // clip works on the end points in place and marks a line wholly outside through x1.
    imaging::ClipLine(x1, y1, x2, y2, static_cast<float>(w.left),
                      static_cast<float>(w.left + w.width), static_cast<float>(w.top + w.height),
                      static_cast<float>(w.top), 0);
    if (x1 != imaging::kHiddenSegmentX)
      Segment(p, 0, 0, x2, y2);
  }
  for (int k = 1; k <= 60; ++k)
    graphics::PlotCircle(&p, 0, 0, static_cast<float>(k * 1000 / feet_per_unit));
}

// Multiples of the spacing from `low` to `high`; only these of the lines that reach two
// spacings beyond the window can show, so a window far from the origin costs no more.
template <typename Draw> void GridLines(double low, double high, double spacing, Draw draw) {
  // With low at -450 and a spacing of 100, ceil(-4.5) starts at -4, the line at -400. The spacing
  // must be above zero for the bounds to be finite.
  const double first = std::ceil(low / spacing);
  const double last = std::floor(high / spacing);
  for (double k = first; k <= last; ++k)
    draw(k * spacing);
}

void DrawGridBackground(platform::PictureBox& p, const Window& w, const CloseUpPlanInput& in) {
  const double s = in.grid_spacing;
  const double right = w.left + w.width;
  const double bottom = w.top + w.height;
  Pen(p, 1, platform::kDrawSolid, in.colours.lngGridColour);
  GridLines(bottom - 2 * s, w.top + 2 * s, s, [&](double y) { Segment(p, w.left, y, right, y); });
  GridLines(w.left - 2 * s, right + 2 * s, s, [&](double x) { Segment(p, x, w.top, x, bottom); });
  Pen(p, 1, platform::kDrawDashDot, kAxisColour);
  Segment(p, 0, w.top, 0, bottom);
  Segment(p, w.left, 0, right, 0);

  // A TACAN keeps the grid but gets no runway; a VOR has its own background and is not sent here
  // by DrawCloseUpPlan.
  const ScenarioRecord& scenario = *in.scenario;
  if (scenario.NavaidType == kVorNavaid || scenario.NavaidType == kTacanNavaid || !in.show_runway)
    return;
  Pen(p, 1, platform::kDrawSolid, in.colours.lngRunwayColour);
  const double half_width = scenario.RunwayWidth / 2.0;
  // The runway lies from x = 0 back along -x, centred on y = 0. A length of 9000 and width of 150
  // give a box from (0, 75) to (-9000, -75) and a centre line from -100 to -8900.
  FilledBox(p, 0, half_width, -scenario.RunwayLength, -half_width);
  Pen(p, 1, platform::kDrawDash, kCentreLineColour);
  Segment(p, -100, 0, -(scenario.RunwayLength - 100), 0);
}

// The illumination arrow of a line from A to B: its head at the midpoint, its shaft on the
// lit side (right of A to B for plates and wires, outward for a cylinder's chords).
void DrawIlluminationArrow(platform::PictureBox& p, double ax, double ay, double bx, double by,
                           bool chord, double fitted_width, double arrow_size, uint32_t colour) {
  const double mx = (ax + bx) / 2;
  const double my = (ay + by) / 2;
  // With a fitted width of 1000 and an arrow size of 1, the shaft is 40 long and each barb 10.
  const double shaft = 0.04 * fitted_width * arrow_size;
  const double barb = 0.01 * fitted_width * arrow_size;
  p.DrawWidth(1);
  p.ForeColor(colour);
  if (std::nearbyint(bx - ax) != 0) {
    // The shaft stands at 90 degrees to the line: right of A to B, or left for a chord, whose A to
    // B runs clockwise so that left is outward. The barbs leave the midpoint 40 degrees to either
    // side of the shaft, so the head touches the line.
    double phi = AngleOfVector(by - ay, bx - ax) + (chord ? kPi / 2 : -kPi / 2);
    if (phi > 2 * kPi)
      phi -= 2 * kPi;
    Segment(p, mx, my, mx + shaft * std::cos(phi), my + shaft * std::sin(phi));
    Segment(p, mx, my, mx + barb * std::cos(phi + k40Deg), my + barb * std::sin(phi + k40Deg));
    Segment(p, mx, my, mx + barb * std::cos(phi - k40Deg), my + barb * std::sin(phi - k40Deg));
    return;
  }
  // A nearly vertical line: the shaft lies across it.
  const double d = chord ? (by >= ay ? -1 : 1) : (by > ay ? 1 : -1);
  Segment(p, mx, my, mx + d * shaft, my);
  Segment(p, mx, my, mx + d * barb * std::cos(k40Deg), my + barb * std::sin(k40Deg));
  Segment(p, mx, my, mx + d * barb * std::cos(k40Deg), my - barb * std::sin(k40Deg));
}

void DrawRows(platform::PictureBox& p, const Window& w, const CloseUpPlanInput& in,
              double outer_width_twips) {
  const int row_width = outer_width_twips > 10000 ? 2 : 1;
  const PlotSettings& plot = *in.plot;
  for (const CloseUpRowRecord& record : in.rows->records) {
    if (record.bytShow == 0)
      continue;
    // The pen is set for each line because the illumination arrow leaves its own colour and a
    // width of 1 behind. Without this, the next chord of a cylinder would be drawn with those.
    const auto line = [&](double ax, double ay, double bx, double by, bool chord) {
      Pen(p, row_width, platform::kDrawSolid,
          in.current_row == record.intGridRow ? kCurrentRowColour : in.colours.lngForeColour);
      Segment(p, ax, ay, bx, by);
      if (plot.bytShowArrows == 1)
        DrawIlluminationArrow(p, ax, ay, bx, by, chord, w.fitted_width, plot.sngArrowSize,
                              in.colours.lngAccentColour);
    };
    if (record.bytKind == kEditorVorCylinder) {
      // Ten chords stand for the sector: 0 to 90 degrees gives steps of 9.
      const double step = (record.dblSectorEnd - record.dblSectorStart) / 10;
      const auto point = [&](int f, double& x, double& y) {
        const double a = (f * step + record.dblSectorStart + record.dblRotation) * kRadPerDeg;
        x = record.dblX1 + record.dblRadius * std::cos(a);
        y = record.dblY1 + record.dblRadius * std::sin(a);
      };
      for (int f = 0; f <= 9; ++f) {
        double ax, ay, bx, by;
        // A is the later point on the arc and B the earlier. For a sector whose end is above its
        // start this is the clockwise order that DrawIlluminationArrow needs to put the shaft
        // outside.
        point(f + 1, ax, ay);
        point(f, bx, by);
        line(ax, ay, bx, by, true);
      }
    } else {
      line(record.dblX1, record.dblY1, record.dblX2, record.dblY2, false);
    }
  }
}

void DrawCompass(platform::PictureBox& p, const Window& w, const CloseUpPlanInput& in,
                 double outer_width_twips, double outer_height_twips) {
  Pen(p, 1, platform::kDrawSolid, kCompassColour);
  const bool vor = in.scenario->NavaidType == kVorNavaid;
  // A VOR plan has north at the top: 270 degrees has cosine 0 and sine -1, which puts the tip
  // straight above the centre.
  const double theta = vor ? 4.712388980384685 : in.scenario->RunwayHeadingDeg * kRadPerDeg;
  const double cx = w.left + 1.1 * w.width / 10;
  const double cy = w.top + 8.9 * w.height / 10;
  const double r = w.width / 10 * 0.55 * 0.75;
  const double px = cx - r * std::cos(theta);
  const double py = cy - r * std::sin(theta);
  double k = r > 1 ? 1 : (r < 0.25 ? 0 : r);
  // With a negative height the smaller value is height / 10, so k turns negative, and that sign
  // makes the barbs run from the tip back towards the centre. A window of 1000 by -750 gives r =
  // 41.25 and k = -75.
  k *= std::min(w.width / 10, w.height / 10);
  if (k != 0) {
    Segment(p, cx, cy, px, py);
    Segment(p, cx, cy, cx + 0.85 * (cx - px), cy + 0.85 * (cy - py));
    Segment(p, cx, cy, cx + 0.85 * r * std::sin(theta), cy - 0.85 * r * std::cos(theta));
    Segment(p, cx, cy, cx + 0.85 * r * std::sin(theta + kPi),
            cy - 0.85 * r * std::cos(theta + kPi));
    Segment(p, px, py, px - 0.3 * k * std::cos(theta + k40Deg),
            py - 0.3 * k * std::sin(theta + k40Deg));
  }
  // The letter is placed in pixels, whose y runs down, so its sine term has the opposite sign to
  // the one in py.
  const double a =
      p.ScaleX(0.11 * outer_width_twips, platform::kScaleTwips, platform::kScalePixels);
  const double b =
      p.ScaleY(0.89 * outer_height_twips, platform::kScaleTwips, platform::kScalePixels);
  const double d =
      p.ScaleX(0.06 * outer_width_twips, platform::kScaleTwips, platform::kScalePixels);
  // One point for each 552 twips of width, so 5520 gives 10, with 255 as the ceiling.
  const double points = std::min(std::nearbyint(outer_width_twips / 552), 255.0);
  graphics::TextOutRotated(&p, "N", static_cast<float>(a - d * std::cos(theta)),
                           static_cast<float>(b + d * std::sin(theta)), 4,
                           static_cast<float>(theta * kDegPerRad - 90), points, "Arial",
                           static_cast<int32_t>(kCompassColour), true);
}

void DrawDirectionArrow(platform::PictureBox& p, const Window& w, const CloseUpPlanInput& in) {
  Pen(p, 1, platform::kDrawSolid, kDirectionColour);
  const ScenarioRecord& scenario = *in.scenario;
  const bool vor = scenario.NavaidType == kVorNavaid;
  const double cx = w.left + 1.1 * w.width / 10;
  const double cy = w.top + 8.9 * w.height / 10;
  const double dx = (vor ? scenario.StationEast : scenario.CourseArrayX) - cx;
  const double dy = (vor ? scenario.StationNorth : scenario.CourseArrayY) - cy;
  double q = std::sqrt(dx * dx + dy * dy) / w.width;
  // The length grows with the distance: under a quarter of the window width nothing is drawn, half
  // a width gives half length, and beyond one width it stays full. As in the compass k comes out
  // negative, so subtracting it below moves towards the target.
  q = q > 1 ? 1 : (q < 0.25 ? 0 : q);
  const double k = q * std::min(w.width / 10, w.height / 10);
  const double beta = AngleOfDelta(dy, dx);
  if (k == 0)
    return;
  const double ex = cx - k * std::sin(beta);
  const double ey = cy - k * std::cos(beta);
  Segment(p, cx, cy, ex, ey);
  for (const double turn : {k40Deg, -k40Deg})
    Segment(p, ex, ey, ex + 0.21 * k * std::cos(kPi / 2 - beta + turn),
            ey + 0.21 * k * std::sin(kPi / 2 - beta + turn));
}

void DrawArrayMarkers(platform::PictureBox& p, const Window& w, const CloseUpPlanInput& in) {
  const ScenarioRecord& scenario = *in.scenario;
  const PlotSettings& plot = *in.plot;
  const bool vor = scenario.NavaidType == kVorNavaid;
  const double h = 0.02 * w.height / 2;
  const double arrow = 0.065 * w.fitted_width * plot.sngArrowSize;
  const auto marker = [&](double x, double y, double rotation_deg, bool with_arrow) {
    FilledBox(p, x - h, y - h, x + h, y + h);
    p.DrawStyle(platform::kDrawSolid);
    if (with_arrow && plot.bytShowArrows == 1)
      graphics::DrawArrow(p, x, y, arrow, 90 - rotation_deg);
  };
  if (scenario.CaptureEffect == 1) {
    // The clearance marker is drawn before the course marker, which therefore lies on top where
    // they overlap.
    p.ForeColor(kClearanceColour);
    if (!vor)
      marker(scenario.ClearanceArrayX, scenario.ClearanceArrayY, scenario.ClearanceArrayRotationDeg,
             true);
  }
  p.ForeColor(kCourseColour);
  if (vor)
    marker(scenario.StationEast, scenario.StationNorth, 0, false);
  else
    marker(scenario.CourseArrayX, scenario.CourseArrayY, scenario.CourseArrayRotationDeg, true);
}

} // namespace

// The scenario, plot and rows pointers must be set, as the drawing steps dereference them.
void DrawCloseUpPlan(platform::PictureBox& Plotter, const CloseUpPlanInput& in) {
  // Dividing by 1.2 takes the margins off: a window 1200 wide was fitted to a region of 1000.
  const Window w{Plotter.ScaleLeft(), Plotter.ScaleTop(), Plotter.ScaleWidth(),
                 Plotter.ScaleHeight(), Plotter.ScaleWidth() / 1.2};
  const double outer_width =
      Plotter.ScaleX(Plotter.width(), platform::kScalePixels, platform::kScaleTwips);
  const double outer_height =
      Plotter.ScaleY(Plotter.height(), platform::kScalePixels, platform::kScaleTwips);
  if (in.scenario->NavaidType == kVorNavaid)
    DrawVorBackground(Plotter, w, in.colours.lngGridColour, in.feet_per_unit);
  else
    DrawGridBackground(Plotter, w, in);
  DrawRows(Plotter, w, in, outer_width);
  if (in.plot->bytShowCompass == 1)
    DrawCompass(Plotter, w, in, outer_width, outer_height);
  if (in.plot->bytShowDirLine == 1)
    DrawDirectionArrow(Plotter, w, in);
  DrawArrayMarkers(Plotter, w, in);
  if (in.show_array_line == 1) {
    Pen(Plotter, Plotter.DrawWidth(), platform::kDrawSolid, kCursorLineColour);
    Segment(Plotter, in.scenario->CourseArrayX, in.scenario->CourseArrayY, in.cursor_x,
            in.cursor_y);
    Plotter.DrawStyle(platform::kDrawSolid);
  }
  Plotter.Refresh();
}

} // namespace tessaly
