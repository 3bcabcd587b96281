/*
 * Turns zoom and move gestures into new view ranges on the shared PlotTraceModel: one X range, and
 * a Y range for each trace in slots 1 to bytPlotTraces. The window edges are only read, as the
 * scale in which band and pointer positions are given. Vertical gestures become shares of the
 * window height applied to a trace's own range, so traces of different ranges move together.
 * Nothing here pushes to the history; ApplyZoomBox only compares with it.
 */
#include "plots/plot_window_view.h"

#include <algorithm>
#include <utility>

namespace tessaly {

namespace {

// The band's two positions as ascending fractions of the window extent.
std::pair<double, double> Fractions(float a, float b, float origin, double extent) {
  // The signed extent makes a reversed axis work: from 100 to 0 it is -100, so positions 80 and 40
  // give 0.2 and 0.6. It must not be zero.
  const double fa = (a - origin) / extent, fb = (b - origin) / extent;
  return {std::min(fa, fb), std::max(fa, fb)};
}

} // namespace

bool ApplyZoomBox(PlotTraceModel& model, const ZoomHistory& history, uint8_t bytZoomMode,
                  const ZoomBand& band) {
  // The bit test also turns away kMoveView, which has the same value as kShiftedZoom.
  if ((bytZoomMode & kShiftedZoom) != 0)
    return false;
  const double width = double{model.sngWindowRight()} - model.sngWindowLeft();
  const double height = double{model.sngWindowTop()} - model.sngWindowBottom();
  const auto [fx1, fx2] = Fractions(band.sngDownX, band.sngLastX, model.sngWindowLeft(), width);
  const auto [fy1, fy2] = Fractions(band.sngDownY, band.sngLastY, model.sngWindowBottom(), height);
  bool changed = false;
  if (bytZoomMode == kZoomX || bytZoomMode == kZoomXY) {
    model.sngXLeft = static_cast<float>(model.sngWindowLeft() + fx1 * width);
    model.sngXRight = static_cast<float>(model.sngWindowLeft() + fx2 * width);
    const ZoomHistoryEntry shown = history.Current(1);
    changed = model.sngXLeft != shown.sngViewXLeft || model.sngXRight != shown.sngViewXRight;
  }
  if (bytZoomMode == kZoomY || bytZoomMode == kZoomXY) {
    for (int slot = 1; slot <= model.bytPlotTraces; ++slot) {
      PlotTrace& trace = model.udtTraces[slot];
      // Both old edges are copied first, since the new top is measured from the old bottom too.
      // For -50 to 50, fractions 0.2 and 0.8 give -30 to 30.
      const double b = trace.sngYBottom, t = trace.sngYTop;
      trace.sngYBottom = static_cast<float>(b + (t - b) * fy1);
      trace.sngYTop = static_cast<float>(b + (t - b) * fy2);
      const ZoomHistoryEntry shown = history.Current(slot);
      changed =
          changed || trace.sngYBottom != shown.sngViewYBottom || trace.sngYTop != shown.sngViewYTop;
    }
  }
  return changed;
}

void ScaleViewAboutCentre(PlotTraceModel& model, double factor) {
  const auto scale = [factor](float& low, float& high) {
    // A factor below 1 zooms in: 0 to 100 with 0.5 has centre 50 and half 25, giving 25 to 75. A
    // reversed range has a negative half and stays reversed.
    const double centre = (double{low} + high) / 2, half = (double{high} - low) / 2 * factor;
    low = static_cast<float>(centre - half);
    high = static_cast<float>(centre + half);
  };
  scale(model.sngXLeft, model.sngXRight);
  for (int slot = 1; slot <= model.bytPlotTraces; ++slot)
    scale(model.udtTraces[slot].sngYBottom, model.udtTraces[slot].sngYTop);
}

void MoveView(PlotTraceModel& model, float x, float y, float sngDownX, float sngDownY) {
  model.sngXLeft = model.sngXLeft - x + sngDownX;
  model.sngXRight = model.sngXRight - x + sngDownX;
  const double height = double{model.sngWindowTop()} - model.sngWindowBottom();
  for (int slot = 1; slot <= model.bytPlotTraces; ++slot) {
    PlotTrace& trace = model.udtTraces[slot];
    // Taken before either edge changes, so the range keeps its length. A pointer going from 5 to 4
    // in a window 10 high shifts a trace of -50 to 50 by -10, to -40 to 60.
    const double shift =
        (double{y} - sngDownY) / height * (double{trace.sngYTop} - trace.sngYBottom);
    trace.sngYBottom = static_cast<float>(trace.sngYBottom - shift);
    trace.sngYTop = static_cast<float>(trace.sngYTop - shift);
  }
}

float ClampIntoWindow(float value, float edge1, float edge2) {
  // std::clamp is undefined when its low bound exceeds its high one, hence the sorted edges.
  return std::clamp(value, std::min(edge1, edge2), std::max(edge1, edge2));
}

} // namespace tessaly
