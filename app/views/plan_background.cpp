// The plan view's background, drawn first in every 2-D redraw: the labelled grid and the
// runway about a localizer or glide slope, the compass rose about a VOR or TACAN.
#include "views/plan_view_layers.h"

#include <cmath>

#include <QLabel>

#include "common/imaging/colour_value.h"
#include "common/shared_state.h"
#include "platform/picture_box.h"
#include "views/outline_drawing.h"
#include "views/plan_grid.h"
#include "views/plan_view_frame.h"
#include "views/runway_surface.h"

namespace tessaly {

namespace {

using imaging::RGB;

constexpr uint32_t kAxisColour = RGB(240, 240, 240);

PlanScale WindowOf(const platform::PictureBox& plotter) {
  return {plotter.ScaleLeft(), plotter.ScaleTop(), plotter.ScaleWidth(), plotter.ScaleHeight()};
}

void DrawLines(platform::PictureBox& plotter, const std::vector<PlanLine>& lines) {
  for (const PlanLine& line : lines)
    plotter.Line(line.x1, line.y1, line.x2, line.y2);
}

void DrawLocalizerBackground(const PlanPalette& palette) {
  SharedState& shared = Shared();
  platform::PictureBox& plotter = *PlanFrame().Plotter;
  const PlanScale window = WindowOf(plotter);
  plotter.DrawWidth(1);
  plotter.DrawStyle(platform::kDrawSolid);
  plotter.ForeColor(palette.guide);
  const double step = PlanGridStep(std::abs(window.height));
  PlanFrame().lblPlotScale->setText(
      QString::fromStdString(PlanScaleCaption(step, shared.udtRunSettings.bytDistUnits)));
  if (PlanGridDrawable(window, step, plotter.PixelHeight())) {
    DrawLines(plotter, PlanGridLines(window, step));
  } else {
    // Lines a few pixels apart would fill the plan with one colour, and a window far out
    // would take millions of them.
    plotter.CurrentX(window.left + window.width / 100);
    plotter.CurrentY(window.top);
    plotter.Print(kGridNotDrawnNote);
  }
  plotter.DrawWidth(1);
  plotter.DrawStyle(platform::kDrawDashDot);
  plotter.ForeColor(kAxisColour);
  plotter.Line(0, window.top, 0, window.top + window.height);
  plotter.Line(window.left, 0, window.left + window.width, 0);
  PlotSettings& plot = shared.udtPlotSettings;
  if (plot.bytShowRunway != 1)
    return;
  const uint32_t stripe = plot.bytDarkOnWhite != 0 ? RGB(204, 204, 204) : RGB(255, 255, 255);
  const std::string side_letter = plot.strRwyDesig.Trimmed();
  plot.strRwyDesig = side_letter;
  const ScenarioRecord& scenario = shared.udtScenario;
  DrawRunway(plotter, shared.udtRunSettings.bytAnalysisCat,
             static_cast<float>(scenario.RunwayLength), scenario.RunwayWidth,
             scenario.RunwayHeadingDeg, side_letter, palette.runway, stripe,
             static_cast<float>(shared.udtRunSettings.dblFeetPerUnit));
}

void DrawVorBackground(const PlanPalette& palette) {
  const double feet_per_unit = Shared().udtRunSettings.dblFeetPerUnit;
  platform::PictureBox& plotter = *PlanFrame().Plotter;
  // The legend names the spacing of the range rings, the rose's measure of distance.
  PlanFrame().lblPlotScale->setText(
      QString::fromStdString(VorRingCaption(feet_per_unit, Shared().udtRunSettings.bytDistUnits)));
  plotter.DrawWidth(1);
  plotter.DrawStyle(platform::kDrawDashDot);
  plotter.ForeColor(palette.guide);
  DrawLines(plotter, VorRadials(WindowOf(plotter), feet_per_unit));
  for (int n = 1; n <= kVorRangeRings; ++n)
    plotter.Circle(0, 0, n * kVorRingSpacingFt / feet_per_unit);
}

} // namespace

void DrawPlanBackground() {
  const SharedState& shared = Shared();
  const PlanPalette palette = PlanPaletteFor(shared.udtPlotSettings.bytDarkOnWhite);
  switch (shared.udtScenario.NavaidType) {
  case kNavaidLocalizer:
  case kNavaidGlideSlope:
  case kNavaidOffsetLocalizer:
    DrawLocalizerBackground(palette);
    break;
  case kNavaidVor:
  case kNavaidTacan:
    DrawVorBackground(palette);
    break;
  default:
    break;
  }
}

} // namespace tessaly
