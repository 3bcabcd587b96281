/*
 * Draws the flat plan's aids onto the picture of the current plan frame. Each entry point reads
 * the shared records, wraps the picture in a canvas that lives for that one call, and passes both
 * to a drawing routine that gets its settings as arguments. The window is read from the picture at
 * that moment, so the picture's scale must be set before these functions run.
 */
#include "views/plan_view_layers.h"

#include <QString>

#include "common/shared_state.h"
#include "platform/picture_box.h"
#include "render/arrow.h"
#include "render/text_primitives.h"
#include "views/plan_compass.h"
#include "views/plan_iteration_grid.h"
#include "views/plan_markers.h"
#include "views/plan_view_frame.h"
#include "views/runway_surface.h"

namespace tessaly {

namespace {

// Pen settings, plain segments and filled boxes go through the runway canvas; coloured segments,
// circles, arrows and labels go straight to the surface. Both members refer to the same surface,
// which must outlive this object.
class SurfacePlanCanvas : public PlanLayerCanvas {
public:
  explicit SurfacePlanCanvas(platform::DrawingSurface& surface)
      : surface_(surface), runway_(surface) {}
  void ForeColor(uint32_t colour) override { runway_.ForeColor(colour); }
  void DrawStyle(int style) override { runway_.DrawStyle(style); }
  void DrawWidth(int width) override { runway_.DrawWidth(width); }
  void Segment(double x1, double y1, double x2, double y2) override {
    runway_.Segment(x1, y1, x2, y2);
  }
  void FilledBox(double x1, double y1, double x2, double y2) override {
    runway_.FilledBox(x1, y1, x2, y2);
  }
  void ColouredSegment(double x1, double y1, double x2, double y2, uint32_t colour) override {
    surface_.Line(x1, y1, x2, y2, colour);
  }
  void Circle(double x, double y, double radius) override { surface_.Circle(x, y, radius); }
  void Arrow(double x, double y, double length, double bearing_deg) override {
    graphics::DrawArrow(surface_, x, y, length, bearing_deg);
  }
  // Labels are placed in pixels, whereas the other shapes take coordinates in the picture's
  // current scale.
  void Label(const PlanLabel& label) override {
    graphics::TextOutRotated(&surface_, QString::fromStdString(label.text), label.x_px, label.y_px,
                             label.anchor, label.angle_deg, label.points,
                             QString::fromStdString(label.face), static_cast<int32_t>(label.colour),
                             label.bold);
  }

private:
  platform::DrawingSurface& surface_;
  SurfaceRunwayCanvas runway_;
};

PlanScale WindowOf(const platform::DrawingSurface& plotter) {
  return {plotter.ScaleLeft(), plotter.ScaleTop(), plotter.ScaleWidth(), plotter.ScaleHeight()};
}

// The picture's outer size in twips and its own twips-to-pixels conversion.
PlanPicture PictureOf(const platform::PictureBox& plotter) {
  PlanPicture picture;
  picture.window = WindowOf(plotter);
  // The widget reports its size in pixels, hence the conversion. At 15 twips to the pixel, a width
  // of 400 becomes 6000 twips and pixels_per_twip_x is 1/15.
  picture.width_twips =
      plotter.ScaleX(plotter.width(), platform::kScalePixels, platform::kScaleTwips);
  picture.height_twips =
      plotter.ScaleY(plotter.height(), platform::kScalePixels, platform::kScaleTwips);
  picture.pixels_per_twip_x = plotter.ScaleX(1, platform::kScaleTwips, platform::kScalePixels);
  picture.pixels_per_twip_y = plotter.ScaleY(1, platform::kScaleTwips, platform::kScalePixels);
  return picture;
}

} // namespace

void DrawIterationGrid() {
  const SharedState& shared = Shared();
  // The grid moves with the table's first scatterer; an empty table places it at 0.
  const std::vector<udtScatOutline>& outlines = PlanFrame().udtPlanView.udtPlanOutlines.udtOutlines;
  // Calling front() on an empty vector is undefined, so a default record with zero offsets takes
  // its place. With an offset of 10 in x, a cell edge otherwise drawn at 12.5 lands on 22.5.
  const udtScatOutline first = outlines.empty() ? udtScatOutline{} : outlines.front();
  SurfacePlanCanvas canvas(*PlanFrame().Plotter);
  DrawIterationCells(canvas, shared.udtIterSettings, shared.udtScenario.NavaidType,
                     first.dblOffsetX, first.dblOffsetY, PlanFrame().Plotter->ScaleHeight());
}

void DrawCompassRose() {
  const SharedState& shared = Shared();
  if (shared.udtPlotSettings.bytShowCompass != 1)
    return;
  SurfacePlanCanvas canvas(*PlanFrame().Plotter);
  // The arguments select the overload that does the drawing, so this is not a recursive call.
  DrawCompassRose(canvas, PictureOf(*PlanFrame().Plotter), shared.udtScenario.NavaidType,
                  shared.udtScenario.RunwayHeadingDeg);
}

void DrawAxisLegend() {
  const SharedState& shared = Shared();
  if (shared.udtPlotSettings.bytShowAxisLegend != 1)
    return;
  SurfacePlanCanvas canvas(*PlanFrame().Plotter);
  DrawAxisLegend(canvas, PictureOf(*PlanFrame().Plotter), shared.udtScenario.NavaidType);
}

void DrawDirectionLine() {
  const SharedState& shared = Shared();
  if (shared.udtPlotSettings.bytShowDirLine != 1)
    return;
  SurfacePlanCanvas canvas(*PlanFrame().Plotter);
  DrawDirectionLine(canvas, WindowOf(*PlanFrame().Plotter), shared.udtScenario);
}

void DrawAntennaMarkers() {
  const SharedState& shared = Shared();
  SurfacePlanCanvas canvas(*PlanFrame().Plotter);
  // The markers have no switch of their own: bytShowArrows governs the arrows alone, and with it
  // off the squares are still drawn.
  DrawAntennaMarkers(canvas, WindowOf(*PlanFrame().Plotter), shared.udtScenario,
                     shared.udtPlotSettings.bytShowArrows == 1,
                     shared.udtPlotSettings.sngArrowSize);
}

} // namespace tessaly
