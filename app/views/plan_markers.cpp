/*
 * Draws the facility's squares and arrows on the plan. Sizes are worked out once from the window
 * and shared by both markers, while the colour is set on the canvas before each marker because
 * DrawMarker uses the current one.
 */
#include "views/plan_markers.h"

#include "views/outline_gathering.h"

namespace tessaly {

namespace {

constexpr double kArrowShareOfWidth = 0.065;
// The window shows a tenth of its span as margin on each side.
constexpr double kWindowWithMargins = 1.2;

struct MarkerStyle {
  double half_size;
  bool show_arrows;
  double arrow_length;
};

void DrawMarker(PlanLayerCanvas& canvas, const MarkerStyle& style, double x, double y,
                double rotation_deg, bool with_arrow) {
  const double s = style.half_size;
  canvas.FilledBox(x - s, y - s, x + s, y + s);
  // Set after the box, so the solid style applies to the arrow and to whatever is drawn next.
  canvas.DrawStyle(kPlanDrawSolid);
  // Bearing 90 is +x; a counter-clockwise rotation lowers the bearing.
  if (with_arrow && style.show_arrows)
    canvas.Arrow(x, y, style.arrow_length, 90 - rotation_deg);
}

} // namespace

void DrawAntennaMarkers(PlanLayerCanvas& canvas, const PlanScale& window,
                        const ScenarioRecord& scenario, bool show_arrows, float arrow_size) {
  // A negative window height makes the half size negative too; the box corners swap but cover the
  // same square.
  const MarkerStyle style{window.height * 0.02 / 2, show_arrows,
                          kArrowShareOfWidth * (window.width / kWindowWithMargins) * arrow_size};
  const bool vor = IsVorFamily(scenario.NavaidType);
  if (scenario.CaptureEffect == 1) {
    canvas.ForeColor(kClearanceMarkerColour);
    if (!vor)
      DrawMarker(canvas, style, scenario.ClearanceArrayX, scenario.ClearanceArrayY,
                 scenario.ClearanceArrayRotationDeg, true);
  }
  // The course marker comes last, so it covers the clearance marker where they overlap.
  canvas.ForeColor(kCourseMarkerColour);
  if (vor)
    DrawMarker(canvas, style, scenario.StationEast, scenario.StationNorth, 0, false);
  else
    DrawMarker(canvas, style, scenario.CourseArrayX, scenario.CourseArrayY,
               scenario.CourseArrayRotationDeg, true);
}

} // namespace tessaly
