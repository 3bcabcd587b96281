// The flight preview's drawing: the plan view over x and y, the profile over x (across the
// runway for an orbit) and the height, each with its frame, axes, runway and array marks,
// and the flight's track over them.
#include <algorithm>
#include <cmath>
#include <exception>

#include <QPainter>

#include "common/imaging/clip_line.h"
#include "common/imaging/colour_value.h"
#include "common/number_text.h"
#include "common/shared_state.h"
#include "navaid/flight_preview_axes.h"
#include "navaid/frmFlightPlot.h"
#include "platform/picture_box.h"
#include "render/line_primitives.h"
#include "render/text_primitives.h"
#include "services/message_requests.h"

namespace tessaly {

namespace {

using imaging::RGB;

constexpr std::uint32_t kWhite = RGB(255, 255, 255);
constexpr std::uint32_t kYellow = RGB(255, 255, 0);
constexpr std::uint32_t kCyan = RGB(0, 255, 255);
constexpr std::uint32_t kSilver = RGB(192, 192, 192);
constexpr std::uint32_t kLightRed = RGB(255, 128, 128);
constexpr int kSolid = 0;
constexpr int kDotted = 2;
// The ground under the runway slab and the height of the array cross above it.
constexpr double kRunwayDepthFt = 10;
constexpr double kArrayMarkHeightFt = 5;
// Segments far beyond the box are cut at this many pixels, where their direction is kept
// and the pixel numbers still fit.
constexpr double kDeviceLimit = 100000;

struct PlotArea {
  double x0, x1, y0, y1;
};

// Pen widths are in plot units, as on a mapped device context: at least one pixel, and a
// wide pen in a view of small units (nmi) no wider than that many pixels.
int PenPixels(const platform::PictureBox& box, double width) {
  const double pixels_per_unit = std::fabs(box.DeviceX(1) - box.DeviceX(0));
  return static_cast<int>(std::clamp(std::round(width * pixels_per_unit), 1.0, width));
}

void Segment(platform::PictureBox& box, double x1, double y1, double x2, double y2,
             std::uint32_t colour, double width, int style) {
  double dx1 = box.DeviceX(x1), dy1 = box.DeviceY(y1), dx2 = box.DeviceX(x2), dy2 = box.DeviceY(y2);
  imaging::ClipLine(dx1, dy1, dx2, dy2, -kDeviceLimit, kDeviceLimit, -kDeviceLimit, kDeviceLimit,
                    0);
  if (dx1 >= imaging::kHiddenLimit)
    return;
  const auto fit = [](double v) {
    return static_cast<float>(std::clamp(v, -kDeviceLimit, kDeviceLimit));
  };
  graphics::PenLine(&box, fit(dx1), fit(dy1), fit(dx2), fit(dy2), static_cast<std::int32_t>(colour),
                    PenPixels(box, width), style);
}

// A mark of the runway or the array, drawn only where it meets the plot rectangle.
void ClippedSegment(platform::PictureBox& box, const PlotArea& area, double x1, double y1,
                    double x2, double y2, std::uint32_t colour, double width, int style) {
  imaging::ClipLine(x1, y1, x2, y2, area.x0, area.x1, area.y0, area.y1, 0);
  if (x1 < imaging::kHiddenLimit)
    Segment(box, x1, y1, x2, y2, colour, width, style);
}

void Text(platform::PictureBox& box, const std::string& text, double x, double y, int anchor,
          float angle_deg, double size_points, bool bold) {
  graphics::TextOutRotated(&box, QString::fromStdString(text), static_cast<float>(box.DeviceX(x)),
                           static_cast<float>(box.DeviceY(y)), anchor, angle_deg, size_points,
                           "Arial", kWhite, bold);
}

constexpr int kAnchorTopCentre = 3;
constexpr int kAnchorCentre = 4;
constexpr int kAnchorRightMiddle = 7;

void DrawPlotFrame(platform::PictureBox& box, const PlotArea& a) {
  Segment(box, a.x0, a.y0, a.x0, a.y1, kWhite, 1, kSolid);
  Segment(box, a.x0, a.y1, a.x1, a.y1, kWhite, 1, kSolid);
  Segment(box, a.x1, a.y1, a.x1, a.y0, kWhite, 1, kSolid);
  Segment(box, a.x1, a.y0, a.x0, a.y0, kWhite, 1, kSolid);
}

// Ticks every tenth of a nautical mile, labelled every mile (every kilometre in km).
void DrawXAxis(platform::PictureBox& box, const PlotArea& a, const std::string& title,
               const PreviewUnits& units) {
  const double major = 0.03 * std::fabs(a.y1 - a.y0);
  const double minor = 0.015 * std::fabs(a.y1 - a.y0);
  const double mile = units.runway_axis_step;
  for (const double v : TickValues(a.x0, a.x1, mile / 10))
    Segment(box, v, a.y0, v, a.y0 - minor, kWhite, 1, kSolid);
  for (const double v : TickValues(a.x0, a.x1, mile)) {
    Segment(box, v, a.y0, v, a.y0 - major, kWhite, 1, kSolid);
    Text(box, FormatWithPattern(v, units.label_pattern), v, a.y0 - 1.05 * major, kAnchorTopCentre,
         0, 10, false);
  }
  Text(box, title, a.x0 + (a.x1 - a.x0) / 2, a.y0 - 5.5 * major, kAnchorCentre, 0, 8, true);
  if (a.y0 < 0 && 0 < a.y1)
    Segment(box, a.x0, 0, a.x1, 0, kSilver, 1, kSolid);
}

void DrawYAxis(platform::PictureBox& box, const PlotArea& a, const std::string& title,
               const PreviewUnits& units) {
  const double major = 0.02 * std::fabs(a.x1 - a.x0);
  const double minor = 0.01 * std::fabs(a.x1 - a.x0);
  const double step = PickTickStep(static_cast<float>(a.y0), static_cast<float>(a.y1));
  Text(box, title, a.x0 - 4.7 * major, a.y0 + (a.y1 - a.y0) / 2, kAnchorCentre, -90, 8, true);
  if (a.x0 < 0 && 0 < a.x1)
    Segment(box, 0, a.y0, 0, a.y1, kSilver, 1, kSolid);
  for (const double v : TickValues(a.y0, a.y1, step / 5))
    Segment(box, a.x0, v, a.x0 - minor, v, kWhite, 1, kSolid);
  for (const double v : TickValues(a.y0, a.y1, step)) {
    Segment(box, a.x0, v, a.x0 - major, v, kWhite, 1, kSolid);
    Text(box, FormatWithPattern(v, units.label_pattern), a.x0 - 1.1 * major, v, kAnchorRightMiddle,
         0, 10, false);
  }
}

// The box's user scale leaves room for the labels and titles left of and below the area.
void SetupPlotArea(platform::PictureBox& box, const PlotArea& a, const std::string& x_title,
                   const std::string& y_title, const PreviewUnits& units) {
  const double dx = a.x1 - a.x0;
  const double dy = a.y1 - a.y0;
  const double p = 0.05 * dx;
  const double q = 0.1 * dy;
  box.ScaleLeft(a.x0 - 2.5 * p);
  box.ScaleTop(a.y1 + q);
  box.ScaleWidth(dx + 4 * p);
  box.ScaleHeight(-(dy + 3 * q));
  DrawPlotFrame(box, a);
  DrawXAxis(box, a, x_title, units);
  DrawYAxis(box, a, y_title, units);
}

void DrawArrayCross(platform::PictureBox& box, const PlotArea& a, double x, double y,
                    double width) {
  const double arm_y = 0.02 * (a.y1 - a.y0);
  const double arm_x = 0.01 * (a.x1 - a.x0);
  ClippedSegment(box, a, x, y + arm_y, x, y - arm_y, kLightRed, width, kSolid);
  ClippedSegment(box, a, x - arm_x, y, x + arm_x, y, kLightRed, width, kSolid);
}

void DrawOutline(platform::PictureBox& box, const PlotArea& a,
                 std::initializer_list<std::pair<double, double>> corners) {
  const auto* previous = corners.begin();
  for (const auto* corner = previous + 1; corner != corners.end(); previous = corner++)
    ClippedSegment(box, a, previous->first, previous->second, corner->first, corner->second, kCyan,
                   1, kSolid);
}

void DrawPlanMarks(platform::PictureBox& box, const PlotArea& a, const ScenarioRecord& scenario) {
  const double w = scenario.RunwayWidth / 2.0;
  const double length = scenario.RunwayLength;
  ClippedSegment(box, a, -length, 0, 0, 0, kWhite, 1, kDotted);
  DrawOutline(box, a, {{0, -w}, {0, w}, {-length, w}, {-length, -w}, {0, -w}});
  DrawArrayCross(box, a, -std::fabs(scenario.CourseArrayX), scenario.CourseArrayY, 20);
}

// The runway as a slab under the ground line; an orbit's profile runs across the runway
// and shows its cross-section.
void DrawProfileMarks(platform::PictureBox& box, const PlotArea& a, const ScenarioRecord& scenario,
                      std::uint8_t kind) {
  if (kind == kPreviewOrbit) {
    const double w = scenario.RunwayWidth / 2.0;
    DrawOutline(box, a, {{-w, 0}, {w, 0}, {w, -kRunwayDepthFt}, {-w, -kRunwayDepthFt}, {-w, 0}});
    DrawArrayCross(box, a, scenario.CourseArrayY, kArrayMarkHeightFt, 2);
    return;
  }
  const double length = scenario.RunwayLength;
  DrawOutline(box, a,
              {{0, 0}, {0, -kRunwayDepthFt}, {-length, -kRunwayDepthFt}, {-length, 0}, {0, 0}});
  DrawArrayCross(box, a, -std::fabs(scenario.CourseArrayX), kArrayMarkHeightFt, 2);
}

// Not clipped: a track that leaves the bounds is drawn beyond the frame.
void DrawFlightTrace(platform::PictureBox& box, const std::vector<float>& a,
                     const std::vector<float>& b) {
  for (std::size_t i = 1; i < a.size(); ++i)
    Segment(box, a[i], b[i], a[i - 1], b[i - 1], kYellow, 2, kSolid);
}

void ShowNoPoints(platform::PictureBox& box) {
  box.hDC().drawText(QRect(0, 0, box.width(), box.height()), Qt::AlignCenter,
                     "No Flight Points Found");
  box.Refresh();
}

void ShowBoundsMessage() {
  frmMessage& message = MessageForm();
  message.ClearAllLabels();
  message.HideAllButtons();
  message.Edit([](MessageDialogState& dialog) {
    dialog.lblmessage[1] = "Error determining flight bounds.";
    dialog.lblmessage[2] = " Please check all flight params";
    dialog.cmdOKMid.visible = true;
  });
  ShowMessageModal();
}

} // namespace

std::uint8_t frmFlightPlot::PlotFlightPreview() {
  const ScenarioRecord& scenario = Shared().udtScenario;
  const RunSettings& run = Shared().udtRunSettings;
  platform::PictureBox& plan = Plotter(1);
  platform::PictureBox& profile = Plotter(2);
  try {
    plan.Cls();
    profile.Cls();
    if (scenario.NavaidType == kNavaidVor)
      return 0;
    std::uint8_t kind = run.bytRunType;
    const FlightBounds b = GetFlightBounds(kind, scenario, run, units.units_per_foot);
    if (kind == kPreviewBoundsFailed) {
      ShowBoundsMessage();
      return 1;
    }
    const bool orbit = kind == kPreviewOrbit;
    const std::string along = "Distance From Threshold " + units.label;
    const std::string across = "Distance From Centerline " + units.label;
    FlightPoints points;
    if (kind >= kPreviewApproach && kind <= kPreviewOrbit) {
      const PlotArea plan_area{b.xmin, b.xmax, b.ymin, b.ymax};
      const PlotArea profile_area = orbit ? PlotArea{b.ymin, b.ymax, b.zmin, b.zmax}
                                          : PlotArea{b.xmin, b.xmax, b.zmin, b.zmax};
      SetupPlotArea(plan, plan_area, along, across, units);
      SetupPlotArea(profile, profile_area, orbit ? across : along, "Altitude (feet)", units);
      DrawPlanMarks(plan, plan_area, scenario);
      DrawProfileMarks(profile, profile_area, scenario, kind);
      points = MakeFlightPoints(kind, scenario, run, units.units_per_foot);
    }
    if (points.size() == 0) {
      ShowNoPoints(plan);
      ShowNoPoints(profile);
      return 0;
    }
    DrawFlightTrace(plan, points.x, points.y);
    DrawFlightTrace(profile, orbit ? points.y : points.x, points.z);
    plan.Refresh();
    profile.Refresh();
  } catch (const std::exception&) {
    // What was drawn stays.
  }
  return 0;
}

} // namespace tessaly
