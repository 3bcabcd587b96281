/*
 * Draws a finished verdict onto the approach plot and joins evaluation and drawing into one call.
 * EvaluateIlsZonesOnPlot runs the evaluation whether or not marks are wanted, then hands the
 * verdict to DrawIlsZoneMarks, which scales its feet back to the caller's X unit.
 * InstallOffsetLabelLink is separate: it gives the evaluation its way to ask the panel about the
 * offset label.
 */
#include "plots/tolerance_95_percent_marks.h"

#include <QWidget>

#include "panel/panel_link.h"
#include "platform/drawing_surface.h"
#include "plots/zone_geometry.h"
#include "render/line_primitives.h"

namespace tessaly {
namespace {

constexpr uint32_t kTickColour = 0x0000FF;   // red
constexpr uint32_t kWindowColour = 0xFFFF00; // cyan
constexpr uint32_t kOutlineColour = 0x000000;
constexpr float kTickBottom = 93, kTickTop = 96;
constexpr float kWindowBottom = 96, kWindowTop = 99;

} // namespace

void DrawIlsZoneMarks(platform::DrawingSurface& picPlot, const IlsZonesVerdict& verdict) {
  const uint32_t colour = picPlot.ForeColor();
  const int width = picPlot.DrawWidth();
  picPlot.DrawWidth(1);
  // k stays 0 when the evaluation stopped before judging, but then there are no points or windows
  // to draw either.
  const double k = verdict.dblFeetToXUnit;
  picPlot.ForeColor(kTickColour);
  for (const double x : verdict.dblOutOfToleranceX)
    graphics::PlotLine(&picPlot, static_cast<float>(x * k), kTickBottom, static_cast<float>(x * k),
                       kTickTop);
  if (verdict.blnCompleted) {
    for (const ToleranceWindow& w : verdict.udtWindows) {
      const float hi = static_cast<float>(w.dblXhi * k), lo = static_cast<float>(w.dblXlo * k);
      picPlot.Line(hi, kWindowBottom, lo, kWindowTop, kWindowColour,
                   platform::LineShape::FilledBox);
      // The outline follows the fill, which would otherwise cover it.
      picPlot.ForeColor(kOutlineColour);
      graphics::PlotBox(&picPlot, hi, kWindowBottom, lo, kWindowTop, 0);
    }
  }
  picPlot.ForeColor(colour);
  picPlot.DrawWidth(width);
}

IlsZonesVerdict EvaluateIlsZonesOnPlot(const std::vector<float>& X, const std::vector<float>& Y,
                                       int32_t lngCount, AnalysisResult& udtResult,
                                       uint8_t& bytXUnit, uint8_t bytFirst, SharedState& state,
                                       platform::DrawingSurface* picPlot,
                                       uint8_t bytShow95Percent) {
  IlsZonesVerdict verdict = EvaluateIlsZones(X, Y, lngCount, udtResult, bytXUnit, bytFirst, state);
  if (bytShow95Percent == 1 && picPlot != nullptr)
    DrawIlsZoneMarks(*picPlot, verdict);
  return verdict;
}

void InstallOffsetLabelLink() {
  // The panel is looked up at each call, so the link can be set before the panel is installed;
  // until then the label counts as not shown.
  OffsetLabelLink() = [] { return ThePanel.Installed() && ThePanel().OffsetLabelShown(); };
}

} // namespace tessaly
